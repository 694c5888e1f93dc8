// The yardstick of the start-up benchmark: a Qt dialog showing one label, shown, drawn once with its text and
// closed. Drawing a text loads the font database, as the program's window does.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.resize(640, 480);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Press NEXT to proceed."), &dialog));
    dialog.show();
    const QPixmap picture = dialog.grab();
    return picture.isNull() ? 1 : 0;
}
