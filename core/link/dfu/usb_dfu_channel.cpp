/*
 * Runs the DFU channel and its firmware sessions on a USB bus. UsbDfuChannel lists the devices
 * whose ids pass the filter, names them by port and hands out either a BCCMD connection or a
 * UsbDfuSession, each looking its unit up on the bus again. A session goes through reconfigure,
 * download and manifest in that order; a worker thread does each step and reports through the
 * events object, while the start methods only check and launch. The session keeps the claimed unit
 * and the next block number between steps, and joining the previous worker first is what lets it
 * do so without a lock. The channel and its sessions share one count of running steps, on which
 * waitIdle waits.
 */
#include "core/link/dfu/usb_dfu_channel.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <span>
#include <string_view>
#include <thread>

#include "core/device/usb_product_ids.h"
#include "core/link/dfu/bccmd.h"
#include "core/link/dfu/dfu_device_filter.h"
#include "core/link/dfu/usb_descriptors.h"
#include "core/support/dfu_file.h"
#include "core/support/trace.h"

namespace zt::link {

using platform::DfuCallResult;
using platform::DfuError;
using platform::UsbStatus;

namespace dfu {

// The status code is the index, so the order of the names is the mapping: 3 gives "errWRITE" and
// 15 "errSTALLEDPKT", while 16 and above fall outside the array and give "unknown status". The
// strings are static, so the pointer stays valid for the caller.
const char* StatusName(std::uint8_t status) {
    static const char* const names[] = {"OK",         "errTARGET",       "errFILE",     "errWRITE",
                                        "errERASE",   "errCHECK_ERASED", "errPROG",     "errVERIFY",
                                        "errADDRESS", "errNOTDONE",      "errFIRMWARE", "errVENDOR",
                                        "errUSBR",    "errPOR",          "errUNKNOWN",  "errSTALLEDPKT"};
    return status < std::size(names) ? names[status] : "unknown status";
}

// Indexed by the state byte in the order of the State enum in the header; the two must change
// together. State 5 (kDnloadIdle) gives "dfuDNLOAD-IDLE", and 11 is the first value without a
// name.
const char* StateName(std::uint8_t state) {
    static const char* const names[] = {"appIDLE",          "appDETACH",   "dfuIDLE",
                                        "dfuDNLOAD-SYNC",   "dfuDNBUSY",   "dfuDNLOAD-IDLE",
                                        "dfuMANIFEST-SYNC", "dfuMANIFEST", "dfuMANIFEST-WAIT-RESET",
                                        "dfuUPLOAD-IDLE",   "dfuERROR"};
    return state < std::size(names) ? names[state] : "unknown state";
}

}  // namespace dfu

namespace {

// DFU requests are addressed to an interface, so the callers pass the interface number as the
// index of each transfer made with these types.
constexpr std::uint8_t kClassOut = platform::kUsbTypeClass | platform::kUsbRecipientInterface;
constexpr std::uint8_t kClassIn = platform::kUsbDirIn | kClassOut;
// Shared by nameOf and PortOf, which must undo each other: a name made from a port has to give
// that port back when a session is created from it.
constexpr std::string_view kNamePrefix = "usb-";
// The block size for a unit whose functional descriptor gives none (wTransferSize 0).
constexpr std::size_t kDefaultTransferSize = 64;

// Only the port goes into the name, so a name handed out before a detach still finds the unit when
// it returns with other ids.
std::string nameOf(const std::string& port) { return std::string(kNamePrefix) + port; }

// Why a listed device is not to be opened; empty when it may be. The chip vendor's default ids also name its
// other Bluetooth adapters: one of those that the system is using is left to the system.
std::string notToOpen(const platform::UsbBusDevice& d) {
    // An access problem is reported first, whatever the ids are, since the device could not be
    // opened in any case.
    if (!d.noAccess.empty()) return d.noAccess;
    // Only these two product ids under the chip vendor's id are ambiguous. With any other id, use
    // by the system is no reason to pass the device over.
    const bool sharedIds =
        d.vendorId == device::kChipVendorUsbId &&
        (d.productId == device::kChipVendorDefaultProductId || d.productId == device::kUnprovisionedProductId);
    if (sharedIds && !d.inUseBySystem.empty())
        return "it may be another Bluetooth adapter of the chip vendor, and the system uses it: " + d.inUseBySystem;
    return {};
}

// Port "1-4.2" with ids 0x12AB and 0x34CD gives "usb-1-4.2#VID_12AB&PID_34CD". The ids are padded
// to four upper-case digits because connect compares whole paths as text. The path of a unit
// changes with its ids, so one taken before a mode change no longer matches.
std::string pathOf(const platform::UsbBusDevice& device) {
    char ids[32];
    std::snprintf(ids, sizeof ids, "#VID_%04X&PID_%04X", device.vendorId, device.productId);
    return nameOf(device.port) + ids;
}

// A BCCMD connection: the opened unit with its HCI interface claimed.
class UsbDfuConnection final : public platform::IDfuConnection {
  public:
    UsbDfuConnection(std::unique_ptr<platform::IUsbDevice> device, platform::IClock& clock,
                     bccmd::ClientOptions options)
        : device_(std::move(device)), client_(*device_, clock, options) {}

