#pragma once
#include <string>

namespace zt::platform {

// The PC's time zone in the terms the server rule uses: the standard bias in minutes (UTC = local time + bias,
// so UTC+8 is -480) and the time-zone key name ("China Standard Time"). An unknown zone has an empty key name.
struct TimeZoneInfo {
    int biasMinutes = 0;
    std::string keyName;
};

class ITimeZone {
  public:
    virtual ~ITimeZone() = default;
    // Read afresh on every call.
    virtual TimeZoneInfo current() = 0;
};

}  // namespace zt::platform
