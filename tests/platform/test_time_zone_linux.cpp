/*
 * Checks how the machine's time zone is turned into a Windows key name and a bias in minutes. A
 * zone name is taken from TZ, the timezone file or the localtime link, in that order, then looked
 * up in a table; a name that is not in it gets an empty key and the C library's bias. ScopedTz
 * changes the process's TZ for tests that reach the C library, while the precedence test passes in
 * its own TZ value and files.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <set>

#include "platform/linux/time_zone_linux.h"
#include "tests/support/temp_dir.h"

using namespace zt::platform;

namespace {

// Sets TZ for the scope (the tests of this file run on one thread).
class ScopedTz {
  public:
    // The old value is copied before setenv, which may invalidate the pointer from getenv. tzset
    // makes the C library take up the new value.
    explicit ScopedTz(const char* value) {
        if (const char* old = ::getenv("TZ")) old_ = old;
        ::setenv("TZ", value, 1);
        ::tzset();
    }
    ~ScopedTz() {
        // Unset and empty must be kept apart: without TZ the C library uses the system's zone,
        // with an empty one it uses UTC.
        if (old_) {
            ::setenv("TZ", old_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

  private:
    std::optional<std::string> old_;
};

}  // namespace

TEST(TimeZoneTable, ZonesTheServerRuleTests) {
    struct Case {
        const char* iana;
        const char* key;
        // Minutes to add to local time to get UTC, so zones east of Greenwich are negative: UTC+8
        // gives -480 and New York's UTC-5 gives 300.
        int bias;
    } cases[] = {
        {"Asia/Shanghai", "China Standard Time", -480},
        {"Asia/Hong_Kong", "China Standard Time", -480},
        {"Asia/Taipei", "Taipei Standard Time", -480},
        {"Europe/Berlin", "W. Europe Standard Time", -60},
        {"UTC", "UTC", 0},
        {"Etc/UTC", "UTC", 0},
        {"Asia/Chongqing", "China Standard Time", -480},
        {"Asia/Harbin", "China Standard Time", -480},
        {"Asia/Urumqi", "China Standard Time", -480},
        {"Asia/Macau", "China Standard Time", -480},
        {"PRC", "China Standard Time", -480},
        {"Asia/Irkutsk", "North Asia East Standard Time", -480},
        {"Asia/Tokyo", "Tokyo Standard Time", -540},
        {"America/New_York", "Eastern Standard Time", 300},
    };
    for (const Case& c : cases) {
        const TimeZoneInfo info = timeZoneForIanaName(c.iana);
        EXPECT_EQ(info.keyName, c.key) << c.iana;
        EXPECT_EQ(info.biasMinutes, c.bias) << c.iana;
    }
}

TEST(TimeZoneTable, UnknownZoneHasNoKeyNameAndTheCLibraryBias) {
    ScopedTz tz("XYZ-5:30");  // a POSIX rule: UTC+5:30, no daylight-saving time
    const TimeZoneInfo info = timeZoneForIanaName("Mars/Olympus_Mons");
    EXPECT_EQ(info.keyName, "");
    // 5 * 60 + 30 = 330, negative because the zone is east of Greenwich. POSIX rules count the
    // same way, hence the minus in the rule above.
    EXPECT_EQ(info.biasMinutes, -330);
}

TEST(TimeZoneTable, StandardBiasIgnoresDaylightSavingTime) {
    // Central European rule with summer time: the standard bias is -60 in January and in July alike.
    ScopedTz tz("CET-1CEST,M3.5.0,M10.5.0/3");
    // During summer time the current offset would give -120, so a result taken from the present
    // offset would pass or fail with the date of the run.
    EXPECT_EQ(localStandardBiasMinutes(), -60);
}

TEST(TimeZoneTable, BiasesAgreeWithTzdata) {
    // Zones whose standard time on a PC differs from tzdata's reading on purpose.
    const std::set<std::string_view> exceptions = {
        "Asia/Urumqi", "Asia/Kashgar",  // Beijing time, see the table
        "Europe/Dublin",  // tzdata keeps winter time as the "daylight" one
    };
    std::set<std::string_view> names;
    for (const IanaZone& zone : ianaZoneTable()) {
        EXPECT_TRUE(names.insert(zone.ianaName).second) << "listed twice: " << zone.ianaName;
        if (exceptions.count(zone.ianaName) != 0) continue;
        // Zones that this machine's tzdata lacks are skipped; the C library would quietly fall
        // back to UTC for them and report a bias of 0.
        if (!std::filesystem::exists(std::filesystem::path("/usr/share/zoneinfo") / zone.ianaName)) continue;
        // The colon makes the C library read the value as a zone file's name and not as a POSIX
        // rule. TZ is restored at the end of each round.
        ScopedTz tz((":" + std::string(zone.ianaName)).c_str());
        EXPECT_EQ(localStandardBiasMinutes(), zone.biasMinutes) << zone.ianaName;
    }
}

// A leading colon and everything up to zoneinfo/ are dropped, and so are the posix/ and right/
// subfolders, which hold the same zones again. A path without zoneinfo yields no name.
TEST(TimeZoneTable, NamesFromTzValues) {
    struct Case {
        const char* value;
        const char* name;
    } cases[] = {
        {"Europe/Berlin", "Europe/Berlin"},
        {":Asia/Shanghai", "Asia/Shanghai"},
        {"/usr/share/zoneinfo/Asia/Taipei", "Asia/Taipei"},
        {":/usr/share/zoneinfo/Asia/Hong_Kong", "Asia/Hong_Kong"},
        {"../usr/share/zoneinfo/Etc/UTC", "Etc/UTC"},
        {"/usr/share/zoneinfo/posix/Europe/Paris", "Europe/Paris"},
        {"/usr/share/zoneinfo/right/Asia/Tokyo", "Asia/Tokyo"},
        {"/etc/my-zone", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ianaNameFromTzValue(c.value), c.name) << c.value;
}

TEST(LinuxTimeZone, SourcePrecedence) {
    zt::test::TempDir dir;
    const auto timezoneFile = dir.path() / "timezone";
    const auto localtime = dir.path() / "localtime";
    std::filesystem::create_symlink("/usr/share/zoneinfo/Asia/Taipei", localtime);
    std::optional<std::string> tzValue;
    // The function refers to tzValue, so each assignment below takes effect on the next call
    // without touching the process's environment.
    LinuxTimeZone zone([&] { return tzValue; }, timezoneFile, localtime);

    // Only the link.
    EXPECT_EQ(zone.ianaName(), "Asia/Taipei");
    EXPECT_EQ(zone.current().keyName, "Taipei Standard Time");

    // /etc/timezone before the link; read afresh on every call.
    std::ofstream(timezoneFile) << "Europe/Berlin\n";
    EXPECT_EQ(zone.current().keyName, "W. Europe Standard Time");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next read.
    std::ofstream(timezoneFile) << "  \n";
    EXPECT_EQ(zone.ianaName(), "Asia/Taipei") << "a blank file names no zone";
    std::ofstream(timezoneFile) << "Europe/Berlin\n";

    // TZ before both; an empty TZ names nothing.
    tzValue = "";
    // The empty value falls through to the file, which still comes before the link to Taipei.
    EXPECT_EQ(zone.ianaName(), "Europe/Berlin");
    tzValue = ":Asia/Hong_Kong";
    const TimeZoneInfo info = zone.current();
    EXPECT_EQ(info.keyName, "China Standard Time");
    EXPECT_EQ(info.biasMinutes, -480);
    tzValue = "/usr/share/zoneinfo/UTC";
    EXPECT_EQ(zone.current().keyName, "UTC");

    // TZ naming a link elsewhere stands for its target.
    const auto otherLink = dir.path() / "other";
    // Seen from the temporary folder this relative target normally leads nowhere, so the name has
    // to come from the link's text.
    std::filesystem::create_symlink("../usr/share/zoneinfo/Asia/Shanghai", otherLink);
    tzValue = otherLink.string();
    EXPECT_EQ(zone.ianaName(), "Asia/Shanghai");

    // Nothing at all.
    LinuxTimeZone none([] { return std::optional<std::string>(); }, dir.path() / "absent", dir.path() / "absent");
    // With no source the name stays empty, which the table lookup treats like an unknown zone.
    EXPECT_EQ(none.ianaName(), "");
    EXPECT_EQ(none.current().keyName, "");
}

TEST(LinuxTimeZone, RealSourcesAnswer) {
    LinuxTimeZone zone;
    const TimeZoneInfo info = zone.current();
    // The range runs from UTC+14, a bias of -840, to UTC-12, a bias of 720, so it holds wherever
    // the test is run.
    EXPECT_GE(info.biasMinutes, -14 * 60);
    EXPECT_LE(info.biasMinutes, 12 * 60);
}
