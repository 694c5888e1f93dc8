#pragma once
// One firmware update as the firmware-update page runs it: what the dispatcher, the DFU-library path, the
// progress tick and the finish timers share on the window's thread, the transfer thread they start, and what
// they ask of the page and the main window. The restore page's restore ends in the same update: while the main
// window's page is not the update page, its status record is the one in use.
#include <atomic>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "core/app/dfu_update.h"
#include "core/app/transfer_thread.h"
#include "core/app/two_module_update.h"
#include "core/app/verified_record.h"
#include "core/firmware/firmware_status.h"
#include "core/link/unit_identity.h"
#include "core/window/main_state.h"
#include "core/window/main_window.h"
#include "platform/platform.h"

namespace zt::app {

// Timers of the update page.
inline constexpr int IDT_UPDATE_PROGRESS = 203;
inline constexpr int IDT_UPDATE_FINISH = 205;
inline constexpr int IDT_DEVICE_RECONNECT = 207;
inline constexpr int kUpdateProgressPeriodMs = 1000;
inline constexpr int kUpdateFinishPeriodMs = 500;

// Files of the camera 0x3020 in the data folder: the two items of its firmware container, the Bluetooth chip's DFU
// file and the camera's own image, which the finish step copies onto the camera's drive.
inline constexpr const char* kJorvaDfuFileName = "__jorva_dfu_bluetooth__.img";
inline constexpr const char* kJorvaImageFileName = "__jorva_firmware__.bin";
// The file by which the camera's drive is known, and the name the image takes there (both in the drive's root).
inline constexpr const char* kJorvaDriveMarker = "jorva.bin";
inline constexpr const char* kJorvaDriveImageName = "vorqi_100.bin";

// The page's fields of a running update that the DFU-library path does not keep (DfuUpdate holds the engines, the
// prompt count, the transfer flag, the manifest flag and the finish-wait ticks). The window's thread owns them.
struct UpdateRunFields {
    int m_nFinishTimerId = 0;  // IDT_UPDATE_FINISH or IDT_DEVICE_RECONNECT while one of them runs, else 0
    int m_nCameraSkipTicks = 0;  // progress ticks the cameras 0x3010 and 0x3020 let pass
    int m_nCanStepTicks = 0;  // progress ticks while the two-module unit's CAN loader runs
    int m_nVersionWaitTicks = 0;  // finish-timer ticks since the device came back without telling its version
    int m_nAwayTicks = 0;  // finish-timer ticks while a transferred device has not come back at all
    int m_nCameraCopyTicks = 0;  // finish-timer ticks since the camera image copy started (0: none started)
    int m_bVoicePromptLanguageNotSet = 0;  // the updated device could not be given its voice-prompt language

    // Every field back to its initial value (an update starts).
    void Reset();
};

// A step of the finish timer that may take long runs on a worker: the timer starts it on one tick and looks at its
// answer on later ones, the window's thread never waiting on the device or the drive. The work is handed a stop
// flag, which it looks at between its exchanges or chunks; it is asked to stop as soon as its answer is no longer
// wanted. The window's thread never joins it while it runs: the answer slot and the flags are shared by the object
// and its worker, the work owns what it uses (or uses only the platform's objects), and a worker still held in an
// exchange or a flush when the object goes is joined once the window has gone (support::JoinLate).
template <class Result>
class FinishWork {
  public:
    using Answer = Result;
    using Work = std::function<Result(const std::atomic<bool>& stop)>;

    FinishWork() = default;
    ~FinishWork() {
        Drop();
        if (!thread_.joinable()) return;
        if (Running()) support::JoinLate(std::move(thread_));
        else thread_.join();
    }
    FinishWork(const FinishWork&) = delete;
    FinishWork& operator=(const FinishWork&) = delete;

