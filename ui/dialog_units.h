#pragma once
#include <QRect>

namespace zt::ui {

// The window is laid out in dialog units of its 10-point Arial face: one horizontal unit is a quarter of the
// average character width, one vertical unit an eighth of the line height. Fixed factors keep the layout the same
// on every screen.
constexpr double kDluX = 1.75;
constexpr double kDluY = 2.0;

inline QRect dluRect(int x, int y, int w, int h) {
    return QRect(static_cast<int>(x * kDluX + 0.5), static_cast<int>(y * kDluY + 0.5),
                 static_cast<int>(w * kDluX + 0.5), static_cast<int>(h * kDluY + 0.5));
}

}  // namespace zt::ui
