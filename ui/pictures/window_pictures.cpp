/*
 * Supplies the window's pictures when they are asked for and reuses them through Qt's global
 * pixmap cache. A request has empty sizes and unknown languages replaced where a fallback exists,
 * is looked up by a text key, and is painted on a miss. The headset and start pictures try one
 * more source before painting: a stored picture that matches in name, size and detail. The icon is
 * handled apart, by an engine that waits for its first use, while the window shading and the info
 * sign go straight into the caller's painter. Because of the pixmaps and their cache, this is work
 * for the GUI thread.
 */
#include "ui/pictures/window_pictures.h"

#include <QIconEngine>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <array>
#include <cmath>

#include "ui/pictures/baked_pictures.h"
#include "ui/pictures/picture_painting.h"
#include "ui/pictures/product_pictures.h"
#include "ui/pictures/start_picture.h"

namespace zt::ui {

namespace {
using painting::drawCaption;
using painting::kNavy;

// The picture named key from the pixmap cache, drawn by draw the first time.
template <typename Draw>
QPixmap cached(const QString& key, Draw draw) {
    QPixmap pm;
    // A hit is returned as it stands and draw is not called.
    if (QPixmapCache::find(key, &pm)) return pm;
    pm = draw();
    // The cache may turn the picture down or evict it later, so pm is returned whatever insert
    // does, and draw must be able to run again.
    QPixmapCache::insert(key, pm);
    return pm;
}

// Builds keys such as zt:flag:16x12.
QString sizeKey(const char* name, QSize size) {
    return QStringLiteral("zt:%1:%2x%3").arg(QLatin1String(name)).arg(size.width()).arg(size.height());
}

// A five-pointed star of outer radius r at c, one point turned towards angle (radians, 0 = up).
QPainterPath star(QPointF c, double r, double angle = 0) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, the even ones on the outer radius and the odd ones on the
        // inner.
        const double a = angle + i * M_PI / 5;
        // 0.382 is the inner to outer ratio of a regular five-pointed star, the one that keeps its
        // edges in line.
        const double rr = i % 2 == 0 ? r : r * 0.382;
        // y grows downwards, hence the minus: angle 0 gives a corner straight above c, and larger
        // angles turn clockwise.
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
        // The inner QIcon does the work for mode and state, such as the greyed look of a disabled
        // icon.
        drawn().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return drawn().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return drawn().actualSize(size, mode, state);
    }
    // Answered from the constant, so asking for the sizes does not cause the drawing.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {kSize}; }
    QString key() const override { return QStringLiteral("ztLogo"); }
    // QIcon asks its engine whether it is empty; saying no here keeps the icon in use while
    // m_drawn is still null.
    bool isNull() override { return false; }
    // The copy takes m_drawn along, so a clone made after the first use does not ask for the logo
    // again.
    QIconEngine* clone() const override { return new LogoIconEngine(*this); }

  private:
    static constexpr QSize kSize{64, 64};
    const QIcon& drawn() {
        // Filled once, on the first call that needs pixels; later calls reuse it.
        if (m_drawn.isNull()) m_drawn = QIcon(MakerLogoPicture(kSize));
        return m_drawn;
    }
    QIcon m_drawn;
};
}  // namespace

// The QIcon takes ownership of the engine and deletes it.
QIcon applicationIcon() { return QIcon(new LogoIconEngine); }

