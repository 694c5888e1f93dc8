#include "ui/pictures/start_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "ui/pictures/picture_painting.h"

namespace zt::ui {

using painting::kAmber;
using painting::kNavy;

int startPanelBottom(QSize size, int panelBottom) {
    return panelBottom < 0 || panelBottom > size.height() ? size.height() - size.height() / 16 : panelBottom;
}

QPixmap drawDevicePicture(bool recognized, QSize size) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = recognized ? kNavy : QColor(161, 161, 147);
    const int pen = std::max(1, pm.height() / 8);
    p.setPen(QPen(c, pen));
    const int w = pm.width(), h = pm.height();
    p.drawArc(QRect(w / 4, h / 8, w / 2, h), 0, 180 * 16);
    p.setBrush(c);
    // Half of the outline lies outside the cups: they end that much (and a pixel) above the picture's foot, so
    // that the stroke closes them at the bottom as at the top.
    const int cupHeight = h - 1 - (pen + 1) / 2 - h / 2;
    p.drawRoundedRect(QRect(w / 4 - 2, h / 2, w / 8 + 2, cupHeight), 2, 2);
    p.drawRoundedRect(QRect(w * 3 / 4 - w / 8, h / 2, w / 8 + 2, cupHeight), 2, 2);
    return pm;
}

QPixmap drawStartPicture(QSize size, int panelBottom) {
    const int bottom = startPanelBottom(size, panelBottom);
    QPixmap pm(size);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = pm.width();
    // The panel ends clear of the navigation buttons; the drawing is laid out in the panel.
    const QRectF panel(w * 0.04, size.height() * 0.05, w * 0.92, std::max(1.0, bottom - 8 - size.height() * 0.05));
    const double h = panel.height(), top = panel.top();
    // Top to bottom: each row is then one colour, which costs a fraction of a slanted gradient to fill.
    QLinearGradient g(panel.topLeft(), panel.bottomLeft());
    g.setColorAt(0, QColor(240, 246, 255));
    g.setColorAt(1, QColor(214, 228, 246));
    // The gradient is filled in bands of rows, then the rounded corners are cut out of it in the picture's white:
    // rows of a plain rectangle cost little to fill, where a rounded shape would be traced again for each band.
    painting::drawInBands(p, panel.toAlignedRect(), [&] { p.fillRect(panel, g); });
    QPainterPath corners;
    corners.addRect(panel);
    corners.addRoundedRect(panel, 18, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (const QRectF& half :
         {QRectF(panel.left(), top, panel.width(), h / 2), QRectF(panel.left(), top + h / 2, panel.width(), h / 2)}) {
        p.save();
        p.setClipRect(half, Qt::IntersectClip);
        p.drawPath(corners);
        p.restore();
    }
    // A headset on the left.
    const QSize headset(int(h * 0.7), int(h * 0.56));
    p.drawPixmap(QRect(QPoint(int(w * 0.08), int(top + h * 0.14)), headset), drawDevicePicture(true, headset));
    // A USB plug with its cable.
    p.setPen(QPen(kNavy, std::max(2.0, h / 60), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(w * 0.30, top + h * 0.62), QPointF(w * 0.46, top + h * 0.62));
    p.setBrush(kAmber);
    p.drawRoundedRect(QRectF(w * 0.46, top + h * 0.57, w * 0.06, h * 0.1), 3, 3);
    p.setPen(kNavy);
    const painting::CaptionExtent usb =
        painting::drawCaption(p, QRectF(w * 0.54, top + h * 0.2, w * 0.40, h * 0.6), Qt::AlignLeft | Qt::AlignVCenter,
                              QStringLiteral("USB"), std::max(10, int(h / 9)));
    // The arrow after it is drawn, not a glyph: the faces at hand lack it, and finding one that has it would cost
    // more than the whole picture.
    const double side = usb.capHeight;
    const double x = usb.used.right() + 2 * usb.space;
    const double middle = usb.used.top() + usb.ascent - side / 2;
    const QPointF arrow[] = {{x, middle - side / 2}, {x, middle + side / 2}, {x + side * 0.87, middle}};
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    p.drawPolygon(arrow, 3);
    return pm;
}

}  // namespace zt::ui
