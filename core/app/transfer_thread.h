#pragma once
// The transfer threads of the HID, camera and CAN paths: the frame every thread runs (the container check, the
// settings backup on the update page, the start of the transfer, the hand-over to the finish timer or the failure
// texts) around the transfer of its path, and the object that owns the one thread of an update.
//
// The thread is handed everything it uses in a TransferJob made on the window's thread before it starts. It
// reports only through the status record (which locks itself), the two atomic run fields and the backup-failure
// flag of the main window's state, and asks for the finish timer through a call posted to the window's thread.
#include <atomic>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "core/device/device_data.h"
#include "core/device/update_products.h"
#include "core/firmware/firmware_container.h"
#include "core/firmware/firmware_status.h"
#include "platform/clock.h"

namespace zt::app {

// What a thread's transfer came to.
struct TransferOutcome {
    TransferOutcome() = default;
    TransferOutcome(bool bOk, std::string (*pDetail)(int), std::string strCode)
        : ok(bOk), detail(pDetail), code(std::move(strCode)) {}

    bool ok = false;
    std::string (*detail)(int nLanguage) = nullptr;  // the failure's detail text
    std::string code;  // its step code, appended as it stands
    // Where the detail has a form of its own (the camera step's "Cannot get status [4][1]. Try again."): the whole
    // text after the operation's failure text and ". ", in place of detail and code.
    std::function<std::string(int nLanguage)> text;
    int failureKind = firmware::kFailed;
    // Success: the state stays as the transfer left it, instead of moving on to "device expected" (the two-module
    // unit stays in its transfer state until the finish timer has seen it back).
    bool keepState = false;
};

struct TransferJob;
// The transfer of one path, between the start of the transfer (state 7) and its end. It looks at job.stop between
// its steps and ends when it is set.
using TransferBody = std::function<TransferOutcome(TransferJob& job)>;
// No path has its transfer here yet: the frame ends each thread after the container check, before anything is
// stored or sent, with a text that says so.
TransferBody DefaultTransferBody(device::UpdatePath path);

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
    TransferBody body;
    // The checked container, while the body runs.
    const firmware::FirmwareContainer* container = nullptr;
    std::time_t archiveTime = 0;
    // Posted to the window's thread: the transfer has ended, the finish timer is to start; the archive was written
    // with its date.
    std::function<void()> startFinishTimer;
    // Posted likewise: the device restarts in the middle of a combined update; the reconnect timer is to start.
    std::function<void()> startReconnectTimer;
    std::function<void(std::time_t)> archived;
};

// The frame of every transfer thread, run on the thread.
void RunTransferFrame(TransferJob& job);

// Waits ms on clock in short steps; false as soon as stop is set.
bool WaitUnlessStopped(platform::IClock& clock, const std::atomic<bool>& stop, int ms);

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
    // A thread was started and has not returned yet.
    bool Running() const { return thread_.joinable() && !finished_; }
    // Tests: the next starts fail as when the system has no thread to give.
    void SetStartFails(bool fails) { startFails_ = fails; }

  private:
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> finished_{true};
    bool startFails_ = false;
};

}  // namespace zt::app
