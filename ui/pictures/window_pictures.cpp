#include "ui/pictures/window_pictures.h"

#include <QFontMetricsF>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <array>
#include <cmath>

#include "ui/pictures/product_pictures.h"

namespace zt::ui {

namespace {
const QColor kNavy(27, 58, 92);
const QColor kAmber(255, 179, 71);
constexpr int kCaptionFacePixels = 12;

// The picture named key from the pixmap cache, drawn by draw the first time.
template <typename Draw>
QPixmap cached(const QString& key, Draw draw) {
    QPixmap pm;
    if (QPixmapCache::find(key, &pm)) return pm;
    pm = draw();
    QPixmapCache::insert(key, pm);
    return pm;
}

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

QString sizeKey(const char* name, QSize size) {
    return QStringLiteral("zt:%1:%2x%3").arg(QLatin1String(name)).arg(size.width()).arg(size.height());
}

// The window's bold 12 px face, which the pictures' captions are drawn in at any size: scaled, not loaded again at
// each size (a face loaded costs more at start than the picture it is drawn in).
QFont captionFace() {
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(kCaptionFacePixels);
    return f;
}

// Draws text in box with alignment in the caption face made pixels high; returns the rectangle the text took and
// the face's ascent and cap height at that size.
struct CaptionExtent {
    QRectF used;
    double ascent = 0, capHeight = 0, space = 0;
};
CaptionExtent drawCaption(QPainter& p, const QRectF& box, Qt::Alignment alignment, const QString& text,
                          double pixels) {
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

// A five-pointed star of outer radius r at c, one point turned towards angle (radians, 0 = up).
QPainterPath star(QPointF c, double r, double angle = 0) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double a = angle + i * M_PI / 5;
        const double rr = i % 2 == 0 ? r : r * 0.382;
        const QPointF p(c.x() + rr * std::sin(a), c.y() - rr * std::cos(a));
        if (i == 0) path.moveTo(p);
        else path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}
}  // namespace

namespace {
// The maker's logo as an icon, drawn when the icon is first asked for a picture: a window asks for its icon only
// where the system shows one, and some systems never do.
class LogoIconEngine : public QIconEngine {
  public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        drawn().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return drawn().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return drawn().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {kSize}; }
    QString key() const override { return QStringLiteral("ztLogo"); }
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new LogoIconEngine(*this); }

  private:
    static constexpr QSize kSize{64, 64};
    const QIcon& drawn() {
        if (m_drawn.isNull()) m_drawn = QIcon(MakerLogoPicture(kSize));
        return m_drawn;
    }
    QIcon m_drawn;
};
}  // namespace

QIcon applicationIcon() { return QIcon(new LogoIconEngine); }

QPixmap titleBandPicture(QSize windowSize) {
    const QSize size(windowSize.width(), windowSize.height() / 13);
    return cached(sizeKey("title", size), [size, windowSize] {
        QPixmap pm(size);
        QPainter p(&pm);
        QLinearGradient band(0, 0, size.width(), 0);
        band.setColorAt(0, kNavy);
        band.setColorAt(1, QColor(58, 98, 140));
        p.fillRect(pm.rect(), band);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::white);
        drawCaption(p, QRectF(12, 0, size.width() / 2, size.height()), Qt::AlignVCenter | Qt::AlignLeft,
                    QStringLiteral("ZARN TESSIVAR"), windowSize.height() / 22);
        return pm;
    });
}

void PaintWindowBackground(QPainter& p, QSize windowSize) {
    PaintWindowBackground(p, windowSize, titleBandPicture(windowSize));
}

