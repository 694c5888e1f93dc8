#pragma once
// The USB bus on libusb-1.0. Devices are named by their port chain, as sysfs names them; a device the system uses
// as a Bluetooth adapter (an interface bound to btusb with an HCI device that is up) is listed as in use, so that
// the caller can leave the kernel's driver to an adapter the system relies on.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "platform/usb_transport.h"

struct libusb_context;

namespace zt::platform {

// The HCI device information HCIGETDEVINFO writes on a raw HCI socket: the kernel's struct hci_dev_info, field
// for field, as the BlueZ headers declare it (flags at byte 16, 92 bytes in all).
struct HciDeviceStats {
    std::uint32_t errRx, errTx, cmdTx, evtRx, aclTx, aclRx, scoTx, scoRx, byteRx, byteTx;
};
struct HciDeviceInfo {
    std::uint16_t devId;
    char name[8];
    std::uint8_t address[6];
    std::uint32_t flags;
    std::uint8_t type;
    std::uint8_t features[8];
    std::uint32_t packetTypes;
    std::uint32_t linkPolicy;
    std::uint32_t linkMode;
    std::uint16_t aclMtu;
    std::uint16_t aclPackets;
    std::uint16_t scoMtu;
    std::uint16_t scoPackets;
    HciDeviceStats stat;
};
static_assert(sizeof(HciDeviceInfo) == 92 && offsetof(HciDeviceInfo, flags) == 16,
              "HciDeviceInfo must have the kernel's layout");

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
