#pragma once
// The firmware update of the products that the chip vendor's DFU library updates (every product the dispatcher
// hands to no worker thread): the checks that the unit on USB is still the recognised device and that the file is
// meant for it, the binding of the two DFUEngine objects and the start of the reconfiguration; then the library's
// reports, queued from whatever thread the library uses and handled one per posted call on the user-interface
// thread, carry the download and the manifest on until the finish timer takes over.
//
// The firmware-update page owns one DfuUpdate and is its host. Everything here but the three notifications runs
// on the user-interface thread. The page's other parts call it so:
// - DispatchUpdate's DFU-library branch: RunDfuLibraryPath(DfuEntry::kDispatch) after its preface (for 0x6020,
//   0x6022 and 0x6024 after their DFU-mode preparation); RestartUpdate: DispatchUpdateDfu().
// - IDT_UPDATE_PROGRESS: CheckDfuSilence() once a tick; it reads m_bDfuTransferRunning and counts
//   m_nFinishWaitTicks; its completion calls DestroyEngines().
// - IDT_UPDATE_FINISH of product 0x5310 after the first chip: StartOnSecondEngine().
// - The wait for the unit (IsDeviceBack) lists the bus with link::EnumerateDfuUpdateUsbProductIds, which also
//   takes the DFU-mode ids 0x6021, 0x6023 and 0x6025 that the preparation records.
// - Entering the page: OnEnterPage().
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/firmware/firmware_status.h"
#include "core/firmware/firmware_version.h"
#include "core/link/dfu/dfu_device_filter.h"
#include "core/link/dfu/dfu_engine.h"
#include "core/link/dfu/ps_keys.h"
#include "core/link/unit_identity.h"
#include "core/window/main_state.h"
#include "core/window/main_window.h"
#include "platform/clock.h"
#include "platform/dfu_channel.h"
#include "platform/usb_devices.h"

namespace zt::app {

// What the extraction of the camera 0x3020's container gave: the DFU file it wrote into the data folder, or why
// there is none.
struct CameraDfuFile {
    std::string path;  // empty when there is none
    // The container passed its checks, but the folder could not take its files: the failed write's step, the file
    // or its folder, and the system's reason. Empty without a path: the container was refused.
    std::string notWritten;
};

// What the DFU-library path asks of the firmware-update page.
class IDfuUpdateHost {
  public:
    virtual ~IDfuUpdateHost() = default;
    // The status record of the running operation: the update page's own on page 3, the restore page's otherwise.
    virtual firmware::CFirmwareStatus& StatusInUse() = 0;
    // Writes the settings backup archive of the main window's device; false when none could be written (the path
    // then waits for the OK of the prompt that says so, and goes on without a backup).
    virtual bool WriteSettingsArchive() = 0;
    // The update gave up: the page's "new firmware accepted" flag is cleared.
    virtual void ClearNewFirmwareAccepted() = 0;
    // Starts IDT_UPDATE_FINISH (500 ms) unless the finish-timer id is already set, and keeps the id.
    virtual void StartFinishTimer() = 0;
    // Shows the modeless press-and-hold prompt with text and hands it to StatusInUse() (SetMessageBox).
    virtual void ShowPrompt(const std::string& text) = 0;
    // The version the checked firmware file carries (nothing when it names none): what the unit must report once
    // it is back for the update to count.
    virtual void ExpectFirmware(std::optional<firmware::FirmwareVersion> version) = 0;
    // Runs step on the window's thread once nMilliseconds have passed on the clock. Meanwhile the window goes back
    // to its own loop with the update's status shown, so that the wait goes on under any box the window opens.
    virtual void After(int nMilliseconds, std::function<void()> step) = 0;
    // Runs work on a worker, then then on the window's thread; the window goes on meanwhile as for After. work
    // touches nothing of the window's.
    virtual void OffWindow(std::function<void()> work, std::function<void()> then) = 0;
    // Product 0x3020: the work that checks the camera container at containerPath and extracts its two items into
    // the data folder (CameraDfuFile). It holds what it needs, so that it can run on a worker (OffWindow).
    virtual std::function<CameraDfuFile()> CameraDfuFileExtraction(const std::string& containerPath) = 0;
    // Product 0x3020: the run ended before anything reached the unit, its files not written. The camera update's
    // record of an update that has nothing left to try at the version the unit runs goes.
    virtual void CameraRunEndedUntouched() = 0;
};

// Which entry runs the path. DispatchUpdate's DFU-library branch adds the step codes "[9][1]" to "[9][6]" to its
// failure texts and writes the settings backup on page 3; DispatchUpdateDfu (RestartUpdate) does neither.
enum class DfuEntry { kDispatch, kRestart };

// Which of the two engines carries the run.
enum class DfuActiveEngine : int { kNone = 0, kFirst = 1, kSecond = 2 };

// The page's fields of a DFU-library run, shared with the progress and finish timers (which keep their own
// fields beside these). The window's thread owns them; the two atomic ones are also written by the HID transfer
// threads when their transfer starts.
struct DfuRunFields {
    DfuActiveEngine m_eActiveEngine = DfuActiveEngine::kNone;
    int m_bDfuEngineCreated = 0;  // the engine has been bound to a device and must be destroyed at the end
    int m_bDfuEngine2Created = 0;
    std::atomic<int> m_nDfuPromptCount{0};  // code-16 notifications since the last reset
    std::atomic<int> m_bDfuTransferRunning{0};  // while 0 the progress timer holds the transfer ticks
    int m_nFinishWaitTicks = 0;  // ticks at 98 percent in state 9 (the progress timer counts them)
    int m_bDfuManifestSeen = 0;  // code 18 arrived in this run
    // The percent of the download the library last reported, -1 before the download has begun.
    int m_nDownloadPercent = -1;
};

// The outcome of the same-device check: another unit is one of the product and version recognised that gives
// another address, or one that did not answer who it is.
enum class DfuUnitCheck { kSame, kProductDiffers, kVersionDiffers, kOtherUnit };

// The services the path runs on.
struct DfuUpdateLinks {
    TovixState& state;
    IMainWindow& window;  // PostCall carries the queued records to the user-interface thread
    platform::IDfuChannel& channel;
    platform::IUsbDeviceList& usb;
    platform::IClock& clock;
    int makerVendorId;
    DfuRunFields& run;
};

class DfuUpdate final : public link::DFUEngine::Callback {
  public:
    // Which of the library's three notifications a record comes from: the first reports the download's
    // progress, the second the unit's events, the third the result of a step. The numbers are the record's type.
    enum class RecordKind : int { kProgress = 0, kEvent = 1, kStepResult = 2 };

