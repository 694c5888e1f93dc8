/*
 * Keeps a position within a range and moves it from two stacked arrow buttons. Each click ends in
 * Step, which stores the clamped position and then emits it, while SetRange and SetPos change it
 * silently.
 */
#include "ui/support/spin_button.h"

#include <algorithm>

namespace zt::ui {

CSpinButton::CSpinButton(QWidget* parent) : QWidget(parent), m_btnUp(this), m_btnDown(this) {
    m_btnUp.setArrowType(Qt::UpArrow);
    m_btnDown.setArrowType(Qt::DownArrow);
    for (QToolButton* b : {&m_btnUp, &m_btnDown}) {
        b->setAutoRepeat(true);
        b->setAutoRepeatDelay(400);
        b->setAutoRepeatInterval(100);
        // Clicking an arrow leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(&m_btnUp, &QToolButton::pressed, this, [this] { m_held.start(); });
    connect(&m_btnDown, &QToolButton::pressed, this, [this] { m_held.start(); });
    connect(&m_btnUp, &QToolButton::clicked, this, [this] { held(+1); });
    connect(&m_btnDown, &QToolButton::clicked, this, [this] { held(-1); });
}

void CSpinButton::SetRange(int lowest, int highest) {
    // Bounds given in reverse are swapped, since std::clamp needs the lower one first.
    m_nLowest = std::min(lowest, highest);
    m_nHighest = std::max(lowest, highest);
    m_nPos = std::clamp(m_nPos, m_nLowest, m_nHighest);
}

void CSpinButton::SetPos(int position) { m_nPos = std::clamp(position, m_nLowest, m_nHighest); }

void CSpinButton::Step(int direction) {
    SetPos(m_nPos + direction * m_nStep);
    // Emitted even when the position is already at its limit and did not change.
    emit positionChanged(m_nPos);
}

void CSpinButton::held(int direction) {
    // A button held down for two seconds moves ten steps a click.
    const qint64 ms = m_held.isValid() ? m_held.elapsed() : 0;
    const int times = ms >= 2000 ? 10 : 1;
    SetPos(m_nPos + direction * m_nStep * (times - 1));
    // Step makes the last move and the only report, so one click emits a single position.
    Step(direction);
}

void CSpinButton::resizeEvent(QResizeEvent*) {
    const int half = height() / 2;
    m_btnUp.setGeometry(0, 0, width(), half);
    // The lower button takes the odd pixel: a height of 27 splits into 13 and 14.
    m_btnDown.setGeometry(0, half, width(), height() - half);
}

}  // namespace zt::ui