    // Starts work on a worker; false while work still runs (also work whose answer was dropped) or when no thread
    // could be made.
    bool Start(Work work) {
        if (Running()) return false;
        if (thread_.joinable()) thread_.join();  // it has ended
        auto shared = std::make_shared<Shared>();
        try {
            thread_ = std::thread([shared, work = std::move(work), beforeStore = beforeStoringAnswerForTests] {
                Result answer = work(shared->stop);
                {
                    if (beforeStore) beforeStore();
                    std::lock_guard lock(shared->mutex);
                    if (!shared->dropped) shared->answer = std::move(answer);
                }
                shared->running = false;
            });
        } catch (const std::system_error&) {
            return false;
        }
        shared_ = std::move(shared);
        return true;
    }
    // The last work has not yet returned (its answer may have been dropped).
    bool Running() const {
        if (beforeRunningLookForTests) beforeRunningLookForTests();
        return shared_ && shared_->running;
    }
    // Tests: runs at each Running(), before it looks (work may be let end there).
    std::function<void()> beforeRunningLookForTests;
    // Tests: runs on the worker of each later Start once the work has returned, before its answer is stored (the
    // window's side may look meanwhile).
    std::function<void()> beforeStoringAnswerForTests;
    // The answer of the last work, once it has ended (taken once); nothing while it runs. Look at Running()
    // first: work that ends between a Take() and a Running() would look as if it had ended without an answer.
    std::optional<Result> Take() {
        if (!shared_) return std::nullopt;
        std::lock_guard lock(shared_->mutex);
        std::optional<Result> answer = std::move(shared_->answer);
        shared_->answer.reset();
        return answer;
    }
    // The wait is over: the answer not yet taken, and that of work still running, are dropped, and that work is
    // asked to stop (without waiting for it).
    void Drop() {
        if (!shared_) return;
        {
            std::lock_guard lock(shared_->mutex);
            shared_->answer.reset();
            shared_->dropped = true;
        }
        shared_->stop = true;
    }
    // Drops; work that has ended is joined, work still running is not waited for (Start refuses until it ends).
    void Stop() {
        Drop();
        if (!Running() && thread_.joinable()) thread_.join();
    }

  private:
    // What the worker shares with the object; it lives as long as either of them.
    struct Shared {
        std::mutex mutex;
        std::optional<Result> answer;
        bool dropped = false;
        std::atomic<bool> stop{false};
        std::atomic<bool> running{true};
    };
    std::thread thread_;
    std::shared_ptr<Shared> shared_;
};

// The read of the firmware version a device back from its update runs. A silent device may keep an exchange
// waiting for seconds, and one that answers "in progress" for ever; the read stops between answers when asked.
// The worker owns what it reads through (the HID handle is moved into the read and comes back with the answer).
struct FirmwareVersionAnswer {
    link::UnitMatch unit = link::UnitMatch::kSame;  // who answered; only the device recognised tells its version
    std::vector<firmware::FirmwareVersion> running;  // empty: the device told none
    platform::HidHandle device;  // the HID handle the read used, given back
};
using FirmwareVersionRead = FinishWork<FirmwareVersionAnswer>;

// The camera image of 0x3020 onto the camera's drive (MoveJorvaImage): a large image on a slow card takes as long
// as the card needs to take it.
enum class JorvaImageMove { Copied, NoDrive, CopyFailed };
using CameraImageCopy = FinishWork<JorvaImageMove>;

// What an update asks of the firmware-update page beyond the main window.
class IUpdatePageHost {
  public:
    virtual ~IUpdatePageHost() = default;