    // One notification's data.
    struct CCallbackData {
        RecordKind type = RecordKind::kProgress;
        int value = 0;  // passed on unchanged
        link::DFUEngine::Status status;
    };
    // The queue holds the only reference to a record; the handler takes it out and lets go of it when done.
    using SmartPtr = std::unique_ptr<CCallbackData>;

    // The library reports nothing for this long while it carries a run (before the finish timer takes over):
    // the update ends as failed.
    static constexpr platform::IClock::duration kSilenceLimit = std::chrono::seconds(120);

    DfuUpdate(const DfuUpdateLinks& links, IDfuUpdateHost& host);
    // Releases both engines (no notification runs after that) and the records still queued.
    ~DfuUpdate() override;
    DfuUpdate(const DfuUpdate&) = delete;
    DfuUpdate& operator=(const DfuUpdate&) = delete;

    // CDialogFirmwareUpdate::DispatchUpdateDfu: its own head ("Checking firmware" texts, percent 0, not done,
    // prompt closed, failure kind 1), then the path from the presence check on, as DfuEntry::kRestart.
    void DispatchUpdateDfu();
    // DispatchUpdate's DFU-library branch, after its preface (and the DFU-mode preparation of 0x6020, 0x6022 and
    // 0x6024): the presence check, the same-device check, the file checks, the same-device check again, the backup
    // (kDispatch, page 3), StartDfu (which checks the unit once more before it writes the keys the checks decided)
    // and state 6. A failed check writes its failure texts and sets the done flag; the caller then starts
    // IDT_UPDATE_PROGRESS as for every update.
    void RunDfuLibraryPath(DfuEntry entry);
    // The units on the DFU channel against the recognised device (product key, then firmware version, then who they
    // are: link::MatchDfuUnits), wherever recognition read the unit (link::RecognitionReadTheUnit: in its
    // application, or the two-module unit with one module in DFU mode); a check that finds no unit passes. The
    // modules of the two-module unit are each held to the version recognition read of that module, and a unit told
    // to take firmware since its version was recorded is not held to it (link::RunsRecordedVersion). The VOX keys it
    // decides to clear are written by StartDfu, once every check has passed.
    DfuUnitCheck CheckDfuSameDevice();
    // The firmware version of every unit on the channel that takes a connection (filtered as the checks filter),
    // read from the keys recognition reads; empty when no unit answers, or when one of them tells no version (no
    // default stands in for it), through this path's channel. Once stop (when given) is set, no further key is read
    // and nothing is given.
    std::vector<link::PsFirmwareVersion> ReadUnitFirmwareVersions(const std::atomic<bool>* stop = nullptr);
    // The same through channel alone, filtered for makerVendorId: the success check runs it on a worker that may
    // outlive this object. With units, each unit's identity is read too (in the order of the versions), and a unit
    // that does not tell it gives nothing, as one that tells no version.
    static std::vector<link::PsFirmwareVersion> ReadUnitFirmwareVersions(
        platform::IDfuChannel& channel, int makerVendorId, const std::atomic<bool>* stop,
        std::vector<link::DfuUnitIdentity>* units = nullptr);
    // The product the run's unit tells once the checked key writes took: the partner edition where the run
    // converted it, else nothing (the recorded product).
    std::optional<int> ConvertedProductId() const {
        return m_nConvertedProductId ? std::optional<int>(m_nConvertedProductId) : std::nullopt;
    }
    // TRUE when the DFU file of the run (DfuFile) is meant for the recognised product. A partner unit
    // that the file would convert is remembered; the conversion is written by RunDfuLibraryPath once every check
    // has passed (by StartDfu).
    [[nodiscard]] bool CheckDfuDeviceIdentity();
    // Called once every check has passed. After the unit's settling wait (and the polls for it): the same-device
    // check once more (its failure as at the start), the keys the checks decided written, the engines bound to the
    // filtered devices, this callback registered and the reconfiguration started. Success leaves the first engine
    // active; a failure writes its texts, failure kind 1 (2 for another unit) and the done flag. The waits run
    // through IDfuUpdateHost::After, so the start may end after this returns.
    void StartDfu();
    // The reconfiguration with path on the second engine (bound to the first engine's device when no second
    // device was found); true when it started. The second module of the two-module unit is found again by who it
    // told it was at the binding, and the engine bound to it where it is listed now; a module not found is not
    // started. Writes nothing into the status record.
    bool StartReconfigureOnSecondEngine(const std::string& path);

