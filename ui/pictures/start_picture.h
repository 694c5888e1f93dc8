#pragma once
// The drawing of the welcome page's start picture and of the headset in it, without the pixmap cache and without
// the pictures made when the program was built: what those pictures are made from.
#include <QPixmap>
#include <QSize>

namespace zt::ui {

// Where the start picture's panel ends for panelBottom (-1 or out of the picture: near the picture's foot).
int startPanelBottom(QSize size, int panelBottom);
QPixmap drawDevicePicture(bool recognized, QSize size);
QPixmap drawStartPicture(QSize size, int panelBottom);

}  // namespace zt::ui
