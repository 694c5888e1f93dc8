/*
 * Checks the libusb side of the Linux USB code without hardware. The first test lays out a small
 * sysfs tree in a temporary folder and asks BluetoothAdapterInUse for a reason to leave the
 * adapter alone; a callback stands in for the query whether an hci device is up. The second test
 * uses a LibusbBus before it is opened.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "platform/linux/usb_libusb.h"
#include "tests/support/temp_dir.h"

using namespace zt::platform;

namespace {

// An interface folder of sysfs bound to driver, with the HCI devices named.
void makeInterface(const std::filesystem::path& root, const std::string& name, const std::string& driver,
                   std::initializer_list<const char*> hcis) {
    const auto folder = root / name;
    std::filesystem::create_directories(folder / "bluetooth");
    std::filesystem::create_directories(root / "drivers" / driver);
    // The driver's name appears nowhere but in the target of this link, so the code under test can
    // learn the binding only by following it.
    std::filesystem::create_directory_symlink(root / "drivers" / driver, folder / "driver");
    for (const char* hci : hcis) std::filesystem::create_directories(folder / "bluetooth" / hci);
}

}  // namespace

TEST(BluetoothAdapterInUse, OnlyABtusbInterfaceWithAnHciDeviceUpKeepsTheAdapterFromUs) {
    struct Case {
        const char* name;
        std::string driver;
        std::initializer_list<const char*> hcis;
        std::optional<bool> up;
        std::optional<std::string> reason;  // part of it
    };
    const Case cases[] = {
        {"up", "btusb", {"hci0"}, true, "interface 1-4:1.0 is bound to btusb and hci0 is up"},
        {"down", "btusb", {"hci0"}, false, std::nullopt},
        {"state unknown counts as up", "btusb", {"hci3"}, std::nullopt, "hci3 may be up"},
        {"no hci device", "btusb", {}, true, std::nullopt},
        {"another driver", "usbhid", {"hci0"}, true, std::nullopt},
        {"not an hci name", "btusb", {"hcix"}, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zt::test::TempDir sysfs;
        makeInterface(sysfs.path(), "1-4:1.0", c.driver, c.hcis);
        // A device further down the same chain is another device.
        makeInterface(sysfs.path(), "1-4.1:1.0", "btusb", {"hci9"});
        // The callback gets the number out of the folder's name, so hci3 asks for index 3. An
        // empty optional means the state could not be told, which has to count as up.
        const auto reason = BluetoothAdapterInUse(sysfs.path(), "1-4", [&](int index) {
            return index == 9 ? std::optional<bool>(false) : c.up;
        });
        // Both sides must agree before the text is compared, since c.reason is dereferenced below.
        ASSERT_EQ(reason.has_value(), c.reason.has_value()) << reason.value_or("");
        if (reason) {
            EXPECT_NE(reason->find(*c.reason), std::string::npos) << *reason;
        }
    }
}

TEST(LibusbBus, TheBusListsNothingBeforeItIsOpened) {
    LibusbBus bus;
    std::vector<UsbBusDevice> devices;
    EXPECT_EQ(bus.list(devices).status, UsbStatus::Unavailable);
    std::unique_ptr<IUsbDevice> device;
    EXPECT_EQ(bus.openDevice("1-1", device).status, UsbStatus::Unavailable);
    // A failed openDevice must leave the caller's pointer empty, not only return an error.
    EXPECT_FALSE(device);
}
