/*
 * Lists USB devices, opens them and runs their transfers through libusb. LibusbBus makes one
 * libusb context at the first successful open() and keeps it until its destructor; open() and
 * close() count users under a mutex, and list() and openDevice() refuse to work while the count is
 * zero. The port text built by portOf() identifies a device, so a port from list() leads
 * openDevice() to it, and the caller receives a LibusbDevice that owns the open handle. Such a
 * device must be destroyed before the bus, because its handle belongs to the bus's context.
 * libusb's error codes leave as UsbResult values, mapped by statusOf().
 */
#include "platform/linux/usb_libusb.h"

#include <libusb.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>

namespace zt::platform {

namespace {

// Codes without a status of their own, such as LIBUSB_ERROR_IO or LIBUSB_ERROR_NO_MEM, fall under
// Io. Callers that need the exact cause find it in the text failed() adds.
UsbStatus statusOf(int code) {
    switch (code) {
        case LIBUSB_SUCCESS: return UsbStatus::Ok;
        case LIBUSB_ERROR_TIMEOUT: return UsbStatus::Timeout;
        case LIBUSB_ERROR_PIPE: return UsbStatus::Stall;
        case LIBUSB_ERROR_NO_DEVICE: return UsbStatus::NoDevice;
        case LIBUSB_ERROR_ACCESS: return UsbStatus::Access;
        case LIBUSB_ERROR_BUSY: return UsbStatus::Busy;
        case LIBUSB_ERROR_NOT_FOUND: return UsbStatus::NotFound;
        case LIBUSB_ERROR_OVERFLOW: return UsbStatus::Overflow;
        default: return UsbStatus::Io;
    }
}

UsbResult failed(int code, const std::string& what) {
    return UsbResult::failure(statusOf(code), what + ": " + libusb_strerror(static_cast<libusb_error>(code)));
}

// Builds the name sysfs uses: bus 1 with the port chain 4, 2 gives "1-4.2", a '-' after the bus
// and a '.' between later ports. BluetoothAdapterInUse() matches it against folder names, so the
// format must stay the same.
std::string portOf(libusb_device* device) {
    std::uint8_t ports[8];
    const int n = libusb_get_port_numbers(device, ports, sizeof ports);
    std::string port = std::to_string(libusb_get_bus_number(device));
    if (n <= 0) return port + "-0";  // a root hub
    for (int i = 0; i < n; ++i) {
        port += i == 0 ? '-' : '.';
        port += std::to_string(ports[i]);
    }
    return port;
}

// Bus 1 and address 12 give "/dev/bus/usb/001/012". The address can change whenever the device is
// plugged in again, so this path serves the access check and messages, while the port identifies
// the device.
std::string nodeOf(libusb_device* device) {
    char node[64];
    std::snprintf(node, sizeof node, "/dev/bus/usb/%03u/%03u", libusb_get_bus_number(device),
                  libusb_get_device_address(device));
    return node;
}

// The count goes on unchanged and libusb reads it as milliseconds; zero and negative values become
// 1.
unsigned int timeoutOf(UsbTimeout timeout) {
    // libusb reads 0 as "no time-out"; every transfer here has one.
    return static_cast<unsigned int>(std::max<long long>(1, timeout.count()));
}

// HCIGETDEVINFO writes as many bytes as the running kernel's structure holds, whatever size we pass: it gets a
// buffer well beyond the structure, so that a kernel whose structure has grown cannot write past it.
constexpr std::size_t kHciDeviceInfoRoom = 4 * sizeof(HciDeviceInfo);
constexpr int kAfBluetooth = 31;
constexpr int kBtProtoHci = 1;
// The request code carries the size of an int, not of the structure, so the kernel does not learn
// from it how large the buffer is.
constexpr unsigned long kHciGetDeviceInfo = _IOR('H', 211, int);
constexpr std::uint32_t kHciUpFlag = 1u << 0;

// Owns an open handle and remembers in claimed_ which interfaces it holds, so that the destructor
// can give them back.
class LibusbDevice final : public IUsbDevice {
  public:
    explicit LibusbDevice(libusb_device_handle* handle) : handle_(handle) {
        // A claim takes the interface from its kernel driver; the release gives it back.
        (void)libusb_set_auto_detach_kernel_driver(handle_, 1);
    }
    // The releases must come before the close: they need the open handle, and with automatic
    // detaching each release also returns the interface to its kernel driver.
    ~LibusbDevice() override {
        for (int number : claimed_) (void)libusb_release_interface(handle_, number);
        libusb_close(handle_);
    }

