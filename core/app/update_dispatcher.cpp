#include "core/app/update_dispatcher.h"

#include <chrono>

#include "core/app/update_progress.h"
#include "core/device/update_products.h"
#include "core/device/usb_product_ids.h"
#include "core/device/versions.h"
#include "core/firmware/firmware_container.h"
#include "core/firmware/firmware_messages.h"
#include "core/link/hid_discovery.h"
#include "core/link/hid_transport.h"
#include "core/link/reported_version.h"
#include "core/link/unit_identity.h"
#include "core/support/files.h"
#include "core/support/md5.h"
#include "core/support/trace.h"
#include "core/text/firmware_texts.h"
#include "core/text/general_texts.h"
#include "core/window/pages.h"

namespace zt::app {

namespace {

using device::UpdatePath;
using firmware::CFirmwareStatus;
using firmware::FirmwareStatusFields;

using device::kJorvaProductId;
using std::chrono::milliseconds;

// A device told to enter download mode leaves the bus and comes back in that mode within this time.
constexpr milliseconds kDownloadModeRestart{3000};
// A unit told to enter its DFU mode leaves the bus and enumerates again with its DFU-mode id within this time.
constexpr milliseconds kDfuModeRestart{10000};
// A unit in DFU mode (already, or just now) is given this long before the DFU channel looks for it.
constexpr milliseconds kDfuModeSettle{1000};

// Runs step once wait has passed, the window going on meanwhile, unless another update has begun by then (then
// stale runs instead, when given).
void After(UpdateSession& s, milliseconds wait, std::function<void()> step, std::function<void()> stale = {}) {
    s.host.After(static_cast<int>(wait.count()),
                 [&s, generation = s.generation, step = std::move(step), stale = std::move(stale)] {
                     if (s.generation == generation) step();
                     else if (stale) stale();
                 });
}

// The dispatcher gives up: the failure texts, the failure kind and then the done flag in one step; why goes to the
// trace.
void GiveUp(UpdateSession& s, CFirmwareStatus& status, std::string (*detail)(int), const char* why,
            int failureKind = firmware::kFailed) {
    status.Fail(firmware::ComposeFailureTexts(s.state.m_nPage, s.state.m_nUsbProductId, detail), failureKind, why);
    s.host.ClearNewFirmwareAccepted();
}

// A worker of an earlier update that has not yet returned (asked to stop, but held in an exchange or a flush) still
// has the device or the camera's card: no update runs beside it. This one ends at once with a text that says so.
bool RefusedBesideEarlierWorker(UpdateSession& s) {
    if (!s.EarlierWorkerRuns()) return false;
    CFirmwareStatus& status = s.Status();
    status.Update([](FirmwareStatusFields& f) { f.m_nPercent = 0; });
    GiveUp(s, status, text::GetTextPreviousOperationNotEnded,
           "not started: a worker of the last update has not ended yet");
    return true;
}

// One command report on the first handle.
bool SendCommand(TovixState& state, std::uint8_t command) {
    const link::CommandReport report = link::MakeCommandReport(command);
    link::StatusResponse response{};
    return link::ExecuteHidCommand(state.m_hDevice.get(), report, response);
}

void TraceEnterDownloadMode(bool ok) {
    support::Trace(support::TraceArea::Update, "%s",
                   ok ? "COMMAND_ENTER_DNLD_MODE OK" : "COMMAND_ENTER_DNLD_MODE FAIL");
}

// The device that came back is the one recognised: it is found again and reports the recorded version (a failed
// version request counts as 1.0.0.0). Nothing when it is; else why not.
const char* NotFoundAgainWithSameVersion(UpdateSession& s) {
    TovixState& state = s.state;
    if (!link::FindRecognisedHidDevice(state, s.platform.hid, static_cast<std::uint16_t>(s.makerVendorId)))
        return "the device was not found again";
    const device::CDeviceData& d = state.m_data;
    if (!link::ReportsVersion(state.m_hDevice.get(), d.m_nFwMajor, d.m_nFwMinor, d.m_nFwType, d.m_nFwBuild))
        return "the device found again reports another version than the one recognised";
    return nullptr;
}

void StartThread(UpdateSession& s, UpdatePath path, CFirmwareStatus& status) {
    TransferJob job;
    job.path = path;
    job.nPage = s.state.m_nPage;
    job.nProductId = s.state.m_nProductId;
    job.nUsbProductId = s.state.m_nUsbProductId;
    job.strPath = status.Snapshot().m_strPath;
    job.data = s.state.m_data;
    job.dataFolder = s.dataFolder;
    job.status = &status;
    job.dfuPromptCount = &s.dfuRun.m_nDfuPromptCount;
    job.dfuTransferRunning = &s.dfuRun.m_bDfuTransferRunning;
    job.backupFailurePending = &s.state.m_bBackupFailurePending;
    job.clock = &s.platform.clock;
    job.hid = &s.platform.hid;
    job.drives = &s.platform.removableDrives;
    job.vendorId = static_cast<std::uint16_t>(s.makerVendorId);
    job.preCheck = s.transferPreCheckFor(path);
    job.body = s.transferBodyFor(path);
    job.archiveTime = s.now();
    const int generation = s.generation;
    UpdateSession* session = &s;
    auto post = [session, generation](std::function<void()> fn) {
        session->PostToWindow([session, generation, fn = std::move(fn)] {
            if (session->generation == generation) fn();
        });
    };
    job.startFinishTimer = [post, session] { post([session] { session->StartFinishTimer(IDT_UPDATE_FINISH); }); };
    job.startReconnectTimer = [post, session] {
        post([session] { session->StartFinishTimer(IDT_DEVICE_RECONNECT); });
    };
    job.archived = [post, session](std::time_t when) {
        post([session, when] { session->state.m_data.m_timeArchived = when; });
    };
    job.expectFirmware = [post, session](std::optional<firmware::FirmwareVersion> version) {
        post([session, version] { session->expectedFirmware = version; });
    };
    job.strFirmwareLanguage = s.state.m_strFirmwareLanguage;
    job.voicePromptLanguageNotSet = [post, session] {
        post([session] { session->run.m_bVoicePromptLanguageNotSet = 1; });
    };
    support::Trace(support::TraceArea::Update, "start %s", device::UpdatePathName(path));
    // The thread owns the device handles for the run; they come back to the window when it ends.
    job.handles.first = std::move(s.state.m_hDevice);
    job.handles.second = std::move(s.state.m_hDevice2);
    auto shared = std::make_shared<TransferJob>(std::move(job));
    const bool started = s.transfer.Start([shared, session](const std::atomic<bool>& stop) {
        shared->stop = &stop;
        RunTransferFrame(*shared);
        session->ReturnDeviceHandles(std::move(shared->handles));
    });
    if (!started) {
        s.state.m_hDevice = std::move(shared->handles.first);
        s.state.m_hDevice2 = std::move(shared->handles.second);
        // Without a thread nothing would ever end the update.
        GiveUp(s, status, text::GetTextCannotUpdateFirmware, "no thread for the transfer");
    }
}

// Download-mode products: the device restarts in download mode and must come back as the recognised one; then the
// thread starts.
void PrepareDownloadMode(UpdateSession& s, CFirmwareStatus& status) {
    TraceEnterDownloadMode(SendCommand(s.state, link::COMMAND_ENTER_DNLD_MODE));
    s.state.ResetDeviceHandles();
    After(s, kDownloadModeRestart, [&s, &status] {
        if (const char* why = NotFoundAgainWithSameVersion(s)) GiveUp(s, status, text::GetTextNotRecognizedDevice, why);
        else StartThread(s, UpdatePath::DownloadMode, status);
    });
}

// Products 0x6020, 0x6022 and 0x6024: the device is put into its DFU mode, where it enumerates with the next id;
// then the DFU-library path runs.
void PrepareDfuMode(UpdateSession& s, CFirmwareStatus& status) {
    TovixState& state = s.state;
    s.host.BeginWaitCursor();
    // Each wait gives the cursor back when another update has begun by its end.
    const auto then = [&s](milliseconds wait, std::function<void()> step) {
        After(s, wait, std::move(step), [&s] { s.host.EndWaitCursor(); });
    };
    const auto settle = [&s, then] {
        then(kDfuModeSettle, [&s] {
            s.host.EndWaitCursor();
            s.dfu.RunDfuLibraryPath(DfuEntry::kDispatch);
        });
    };
    if (state.m_nUsbProductId >= device::kDfuTwinBit) {
        support::Trace(support::TraceArea::Update, "%s", "+++++DFU\n");
        then(kDfuModeSettle, settle);
        return;
    }
    if (const char* why = NotFoundAgainWithSameVersion(s)) {
        s.host.EndWaitCursor();
        GiveUp(s, status, text::GetTextNotRecognizedDevice, why);
        return;
    }
    // In its DFU mode the unit is told apart by its product alone: before it is sent there, the device found is
    // asked whether it is the unit recognised (its address, where recognition read one), off the window's thread.
    // The handle is the check's until it ends.
    auto device = std::make_shared<platform::HidHandle>(std::move(state.m_hDevice));
    auto match = std::make_shared<link::UnitMatch>(link::UnitMatch::kNoAnswer);
    s.OffWindow(
        [device, match, productId = state.m_nProductId.load(), record = state.m_data, &clock = s.platform.clock] {
            *match = link::MatchHidUnit(device->get(), productId, productId, record, clock, nullptr);
        },
        [&s, &status, then, settle, device, match, generation = s.generation] {
            if (s.generation != generation) {
                s.host.EndWaitCursor();
                return;
            }
            if (!s.state.m_hDevice) s.state.m_hDevice = std::move(*device);
            if (*match != link::UnitMatch::kSame) {
                s.host.EndWaitCursor();
                const bool another = *match == link::UnitMatch::kOther;
                GiveUp(s, status, another ? text::GetTextNotRecognizedDevice : text::GetTextCannotGetDevice,
                       another ? "the device found again is not the one recognised"
                               : "the device found again did not tell its address",
                       another ? firmware::kDeviceMissing : firmware::kFailed);
                return;
            }
            TraceEnterDownloadMode(SendCommand(s.state, link::COMMAND_ENTER_DNLD_MODE));
            then(kDfuModeRestart, [&s, settle] {
                s.state.m_nUsbProductId = device::GetDfuModeUsbProductId(s.state.m_nUsbProductId);
                settle();
            });
        });
}

}  // namespace

JorvaExtraction ExtractJorvaContainer(const std::string& containerPath, const std::filesystem::path& dataFolder) {
    JorvaExtraction result;
    const firmware::ContainerRules rules{firmware::ContainerTable::kItems, firmware::ModelCheck::kProductAfterEntries,
                                         kJorvaProductId, 2};
    const auto checked = firmware::LoadFirmwareContainer(containerPath, rules);
    if (checked.fault != firmware::ContainerFault::kNone) return result;
    const firmware::FirmwareContainer& container = *checked.container;
    result.containerDigest = support::MD5Of(container.Bytes().data(), container.Bytes().size());
    auto bytes = [&](int item) {
        const auto data = container.Data(container.Items()[static_cast<std::size_t>(item)]);
        return std::string_view(reinterpret_cast<const char*>(data.data()), data.size());
    };
    // Fixed names, so each is made anew in the data folder (never through a link that stands there).
    const auto dfuFile = dataFolder / kJorvaDfuFileName;
    std::string error;
    if (support::ensureFolder(dataFolder, &error) && support::writeFileAtomically(dfuFile, bytes(0), &error) &&
        support::writeFileAtomically(dataFolder / kJorvaImageFileName, bytes(1), &error))
        result.dfuFile = dfuFile.string();
    else result.notWritten = error;
    return result;
}

void DispatchUpdateDfu(UpdateSession& s) {
    s.BeginRun();
    if (RefusedBesideEarlierWorker(s)) return;
    s.dfu.DispatchUpdateDfu();
}

void DispatchUpdate(UpdateSession& s) {
    TovixState& state = s.state;
    // A new update: whatever the last one left is reset, and its workers are asked to stop.
    s.BeginRun();

    CFirmwareStatus& status = s.Status();
    const int page = state.m_nPage;
    status.Update([](FirmwareStatusFields& f) { f.m_nFailureKind = firmware::kNoFailure; });
    const auto checking = firmware::ComposeProgressTexts(
        page, state.m_nUsbProductId,
        page == kFirmwareUpdatePage ? text::GetTextCheckingFirmware : text::GetTextCheckingBackupFirmware);
    status.Update([&](FirmwareStatusFields& f) {
        f.m_strText = checking;
        f.m_nPercent = 0;
        f.m_bDone = 0;
        f.m_bHoldPrompt = 0;
        f.m_bHoldOneButton = 0;
        f.m_bCanStepDone = 0;
        f.m_bCanStepRunning = 0;
        f.m_nPromptTicks = f.m_nTicks = f.m_nSpareTicks = 0;
    });
    status.CloseMessageBox();
    // The check shows from the press on, also through the waits before a thread starts.
    ShowUpdateStatus(s);
    status.Update([](FirmwareStatusFields& f) { f.m_nFailureKind = firmware::kFailed; });
    if (RefusedBesideEarlierWorker(s)) return;

    const UpdatePath path = device::GetUpdatePath(state.m_nProductId);
    switch (path) {
        case UpdatePath::DownloadMode: PrepareDownloadMode(s, status); return;
        case UpdatePath::DfuModeThenDfu: PrepareDfuMode(s, status); return;
        case UpdatePath::Dfu: s.dfu.RunDfuLibraryPath(DfuEntry::kDispatch); return;
        default: StartThread(s, path, status); return;
    }
}

}  // namespace zt::app
