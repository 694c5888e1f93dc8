/*
 * Checks the text of the diagnostic report and the command that saves it. A fake USB list and a
 * fixed OS record keep DiagnosticLogText repeatable, so one case compares the whole report as a
 * single string and another looks at the failed sections. The parsers behind the OS section are
 * fed sample text. The command test passes one state object through several calls of
 * OnDiagnosticLog, and their order matters: the folder remembered by one save is where the next
 * one starts.
 */
#include <gtest/gtest.h>

#include "core/app/diagnostic_log.h"
#include "core/support/files.h"
#include "tests/support/temp_dir.h"

using namespace zt;

namespace {

// Stands in for the attached USB devices. With ok false the call fails and leaves out untouched,
// which is how a test reaches the failure text of the USB section.
class UsbList final : public platform::IUsbDeviceList {
  public:
    bool ok = true;
    std::vector<platform::UsbDeviceInfo> devices;
    bool list(std::vector<platform::UsbDeviceInfo>& out) override {
        if (!ok) return false;
        out = devices;
        return true;
    }
};

app::OsInformation debian() {
    app::OsInformation os;
    os.name = "Debian GNU/Linux 12 (bookworm)";
    os.major = 6;
    os.minor = 1;
    os.build = 0;
    os.csdVersion = "#1 SMP PREEMPT_DYNAMIC Debian 6.1.76-1";
    os.is64Bit = true;
    return os;
}

}  // namespace

TEST(DiagnosticLog, WholeReport) {
    app::TovixState state;
    state.m_bRecognized = 1;
    state.m_nProductId = 0x4D10;
    // Differs from the 4D10 of the other two ids, so the USB Status line can be seen to come from
    // this field.
    state.m_nUsbProductId = 0x4D11;
    state.m_data.m_nProductId = 0x4D10;
    state.m_data.m_strAddressDisplay = "0012A3[45CD6E]";
    // The "%s" must come out unchanged, which shows that the device name is never used as a format
    // string.
    state.m_data.m_strDeviceName = "Rider 100%s";
    state.m_data.m_nFwMajor = 1;
    state.m_data.m_nFwMinor = 2;
    state.m_data.m_nFwType = 1;
    state.m_data.m_nFwBuild = 3;
    UsbList usb;
    // Ids print as four hex digits with leading zeros, in list order: 0x0002 becomes PID_0002.
    usb.devices = {{0x2F7A, 0x4D11, 0x0102}, {0x1D6B, 0x0002, 0x0601}};
    EXPECT_EQ(app::DiagnosticLogText(state, "Ready", debian(), usb),
              "[Manager Information]\nStatus: Ready\nVersion: 4.4.0\n\n[Device Information]\nRecognized: 1\n"
              "Target Device: 4D10\nUSB Status: 4D11\nRecognized Device: 4D10\nBD Address: 0012A3[45CD6E]\n"
              "HardwareVersion: \nDevice Name: Rider 100%s\n"
              "Device Version: 1.2\nSecondary Version Type: 1\nSecondary Version: 3\n\n"
              "[Windows Information]\nOS: Debian GNU/Linux 12 (bookworm)\nOS Version: 0\nMajor Version: 6\n"
              "Minor Version: 1\nBuild Number: 0\nCSD Version: #1 SMP PREEMPT_DYNAMIC Debian 6.1.76-1\n"
              "Windows: 64bits\nApp Installed: 64bit\n\n[USB Information]\n"
              "USB\\VID_2F7A&PID_4D11&REV_0102\nUSB\\VID_1D6B&PID_0002&REV_0601\n");
}

TEST(DiagnosticLog, TwoModuleBlockAndFailedSections) {
    app::TovixState state;
    state.m_data.m_nProductId = 0x4210;
    // The first two elements form the version, the third the type and the fourth the secondary
    // version: {2, 1, 0, 5, 9} gives 2.1, 0 and 5.
    state.m_data.m_naMainModuleVersion = {2, 1, 0, 5, 9};
    state.m_data.m_naSecondModuleVersion = {1, 3, 2, 7, 9};
    UsbList usb;
    usb.ok = false;
    // nullopt means that the OS information could not be read. The section keeps its heading and
    // carries the failure text in place of the values.
    const std::string text = app::DiagnosticLogText(state, "", std::nullopt, usb);
    EXPECT_NE(text.find("Device Version 01: 2.1\nSecondary Version Type 01: 0\nSecondary Version 01: 5\n"
                        "Device Version 02: 1.3\nSecondary Version Type 02: 2\nSecondary Version 02: 7\n\n"
                        "[Windows Information]\n"),
              std::string::npos);
    EXPECT_NE(text.find("[Windows Information]\nFailed to get information\n\n[USB Information]\n"
                        "Failed to get information\n"),
              std::string::npos);
    // The colon keeps this from matching "Device Version 01:", so it proves that the unnumbered
    // block is absent for this product.
    EXPECT_EQ(text.find("Device Version:"), std::string::npos);
}

