#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "platform/linux/hid_hidapi.h"
#include "tests/support/temp_dir.h"

using namespace zt::platform;

TEST(HidapiHid, EnumeratesAndRefusesBogusPaths) {
    HidapiHid hid;
    const auto infos = hid.enumerate();
    std::set<std::string> paths;
    for (const auto& info : infos) EXPECT_TRUE(paths.insert(info.path).second) << info.path;

    zt::test::TempDir dir;
    const auto plainFile = dir.path() / "hidraw0";
    std::ofstream(plainFile) << "not a device";
    for (const std::string& path :
         {std::string(), std::string("/dev/hidraw-none"), plainFile.string(), std::string("/dev/null")}) {
        EXPECT_EQ(hid.open(path), nullptr) << path;
        // The refusal says why.
        EXPECT_NE(hid.openDevice(path).error.find("is not a hidraw device"), std::string::npos) << path;
    }
}

TEST(HidapiHid, EachPathOnceWithTheVendorCollection) {
    auto entry = [](const char* path, std::uint16_t usagePage, std::uint16_t usage) {
        HidDeviceInfo info;
        info.path = path;
        info.usagePage = usagePage;
        info.usage = usage;
        return info;
    };
    const auto kept = keepEachPathOnce({
        entry("/dev/hidraw1", 0x000C, 0x0001),  // consumer control first
        entry("/dev/hidraw2", 0x0001, 0x0006),
        entry("/dev/hidraw1", 0xFF00, 0x0002),
        entry("/dev/hidraw1", 0xFF00, 0x0001),  // the one the search filters on
        entry("/dev/hidraw1", 0xFF00, 0x0003),
        entry("/dev/hidraw2", 0x0001, 0x0002),
        entry("/dev/hidraw3", 0xFF00, 0x0005),
        entry("/dev/hidraw3", 0x000C, 0x0001),
    });
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0].path, "/dev/hidraw1");
    EXPECT_EQ(kept[0].usagePage, 0xFF00);
    EXPECT_EQ(kept[0].usage, 0x0001);
    EXPECT_EQ(kept[1].path, "/dev/hidraw2");
    EXPECT_EQ(kept[1].usage, 0x0006);
    EXPECT_EQ(kept[2].path, "/dev/hidraw3");
    EXPECT_EQ(kept[2].usagePage, 0xFF00);
}
