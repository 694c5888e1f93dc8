/*
 * Builds the plain-text report and saves it where the user chooses. OnDiagnosticLog drives the
 * run: it asks for a path, has ReadOsInformation query the system and DiagnosticLogText put the
 * sections together, then writes the result in one go. The parsers and formatters below it work on
 * their arguments alone. Parts that cannot be read leave a line saying so, and the rest of the
 * report still follows.
 */
#include "core/app/diagnostic_log.h"

#include <sys/utsname.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "build_config.h"
#include "core/device/product_table.h"
#include "core/support/files.h"
#include "core/support/trace.h"

namespace zt::app {

namespace {

// printf into a string; fmt is always one of the report's constant formats.
__attribute__((format(printf, 1, 2))) std::string formatText(const char* fmt, ...) {
    // The text is formatted twice: once to measure it, once to write it. The first pass uses up
    // its argument list, so it runs on a copy. The measured length leaves out the terminating
    // zero, hence the extra byte in the buffer. An empty result or a formatting error gives an
    // empty string.
    va_list args;
    va_start(args, fmt);
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string out;
    if (n > 0) {
        std::vector<char> buffer(static_cast<size_t>(n) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), fmt, args);
        out.assign(buffer.data(), static_cast<size_t>(n));
    }
    va_end(args);
    return out;
}

// Each module's array holds major, minor, type and build in that order, matching the four single
// fields used for other products. Both layouts end with a blank line because the caller puts the
// next heading directly behind this block.
std::string versionBlock(const device::CDeviceData& data) {
    if (device::ProductHas(data.m_nProductId, device::kTwoModuleVersions)) {
        const auto& a = data.m_naMainModuleVersion;
        const auto& b = data.m_naSecondModuleVersion;
        return formatText(
            "Device Version 01: %d.%d\nSecondary Version Type 01: %d\nSecondary Version 01: %d\n"
            "Device Version 02: %d.%d\nSecondary Version Type 02: %d\nSecondary Version 02: %d\n\n",
            a[0], a[1], a[2], a[3], b[0], b[1], b[2], b[3]);
    }
    return formatText("Device Version: %d.%d\nSecondary Version Type: %d\nSecondary Version: %d\n\n", data.m_nFwMajor,
                      data.m_nFwMinor, data.m_nFwType, data.m_nFwBuild);
}

// Only a matching pair is removed: a lone quote or mismatched ends stay as they are, and escapes
// inside are not resolved. The result is a view into the caller's text.
std::string_view unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

bool is64BitMachine(std::string_view machine) {
    for (std::string_view m : {"x86_64", "aarch64", "ppc64", "ppc64le", "s390x", "riscv64", "mips64", "loongarch64",
                               "sparc64", "alpha", "ia64"})
        if (machine == m) return true;
    return false;
}

}  // namespace

// Keys count only at the start of a line, so VERSION_CODENAME= is not taken for NAME=. The lengths
// 12 and 5 skip the key with its equals sign. When a key is repeated, its last line wins.
std::string ParseOsReleaseName(std::string_view osRelease) {
    std::string pretty, name;
    while (!osRelease.empty()) {
        const auto lf = osRelease.find('\n');
        std::string_view line = osRelease.substr(0, lf);
        osRelease = lf == std::string_view::npos ? std::string_view() : osRelease.substr(lf + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.rfind("PRETTY_NAME=", 0) == 0) pretty = std::string(unquote(line.substr(12)));
        else if (line.rfind("NAME=", 0) == 0) name = std::string(unquote(line.substr(5)));
    }
    return !pretty.empty() ? pretty : name;
}

void ParseKernelRelease(std::string_view release, int& major, int& minor, int& build) {
    int* parts[] = {&major, &minor, &build};
    // Zeroed first, because each early return below leaves the remaining parts untouched:
    // "6.1-rc3" gives 6, 1, 0.
    for (int* p : parts) *p = 0;
    size_t i = 0;
    for (int* p : parts) {
        if (i >= release.size() || release[i] < '0' || release[i] > '9') return;
        long long value = 0;
        while (i < release.size() && release[i] >= '0' && release[i] <= '9') {
            value = value * 10 + (release[i] - '0');
            // Capping after each digit keeps the next multiplication within long long and the
            // result within int, however long the run of digits is.
            if (value > 1000000000) value = 1000000000;
            ++i;
        }
        *p = static_cast<int>(value);
        if (i >= release.size() || release[i] != '.') return;
        ++i;
    }
}

