/*
 * Turns the PC's IANA zone name into a Windows key name and a standard-time bias in minutes.
 * LinuxTimeZone::current() takes the name from ianaName(), which asks the TZ variable, then the
 * timezone file, then the localtime link, and hands it to timeZoneForIanaName() for a lookup in
 * the constant kZones. A name without a row gets an empty key name and the bias that
 * localStandardBiasMinutes() works out through the C library. TZ values and link targets both pass
 * through ianaNameFromTzValue(), which cuts the path down to the zone name. Nothing found is kept
 * between calls: an object holds just its three sources.
 */
#include "platform/linux/time_zone_linux.h"

#include <stdlib.h>
#include <time.h>

#include <fstream>

namespace zt::platform {

namespace {

// Windows key names and their standard biases, for the zones of the countries whose languages the program speaks
// and the common zones of Asia, Europe, the Americas, Oceania and Africa. Old aliases of tzdata ("PRC",
// "Asia/Chongqing") are listed beside the names they stand for.
constexpr IanaZone kZones[] = {
    {"UTC", "UTC", 0},
    {"Etc/UTC", "UTC", 0},
    {"Etc/Universal", "UTC", 0},
    {"Etc/Zulu", "UTC", 0},
    {"Universal", "UTC", 0},
    {"Zulu", "UTC", 0},
    {"Etc/GMT", "UTC", 0},
    {"GMT", "UTC", 0},

    // China. Xinjiang's official time is Beijing time, and Windows lists Urumqi under "China Standard Time";
    // tzdata gives Asia/Urumqi the unofficial UTC+6.
    {"Asia/Shanghai", "China Standard Time", -480},
    {"Asia/Chongqing", "China Standard Time", -480},
    {"Asia/Chungking", "China Standard Time", -480},
    {"Asia/Harbin", "China Standard Time", -480},
    {"Asia/Urumqi", "China Standard Time", -480},
    {"Asia/Kashgar", "China Standard Time", -480},
    {"PRC", "China Standard Time", -480},
    {"Asia/Hong_Kong", "China Standard Time", -480},
    {"Hongkong", "China Standard Time", -480},
    {"Asia/Macau", "China Standard Time", -480},
    {"Asia/Macao", "China Standard Time", -480},
    {"Asia/Taipei", "Taipei Standard Time", -480},
    {"ROC", "Taipei Standard Time", -480},

    // The rest of Asia.
    {"Asia/Tokyo", "Tokyo Standard Time", -540},
    {"Japan", "Tokyo Standard Time", -540},
    {"Asia/Seoul", "Korea Standard Time", -540},
    {"ROK", "Korea Standard Time", -540},
    {"Asia/Pyongyang", "North Korea Standard Time", -540},
    {"Asia/Singapore", "Singapore Standard Time", -480},
    {"Singapore", "Singapore Standard Time", -480},
    {"Asia/Kuala_Lumpur", "Singapore Standard Time", -480},
    {"Asia/Manila", "Singapore Standard Time", -480},
    {"Asia/Ulaanbaatar", "Ulaanbaatar Standard Time", -480},
    {"Asia/Irkutsk", "North Asia East Standard Time", -480},
    {"Asia/Bangkok", "SE Asia Standard Time", -420},
    {"Asia/Ho_Chi_Minh", "SE Asia Standard Time", -420},
    {"Asia/Saigon", "SE Asia Standard Time", -420},
    {"Asia/Jakarta", "SE Asia Standard Time", -420},
    {"Asia/Phnom_Penh", "SE Asia Standard Time", -420},
    {"Asia/Vientiane", "SE Asia Standard Time", -420},
    {"Asia/Krasnoyarsk", "North Asia Standard Time", -420},
    {"Asia/Yangon", "Myanmar Standard Time", -390},
    {"Asia/Rangoon", "Myanmar Standard Time", -390},
    {"Asia/Dhaka", "Bangladesh Standard Time", -360},
    {"Asia/Kathmandu", "Nepal Standard Time", -345},
    {"Asia/Kolkata", "India Standard Time", -330},
    {"Asia/Calcutta", "India Standard Time", -330},
    {"Asia/Colombo", "Sri Lanka Standard Time", -330},
    {"Asia/Karachi", "Pakistan Standard Time", -300},
    {"Asia/Tashkent", "West Asia Standard Time", -300},
    {"Asia/Yekaterinburg", "Ekaterinburg Standard Time", -300},
    {"Asia/Kabul", "Afghanistan Standard Time", -270},
    {"Asia/Dubai", "Arabian Standard Time", -240},
    {"Asia/Muscat", "Arabian Standard Time", -240},
    {"Asia/Baku", "Azerbaijan Standard Time", -240},
    {"Asia/Tbilisi", "Georgian Standard Time", -240},
    {"Asia/Yerevan", "Caucasus Standard Time", -240},
    {"Asia/Tehran", "Iran Standard Time", -210},
    {"Iran", "Iran Standard Time", -210},
    {"Asia/Riyadh", "Arab Standard Time", -180},
    {"Asia/Kuwait", "Arab Standard Time", -180},
    {"Asia/Qatar", "Arab Standard Time", -180},
    {"Asia/Bahrain", "Arab Standard Time", -180},
    {"Asia/Baghdad", "Arabic Standard Time", -180},
    {"Asia/Jerusalem", "Israel Standard Time", -120},
    {"Asia/Tel_Aviv", "Israel Standard Time", -120},
    {"Israel", "Israel Standard Time", -120},
    {"Asia/Beirut", "Middle East Standard Time", -120},

    // Europe.
    {"Europe/London", "GMT Standard Time", 0},
    {"GB", "GMT Standard Time", 0},
    {"Europe/Dublin", "GMT Standard Time", 0},
    {"Europe/Lisbon", "GMT Standard Time", 0},
    {"Portugal", "GMT Standard Time", 0},
    {"Atlantic/Reykjavik", "Greenwich Standard Time", 0},
    {"Europe/Berlin", "W. Europe Standard Time", -60},
    {"Europe/Amsterdam", "W. Europe Standard Time", -60},
    {"Europe/Rome", "W. Europe Standard Time", -60},
    {"Europe/Vienna", "W. Europe Standard Time", -60},
    {"Europe/Zurich", "W. Europe Standard Time", -60},
    {"Europe/Stockholm", "W. Europe Standard Time", -60},
    {"Europe/Oslo", "W. Europe Standard Time", -60},
    {"Europe/Luxembourg", "W. Europe Standard Time", -60},
    {"Europe/Monaco", "W. Europe Standard Time", -60},
    {"Europe/Andorra", "W. Europe Standard Time", -60},
    {"Europe/Malta", "W. Europe Standard Time", -60},
    {"Europe/Vaduz", "W. Europe Standard Time", -60},
    {"Europe/San_Marino", "W. Europe Standard Time", -60},
    {"Europe/Vatican", "W. Europe Standard Time", -60},
    {"Europe/Gibraltar", "W. Europe Standard Time", -60},
    {"Europe/Paris", "Romance Standard Time", -60},
    {"Europe/Brussels", "Romance Standard Time", -60},
    {"Europe/Madrid", "Romance Standard Time", -60},
    {"Europe/Copenhagen", "Romance Standard Time", -60},
    {"Europe/Prague", "Central Europe Standard Time", -60},
    {"Europe/Budapest", "Central Europe Standard Time", -60},
    {"Europe/Bratislava", "Central Europe Standard Time", -60},
    {"Europe/Ljubljana", "Central Europe Standard Time", -60},
    {"Europe/Belgrade", "Central Europe Standard Time", -60},
    {"Europe/Podgorica", "Central Europe Standard Time", -60},
    {"Europe/Tirane", "Central Europe Standard Time", -60},
    {"Europe/Warsaw", "Central European Standard Time", -60},
    {"Poland", "Central European Standard Time", -60},
    {"Europe/Zagreb", "Central European Standard Time", -60},
    {"Europe/Sarajevo", "Central European Standard Time", -60},
    {"Europe/Skopje", "Central European Standard Time", -60},
    {"Europe/Helsinki", "FLE Standard Time", -120},
    {"Europe/Kiev", "FLE Standard Time", -120},
    {"Europe/Kyiv", "FLE Standard Time", -120},
    {"Europe/Riga", "FLE Standard Time", -120},
    {"Europe/Tallinn", "FLE Standard Time", -120},
    {"Europe/Vilnius", "FLE Standard Time", -120},
    {"Europe/Sofia", "FLE Standard Time", -120},
    {"Europe/Athens", "GTB Standard Time", -120},
    {"Europe/Bucharest", "GTB Standard Time", -120},
    {"Europe/Kaliningrad", "Kaliningrad Standard Time", -120},
    {"Europe/Istanbul", "Turkey Standard Time", -180},
    {"Turkey", "Turkey Standard Time", -180},
    {"Europe/Moscow", "Russian Standard Time", -180},
    {"W-SU", "Russian Standard Time", -180},
    {"Europe/Minsk", "Belarus Standard Time", -180},
    {"Europe/Samara", "Russia Time Zone 3", -240},

    // The Americas.
    {"America/New_York", "Eastern Standard Time", 300},
    {"US/Eastern", "Eastern Standard Time", 300},
    {"America/Detroit", "Eastern Standard Time", 300},
    {"America/Toronto", "Eastern Standard Time", 300},
    {"America/Indiana/Indianapolis", "US Eastern Standard Time", 300},
    {"America/Indianapolis", "US Eastern Standard Time", 300},
    {"America/Bogota", "SA Pacific Standard Time", 300},
    {"America/Lima", "SA Pacific Standard Time", 300},
    {"America/Chicago", "Central Standard Time", 360},
    {"US/Central", "Central Standard Time", 360},
    {"America/Winnipeg", "Central Standard Time", 360},
    {"America/Mexico_City", "Central Standard Time (Mexico)", 360},
    {"America/Regina", "Canada Central Standard Time", 360},
    {"America/Denver", "Mountain Standard Time", 420},
    {"US/Mountain", "Mountain Standard Time", 420},
    {"America/Edmonton", "Mountain Standard Time", 420},
    {"America/Phoenix", "US Mountain Standard Time", 420},
    {"US/Arizona", "US Mountain Standard Time", 420},
    {"America/Los_Angeles", "Pacific Standard Time", 480},
    {"US/Pacific", "Pacific Standard Time", 480},
    {"America/Vancouver", "Pacific Standard Time", 480},
    {"America/Anchorage", "Alaskan Standard Time", 540},
    {"US/Alaska", "Alaskan Standard Time", 540},
    {"Pacific/Honolulu", "Hawaiian Standard Time", 600},
    {"US/Hawaii", "Hawaiian Standard Time", 600},
    {"America/Halifax", "Atlantic Standard Time", 240},
    {"America/Puerto_Rico", "SA Western Standard Time", 240},
    {"America/Caracas", "Venezuela Standard Time", 240},
    {"America/Santiago", "Pacific SA Standard Time", 240},
    {"America/St_Johns", "Newfoundland Standard Time", 210},
    {"America/Sao_Paulo", "E. South America Standard Time", 180},
    {"America/Argentina/Buenos_Aires", "Argentina Standard Time", 180},
    {"America/Buenos_Aires", "Argentina Standard Time", 180},

    // Oceania and Africa.
    {"Australia/Perth", "W. Australia Standard Time", -480},
    {"Australia/Darwin", "AUS Central Standard Time", -570},
    {"Australia/Adelaide", "Cen. Australia Standard Time", -570},
    {"Australia/Brisbane", "E. Australia Standard Time", -600},
    {"Australia/Sydney", "AUS Eastern Standard Time", -600},
    {"Australia/Melbourne", "AUS Eastern Standard Time", -600},
    {"Australia/Canberra", "AUS Eastern Standard Time", -600},
    {"Australia/Hobart", "Tasmania Standard Time", -600},
    {"Pacific/Auckland", "New Zealand Standard Time", -720},
    {"NZ", "New Zealand Standard Time", -720},
    {"Africa/Cairo", "Egypt Standard Time", -120},
    {"Egypt", "Egypt Standard Time", -120},
    {"Africa/Johannesburg", "South Africa Standard Time", -120},
    {"Africa/Lagos", "W. Central Africa Standard Time", -60},
    {"Africa/Nairobi", "E. Africa Standard Time", -180},
};

// The default source for LinuxTimeZone's TZ value. The text is copied at once, because a later
// change of the environment may overwrite what getenv points to.
std::optional<std::string> readTzVariable() {
    const char* value = ::getenv("TZ");
    // A std::string must not be built from a null pointer, so an unset variable leaves here.
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

// Cuts blanks and line ends from both ends and returns a copy of its own, so the result does not
// depend on the caller's buffer. For " Europe/Paris\r" begin is 1 and end is 12, which gives 12 -
// 1 + 1 = 12 characters: "Europe/Paris".
std::string trim(std::string_view text) {
    const char* blanks = " \t\r\n";
    const auto begin = text.find_first_not_of(blanks);
    // Text that is empty or all blanks has no first character to keep; without this return, substr
    // would be given npos as its start and throw.
    if (begin == std::string_view::npos) return {};
    const auto end = text.find_last_not_of(blanks);
    return std::string(text.substr(begin, end - begin + 1));
}

}  // namespace

// The span and the views in its rows point at constants that last as long as the program, so
// callers may keep them.
std::span<const IanaZone> ianaZoneTable() { return kZones; }

// A linear search with an exact, case-sensitive match; the first row with the name wins.
// "Asia/Kolkata" gives the key "India Standard Time" and -330, as UTC = local - 330 minutes there.
TimeZoneInfo timeZoneForIanaName(std::string_view ianaName) {
    for (const IanaZone& zone : kZones) {
        if (zone.ianaName == ianaName) return {zone.biasMinutes, std::string(zone.keyName)};
    }
    // The name plays no part in this bias: it describes the zone the C library uses for this
    // process. An empty name ends here too, so a caller gets a usable offset even when no source
    // named a zone.
    return {localStandardBiasMinutes(), {}};
}

// Looks at the local time now and half a year on, and takes the first moment that is not in
// daylight-saving time. In New York in July the first moment has tm_isdst 1 and is passed over;
// the second, in January, has tm_gmtoff -18000 and gives 300.
int localStandardBiasMinutes() {
    ::tzset();
    const time_t now = ::time(nullptr);
    // Kept from a daylight moment in case neither moment turns out to be in standard time.
    long daylightOffset = 0;
    bool sawDaylight = false;
    // Half a year apart, one of the two moments is in standard time wherever daylight-saving time is kept.
    for (const time_t moment : {now, now + 183 * 24 * 3600}) {
        struct tm local {};
        // A moment the C library cannot convert is left out; the other one may still give the
        // answer.
        if (::localtime_r(&moment, &local) == nullptr) continue;
        // tm_gmtoff counts seconds east of UTC while the bias counts minutes to add to reach UTC,
        // hence the minus sign and the 60: 28800 for UTC+8 becomes -480. A negative tm_isdst,
        // meaning "unknown", is taken as standard time.
        if (local.tm_isdst <= 0) return static_cast<int>(-local.tm_gmtoff / 60);
        daylightOffset = local.tm_gmtoff;
        sawDaylight = true;
    }
    // Reached when no moment was in standard time: the last daylight offset seen is the best
    // figure left, and 0 (UTC) is the answer when neither moment could be converted.
    return sawDaylight ? static_cast<int>(-daylightOffset / 60) : 0;
}

// Works on the text alone and touches no file. ":/usr/share/zoneinfo/right/Europe/Paris" loses its
// colon, then everything up to "zoneinfo/", then "right/", and gives "Europe/Paris". A plain name
// comes back unchanged.
std::string ianaNameFromTzValue(std::string_view value) {
    if (value.starts_with(':')) value.remove_prefix(1);
    constexpr std::string_view kFolder = "zoneinfo/";
    // The last occurrence counts, so a folder further up the path that is also called "zoneinfo"
    // does not end up in the name. Relative link targets such as
    // "../usr/share/zoneinfo/Asia/Tokyo" match as well.
    const auto folder = value.rfind(kFolder);
    if (folder != std::string_view::npos) {
        value.remove_prefix(folder + kFolder.size());
        for (std::string_view variant : {"posix/", "right/"}) {
            if (value.starts_with(variant)) value.remove_prefix(variant.size());
        }
        return std::string(value);
    }
    // This test has to follow the zoneinfo search, since paths below that folder may also begin
    // with '/' or '.'. What remains here is a path that tells no zone name, such as
    // "/etc/localtime"; ianaName() takes the empty result as its cue to read the link.
    if (value.starts_with('/') || value.starts_with('.')) return {};
    // No check against the table: a rule such as "CET-1CEST" passes through as if it were a name,
    // finds no row in timeZoneForIanaName() and so gets its bias from the C library, with an empty
    // key name.
    return std::string(value);
}

// The sources of the running system. The other constructor takes them as arguments, so a caller
// can put in a reader and paths of its own.
LinuxTimeZone::LinuxTimeZone() : LinuxTimeZone(readTzVariable, "/etc/timezone", "/etc/localtime") {}

// Stores the sources without reading them, so the files need not exist yet. An empty tzVariable is
// allowed: ianaName() then goes straight to the files.
LinuxTimeZone::LinuxTimeZone(EnvironmentReader tzVariable, std::filesystem::path timezoneFile,
                             std::filesystem::path localtimeLink)
    : tzVariable_(std::move(tzVariable)),
      timezoneFile_(std::move(timezoneFile)),
      localtimeLink_(std::move(localtimeLink)) {}

// The first source that yields a name wins, and a failure to read a file or link is not reported:
// it moves the search on or ends it with "".
std::string LinuxTimeZone::ianaName() const {
    if (tzVariable_) {
        // An unset or empty TZ falls through to the files; any other value is settled inside this
        // branch.
        if (const auto tz = tzVariable_(); tz && !tz->empty()) {
            std::string name = ianaNameFromTzValue(*tz);
            // TZ naming a link outside zoneinfo (TZ=/etc/localtime) stands for the link's target.
            std::error_code ec;
            // Drops the same leading ':' that ianaNameFromTzValue() drops, so that the rest can be
            // used as a file path. The view points into tz and holds no longer than this block.
            // For a TZ of just ":" it is empty and no link is read.
            const std::string_view path = std::string_view(*tz).substr((*tz)[0] == ':' ? 1 : 0);
            if (name.empty() && !path.empty()) {
                // One step of the link is read, not a whole chain. The error_code overload keeps a
                // missing file or a path that is no link from throwing; name then stays empty.
                const auto target = std::filesystem::read_symlink(std::filesystem::path(path), ec);
                if (!ec) name = ianaNameFromTzValue(target.string());
            }
            // TZ decides even when it names no zone we know: the C library follows it too.
            return name;
        }
    }
    {
        std::ifstream in(timezoneFile_);
        std::string line;
        // A missing or empty file is no error; the search goes on with the link. The same happens
        // when the first line is blank, whatever the lines below it hold.
        if (in && std::getline(in, line)) {
            std::string name = trim(line);
            if (!name.empty()) return name;
        }
    }
    std::error_code ec;
    const auto target = std::filesystem::read_symlink(localtimeLink_, ec);
    // A localtime that is a plain copy of a zone file, not a link, lands here as well: its path
    // cannot tell the name, so timeZoneForIanaName() falls back to the C library's bias.
    if (ec) return {};
    return ianaNameFromTzValue(target.string());
}

TimeZoneInfo LinuxTimeZone::current() { return timeZoneForIanaName(ianaName()); }

}  // namespace zt::platform
