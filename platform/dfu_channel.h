#pragma once
// The chip vendor's DFU channel: the USB devices of the vendor's Bluetooth chip family, reached by name, and a
// BCCMD connection to one of them over which persistent-store keys are read and written. core wraps it in its
// DFUEngine layer; a backend (the simulator, or a driver for the real channel) stands behind this interface.
//
// The same backend is meant to carry the firmware download of those units later: a DFU session bound to a device
// name, reporting its steps through a callback. Nothing of it is declared yet.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zt::platform {

enum class DfuError : int {
    None = 0,
    Unavailable = 1,  // the channel cannot be used on this system
    NotInitialised = 2,  // a call before open() or after close()
    NoSuchDevice = 3,  // no device has that name or path
    ConnectFailed = 4,  // the device does not accept a BCCMD connection (a unit in DFU mode, for one)
    NotConnected = 5,  // a key request without a connection
    KeyReadFailed = 6,  // the unit refused the read (no such key, or a key of another length)
    KeyWriteFailed = 7,
    BadLength = 8,  // an empty buffer, or one beyond what a request carries
    DeviceGone = 9,  // the device left the bus while connected
};

// What one call came to: success, or an error with a text for traces.
struct DfuCallResult {
    DfuError error = DfuError::None;
    std::string message;

    bool ok() const { return error == DfuError::None; }
    static DfuCallResult success() { return {}; }
    static DfuCallResult failure(DfuError error, std::string message) { return {error, std::move(message)}; }
};

// The longest value one BCCMD persistent-store request carries, in bytes.
inline constexpr std::size_t kMaxPsValueBytes = 512;

// A BCCMD connection to one device. Destroying it ends the connection.
class IDfuConnection {
  public:
    virtual ~IDfuConnection() = default;
    // Reads key into value (at most value.size() bytes, from byte 0; bytes the key does not fill are zero);
    // wordsRead is the number of 16-bit words the unit returned. On failure value is unspecified.
    virtual DfuCallResult readPsKey(std::uint16_t key, std::span<std::uint8_t> value, std::size_t& wordsRead) = 0;
    // Writes value (its whole length) as key.
    virtual DfuCallResult writePsKey(std::uint16_t key, std::span<const std::uint8_t> value) = 0;
};

class IDfuChannel {
  public:
    virtual ~IDfuChannel() = default;
    // Brackets every use of the calls below. open() after open() and close() without open() are harmless.
    virtual DfuCallResult open() = 0;
    virtual void close() = 0;
    // The names of the vendor's devices present now, in the backend's order; empty on failure.
    virtual DfuCallResult listDevices(std::vector<std::string>& names) = 0;
    // The internal path of a listed name: a text that holds the USB ids as "VID_" and "PID_" with four hex
    // digits each. Empty for an unknown name.
    virtual std::string internalPath(const std::string& name) = 0;
    // A BCCMD connection to the device of path; connection is empty on failure.
    virtual DfuCallResult connect(const std::string& path, std::unique_ptr<IDfuConnection>& connection) = 0;
};

}  // namespace zt::platform