    DfuCallResult readPsKey(std::uint16_t key, std::span<std::uint8_t> value, std::size_t& wordsRead) override {
        return client_.readPs(key, value, wordsRead);
    }
    DfuCallResult writePsKey(std::uint16_t key, std::span<const std::uint8_t> value) override {
        return client_.writePs(key, value);
    }

  private:
    // Must stay declared ahead of client_: the client is built from *device_, so the device has to
    // be set before it and destroyed after it.
    std::unique_ptr<platform::IUsbDevice> device_;
    bccmd::BccmdClient client_;
};

// One unit's firmware download. Each step runs on a thread of its own, which the next step and the destructor
// join first; the step reports from there.
class UsbDfuSession final : public platform::IDfuSession {
  public:
    UsbDfuSession(platform::IUsbBus& bus, platform::IClock& clock, std::string port,
                  platform::IDfuSessionEvents& events, UsbDfuTimings timings,
                  std::shared_ptr<UsbDfuChannel::Steps> steps)
        : bus_(bus),
          clock_(clock),
          port_(std::move(port)),
          events_(events),
          timings_(timings),
          steps_(std::move(steps)) {
        // The session opens the bus for itself and pairs that with one close in its destructor. A
        // constructor cannot return the failure, so it is kept and handed back by each start
        // method.
        const auto opened = bus_.open();
        busOpen_ = opened.ok();
        busProblem_ = opened.message;
    }
    ~UsbDfuSession() override {
        // The order matters: the flag makes a running step give up at its next check, the join
        // waits until the step no longer uses the members, and the unit is closed while the bus is
        // still open. The destructor can therefore block for as long as one control request or one
        // wait of the running step.
        cancelled_ = true;
        join();
        device_.reset();
        if (busOpen_) bus_.close();
    }

    // The flags and the string of the interface are not used here. An absent unit is told at once
    // by the return value; what goes wrong after that arrives through onResult from the worker.
    DfuCallResult startReconfigure(bool, bool, const std::string&) override {
        join();
        if (!busOpen_) return DfuCallResult::failure(DfuError::Unavailable, busProblem_);
        if (!deviceAtPort()) return DfuCallResult::failure(DfuError::NoSuchDevice, "no unit at port " + port_);
        run([this] { reconfigure(); });
        return DfuCallResult::success();
    }

    DfuCallResult startDownload(platform::DfuFileBytes file) override {
        join();
        if (!busOpen_) return DfuCallResult::failure(DfuError::Unavailable, busProblem_);
        std::uint64_t imageSize = 0;
        // The file pointer is tested before it is dereferenced, and the suffix check fills
        // imageSize before that is compared with 0. A file holding nothing but a suffix is refused
        // here, so download gets at least one byte and at least one block.
        if (!file || support::CheckDfuFileSuffix(*file, imageSize) != support::DfuFileCheck::kOk || imageSize == 0)
            return DfuCallResult::failure(DfuError::BadLength, "no DFU file with an image");
        // The image ahead of the file's DFU suffix; the suffix itself is never sent.
        run([this, file = std::move(file), imageSize] {
            // The span points into the bytes that the lambda holds through file, so they last as
            // long as the step does.
            download(std::span(*file).first(static_cast<std::size_t>(imageSize)));
        });
        return DfuCallResult::success();
    }

