/*
 * Checks how server addresses and network limits are derived from the time zone and the settings
 * text. The zone picks one of two hosts, and the URL functions append fixed paths to it. ZoneStub
 * supplies the zone and counts how often it is read, so a test can change it between calls.
 * Settings text is parsed once per case and feeds both the HTTPS options and the download limits.
 */
#include <gtest/gtest.h>

#include "core/net/server.h"

using namespace zt;

namespace {

class ZoneStub final : public platform::ITimeZone {
  public:
    platform::TimeZoneInfo zone;
    int reads = 0;
    platform::TimeZoneInfo current() override {
        ++reads;
        return zone;
    }
};

}  // namespace

// The mirror needs both conditions at once: a bias of -480 and a matching zone key.
TEST(ServerAddresses, RegionRule) {
    struct Case {
        // Minutes to add to local time to get UTC, so UTC+8 is -480.
        int bias;
        const char* key;
        bool mirror;
    } cases[] = {
        {-480, "China Standard Time", true},
        {-480, "Chinese Time", true},
        {-480, "Hong Kong Standard Time", true},
        {-480, "Singapore Standard Time", false},  // UTC+8 without the words
        {-480, "china standard time", false},  // the words are case-sensitive
        {-540, "China Standard Time", false},  // the words with another bias
        {0, "", false},
    };
    for (const auto& c : cases) EXPECT_EQ(net::UseMirrorHost({c.bias, c.key}), c.mirror) << c.bias << " " << c.key;
}

TEST(ServerAddresses, FourRolesOnTheChosenHostReadAfreshEachCall) {
    const net::ServerHosts hosts{"fw.example", "cn.example"};
    ZoneStub tz;
    tz.zone = {0, "W. Europe Standard Time"};
    EXPECT_EQ(net::GetServerBaseUrl(hosts, tz), "https://fw.example/zarnvessil/");
    EXPECT_EQ(net::GetServerBaseUrlX64(hosts, tz), "https://fw.example/zarnvessil/x64/");
    EXPECT_EQ(net::GetOnlineHelpUrl(hosts, tz),
              "https://fw.example/zarnvessil/ZarnTessivarForWindowsHelp/Contents/Resources/English/overview.html");
    EXPECT_EQ(net::GetReleaseNotesUrl(hosts, tz),
              "https://fw.example/zarnvessil/ZarnTessivarForWindowsHelp/Contents/Resources/English/"
              "release_notes.html");
    // Four URLs, four reads: the zone is not cached between calls, which is why the change below
    // takes effect at once.
    EXPECT_EQ(tz.reads, 4);
    tz.zone = {-480, "China Standard Time"};
    EXPECT_EQ(net::GetServerBaseUrl(hosts, tz), "https://cn.example/zarnvessil/");
    // rfind with position 0 matches at the start alone, so this is a prefix test.
    EXPECT_EQ(net::GetReleaseNotesUrl(hosts, tz).rfind("https://cn.example/zarnvessil/", 0), 0u);
}

TEST(ServerAddresses, LimitsAndHostsFromTheSettingsFile) {
    struct Case {
        const char* text;
        int connect, stall, total, fileTotal;
        // Also the expected default, so rows that do not set the minimum speed leave it out.
        long floor = 1024;  // bytes a second
    } cases[] = {
        {"", 20, 10, 60, 3600},
        {"connectTimeoutSeconds=5\nstallTimeoutSeconds=2\ntotalTimeoutSeconds=15\nfileTotalTimeoutSeconds=7200\n", 5, 2,
         15, 7200},
        {"totalTimeoutSeconds=0\nfileTotalTimeoutSeconds=86401\n", 20, 10, 60, 3600},
        {"totalTimeoutSeconds=601\nfileTotalTimeoutSeconds=86400\n", 20, 10, 60, 86400},
        {"totalTimeoutSeconds=9x\n", 20, 10, 60, 3600},
        {"stallMinimumBytesPerSecond=64\n", 20, 10, 60, 3600, 64},
        {"stallMinimumBytesPerSecond=0\n", 20, 10, 60, 3600},
        {"stallMinimumBytesPerSecond=1048577\n", 20, 10, 60, 3600},
    };
    // A value out of range or not fully numeric gives the default: 0, 601 and "9x" all become 60
    // seconds. Keys are judged separately, so the row with 601 still takes its 86400.
    for (const auto& c : cases) {
        const auto settings = support::parseProgramSettings(c.text);
        const auto options = net::HttpsOptionsFromSettings(settings);
        const auto limits = net::DownloadLimitsFromSettings(settings);
        EXPECT_EQ(options.connectTimeout, std::chrono::seconds(c.connect)) << c.text;
        EXPECT_EQ(options.lowSpeedTime, std::chrono::seconds(c.stall)) << c.text;
        EXPECT_EQ(options.lowSpeedBytesPerSecond, c.floor) << c.text;
        EXPECT_EQ(limits.memoryTotal, std::chrono::seconds(c.total)) << c.text;
        EXPECT_EQ(limits.fileTotal, std::chrono::seconds(c.fileTotal)) << c.text;
    }
    const auto hosts = net::ServerHostsFromSettings(
        support::parseProgramSettings("firmwareServerHost=a.example\nmirrorHost=b.example\n"));
    EXPECT_EQ(hosts.firmwareServerHost, "a.example");
    EXPECT_EQ(hosts.mirrorHost, "b.example");
}

TEST(ServerAddresses, PercentEncodesOneSegment) {
    EXPECT_EQ(net::PercentEncodeSegment("Setup-4.5_x~.exe"), "Setup-4.5_x~.exe");
    // The slash and the percent sign are encoded too, so the text stays one path segment.
    EXPECT_EQ(net::PercentEncodeSegment("a b/c?d#%"), "a%20b%2Fc%3Fd%23%25");
    // One UTF-8 character of two bytes becomes two escapes, byte by byte.
    EXPECT_EQ(net::PercentEncodeSegment("\xC3\xA9"), "%C3%A9");
}
