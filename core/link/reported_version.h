#pragma once
// "Is this still the device we recognised": the firmware version an interface reports now, compared with the
// one recorded at recognition.
#include "platform/hid.h"

namespace zt::link {

struct ReportedVersion {
    int major = 1;
    int minor = 0;
    int type = 0;
    int build = 0;
};

// The version the interface answers to COMMAND_GET_VER (bytes 3 to 6); 1.0.0.0 when the exchange fails.
ReportedVersion ReadReportedVersion(platform::IHidDevice* device);

// True when the interface reports the recorded major.minor.type.build (a failed request counting as 1.0.0.0).
[[nodiscard]] bool ReportsVersion(platform::IHidDevice* device, int major, int minor, int type, int build);

}  // namespace zt::link