    // Belongs after a finished download, because the closing block takes the number which that
    // step left in nextBlock_.
    DfuCallResult startManifest() override {
        join();
        if (!busOpen_) return DfuCallResult::failure(DfuError::Unavailable, busProblem_);
        run([this] { manifest(); });
        return DfuCallResult::success();
    }

  private:
    // A failed listing and an empty port both give nullopt. While the unit re-enumerates, either
    // one simply means that the bus is asked again.
    std::optional<platform::UsbBusDevice> deviceAtPort() {
        std::vector<platform::UsbBusDevice> devices;
        if (!bus_.list(devices).ok()) return std::nullopt;
        for (auto& device : devices)
            if (device.port == port_) return std::move(device);
        return std::nullopt;
    }

    // Opens the unit at the port with its DFU interface claimed when that interface speaks protocol; false with
    // why otherwise (noDfuYet: the unit is there but not in that mode).
    bool openDfu(std::uint8_t protocol, std::unique_ptr<platform::IUsbDevice>& device, UsbInterface& dfuInterface,
                 std::string& why, bool& noDfuYet) {
        // Every failure that waiting may cure sets this; the others leave it false. reconfigure
        // relies on the difference: it keeps polling on true and ends the step on false.
        noDfuYet = false;
        const auto found = deviceAtPort();
        if (!found) {
            noDfuYet = true;
            why = "no unit at port " + port_;
            return false;
        }
        // Checked on each attempt, since the device now at the port may differ from the one seen
        // before.
        if (why = notToOpen(*found); !why.empty()) return false;
        std::unique_ptr<platform::IUsbDevice> opened;
        // The handle stays in a local until everything has succeeded, so each early return below
        // closes the device and leaves the caller's device and interface untouched.
        if (const auto r = bus_.openDevice(port_, opened); !r.ok()) {
            // A unit that is still re-enumerating may be gone again at once.
            noDfuYet = r.status == UsbStatus::NoDevice || r.status == UsbStatus::NotFound;
            why = r.message;
            return false;
        }
        const auto interfaces = ParseConfigurationInterfaces(opened->configDescriptor());
        const UsbInterface* interface = FindDfuInterface(interfaces);
        // The same interface class serves both modes and only the protocol tells them apart.
        // Asking for DFU mode (2) from a unit still in its application (1) therefore counts as not
        // yet, not as an error.
        if (!interface || interface->protocol != protocol) {
            noDfuYet = true;
            why = interface ? "the DFU interface is in the other mode" : "the unit has no DFU interface";
            return false;
        }
        if (const auto r = opened->claimInterface(interface->number); !r.ok()) {
            why = r.message;
            return false;
        }
        // The pointer refers to an element of the local vector, so the interface is copied before
        // the function returns.
        dfuInterface = *interface;
        device = std::move(opened);
        return true;
    }

    // Fills status only on success. Bytes 1 to 3 are the poll time-out, lowest byte first: 0x10,
    // 0x27, 0x00 give 0x002710, that is 10000 ms.
    platform::UsbResult getStatus(dfu::Status& status) {
        std::uint8_t bytes[6] = {};
        auto r = device_->controlIn(kClassIn, dfu::kGetStatus, 0, dfuInterface_.number, bytes, timings_.controlTimeout);
        // A transfer can succeed with fewer bytes than asked for. The rest of the buffer would
        // still be zero and would read as status OK in state appIDLE, so a short answer is made a
        // failure.
        if (r.ok() && r.transferred < 6) return platform::UsbResult::failure(UsbStatus::Io, "short GETSTATUS answer");
        if (!r.ok()) return r;
        status.status = bytes[0];
        status.pollTimeoutMs = std::uint32_t(bytes[1]) | std::uint32_t(bytes[2]) << 8 | std::uint32_t(bytes[3]) << 16;
        status.state = bytes[4];
        return r;
    }

    // For the DFU interface of device_, so ensureDevice or inDfuMode must have set both before.
    // The value is the block number for DNLOAD and 0 for the other requests sent through here.
    platform::UsbResult request(std::uint8_t request, std::uint16_t value, std::span<const std::uint8_t> data) {
        return device_->controlOut(kClassOut, request, value, dfuInterface_.number, data, timings_.controlTimeout);
    }

