/*
 * Checks how USB serial bridges and hidraw nodes are located through sysfs. FakeSysfs builds
 * device folders with their id files, interfaces and class links in a temporary folder. The tests
 * then go both ways: from a vendor and product id down to the tty node, and from a hidraw node up
 * to the USB device it belongs to. Both ways give a UsbLocation of port and serial number, so the
 * two kinds of device can be compared by place.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/linux/serial_ports_sysfs.h"
#include "tests/support/temp_dir.h"

// Its own namespace: the test files of this folder compile as one unit.
namespace test_serial_ports_sysfs {

using namespace zt::platform;
namespace fs = std::filesystem;

namespace {

void writeFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A sysfs tree as the kernel lays it out: devices below their hubs under devices/, links to them from
// bus/usb/devices and from class/hidraw.
struct FakeSysfs {
    zt::test::TempDir dir;
    fs::path sys() const { return dir.path() / "sys"; }
    fs::path hub() const { return sys() / "devices/pci0000:00/0000:00:14.0/usb1/1-4"; }

    // Values end in a newline as in sysfs, so the reader has to strip it. An empty serial writes
    // no file, like a device without one. The returned path is the real folder, not the link, and
    // tty and hidraw build below it.
    fs::path device(const std::string& port, const std::string& vid, const std::string& pid,
                    const std::string& serial = {}) {
        const fs::path folder = hub() / port;
        writeFile(folder / "idVendor", vid + "\n");
        writeFile(folder / "idProduct", pid + "\n");
        if (!serial.empty()) writeFile(folder / "serial", serial + "\n");
        fs::create_directories(sys() / "bus/usb/devices");
        fs::create_directory_symlink(folder, sys() / "bus/usb/devices" / port);
        return folder;
    }
    // The interface folder repeats the device's name: for 1-4.3 the port ends up in
    // 1-4.3/1-4.3:1.0/ttyUSB1. A relative path of tty/ttyACM0 puts it one folder deeper.
    void tty(const fs::path& device, const std::string& relative) {
        fs::create_directories(device / (device.filename().string() + ":1.0") / relative);
    }
    // The device link ends at the HID folder, two levels below the folder with idVendor and
    // serial, so a lookup has to climb past the interface.
    void hidraw(const fs::path& device, const std::string& node) {
        const fs::path hid = device / (device.filename().string() + ":1.0") / "0003:2F7A:5345.0001";
        fs::create_directories(hid / "hidraw" / node);
        fs::create_directories(sys() / "class/hidraw" / node);
        fs::create_directory_symlink(hid, sys() / "class/hidraw" / node / "device");
    }
};

}  // namespace

TEST(SysfsSerialPorts, ListsBridgesOfTheIdsWithTheirPortAndLocation) {
    FakeSysfs s;
    s.tty(s.device("1-4.3", "0403", "6001", "A50285BI"), "ttyUSB1");
    s.device("1-4.4", "0403", "6001");  // no driver bound: no port
    s.tty(s.device("1-4.5", "0403", "6015"), "ttyUSB0");  // another product
    s.tty(s.device("1-4.6", "2f7a", "6001"), "tty/ttyACM0");  // another vendor, modem-class layout

    SysfsSerialPorts ports(s.sys(), "/dev");
    const auto found = ports.bridges(0x0403, 0x6001);
    // The ids leave 1-4.3 and 1-4.4. A bridge without a port is still reported, with an empty
    // node, so a caller can tell it from one that is not plugged in.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].location, (UsbLocation{"1-4.3", "A50285BI"}));
    EXPECT_EQ(found[0].node, "/dev/ttyUSB1");
    EXPECT_EQ(found[1].location, (UsbLocation{"1-4.4", ""}));
    EXPECT_EQ(found[1].node, "");
    ASSERT_EQ(ports.bridges(0x2F7A, 0x6001).size(), 1u);
    EXPECT_EQ(ports.bridges(0x2F7A, 0x6001)[0].node, "/dev/ttyACM0");
    EXPECT_TRUE(SysfsSerialPorts(s.dir.path() / "absent").bridges(0x0403, 0x6001).empty());
}

TEST(SysfsSerialPorts, TracesAHidrawNodeBackToItsUsbDevice) {
    FakeSysfs s;
    s.hidraw(s.device("1-4.1", "2f7a", "5345", "M1"), "hidraw3");
    SysfsSerialPorts ports(s.sys(), "/dev");
    EXPECT_EQ(ports.locationOfHid("/dev/hidraw3"), (UsbLocation{"1-4.1", "M1"}));
    EXPECT_EQ(ports.locationOfHid("/dev/hidraw9"), std::nullopt);
    EXPECT_EQ(ports.locationOfHid("sim:bus/0/if/0"), std::nullopt);
    // The last part names a node that exists, but the path is not directly /dev/hidrawN and is
    // refused.
    EXPECT_EQ(ports.locationOfHid("/dev/../sys/hidraw3"), std::nullopt);
}

}  // namespace test_serial_ports_sysfs