    // The page's timers (IDT_UPDATE_PROGRESS, IDT_UPDATE_FINISH, IDT_DEVICE_RECONNECT).
    virtual void StartTimer(int nId, int nPeriodMs) = 0;
    virtual void StopTimer(int nId) = 0;
    // Runs step once nMilliseconds have passed on the clock, the window back in its own loop meanwhile (so that
    // the wait goes on under any box the window opens).
    virtual void After(int nMilliseconds, std::function<void()> step) = 0;
    // Runs work on a worker and then then on the window's thread, the window going on meanwhile as for After.
    virtual void OffWindow(std::function<void()> work, std::function<void()> then) = 0;
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
    // Opens a modeless prompt over the main window and hands it to status, which owns it from then on.
    virtual void OpenPrompt(firmware::CFirmwareStatus& status, const MessageBoxRequest& request) = 0;
    // The result of the server's newer-firmware test is dropped.
    virtual void ClearNewFirmwareAccepted() = 0;
    // The two-module unit's CAN step did not report success in time.
    virtual void SetCanUpdateFailedStatus() = 0;
    // Page 3: the page's controls are brought up to date; any other page: the restore page is redrawn.
    virtual void RedrawPage(int nPage) = 0;
    // After a successful update: recognition, with nPage as its target and, on page 4, the restore page's backup
    // record as the settings to write into the device.
    virtual void GoToRecognition(int nPage) = 0;
    virtual void GoToWelcome() = 0;

};

// The session is the DFU-library path's host: the path reports through the same status record, prompts and finish
// timer as every other path.
class UpdateSession final : public IDfuUpdateHost {
  public:
    UpdateSession(TovixState& state, IMainWindow& window, IUpdatePageHost& host, platform::Platform& platform,
                  firmware::CFirmwareStatus& updateStatus, firmware::CFirmwareStatus& restoreStatus,
                  int makerVendorId, std::filesystem::path dataFolder, std::string webSiteUrl);
    // Stops and joins a transfer thread; a version read and a camera image copy that still run are asked to stop
    // and never waited for here; calls they posted are dropped.
    ~UpdateSession() override;
    UpdateSession(const UpdateSession&) = delete;
    UpdateSession& operator=(const UpdateSession&) = delete;

    // The status record of the operation: the update page's on page 3, the restore page's on any other page.
    firmware::CFirmwareStatus& Status() const;

    // Runs fn later on the window's thread, unless the session is gone by then.
    void PostToWindow(std::function<void()> fn);
    // Starts timer nId (IDT_UPDATE_FINISH or IDT_DEVICE_RECONNECT) unless one of the two runs already.
    void StartFinishTimer(int nId);
    // Stops whichever of the two runs.
    void StopFinishTimer();
    // Before an update starts: the last one's workers asked to stop (those that have ended joined, none waited
    // for), its finish timer stopped, the run's fields reset (those of the DFU-library path too) and calls posted
    // for it dropped.
    void BeginRun();
    // A worker of an earlier update (its transfer thread, version read or camera image copy) has not yet returned:
    // it may still be inside an exchange with the device or a write to the camera's card.
    bool EarlierWorkerRuns() const;
    // The transfer thread's side: the device handles its job held, given back as the thread ends.
    void ReturnDeviceHandles(DeviceHandles handles);
    // The window's side: once the thread has ended, the handles it gave back are the main window's again (unless
    // the window has opened the device anew meanwhile). False while the thread still runs.
    bool ReclaimDeviceHandles();

    // IDfuUpdateHost
    firmware::CFirmwareStatus& StatusInUse() override { return Status(); }
    // The camera's retry keeps the archive of its first try; any other camera update writes its record first.
    bool WriteSettingsArchive() override;
    void ClearNewFirmwareAccepted() override { host.ClearNewFirmwareAccepted(); }
    void StartFinishTimer() override { StartFinishTimer(IDT_UPDATE_FINISH); }
    void ShowPrompt(const std::string& text) override;
    std::function<CameraDfuFile()> CameraDfuFileExtraction(const std::string& containerPath) override;
    void CameraRunEndedUntouched() override;
    void ExpectFirmware(std::optional<firmware::FirmwareVersion> version) override { expectedFirmware = version; }
    // The status line and the bar show the record at once, then the page waits with the window going on.
    void After(int nMilliseconds, std::function<void()> step) override;
    void OffWindow(std::function<void()> work, std::function<void()> then) override;

    TovixState& state;
    IMainWindow& window;
    IUpdatePageHost& host;
    platform::Platform& platform;
    firmware::CFirmwareStatus& updateStatus;
    firmware::CFirmwareStatus& restoreStatus;
    const int makerVendorId;
    const std::filesystem::path dataFolder;
    const std::string webSiteUrl;

