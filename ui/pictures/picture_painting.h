#pragma once
// What the window's pictures share in their drawing: the colours, the caption face and the banded fill.
#include <QColor>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <QString>

namespace zt::ui::painting {

inline const QColor kNavy(27, 58, 92);
inline const QColor kAmber(255, 179, 71);

// Runs draw once for each band of rows of area, clipped to the band. Qt hands a fill of more than about a hundred
// spans (rows, and the edges of shapes drawn smooth) to its thread pool and waits for it; for pictures of this size
// the hand-over costs more than the fill, and a band of a few dozen rows stays below that.
template <typename Draw>
void drawInBands(QPainter& p, const QRect& area, Draw draw) {
    constexpr int kBandRows = 16;
    for (int y = area.top(); y <= area.bottom(); y += kBandRows) {
        p.save();
        p.setClipRect(QRect(area.left(), y, area.width(), kBandRows), Qt::IntersectClip);
        draw();
        p.restore();
    }
}

// The rectangle a caption took, and its face's ascent, cap height and space at the size it was drawn.
struct CaptionExtent {
    QRectF used;
    double ascent = 0, capHeight = 0, space = 0;
};
// Draws text in box with alignment in the window's bold caption face made pixels high.
CaptionExtent drawCaption(QPainter& p, const QRectF& box, Qt::Alignment alignment, const QString& text, double pixels);

}  // namespace zt::ui::painting
