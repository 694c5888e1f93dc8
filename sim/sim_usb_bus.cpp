/*
 * Keeps a table of simulated USB devices and answers for it both as a HID enumerator and as a USB
 * device list. A device's number is its index in the table and part of its interface paths, which
 * openDevice parses back to find the model and wrap it in a SimHandle. No timer runs: planned
 * departures and returns are stored as clock times, and presentLocked applies them when a query
 * looks at the device. A departure raises the device's generation, which cuts off handles opened
 * before it. mutex_ guards the table and is not held while interface models are called.
 */
#include "sim/sim_usb_bus.h"

#include <algorithm>
#include <charconv>

namespace zt::sim {

namespace {

// An open handle, tied to the device's generation at opening time. Once that has moved on,
// transfers fail with -1 even if the device is back, and the host must open the path again. The
// handle shares ownership of the interface but merely refers to the bus, which must outlive it.
class SimHandle final : public platform::IHidDevice {
  public:
    SimHandle(const SimUsbBus& bus, int device, std::uint64_t deviceGeneration, std::shared_ptr<SimHidDevice> hid)
        : bus_(bus),
          device_(device),
          deviceGeneration_(deviceGeneration),
          hid_(std::move(hid)),
          hidGeneration_(hid_->generation()) {}

    int write(std::span<const std::uint8_t> data) override {
        if (!alive()) return -1;
        return hid_->hostWrite(hidGeneration_, data);
    }

    int read(std::span<std::uint8_t> data, int timeoutMs) override {
        if (!alive()) return -1;
        const SimHidDevice::Transfer first = hid_->hostRead(hidGeneration_, data, true);
        if (!first.waitForInput) return first.result;
        // Sleeps the whole timeout in one go on the bus clock, then checks again that the device
        // is still there and tries once more. A timeout of zero or less goes straight to the
        // second try.
        if (timeoutMs > 0) bus_.clock().sleep(std::chrono::milliseconds(timeoutMs));
        if (!alive()) return -1;
        return hid_->hostRead(hidGeneration_, data, false).result;
    }

    int getInputReport(std::span<std::uint8_t> data) override {
        if (!alive()) return -1;
        return hid_->hostGetInputReport(hidGeneration_, data);
    }

    int setFeatureReport(std::span<const std::uint8_t> data) override {
        if (!alive()) return -1;
        return hid_->hostSetFeature(hidGeneration_, data);
    }

    int getFeatureReport(std::span<std::uint8_t> data) override {
        if (!alive()) return -1;
        return hid_->hostGetFeature(hidGeneration_, data);
    }

  private:
    bool alive() const { return bus_.deviceUsable(device_, deviceGeneration_); }

