/*
 * Asks a HID interface for its firmware version and compares all four numbers of the answer with
 * recorded ones; each call sends a new request and nothing is cached.
 */
#include "core/link/reported_version.h"

#include "core/device/versions.h"
#include "core/link/hid_transport.h"

namespace zt::link {

ReportedVersion ReadReportedVersion(platform::IHidDevice* device) {
    const CommandReport report = MakeCommandReport(COMMAND_GET_VER);
    StatusResponse answer{};
    // Empty braces take the member defaults, so major is 1.
    if (!ExecuteHidCommand(device, report, answer)) return {};
    return {answer[3], answer[4], answer[5], answer[6]};
}

bool ReportsVersion(platform::IHidDevice* device, int major, int minor, int type, int build) {
    const ReportedVersion v = ReadReportedVersion(device);
    return device::CompareVersion4(major, minor, type, build, v.major, v.minor, v.type, v.build, false) == 0;
}

}  // namespace zt::link
