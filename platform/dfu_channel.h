#pragma once
// The chip vendor's DFU channel: the USB devices of the vendor's Bluetooth chip family, reached by name, and a
// BCCMD connection to one of them over which persistent-store keys are read and written. core wraps it in its
// DFUEngine layer; a backend (the simulator, or a driver for the real channel) stands behind this interface.
//
// The same backend carries the firmware download of those units: a DFU session bound to a device name, which
// reconfigures the unit, downloads a DFU file to it and runs its manifest, reporting each step through three
// reports (IDfuSessionEvents). The session is given the file's bytes as the caller read and checked them; it opens
// no file itself, so what reaches the unit is what was checked.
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
    KeyReadFailed = 6,  // the unit answered that it refuses the read (no such key, or a key of another length)
    KeyWriteFailed = 7,  // the unit answered that it refuses the write
    BadLength = 8,  // an empty buffer, or one beyond what a request carries
    DeviceGone = 9,  // the device left the bus while connected
    TransportFailed = 10,  // a request or its answer broke off on the way (any USB failure but the unit leaving)
    NoAnswer = 11,  // the unit gave no answer within the request's time-out, or one that cannot be read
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

// A DFU file's bytes (image and DFU suffix), shared by the caller that checked them and the session that sends them.
using DfuFileBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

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

// Session states a report carries.
enum DfuSessionState : int {
    kDfuSessionIdle = 0,
    kDfuSessionReconfigured = 2,  // the unit is in DFU mode: the download may start
    kDfuSessionReconfiguring = 3,  // the unit is being taken into DFU mode (a failure here may be retried)
    kDfuSessionDownloaded = 4,  // the file is on the unit: the manifest may start
    kDfuSessionManifested = 5,  // the unit has taken the firmware and restarts
};
// Event codes of the event report.
enum DfuSessionEvent : int {
    kDfuEventNone = 0,
    kDfuEventWaitingForUnit = 16,  // the unit has not entered DFU mode yet (repeats while it waits)
    kDfuEventUnitInDfuMode = 17,
    kDfuEventManifesting = 18,  // the unit restarts with the new firmware
    kDfuEventFinished = 19,  // the session has ended; the unit comes back on its own
};
// Result codes of a failed step (0 is success).
enum DfuSessionResult : int {
    kDfuResultOk = 0,
    kDfuResultOpenFailed = 7,  // the unit in DFU mode could not be opened
    kDfuResultNoDfuDevice = 28,  // no unit came up in DFU mode
    kDfuResultTransferFailed = 40,  // a block of the download was refused or lost
    kDfuResultManifestFailed = 41,
    kDfuResultUnavailable = 42,  // the channel carries no download
};

// One report of a download session: the session's state, the outcome of the step it reports (a DfuSessionResult
// and a text for traces) and, for the event report, an event code.
struct DfuStepReport {
    int state = kDfuSessionIdle;
    int resultCode = kDfuResultOk;
    std::string resultText;
    int notification = kDfuEventNone;
};

// Where a session reports, in the order of the chip vendor's callback: a progress report, an event report and
// the result of a step. A backend may call them on a thread of its own, one report at a time.
class IDfuSessionEvents {
  public:
    virtual ~IDfuSessionEvents() = default;
    virtual void onProgress(int value, const DfuStepReport& report) = 0;
    virtual void onEvent(int value, const DfuStepReport& report) = 0;
    virtual void onResult(int value, const DfuStepReport& report) = 0;
};

// A download session bound to one device. Each start call returns at once; the step goes on in the backend and
// ends with a result report. Destroying the session ends it: the destructor returns once no report is being
// delivered and none will follow.
class IDfuSession {
  public:
    virtual ~IDfuSession() = default;
    // Takes the unit from its application into DFU mode, to be loaded with the DFU file named path (a name for the
    // chip vendor's call; it is not read: the bytes come with startDownload).
    virtual DfuCallResult startReconfigure(bool bNoReset, bool bAutoDownload, const std::string& path) = 0;
    // Downloads the image of the DFU file (the bytes ahead of its suffix) to the unit in DFU mode; DfuError::BadLength
    // for no file or one that is no valid DFU file.
    virtual DfuCallResult startDownload(DfuFileBytes file) = 0;
    // Makes the unit take the downloaded firmware and restart with it.
    virtual DfuCallResult startManifest() = 0;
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
    // A download session with the device of a listed name, reporting to events (which must outlive it); session
    // is empty on failure. A backend without downloads answers DfuError::Unavailable.
    virtual DfuCallResult createSession(const std::string& name, IDfuSessionEvents& events,
                                        std::unique_ptr<IDfuSession>& session) {
        (void)name;
        (void)events;
        session.reset();
        return DfuCallResult::failure(DfuError::Unavailable, "this channel carries no firmware download");
    }
};

}  // namespace zt::platform
