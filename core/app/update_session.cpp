#include "core/app/update_session.h"

#include <array>
#include <chrono>

#include "core/app/camera_group_update.h"
#include "core/app/update_dispatcher.h"
#include "core/app/update_finish.h"
#include "core/app/update_progress.h"
#include "core/device/product_table.h"
#include "core/firmware/settings_archive.h"
#include "core/support/files.h"
#include "core/support/trace.h"
#include "core/window/pages.h"

namespace zt::app {

namespace {

// A version a status record holds (major, minor, type, build), in the parts the product's versions have: the zeros of
// a two-part product's type and build are no type and no build the unit must report. Nothing where all four are 0.
std::optional<firmware::FirmwareVersion> HeldVersion(const std::array<int, 4>& v, int productId) {
    if (v == std::array<int, 4>{}) return std::nullopt;
    return firmware::FirmwareVersion{v[0], v[1], v[2], v[3], device::ProductHas(productId, device::kFourPartVersion)};
}

}  // namespace

void UpdateRunFields::Reset() {
    m_nFinishTimerId = 0;
    m_nCameraSkipTicks = 0;
    m_nCanStepTicks = 0;
    m_nVersionWaitTicks = 0;
    m_nAwayTicks = 0;
    m_nCameraCopyTicks = 0;
    m_bVoicePromptLanguageNotSet = 0;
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
      cameraRecord(dataFolder),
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
            return MakeCameraGroupBody({platform.removableDrives, state.m_strFirmwareLanguage});
        default: return DefaultTransferBody(path);
    }
}

UpdateSession::~UpdateSession() {
    *alive_ = false;
    // The transfer thread has ended with its update (the window is busy until then); it is joined. A version read
    // or camera copy still held is asked to stop and joined once the window has gone (FinishWork).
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
    // A transfer that ended while the reconnect timer still waited has the device back: the finish timer takes
    // over (else nothing would ever finish the update).
    if (nId == IDT_UPDATE_FINISH && run.m_nFinishTimerId == IDT_DEVICE_RECONNECT) StopFinishTimer();
    if (run.m_nFinishTimerId != 0) return;
    host.StartTimer(nId, kUpdateFinishPeriodMs);
    run.m_nFinishTimerId = nId;
}

void UpdateSession::StopFinishTimer() {
    if (run.m_nFinishTimerId == 0) return;
    host.StopTimer(run.m_nFinishTimerId);
    run.m_nFinishTimerId = 0;
}

void UpdateSession::ReturnDeviceHandles(DeviceHandles handles) {
    std::lock_guard lock(handlesMutex_);
    returned_ = std::move(handles);
}

bool UpdateSession::ReclaimDeviceHandles() {
    if (transfer.Running()) return false;
    transfer.Stop();
    DeviceHandles handles;
    {
        std::lock_guard lock(handlesMutex_);
        handles = std::move(returned_);
    }
    // Handles the window opened after the thread let go of the device are the current ones.
    if (!state.m_hDevice && !state.m_hDevice2) {
        state.m_hDevice = std::move(handles.first);
        state.m_hDevice2 = std::move(handles.second);
    }
    return true;
}

bool UpdateSession::EarlierWorkerRuns() const {
    return transfer.Running() || versionRead.Running() || cameraCopy.Running();
}

void UpdateSession::BeginRun() {
    // Nothing the last update left running is waited for here: a worker still held in an exchange or a flush is
    // asked to stop (it ends at its next answer or chunk), and the dispatcher starts nothing beside it.
    if (transfer.Running()) transfer.RequestStop();
    else transfer.Stop();
    (void)ReclaimDeviceHandles();
    versionRead.Stop();
    cameraCopy.Stop();
    StopFinishTimer();
    run.Reset();
    expectedFirmware.reset();
    offeredFirmware.reset();
    offeredDigest_.reset();
    if (&Status() == &updateStatus && device::ProductHas(state.m_nProductId, device::kFourPartVersion)) {
        const firmware::FirmwareStatusFields f = updateStatus.Snapshot();
        if (!f.m_strLatestPath.empty() && f.m_strPath == f.m_strLatestPath) {
            offeredFirmware = HeldVersion(f.m_anLatestVersion, state.m_nProductId);
            offeredDigest_ = f.m_latestDigest;
        }
    }
    firmwareBefore = RecordedFirmwareVersion(state);
    cameraContainerDigest_.reset();
    cameraRecord.MeetDevice(state.m_nProductId, state.m_data.m_strAddressDisplay, firmwareBefore);
    dfu.DestroyEngines();
    dfuRun.m_nDfuPromptCount = 0;
    dfuRun.m_bDfuTransferRunning = 0;
    dfuRun.m_bDfuManifestSeen = 0;
    dfuRun.m_nFinishWaitTicks = 0;
    ++generation;
}

