/*
 * Turns a product or bitmap id into a drawing chosen by the product's shape, with the name along
 * the foot where it fits. DevicePictureOf looks up the picture id and hands it to ProductPicture,
 * which sends the two fixed ids to the logo and the warning sign and the others to DrawPicture.
 * Finished pictures are shared through the global QPixmapCache, so these functions belong in the
 * GUI thread. The figures are drawn in a 100 x 100 space that toDesign maps onto the pixmap, back
 * to front, since later shapes cover earlier ones.
 */
#include "ui/pictures/product_pictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <algorithm>
#include <cstdint>

#include "core/device/product_catalogue.h"
#include "ui/support/text_fit.h"

namespace zt::ui {

namespace {

const QColor kNavy(27, 58, 92);
const QColor kAmber(255, 179, 71);
const QColor kOrange(255, 142, 0);
const QColor kBody(58, 62, 70);
const QColor kTrim(150, 156, 166);

// An empty size becomes 64 x 64, so callers must measure the returned pixmap and not the size they
// passed in.
QPixmap blank(QSize size, const QColor& fill) {
    QPixmap pm(size.isEmpty() ? QSize(64, 64) : size);
    pm.fill(fill);
    return pm;
}

// Draws in a 100 x 100 design space scaled to the drawing area r.
void toDesign(QPainter& p, const QRectF& r) {
    // The shorter side sets the scale, so figures keep their proportions and are centred: an area
    // of 200 x 100 gives s = 1 and an offset of (50, 0).
    const double s = std::min(r.width(), r.height()) / 100.0;
    p.translate(r.center().x() - 50 * s, r.center().y() - 50 * s);
    p.scale(s, s);
}

// Also serves as the base of drawCameraHeadset and as the default case in DrawPicture.
void drawHelmetHeadset(QPainter& p) {
    p.setPen(QPen(kTrim, 3));
    p.setBrush(kBody);
    p.drawRoundedRect(QRectF(34, 18, 40, 58), 12, 12);  // the unit
    p.setBrush(kTrim);
    p.drawEllipse(QPointF(54, 40), 11, 11);  // jog dial
    p.setBrush(kAmber);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(54, 64), 4, 4);  // phone button
    QPen boom(kBody, 6, Qt::SolidLine, Qt::RoundCap);
    p.setPen(boom);
    // QPainter fills open paths as if they were closed, so the brush must be off or the arm would
    // become a solid shape.
    p.setBrush(Qt::NoBrush);
    QPainterPath arm;
    arm.moveTo(36, 70);
    arm.cubicTo(24, 80, 16, 80, 10, 72);
    p.drawPath(arm);
    p.setPen(Qt::NoPen);
    p.setBrush(kTrim);
    p.drawEllipse(QPointF(10, 70), 6, 6);  // microphone
}

void drawEarpiece(QPainter& p) {
    p.setPen(QPen(kTrim, 3));
    p.setBrush(kBody);
    QPainterPath body;
    body.moveTo(30, 30);
    body.cubicTo(30, 12, 70, 12, 70, 30);
    body.lineTo(62, 78);
    body.cubicTo(58, 86, 42, 86, 38, 78);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(kAmber);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(50, 34), 8, 8);
    p.setPen(QPen(kTrim, 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Starts at six o'clock and runs half a turn counter-clockwise, which leaves the right half of
    // the ellipse.
    p.drawArc(QRectF(62, 20, 28, 40), -90 * 16, 180 * 16);  // ear hook
}

void drawCompactUnit(QPainter& p) {
    p.setPen(QPen(kTrim, 3));
    p.setBrush(kBody);
    p.drawRoundedRect(QRectF(18, 26, 64, 44), 18, 18);
    p.setBrush(kTrim);
    p.drawEllipse(QPointF(62, 48), 13, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(kAmber);
    p.drawEllipse(QPointF(32, 48), 5, 5);
}

void drawActionCamera(QPainter& p) {
    p.setPen(QPen(kTrim, 3));
    p.setBrush(kBody);
    p.drawRoundedRect(QRectF(14, 28, 72, 46), 8, 8);
    p.setBrush(QColor(20, 20, 24));
    p.drawEllipse(QPointF(40, 51), 16, 16);  // lens barrel
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 110, 160));
    p.drawEllipse(QPointF(40, 51), 8, 8);  // glass
    p.setBrush(QColor(210, 40, 40));
    p.drawEllipse(QPointF(76, 36), 3, 3);  // record light
    p.setBrush(kAmber);
    p.drawRect(QRectF(64, 22, 14, 6));  // shutter key
}

void drawCameraHeadset(QPainter& p) {
    drawHelmetHeadset(p);
    // The headset drawing leaves its last pen and brush set, so both are set anew before the
    // camera box is laid over the unit's upper right corner.
    p.setPen(QPen(kTrim, 2));
    p.setBrush(QColor(20, 20, 24));
    p.drawRoundedRect(QRectF(58, 8, 30, 22), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 110, 160));
    p.drawEllipse(QPointF(80, 19), 6, 6);
}

