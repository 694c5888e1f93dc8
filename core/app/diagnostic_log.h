#pragma once
// The diagnostic log the user saves for the maker's support: the program's version and status line, what the
// program knows of the connected device, the operating system, and the hardware ids of the present USB devices.
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/app/save_dialog.h"
#include "core/support/trace.h"
#include "core/window/main_state.h"
#include "platform/usb_devices.h"

namespace zt::app {

constexpr const char* kDiagnosticLogFilterDescription = "Diagnostic Log Files(*.qovtzlog)";
constexpr const char* kDiagnosticLogFilterPattern = "*.qovtzlog";

// What the log reports of the operating system.
struct OsInformation {
    std::string name;  // the distribution's PRETTY_NAME, else the kernel's name
    int code = 0;  // the system code of the report format; 0 for every system it has no code for
    int major = 0;  // kernel release numbers
    int minor = 0;
    int build = 0;
    std::string csdVersion;  // the kernel's version text
    bool is64Bit = false;  // the system (not this process) is 64-bit
};

// PRETTY_NAME of an os-release text (quotes removed), or NAME, or empty.
std::string ParseOsReleaseName(std::string_view osRelease);
// The first three numbers of a kernel release such as "6.1.0-18-amd64" (missing ones are 0).
void ParseKernelRelease(std::string_view release, int& major, int& minor, int& build);
// This system's information from uname and the os-release file; nothing when uname fails.
std::optional<OsInformation> ReadOsInformation(const std::filesystem::path& osReleaseFile = "/etc/os-release");

// The default file name "%Y%m%d%H%M%S_DiagnosticLog.qovtzlog" for a local time.
std::string DiagnosticLogDefaultName(const std::tm& localTime);

// The whole report. statusText is the status line's current text; os nothing when it could not be read. With a
// trace log, a last section "[Trace]" holds its recent lines: the steps the program took and why one failed.
std::string DiagnosticLogText(const TovixState& state, const std::string& statusText,
                              const std::optional<OsInformation>& os, platform::IUsbDeviceList& usb,
                              const support::TraceLog* trace = nullptr);

// The context-menu command: nothing while busy or while the sub-page list is open; otherwise asks where to save
// (first in m_strCurrentPath, else the data folder) and writes the report there. m_strCurrentPath becomes the
// chosen file's folder whether or not it could be written. Returns true when a file was written.
bool OnDiagnosticLog(TovixState& state, const std::string& statusText, const AskSavePathFn& askSavePath,
                     platform::IUsbDeviceList& usb, const std::filesystem::path& dataFolder, std::time_t now,
                     const support::TraceLog* trace = nullptr);

}  // namespace zt::app
