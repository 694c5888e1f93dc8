/*
 * Puts off loading the device module until a HID or USB call needs it, then forwards calls to the
 * object the module made. DeviceModule turns the module's symbols into a table of typed functions;
 * LazyHid and LazyUsbBus each use that table to create one inner object and to destroy it again.
 * Both the load and each creation are attempted once, and a failure is remembered. The
 * DeviceModule must outlive the wrappers, whose destructors call through it.
 */
#include "platform/linux/devices_lazy.h"

#include "platform/linux/device_module.h"
#include "platform/linux/module_loader.h"

namespace zt::platform {

struct DeviceModule::Entries {
    DeviceModuleHidCreate hidCreate = nullptr;
    DeviceModuleHidDestroy hidDestroy = nullptr;
    DeviceModuleUsbCreate usbCreate = nullptr;
    DeviceModuleUsbDestroy usbDestroy = nullptr;
};

DeviceModule::DeviceModule(std::vector<std::filesystem::path> modulePaths)
    : modulePaths_(modulePaths.empty() ? DefaultDeviceModulePaths() : std::move(modulePaths)) {}

// Defined here because destroying the unique_ptr needs the complete Entries type, which the header
// only declares.
DeviceModule::~DeviceModule() = default;

// tried_ is set before the attempt, so a failed load is not repeated. The returned pointer stays
// valid after the lock is released because entries_ is filled once and not replaced.
const DeviceModule::Entries* DeviceModule::entries() {
    std::lock_guard lock(mutex_);
    if (tried_) return entries_.get();
    tried_ = true;
    // The order here must match the indexes s[0] to s[3] in the casts below.
    const char* const symbols[] = {kDeviceModuleHidCreate, kDeviceModuleHidDestroy, kDeviceModuleUsbCreate,
                                   kDeviceModuleUsbDestroy};
    const OpenedModule opened = OpenModule(modulePaths_, "device module", symbols, failure_);
    if (!opened.handle) return nullptr;
    const auto& s = opened.symbols;
    entries_ = std::make_unique<Entries>(Entries{
        reinterpret_cast<DeviceModuleHidCreate>(s[0]), reinterpret_cast<DeviceModuleHidDestroy>(s[1]),
        reinterpret_cast<DeviceModuleUsbCreate>(s[2]), reinterpret_cast<DeviceModuleUsbDestroy>(s[3])});
    failure_.clear();
    return entries_.get();
}

std::string DeviceModule::failure() const {
    std::lock_guard lock(mutex_);
    return failure_;
}

bool DeviceModule::loaded() const {
    std::lock_guard lock(mutex_);
    return entries_ != nullptr;
}

// ---- HID ----

LazyHid::~LazyHid() {
    // A set hid_ means the module was loaded, so entries() returns the stored table and cannot be
    // null here.
    if (hid_) module_.entries()->hidDestroy(hid_);
}

// The lock covers only the creation; the forwarded call runs after it is released, so callers do
// not wait for each other here.
IHid* LazyHid::hid() {
    std::lock_guard lock(mutex_);
    if (!tried_) {
        tried_ = true;
        if (const DeviceModule::Entries* e = module_.entries()) hid_ = e->hidCreate();
    }
    return hid_;
}

std::vector<HidDeviceInfo> LazyHid::enumerate(std::uint16_t vendorId, std::uint16_t productId) {
    if (IHid* inner = hid()) return inner->enumerate(vendorId, productId);
    return {};
}

HidOpenResult LazyHid::openDevice(const std::string& path) {
    if (IHid* inner = hid()) return inner->openDevice(path);
    // An empty reason means the module did load but its create function returned null.
    const std::string why = module_.failure();
    return {nullptr, "HID unavailable: " + (why.empty() ? std::string("the device module made no HID access") : why)};
}

// ---- USB ----

LazyUsbBus::~LazyUsbBus() {
    if (bus_) module_.entries()->usbDestroy(bus_);
}

IUsbBus* LazyUsbBus::bus(bool make) {
    std::lock_guard lock(mutex_);
    // With make false tried_ stays unset, so a close() before first use does not keep a later
    // open() from creating the bus.
    if (!tried_ && make) {
        tried_ = true;
        if (const DeviceModule::Entries* e = module_.entries()) bus_ = e->usbCreate(sysfs_.c_str());
    }
    return bus_;
}

UsbResult LazyUsbBus::unavailable() const {
    const std::string why = module_.failure();
    return UsbResult::failure(UsbStatus::Unavailable,
                              "USB unavailable: " + (why.empty() ? std::string("the device module made no bus") : why));
}

UsbResult LazyUsbBus::open() {
    if (IUsbBus* inner = bus(true)) return inner->open();
    return unavailable();
}

void LazyUsbBus::close() {
    // A bus never made was never opened.
    if (IUsbBus* inner = bus(false)) inner->close();
}

UsbResult LazyUsbBus::list(std::vector<UsbBusDevice>& devices) {
    if (IUsbBus* inner = bus(true)) return inner->list(devices);
    // Emptied so that the caller does not take entries of an earlier listing for present devices.
    devices.clear();
    return unavailable();
}

UsbResult LazyUsbBus::openDevice(const std::string& port, std::unique_ptr<IUsbDevice>& device) {
    if (IUsbBus* inner = bus(true)) return inner->openDevice(port, device);
    device.reset();
    return unavailable();
}

std::vector<std::filesystem::path> DefaultDeviceModulePaths() { return DefaultModulePaths(kDeviceModuleFileName); }

}  // namespace zt::platform
