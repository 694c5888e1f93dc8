#pragma once
#include <filesystem>
#include <optional>

#include "platform/usb_devices.h"

namespace zt::platform {

// The USB devices the kernel lists under /sys/bus/usb/devices: each device folder ("1-1", "usb2") holds idVendor,
// idProduct and bcdDevice as hex text; interface folders ("1-1:1.0") are left out.
class SysfsUsbDeviceList final : public IUsbDeviceList {
  public:
    explicit SysfsUsbDeviceList(std::filesystem::path root = "/sys/bus/usb/devices");

    // Devices in the order of their folder names. A folder whose id files are missing or malformed is skipped.
    bool list(std::vector<UsbDeviceInfo>& out) override;

  private:
    std::filesystem::path root_;
};

// The value of a sysfs id file: 1 to 4 hex digits, blanks and a line end around them allowed.
std::optional<std::uint16_t> parseSysfsHex16(const std::string& text);

}  // namespace zt::platform