    // GETSTATUS until the unit has left its busy states, waiting its poll time-out between; the state it ends in,
    // or nullopt with why (an error state is cleared).
    std::optional<std::uint8_t> settle(std::string& why, bool& gone) {
        gone = false;
        const auto start = clock_.now();
        for (;;) {
            // Checked on every round, so ending the session does not have to wait for busyLimit.
            // The caller reports this like any other failure to settle.
            if (cancelled_) {
                why = "the session was ended";
                return std::nullopt;
            }
            dfu::Status status;
            if (const auto r = getStatus(status); !r.ok()) {
                // Set apart from other failures because manifest accepts a unit that leaves the
                // bus, whereas download does not.
                gone = r.status == UsbStatus::NoDevice;
                why = "GETSTATUS: " + (gone ? std::string("the unit has left the bus") : r.message);
                return std::nullopt;
            }
            // Either sign is enough: a bad status counts even when the state is not dfuERROR. The
            // names are put into why before the clear, whose own outcome is ignored because the
            // step fails with the first error anyway.
            if (status.status != dfu::kStatusOk || status.state == dfu::kDfuError) {
                why = std::string("the unit reports ") + dfu::StatusName(status.status) + " in " +
                      dfu::StateName(status.state);
                (void)request(dfu::kClrStatus, 0, {});
                return std::nullopt;
            }
            // The states that a unit leaves by itself. dfuMANIFEST-WAIT-RESET is not among them:
            // it lasts until a reset, so it is returned and manifest then resets the unit.
            const bool busy = status.state == dfu::kDnloadSync || status.state == dfu::kDnBusy ||
                              status.state == dfu::kManifestSync || status.state == dfu::kManifest;
            if (!busy) return status.state;
            // Tested only after a fresh answer that is still busy, so a unit that finishes during
            // the last wait still succeeds. The whole may run past the limit by one wait and one
            // request.
            if (clock_.now() - start >= timings_.busyLimit) {
                why = std::string("the unit stays in ") + dfu::StateName(status.state);
                return std::nullopt;
            }
            // With the default timings a poll time-out of 0 waits 1 ms, which keeps the loop from
            // spinning, 120 ms waits 120 ms and 10000 ms is cut to 5000 ms. std::clamp needs the
            // cap to be at least 1 ms.
            const auto wait = std::clamp<std::chrono::milliseconds>(
                std::chrono::milliseconds(status.pollTimeoutMs), std::chrono::milliseconds(1), timings_.pollTimeoutCap);
            clock_.sleep(wait);
        }
    }

