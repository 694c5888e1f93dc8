/*
 * Shows a plain QWidget and runs Qt's event loop.
 */
#include "ui/ui.h"

#include <QApplication>
#include <QWidget>

namespace zt::ui {
int runApplication(int argc, char** argv) {
    // Must exist before any widget is constructed.
    QApplication app(argc, argv);
    QWidget w;
    w.show();
    return app.exec();
}
}  // namespace zt::ui
