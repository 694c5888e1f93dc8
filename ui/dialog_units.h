#pragma once
#include <QRect>

namespace zt::ui {

// Dialogs are laid out in dialog units of their face: one horizontal unit is a quarter of the face's average
// character width, one vertical unit an eighth of its line height. Fixed factors per face keep a layout the same on
// every screen.
struct DialogUnits {
    double x;  // pixels a horizontal unit
    double y;  // pixels a vertical unit

    constexpr QRect Rect(int left, int top, int width, int height) const {
        return QRect(static_cast<int>(left * x + 0.5), static_cast<int>(top * y + 0.5),
                     static_cast<int>(width * x + 0.5), static_cast<int>(height * y + 0.5));
    }
};

// The main window and its boxes: a 10-point Arial face.
constexpr DialogUnits kWindowUnits{1.75, 2.0};
// The settings list dialog: an 8-point face.
constexpr DialogUnits kListDialogUnits{1.5, 1.625};

inline QRect dluRect(int x, int y, int w, int h) { return kWindowUnits.Rect(x, y, w, h); }

}  // namespace zt::ui
