#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/time_zone.h"

namespace zt::platform {

// The PC's time zone from its IANA name: the TZ variable (a leading ':' dropped; a path below a zoneinfo folder
// gives the part after "zoneinfo/"), else the first line of /etc/timezone, else the target of the /etc/localtime
// link after "zoneinfo/". Read afresh on every call.
class LinuxTimeZone final : public ITimeZone {
  public:
    // The TZ variable's value, nothing when it is not set.
    using EnvironmentReader = std::function<std::optional<std::string>()>;

    LinuxTimeZone();
    LinuxTimeZone(EnvironmentReader tzVariable, std::filesystem::path timezoneFile,
                  std::filesystem::path localtimeLink);

    TimeZoneInfo current() override;
    // The IANA name found, "" when no source gives one.
    std::string ianaName() const;

  private:
    EnvironmentReader tzVariable_;
    std::filesystem::path timezoneFile_;
    std::filesystem::path localtimeLink_;
};

// One zone of the table: IANA name -> Windows time-zone key name and standard bias (UTC = local + bias).
struct IanaZone {
    std::string_view ianaName;
    std::string_view keyName;
    int biasMinutes;
};
std::span<const IanaZone> ianaZoneTable();

// The key name and bias of an IANA zone from the table; for a zone not in it, an empty key name and the bias of
// the C library's local standard (not daylight-saving) time.
TimeZoneInfo timeZoneForIanaName(std::string_view ianaName);

// The bias of the C library's local standard time (as TZ or /etc/localtime sets it), in minutes.
int localStandardBiasMinutes();

// The zone name in a TZ value or a link target: "" for a path not below a zoneinfo folder. The "posix/" and
// "right/" variants of the zoneinfo folder give the plain name.
std::string ianaNameFromTzValue(std::string_view value);

}  // namespace zt::platform
