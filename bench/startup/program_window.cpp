// The program's start as the start-up benchmark times it: the same libraries as the program, the Linux platform,
// the application set up as the program sets it up, the main window shown until the window itself has painted its
// welcome page (texts and NEXT) and closed. The data folder is a fresh temporary one. The window's first page comes
// after its fixed first tick of 100 ms, which the benchmark takes off the wall time it measures.
//
// The end is the window's own paint, not a grab of it: the window paints the page for the user anyway, and a grab
// would draw the whole window a second time. Until the tick the user sees the window's empty frame; the frame is
// painted before the tick is let through, as it is on any machine that shows a window in less than the tick. Under
// a tool that runs the program many times slower (an instruction counter) the tick would pass first and frame and
// page would be painted in one pass, a run unlike the user's.
//
// Every wait blocks until there is something to do: a loop that polled would count its own turns as start-up.
#include <QApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include "platform/linux/linux_platform.h"
#include "ui/tovix_app.h"
#include "ui/tovix_dlg.h"

namespace {

// Notes the paints of the NEXT button: one before the first page is up (the frame), and one after it, when the
// caption NEXT shows and the window paints, and hands to the screen, what changed with the page in the same pass.
class PagePaint : public QObject {
  public:
    explicit PagePaint(const zt::ui::CTovixDlg& dlg) : dlg_(dlg) {}
    bool framePainted() const { return frame_; }
    bool pagePainted() const { return page_; }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) (dlg_.FirstPageShown() ? page_ : frame_) = true;
        return false;
    }

  private:
    const zt::ui::CTovixDlg& dlg_;
    bool frame_ = false;
    bool page_ = false;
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
    // The frame: showing the window queues its expose, which wakes the wait; timers are held back.
    while (!watch.framePainted() && !watch.pagePainted())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::X11ExcludeTimers);
    QTimer guard;
    guard.setSingleShot(true);
    guard.start(10000);
    while (!watch.pagePainted() && guard.isActive()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return watch.pagePainted() ? 0 : 3;
}
