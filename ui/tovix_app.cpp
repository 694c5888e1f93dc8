#include "ui/tovix_app.h"

#include <QApplication>
#include <QThreadPool>

#include "ui/tovix_dlg.h"

namespace zt::ui {

CTovixApp::CTovixApp(int& argc, char** argv) : m_argc(argc), m_argv(argv) {}

int CTovixApp::InitInstance(platform::Platform& platform, const std::filesystem::path& dataFolder,
                            const support::ProgramSettings& settings, const support::TraceLog* trace) {
    QApplication app(m_argc, m_argv);
    PrepareApplication();
    CTovixDlg dlg(platform, dataFolder, settings);
    dlg.SetTraceLog(trace);
    dlg.exec();
    return 0;
}

void CTovixApp::PrepareApplication() {
    QApplication::setApplicationName(QStringLiteral("zarn-tessivar"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zarn Tessivar"));
    QApplication::setDesktopFileName(QStringLiteral("zarn-tessivar"));
    // The program's own face wherever a control sets none: a control made in the system's face loads that face
    // too, which costs as much at start as a page.
    QApplication::setFont(CTovixDlg::WindowFace());
    // Qt spreads the drawing of large pictures over its shared thread pool, starting a thread per processor. For
    // a window of this size that costs more than it saves: eight threads made while the window first draws doubled
    // the memory touched at start. The program itself runs no work in that pool.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

}  // namespace zt::ui
