/*
 * Draws the focus frame over the label's picture and turns Space, Return and Enter into a call of
 * the stored callback.
 */
#include "ui/support/key_label.h"

#include <QKeyEvent>
#include <QPainter>

namespace zt::ui {

CKeyLabel::CKeyLabel(QWidget* parent) : QLabel(parent) { setFocusPolicy(Qt::TabFocus); }

void CKeyLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    // The outline reaches one pixel past its rectangle's size, so it is shrunk to stay inside the
    // label.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CKeyLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && m_onPress) {
        event->accept();
        m_onPress();
        return;
    }
    QLabel::keyPressEvent(event);
}

}  // namespace zt::ui
