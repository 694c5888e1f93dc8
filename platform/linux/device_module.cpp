// The entry points of the device module (see device_module.h); the only symbols it exports.
#include "platform/linux/device_module.h"

#include <new>
#include <type_traits>

#include "platform/linux/hid_hidapi.h"
#include "platform/linux/usb_libusb.h"

extern "C" {

// Creates the hidapi object inside the module and hands it out as a bare pointer. A failed
// allocation gives null. The caller returns the pointer through the matching destroy function, so
// that new and delete run in the same module.
__attribute__((visibility("default"))) zt::platform::IHid* zt_devices_hid_create() {
    return new (std::nothrow) zt::platform::HidapiHid();
}

__attribute__((visibility("default"))) void zt_devices_hid_destroy(zt::platform::IHid* hid) { delete hid; }

// A null folder gives null just as a failed allocation does, so the caller has a single case to
// test.
__attribute__((visibility("default"))) zt::platform::IUsbBus* zt_devices_usb_create(const char* sysfsDevices) {
    return sysfsDevices ? new (std::nothrow) zt::platform::LibusbBus(sysfsDevices) : nullptr;
}

__attribute__((visibility("default"))) void zt_devices_usb_destroy(zt::platform::IUsbBus* bus) { delete bus; }
}

// The signatures the loader expects.
static_assert(std::is_same_v<decltype(&zt_devices_hid_create), zt::platform::DeviceModuleHidCreate>);
// The loader casts bare symbol addresses to these types, where no compiler can check them, so a
// changed signature has to stop the build here.
static_assert(std::is_same_v<decltype(&zt_devices_hid_destroy), zt::platform::DeviceModuleHidDestroy>);
static_assert(std::is_same_v<decltype(&zt_devices_usb_create), zt::platform::DeviceModuleUsbCreate>);
static_assert(std::is_same_v<decltype(&zt_devices_usb_destroy), zt::platform::DeviceModuleUsbDestroy>);