    const SimUsbBus& bus_;
    const int device_;
    const std::uint64_t deviceGeneration_;
    const std::shared_ptr<SimHidDevice> hid_;
    const std::uint64_t hidGeneration_;
};

bool parseIndex(std::string_view text, int& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first non-digit and accepts a minus sign, so "1x" and "-1" are
    // refused here; a number too large for int fails through ec.
    return ec == std::errc() && end == text.data() + text.size() && !text.empty() && value >= 0;
}

// "sim:bus/<n>/if/<m>"
bool parsePath(const std::string& path, int& device, int& interfaceIndex) {
    constexpr std::string_view kHead = "sim:bus/";
    constexpr std::string_view kMiddle = "/if/";
    std::string_view rest(path);
    if (!rest.starts_with(kHead)) return false;
    rest.remove_prefix(kHead.size());
    // For "sim:bus/2/if/0" the rest is now "2/if/0", which gives device 2 and interface 0. Whether
    // they exist is for openDevice to check.
    const auto middle = rest.find(kMiddle);
    if (middle == std::string_view::npos) return false;
    return parseIndex(rest.substr(0, middle), device) &&
           parseIndex(rest.substr(middle + kMiddle.size()), interfaceIndex);
}

}  // namespace

SimUsbBus::SimUsbBus(platform::IClock& clock) : clock_(clock) {}

SimUsbBus::~SimUsbBus() = default;

int SimUsbBus::addDevice(const platform::UsbDeviceInfo& identity,
                         std::vector<std::shared_ptr<SimHidDevice>> interfaces) {
    int number;
    {
        std::lock_guard guard(mutex_);
        // No method here erases a device, so the index stays valid as its number.
        number = static_cast<int>(devices_.size());
        devices_.push_back(Device{identity, {}, false, std::nullopt, std::nullopt, 0});
    }
    for (auto& hid : interfaces) addInterface(number, std::move(hid));
    return number;
}

std::string SimUsbBus::addInterface(int device, std::shared_ptr<SimHidDevice> hid) {
    if (hid == nullptr) return {};
    // The clock is attached before the interface can be reached through the bus.
    hid->attachClock(clock_);
    std::lock_guard guard(mutex_);
    if (device < 0 || device >= static_cast<int>(devices_.size())) return {};
    auto& interfaces = devices_[device].interfaces;
    interfaces.push_back(std::move(hid));
    return interfacePath(device, static_cast<int>(interfaces.size()) - 1);
}

std::string SimUsbBus::interfacePath(int device, int interfaceIndex) {
    return "sim:bus/" + std::to_string(device) + "/if/" + std::to_string(interfaceIndex);
}

std::shared_ptr<SimHidDevice> SimUsbBus::interfaceAt(int device, int interfaceIndex) const {
    std::lock_guard guard(mutex_);
    if (device < 0 || device >= static_cast<int>(devices_.size())) return nullptr;
    const auto& interfaces = devices_[device].interfaces;
    if (interfaceIndex < 0 || interfaceIndex >= static_cast<int>(interfaces.size())) return nullptr;
    return interfaces[interfaceIndex];
}

int SimUsbBus::deviceCount() const {
    std::lock_guard guard(mutex_);
    return static_cast<int>(devices_.size());
}

void SimUsbBus::setIdentity(int device, const platform::UsbDeviceInfo& identity) {
    std::lock_guard guard(mutex_);
    if (device >= 0 && device < static_cast<int>(devices_.size())) devices_[device].identity = identity;
}

void SimUsbBus::unplug(int device) {
    std::lock_guard guard(mutex_);
    if (device < 0 || device >= static_cast<int>(devices_.size())) return;
    Device& d = devices_[device];
    d.unplugged = true;
    // Planned changes are cancelled too, so the device stays away until replug or a later
    // unplugFor brings it back.
    d.reappearAt.reset();
    d.goneAt.reset();
    ++d.generation;
}

// Plans a move to a new number: the old entry leaves and its copy appears at the same clock time,
// both sharing the interface models. With the clock at 100 ms and a delay of 50 ms, a query at 149
// ms finds the old number and one at 150 ms the new. Returns the new number, or -1 for an unknown
// device.
int SimUsbBus::reenumerate(int device, platform::IClock::duration after) {
    const auto at = clock_.now() + after;
    std::lock_guard guard(mutex_);
    if (device < 0 || device >= static_cast<int>(devices_.size())) return -1;
    devices_[device].goneAt = at;
    Device again{devices_[device].identity, devices_[device].interfaces, true, at, std::nullopt, 0};
    devices_.push_back(std::move(again));
    return static_cast<int>(devices_.size()) - 1;
}

void SimUsbBus::unplugFor(int device, platform::IClock::duration delay) {
    const auto reappearAt = clock_.now() + delay;
    unplug(device);
    std::lock_guard guard(mutex_);
    // Set after unplug, which clears reappearAt. A delay of zero brings the device back at the
    // next query, but handles opened before stay cut off.
    if (device >= 0 && device < static_cast<int>(devices_.size())) devices_[device].reappearAt = reappearAt;
}

void SimUsbBus::replug(int device) {
    std::lock_guard guard(mutex_);
    if (device < 0 || device >= static_cast<int>(devices_.size())) return;
    // The generation is left alone, so handles from before the unplug do not revive.
    devices_[device].unplugged = false;
    devices_[device].reappearAt.reset();
}

void SimUsbBus::setListFails(bool fails) {
    std::lock_guard guard(mutex_);
    listFails_ = fails;
}

// Applies the changes that have come due, then tells whether the device is plugged in. The caller
// must hold mutex_, since this writes to the device although the method is const. The departure
// comes first and drops a planned return, so when both are due the device ends up away.
bool SimUsbBus::presentLocked(Device& device) const {
    if (device.goneAt && clock_.now() >= *device.goneAt) {
        device.goneAt.reset();
        device.unplugged = true;
        device.reappearAt.reset();
        ++device.generation;
    }
    if (device.unplugged && device.reappearAt && clock_.now() >= *device.reappearAt) {
        device.unplugged = false;
        device.reappearAt.reset();
    }
    return !device.unplugged;
}

bool SimUsbBus::deviceUsable(int device, std::uint64_t generation) const {
    std::lock_guard guard(mutex_);
    if (device < 0 || device >= static_cast<int>(devices_.size())) return false;
    Device& d = devices_[device];
    // presentLocked has to run first, because a departure that is due raises the generation
    // compared here.
    return presentLocked(d) && d.generation == generation;
}

std::vector<platform::HidDeviceInfo> SimUsbBus::enumerate(std::uint16_t vendorId, std::uint16_t productId) {
    struct Candidate {
        platform::HidDeviceInfo info;
        std::shared_ptr<SimHidDevice> hid;
    };
    std::vector<Candidate> candidates;
    {
        // The interfaces are asked outside the bus lock: a model's hooks run under its own lock and may call
        // into the bus.
        std::lock_guard guard(mutex_);
        for (int n = 0; n < static_cast<int>(devices_.size()); ++n) {
            Device& d = devices_[n];
            if (!presentLocked(d)) continue;
            // An id of 0 matches any vendor, and likewise any product below.
            if (vendorId != 0 && d.identity.vendorId != vendorId) continue;
            if (productId != 0 && d.identity.productId != productId) continue;
            for (int m = 0; m < static_cast<int>(d.interfaces.size()); ++m) {
                const auto& hid = d.interfaces[m];
                platform::HidDeviceInfo info;
                // n counts absent devices as well, so a path does not shift when another device
                // leaves.
                info.path = interfacePath(n, m);
                info.vendorId = d.identity.vendorId;
                info.productId = d.identity.productId;
                info.releaseNumber = d.identity.revision;
                candidates.push_back({std::move(info), hid});
            }
        }
    }
    std::vector<platform::HidDeviceInfo> result;
    for (auto& candidate : candidates) {
        const SimHidDevice& hid = *candidate.hid;
        if (!hid.present()) continue;
        platform::HidDeviceInfo& info = candidate.info;
        info.usagePage = hid.usagePage();
        info.usage = hid.usage();
        info.interfaceNumber = hid.interfaceNumber();
        info.featureReportLength = hid.featureReportLength();
        info.reportDescriptor = hid.reportDescriptor();
        result.push_back(std::move(info));
    }
    return result;
}

platform::HidOpenResult SimUsbBus::openDevice(const std::string& path) {
    int device = 0;
    int interfaceIndex = 0;
    if (!parsePath(path, device, interfaceIndex)) return {nullptr, path + " is no path of the simulated bus"};
    std::shared_ptr<SimHidDevice> hid;
    std::uint64_t generation = 0;
    {
        std::lock_guard guard(mutex_);
        if (device >= static_cast<int>(devices_.size())) return {nullptr, path + ": no such device"};
        Device& d = devices_[device];
        if (!presentLocked(d) || interfaceIndex >= static_cast<int>(d.interfaces.size()))
            return {nullptr, path + ": device unplugged or no such interface"};
        hid = d.interfaces[interfaceIndex];
        // Read under the same lock as the presence check, so an unplug right after this leaves the
        // handle with an outdated generation and its transfers fail.
        generation = d.generation;
    }
    if (!hid->present()) return {nullptr, path + ": interface unplugged"};
    return {std::make_unique<SimHandle>(*this, device, generation, std::move(hid)), {}};
}

bool SimUsbBus::list(std::vector<platform::UsbDeviceInfo>& out) {
    std::vector<std::pair<platform::UsbDeviceInfo, std::vector<std::shared_ptr<SimHidDevice>>>> present;
    {
        std::lock_guard guard(mutex_);
        // Returns before out is cleared, so a failed listing leaves the caller's vector as it was.
        if (listFails_) return false;
        for (Device& d : devices_) {
            if (presentLocked(d)) present.emplace_back(d.identity, d.interfaces);
        }
    }
    out.clear();
    for (const auto& [identity, interfaces] : present) {
        // A device without HID interfaces is listed whenever it is plugged in. One with interfaces
        // is hidden while all of them are away, even if the bus still has it plugged in.
        const bool anyInterface = interfaces.empty() || std::any_of(interfaces.begin(), interfaces.end(),
                                                                    [](const auto& hid) { return hid->present(); });
        if (anyInterface) out.push_back(identity);
    }
    return true;
}

}  // namespace zt::sim
