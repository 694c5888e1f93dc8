/*
 * Checks HID access on Linux at three levels. Enumeration and opening run against the machine's
 * real devices and pass with none attached. The step that reduces a list of collections to one
 * entry per path gets a made-up list, and the report descriptor reader gets a sysfs tree built in
 * a temporary folder, so neither needs hardware.
 */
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
    // An empty path, a missing node, a regular file that merely has a node's name, and a character
    // device that is no hidraw node: neither the name nor being a device is enough.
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
    // Paths keep the order in which they first appear. For hidraw1 the third of its four entries
    // wins, so neither the first nor the last is simply taken. hidraw2 has no vendor page and
    // keeps its first entry, usage 0x0006. hidraw3 keeps 0xFF00 although another page follows.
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

// The report descriptor of a hidraw node comes from its sysfs folder, and from nowhere else.
TEST(HidapiHid, TheReportDescriptorIsReadFromTheNodesSysfsFolder) {
    zt::test::TempDir sys;
    // The length is given because the second byte is zero; without it the string would end after
    // one byte.
    const std::string descriptor = std::string("\x06\x00\xFF\x09\x01\xA1\x01\xC0", 8);
    // The first pair spells out its type so that the braces of the other two can convert to it.
    // 4096 and 4097 bytes lie on either side of the longest descriptor accepted.
    for (const auto& [node, bytes] : {std::pair<std::string, std::string>{"hidraw3", descriptor},
                                      {"hidraw4", std::string(4096, '\x01')},
                                      {"hidraw5", std::string(4097, '\x01')}}) {
        const auto folder = sys.path() / "class" / "hidraw" / node / "device";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "report_descriptor", std::ios::binary) << bytes;
    }
    // Size 0 means an empty result: the 4097-byte file is dropped whole, not cut to 4096, and a
    // path that is not exactly a hidraw node yields nothing even if it begins like one.
    const struct Case {
        const char* path;
        std::size_t size;
    } cases[] = {
        {"/dev/hidraw3", descriptor.size()},
        {"/dev/hidraw4", 4096},
        {"/dev/hidraw5", 0},  // longer than a descriptor can be
        {"/dev/hidraw6", 0},  // no such node
        {"/dev/hidraw", 0},
        {"/dev/hidraw3/../../etc", 0},
        {"/dev/sda", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto read = zt::platform::readHidrawReportDescriptor(c.path, sys.path().string());
        EXPECT_EQ(read.size(), c.size);
    }
    EXPECT_EQ(zt::platform::readHidrawReportDescriptor("/dev/hidraw3", sys.path().string()),
              std::vector<std::uint8_t>(descriptor.begin(), descriptor.end()));
}