CameraUpdateRecord::Run UpdateSession::CameraRun() const {
    return {state.m_nProductId, state.m_data.m_strAddressDisplay, state.m_nPage, firmwareBefore,
            CameraContainerDigest(), expectedFirmware};
}

firmware::FirmwareVersion UpdateSession::VersionBefore(const firmware::FirmwareVersion& running) const {
    return cameraRecord.VersionBefore(CameraRun(), running);
}

std::optional<firmware::FirmwareVersion> UpdateSession::VersionToRun() const {
    return firmware::VersionToRun(expectedFirmware, KnownVersionToRun());
}

std::optional<firmware::FirmwareVersion> UpdateSession::KnownVersionToRun() const {
    // The file downloaded holds the firmware offered only as long as it holds the bytes that arrived: the run's
    // file, replaced or edited since, tells its version alone.
    if (&Status() != &restoreStatus)
        return offeredDigest_ && CameraContainerDigest() == offeredDigest_ ? offeredFirmware : std::nullopt;
    // The restore page put the archive's version into its record as it loaded the archive.
    const firmware::FirmwareStatusFields f = restoreStatus.Snapshot();
    return HeldVersion({f.m_nMajor, f.m_nMinor, f.m_nType, f.m_nBuild}, state.m_nProductId);
}

std::optional<support::MD5Digest> UpdateSession::CameraContainerDigest() const {
    return cameraContainerDigest_ ? *cameraContainerDigest_ : std::nullopt;
}

bool UpdateSession::WriteSettingsArchive() {
    // The archive of the first try still describes the device before its update.
    const CameraUpdateRecord::Run camera = CameraRun();
    if (cameraRecord.IsRetry(camera)) {
        support::Trace(support::TraceArea::Update, "settings backup of the first try kept for its retry");
        return true;
    }
    // The camera's record first: from the new archive on, the record found after any end of the run is this run's.
    if (camera.file) cameraRecord.Begin(camera);
    // Where no folder can be made, no archive of an earlier update stands either.
    std::string why;
    if (support::ensureFolder(dataFolder, &why) &&
        firmware::WriteUpdateBackup(dataFolder, state.m_nProductId, state.m_data, now()))
        return true;
    support::Trace(support::TraceArea::Update, "settings backup not written %s", why.c_str());
    return false;
}

void UpdateSession::After(int nMilliseconds, std::function<void()> step) {
    ShowUpdateStatus(*this);
    host.After(nMilliseconds, std::move(step));
}

void UpdateSession::OffWindow(std::function<void()> work, std::function<void()> then) {
    ShowUpdateStatus(*this);
    host.OffWindow(std::move(work), std::move(then));
}

void UpdateSession::ShowPrompt(const std::string& text) {
    MessageBoxRequest r;
    r.text = text;
    r.picture = 1;
    r.width = 400;
    r.height = 110;
    host.OpenPrompt(Status(), r);
}

std::function<CameraDfuFile()> UpdateSession::CameraDfuFileExtraction(const std::string& containerPath) {
    auto digest = std::make_shared<std::optional<support::MD5Digest>>();
    cameraContainerDigest_ = digest;
    return [containerPath, folder = dataFolder, digest]() -> CameraDfuFile {
        const JorvaExtraction extracted = ExtractJorvaContainer(containerPath, folder);
        // Without both files nothing is started: the camera could not be given its image after the update.
        if (extracted.dfuFile.empty()) return {{}, extracted.notWritten};
        *digest = extracted.containerDigest;
        return {extracted.dfuFile, {}};
    };
}

void UpdateSession::CameraRunEndedUntouched() {
    // The unit still runs what it ran as the run began. A record begun at that version (by this update before its
    // backup failed, its start again then ending here) is of an update that never reached the unit.
    cameraRecord.NotUpdated(CameraRun(), firmwareBefore);
}

}  // namespace zt::app