TEST(DiagnosticLog, SystemInformationParsers) {
    // PRETTY_NAME wins although NAME comes first.
    EXPECT_EQ(app::ParseOsReleaseName("NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"),
              "Debian GNU/Linux 12 (bookworm)");
    // Without PRETTY_NAME the plain NAME is used, unquoted and without its carriage return.
    EXPECT_EQ(app::ParseOsReleaseName("NAME=Fedora\r\nID=fedora\r\n"), "Fedora");
    EXPECT_EQ(app::ParseOsReleaseName(""), "");
    struct Case {
        const char* release;
        int major, minor, build;
    } cases[] = {{"6.1.0-18-amd64", 6, 1, 0}, {"5.15.153.1-microsoft", 5, 15, 153}, {"6.8", 6, 8, 0}, {"x", 0, 0, 0}};
    for (const auto& c : cases) {
        // Starting at -1 shows that the parser sets all three outputs, even for "x".
        int a = -1, b = -1, d = -1;
        app::ParseKernelRelease(c.release, a, b, d);
        EXPECT_EQ(a, c.major) << c.release;
        EXPECT_EQ(b, c.minor) << c.release;
        EXPECT_EQ(d, c.build) << c.release;
    }
    const auto os = app::ReadOsInformation();
    ASSERT_TRUE(os);
    EXPECT_FALSE(os->name.empty());
}

TEST(DiagnosticLog, Command) {
    test::TempDir dir;
    UsbList usb;
    app::TovixState state;
    std::vector<app::SaveFileRequest> asked;
    std::optional<std::string> answer;
    // Plays the save dialog: it records the request and returns answer, which is captured by
    // reference so that later steps can change it. An empty answer means cancelled.
    auto ask = [&](const app::SaveFileRequest& r) {
        asked.push_back(r);
        return answer;
    };
    std::tm t{};
    t.tm_year = 2024 - 1900;
    // Months count from 0, so 2 is March.
    t.tm_mon = 2;
    t.tm_mday = 7;
    t.tm_hour = 14;
    t.tm_min = 5;
    t.tm_sec = 9;
    // Lets mktime work out daylight saving, so the local time stays 14:05:09 as the expected file
    // name needs.
    t.tm_isdst = -1;
    const std::time_t now = std::mktime(&t);

    state.m_bBusy = 1;
    EXPECT_FALSE(app::OnDiagnosticLog(state, "s", ask, usb, dir.path(), now));
    state.m_bBusy = 0;
    state.m_bListOpen = 1;
    EXPECT_FALSE(app::OnDiagnosticLog(state, "s", ask, usb, dir.path(), now));
    // A busy state and an open list both end the command before the dialog is asked.
    EXPECT_TRUE(asked.empty());
    state.m_bListOpen = 0;

    // Cancelled: the folder stays.
    EXPECT_FALSE(app::OnDiagnosticLog(state, "s", ask, usb, dir.path(), now));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].defaultName, "20240307140509_DiagnosticLog.qovtzlog");
    // With no remembered folder the dialog starts in the folder passed in. Joining an empty path
    // adds the trailing slash.
    EXPECT_EQ(asked[0].initialFolder, (dir.path() / "").string());
    EXPECT_EQ(asked[0].filterPattern, "*.qovtzlog");
    EXPECT_TRUE(state.m_strCurrentPath.empty());

    // Written: the folder of the file is remembered.
    answer = (dir.path() / "log.qovtzlog").string();
    EXPECT_TRUE(app::OnDiagnosticLog(state, "Ready", ask, usb, dir.path(), now));
    // rfind from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(support::readWholeFile(*answer).value_or("").rfind("[Manager Information]\nStatus: Ready\n", 0), 0u);
    EXPECT_EQ(state.m_strCurrentPath, dir.path().string() + "/");

    // Not creatable: the folder still moves to the chosen file's.
    answer = (dir.path() / "missing" / "log.qovtzlog").string();
    EXPECT_FALSE(app::OnDiagnosticLog(state, "Ready", ask, usb, dir.path(), now));
    // The dialog opened in the folder remembered from the successful save.
    EXPECT_EQ(asked.back().initialFolder, dir.path().string() + "/");
    EXPECT_EQ(state.m_strCurrentPath, (dir.path() / "missing").string() + "/");
}
