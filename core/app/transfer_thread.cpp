#include "core/app/transfer_thread.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "core/app/camera_firmware.h"
#include "core/app/pages.h"
#include "core/firmware/firmware_container.h"
#include "core/firmware/firmware_messages.h"
#include "core/firmware/settings_archive.h"
#include "core/text/firmware_texts.h"

namespace zt::app {

namespace {

using device::UpdatePath;

// The checks each path's container must pass before the thread goes on.
firmware::ContainerRules RulesFor(const TransferJob& job) {
    firmware::ContainerRules rules{firmware::ContainerTable::kBlocks, firmware::ModelCheck::kProduct, job.nProductId,
                                   1};
    switch (job.path) {
        case UpdatePath::Versioned: rules.model = firmware::ModelCheck::kWellFormedHeaderOnly; break;
        case UpdatePath::Plain: rules.model = firmware::ModelCheck::kNone; break;
        case UpdatePath::QccQuov: rules.table = firmware::ContainerTable::kItems; break;
        case UpdatePath::Qebrask: rules.requiredEntries = 2; break;  // the Bluetooth and the CAN image
        case UpdatePath::CameraGroup:
            // A camera headset's container carries the camera's image as its third block.
            if (FindCameraImageFiles(job.nProductId)) rules.requiredEntries = 3;
            break;
        default: break;
    }
    return rules;
}

bool Stopped(const TransferJob& job) { return job.stop && job.stop->load(); }

}  // namespace

TransferBody DefaultTransferBody(device::UpdatePath) { return {}; }

bool WaitUnlessStopped(platform::IClock& clock, const std::atomic<bool>& stop, int ms) {
    constexpr int kStepMs = 100;
    for (int waited = 0; waited < ms; waited += kStepMs) {
        if (stop) return false;
        clock.sleepMs(std::min(kStepMs, ms - waited));
    }
    return !stop;
}

void RunTransferFrame(TransferJob& job) {
    firmware::CFirmwareStatus& status = *job.status;
    const int page = job.nPage;
    const int usb = job.nUsbProductId;

    const auto checked = firmware::LoadFirmwareContainer(job.strPath, RulesFor(job), &status);
    if (Stopped(job)) return;
    if (checked.fault != firmware::ContainerFault::kNone) {
        status.Fail(firmware::ComposeContainerFailure(page, usb, checked.fault, job.path == UpdatePath::Qebrask));
        return;
    }
    // A path without its transfer ends here: no backup is written over the one of an earlier update for an update
    // that cannot happen.
    if (!job.body) {
        status.Fail(firmware::ComposeFailureTexts(page, usb, text::GetTextFirmwareUpdateNotYet));
        return;
    }

    if (page == kFirmwareUpdatePage) {
        status.SetTexts(firmware::ComposeProgressTexts(page, usb, text::GetTextAboutToMakeBackupFirmware));
        device::CDeviceData data = job.data;
        if (firmware::WriteSettingsArchive(job.dataFolder, job.nProductId, data, job.archiveTime)) {
            if (job.archived) job.archived(job.archiveTime);
        } else {
            // The prompt that the progress tick opens in this state tells the user; its OK clears the flag.
            status.SetState(firmware::kStateArchiveFailed);
            job.backupFailurePending->store(1);
            if (!WaitUnlessStopped(*job.clock, *job.stop, 5000)) return;
            while (job.backupFailurePending->load() != 0)
                if (!WaitUnlessStopped(*job.clock, *job.stop, 1000)) return;
        }
    }

    *job.dfuPromptCount = 0;
    *job.dfuTransferRunning = 1;
    status.Update([&](firmware::FirmwareStatusFields& f) {
        f.m_strText = firmware::ComposeProgressTexts(page, usb);
        f.m_nFailureKind = firmware::kNoFailure;
        f.m_nPromptTicks = f.m_nTicks = f.m_nSpareTicks = 0;
        f.m_nState = firmware::kStateTransferring;
    });
    job.container = &*checked.container;
    const TransferOutcome outcome = job.body(job);
    job.container = nullptr;
    // Whoever stopped the thread has ended the update already.
    if (Stopped(job)) return;
    if (outcome.ok) {
        // A record that another step has ended meanwhile stays as it is.
        bool expected = false;
        status.Update([&](firmware::FirmwareStatusFields& f) {
            if (f.m_bDone) return;
            if (!outcome.keepState) f.m_nState = firmware::kStateDeviceExpected;
            expected = true;
        });
        if (expected && job.startFinishTimer) job.startFinishTimer();
        return;
    }
    if (outcome.text) {
        status.Fail(firmware::ComposeFailureTexts(page, usb, outcome.text), outcome.failureKind);
        return;
    }
    status.Fail(firmware::ComposeFailureTexts(page, usb, outcome.detail ? outcome.detail : text::GetTextCannotUpdateFirmware,
                                              outcome.code),
                outcome.failureKind);
}

TransferThread::~TransferThread() { Stop(); }

bool TransferThread::Start(std::function<void(const std::atomic<bool>& stop)> fn) {
    Stop();
    if (startFails_) return false;
    stop_ = false;
    finished_ = false;
    try {
        thread_ = std::thread([this, fn = std::move(fn)] {
            fn(stop_);
            finished_ = true;
        });
    } catch (const std::system_error&) {
        finished_ = true;
        return false;
    }
    return true;
}

void TransferThread::Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
}

}  // namespace zt::app
