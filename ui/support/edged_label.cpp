#include "ui/support/edged_label.h"

#include <QPainter>

namespace zt::ui {

CEdgedLabel::CEdgedLabel(Edge edge, QWidget* parent) : QLabel(parent), m_edge(edge) {
    // The frame's pixel stays outside the contents, as a frame's does.
    setContentsMargins(1, 1, 1, 1);
}

void CEdgedLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    QPainter p(this);
    const int x = 0, y = 0, w = width(), h = height();
    if (w <= 0 || h <= 0) return;
    if (m_edge == Edge::Box) {
        const QColor c = palette().color(foregroundRole());
        p.fillRect(QRect(x, y, w, 1), c);
        p.fillRect(QRect(x, y + h - 1, w, 1), c);
        p.fillRect(QRect(x, y, 1, h), c);
        p.fillRect(QRect(x + w - 1, y, 1, h), c);
        return;
    }
    // The shade over the top and down the left, then the light along the bottom and up the right, which takes the
    // corners the shade leaves.
    p.fillRect(QRect(x, y, w - 1, 1), palette().dark());
    p.fillRect(QRect(x, y, 1, h - 1), palette().dark());
    p.fillRect(QRect(x, y + h - 1, w, 1), palette().light());
    p.fillRect(QRect(x + w - 1, y, 1, h), palette().light());
}

}  // namespace zt::ui
