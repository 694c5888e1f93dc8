#include "core/app/update_dispatcher.h"

#include "core/app/pages.h"
#include "core/device/debug_trace.h"
#include "core/device/update_products.h"
#include "core/device/usb_product_ids.h"
#include "core/device/versions.h"
#include "core/firmware/firmware_container.h"
#include "core/firmware/firmware_messages.h"
#include "core/link/hid_discovery.h"
#include "core/link/hid_transport.h"
#include "core/support/files.h"
#include "core/text/firmware_texts.h"
#include "core/text/general_texts.h"

namespace zt::app {

namespace {

using device::UpdatePath;
using firmware::CFirmwareStatus;
using firmware::FirmwareStatusFields;

using device::kJorvaProductId;

// The dispatcher gives up: the failure texts, the failure kind and then the done flag in one step.
void GiveUp(UpdateSession& s, CFirmwareStatus& status, std::string (*detail)(int)) {
    status.Fail(firmware::ComposeFailureTexts(s.state.m_nPage, s.state.m_nUsbProductId, detail));
    s.host.ClearNewFirmwareAccepted();
}


// One command report on the first handle; the answer when it succeeded.
bool SendCommand(TovixState& state, std::uint8_t command, link::StatusResponse* answer = nullptr) {
    const link::CommandReport report = link::MakeCommandReport(command);
    link::StatusResponse response{};
    const bool ok = link::ExecuteHidCommand(state.m_hDevice.get(), report, response);
    if (answer) *answer = response;
    return ok;
}

void TraceEnterDownloadMode(bool ok) {
    device::DebugTrace("%s", ok ? "COMMAND_ENTER_DNLD_MODE OK" : "COMMAND_ENTER_DNLD_MODE FAIL");
}

// The device that came back is the one recognised: it is found again and reports the recorded version (a failed
// version request counts as 1.0.0.0).
bool FoundAgainWithSameVersion(UpdateSession& s) {
    TovixState& state = s.state;
    if (!link::FindHidDevice(state, s.platform.hid, static_cast<std::uint16_t>(s.makerVendorId))) return false;
    link::StatusResponse answer{};
    int version[4] = {1, 0, 0, 0};
    if (SendCommand(state, link::COMMAND_GET_VER, &answer))
        for (int i = 0; i < 4; ++i) version[i] = answer[static_cast<std::size_t>(3 + i)];
    const device::CDeviceData& d = state.m_data;
    return device::CompareVersion4(d.m_nFwMajor, d.m_nFwMinor, d.m_nFwType, d.m_nFwBuild, version[0], version[1],
                                   version[2], version[3], false) == 0;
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
    device::DebugTrace("start %s", device::UpdatePathName(path));
    const bool started = s.transfer.Start([job = std::move(job)](const std::atomic<bool>& stop) mutable {
        job.stop = &stop;
        RunTransferFrame(job);
    });
    // Without a thread nothing would ever end the update.
    if (!started) GiveUp(s, status, text::GetTextCannotUpdateFirmware);
}

// Download-mode products: the device restarts in download mode and must come back as the recognised one.
bool PrepareDownloadMode(UpdateSession& s, CFirmwareStatus& status) {
    TraceEnterDownloadMode(SendCommand(s.state, link::COMMAND_ENTER_DNLD_MODE));
    s.state.ResetDeviceHandles();
    s.host.Wait(3000);
    if (!FoundAgainWithSameVersion(s)) {
        GiveUp(s, status, text::GetTextNotRecognizedDevice);
        return false;
    }
    return true;
}

// Products 0x6020, 0x6022 and 0x6024: the device is put into its DFU mode, where it enumerates with the next id.
bool PrepareDfuMode(UpdateSession& s, CFirmwareStatus& status) {
    TovixState& state = s.state;
    s.host.BeginWaitCursor();
    if (state.m_nUsbProductId >= device::kDfuTwinBit) {
        device::DebugTrace("%s", "+++++DFU\n");
        s.host.Wait(1000);
    } else {
        if (!FoundAgainWithSameVersion(s)) {
            s.host.EndWaitCursor();
            GiveUp(s, status, text::GetTextNotRecognizedDevice);
            return false;
        }
        TraceEnterDownloadMode(SendCommand(state, link::COMMAND_ENTER_DNLD_MODE));
        s.host.Wait(3000);
        s.host.Wait(4000);
        s.host.Wait(3000);
        const int usb = state.m_nUsbProductId;
        if (usb == 0x6020 || usb == 0x6022 || usb == 0x6024) state.m_nUsbProductId = usb + 1;
    }
    s.host.Wait(1000);
    s.host.EndWaitCursor();
    return true;
}

}  // namespace

JorvaExtraction ExtractJorvaContainer(const std::string& containerPath, const std::filesystem::path& dataFolder) {
    JorvaExtraction result;
    const firmware::ContainerRules rules{firmware::ContainerTable::kItems, firmware::ModelCheck::kProductAfterEntries,
                                         kJorvaProductId, 2};
    const auto checked = firmware::LoadFirmwareContainer(containerPath, rules);
    if (checked.fault != firmware::ContainerFault::kNone) return result;
    result.containerOk = true;
    const firmware::FirmwareContainer& container = *checked.container;
    auto bytes = [&](int item) {
        const auto data = container.Data(container.Items()[static_cast<std::size_t>(item)]);
        return std::string_view(reinterpret_cast<const char*>(data.data()), data.size());
    };
    // Fixed names, so each is made anew in the data folder (never through a link that stands there).
    if (!support::ensureFolder(dataFolder)) return result;
    const auto dfuFile = dataFolder / kJorvaDfuFileName;
    if (support::writeFileAtomically(dfuFile, bytes(0))) result.dfuFile = dfuFile.string();
    (void)support::writeFileAtomically(dataFolder / kJorvaImageFileName, bytes(1));
    return result;
}

void DispatchUpdateDfu(UpdateSession& s) {
    s.BeginRun();
    s.dfu.DispatchUpdateDfu();
}

void DispatchUpdate(UpdateSession& s) {
    TovixState& state = s.state;
    // A new update: whatever the last one left is reset, and its thread (there is none by now) is joined.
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
    status.Update([](FirmwareStatusFields& f) { f.m_nFailureKind = firmware::kFailed; });

    const UpdatePath path = device::GetUpdatePath(state.m_nProductId);
    switch (path) {
        case UpdatePath::DownloadMode:
            if (PrepareDownloadMode(s, status)) StartThread(s, path, status);
            return;
        case UpdatePath::DfuModeThenDfu:
            if (PrepareDfuMode(s, status)) s.dfu.RunDfuLibraryPath(DfuEntry::kDispatch);
            return;
        case UpdatePath::Dfu: s.dfu.RunDfuLibraryPath(DfuEntry::kDispatch); return;
        default: StartThread(s, path, status); return;
    }
}

}  // namespace zt::app
