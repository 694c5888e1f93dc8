#include "ui/support/placement.h"

#include <QWidget>

namespace zt::ui {

QRect ScreenRectOf(const QWidget& w) {
    const QWidget& window = *w.window();
    return QRect(window.mapToGlobal(QPoint(0, 0)), window.size());
}

void CentreOn(QWidget& box, const QWidget& owner) {
    QRect r(QPoint(0, 0), box.size());
    r.moveCenter(ScreenRectOf(owner).center());
    box.move(r.topLeft());
}

}  // namespace zt::ui
