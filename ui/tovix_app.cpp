#include "ui/tovix_app.h"

#include <QApplication>

#include "ui/tovix_dlg.h"

namespace zt::ui {

CTovixApp::CTovixApp(int& argc, char** argv) : m_argc(argc), m_argv(argv) {}

int CTovixApp::InitInstance(platform::Platform& platform, const std::filesystem::path& dataFolder,
                            const support::ProgramSettings& settings) {
    QApplication app(m_argc, m_argv);
    QApplication::setApplicationName(QStringLiteral("zarn-tessivar"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zarn Tessivar"));
    QApplication::setDesktopFileName(QStringLiteral("zarn-tessivar"));
    // The program's own face wherever a control sets none: a control made in the system's face loads that face
    // too, which costs as much at start as a page.
    QApplication::setFont(CTovixDlg::WindowFace());
    CTovixDlg dlg(platform, dataFolder, settings);
    dlg.exec();
    return 0;
}

}  // namespace zt::ui