    // Reads twice: libusb's parsed descriptor supplies the total length, then a raw request
    // fetches that many bytes. An empty vector means that either step failed.
    std::vector<std::uint8_t> configDescriptor() override {
        libusb_config_descriptor* config = nullptr;
        if (libusb_get_active_config_descriptor(libusb_get_device(handle_), &config) != LIBUSB_SUCCESS) return {};
        const std::uint16_t total = config->wTotalLength;
        libusb_free_config_descriptor(config);
        // The raw bytes, class descriptors included, as the device sends them.
        std::vector<std::uint8_t> bytes(total);
        const int n = libusb_get_descriptor(handle_, LIBUSB_DT_CONFIG, 0, bytes.data(), static_cast<int>(total));
        if (n < 0) return {};
        // The device may send fewer bytes than it was asked for; the unused tail must not pass for
        // descriptor data.
        bytes.resize(static_cast<std::size_t>(n));
        return bytes;
    }

    // The length field of a control transfer has 16 bits, so data may hold at most 65535 bytes. A
    // negative return is an error code, anything else the number of bytes moved, which may be less
    // than the size of data.
    UsbResult controlIn(std::uint8_t requestType, std::uint8_t request, std::uint16_t value, std::uint16_t index,
                        std::span<std::uint8_t> data, UsbTimeout timeout) override {
        const int n = libusb_control_transfer(handle_, requestType, request, value, index, data.data(),
                                              static_cast<std::uint16_t>(data.size()), timeoutOf(timeout));
        if (n < 0) return failed(n, "control transfer in");
        return UsbResult::success(static_cast<std::size_t>(n));
    }

    UsbResult controlOut(std::uint8_t requestType, std::uint8_t request, std::uint16_t value, std::uint16_t index,
                         std::span<const std::uint8_t> data, UsbTimeout timeout) override {
        // libusb takes one non-const buffer for both directions, so the caller's read-only bytes
        // are copied instead of casting const away. The 65535-byte limit applies here too.
        std::vector<std::uint8_t> copy(data.begin(), data.end());
        const int n = libusb_control_transfer(handle_, requestType, request, value, index, copy.data(),
                                              static_cast<std::uint16_t>(copy.size()), timeoutOf(timeout));
        if (n < 0) return failed(n, "control transfer out");
        return UsbResult::success(static_cast<std::size_t>(n));
    }

    UsbResult interruptIn(std::uint8_t endpoint, std::span<std::uint8_t> data, UsbTimeout timeout) override {
        int moved = 0;
        const int code = libusb_interrupt_transfer(handle_, endpoint, data.data(), static_cast<int>(data.size()),
                                                   &moved, timeoutOf(timeout));
        if (code != LIBUSB_SUCCESS) {
            UsbResult result = failed(code, "interrupt read");
            // A transfer that times out may already have delivered some bytes; the count goes
            // along with the failure so that the caller can use them.
            result.transferred = static_cast<std::size_t>(std::max(0, moved));
            return result;
        }
        return UsbResult::success(static_cast<std::size_t>(moved));
    }

    UsbResult claimInterface(int number) override {
        const int code = libusb_claim_interface(handle_, number);
        if (code != LIBUSB_SUCCESS) return failed(code, "claim of interface " + std::to_string(number));
        // Recorded after a successful claim, so the destructor does not release an interface that
        // was not obtained. As claimed_ is a set, claiming a number twice leaves one entry.
        claimed_.insert(number);
        return UsbResult::success();
    }

    UsbResult releaseInterface(int number) override {
        // Releasing an interface not held counts as success, so callers may do it twice. The entry
        // goes before libusb is asked, so a release that fails is not tried again by the
        // destructor.
        if (claimed_.erase(number) == 0) return UsbResult::success();
        const int code = libusb_release_interface(handle_, number);
        if (code != LIBUSB_SUCCESS) return failed(code, "release of interface " + std::to_string(number));
        return UsbResult::success();
    }

