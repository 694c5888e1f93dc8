#pragma once
// The program's own pictures of the main window. Each is drawn once per size and kept in the pixmap cache: the
// window asks for the same pictures again on every refresh and language switch. The start picture and the header's
// picture without a device come built in at the sizes the window asks for at its standard scale
// (ui/pictures/baked_pictures.h) and are drawn at any other size.
#include <QIcon>
#include <QPixmap>
#include <QSize>

class QPainter;

namespace zt::ui {

QIcon applicationIcon();
// The title band across the top of a window of windowSize: the program's name on a shading from left to right.
QPixmap titleBandPicture(QSize windowSize);
// Draws the background of a window of windowSize: the title band over a shading from top to bottom, in a thin
// border. Only the band is a picture: a shading from top to bottom fills at about the cost of a copy, and a picture
// of the whole window would cost its memory.
void PaintWindowBackground(QPainter& p, QSize windowSize);
// The same with the title band at hand, for a window that paints its background in many pieces.
void PaintWindowBackground(QPainter& p, QSize windowSize, const QPixmap& band);
// The flag of UI language nLanguage (0..12).
QPixmap languageFlagPicture(int nLanguage, QSize size);
// A headset outline; grey when no device is recognised.
QPixmap devicePicture(bool recognized, QSize size);
// The welcome page's start picture: a headset and the invitation to connect it, on a panel that ends at
// panelBottom (the top of the navigation buttons over the page; -1: near the picture's foot).
QPixmap startPicture(QSize size, int panelBottom = -1);
// The information picture (bitmap 188), 16 x 16 pixels with its top left corner at x, y.
void DrawInfoPicture(QPainter& p, int x, int y);

}  // namespace zt::ui