    // The module of the two-module unit that engine updates, as it told who it was when the engines were bound
    // (nothing for a module that took no connection then: in its DFU mode; nothing for kNone).
    std::optional<link::DfuUnitIdentity> BoundModule(DfuActiveEngine engine) const;
    // How many modules of the two-module unit run their application once the one the active engine updates is back:
    // both before either engine has run and after the second; after the first, the module it updated and the other
    // where that one ran its application when the engines were bound.
    int ModulesInApplicationOnceBack() const;

    // The completion of product 0x5310 and the retry after a failed reconfiguration: the reconfiguration on the
    // second engine. Started: the second engine active, failure kind 0, counters 0, percent 50, state 6, true. Not
    // started: "Cannot get device", failure kind 1, done, false.
    bool StartOnSecondEngine();
    // The completion's release: Destroy on each engine whose "created" flag is set, the flags and the active
    // engine cleared, then the queue emptied.
    void DestroyEngines();
    // Entering the page: no engine active, neither flag set.
    void OnEnterPage();
    // The progress timer calls it once a tick: a run whose library has gone silent for kSilenceLimit ends as
    // failed ("Cannot update firmware", done). After the manifest the finish timer is started instead, so that
    // the unit's return decides. True when it ended or handed over the run.
    bool CheckDfuSilence();

    // DFUEngine::Callback: each queues a record and posts one call; any thread.
    void OnDfuNotify1(int value, const link::DFUEngine::Status& status) override;
    void OnDfuNotify2(int value, const link::DFUEngine::Status& status) override;
    void OnDfuNotify3(int value, const link::DFUEngine::Status& status) override;
    // The posted call (WM_DFU_CALLBACK): handles the record at the head of the queue; 0.
    long OnCallbackData();
    // The step after a successful result.
    void OnDfuStateChanged(const link::DFUEngine::Status& status);

    std::size_t QueuedRecords() const;

    DfuRunFields& run() { return run_; }

    link::DFUEngine m_dfuEngine;
    link::DFUEngine m_dfuEngine2;

