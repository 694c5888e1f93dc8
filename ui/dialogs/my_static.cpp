/*
 * Paints a label's pixmap over a stored background, with the pixmap's corner colour keyed out at
 * each paint.
 */
#include "ui/dialogs/my_static.h"

#include <QPainter>

namespace zt::ui {

CMyStatic::CMyStatic(QWidget* parent) : QLabel(parent) {}

QImage CMyStatic::WithoutKeyColour(const QImage& picture) {
    // This format lets a scan line be read and written as QRgb, alpha included.
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) return image;
    // Taken before the loop, which clears this very pixel first. The match is exact: a
    // neighbouring shade stays.
    const QRgb key = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == key) line[x] = 0;
    }
    return image;
}

void CMyStatic::paintEvent(QPaintEvent* event) {
    const QPixmap picture = pixmap();
    if (picture.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    if (!m_bmpBackground.isNull()) p.drawPixmap(0, 0, m_bmpBackground);
    p.drawImage(0, 0, WithoutKeyColour(picture.toImage()));
}

}  // namespace zt::ui