void drawCanUnit(QPainter& p) {
    p.setPen(QPen(kTrim, 3));
    p.setBrush(kBody);
    p.drawRoundedRect(QRectF(8, 30, 38, 38), 6, 6);
    p.drawRoundedRect(QRectF(54, 30, 38, 38), 6, 6);
    p.setPen(QPen(kAmber, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(46, 44), QPointF(54, 44));
    p.drawLine(QPointF(46, 54), QPointF(54, 54));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 200, 120));
    p.drawEllipse(QPointF(18, 40), 3, 3);
    p.drawEllipse(QPointF(64, 40), 3, 3);
}

// The name along the foot, in a face no smaller than the window's smallest caption; a name that does not fit
// there whole is left out (the window writes it beside the picture anyway).
QFont nameFont(int bandHeight) {
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(std::max(kFitFloorPixels, bandHeight * 4 / 5));
    return f;
}

// Returns the height of the name's strip, or 0 when the name is empty, would take too much of the
// height or does not fit whole.
int nameBand(const QString& name, QSize size) {
    if (name.isEmpty()) return 0;
    // nameFont(0) yields the smallest allowed face, so the strip is at least one line of it plus a
    // pixel, and otherwise a fifth of the height.
    const int band = std::max(QFontMetrics(nameFont(0)).height() + 1, size.height() / 5);
    if (band * 10 > size.height() * 3) return 0;  // the drawing keeps at least 70 % of the height
    return FitText(name, nameFont(band), QSize(size.width(), band)).fits ? band : 0;
}

void drawName(QPainter& p, const QRect& band, const QString& name) {
    // A strip of height 0 from nameBand ends up here as an empty rectangle.
    if (band.isEmpty()) return;
    p.setPen(kNavy);
    DrawFittedText(p, band, Qt::AlignHCenter, name, nameFont(band.height()));
}

// The picture named key from the pixmap cache, drawn by draw the first time.
template <typename Draw>
QPixmap cachedPicture(const QString& key, Draw draw) {
    QPixmap pm;
    if (QPixmapCache::find(key, &pm)) return pm;
    pm = draw();
    // The cache may refuse a picture or drop it later; pm is returned either way, and a later miss
    // draws it again.
    QPixmapCache::insert(key, pm);
    return pm;
}

// Declared ahead because the public functions below use them before their definitions, which
// follow in the reopened unnamed namespace.
QPixmap drawMakerLogo(QSize size);
QPixmap drawWarning(QSize size);

}  // namespace

PictureFamily PictureFamilyOf(int nProductId) {
    switch (device::GetProductShape(nProductId)) {
        case device::ProductShape::Earpiece: return PictureFamily::Earpiece;
        case device::ProductShape::CompactUnit: return PictureFamily::CompactUnit;
        case device::ProductShape::ActionCamera: return PictureFamily::ActionCamera;
        case device::ProductShape::CameraHeadset: return PictureFamily::CameraHeadset;
        case device::ProductShape::CanUnit: return PictureFamily::CanUnit;
        // Leaves the switch for the final return, which also catches a shape without a case.
        case device::ProductShape::HelmetHeadset: break;
    }
    return PictureFamily::HelmetHeadset;
}

QPixmap MakerLogoPicture(QSize size) {
    return cachedPicture(QStringLiteral("zt:logo:%1x%2").arg(size.width()).arg(size.height()),
                         [size] { return drawMakerLogo(size); });
}

