// The program's start as the start-up benchmark times it: the same libraries as the program, the Linux platform,
// the application set up as the program sets it up, the main window shown until its welcome page is up (texts and
// NEXT), drawn once and closed. The data folder is a fresh temporary one. The window's first page comes after its
// fixed first tick of 100 ms, which the benchmark takes off the wall time it measures.
#include <QApplication>
#include <QDeadlineTimer>
#include <QPixmap>
#include <QTemporaryDir>

#include "platform/linux/linux_platform.h"
#include "ui/tovix_app.h"
#include "ui/tovix_dlg.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zt::ui::CTovixApp::PrepareApplication();
    QTemporaryDir dataFolder;
    if (!dataFolder.isValid()) return 2;
    zt::platform::LinuxPlatform linux;
    zt::platform::Platform world = linux.platform();
    zt::ui::CTovixDlg dlg(world, dataFolder.path().toStdString());
    dlg.show();
    const QDeadlineTimer deadline(10000);
    while (!dlg.FirstPageShown() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (!dlg.FirstPageShown()) return 3;
    const QPixmap picture = dlg.grab();
    return picture.isNull() ? 1 : 0;
}
