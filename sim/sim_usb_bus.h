#pragma once
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/hid.h"
#include "platform/usb_devices.h"
#include "sim/sim_hid_device.h"

namespace zt::sim {

// A simulated USB bus: devices (vendor id, product id, revision), each with zero or more simulated HID interfaces,
// seen through the same interfaces as the real bus. Device n's interface m has the path "sim:bus/n/if/m" (both
// counted from 0 in the order they were added); paths never change. A read with nothing queued waits its time-out
// on the bus clock and returns 0, so a read never hangs and, on a VirtualClock, costs no real time.
// Safe to use from several threads at once. The bus outlives every handle it opened.
class SimUsbBus final : public platform::IHid, public platform::IUsbDeviceList {
  public:
    explicit SimUsbBus(platform::IClock& clock);
    ~SimUsbBus() override;

    // Adds a device; returns its number.
    int addDevice(const platform::UsbDeviceInfo& identity, std::vector<std::shared_ptr<SimHidDevice>> interfaces = {});
    // Adds an interface to device number device; returns its path ("" when there is no such device).
    std::string addInterface(int device, std::shared_ptr<SimHidDevice> hid);
    static std::string interfacePath(int device, int interfaceIndex);
    std::shared_ptr<SimHidDevice> interfaceAt(int device, int interfaceIndex) const;
    int deviceCount() const;

    // A device that comes back with other ids (after a firmware update, in another mode).
    void setIdentity(int device, const platform::UsbDeviceInfo& identity);

    // The whole device (all its interfaces and its USB entry) is gone; handles opened before stay dead.
    void unplug(int device);
    // Once the bus clock has moved on by after, the device leaves the bus (handles opened before stay dead) and is
    // found again at once as a new device, listed after every other: a new number and new paths, the same ids and
    // interfaces. Returns the new number (-1 when there is no such device).
    int reenumerate(int device, platform::IClock::duration after);
    // Gone, and back once the bus clock has moved on by delay.
    void unplugFor(int device, platform::IClock::duration delay);
    void replug(int device);

    // Makes list() fail (the USB device list cannot be read).
    void setListFails(bool fails);

    platform::IClock& clock() const { return clock_; }

    // IHid
    std::vector<platform::HidDeviceInfo> enumerate(std::uint16_t vendorId = 0, std::uint16_t productId = 0) override;
    platform::HidOpenResult openDevice(const std::string& path) override;

    // IUsbDeviceList: the present devices. A device all of whose HID interfaces are unplugged counts as unplugged.
    bool list(std::vector<platform::UsbDeviceInfo>& out) override;

    // For the handles: whether device is present and has not been unplugged since generation.
    bool deviceUsable(int device, std::uint64_t generation) const;

  private:
    struct Device {
        platform::UsbDeviceInfo identity;
        std::vector<std::shared_ptr<SimHidDevice>> interfaces;
        bool unplugged = false;
        std::optional<platform::IClock::time_point> reappearAt;
        std::optional<platform::IClock::time_point> goneAt;
        std::uint64_t generation = 0;
    };

    bool presentLocked(Device& device) const;

    platform::IClock& clock_;
    mutable std::mutex mutex_;
    mutable std::vector<Device> devices_;
    bool listFails_ = false;
};

}  // namespace zt::sim