void PaintWindowBackground(QPainter& p, QSize windowSize, const QPixmap& band) {
    QLinearGradient shading(0, 0, 0, windowSize.height());
    shading.setColorAt(0, QColor(246, 247, 242));
    shading.setColorAt(1, QColor(226, 228, 218));
    p.fillRect(QRect(0, band.height(), windowSize.width(), windowSize.height() - band.height()), shading);
    p.drawPixmap(0, 0, band);
    p.setPen(QPen(QColor(141, 141, 127), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(QPoint(0, 0), windowSize).adjusted(0, 0, -1, -1));
}

QPixmap languageFlagPicture(int nLanguage, QSize size) {
    const int language = nLanguage >= 0 && nLanguage < 13 ? nLanguage : 0;
    const QSize sz = size.isEmpty() ? QSize(16, 12) : size;
    return cached(sizeKey("flag", sz) + QString::number(language), [language, sz] {
        // Simplified flags: three bands, horizontal or vertical, and what sets each flag apart drawn over them.
        struct Flag {
            bool vertical;
            QColor a, b, c;
        };
        const QColor white(255, 255, 255);
        const std::array<Flag, 13> flags = {{
            {false, QColor(1, 33, 105), QColor(1, 33, 105), QColor(1, 33, 105)},  // English: the Union flag
            {true, QColor(0, 35, 149), white, QColor(237, 41, 57)},  // French
            {false, QColor(0, 0, 0), QColor(221, 0, 0), QColor(255, 206, 0)},  // German
            {true, QColor(0, 146, 70), white, QColor(206, 43, 55)},  // Italian
            {false, white, white, white},  // Japanese: the red disc
            {false, white, white, white},  // Korean: the taegeuk and four bars
            {false, QColor(170, 21, 27), QColor(241, 191, 0), QColor(170, 21, 27)},  // Spanish
            {false, QColor(174, 28, 40), white, QColor(33, 70, 139)},  // Dutch
            {false, white, QColor(0, 57, 166), QColor(213, 43, 30)},  // Russian
            {false, QColor(238, 28, 37), QColor(238, 28, 37), QColor(238, 28, 37)},  // Chinese: five stars
            {false, white, white, white},  // Finnish: the blue cross
            {false, white, white, white},  // Czech: white over red and the blue wedge
            {false, white, white, white},  // Polish: white over red
        }};
        const Flag& f = flags[static_cast<size_t>(language)];
        QPixmap pm(sz);
        QPainter p(&pm);
        const int w = pm.width(), h = pm.height();
        if (f.vertical) {
            p.fillRect(0, 0, w / 3, h, f.a);
            p.fillRect(w / 3, 0, w - 2 * (w / 3), h, f.b);
            p.fillRect(w - w / 3, 0, w / 3, h, f.c);
        } else {
            p.fillRect(0, 0, w, h / 3, f.a);
            p.fillRect(0, h / 3, w, h - 2 * (h / 3), f.b);
            p.fillRect(0, h - h / 3, w, h / 3, f.c);
        }
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        switch (language) {
            case 0: {
                // White saltire and cross, red cross.
                p.setPen(QPen(white, std::max(1.0, h / 5.0)));
                p.drawLine(0, 0, w, h);
                p.drawLine(0, h, w, 0);
                p.setPen(Qt::NoPen);
                p.fillRect(w * 2 / 5, 0, std::max(2, w / 5), h, white);
                p.fillRect(0, h * 2 / 5, w, std::max(2, h / 5), white);
                p.fillRect(w * 9 / 20, 0, std::max(1, w / 10), h, QColor(200, 16, 46));
                p.fillRect(0, h * 9 / 20, w, std::max(1, h / 10), QColor(200, 16, 46));
                break;
            }
            case 4:
            case 5: {
                const int r = std::max(2, h * 3 / 10);
                const QRect circle(w / 2 - r, h / 2 - r, 2 * r, 2 * r);
                if (language == 4) {
                    p.setBrush(QColor(188, 0, 45));
                    p.drawEllipse(circle);
                    break;
                }
                p.setBrush(QColor(205, 46, 58));
                p.drawPie(circle, 0, 180 * 16);
                p.setBrush(QColor(0, 71, 160));
                p.drawPie(circle, 180 * 16, 180 * 16);
                p.setBrush(Qt::black);
                const int bw = std::max(1, w / 10), bh = std::max(1, h / 6);
                for (QPoint c :
                     {QPoint(bw, bh), QPoint(w - 2 * bw, bh), QPoint(bw, h - 2 * bh), QPoint(w - 2 * bw, h - 2 * bh)})
                    p.drawRect(QRect(c, QSize(bw, bh)));
                break;
            }
            case 9: {
                // One large star near the hoist and four small ones in an arc, each turned towards it.
                const QColor yellow(255, 222, 0);
                p.setBrush(yellow);
                const QPointF big(w * 5.0 / 30, h * 5.0 / 20);
                p.drawPath(star(big, h * 3.0 / 20));
                const QPointF small[] = {{w * 10.0 / 30, h * 2.0 / 20},
                                         {w * 12.0 / 30, h * 4.0 / 20},
                                         {w * 12.0 / 30, h * 7.0 / 20},
                                         {w * 10.0 / 30, h * 9.0 / 20}};
                for (const QPointF& c : small) {
                    const double towards = std::atan2(big.x() - c.x(), c.y() - big.y());
                    p.drawPath(star(c, std::max(1.0, h / 20.0), towards));
                }
                break;
            }
            case 10: {
                // The Nordic cross, its upright nearer the hoist.
                const QColor blue(0, 53, 128);
                p.fillRect(QRectF(w * 5.0 / 18, 0, w * 3.0 / 18, h), blue);
                p.fillRect(QRectF(0, h * 4.0 / 11, w, h * 3.0 / 11), blue);
                break;
            }
            case 11:
            case 12: {
                p.fillRect(QRectF(0, h / 2.0, w, h / 2.0), language == 11 ? QColor(215, 20, 26) : QColor(220, 20, 60));
                if (language == 11) {
                    QPainterPath wedge;
                    wedge.moveTo(0, 0);
                    wedge.lineTo(w / 2.0, h / 2.0);
                    wedge.lineTo(0, h);
                    wedge.closeSubpath();
                    p.fillPath(wedge, QColor(17, 69, 126));
                }
                break;
            }
            default: break;
        }
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QColor(141, 141, 127));
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, w - 1, h - 1);
        return pm;
    });
}