std::optional<OsInformation> ReadOsInformation(const std::filesystem::path& osReleaseFile) {
    utsname u{};
    if (::uname(&u) != 0) return std::nullopt;
    OsInformation info;
    // A missing or nameless file is no failure: the kernel's name from uname stands in.
    if (auto text = support::readWholeFile(osReleaseFile)) info.name = ParseOsReleaseName(*text);
    if (info.name.empty()) info.name = u.sysname;
    ParseKernelRelease(u.release, info.major, info.minor, info.build);
    info.csdVersion = u.version;
    info.is64Bit = is64BitMachine(u.machine);
    return info;
}

std::string DiagnosticLogDefaultName(const std::tm& localTime) {
    char stamp[32];
    // When strftime returns 0 the buffer's contents are undefined, so it is made an empty string
    // before use.
    if (std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", &localTime) == 0) stamp[0] = '\0';
    return std::string(stamp) + "_DiagnosticLog.qovtzlog";
}

std::string DiagnosticLogText(const TovixState& state, const std::string& statusText,
                              const std::optional<OsInformation>& os, platform::IUsbDeviceList& usb,
                              const support::TraceLog* trace) {
    const auto& data = state.m_data;
    // The arguments must keep the order of the format's fields. Device texts go in as arguments,
    // so a percent sign in a device name is printed as it stands. Ids appear as at least four
    // hexadecimal digits, 0x3020 as 3020.
    std::string out = formatText(
        "[Manager Information]\nStatus: %s\nVersion: %d.%d%s\n\n[Device Information]\nRecognized: %d\n"
        "Target Device: %04X\nUSB Status: %04X\nRecognized Device: %04X\nBD Address: %s\nHardwareVersion: %s\n"
        "Device Name: %s\n%s[Windows Information]\n",
        statusText.c_str(), ZT_VERSION_MAJOR, ZT_VERSION_MINOR, ".0", state.m_bRecognized,
        static_cast<unsigned>(state.m_nProductId.load()), static_cast<unsigned>(state.m_nUsbProductId.load()),
        static_cast<unsigned>(data.m_nProductId), data.m_strAddressDisplay.c_str(), data.m_strHardwareVersion.c_str(),
        data.m_strDeviceName.c_str(), versionBlock(data).c_str());

    // The USB heading stands also when the system could not be read, so that the device list keeps its place.
    if (os) {
        out += formatText(
            "OS: %s\nOS Version: %d\nMajor Version: %d\nMinor Version: %d\nBuild Number: %d\n"
            "CSD Version: %s\nWindows: %s\nApp Installed: %s\n\n[USB Information]\n",
            os->name.c_str(), os->code, os->major, os->minor, os->build, os->csdVersion.c_str(),
            os->is64Bit ? "64bits" : "32bits", "64bit");
    } else {
        out += "Failed to get information\n\n[USB Information]\n";
    }

    std::vector<platform::UsbDeviceInfo> devices;
    // A list that succeeds but is empty leaves nothing under the heading, which tells it apart
    // from a failed one.
    if (usb.list(devices)) {
        for (const auto& device : devices) out += platform::hardwareIdText(device) + "\n";
    } else {
        out += "Failed to get information\n";
    }
    if (trace != nullptr) out += "\n[Trace]\n" + trace->Text();
    return out;
}

bool OnDiagnosticLog(TovixState& state, const std::string& statusText, const AskSavePathFn& askSavePath,
                     platform::IUsbDeviceList& usb, const std::filesystem::path& dataFolder, std::time_t now,
                     const support::TraceLog* trace) {
    // False covers a refused command, a cancelled dialog and a failed write alike.
    if (state.m_bBusy || state.m_bListOpen) return false;
    std::tm local{};
    localtime_r(&now, &local);
    SaveFileRequest request;
    request.defaultName = DiagnosticLogDefaultName(local);
    // Joining an empty name adds a trailing separator, so the data folder is passed in the form
    // "/a/b/".
    request.initialFolder = !state.m_strCurrentPath.empty() ? state.m_strCurrentPath
                            : dataFolder.empty()            ? std::string("/")
                                                            : (dataFolder / "").string();
    request.filterDescription = kDiagnosticLogFilterDescription;
    request.filterPattern = kDiagnosticLogFilterPattern;
    const auto chosen = askSavePath(request);
    if (!chosen || chosen->empty()) return false;

    state.m_strCurrentPath = *chosen;
    std::string error;
    const bool written = support::writeFileAtomically(
        *chosen, DiagnosticLogText(state, statusText, ReadOsInformation(), usb, trace), &error);
    if (!written) support::Trace(support::TraceArea::Files, "diagnostic log not written: %s\n", error.c_str());
    // Reduced to the folder after a failed write too, so the next dialog does not start from a
    // file's full path.
    state.m_strCurrentPath = FolderPart(*chosen);
    return written;
}

}  // namespace zt::app
