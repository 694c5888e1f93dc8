// The program's start as the start-up benchmark times it: the same libraries as the program, the Linux platform,
// the application set up as the program sets it up, the main window shown until the window itself has painted its
// welcome page (texts and NEXT) and closed. The data folder is a fresh temporary one. The window's first page comes
// after its fixed first tick of 100 ms, which the benchmark takes off the wall time it measures.
//
// The end is the window's own paint, not a grab of it: the window paints the page for the user anyway, and a grab
// would draw the whole window a second time. Before the tick the window shows its empty frame, as the user sees it;
// on a machine slow enough to pass the tick before that paint (an instruction counter running the program), the
// frame and the page are painted together.
#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <QWidget>

#include "platform/linux/linux_platform.h"
#include "ui/tovix_app.h"
#include "ui/tovix_dlg.h"

namespace {

// Notes a paint of the NEXT button once the window's first page is up: the caption NEXT shows then, and the window
// has painted (and handed to the screen) what changed with the page in the same pass.
class PagePaint : public QObject {
public:
    explicit PagePaint(const zt::ui::CTovixDlg& dlg) : dlg_(dlg) {}
    bool painted() const { return painted_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && dlg_.FirstPageShown()) painted_ = true;
        return false;
    }

private:
    const zt::ui::CTovixDlg& dlg_;
    bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zt::ui::CTovixApp::PrepareApplication();
    QTemporaryDir dataFolder;
    if (!dataFolder.isValid()) return 2;
    zt::platform::LinuxPlatform linux;
    zt::platform::Platform world = linux.platform();
    zt::ui::CTovixDlg dlg(world, dataFolder.path().toStdString());
    QWidget* next = dlg.findChild<QWidget*>(QStringLiteral("btnNext"));
    if (!next) return 4;
    PagePaint watch(dlg);
    next->installEventFilter(&watch);
    dlg.show();
    const QDeadlineTimer deadline(10000);
    while (!watch.painted() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return watch.painted() ? 0 : 3;
}
