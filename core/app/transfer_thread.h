#pragma once
// The transfer threads of the HID, camera and CAN paths: the frame every thread runs (an optional check before
// the container is read, the container check, the check that the device in place is the one recognised, the
// settings backup on the update page, the start of the transfer, the hand-over to the finish timer or the failure
// texts) around the transfer of its path, and the object that owns the one thread of an update.
//
// The thread is handed everything it uses in a TransferJob made on the window's thread before it starts: the
// main window's two device handles move into the job for the run (the window holds none meanwhile) and go back
// to the window when the thread has ended. It reports only through the status record (which locks itself), the
// two atomic run fields and the backup-failure flag of the main window's state, and asks for the finish timer
// through a call posted to the window's thread.
#include <atomic>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "core/device/device_data.h"
#include "core/device/update_products.h"
#include "core/firmware/firmware_container.h"
#include "core/firmware/firmware_status.h"
#include "core/firmware/firmware_version.h"
#include "core/support/thread.h"
#include "platform/clock.h"
#include "platform/hid.h"
#include "platform/removable_drives.h"

namespace zt::app {

// The main window's two HID handles (first and second interface of the device).
struct DeviceHandles {
    platform::HidHandle first;
    platform::HidHandle second;
};

// How a failure's texts are composed in every language, from the page's failure text (general), the detail and
// the step code.
enum class FailureForm {
    kGeneralDetail,  // "%s. %s" and the code: "Failed to update firmware. Cannot get status[9][0]"
    kThreeParts,  // "%s. %s %s. %s.": general, detail, the code, the third part ("... [1][0]. Try again.")
    kDetailOnly,  // "%s." and the code after the detail alone: "Firmware version is not supported ....[0]"
};

// What a thread's transfer (or its check before the container) came to.
struct TransferOutcome {
    TransferOutcome() = default;
    TransferOutcome(bool bOk, std::string (*pDetail)(int), std::string strCode)
        : ok(bOk), detail(pDetail), code(std::move(strCode)) {}

