#include "ui/pictures/picture_painting.h"

#include <QFont>
#include <QFontMetricsF>

namespace zt::ui::painting {

namespace {
constexpr int kCaptionFacePixels = 12;

// The window's bold 12 px face, which the pictures' captions are drawn in at any size: scaled, not loaded again at
// each size (a face loaded costs more at start than the picture it is drawn in).
QFont captionFace() {
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(kCaptionFacePixels);
    return f;
}
}  // namespace

CaptionExtent drawCaption(QPainter& p, const QRectF& box, Qt::Alignment alignment, const QString& text, double pixels) {
    const double k = pixels / kCaptionFacePixels;
    const QFont f = captionFace();
    p.save();
    p.setFont(f);
    p.translate(box.topLeft());
    p.scale(k, k);
    QRectF used;
    p.drawText(QRectF(0, 0, box.width() / k, box.height() / k), int(alignment), text, &used);
    p.restore();
    const QFontMetricsF fm(f);
    return {QRectF(box.left() + used.left() * k, box.top() + used.top() * k, used.width() * k, used.height() * k),
            fm.ascent() * k, fm.capHeight() * k, fm.horizontalAdvance(QLatin1Char(' ')) * k};
}

}  // namespace zt::ui::painting
