#pragma once
// The chip vendor's DFU channel spoken over raw USB: the units on the bus with the ids of the DFU filter, BCCMD
// connections for their persistent-store keys (core/link/dfu/bccmd.h), and firmware downloads per USB DFU 1.1
// (detach from the application, the unit's return in DFU mode, the download block by block, the manifest and
// the reset). It is the program's DFU channel on a real system; the USB bus behind it is libusb there and a fake
// unit in tests.
//
// A device is named "usb-<port>" (its port chain, which stays while the unit re-enumerates); its internal path
// is "usb-<port>#VID_xxxx&PID_xxxx" with its ids now.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "platform/clock.h"
#include "platform/dfu_channel.h"
#include "platform/usb_transport.h"

namespace zt::link {

// USB DFU 1.1 class requests, states and status codes.
namespace dfu {
inline constexpr std::uint8_t kDetach = 0;
inline constexpr std::uint8_t kDnload = 1;
inline constexpr std::uint8_t kUpload = 2;
inline constexpr std::uint8_t kGetStatus = 3;
inline constexpr std::uint8_t kClrStatus = 4;
inline constexpr std::uint8_t kGetState = 5;
inline constexpr std::uint8_t kAbort = 6;

enum State : std::uint8_t {
    kAppIdle = 0,
    kAppDetach = 1,
    kDfuIdle = 2,
    kDnloadSync = 3,
    kDnBusy = 4,
    kDnloadIdle = 5,
    kManifestSync = 6,
    kManifest = 7,
    kManifestWaitReset = 8,
    kUploadIdle = 9,
    kDfuError = 10,
};
inline constexpr std::uint8_t kStatusOk = 0x00;
// "errWRITE", "errSTALLEDPKT", ...
const char* StatusName(std::uint8_t status);
const char* StateName(std::uint8_t state);

struct Status {
    std::uint8_t status = kStatusOk;
    std::uint32_t pollTimeoutMs = 0;
    std::uint8_t state = kDfuIdle;
};
}  // namespace dfu

// The waits of the channel, all on its clock.
struct UsbDfuTimings {
    std::chrono::milliseconds bccmdTimeout{2000};  // one BCCMD request
    std::chrono::milliseconds controlTimeout{5000};  // one DFU request
    std::chrono::milliseconds reenumerationPoll{250};  // the bus is listed again while the unit re-enumerates
    std::chrono::milliseconds waitingReport{1000};  // event 16 while the unit has not come back in DFU mode
    std::chrono::milliseconds reenumerationLimit{60000};  // after it the unit is taken as not coming back
    std::chrono::milliseconds pollTimeoutCap{5000};  // the longest wait that a bwPollTimeout asks for
    std::chrono::milliseconds busyLimit{60000};  // one block or the manifest, however often the unit says busy
};

class UsbDfuChannel final : public platform::IDfuChannel {
  public:
    // makerVendorId: the maker's USB vendor id, listed beside the chip vendor's.
    UsbDfuChannel(platform::IUsbBus& bus, platform::IClock& clock, int makerVendorId, UsbDfuTimings timings = {});
    ~UsbDfuChannel() override;

    platform::DfuCallResult open() override;
    void close() override;
    platform::DfuCallResult listDevices(std::vector<std::string>& names) override;
    std::string internalPath(const std::string& name) override;
    platform::DfuCallResult connect(const std::string& path,
                                    std::unique_ptr<platform::IDfuConnection>& connection) override;
    platform::DfuCallResult createSession(const std::string& name, platform::IDfuSessionEvents& events,
                                          std::unique_ptr<platform::IDfuSession>& session) override;

    // The port of a name or an internal path ("usb-1-4.2#VID_..." -> "1-4.2"); empty when it is neither.
    static std::string PortOf(const std::string& nameOrPath);
    // Waits until no step of any of its sessions runs (for tests: the channel has said all it will say for now).
    void waitIdle() const;
    // Steps running now.
    struct Steps {
        std::mutex mutex;
        std::condition_variable idle;
        int running = 0;
    };

  private:
    // The bus's devices with the filter's ids that may be opened; the others are traced and left out.
    bool listAccepted(std::vector<platform::UsbBusDevice>& devices);

    platform::IUsbBus& bus_;
    platform::IClock& clock_;
    const int makerVendorId_;
    const UsbDfuTimings timings_;
    std::mutex mutex_;
    bool open_ = false;
    std::shared_ptr<Steps> steps_ = std::make_shared<Steps>();
};

}  // namespace zt::link