    void reconfigure() {
        std::string why;
        bool noDfuYet = false;
        std::unique_ptr<platform::IUsbDevice> device;
        UsbInterface interface;
        // A unit already in DFU mode needs no detach.
        if (openDfu(kDfuProtocolDfuMode, device, interface, why, noDfuYet))
            return inDfuMode(std::move(device), interface);
        // Something other than the mode stands in the way, such as access or the claim, and a
        // second attempt for the application mode would meet it too.
        if (!noDfuYet) return result(platform::kDfuSessionReconfiguring, platform::kDfuResultOpenFailed, why);
        if (!openDfu(kDfuProtocolRuntime, device, interface, why, noDfuYet))
            return result(platform::kDfuSessionReconfiguring,
                          noDfuYet ? platform::kDfuResultNoDfuDevice : platform::kDfuResultOpenFailed, why);
        // The optional is set because FindDfuInterface picks only interfaces with a functional
        // descriptor.
        const DfuFunctional functional = *interface.dfu;
        const std::uint8_t number = interface.number;
        const auto detached = device->controlOut(kClassOut, dfu::kDetach, functional.detachTimeoutMs, number, {},
                                                 timings_.controlTimeout);
        // A unit may leave the bus before it has acknowledged DETACH, so NoDevice counts as a
        // detach under way. The reset below is then left out, as nothing is there to take it.
        if (!detached.ok() && detached.status != UsbStatus::NoDevice)
            return result(platform::kDfuSessionReconfiguring, platform::kDfuResultOpenFailed,
                          "DETACH: " + detached.message);
        // A unit that does not detach on its own is reset into DFU mode.
        if (detached.ok() && (functional.attributes & kDfuWillDetach) == 0) (void)device->reset();
        // Closes the application-mode handle before the unit is looked for: it comes back as a new
        // device and has to be opened anew.
        device.reset();

        const auto start = clock_.now();
        // Set one interval into the past so that the first round reports at once. With the
        // defaults the bus is polled every 250 ms, but the event is sent about once a second.
        auto lastReport = start - timings_.waitingReport;
        while (clock_.now() - start < timings_.reenumerationLimit) {
            if (cancelled_) return;
            if (clock_.now() - lastReport >= timings_.waitingReport) {
                event(platform::kDfuEventWaitingForUnit, platform::kDfuSessionReconfiguring);
                lastReport = clock_.now();
            }
            // The wait comes before the attempt, which gives the unit time to drop off the bus
            // after the detach.
            clock_.sleep(timings_.reenumerationPoll);
            if (openDfu(kDfuProtocolDfuMode, device, interface, why, noDfuYet))
                return inDfuMode(std::move(device), interface);
            // The unit is there but cannot be opened or claimed, so the step ends now instead of
            // running to the limit.
            if (!noDfuYet) return result(platform::kDfuSessionReconfiguring, platform::kDfuResultOpenFailed, why);
        }
        result(platform::kDfuSessionReconfiguring, platform::kDfuResultNoDfuDevice,
               "the unit did not come back in DFU mode within " +
                   std::to_string(timings_.reenumerationLimit.count() / 1000) + " s");
    }

    // Keeps the unit open and claimed for the download. The members are set before the reports, so
    // they are in place when the listener hears of the mode.
    void inDfuMode(std::unique_ptr<platform::IUsbDevice> device, const UsbInterface& interface) {
        device_ = std::move(device);
        dfuInterface_ = interface;
        event(platform::kDfuEventUnitInDfuMode, platform::kDfuSessionReconfiguring);
        result(platform::kDfuSessionReconfigured, platform::kDfuResultOk, {});
    }

    // Lets download or manifest start without a unit from reconfigure, provided that one in DFU
    // mode is at the port. On false the failure has already been reported under failState, and the
    // caller must return without a second result.
    bool ensureDevice(int failState) {
        if (device_) return true;
        std::string why;
        bool noDfuYet = false;
        std::unique_ptr<platform::IUsbDevice> device;
        UsbInterface interface;
        if (!openDfu(kDfuProtocolDfuMode, device, interface, why, noDfuYet)) {
            result(failState, platform::kDfuResultOpenFailed, why);
            return false;
        }
        device_ = std::move(device);
        dfuInterface_ = interface;
        return true;
    }