QPixmap titleBandPicture(QSize windowSize) {
    // From here size is the band's, a thirteenth of the window's height, while the caption's
    // letters are still measured from windowSize.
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

// Takes a band the caller already holds, which saves a cache lookup per repaint. Pen and brush of
// p are changed and not put back.
void PaintWindowBackground(QPainter& p, QSize windowSize, const QPixmap& band) {
    QLinearGradient shading(0, 0, 0, windowSize.height());
    shading.setColorAt(0, QColor(246, 247, 242));
    shading.setColorAt(1, QColor(226, 228, 218));
    // Only the rows below the band are filled, yet the gradient spans the whole height, so the
    // shading does not shift with the band's size.
    p.fillRect(QRect(0, band.height(), windowSize.width(), windowSize.height() - band.height()), shading);
    p.drawPixmap(0, 0, band);
    p.setPen(QPen(QColor(141, 141, 127), 1));
    // p comes from the caller and may carry a brush, with which the frame would be filled over the
    // background.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(QPoint(0, 0), windowSize).adjusted(0, 0, -1, -1));
}

QPixmap languageFlagPicture(int nLanguage, QSize size) {
    // Replaced before the key is made, so an unknown language shares the cached picture of
    // language 0.
    const int language = nLanguage >= 0 && nLanguage < 13 ? nLanguage : 0;
    const QSize sz = size.isEmpty() ? QSize(16, 12) : size;
    return cached(sizeKey("flag", sz) + QString::number(language), [language, sz] {
        // Simplified flags: three bands, horizontal or vertical, and what sets each flag apart drawn over them.
        struct Flag {
            bool vertical;
            QColor a, b, c;
        };
        const QColor white(255, 255, 255);
        // Rows are indexed by language number, and the case labels of the switch below use the
        // same numbers; reordering the rows means changing both.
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
            // The middle band absorbs the remainder of the division, here and in the horizontal
            // case: a height of 20 gives 6, 8 and 6.
            p.fillRect(w / 3, 0, w - 2 * (w / 3), h, f.b);
            p.fillRect(w - w / 3, 0, w / 3, h, f.c);
        } else {
            p.fillRect(0, 0, w, h / 3, f.a);
            p.fillRect(0, h / 3, w, h - 2 * (h / 3), f.b);
            p.fillRect(0, h - h / 3, w, h / 3, f.c);
        }
        p.setRenderHint(QPainter::Antialiasing);
        // The shapes below are fills without an outline; case 0 sets a pen for its diagonals and
        // clears it again.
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
                // Red follows white and is half as wide, which leaves a white edge on both sides.
                p.fillRect(w * 9 / 20, 0, std::max(1, w / 10), h, QColor(200, 16, 46));
                p.fillRect(0, h * 9 / 20, w, std::max(1, h / 10), QColor(200, 16, 46));
                break;
            }
            case 4:
            case 5: {
                // Three tenths of the height, at least 2: a height of 12 gives a radius of 3.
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
                // Positions are in thirtieths of the width and twentieths of the height: at 60 x
                // 40 the large star sits at (10, 10) with radius 6.
                const QPointF big(w * 5.0 / 30, h * 5.0 / 20);
                p.drawPath(star(big, h * 3.0 / 20));
                const QPointF small[] = {{w * 10.0 / 30, h * 2.0 / 20},
                                         {w * 12.0 / 30, h * 4.0 / 20},
                                         {w * 12.0 / 30, h * 7.0 / 20},
                                         {w * 10.0 / 30, h * 9.0 / 20}};
                for (const QPointF& c : small) {
                    // star() measures clockwise from up, so the arguments are the x distance and
                    // the negated y distance. At 60 x 40 the first small star, at (20, 4), gets
                    // atan2(-10, -6), about -121 degrees, which points down and left at the large
                    // one.
                    const double towards = std::atan2(big.x() - c.x(), c.y() - big.y());
                    p.drawPath(star(c, std::max(1.0, h / 20.0), towards));
                }
                break;
            }
            case 10: {
                // The Nordic cross, its upright nearer the hoist.
                const QColor blue(0, 53, 128);
                // The width is split 5, 3 and 10 of 18 and the height 4, 3 and 4 of 11.
                p.fillRect(QRectF(w * 5.0 / 18, 0, w * 3.0 / 18, h), blue);
                p.fillRect(QRectF(0, h * 4.0 / 11, w, h * 3.0 / 11), blue);
                break;
            }
            case 11:
            case 12: {
                // All three bands are white for these two, so covering the lower half is enough.
                p.fillRect(QRectF(0, h / 2.0, w, h / 2.0), language == 11 ? QColor(215, 20, 26) : QColor(220, 20, 60));
                if (language == 11) {
                    QPainterPath wedge;
                    // Painted after the red, since the wedge reaches over both halves to the
                    // centre.
                    wedge.moveTo(0, 0);
                    wedge.lineTo(w / 2.0, h / 2.0);
                    wedge.lineTo(0, h);
                    wedge.closeSubpath();
                    p.fillPath(wedge, QColor(17, 69, 126));
                }
                break;
            }
            // The other flags are complete with their bands.
            default: break;
        }
        // Smoothing is turned off so that the one-pixel frame stays sharp.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QColor(141, 141, 127));
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, w - 1, h - 1);
        return pm;
    });
}

QPixmap devicePicture(bool recognized, QSize size) {
    const QSize sz = size.isEmpty() ? QSize(32, 20) : size;
    // One name serves both the cache key and the search for a stored picture.
    const char* name = recognized ? "device" : "no-device";
    return cached(sizeKey(name, sz), [name, recognized, sz] {
        if (const BakedPicture* baked = findBakedPicture(name, sz, 0)) return bakedPixmap(*baked);
        return drawDevicePicture(recognized, sz);
    });
}

QPixmap startPicture(QSize size, int panelBottom) {
    const QSize sz = size.isEmpty() ? QSize(551, 273) : size;
    // Resolved before the lookups, so -1 and the row it stands for share one picture: at 551 x 273
    // that row is 273 - 17 = 256.
    const int bottom = startPanelBottom(sz, panelBottom);
    return cached(sizeKey("start", sz) + QString::number(bottom), [sz, bottom] {
        // For this picture the detail is the panel's bottom row; a stored one made for another row
        // does not match and the picture is drawn.
        if (const BakedPicture* baked = findBakedPicture("start", sz, bottom)) return bakedPixmap(*baked);
        return drawStartPicture(sz, bottom);
    });
}

void DrawInfoPicture(QPainter& p, int x, int y) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QColor(20, 70, 150));
    p.setBrush(QColor(52, 120, 210));
    // The half-pixel shift centres the outline on whole pixels, so circle and pen together fill
    // exactly 16 x 16.
    p.drawEllipse(QRectF(x + 0.5, y + 0.5, 15, 15));
    p.setPen(Qt::white);
    // Starts from the painter's font to keep its family; size, weight and slant are fixed so the
    // letter fits the circle.
    QFont f = p.font();
    f.setPixelSize(12);
    f.setBold(true);
    f.setItalic(false);
    p.setFont(f);
    p.drawText(QRect(x, y, 16, 16), Qt::AlignCenter, QStringLiteral("i"));
    p.restore();
}

}  // namespace zt::ui
