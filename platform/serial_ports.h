#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zt::platform {

// Where a USB device sits: its port path as the kernel names it ("1-4.3": bus 1, root port 4, hub port 3) and
// the serial number it reports (empty when it reports none).
struct UsbLocation {
    std::string port;
    std::string serial;

    bool operator==(const UsbLocation&) const = default;
};

// A USB serial bridge (a USB device with a serial-port function) and the port node the system made for it.
struct UsbSerialBridge {
    UsbLocation location;
    std::string node;  // "/dev/ttyUSB0"; empty when no driver has made a port for it
};

// The USB serial bridges present, and where the USB devices behind HID interfaces sit, so that a bridge can be
// tied to the unit it belongs to.
class ISerialPorts {
  public:
    virtual ~ISerialPorts() = default;
    // The present USB devices of vendorId:productId, each with its port node; empty when there is none or the
    // list cannot be read.
    virtual std::vector<UsbSerialBridge> bridges(std::uint16_t vendorId, std::uint16_t productId) = 0;
    // The USB device behind the HID interface at hidPath (a path IHid listed); nothing when it cannot be told.
    virtual std::optional<UsbLocation> locationOfHid(const std::string& hidPath) = 0;
};

}  // namespace zt::platform