    void download(std::span<const std::uint8_t> image) {
        // Failures carry the state the session was in before the step; only success moves it to
        // kDfuSessionDownloaded.
        const int state = platform::kDfuSessionReconfigured;
        if (!ensureDevice(state)) return;
        const auto fail = [&](const std::string& why) { result(state, platform::kDfuResultTransferFailed, why); };
        std::string why;
        bool gone = false;
        // Start from dfuIDLE: an error left from before is cleared, anything else aborted.
        dfu::Status status;
        if (const auto r = getStatus(status); !r.ok()) return fail("GETSTATUS: " + r.message);
        // An unfinished download, for example, leaves dfuDNLOAD-IDLE, where a new first block
        // would be taken as a continuation; ABORT leads back to dfuIDLE. The answers are ignored:
        // if the unit did not follow, the first block shows it.
        if (status.state == dfu::kDfuError) (void)request(dfu::kClrStatus, 0, {});
        else if (status.state != dfu::kDfuIdle) (void)request(dfu::kAbort, 0, {});

        const std::size_t blockSize =
            dfuInterface_.dfu->transferSize ? dfuInterface_.dfu->transferSize : kDefaultTransferSize;
        // Rounds up so that a partial last block is counted. An image of 1000 bytes in blocks of
        // 64 gives 1063 / 64 = 16 blocks: 15 full ones make 960 bytes and the last carries 40.
        const std::size_t blocks = (image.size() + blockSize - 1) / blockSize;
        for (std::size_t k = 0; k < blocks; ++k) {
            // Ends without a result, since only the destructor sets the flag.
            if (cancelled_) return;
            const std::size_t at = k * blockSize;
            const auto block = image.subspan(at, std::min(blockSize, image.size() - at));
            // The block number has 16 bits, so k = 65536 goes out as 0. The offset into the image
            // is computed from k itself and does not wrap.
            const auto sent = request(dfu::kDnload, static_cast<std::uint16_t>(k), block);
            if (!sent.ok()) {
                if (sent.status == UsbStatus::NoDevice)
                    return fail("block " + std::to_string(k) + ": the unit has left the bus");
                std::string reason = sent.message;
                // A stall only says that the request was refused. GETSTATUS gives the reason and
                // settle also clears the error, so the text becomes the transfer's message, then
                // for example "the unit reports errWRITE in dfuERROR".
                if (sent.status == UsbStatus::Stall && !settle(why, gone)) reason += "; " + why;
                return fail("block " + std::to_string(k) + ": " + reason);
            }
            const auto settled = settle(why, gone);
            if (!settled) return fail("block " + std::to_string(k) + ": " + why);
            // Any other settled state means that the unit is not waiting for the next block.
            // dfuIDLE, for instance, would take that block as the start of a new download.
            if (*settled != dfu::kDnloadIdle)
                return fail("block " + std::to_string(k) + ": the unit went to " + dfu::StateName(*settled));
            platform::DfuStepReport report;
            report.state = state;
            // Sent once the unit has settled after the block, not merely received it. With 16
            // blocks the first reports 6 and the last exactly 100.
            events_.onProgress(static_cast<int>((k + 1) * 100 / blocks), report);
        }
        // The number after the last block: blocks 0 to 15 leave 16 for the closing DNLOAD.
        nextBlock_ = static_cast<std::uint16_t>(blocks);
        result(platform::kDfuSessionDownloaded, platform::kDfuResultOk, {});
    }

    void manifest() {
        const int state = platform::kDfuSessionDownloaded;
        if (!ensureDevice(state)) return;
        const auto fail = [&](const std::string& why) { result(state, platform::kDfuResultManifestFailed, why); };
        // The empty block ends the download; the unit then takes the firmware.
        const auto sent = request(dfu::kDnload, nextBlock_, {});
        if (!sent.ok()) return fail("closing DNLOAD: " + sent.message);
        std::string why;
        bool gone = false;
        const bool tolerant = (dfuInterface_.dfu->attributes & kDfuManifestationTolerant) != 0;
        const auto settled = settle(why, gone);
        // A unit that is not manifestation tolerant may restart at once instead of answering.
        if (!settled && !(gone && !tolerant)) return fail(why);
        // dfuIDLE is where a tolerant unit ends, and dfuMANIFEST-WAIT-RESET where one waits for
        // the bus reset below.
        if (settled && *settled != dfu::kDfuIdle && *settled != dfu::kManifestWaitReset)
            return fail(std::string("the unit went to ") + dfu::StateName(*settled));
        event(platform::kDfuEventManifesting, platform::kDfuSessionDownloaded);
        // Only a unit that still answers is reset, which starts it with the new firmware; one that
        // has left the bus is already restarting. The handle is dropped in both cases, so a later
        // step has to open the unit again.
        if (settled) (void)device_->reset();
        device_.reset();
        result(platform::kDfuSessionManifested, platform::kDfuResultOk, {});
        event(platform::kDfuEventFinished, platform::kDfuSessionManifested);
    }

