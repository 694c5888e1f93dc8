#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zt::platform {

struct UsbDeviceInfo {
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::uint16_t revision = 0;  // bcdDevice

    bool operator==(const UsbDeviceInfo&) const = default;
};

// The hardware-id text of a USB device, "USB\VID_%04X&PID_%04X&REV_%04X".
std::string hardwareIdText(const UsbDeviceInfo& device);

// The present USB devices (not their interfaces).
class IUsbDeviceList {
  public:
    virtual ~IUsbDeviceList() = default;
    // false when the list cannot be obtained.
    virtual bool list(std::vector<UsbDeviceInfo>& out) = 0;
};

}  // namespace zt::platform
