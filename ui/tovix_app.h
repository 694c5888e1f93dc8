#pragma once
#include <filesystem>

#include "core/support/program_settings.h"
#include "core/support/trace.h"
#include "platform/platform.h"

namespace zt::ui {

// The application object: prepares the process and runs the main window until it closes.
class CTovixApp {
  public:
    CTovixApp(int& argc, char** argv);
    // Runs the main window on the given platform with the given program settings; returns the process's exit code.
    // trace, when given, is the log whose recent lines the diagnostic log carries.
    int InitInstance(platform::Platform& platform, const std::filesystem::path& dataFolder,
                     const support::ProgramSettings& settings, const support::TraceLog* trace = nullptr);
    // What the process sets up once the application object exists and before the main window is made.
    static void PrepareApplication();

  private:
    int& m_argc;
    char** m_argv;
};

}  // namespace zt::ui