  private:
    void QueueCallbackData(RecordKind type, int value, const link::DFUEngine::Status& status);
    // The posted call's handling, one function per kind of record.
    void OnProgressRecord(const CCallbackData& record);
    void OnEventRecord(const CCallbackData& record);
    void OnStepResultRecord(const CCallbackData& record);
    // At every start: the last run's engines and records released, every run field back to its start value.
    void ResetRun();
    // The part of it that StartDfu repeats for callers that run the checks themselves.
    void ReleaseLastRun();
    firmware::StatusTexts FailureTexts(std::string (*detail)(int), std::string_view code) const;
    // The failure exit of the checks: texts, kind and done, and the new-firmware flag cleared.
    void FailCheck(const firmware::StatusTexts& texts, int nFailureKind, std::string_view why);
    // A failure while the library runs: the prompt closed, texts, kind 1 and done.
    void FailRun(std::string (*detail)(int), std::string_view code, std::string_view why);
    void HandOverToFinishTimer();
    bool PresenceCheck(DfuEntry entry);
    // CheckDfuSameDevice, and on a unit that fails it the failure exit with the check's texts; true when it passed.
    // The path runs it at its start and again before each step that acts on the unit.
    bool PassesSameDeviceCheck(DfuEntry entry);
    // The device on the DFU channel that tells identity (the name to bind an engine to); nothing when none does.
    std::optional<std::string> FindUnit(const link::DfuUnitIdentity& identity);

    // Runs step after nMilliseconds (IDfuUpdateHost::After), unless by then this run has ended or another begun.
    void Later(int nMilliseconds, std::function<void()> step);
    // The start after the unit's settling wait: its devices listed (polled for where the product needs it), the
    // engines bound and the reconfiguration started.
    void ListUnits(int nCall);
    void BindAndStart(const std::vector<std::string>& names);

    // Product 0x3020: the camera's container is extracted on a worker; its DFU file becomes the record's path and
    // is read as any other once the extraction has ended.
    void ExtractCameraDfuFileOffWindow(DfuEntry entry);
    // The DFU file read and its suffix checked on a worker; the checks that follow run once it has ended.
    void ReadDfuFileOffWindow(DfuEntry entry);
    // The file checks on what the worker read (valid: the suffix check passed), then the file's identity.
    bool FileChecks(DfuEntry entry, bool valid);
    // The rest of the path once the file has passed: the backup, the in-progress texts and StartDfu. A backup
    // that cannot be written holds the start until the user has confirmed the prompt that says so.
    void StartAfterFileChecks(DfuEntry entry);
    void StartOnceBackupFailureTold();
    // The in-progress texts, the run's counters and StartDfu.
    void StartTransfer();
    // The DFU file at the status record's path, read once per run (the file checks have it read anew, on a
    // worker): every check runs on these bytes and the download sends them. Null when the file cannot be read.
    const platform::DfuFileBytes& DfuFile();
    [[nodiscard]] bool ApplyCheckedKeyWrites();

    TovixState& state_;
    IMainWindow& window_;
    platform::IDfuChannel& channel_;
    platform::IUsbDeviceList& usb_;
    platform::IClock& clock_;
    link::DfuDeviceFilter filter_;
    IDfuUpdateHost& host_;
    DfuRunFields& run_;

    // Key writes the checks decided, made once all of them passed.
    struct PendingWrite {
        std::string path;
        std::uint16_t key = 0;
        std::vector<std::uint8_t> value;
        bool partner = false;  // the partner conversion (decided by CheckDfuDeviceIdentity)
    };
    std::vector<PendingWrite> m_pendingWrites;
    int m_nConvertedProductId = 0;  // the partner edition the run's unit was converted to, or 0

    mutable std::mutex m_csCallbackQueue;
    std::deque<SmartPtr> m_callbackQueue;
    platform::IClock::time_point m_lastReport{};  // when the library last reported (or was started)
    bool m_bFinishHandedOver = false;  // the finish timer carries the run on
    bool m_bDownloadStarted = false;  // the library downloads the file
    std::string m_strFirstDeviceName;  // the device the first engine is bound to
    std::string m_strSecondDeviceName;  // the device the second engine is bound to
    // The modules of the two-module unit as they told who they are when the engines were bound: the wait after each
    // engine's run finds its module by this, and the second module is found again by it when its engine starts,
    // wherever it is listed by then.
    std::optional<link::DfuUnitIdentity> m_firstModule;
    std::optional<link::DfuUnitIdentity> m_secondModule;
    DfuEntry m_entry = DfuEntry::kDispatch;  // the entry of the running path
    platform::DfuFileBytes m_dfuFile;  // see DfuFile()
    unsigned m_nRun = 0;  // counts the runs started; a step of an earlier one does nothing
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
};

}  // namespace zt::app
