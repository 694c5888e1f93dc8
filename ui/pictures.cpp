/*
 * Paints the pictures with QPainter at the size the caller asks for, so no image file is read. The
 * painting functions work from back to front into a pixmap of their own and return it; they keep
 * nothing between calls, so the same request is painted again each time. Two of them lean on other
 * code: the icon comes from MakerLogoPicture and its pixmap cache, and the start picture calls
 * devicePicture for its headset. QPixmap needs a running QGuiApplication, so call none of these
 * before it exists.
 */
#include "ui/pictures.h"

#include <QLinearGradient>

#include <QPainter>
#include <QPainterPath>
#include <array>
#include "ui/pictures/product_pictures.h"

namespace zt::ui {

namespace {
const QColor kNavy(27, 58, 92);
const QColor kAmber(255, 179, 71);
}  // namespace

QIcon applicationIcon() { return QIcon(MakerLogoPicture(QSize(64, 64))); }

// There is no fallback size here: an empty size gives a null pixmap that cannot be painted on, and
// a height below 22 makes the font's pixel size 0, which Qt refuses.
QPixmap backgroundPicture(QSize size) {
    QPixmap pm(size);
    QPainter p(&pm);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(246, 247, 242));
    g.setColorAt(1, QColor(226, 228, 218));
    p.fillRect(pm.rect(), g);
    // Title band with the program's mark.
    QLinearGradient band(0, 0, size.width(), 0);
    band.setColorAt(0, kNavy);
    band.setColorAt(1, QColor(58, 98, 140));
    // Band and text both follow the height: 480 rows give a band of 36 and letters of 21 pixels.
    p.fillRect(QRect(0, 0, size.width(), size.height() / 13), band);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(size.height() / 22);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(12, 0, size.width() / 2, size.height() / 13), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("ZARN TESSIVAR"));
    p.setPen(QPen(QColor(141, 141, 127), 1));
    // The pen runs along the rectangle's edges, so the rectangle is one pixel smaller than the
    // pixmap; otherwise the right and bottom lines would be cut off.
    p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
    return pm;
}

QPixmap pageFramePicture(QSize size) {
    QPixmap pm(size);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(QColor(224, 224, 214));
    // Rules the lowest quarter from the bottom up, every fourth row: a height of 100 gives rows
    // 99, 95, 91, 87, 83 and 79, and 75 ends the loop.
    for (int y = size.height() - 1; y > size.height() * 3 / 4; y -= 4) p.drawLine(0, y, size.width(), y);
    return pm;
}

