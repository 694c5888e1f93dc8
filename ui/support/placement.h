#pragma once
// Where the program's own windows open: boxes centred on the main window, pop-ups beside the control they belong
// to, each from where the window system has the window on the screen now (mapToGlobal), never from a position
// remembered or assumed.
#include <QRect>
#include <QStringView>

class QWidget;

namespace zt::ui {

// The window of w as it lies on the screen now.
QRect ScreenRectOf(const QWidget& w);
// Moves box so that its middle lies on the middle of owner's window.
void CentreOn(QWidget& box, const QWidget& owner);
// Moves box off the screen rectangle other: just below it, or just above it when the available area of the screen
// ends below, or to the bottom of that area when neither side has room. The box keeps its left edge.
void PlaceClearOf(QWidget& box, const QRect& other);
// Whether a window of the platform named platformName (QGuiApplication::platformName) places itself on the screen,
// as under X11 and offscreen; under Wayland only the compositor moves windows.
bool WindowPlacesItself(QStringView platformName);

}  // namespace zt::ui
