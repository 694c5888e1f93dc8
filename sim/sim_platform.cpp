#include "sim/sim_platform.h"

#include "sim/hid_products.h"

#include <cctype>
#include <cstring>
#include <string>
#include <string_view>

namespace zt::sim {

platform::TimeZoneInfo FakeTimeZone::current() {
    std::lock_guard guard(mutex_);
    return info_;
}

void FakeTimeZone::set(platform::TimeZoneInfo info) {
    std::lock_guard guard(mutex_);
    info_ = std::move(info);
}

bool FakeShell::openUrl(const std::string& url, OpenOutcome outcome) {
    if (!platform::isOpenableUrl(url)) return false;
    // A missing opener records nothing and never calls outcome. A failing one counts as started:
    // the address is recorded, outcome gets false and the result is still true.
    Behaviour behaviour;
    {
        std::lock_guard guard(mutex_);
        behaviour = behaviour_;
        if (behaviour == Behaviour::OpenerMissing) return false;
        opened_.push_back(url);
    }
    // Called after the lock is released, so a callback may use opened() or setBehaviour() without
    // blocking on mutex_.
    if (outcome) outcome(behaviour == Behaviour::Opens);
    return true;
}

void FakeShell::setBehaviour(Behaviour behaviour) {
    std::lock_guard guard(mutex_);
    behaviour_ = behaviour;
}

std::vector<std::string> FakeShell::opened() const {
    std::lock_guard guard(mutex_);
    return opened_;
}

SimPlatform::SimPlatform(ClockKind clockKind) {
    if (clockKind == ClockKind::Virtual) {
        auto clock = std::make_unique<VirtualClock>();
        // The raw pointer is taken before the move empties clock; clock_ is the owner.
        virtualClock_ = clock.get();
        clock_ = std::move(clock);
    } else {
        clock_ = std::make_unique<platform::SteadyClock>();
    }
    bus_ = std::make_unique<SimUsbBus>(*clock_);
}

std::vector<std::filesystem::path> FakeRemovableDrives::mountPoints() {
    std::lock_guard guard(mutex_);
    return roots_;
}

void FakeRemovableDrives::mount(std::filesystem::path root) {
    std::lock_guard guard(mutex_);
    roots_.push_back(std::move(root));
}

void FakeRemovableDrives::unmountAll() {
    std::lock_guard guard(mutex_);
    roots_.clear();
}

void FakeRemovableDrives::unmount(const std::filesystem::path& root) {
    std::lock_guard guard(mutex_);
    // Removes all equal entries, so a root mounted twice is gone after one call.
    std::erase(roots_, root);
}

void FakeSerialPorts::addBridge(std::uint16_t vendorId, std::uint16_t productId, platform::UsbSerialBridge bridge) {
    std::lock_guard guard(mutex_);
    bridges_.push_back({vendorId, productId, std::move(bridge)});
}

void FakeSerialPorts::setHidLocation(std::string hidPath, platform::UsbLocation location) {
    std::lock_guard guard(mutex_);
    locations_[std::move(hidPath)] = std::move(location);
}

std::vector<platform::UsbSerialBridge> FakeSerialPorts::bridges(std::uint16_t vendorId, std::uint16_t productId) {
    std::lock_guard guard(mutex_);
    std::vector<platform::UsbSerialBridge> found;
    for (const Entry& e : bridges_)
        if (e.vendorId == vendorId && e.productId == productId) found.push_back(e.bridge);
    return found;
}

std::optional<platform::UsbLocation> FakeSerialPorts::locationOfHid(const std::string& hidPath) {
    std::lock_guard guard(mutex_);
    const auto it = locations_.find(hidPath);
    if (it == locations_.end()) return std::nullopt;
    return it->second;
}

platform::Platform SimPlatform::platform() {
    // One bus serves as both the HID and the USB-list interface, so the two views agree. https_ is
    // followed at this moment, so setHttps has to come before this call.
    return {*clock_, *bus_, *bus_, timeZone_, shell_, *https_, dfu_, drives_, serialPorts_, flashLoader_};
}

platform::HttpsResult OfflineHttpsClient::get(const platform::HttpsRequest&) {
    platform::HttpsResult result;
    result.error = platform::HttpsError::AddressNotOpened;
    result.message = "offline simulation";
    return result;
}

std::optional<std::uint16_t> parseSimulatedProductId(const char* text) {
    if (text == nullptr) return std::nullopt;
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text += 2;
    const std::size_t length = std::strlen(text);
    // At most four digits keep the value within 0xFFFF, so the final cast loses nothing. A bare
    // "0x" leaves no digits and is refused.
    if (length == 0 || length > 4) return std::nullopt;
    unsigned value = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!std::isxdigit(c)) return std::nullopt;
        // For "4D10" the value runs 4, 77, 1233, 19728, which is 0x4D10.
        value = value * 16 + static_cast<unsigned>(std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10);
    }
    if (value == 0) return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

std::optional<SimulatedDevice> parseSimulatedDevice(const char* text) {
    if (text == nullptr) return std::nullopt;
    const std::string_view whole(text);
    const auto at = whole.find('@');
    // Without an '@', at is npos and substr takes the whole text.
    const std::string id(whole.substr(0, at));
    const auto productId = parseSimulatedProductId(id.c_str());
    if (!productId) return std::nullopt;
    SimulatedDevice device{*productId, NewestFirmwareOf(*productId)};
    if (at != std::string_view::npos) {
        // An '@' commits the text to a version: one that cannot be parsed rejects the whole text
        // instead of falling back to the newest firmware.
        const auto firmware = ParseSimFirmware(whole.substr(at + 1));
        if (!firmware) return std::nullopt;
        device.firmware = *firmware;
    }
    return device;
}

std::unique_ptr<SimPlatform> makeInteractiveSimulation(std::uint16_t productId, std::uint16_t vendorId) {
    auto simulation = std::make_unique<SimPlatform>(SimPlatform::ClockKind::Steady);
    addSimulatedProduct(simulation->bus(), productId, vendorId);
    return simulation;
}

}  // namespace zt::sim