    // After NoDevice the handle is of no more use: the caller has to drop this object and look for
    // the device again through the bus.
    UsbResult reset() override {
        const int code = libusb_reset_device(handle_);
        // A device that re-enumerates is reported as not found: it is a new device now.
        if (code == LIBUSB_ERROR_NOT_FOUND) return UsbResult::failure(UsbStatus::NoDevice, "device re-enumerated");
        if (code != LIBUSB_SUCCESS) return failed(code, "port reset");
        return UsbResult::success();
    }

  private:
    libusb_device_handle* handle_;
    std::set<int> claimed_;
};

}  // namespace

std::optional<std::string> BluetoothAdapterInUse(const std::filesystem::path& sysfsDevices, const std::string& port,
                                                 const std::function<std::optional<bool>(int hciIndex)>& hciUp) {
    std::error_code error;
    // The colon keeps other devices out: "1-4:" matches the interface folder "1-4:1.0", but
    // neither the device's own folder "1-4" nor "1-4.2:1.0" behind a hub on that port.
    const std::string prefix = port + ":";
    // If the folder cannot be opened, the error_code overload yields an empty range and the device
    // is reported as free.
    for (const auto& entry : std::filesystem::directory_iterator(sysfsDevices, error)) {
        const std::string interfaceName = entry.path().filename().string();
        if (interfaceName.rfind(prefix, 0) != 0) continue;
        std::error_code linkError;
        const auto driver = std::filesystem::read_symlink(entry.path() / "driver", linkError);
        // The driver entry is a link into the drivers folder, and its last part is the driver's
        // name. An interface without a driver has no such link and is passed over.
        if (linkError || driver.filename() != "btusb") continue;
        std::error_code listError;
        for (const auto& hci : std::filesystem::directory_iterator(entry.path() / "bluetooth", listError)) {
            const std::string hciName = hci.path().filename().string();
            if (hciName.rfind("hci", 0) != 0 || hciName.size() == 3) continue;
            int index = 0;
            bool digits = true;
            for (char c : hciName.substr(3)) {
                // The bound is tested before each multiplication: index is at most 100000 then, so
                // the result is at most 1000009 and fits an int. "hci12" runs through 1 and then
                // 12.
                if (c < '0' || c > '9' || index > 100000) {
                    digits = false;
                    break;
                }
                index = index * 10 + (c - '0');
            }
            if (!digits) continue;
            const std::optional<bool> up = hciUp(index);
            // An adapter known to be down lets the search go on; the first one up or unknown ends
            // it. In the message, "up" is tested for having a value: a known value at this point
            // can be nothing but true.
            if (up.value_or(true))
                return "interface " + interfaceName + " is bound to btusb and " + hciName +
                       (up ? " is up" : " may be up (its state cannot be read)");
        }
    }
    return std::nullopt;
}

// Having no Bluetooth socket and having no such device both give nullopt, which
// BluetoothAdapterInUse() treats as up.
std::optional<bool> KernelHciDeviceUp(int hciIndex) {
    const int fd = ::socket(kAfBluetooth, SOCK_RAW | SOCK_CLOEXEC, kBtProtoHci);
    if (fd < 0) return std::nullopt;
    alignas(HciDeviceInfo) std::uint8_t buffer[kHciDeviceInfoRoom] = {};
    HciDeviceInfo info{};
    // devId is the input of the request: the kernel reads it from the buffer to pick the device,
    // then writes the structure over it.
    info.devId = static_cast<std::uint16_t>(hciIndex);
    std::memcpy(buffer, &info, sizeof info);
    const int rc = ::ioctl(fd, kHciGetDeviceInfo, buffer);
    ::close(fd);
    if (rc < 0) return std::nullopt;
    // Copies back just the part whose layout is known; anything a newer kernel adds stays behind
    // in the larger buffer.
    std::memcpy(&info, buffer, sizeof info);
    return (info.flags & kHciUpFlag) != 0;
}

LibusbBus::LibusbBus(std::filesystem::path sysfsDevices) : sysfs_(std::move(sysfsDevices)) {}

LibusbBus::~LibusbBus() {
    if (context_) libusb_exit(context_);
}

// Each success must be matched by one close(). A failed start does not count, and context_ goes
// back to null so that the next open() tries again.
UsbResult LibusbBus::open() {
    std::lock_guard lock(mutex_);
    // The context lives as long as the bus, so that a device still open never outlives it.
    if (!context_) {
        const int code = libusb_init(&context_);
        if (code != LIBUSB_SUCCESS) {
            context_ = nullptr;
            return UsbResult::failure(UsbStatus::Unavailable,
                                      std::string("libusb did not initialise: ") +
                                          libusb_strerror(static_cast<libusb_error>(code)));
        }
    }
    ++opens_;
    return UsbResult::success();
}

void LibusbBus::close() {
    std::lock_guard lock(mutex_);
    // Surplus calls are ignored, so the count cannot drop below zero. At zero the context stays,
    // but list() and openDevice() fail until the next open().
    if (opens_ > 0) --opens_;
}

// Devices in use or without access are listed with the reason filled in, so the choice is left to
// the caller. Hubs and devices whose descriptor cannot be read are left out. On failure the vector
// is empty.
UsbResult LibusbBus::list(std::vector<UsbBusDevice>& devices) {
    devices.clear();
    std::lock_guard lock(mutex_);
    if (!context_ || opens_ == 0) return UsbResult::failure(UsbStatus::Unavailable, "USB bus not open");
    libusb_device** all = nullptr;
    const ssize_t n = libusb_get_device_list(context_, &all);
    if (n < 0) return failed(static_cast<int>(n), "device list");
    for (ssize_t i = 0; i < n; ++i) {
        libusb_device_descriptor descriptor{};
        if (libusb_get_device_descriptor(all[i], &descriptor) != LIBUSB_SUCCESS) continue;
        if (descriptor.bDeviceClass == LIBUSB_CLASS_HUB) continue;
        UsbBusDevice device;
        device.port = portOf(all[i]);
        device.vendorId = descriptor.idVendor;
        device.productId = descriptor.idProduct;
        device.revision = descriptor.bcdDevice;
        if (auto reason = BluetoothAdapterInUse(sysfs_, device.port, KernelHciDeviceUp))
            device.inUseBySystem = std::move(*reason);
        const std::string node = nodeOf(all[i]);
        // Tests the rights on the node without opening it, so listing does not disturb a device
        // another program is using.
        if (::access(node.c_str(), R_OK | W_OK) != 0)
            device.noAccess = "no permission to open " + node + " (is the program's udev rule installed?)";
        devices.push_back(std::move(device));
    }
    // The 1 also drops the list's reference to each device, so the entries must not be used after
    // this call.
    libusb_free_device_list(all, 1);
    // Gives an order that does not depend on libusb's. Ports compare as text, so "1-10" comes
    // before "1-2".
    std::sort(devices.begin(), devices.end(),
              [](const UsbBusDevice& a, const UsbBusDevice& b) { return a.port < b.port; });
    return UsbResult::success();
}

UsbResult LibusbBus::openDevice(const std::string& port, std::unique_ptr<IUsbDevice>& device) {
    // Closes whatever device the caller still held, before the search and even if the opening then
    // fails.
    device.reset();
    std::lock_guard lock(mutex_);
    if (!context_ || opens_ == 0) return UsbResult::failure(UsbStatus::Unavailable, "USB bus not open");
    libusb_device** all = nullptr;
    const ssize_t n = libusb_get_device_list(context_, &all);
    if (n < 0) return failed(static_cast<int>(n), "device list");
    // The answer that stands if the loop finds no match.
    UsbResult result = UsbResult::failure(UsbStatus::NotFound, "no device at port " + port);
    for (ssize_t i = 0; i < n; ++i) {
        if (portOf(all[i]) != port) continue;
        libusb_device_handle* handle = nullptr;
        const int code = libusb_open(all[i], &handle);
        if (code == LIBUSB_ERROR_ACCESS) {
            result = UsbResult::failure(UsbStatus::Access, "no permission to open " + nodeOf(all[i]) +
                                                               " (is the program's udev rule installed?)");
        } else if (code != LIBUSB_SUCCESS) {
            result = failed(code, "opening the device at port " + port);
        } else {
            // From here on the LibusbDevice owns the handle and closes it. The handle keeps its
            // own reference to the device, so freeing the list below does not affect it.
            device = std::make_unique<LibusbDevice>(handle);
            result = UsbResult::success();
        }
        break;
    }
    libusb_free_device_list(all, 1);
    return result;
}

}  // namespace zt::platform
