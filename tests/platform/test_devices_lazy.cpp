// HID and raw USB that load the device module on first use.
#include <gtest/gtest.h>

#include "core/support/files.h"
#include "platform/linux/devices_lazy.h"
#include "tests/support/temp_dir.h"

using namespace zt;
namespace fs = std::filesystem;

TEST(LazyDevices, NothingIsLoadedUntilADeviceIsLookedForThenTheModuleAnswers) {
    // The first path does not exist, so the module has to move on to the second; failure() stays
    // empty all the same, as checked below.
    platform::DeviceModule module({"/nonexistent/zarn-tessivar-devices.so", ZT_DEVICE_MODULE_PATH});
    // Both objects share one module, so a load through either counts for both.
    platform::LazyHid hid(module);
    platform::LazyUsbBus bus(module);
    // Closing a bus that was never opened must not load the module.
    bus.close();
    EXPECT_FALSE(module.loaded());

    // hidapi's own refusal comes through, not a missing module.
    const platform::HidOpenResult refused = hid.openDevice("/dev/null");
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.error.find("is not a hidraw device"), std::string::npos) << refused.error;
    EXPECT_TRUE(module.loaded());
    EXPECT_TRUE(module.failure().empty()) << module.failure();

    // The module's bus, as libusb's: nothing listed before it is opened.
    std::vector<platform::UsbBusDevice> devices{{}};
    const platform::UsbResult listed = bus.list(devices);
    EXPECT_EQ(listed.status, platform::UsbStatus::Unavailable);
    // The status is the same as for a missing module, so the message has to tell the two apart.
    EXPECT_EQ(listed.message.find("device module"), std::string::npos) << listed.message;
    EXPECT_TRUE(devices.empty());
}

TEST(LazyDevices, WithoutTheModuleNoDeviceIsFoundAndEveryOpenSaysWhy) {
    test::TempDir dir;
    const fs::path notAModule = dir.path() / "zarn-tessivar-devices.so";
    ASSERT_TRUE(support::writeFileAtomically(notAModule, "not a shared object"));
    // The paths of the last two cases exist, so finding a file is not enough: it must load and
    // have the entry points.
    struct Case {
        const char* name;
        std::vector<fs::path> paths;
    } cases[] = {
        {"missing", {dir.path() / "missing.so"}},
        {"relative", {"zarn-tessivar-devices.so"}},
        {"not a shared object", {notAModule}},
        // A shared object without the module's entry points.
        {"another module", {ZT_HTTPS_MODULE_PATH}},
    };
    for (const auto& c : cases) {
        platform::DeviceModule module(c.paths);
        platform::LazyHid hid(module);
        platform::LazyUsbBus bus(module);
        // The calls are made twice, so a failed load must go on giving the same answers.
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_TRUE(hid.enumerate().empty()) << c.name;
            const platform::HidOpenResult opened = hid.openDevice("/dev/hidraw0");
            EXPECT_FALSE(opened) << c.name;
            EXPECT_NE(opened.error.find("HID unavailable"), std::string::npos) << c.name << ": " << opened.error;
            const platform::UsbResult open = bus.open();
            EXPECT_EQ(open.status, platform::UsbStatus::Unavailable) << c.name;
            EXPECT_NE(open.message.find("USB unavailable"), std::string::npos) << c.name << ": " << open.message;
            std::vector<platform::UsbBusDevice> devices{{}};
            EXPECT_EQ(bus.list(devices).status, platform::UsbStatus::Unavailable) << c.name;
            EXPECT_TRUE(devices.empty()) << c.name;
            std::unique_ptr<platform::IUsbDevice> device;
            // A failed open must leave the pointer null.
            EXPECT_EQ(bus.openDevice("1-1", device).status, platform::UsbStatus::Unavailable) << c.name;
            EXPECT_FALSE(device) << c.name;
            bus.close();
        }
        EXPECT_FALSE(module.loaded()) << c.name;
        EXPECT_FALSE(module.failure().empty()) << c.name;
    }
}

TEST(LazyDevices, TheModuleIsLookedForBesideTheExecutableThenInTheInstalledLibraryFolder) {
    const auto paths = platform::DefaultDeviceModulePaths();
    ASSERT_EQ(paths.size(), 2u);
    // The link leads to the running binary, so the first path does not depend on the working
    // directory.
    EXPECT_EQ(paths[0], fs::read_symlink("/proc/self/exe").parent_path() / "zarn-tessivar-devices.so");
    // Only the last folder and the file name are fixed; the folders above them are left open.
    EXPECT_TRUE(paths[1].is_absolute());
    EXPECT_EQ(paths[1].filename(), "zarn-tessivar-devices.so");
    EXPECT_EQ(paths[1].parent_path().filename(), "zarn-tessivar");
}
