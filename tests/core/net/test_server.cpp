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

TEST(ServerAddresses, RegionRule) {
    struct Case {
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
    app::ProgramSettings s = app::ProgramSettings::defaults();
    s.firmwareServerHost = "fw.example";
    s.mirrorHost = "cn.example";
    app::setSettings(s);
    ZoneStub tz;
    tz.zone = {0, "W. Europe Standard Time"};
    EXPECT_EQ(net::GetServerBaseUrl(tz), "https://fw.example/zarnvessil/");
    EXPECT_EQ(net::GetServerBaseUrlX64(tz), "https://fw.example/zarnvessil/x64/");
    EXPECT_EQ(net::GetOnlineHelpUrl(tz),
              "https://fw.example/zarnvessil/ZarnTessivarForWindowsHelp/Contents/Resources/English/overview.html");
    EXPECT_EQ(net::GetReleaseNotesUrl(tz),
              "https://fw.example/zarnvessil/ZarnTessivarForWindowsHelp/Contents/Resources/English/"
              "release_notes.html");
    EXPECT_EQ(tz.reads, 4);
    tz.zone = {-480, "China Standard Time"};
    EXPECT_EQ(net::GetServerBaseUrl(tz), "https://cn.example/zarnvessil/");
    EXPECT_EQ(net::GetReleaseNotesUrl(tz).rfind("https://cn.example/zarnvessil/", 0), 0u);
    app::setSettings(app::ProgramSettings::defaults());
}

TEST(ServerAddresses, PercentEncodesOneSegment) {
    EXPECT_EQ(net::PercentEncodeSegment("Setup-4.5_x~.exe"), "Setup-4.5_x~.exe");
    EXPECT_EQ(net::PercentEncodeSegment("a b/c?d#%"), "a%20b%2Fc%3Fd%23%25");
    EXPECT_EQ(net::PercentEncodeSegment("\xC3\xA9"), "%C3%A9");
}
