/*
 * Runs SysfsUsbDeviceList over folder trees built in a temporary directory, so the result does not
 * depend on the machine's own USB devices. The small id files that the kernel would supply are
 * written by makeDevice, and each test then compares the list with the ids it planted. The last
 * test repeats this through symbolic links, as a bus folder holds them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/linux/usb_sysfs.h"
#include "tests/support/temp_dir.h"

// Its own namespace: the test files of this folder compile as one unit.
namespace test_usb_sysfs {

using namespace zt::platform;

namespace {

// The stream is a temporary, so the file is flushed and closed at the end of the statement, before
// a list reads it.
void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

void makeDevice(const std::filesystem::path& folder, const std::string& vendor, const std::string& product,
                const std::string& revision) {
    writeFile(folder / "idVendor", vendor);
    writeFile(folder / "idProduct", product);
    writeFile(folder / "bcdDevice", revision);
}

}  // namespace

TEST(SysfsUsbDeviceList, ListsDevicesSkipsInterfacesAndMalformedEntries) {
    zt::test::TempDir sysfs;
    const auto& root = sysfs.path();
    makeDevice(root / "usb1", "1d6b\n", "0002\n", "0601\n");
    makeDevice(root / "1-1", "2f7a\n", "4D10\n", "0107\n");
    makeDevice(root / "1-1.2", "0a12\n", "ffff\n", "2000\n");
    // An interface folder: even with id-like files it is not a device.
    makeDevice(root / "1-1:1.0", "2f7a\n", "4d10\n", "0107\n");
    // Malformed: too long, not hex, empty, missing file.
    makeDevice(root / "2-1", "12345\n", "0001\n", "0100\n");
    // Each malformed entry spoils one file and keeps the others valid, so a device that is skipped
    // can be skipped for that reason alone.
    makeDevice(root / "2-2", "2f7a\n", "zz01\n", "0100\n");
    makeDevice(root / "2-3", "2f7a\n", "0001\n", "");
    writeFile(root / "2-4" / "idVendor", "2f7a\n");
    writeFile(root / "2-4" / "idProduct", "0001\n");

    SysfsUsbDeviceList list(root);
    // The stale entry shows that list replaces what the vector held instead of appending to it.
    std::vector<UsbDeviceInfo> devices{{1, 2, 3}};
    ASSERT_TRUE(list.list(devices));
    // The order is that of the folder names, 1-1, 1-1.2, usb1, although usb1 was made first; a
    // directory iterator promises no order of its own.
    const std::vector<UsbDeviceInfo> expected{
        {0x2F7A, 0x4D10, 0x0107}, {0x0A12, 0xFFFF, 0x2000}, {0x1D6B, 0x0002, 0x0601}};
    EXPECT_EQ(devices, expected);
    EXPECT_EQ(hardwareIdText(devices[0]), "USB\\VID_2F7A&PID_4D10&REV_0107");
}

TEST(SysfsUsbDeviceList, MissingRootFails) {
    zt::test::TempDir sysfs;
    SysfsUsbDeviceList list(sysfs.path() / "absent");
    std::vector<UsbDeviceInfo> devices;
    EXPECT_FALSE(list.list(devices));

    // An empty bus folder is a success with no devices, which callers must be able to tell from a
    // folder that cannot be read.
    SysfsUsbDeviceList empty(sysfs.path());
    EXPECT_TRUE(empty.list(devices));
    EXPECT_TRUE(devices.empty());
}

// White space around the digits is accepted, but a 0x prefix, a sign, a second number or a fifth
// digit is not. "0000" gives the value 0, while an empty text gives no value.
TEST(SysfsUsbDeviceList, HexValues) {
    struct Case {
        const char* text;
        std::optional<std::uint16_t> value;
    } cases[] = {
        {"2f7a\n", 0x2F7A}, {"2F7A", 0x2F7A}, {" 1\n", 0x0001}, {"ffff\n", 0xFFFF}, {"0000\n", 0x0000}, {"", {}},
        {"\n", {}},         {"1 2", {}},      {"0x12", {}},     {"10000", {}},      {"-1", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(parseSysfsHex16(c.text), c.value) << '"' << c.text << '"';
}

// The real /sys/bus/usb/devices holds links into /sys/devices; a device unplugged while the list is read leaves a
// dangling link, and an id file that is not one may be long.
TEST(SysfsUsbDeviceList, FollowsTheLinksOfABusFolderLaidOutAsTheRealOne) {
    zt::test::TempDir sysfs;
    const auto devices = sysfs.path() / "devices" / "pci0000:00" / "0000:00:14.0";
    const auto bus = sysfs.path() / "bus" / "usb" / "devices";
    std::filesystem::create_directories(bus);
    makeDevice(devices / "usb1", "1d6b\n", "0002\n", "0602\n");
    makeDevice(devices / "usb1" / "1-2", "2f7a\n", "5530\n", "0100\n");
    makeDevice(devices / "usb1" / "1-2" / "1-2:1.0", "2f7a\n", "5530\n", "0100\n");
    makeDevice(devices / "usb1" / "1-3", std::string(40, '1'), "0001\n", "0100\n");  // too long for an id
    std::filesystem::create_directory_symlink(devices / "usb1", bus / "usb1");
    std::filesystem::create_directory_symlink(devices / "usb1" / "1-2", bus / "1-2");
    std::filesystem::create_directory_symlink(devices / "usb1" / "1-2" / "1-2:1.0", bus / "1-2:1.0");
    std::filesystem::create_directory_symlink(devices / "usb1" / "1-3", bus / "1-3");
    // The target 1-4 was never created, so this link dangles. It must cost only its own entry: the
    // list still succeeds with the two good devices.
    std::filesystem::create_directory_symlink(devices / "usb1" / "1-4", bus / "1-4");  // unplugged meanwhile

    SysfsUsbDeviceList list(bus);
    std::vector<UsbDeviceInfo> found;
    ASSERT_TRUE(list.list(found));
    EXPECT_EQ(found, (std::vector<UsbDeviceInfo>{{0x2F7A, 0x5530, 0x0100}, {0x1D6B, 0x0002, 0x0602}}));
}

}  // namespace test_usb_sysfs
