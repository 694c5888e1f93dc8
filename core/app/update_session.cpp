#include "core/app/update_session.h"

#include "core/app/pages.h"

namespace zt::app {

void UpdateRunFields::Reset() {
    m_nActiveEngine = 0;
    m_bDfuEngineCreated = 0;
    m_bDfuEngine2Created = 0;
    m_nDfuPromptCount = 0;
    m_bDfuTransferRunning = 0;
    m_nFinishTimerId = 0;
    m_nFinishWaitTicks = 0;
    m_bDfuManifestSeen = 0;
    m_nCameraSkipTicks = 0;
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
      webSiteUrl(std::move(webSiteUrl_)) {}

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

}  // namespace zt::app
