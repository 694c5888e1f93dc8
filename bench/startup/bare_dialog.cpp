// The yardstick of the start-up benchmark: a bare Qt dialog, shown, drawn once and closed.
#include <QApplication>
#include <QDialog>
#include <QPixmap>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.resize(640, 480);
    dialog.show();
    const QPixmap picture = dialog.grab();
    return picture.isNull() ? 1 : 0;
}
