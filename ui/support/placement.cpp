/*
 * Computes window positions in global screen coordinates and moves boxes to them, centred on an
 * owner or clear of a rectangle.
 */
#include "ui/support/placement.h"

#include <QGuiApplication>
#include <QScreen>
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

void PlaceClearOf(QWidget& box, const QRect& other) {
    // A little of the screen between the two, so that they read as two boxes.
    constexpr int kGap = 8;
    const QScreen* screen = QGuiApplication::screenAt(other.center());
    if (!screen) screen = box.screen();
    // With no screen found the area stays invalid, and the box simply goes below.
    const QRect area = screen ? screen->availableGeometry() : QRect();
    QRect r = ScreenRectOf(box);
    // QRect's bottom is its last row: for one ending at 149 the box starts at 158, leaving rows
    // 150 to 157 free.
    r.moveTop(other.bottom() + 1 + kGap);
    if (area.isValid() && r.bottom() > area.bottom()) {
        r.moveBottom(other.top() - 1 - kGap);
        if (r.top() < area.top()) r.moveBottom(area.bottom());
    }
    box.move(r.topLeft());
}

bool WindowPlacesItself(QStringView platformName) { return !platformName.startsWith(u"wayland"); }

}  // namespace zt::ui
