#pragma once
// HID and raw USB that load the device module (device_module.h) when they are first used, so that the program's
// start pays neither for loading hidapi, libusb and libudev nor for initialising them.
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/hid.h"
#include "platform/usb_transport.h"

namespace zt::platform {

// The device module, loaded once by whichever of its users comes first; it stays loaded.
class DeviceModule {
  public:
    struct Entries;
    // The module is looked for at each of modulePaths in turn; none given: DefaultDeviceModulePaths().
    explicit DeviceModule(std::vector<std::filesystem::path> modulePaths = {});
    ~DeviceModule();
    DeviceModule(const DeviceModule&) = delete;
    DeviceModule& operator=(const DeviceModule&) = delete;

    // The module's entry points, loading it on the first call; null when it cannot be loaded.
    const Entries* entries();
    // Why the module could not be loaded; empty while it has not been tried or when it was loaded.
    std::string failure() const;
    // Whether the module has been loaded.
    bool loaded() const;

  private:
    std::vector<std::filesystem::path> modulePaths_;
    mutable std::mutex mutex_;
    bool tried_ = false;
    std::unique_ptr<Entries> entries_;
    std::string failure_;
};

// IHid through the module. Without the module no interface is listed and every open fails with the reason.
class LazyHid final : public IHid {
  public:
    explicit LazyHid(DeviceModule& module) : module_(module) {}
    ~LazyHid() override;
    LazyHid(const LazyHid&) = delete;
    LazyHid& operator=(const LazyHid&) = delete;

    std::vector<HidDeviceInfo> enumerate(std::uint16_t vendorId = 0, std::uint16_t productId = 0) override;
    HidOpenResult openDevice(const std::string& path) override;

  private:
    IHid* hid();

    DeviceModule& module_;
    std::mutex mutex_;
    bool tried_ = false;
    IHid* hid_ = nullptr;
};

// IUsbBus through the module, on the given sysfs folder of the USB devices. Without the module every call but
// close() answers Unavailable with the reason.
class LazyUsbBus final : public IUsbBus {
  public:
    explicit LazyUsbBus(DeviceModule& module, std::filesystem::path sysfsDevices = "/sys/bus/usb/devices")
        : module_(module), sysfs_(std::move(sysfsDevices)) {}
    ~LazyUsbBus() override;
    LazyUsbBus(const LazyUsbBus&) = delete;
    LazyUsbBus& operator=(const LazyUsbBus&) = delete;

    UsbResult open() override;
    void close() override;
    UsbResult list(std::vector<UsbBusDevice>& devices) override;
    UsbResult openDevice(const std::string& port, std::unique_ptr<IUsbDevice>& device) override;

  private:
    // The bus of the module, made on the first call that needs one; null when the module cannot be loaded.
    IUsbBus* bus(bool make);
    UsbResult unavailable() const;

    DeviceModule& module_;
    const std::filesystem::path sysfs_;
    std::mutex mutex_;
    bool tried_ = false;
    IUsbBus* bus_ = nullptr;
};

// Where the module lies: beside the executable (the build tree, a portable copy), then in the program's library
// folder of an installation.
std::vector<std::filesystem::path> DefaultDeviceModulePaths();

}  // namespace zt::platform