    // Notifications accompany a step and do not end it; its outcome goes through result.
    void event(int code, int state) {
        platform::DfuStepReport report;
        report.state = state;
        report.notification = code;
        events_.onEvent(0, report);
    }
    // Only failures are traced. The text goes to the listener as well, and is empty on success.
    void result(int state, int code, const std::string& text) {
        if (code != platform::kDfuResultOk)
            support::Trace(support::TraceArea::Link, "DFU session at %s: %s\n", port_.c_str(), text.c_str());
        platform::DfuStepReport report;
        report.state = state;
        report.resultCode = code;
        report.resultText = text;
        events_.onResult(0, report);
    }
    template <class Fn>
    void run(Fn fn) {
        {
            // Counted before the thread exists, so a waitIdle right after a start method cannot
            // see 0 and return early.
            std::lock_guard lock(steps_->mutex);
            ++steps_->running;
        }
        // The callers have joined before, which this needs: assigning to a std::thread that is
        // still joinable ends the program.
        worker_ = std::thread([this, fn = std::move(fn)] {
            fn();
            {
                // Counted down after fn has returned, so its callbacks are over once waitIdle sees
                // 0. Changing the count under the mutex keeps a waiter from missing the change
                // between its test and its sleep.
                std::lock_guard lock(steps_->mutex);
                --steps_->running;
            }
            steps_->idle.notify_all();
        });
    }
    void join() {
        // Does nothing before the first step. A listener must not call a start method from inside
        // a callback: the worker would then be joining itself.
        if (worker_.joinable()) worker_.join();
    }

