// The program's start as the start-up benchmark times it: the same libraries as the program, the Linux platform,
// the application face the program sets, the main window shown, drawn once and closed. The data folder is a fresh
// temporary one.
#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>

#include "platform/linux/linux_platform.h"
#include "ui/tovix_dlg.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setFont(zt::ui::CTovixDlg::WindowFace());
    QTemporaryDir dataFolder;
    if (!dataFolder.isValid()) return 2;
    zt::platform::LinuxPlatform linux;
    zt::platform::Platform world = linux.platform();
    zt::ui::CTovixDlg dlg(world, dataFolder.path().toStdString());
    dlg.show();
    const QPixmap picture = dlg.grab();
    return picture.isNull() ? 1 : 0;
}