QPixmap languageFlagPicture(int nLanguage, QSize size) {
    // Simplified flags: three bands, horizontal or vertical, or a field with a disc.
    struct Flag {
        // True puts a, b and c from left to right, false from top to bottom.
        bool vertical;
        QColor a, b, c;
        bool disc;
    };
    // The row index is the language number, so the order is fixed, and the 13 here must agree with
    // both range checks below.
    const std::array<Flag, 13> flags = {{
        {false, QColor(0, 36, 125), QColor(255, 255, 255), QColor(207, 20, 43), false},  // English
        {true, QColor(0, 35, 149), QColor(255, 255, 255), QColor(237, 41, 57), false},  // French
        {false, QColor(0, 0, 0), QColor(221, 0, 0), QColor(255, 206, 0), false},  // German
        {true, QColor(0, 146, 70), QColor(255, 255, 255), QColor(206, 43, 55), false},  // Italian
        {false, QColor(255, 255, 255), QColor(255, 255, 255), QColor(255, 255, 255), true},  // Japanese
        {false, QColor(255, 255, 255), QColor(255, 255, 255), QColor(255, 255, 255), true},  // Korean
        {false, QColor(170, 21, 27), QColor(241, 191, 0), QColor(170, 21, 27), false},  // Spanish
        {false, QColor(174, 28, 40), QColor(255, 255, 255), QColor(33, 70, 139), false},  // Dutch
        {false, QColor(255, 255, 255), QColor(0, 57, 166), QColor(213, 43, 30), false},  // Russian
        {false, QColor(238, 28, 37), QColor(238, 28, 37), QColor(238, 28, 37), false},  // Chinese
        {false, QColor(255, 255, 255), QColor(0, 53, 128), QColor(255, 255, 255), false},  // Finnish
        {false, QColor(255, 255, 255), QColor(255, 255, 255), QColor(215, 20, 26), false},  // Czech
        {false, QColor(255, 255, 255), QColor(255, 255, 255), QColor(220, 20, 60), false},  // Polish
    }};
    const Flag& f = flags[static_cast<size_t>(nLanguage >= 0 && nLanguage < 13 ? nLanguage : 0)];
    QPixmap pm(size.isEmpty() ? QSize(16, 12) : size);
    QPainter p(&pm);
    const int w = pm.width(), h = pm.height();
    if (f.vertical) {
        p.fillRect(0, 0, w / 3, h, f.a);
        // The middle band takes what the division leaves over, so no column stays unpainted: a
        // width of 16 splits into 5, 6 and 5.
        p.fillRect(w / 3, 0, w - 2 * (w / 3), h, f.b);
        p.fillRect(w - w / 3, 0, w / 3, h, f.c);
    } else {
        p.fillRect(0, 0, w, h / 3, f.a);
        p.fillRect(0, h / 3, w, h - 2 * (h / 3), f.b);
        p.fillRect(0, h - h / 3, w, h / 3, f.c);
    }
    // An unknown language has taken row 0 above, but nLanguage itself is unchanged, so the range
    // is tested again to give it the same flag as 0.
    if (nLanguage == 0 || nLanguage < 0 || nLanguage >= 13) {
        // A simplified Union flag: blue field, white saltire and cross, red cross.
        p.fillRect(0, 0, w, h, QColor(1, 33, 105));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, std::max(1.0, h / 5.0)));
        p.drawLine(0, 0, w, h);
        p.drawLine(0, h, w, 0);
        // White goes first and the narrower red on top of it: at a width of 16 the white upright
        // covers columns 6 to 8 and the red one column 7.
        p.fillRect(w * 2 / 5, 0, std::max(2, w / 5), h, Qt::white);
        p.fillRect(0, h * 2 / 5, w, std::max(2, h / 5), Qt::white);
        p.fillRect(w * 9 / 20, 0, std::max(1, w / 10), h, QColor(200, 16, 46));
        p.fillRect(0, h * 9 / 20, w, std::max(1, h / 10), QColor(200, 16, 46));
        p.setRenderHint(QPainter::Antialiasing, false);
    }
    if (f.disc) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const int r = std::max(2, h * 3 / 10);
        const QRect circle(w / 2 - r, h / 2 - r, 2 * r, 2 * r);
        if (nLanguage == 4) {
            p.setBrush(QColor(188, 0, 45));
            p.drawEllipse(circle);
        } else {
            // Korean: the red and blue halves of the taegeuk and four dark bars.
            p.setBrush(QColor(205, 46, 58));
            // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock, so
            // this is the upper half and the next pie the lower.
            p.drawPie(circle, 0, 180 * 16);
            p.setBrush(QColor(0, 71, 160));
            p.drawPie(circle, 180 * 16, 180 * 16);
            p.setBrush(Qt::black);
            // Each bar stands its own size away from its corner. At 16 x 12 a bar is 1 x 2, and
            // the right-hand ones start at column 14.
            const int bw = std::max(1, w / 10), bh = std::max(1, h / 6);
            for (QPoint c :
                 {QPoint(bw, bh), QPoint(w - 2 * bw, bh), QPoint(bw, h - 2 * bh), QPoint(w - 2 * bw, h - 2 * bh)})
                p.drawRect(QRect(c, QSize(bw, bh)));
        }
    }
    p.setPen(QColor(141, 141, 127));
    // Without this the brush left by the disc or the bars would fill the frame and hide the flag.
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, w - 1, h - 1);
    return pm;
}

QPixmap devicePicture(bool recognized, QSize size) {
    QPixmap pm(size.isEmpty() ? QSize(32, 20) : size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = recognized ? kNavy : QColor(161, 161, 147);
    p.setPen(QPen(c, std::max(1, pm.height() / 8)));
    const int w = pm.width(), h = pm.height();
    // The arc's rectangle reaches below the pixmap, but just its upper half is drawn. At 32 x 20
    // the arc ends at row 12, behind the cups, which start at row 10.
    p.drawArc(QRect(w / 4, h / 8, w / 2, h), 0, 180 * 16);
    p.setBrush(c);
    p.drawRoundedRect(QRect(w / 4 - 2, h / 2, w / 8 + 2, h / 2 - 2), 2, 2);
    p.drawRoundedRect(QRect(w * 3 / 4 - w / 8, h / 2, w / 8 + 2, h / 2 - 2), 2, 2);
    return pm;
}

}  // namespace zt::ui

namespace zt::ui {

QPixmap startPicture(QSize size) {
    QPixmap pm(size.isEmpty() ? QSize(551, 273) : size);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = pm.width(), h = pm.height();
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor(240, 246, 255));
    g.setColorAt(1, QColor(214, 228, 246));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(w * 0.04, h * 0.06, w * 0.92, h * 0.88), 18, 18);
    // A headset on the left.
    p.drawPixmap(QRect(int(w * 0.08), int(h * 0.18), int(h * 0.64), int(h * 0.5)),
                 devicePicture(true, QSize(int(h * 0.64), int(h * 0.5))));
    // A USB plug with its cable.
    p.setPen(QPen(kNavy, std::max(2, h / 60), Qt::SolidLine, Qt::RoundCap));
    // The cable ends at the plug's left edge, halfway down its side: 0.62 is the middle of 0.58 to
    // 0.66.
    p.drawLine(QPointF(w * 0.30, h * 0.62), QPointF(w * 0.46, h * 0.62));
    p.setBrush(kAmber);
    p.drawRoundedRect(QRectF(w * 0.46, h * 0.58, w * 0.06, h * 0.08), 3, 3);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(std::max(10, h / 10));
    p.setFont(f);
    p.setPen(kNavy);
    p.drawText(QRectF(w * 0.54, h * 0.22, w * 0.40, h * 0.56), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               QStringLiteral("USB  \u25B6"));
    return pm;
}

}  // namespace zt::ui
