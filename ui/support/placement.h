#pragma once
// Where the program's own windows open: boxes centred on the main window, pop-ups beside the control they belong
// to, each from where the window system has the window on the screen now (mapToGlobal), never from a position
// remembered or assumed.
#include <QRect>

class QWidget;

namespace zt::ui {

// The window of w as it lies on the screen now.
QRect ScreenRectOf(const QWidget& w);
// Moves box so that its middle lies on the middle of owner's window.
void CentreOn(QWidget& box, const QWidget& owner);
// Moves box off the screen rectangle other: just below it, or just above it when the available area of the screen
// ends below, or to the bottom of that area when neither side has room. The box keeps its left edge.
void PlaceClearOf(QWidget& box, const QRect& other);

}  // namespace zt::ui
