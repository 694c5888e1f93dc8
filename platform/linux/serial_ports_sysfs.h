#pragma once
#include <filesystem>

#include "platform/serial_ports.h"

namespace zt::platform {

// USB serial bridges as sysfs shows them: the USB devices under <sys>/bus/usb/devices with their ids, port path
// and serial number, and the tty node ("ttyUSB0", "ttyACM0") that a driver made below one of their interfaces. A
// hidraw node is traced back to its USB device through <sys>/class/hidraw/<node>/device.
class SysfsSerialPorts final : public ISerialPorts {
  public:
    explicit SysfsSerialPorts(std::filesystem::path sys = "/sys", std::filesystem::path dev = "/dev");

    std::vector<UsbSerialBridge> bridges(std::uint16_t vendorId, std::uint16_t productId) override;
    std::optional<UsbLocation> locationOfHid(const std::string& hidPath) override;

  private:
    std::filesystem::path sys_;
    std::filesystem::path dev_;
};

}  // namespace zt::platform