QPixmap devicePicture(bool recognized, QSize size) {
    const QSize sz = size.isEmpty() ? QSize(32, 20) : size;
    return cached(sizeKey(recognized ? "device" : "no-device", sz), [recognized, sz] {
        QPixmap pm(sz);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor c = recognized ? kNavy : QColor(161, 161, 147);
        p.setPen(QPen(c, std::max(1, pm.height() / 8)));
        const int w = pm.width(), h = pm.height();
        p.drawArc(QRect(w / 4, h / 8, w / 2, h), 0, 180 * 16);
        p.setBrush(c);
        p.drawRoundedRect(QRect(w / 4 - 2, h / 2, w / 8 + 2, h / 2 - 2), 2, 2);
        p.drawRoundedRect(QRect(w * 3 / 4 - w / 8, h / 2, w / 8 + 2, h / 2 - 2), 2, 2);
        return pm;
    });
}

QPixmap startPicture(QSize size, int panelBottom) {
    const QSize sz = size.isEmpty() ? QSize(551, 273) : size;
    const int bottom = panelBottom < 0 || panelBottom > sz.height() ? sz.height() - sz.height() / 16 : panelBottom;
    return cached(sizeKey("start", sz) + QString::number(bottom), [sz, bottom] {
        QPixmap pm(sz);
        pm.fill(Qt::white);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        const int w = pm.width();
        // The panel ends clear of the navigation buttons; the drawing is laid out in the panel.
        const QRectF panel(w * 0.04, sz.height() * 0.05, w * 0.92, std::max(1.0, bottom - 8 - sz.height() * 0.05));
        const double h = panel.height(), top = panel.top();
        // Top to bottom: each row is then one colour, which costs a fraction of a slanted gradient to fill.
        QLinearGradient g(panel.topLeft(), panel.bottomLeft());
        g.setColorAt(0, QColor(240, 246, 255));
        g.setColorAt(1, QColor(214, 228, 246));
        // The gradient is filled in bands of rows, then the rounded corners are cut out of it in the picture's
        // white: rows of a plain rectangle cost little to fill, where a rounded shape would be traced again for
        // each band.
        drawInBands(p, panel.toAlignedRect(), [&] { p.fillRect(panel, g); });
        QPainterPath corners;
        corners.addRect(panel);
        corners.addRoundedRect(panel, 18, 18);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        for (const QRectF& half : {QRectF(panel.left(), top, panel.width(), h / 2),
                                   QRectF(panel.left(), top + h / 2, panel.width(), h / 2)}) {
            p.save();
            p.setClipRect(half, Qt::IntersectClip);
            p.drawPath(corners);
            p.restore();
        }
        // A headset on the left.
        const QSize headset(int(h * 0.7), int(h * 0.56));
        p.drawPixmap(QRect(QPoint(int(w * 0.08), int(top + h * 0.14)), headset), devicePicture(true, headset));
        // A USB plug with its cable.
        p.setPen(QPen(kNavy, std::max(2.0, h / 60), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(w * 0.30, top + h * 0.62), QPointF(w * 0.46, top + h * 0.62));
        p.setBrush(kAmber);
        p.drawRoundedRect(QRectF(w * 0.46, top + h * 0.57, w * 0.06, h * 0.1), 3, 3);
        p.setPen(kNavy);
        const CaptionExtent usb = drawCaption(p, QRectF(w * 0.54, top + h * 0.2, w * 0.40, h * 0.6),
                                              Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("USB"),
                                              std::max(10, int(h / 9)));
        // The arrow after it is drawn, not a glyph: the faces at hand lack it, and finding one that has it would
        // cost more than the whole picture.
        const double side = usb.capHeight;
        const double x = usb.used.right() + 2 * usb.space;
        const double middle = usb.used.top() + usb.ascent - side / 2;
        const QPointF arrow[] = {{x, middle - side / 2}, {x, middle + side / 2}, {x + side * 0.87, middle}};
        p.setPen(Qt::NoPen);
        p.setBrush(kNavy);
        p.drawPolygon(arrow, 3);
        return pm;
    });
}

void DrawInfoPicture(QPainter& p, int x, int y) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QColor(20, 70, 150));
    p.setBrush(QColor(52, 120, 210));
    p.drawEllipse(QRectF(x + 0.5, y + 0.5, 15, 15));
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(12);
    f.setBold(true);
    f.setItalic(false);
    p.setFont(f);
    p.drawText(QRect(x, y, 16, 16), Qt::AlignCenter, QStringLiteral("i"));
    p.restore();
}

}  // namespace zt::ui
