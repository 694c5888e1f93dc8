/*
 * Paints the window's background once for each rectangle of the exposed region, clipped to it,
 * with one band picture shared by them.
 */
#include "ui/support/window_background.h"

#include <QPaintEvent>
#include <QPainter>

#include "ui/pictures/window_pictures.h"

namespace zt::ui {

void CWindowBackground::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QPixmap band = titleBandPicture(size());
    for (const QRect& r : event->region()) {
        p.setClipRect(r);
        PaintWindowBackground(p, size(), band);
    }
}

}  // namespace zt::ui
