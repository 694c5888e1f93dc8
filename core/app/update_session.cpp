#include "core/app/update_session.h"

#include "core/app/camera_group_update.h"
#include "core/app/pages.h"
#include "core/app/update_dispatcher.h"
#include "core/device/debug_trace.h"
#include "core/firmware/settings_archive.h"
#include "core/support/files.h"

namespace zt::app {

void UpdateRunFields::Reset() {
    m_nFinishTimerId = 0;
    m_nCameraSkipTicks = 0;
    m_nCanStepTicks = 0;
}

UpdateSession::UpdateSession(TovixState& state_, IMainWindow& window_, IUpdatePageHost& host_,
                             platform::Platform& platform_, firmware::CFirmwareStatus& updateStatus_,
                             firmware::CFirmwareStatus& restoreStatus_, int makerVendorId_,
                             std::filesystem::path dataFolder_, std::string webSiteUrl_)
    : state(state_),
      window(window_),
      host(host_),
      platform(platform_),
      updateStatus(updateStatus_),
      restoreStatus(restoreStatus_),
      makerVendorId(makerVendorId_),
      dataFolder(std::move(dataFolder_)),
      webSiteUrl(std::move(webSiteUrl_)),
      dfu(DfuUpdateLinks{state_, window_, platform_.dfu, platform_.usb, platform_.clock, makerVendorId_, dfuRun}, *this) {
    transferBodyFor = [this](device::UpdatePath path) { return TransferBodyFor(path); };
}

TransferBody UpdateSession::TransferBodyFor(device::UpdatePath path) {
    switch (path) {
        case device::UpdatePath::Qebrask:
            return MakeTwoModuleBody({platform.hid, platform.serialPorts, platform.flashLoader, platform.clock,
                                      static_cast<std::uint16_t>(makerVendorId), canLoader, dataFolder,
                                      &qebraskRiderIndex, &updateStatus, &restoreStatus, &loaderOutput});
        case device::UpdatePath::CameraGroup:
            return MakeCameraGroupBody({state.m_hDevice.get(), state.m_hDevice2.get(), platform.removableDrives,
                                        platform.clock, state.m_strFirmwareLanguage, WriteHidBlock});
        default: return DefaultTransferBody(path);
    }
}

UpdateSession::~UpdateSession() {
    *alive_ = false;
    transfer.Stop();
}

firmware::CFirmwareStatus& UpdateSession::Status() const {
    return state.m_nPage == kFirmwareUpdatePage ? updateStatus : restoreStatus;
}

void UpdateSession::PostToWindow(std::function<void()> fn) {
    window.PostCall([alive = alive_, fn = std::move(fn)] {
        if (*alive) fn();
    });
}

void UpdateSession::StartFinishTimer(int nId) {
    if (run.m_nFinishTimerId != 0) return;
    host.StartTimer(nId, kUpdateFinishPeriodMs);
    run.m_nFinishTimerId = nId;
}

void UpdateSession::StopFinishTimer() {
    if (run.m_nFinishTimerId == 0) return;
    host.StopTimer(run.m_nFinishTimerId);
    run.m_nFinishTimerId = 0;
}

void UpdateSession::BeginRun() {
    transfer.Stop();
    StopFinishTimer();
    run.Reset();
    dfu.DestroyEngines();
    dfuRun.m_nDfuPromptCount = 0;
    dfuRun.m_bDfuTransferRunning = 0;
    dfuRun.m_bDfuManifestSeen = 0;
    dfuRun.m_nFinishWaitTicks = 0;
    ++generation;
}

bool UpdateSession::WriteSettingsArchive() {
    std::string why;
    if (support::ensureFolder(dataFolder, &why) &&
        firmware::WriteSettingsArchive(dataFolder, state.m_nProductId, state.m_data, now()))
        return true;
    device::DebugTrace("settings backup not written %s", why.c_str());
    return false;
}

void UpdateSession::ShowPrompt(const std::string& text) {
    MessageBoxRequest r;
    r.text = text;
    r.picture = 1;
    r.width = 400;
    r.height = 110;
    host.OpenPrompt(Status(), r);
}

std::optional<std::string> UpdateSession::ExtractCameraDfuFile(const std::string& containerPath) {
    const JorvaExtraction extracted = ExtractJorvaContainer(containerPath, dataFolder);
    if (!extracted.containerOk) return std::nullopt;
    // A DFU file that could not be written fails the file check that follows.
    return extracted.dfuFile.empty() ? (dataFolder / kJorvaDfuFileName).string() : extracted.dfuFile;
}

}  // namespace zt::app