    platform::IUsbBus& bus_;
    platform::IClock& clock_;
    const std::string port_;
    platform::IDfuSessionEvents& events_;
    const UsbDfuTimings timings_;
    bool busOpen_ = false;
    std::string busProblem_;
    // Atomic because the destructor sets it while the worker reads it. It is not set back, as the
    // session ends with it.
    std::atomic<bool> cancelled_{false};
    std::unique_ptr<platform::IUsbDevice> device_;  // the unit in DFU mode, its DFU interface claimed
    UsbInterface dfuInterface_;
    std::uint16_t nextBlock_ = 0;
    // Shared with the channel, so the counter outlives whichever of the two goes first.
    std::shared_ptr<UsbDfuChannel::Steps> steps_;
    std::thread worker_;
};

}  // namespace

UsbDfuChannel::UsbDfuChannel(platform::IUsbBus& bus, platform::IClock& clock, int makerVendorId, UsbDfuTimings timings)
    : bus_(bus), clock_(clock), makerVendorId_(makerVendorId), timings_(timings) {}

UsbDfuChannel::~UsbDfuChannel() { close(); }

// In "usb-1-4.2#VID_12AB&PID_34CD" the port starts at 4 and the '#' is at 9, which gives the five
// characters "1-4.2". Without a '#' the rest of the name is taken. "usb-" alone gives an empty
// string, just as a wrong prefix does.
std::string UsbDfuChannel::PortOf(const std::string& nameOrPath) {
    if (!nameOrPath.starts_with(kNamePrefix)) return {};
    const std::size_t end = nameOrPath.find('#');
    const std::size_t start = kNamePrefix.size();
    return nameOrPath.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

void UsbDfuChannel::waitIdle() const {
    std::unique_lock lock(steps_->mutex);
    steps_->idle.wait(lock, [&] { return steps_->running == 0; });
}

DfuCallResult UsbDfuChannel::open() {
    std::lock_guard lock(mutex_);
    // A repeated open succeeds without opening the bus again, so one close is enough however often
    // open was called.
    if (open_) return DfuCallResult::success();
    const auto opened = bus_.open();
    if (!opened.ok()) {
        support::Trace(support::TraceArea::Link, "DFU channel: USB cannot be used: %s\n", opened.message.c_str());
        return DfuCallResult::failure(DfuError::Unavailable, opened.message);
    }
    open_ = true;
    return DfuCallResult::success();
}

void UsbDfuChannel::close() {
    std::lock_guard lock(mutex_);
    // Makes a second close harmless, including the one from the destructor after an explicit
    // close.
    if (!open_) return;
    open_ = false;
    bus_.close();
}

bool UsbDfuChannel::listAccepted(std::vector<platform::UsbBusDevice>& accepted) {
    accepted.clear();
    {
        // The lock covers only the flag. Listing the bus can take time and is done without it, so
        // open and close do not wait for it.
        std::lock_guard lock(mutex_);
        if (!open_) return false;
    }
    std::vector<platform::UsbBusDevice> devices;
    if (const auto listed = bus_.list(devices); !listed.ok()) {
        support::Trace(support::TraceArea::Link, "DFU channel: the USB devices cannot be listed: %s\n",
                       listed.message.c_str());
        return false;
    }
    for (auto& d : devices) {
        // The ids are tested before notToOpen so that unrelated devices on the bus are dropped
        // without a trace line.
        if (d.vendorId != device::kChipVendorUsbId && d.vendorId != makerVendorId_) continue;
        if (!IsDfuUpdateUsbProductId(d.productId)) continue;
        if (const std::string why = notToOpen(d); !why.empty()) {
            support::Trace(support::TraceArea::Link,
                           "DFU channel: the device %04X:%04X at port %s is passed over: %s\n", d.vendorId, d.productId,
                           d.port.c_str(), why.c_str());
            continue;
        }
        accepted.push_back(std::move(d));
    }
    return true;
}

DfuCallResult UsbDfuChannel::listDevices(std::vector<std::string>& names) {
    names.clear();
    std::vector<platform::UsbBusDevice> devices;
    if (!listAccepted(devices)) return DfuCallResult::failure(DfuError::NotInitialised, "channel not open");
    for (const auto& d : devices) names.push_back(nameOf(d.port));
    return DfuCallResult::success();
}

// Lists the bus anew, so the path carries the ids of the unit's present mode. An empty string
// stands for a closed channel, a failed listing and a name that is not there.
std::string UsbDfuChannel::internalPath(const std::string& name) {
    std::vector<platform::UsbBusDevice> devices;
    if (!listAccepted(devices)) return {};
    for (const auto& d : devices)
        if (nameOf(d.port) == name) return pathOf(d);
    return {};
}

DfuCallResult UsbDfuChannel::connect(const std::string& path, std::unique_ptr<platform::IDfuConnection>& connection) {
    connection.reset();
    std::vector<platform::UsbBusDevice> devices;
    if (!listAccepted(devices)) return DfuCallResult::failure(DfuError::NotInitialised, "channel not open");
    // Compares the ids along with the port: a path from before a mode change finds nothing, even
    // though the unit is at the same port.
    const auto found = std::find_if(devices.begin(), devices.end(), [&](const auto& d) { return pathOf(d) == path; });
    if (found == devices.end()) return DfuCallResult::failure(DfuError::NoSuchDevice, "no unit at " + path);
    std::unique_ptr<platform::IUsbDevice> device;
    if (const auto opened = bus_.openDevice(found->port, device); !opened.ok())
        return DfuCallResult::failure(DfuError::ConnectFailed, opened.message);
    const auto interfaces = ParseConfigurationInterfaces(device->configDescriptor());
    const UsbInterface* hci = FindHciInterface(interfaces);
    // A unit in DFU mode has no HCI interface: it takes no BCCMD connection.
    if (!hci) return DfuCallResult::failure(DfuError::ConnectFailed, "the unit has no HCI interface");
    if (const auto claimed = device->claimInterface(hci->number); !claimed.ok())
        return DfuCallResult::failure(DfuError::ConnectFailed, claimed.message);
    bccmd::ClientOptions options;
    // FindHciInterface accepts only an interface with such an endpoint, so the optional holds a
    // value.
    const UsbEndpoint events = *InterruptInEndpoint(*hci);
    options.eventEndpoint = events.address;
    // One packet per read: an event that fills whole packets then needs no short packet to end the read.
    if (events.maxPacketSize > 0) options.eventPacketBytes = events.maxPacketSize;
    options.requestTimeout = timings_.bccmdTimeout;
    // From here the connection owns the device. On each return above, the local pointer closes it.
    connection = std::make_unique<UsbDfuConnection>(std::move(device), clock_, options);
    return DfuCallResult::success();
}

DfuCallResult UsbDfuChannel::createSession(const std::string& name, platform::IDfuSessionEvents& events,
                                           std::unique_ptr<platform::IDfuSession>& session) {
    session.reset();
    const std::string port = PortOf(name);
    // PortOf also accepts an internal path, but a session must outlast a change of ids, so only
    // the plain name is taken. The bus is not asked here; startReconfigure finds out whether the
    // unit is present.
    if (port.empty() || name.find('#') != std::string::npos)
        return DfuCallResult::failure(DfuError::NoSuchDevice, "no unit named " + name);
    session = std::make_unique<UsbDfuSession>(bus_, clock_, port, events, timings_, steps_);
    return DfuCallResult::success();
}

}  // namespace zt::link
