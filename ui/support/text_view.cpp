/*
 * Shows a fixed list of lines through a scroll area whose vertical bar holds the only scroll
 * position, counted in lines. Keys and the wheel become a new position that goes through
 * ScrollTextViewTo, while a drag of the bar changes the value directly; either way the value's
 * change repaints the viewport. The font gives the line height, which with the viewport's height
 * gives the page and the bar's range, so both are worked out again on a font change or resize.
 */
#include "ui/support/text_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "core/support/utilities.h"

namespace zt::ui {

CTextView::CTextView(support::WheelAccumulator& wheel, QWidget* parent) : QAbstractScrollArea(parent), m_wheel(wheel) {
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::ArrowCursor);
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(1);
    // A drag of the bar never passes ScrollTextViewTo, so the repaint hangs on the value itself.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
    UpdateMetrics();
}

QString CTextView::LineText(int index) { return QStringLiteral("Line %1").arg(index + 1); }

// A page of more than three lines keeps one line of the old page in view: 10 moves by 9, 3 moves
// by 3, and 0 still moves by 1.
int CTextView::PageStep(int page) {
    if (page > 3) return page - 1;
    return page >= 1 ? page : 1;
}

int CTextView::Position() const { return verticalScrollBar()->value(); }

void CTextView::UpdateMetrics() {
    // At least 1, because UpdatePage divides by it.
    m_lineHeight = std::max(1, QFontMetrics(font()).height());
    UpdatePage();
    viewport()->update();
}

void CTextView::UpdatePage() {
    m_page = viewport()->height() / m_lineHeight;
    // The last position shows the last line at the top of a full page, as a system scroll bar does.
    QScrollBar* bar = verticalScrollBar();
    bar->setPageStep(std::max(1, m_page));
    bar->setRange(0, std::max(0, kLineCount - 1 - std::max(m_page - 1, 0)));
}

void CTextView::ScrollTextView(ScrollCode code) {
    const QScrollBar* bar = verticalScrollBar();
    int position = bar->value();
    switch (code) {
        case ScrollCode::LineUp: position -= 1; break;
        case ScrollCode::LineDown: position += 1; break;
        case ScrollCode::PageUp: position -= PageStep(m_page); break;
        case ScrollCode::PageDown: position += PageStep(m_page); break;
        case ScrollCode::Top: position = bar->minimum(); break;
        case ScrollCode::Bottom: position = bar->maximum(); break;
    }
    ScrollTextViewTo(position);
}

void CTextView::ScrollTextViewTo(int position) {
    QScrollBar* bar = verticalScrollBar();
    const int old = bar->value();
    bar->setValue(std::clamp(position, bar->minimum(), bar->maximum()));
    // Taken from the clamped value, so a scroll past an end moves nothing. From 5 to 8 it is -3,
    // which shifts the pixels up by three lines.
    const int moved = old - bar->value();
    if (moved != 0) viewport()->scroll(0, moved * m_lineHeight);
}

void CTextView::OnTextViewWheel(int delta) {
    support::WheelSystemSettings system;
    system.linesPerNotch = static_cast<std::uint32_t>(QApplication::wheelScrollLines());
    system.doubleClickTimeMs = static_cast<std::uint32_t>(QApplication::doubleClickInterval());
    const int lines = m_wheel.Accumulate(this, delta, static_cast<std::uint32_t>(PageStep(m_page)), true, system);
    ScrollTextViewTo(Position() + lines);
}

void CTextView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), Qt::white);
    painter.setFont(font());
    painter.setPen(Qt::black);
    const QFontMetrics metrics(font());
    const auto [first, last] = LinesToPaint();
    int y = 0;
    for (int line = first; line <= last; ++line, y += m_lineHeight) {
        // LinesToPaint runs to the end of the list, so the loop stops at the viewport's lower
        // edge.
        if (y >= viewport()->height()) break;
        if (y + m_lineHeight > event->rect().top()) painter.drawText(0, y + metrics.ascent(), LineText(line));
    }
}

void CTextView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdatePage();
}

void CTextView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_PageUp: ScrollTextView(ScrollCode::PageUp); break;
        case Qt::Key_PageDown: ScrollTextView(ScrollCode::PageDown); break;
        case Qt::Key_End: ScrollTextView(ScrollCode::Bottom); break;
        case Qt::Key_Home: ScrollTextView(ScrollCode::Top); break;
        case Qt::Key_Up: ScrollTextView(ScrollCode::LineUp); break;
        case Qt::Key_Down: ScrollTextView(ScrollCode::LineDown); break;
        default: break;
    }
    event->accept();
}

void CTextView::wheelEvent(QWheelEvent* event) {
    OnTextViewWheel(event->angleDelta().y());
    event->accept();
}

void CTextView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) UpdateMetrics();
}

// The view takes every key, Tab included.
bool CTextView::focusNextPrevChild(bool) { return false; }

}  // namespace zt::ui
