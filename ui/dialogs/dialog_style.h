#pragma once
// The look the program's dialogs share with the main window: its five background brushes, the bold copy of the
// dialog font and the thin dialog frame.
#include <QColor>
#include <QFont>
#include <QWidget>

namespace zt::ui {

// The main window's background brushes, by index.
enum BrushIndex : int {
    kBrushWhite = 0,
    kBrushTabFace = 1,
    kBrushGreyFace = 2,
    kBrushStatusNormal = 3,
    kBrushAlert = 4,  // the alert status line, and the face of a warning box
};
constexpr int kBrushCount = 5;

// The colour of brush nIndex (0..4); white for any other index.
QColor MainBrushColour(int nIndex);
// Fills w's background with colour (its own, painted beneath its children).
void SetBackgroundColour(QWidget& w, const QColor& colour);
// A copy of font with weight 700.
QFont BoldCopy(const QFont& font);
// The dialogs' face: Arial 10 pt.
QFont DialogFont();

}  // namespace zt::ui
