#pragma once
#include "platform/clock.h"
#include "platform/linux/devices_lazy.h"
#include "platform/linux/dfu_unavailable.h"
#include "platform/flash_loader_spawn.h"
#include "platform/linux/https_lazy.h"
#include "platform/linux/removable_drives_linux.h"
#include "platform/linux/serial_ports_sysfs.h"
#include "platform/linux/shell_xdg.h"
#include "platform/linux/time_zone_linux.h"
#include "platform/linux/usb_sysfs.h"
#include "platform/platform.h"

namespace zt::platform {

// The real outside world of a Linux PC.
class LinuxPlatform {
  public:
    explicit LinuxPlatform(HttpsOptions httpsOptions = {})
        : hid_(devices_), https_(std::move(httpsOptions)), usbBus_(devices_) {}
    LinuxPlatform(const LinuxPlatform&) = delete;
    LinuxPlatform& operator=(const LinuxPlatform&) = delete;

    // The DFU channel's protocol lives above the platform (core/link/dfu/usb_dfu_channel.h): the program builds
    // it on usbBus() and hands it in. Without it the channel answers Unavailable.
    Platform platform(IDfuChannel& dfu);
    Platform platform() { return platform(unavailableDfu_); }
    // Raw USB (libusb), loaded and initialised on its first open().
    IUsbBus& usbBus() { return usbBus_; }

  private:
    SteadyClock clock_;
    // hidapi, libusb and libudev are loaded when a device is first looked for.
    DeviceModule devices_;
    LazyHid hid_;
    SysfsUsbDeviceList usb_;
    LinuxTimeZone timeZone_;
    XdgShell shell_;
    // libcurl is loaded on the first request.
    LazyHttpsClient https_;
    LazyUsbBus usbBus_;
    UnavailableDfuChannel unavailableDfu_;
    LinuxRemovableDrives removableDrives_;
    SysfsSerialPorts serialPorts_;
    SpawnedFlashLoader flashLoader_;
};

}  // namespace zt::platform