    bool ok = false;
    std::string (*detail)(int nLanguage) = nullptr;  // the failure's detail text ("Cannot get status" when null)
    std::string code;  // its step code, as it stands
    // The failure kind the record ends with: the transfer start set 0, and most steps leave it so; a step whose
    // failure means the device is lost sets 1.
    int failureKind = firmware::kNoFailure;
    FailureForm form = FailureForm::kGeneralDetail;
    std::string (*third)(int nLanguage) = nullptr;  // kThreeParts: the third part
    // A success: the state the record takes when the finish timer takes over.
    int endState = firmware::kStateDeviceExpected;
    // Where the detail has a form of its own (the camera step's "Cannot get status [4][1]. Try again."): the whole
    // text after the operation's failure text and ". ", in place of detail and code.
    std::function<std::string(int nLanguage)> text;
    // Success: the state stays as the transfer left it, instead of moving on to endState (the two-module unit
    // stays in its transfer state until the finish timer has seen it back).
    bool keepState = false;
    // Not a failure: the run ends without a text and the frame runs again after this wait (the device is not
    // ready yet); the reconnect timer watches for the device meanwhile. 0: no further run.
    int retryAfterMs = 0;
};

// A success that hands over to the finish timer in state endState.
TransferOutcome TransferSucceeded(int endState = firmware::kStateDeviceExpected);
// A failure of a device exchange: "Cannot get status" with the step code.
TransferOutcome TransferFailed(std::string code, int failureKind = firmware::kNoFailure);
// The device in place is not the one recognised: "Not the recognized device", which the window tells in its
// wrong-device box.
TransferOutcome NotTheRecognisedDevice();
// The failure's texts in every language, for the operation of page nPage.
firmware::StatusTexts ComposeTransferFailure(int nPage, int nUsbProductId, const TransferOutcome& outcome);

struct TransferJob;
// The transfer of one path, between the start of the transfer (state 7) and its end. It looks at job.stop between
// its steps and ends when it is set.
using TransferBody = std::function<TransferOutcome(TransferJob& job)>;
// A path's check before the container is read (state 3): a failure ends the thread there, nothing set.
using TransferPreCheck = std::function<std::optional<TransferOutcome>(TransferJob& job)>;
// The transfer of each thread path; empty for a path whose transfer is not built, which the frame ends after the
// container check, before anything is stored or sent, with a text that says so.
TransferBody DefaultTransferBody(device::UpdatePath path);
TransferPreCheck DefaultTransferPreCheck(device::UpdatePath path);

// The checks each path's container must pass before the thread goes on: the table the path writes, its model
// rule and the number of entries it uses.
firmware::ContainerRules TransferContainerRules(device::UpdatePath path, int nProductId);

// The block of a Quov path's container that holds the module's image (the blocks before it are the headset's).
int QuovImageBlock(int nProductId);

struct TransferJob {
    device::UpdatePath path = device::UpdatePath::Plain;
    int nPage = 0;
    int nProductId = 0;
    int nUsbProductId = 0;
    std::string strPath;  // the container
    device::CDeviceData data;  // the recognised device, for the settings backup
    std::filesystem::path dataFolder;
    firmware::CFirmwareStatus* status = nullptr;
    // The DFU-library path's prompt count and transfer flag, which the progress tick reads for every path.
    std::atomic<int>* dfuPromptCount = nullptr;
    std::atomic<int>* dfuTransferRunning = nullptr;
    std::atomic<int>* backupFailurePending = nullptr;  // the main window's flag that the prompt's OK clears
    platform::IClock* clock = nullptr;
    const std::atomic<bool>* stop = nullptr;
    // The way to the device: the HID interfaces, the maker's vendor id and the main window's handles, which the
    // job owns for the run. A body that closes them leaves them empty; the window opens the device again.
    platform::IHid* hid = nullptr;
    std::uint16_t vendorId = 0;
    // The removable drives, where a camera behind the headset shows its memory card.
    platform::IRemovableDrives* drives = nullptr;
    DeviceHandles handles;
    // The checked container, set by the frame before the body runs and valid while it runs.
    const firmware::FirmwareContainer* container = nullptr;
    TransferPreCheck preCheck;
    TransferBody body;
    std::time_t archiveTime = 0;
    // Posted to the window's thread: the transfer has ended, the finish timer is to start; the archive was written
    // with its date.
    std::function<void()> startFinishTimer;
    // Posted likewise: the device restarts in the middle of a combined update; the reconnect timer is to start.
    std::function<void()> startReconnectTimer;
    std::function<void(std::time_t)> archived;
    // Posted likewise once the container passed its checks: the version it carries, which the device must report
    // once it is back.
    std::function<void(std::optional<firmware::FirmwareVersion>)> expectFirmware;
    // The voice-prompt language chosen for the update (an English language name), and the call posted likewise
    // when the device could not be given a voice-prompt language (the update goes on; the result box says so).
    std::string strFirmwareLanguage;
    std::function<void()> voicePromptLanguageNotSet;
    // The runs of the frame made before this one (a body that asks for another run gives up after its own count).
    int run = 0;

    bool Stopped() const { return stop && stop->load(); }
    // Waits ms on the clock; false as soon as the thread is asked to stop.
    bool Wait(int ms) const;
};

// The frame of every transfer thread, run on the thread.
void RunTransferFrame(TransferJob& job);

using support::WaitUnlessStopped;

// The one transfer thread of an update.
class TransferThread {
  public:
    TransferThread() = default;
    ~TransferThread();
    TransferThread(const TransferThread&) = delete;
    TransferThread& operator=(const TransferThread&) = delete;

    // Runs fn on a new thread (an earlier one is stopped and joined first); false when no thread could be made.
    [[nodiscard]] bool Start(std::function<void(const std::atomic<bool>& stop)> fn);
    // Asks the thread to end and waits until it has.
    void Stop();
    // Asks the thread to end without waiting (Stop joins it later).
    void RequestStop() { stop_ = true; }
    bool Joinable() const { return thread_.joinable(); }
    // A thread was started and has not yet returned from its function.
    bool Running() const { return running_; }
    // Tests: the next starts fail as when the system has no thread to give.
    void SetStartFails(bool fails) { startFails_ = fails; }

  private:
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> running_{false};
    bool startFails_ = false;
};

}  // namespace zt::app
