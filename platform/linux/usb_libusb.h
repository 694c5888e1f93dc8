#pragma once
// The USB bus on libusb-1.0. Devices are named by their port chain, as sysfs names them; a device the system uses
// as a Bluetooth adapter (an interface bound to btusb with an HCI device that is up) is listed as in use, so that
// the caller can leave the kernel's driver to an adapter the system relies on.
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "platform/usb_transport.h"

struct libusb_context;

namespace zt::platform {

// Whether the device at port is a Bluetooth adapter in use by the system: one of its interfaces (sysfs folders
// "<port>:<config>.<interface>") is bound to btusb and carries an HCI device ("bluetooth/hciN") that is up.
// hciUp answers for an HCI device index; nullopt (it cannot tell) counts as up. The reason names the interface
// and the HCI device; nullopt when the device is free.
std::optional<std::string> BluetoothAdapterInUse(const std::filesystem::path& sysfsDevices, const std::string& port,
                                                 const std::function<std::optional<bool>(int hciIndex)>& hciUp);
// The kernel's answer for an HCI device index (HCIGETDEVINFO on a Bluetooth socket); nullopt when it gives none.
std::optional<bool> KernelHciDeviceUp(int hciIndex);

class LibusbBus final : public IUsbBus {
  public:
    explicit LibusbBus(std::filesystem::path sysfsDevices = "/sys/bus/usb/devices");
    ~LibusbBus() override;
    LibusbBus(const LibusbBus&) = delete;
    LibusbBus& operator=(const LibusbBus&) = delete;

    UsbResult open() override;
    void close() override;
    UsbResult list(std::vector<UsbBusDevice>& devices) override;
    UsbResult openDevice(const std::string& port, std::unique_ptr<IUsbDevice>& device) override;

  private:
    const std::filesystem::path sysfs_;
    std::mutex mutex_;
    libusb_context* context_ = nullptr;
    int opens_ = 0;
};

}  // namespace zt::platform
