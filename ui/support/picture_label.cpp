/*
 * Paints a picture that fills the label exactly by copying just the exposed rectangles, and leaves
 * a missing or differently sized one to QLabel.
 */
#include "ui/support/picture_label.h"

#include <QPaintEvent>
#include <QPainter>

namespace zt::ui {

void CPictureLabel::paintEvent(QPaintEvent* event) {
    const QPixmap picture = pixmap();
    if (picture.isNull() || picture.deviceIndependentSize().toSize() != size()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    for (const QRect& r : event->region()) {
        p.setClipRect(r);
        p.drawPixmap(r.topLeft(), picture, r);
    }
}

}  // namespace zt::ui
