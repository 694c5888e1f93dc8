/*
 * Supplies the colours and fonts the dialogs share, and sets a widget's background through its
 * palette.
 */
#include "ui/dialogs/dialog_style.h"

#include <QPalette>
#include <array>

namespace zt::ui {

namespace {
struct Rgb {
    int r, g, b;
};
// Rows follow BrushIndex, so kBrushAlert (4) gives 255, 142, 0.
constexpr std::array<Rgb, kBrushCount> kBrushes = {{
    {255, 255, 255},
    {255, 255, 246},
    {224, 224, 214},
    {181, 213, 255},
    {255, 142, 0},
}};
}  // namespace

QColor MainBrushColour(int nIndex) {
    // The range is tested before the cast, which would turn -1 into a huge index.
    const Rgb c = nIndex >= 0 && nIndex < kBrushCount ? kBrushes[static_cast<size_t>(nIndex)] : kBrushes[0];
    return QColor(c.r, c.g, c.b);
}

void SetBackgroundColour(QWidget& w, const QColor& colour) {
    QPalette pal = w.palette();
    pal.setColor(QPalette::Window, colour);
    w.setPalette(pal);
    // A child widget does not paint its palette's Window colour unless this is set.
    w.setAutoFillBackground(true);
}

QFont BoldCopy(const QFont& font) {
    QFont bold(font);
    bold.setWeight(QFont::Bold);
    return bold;
}

QFont DialogFont() {
    QFont face(QStringLiteral("Arial"));
    face.setPointSize(10);
    return face;
}

}  // namespace zt::ui