    UpdateRunFields run;
    // The version the checked firmware file carries: the device must report it once it is back.
    std::optional<firmware::FirmwareVersion> expectedFirmware;
    // What the success check holds the version the unit runs once back against: each part the checked file names
    // (expectedFirmware) as it names it, the parts it does not name as KnownVersionToRun has them; nothing where
    // neither names a version. So a restore to the version the unit already runs (the retry of one cut after its
    // transfer) takes.
    std::optional<firmware::FirmwareVersion> VersionToRun() const;
    // What the program knows of the version a run is to leave besides its file, in the parts the product's versions
    // have: on a restore the version its archive names (the restore page's record holds it); on the update page the
    // version the server offered the file at, for an update of the file the server's latest firmware arrived in
    // while it holds what arrived (offeredFirmware); nothing for any other update.
    std::optional<firmware::FirmwareVersion> KnownVersionToRun() const;
    // The server's offer for the file of this run, where the product's versions have four parts (the offer of a
    // two-part product is of the version recognition shows, on a product of two modules the older module's, not
    // always the one the success check reads). BeginRun looks, before the camera's DFU file takes the container's
    // place in the record. It counts only where the container this run checked is the file as it arrived
    // (offeredDigest_ against CameraContainerDigest).
    std::optional<firmware::FirmwareVersion> offeredFirmware;
    // The version the device ran as the update started, in the form the success check reads: where the file names
    // no version, the device must come back with another one.
    firmware::FirmwareVersion firmwareBefore;
    // The record of the camera update (verified_record.h): written with the settings archive, it serves the retry
    // that a run asks for whose image did not reach the card (or that did not end at all), also in a new session.
    CameraUpdateRecord cameraRecord;
    // This run as the record sees it: the device, the page, the version the unit ran as the run began, the file's
    // digest and the version it names (the last two once the file has passed its checks).
    CameraUpdateRecord::Run CameraRun() const;
    // What the success check compares a version the unit runs with (CameraUpdateRecord::VersionBefore; the version
    // this update started at for every product but the camera).
    firmware::FirmwareVersion VersionBefore(const firmware::FirmwareVersion& running) const;
    // The digest of the camera container this run checked, once its extraction has ended (nothing before, and for
    // every other product).
    std::optional<support::MD5Digest> CameraContainerDigest() const;
    // Counts the updates started; a call a transfer thread posted for an earlier one does nothing.
    int generation = 0;
    TransferThread transfer;
    // The two-module unit's CAN step: its settings, the last loader run's text, and which module was the rider
    // (kept from one update to the next).
    CanLoaderSettings canLoader;
    LoaderOutputText loaderOutput;
    std::atomic<int> qebraskRiderIndex{0};
    // The transfer of each thread path (TransferBodyFor unless a test gives its own).
    std::function<TransferBody(device::UpdatePath)> transferBodyFor;
    TransferBody TransferBodyFor(device::UpdatePath path);
    // The check before the container of each thread path (DefaultTransferPreCheck unless a test gives its own).
    std::function<TransferPreCheck(device::UpdatePath)> transferPreCheckFor = DefaultTransferPreCheck;
    // The time the settings archive is dated with.
    std::function<std::time_t()> now = [] { return std::time(nullptr); };
    // The DFU-library path's fields of a run, and the path itself (last: it reports through the members above).
    DfuRunFields dfuRun;
    DfuUpdate dfu;
    // The success check's version read (it reads through the DFU-library path's channel), and the copy of the camera
    // image of 0x3020 that follows it.
    FirmwareVersionRead versionRead;
    CameraImageCopy cameraCopy;

  private:
    // Written by the camera container's extraction on its worker, which ends before the path goes on; read on the
    // window's thread after that. Each extraction has its own, so that one of an earlier run writes into its own.
    std::shared_ptr<std::optional<support::MD5Digest>> cameraContainerDigest_;
    // The digest of the file the server's latest firmware arrived in, as it arrived, where this run's file is that
    // file (taken with offeredFirmware).
    std::optional<support::MD5Digest> offeredDigest_;
    std::mutex handlesMutex_;
    DeviceHandles returned_;
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
};

}  // namespace zt::app
