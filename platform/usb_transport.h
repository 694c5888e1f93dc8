#pragma once
// Raw USB access for the protocol code that speaks to a device itself (the chip vendor's BCCMD and DFU channel):
// the devices on the bus by port, and on an opened device the control transfers of endpoint 0, reads from an
// interrupt endpoint, interface claims and a port reset. A device that resets comes back as a new device at the
// same port (possibly with other ids); a caller that waits for that lists the bus again.
//
// libusb-1.0 stands behind it on Linux (platform/linux/usb_libusb.h); tests put a fake device there.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zt::platform {

enum class UsbStatus : int {
    Ok = 0,
    Timeout,  // nothing within the transfer's time-out (some bytes may have come)
    Stall,  // the device stalled the pipe: it refused the request
    NoDevice,  // the device has left the bus
    Access,  // no permission to open the device
    Busy,  // the interface is claimed by someone else, or the device is in use by the system
    NotFound,  // no such device, interface or endpoint
    Overflow,  // the device sent more than asked for
    Unavailable,  // USB cannot be used at all (the library did not initialise)
    Io,  // any other failure
};

// What one call came to; transferred counts the bytes moved (also for a time-out that moved some).
struct UsbResult {
    UsbStatus status = UsbStatus::Ok;
    std::size_t transferred = 0;
    std::string message;  // for traces: what failed and the platform's words for it

    bool ok() const { return status == UsbStatus::Ok; }
    static UsbResult success(std::size_t transferred = 0) { return {UsbStatus::Ok, transferred, {}}; }
    static UsbResult failure(UsbStatus status, std::string message) { return {status, 0, std::move(message)}; }
};

// One device as the bus lists it.
struct UsbBusDevice {
    std::string port;  // the port chain as the kernel names it ("1-4.2"); stable while the device re-enumerates
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::uint16_t revision = 0;  // bcdDevice
    // Why the system uses the device, for the trace; empty when it does not. A Bluetooth adapter bound to the
    // kernel's driver with its HCI device up: opening it and claiming that interface would take it from the system.
    std::string inUseBySystem;
    // Why this user cannot open the device; empty when it can.
    std::string noAccess;
};

using UsbTimeout = std::chrono::milliseconds;

// An opened device. Destroying it releases its claimed interfaces (handing them back to the kernel's drivers
// where they were taken from them) and closes it.
class IUsbDevice {
  public:
    virtual ~IUsbDevice() = default;
    // The active configuration descriptor with every interface, endpoint and class descriptor behind it, as the
    // device sent it; empty on failure.
    virtual std::vector<std::uint8_t> configDescriptor() = 0;
    // Control transfers on endpoint 0; requestType carries direction, type and recipient as on the wire.
    virtual UsbResult controlIn(std::uint8_t requestType, std::uint8_t request, std::uint16_t value,
                                std::uint16_t index, std::span<std::uint8_t> data, UsbTimeout timeout) = 0;
    virtual UsbResult controlOut(std::uint8_t requestType, std::uint8_t request, std::uint16_t value,
                                 std::uint16_t index, std::span<const std::uint8_t> data, UsbTimeout timeout) = 0;
    // One read from an interrupt IN endpoint (address with bit 7 set); at most data.size() bytes.
    virtual UsbResult interruptIn(std::uint8_t endpoint, std::span<std::uint8_t> data, UsbTimeout timeout) = 0;
    // Claims an interface, taking it from a kernel driver that holds it; release gives it back.
    virtual UsbResult claimInterface(int interfaceNumber) = 0;
    virtual UsbResult releaseInterface(int interfaceNumber) = 0;
    // A USB port reset. A device that re-enumerates afterwards is gone from this handle (NoDevice from then on).
    virtual UsbResult reset() = 0;
};

class IUsbBus {
  public:
    virtual ~IUsbBus() = default;
    // Brackets every use of the calls below; open() after open() and close() without open() are harmless.
    virtual UsbResult open() = 0;
    virtual void close() = 0;
    // The devices present now, in port order.
    virtual UsbResult list(std::vector<UsbBusDevice>& devices) = 0;
    // Opens the device at port; device is empty on failure.
    virtual UsbResult openDevice(const std::string& port, std::unique_ptr<IUsbDevice>& device) = 0;
};

// Request types of endpoint 0.
inline constexpr std::uint8_t kUsbDirIn = 0x80;
inline constexpr std::uint8_t kUsbTypeClass = 0x20;
inline constexpr std::uint8_t kUsbRecipientDevice = 0x00;
inline constexpr std::uint8_t kUsbRecipientInterface = 0x01;

inline const char* UsbStatusText(UsbStatus status) {
    switch (status) {
        case UsbStatus::Ok: return "ok";
        case UsbStatus::Timeout: return "timed out";
        case UsbStatus::Stall: return "stalled";
        case UsbStatus::NoDevice: return "device gone";
        case UsbStatus::Access: return "no permission";
        case UsbStatus::Busy: return "busy";
        case UsbStatus::NotFound: return "not found";
        case UsbStatus::Overflow: return "overflow";
        case UsbStatus::Unavailable: return "USB unavailable";
        case UsbStatus::Io: return "I/O error";
    }
    return "unknown";
}

}  // namespace zt::platform