QPixmap WarningPicture(QSize size) {
    return cachedPicture(QStringLiteral("zt:warning:%1x%2").arg(size.width()).arg(size.height()),
                         [size] { return drawWarning(size); });
}

namespace {

QPixmap drawMakerLogo(QSize size) {
    QPixmap pm = blank(size, kNavy);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    toDesign(p, pm.rect());
    QRadialGradient glow(50, 50, 50);
    glow.setColorAt(0, QColor(58, 98, 140));
    glow.setColorAt(1, kNavy);
    // The glow fills just the centred design square. It fades to kNavy, the colour blank() laid
    // down, so no seam shows in a picture that is not square.
    p.fillRect(QRectF(0, 0, 100, 100), glow);
    QPen pen(kAmber, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    QPainterPath z;
    z.moveTo(26, 28);
    z.lineTo(74, 28);
    z.lineTo(30, 72);
    z.lineTo(74, 72);
    p.drawPath(z);
    p.setPen(QPen(Qt::white, 3));
    // From 30 to 150 degrees, an arch over the top of the letter.
    p.drawArc(QRectF(12, 12, 76, 76), 30 * 16, 120 * 16);
    return pm;
}

QPixmap drawWarning(QSize size) {
    QPixmap pm = blank(size, kOrange);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    toDesign(p, pm.rect());
    QPainterPath triangle;
    triangle.moveTo(50, 10);
    triangle.lineTo(92, 86);
    triangle.lineTo(8, 86);
    triangle.closeSubpath();
    p.setPen(QPen(QColor(40, 30, 0), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 221, 0));
    p.drawPath(triangle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 0));
    p.drawRoundedRect(QRectF(45, 34, 10, 32), 4, 4);
    p.drawEllipse(QPointF(50, 76), 5.5, 5.5);
    return pm;
}

}  // namespace

QPixmap DrawPicture(PictureFamily family, const QString& name, QSize size) {
    // The fixed pictures leave before the product key is built: they ignore name and have cache
    // entries of their own.
    if (family == PictureFamily::MakerLogo) return MakerLogoPicture(size);
    if (family == PictureFamily::Warning) return WarningPicture(size);
    // Drawn once per family, name and size.
    const QString key = QStringLiteral("zt:product:%1:%2:%3x%4")
                            .arg(static_cast<int>(family))
                            .arg(name)
                            .arg(size.width())
                            .arg(size.height());
    QPixmap cachedPicture;
    if (QPixmapCache::find(key, &cachedPicture)) return cachedPicture;
    QPixmap pm = blank(size, Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const int band = nameBand(name, pm.size());
    const QRect art(0, 0, pm.width(), pm.height() - band);
    // The design scale applies to the figure alone; restoring it lets drawName work in plain
    // pixels.
    p.save();
    toDesign(p, art);
    switch (family) {
        case PictureFamily::Earpiece: drawEarpiece(p); break;
        case PictureFamily::CompactUnit: drawCompactUnit(p); break;
        case PictureFamily::ActionCamera: drawActionCamera(p); break;
        case PictureFamily::CameraHeadset: drawCameraHeadset(p); break;
        case PictureFamily::CanUnit: drawCanUnit(p); break;
        default: drawHelmetHeadset(p); break;
    }
    p.restore();
    drawName(p, QRect(0, pm.height() - band, pm.width(), band), name);
    // Painting ends before pm is shared with the cache and the caller, so neither holds a pixmap
    // with an active painter.
    p.end();
    QPixmapCache::insert(key, pm);
    return pm;
}

QPixmap ProductPicture(int nBitmapId, int nProductId, QSize size) {
    // The bitmap id wins: for the two fixed ids nProductId is not looked at.
    if (nBitmapId == kBitmapMakerLogo) return MakerLogoPicture(size);
    if (nBitmapId == kBitmapWarning) return WarningPicture(size);
    return DrawPicture(PictureFamilyOf(nProductId), QString::fromStdString(device::GetProductName(nProductId, false)),
                       size);
}

QPixmap DevicePictureOf(int nProductId, QSize size) {
    return ProductPicture(device::GetProductPictureId(nProductId), nProductId, size);
}

}  // namespace zt::ui
