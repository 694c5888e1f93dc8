#include "core/app/transfer_thread.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "core/device/product_table.h"
#include "core/firmware/firmware_container.h"
#include "core/firmware/firmware_messages.h"
#include "core/firmware/settings_archive.h"
#include "core/link/hid_discovery.h"
#include "core/link/unit_identity.h"
#include "core/support/trace.h"
#include "core/text/firmware_texts.h"
#include "core/text/general_texts.h"
#include "core/text/status_texts.h"
#include "core/window/pages.h"

namespace zt::app {

namespace {

using device::UpdatePath;

using firmware::kBackupPromptPollMs;
using firmware::kBackupPromptWaitMs;

// The cameras of the camera group whose block 2 is the camera's image.
bool CameraImageInBlock2(int nProductId) { return device::ProductHas(nProductId, device::kCameraImageInBlock2); }

// The version the device reports once it runs what the path writes. The item tables carry no version: a device
// updated from them is taken with whatever version it reports, as one updated from a file that names none. The
// Airoha devices report the version of their block 0.
std::optional<firmware::FirmwareVersion> ExpectedFirmware(UpdatePath path, const firmware::FirmwareContainer& c,
                                                          int nProductId) {
    if (TransferContainerRules(path, nProductId).table == firmware::ContainerTable::kItems) return std::nullopt;
    if (path == UpdatePath::Airoha) {
        const auto& blocks = c.Blocks();
        const auto block0 = std::find_if(blocks.begin(), blocks.end(), [](const auto& b) { return b.type == 0; });
        if (block0 == blocks.end()) return std::nullopt;
        return firmware::BlockFirmwareVersion(*block0);
    }
    return firmware::ContainerFirmwareVersion(c);
}

}  // namespace

TransferOutcome TransferSucceeded(int endState) {
    TransferOutcome outcome;
    outcome.ok = true;
    outcome.endState = endState;
    return outcome;
}

TransferOutcome TransferFailed(std::string code, int failureKind) {
    TransferOutcome outcome;
    outcome.detail = text::GetTextCannotGetStatus;
    outcome.code = std::move(code);
    outcome.failureKind = failureKind;
    return outcome;
}

TransferOutcome NotTheRecognisedDevice() {
    TransferOutcome outcome;
    outcome.detail = text::GetTextNotRecognizedDevice;
    outcome.failureKind = firmware::kDeviceMissing;
    return outcome;
}

firmware::StatusTexts ComposeTransferFailure(int nPage, int nUsbProductId, const TransferOutcome& outcome) {
    auto* detail = outcome.detail ? outcome.detail : text::GetTextCannotGetStatus;
    firmware::StatusTexts texts;
    for (int l = 0; l < text::kLanguageCount; ++l) {
        auto& t = texts[static_cast<std::size_t>(l)];
        if (outcome.text) {
            t = text::GetStatusFailure(nPage, nUsbProductId, l) + ". " + outcome.text(l);
            continue;
        }
        switch (outcome.form) {
            case FailureForm::kGeneralDetail:
                t = text::GetStatusFailure(nPage, nUsbProductId, l) + ". " + detail(l) + outcome.code;
                break;
            case FailureForm::kThreeParts:
                t = text::GetStatusFailure(nPage, nUsbProductId, l) + ". " + detail(l) + " " + outcome.code + ". " +
                    (outcome.third ? outcome.third(l) : std::string()) + ".";
                break;
            case FailureForm::kDetailOnly: t = detail(l) + "." + outcome.code; break;
        }
    }
    return texts;
}

int QuovImageBlock(int nProductId) { return device::ProductHas(nProductId, device::kQuovImageInBlock1) ? 1 : 2; }

firmware::ContainerRules TransferContainerRules(UpdatePath path, int nProductId) {
    firmware::ContainerRules rules{firmware::ContainerTable::kBlocks, firmware::ModelCheck::kProduct, nProductId, 0};
    switch (path) {
        case UpdatePath::Versioned:
            // The items are what this path writes; the container is for this model or its second interface.
            rules.table = firmware::ContainerTable::kItems;
            rules.partnerId = link::GetPairPartner(nProductId);
            break;
        case UpdatePath::Qebrask: rules.requiredEntries = 2; break;
        case UpdatePath::Qcc: rules.requiredEntries = 1; break;
        case UpdatePath::QccQuov:
            rules.table = firmware::ContainerTable::kItems;
            rules.requiredEntries = 1;
            rules.headerImage = true;
            break;
        case UpdatePath::AirohaQcc: rules.requiredEntries = 2; break;
        case UpdatePath::KuzmarlFamily:
            // Blocks 0 to 3 (Bluetooth, Bluetooth, the Quov module, the voice chip), and the camera's before the
            // module's on the camera models.
            rules.requiredEntries = device::ProductHas(nProductId, device::kKuzmarlCamera) ? 5 : 4;
            break;
        case UpdatePath::AirohaQuov: rules.requiredEntries = 3; break;
        case UpdatePath::Quov: rules.requiredEntries = QuovImageBlock(nProductId) + 1; break;
        case UpdatePath::CameraGroup: rules.requiredEntries = CameraImageInBlock2(nProductId) ? 3 : 0; break;
        // Every block in table order, none required.
        case UpdatePath::Plain:
        case UpdatePath::Airoha:
        case UpdatePath::DownloadMode:
        case UpdatePath::DfuModeThenDfu:
        case UpdatePath::Dfu: break;
    }
    return rules;
}

bool TransferJob::Wait(int ms) const {
    static const std::atomic<bool> never{false};
    return WaitUnlessStopped(*clock, stop ? *stop : never, ms);
}

namespace {

void FailWith(TransferJob& job, const TransferOutcome& outcome) {
    job.status->Fail(ComposeTransferFailure(job.nPage, job.nUsbProductId, outcome), outcome.failureKind);
}

// The path's check before the container is read. False when the frame ends: stopped, or the check refused.
bool PassPreCheck(TransferJob& job) {
    if (!job.preCheck) return true;
    const std::optional<TransferOutcome> refused = job.preCheck(job);
    if (job.Stopped()) return false;
    if (refused && !refused->ok) {
        FailWith(job, *refused);
        return false;
    }
    return true;
}

// The device in place is the one recognised (link::MatchHidUnit), before anything is written to it: found anew by
// the HID search, so that a unit put in the place of the one recognised is the one asked, and asked for its address
// where recognition read one; the transfer then writes to the handles of the unit checked. A product the search
// does not take (the two-module unit, an edition beyond 16 bits), or one it does not find, is asked on the handles
// recognition opened. False when the frame ends: stopped, or the device refused.
bool PassUnitCheck(TransferJob& job) {
    link::UnitMatch match = link::UnitMatch::kNoAnswer;
    link::HidSearchSlots slots;
    if (link::GetHidTreatment(job.nProductId) != link::HidTreatment::None &&
        link::FindHidDevice(*job.hid, job.vendorId, true, slots)) {
        match = link::MatchHidUnit(slots.handles[0].get(), slots.nProductId, job.nProductId, job.data, *job.clock,
                                   job.stop);
        // (An interface the search does not take, a second one of another id, stays as recognition opened it.)
        if (match == link::UnitMatch::kSame && slots.handles[0]) job.handles.first = std::move(slots.handles[0]);
        if (match == link::UnitMatch::kSame && slots.handles[1]) job.handles.second = std::move(slots.handles[1]);
    } else {
        match =
            link::MatchHidUnit(job.handles.first.get(), job.nProductId, job.nProductId, job.data, *job.clock, job.stop);
    }
    if (job.Stopped()) return false;
    if (match == link::UnitMatch::kSame) return true;
    // Another unit or product is told as the wrong device; a device not found, or silent when asked, as missing.
    const bool another = match == link::UnitMatch::kOther;
    TransferOutcome refused = NotTheRecognisedDevice();
    if (!another) refused.detail = text::GetTextCannotGetDevice;
    job.status->Fail(ComposeTransferFailure(job.nPage, job.nUsbProductId, refused),
                     another ? firmware::kDeviceMissing : firmware::kFailed,
                     another ? "the device in place is not the one recognised"
                             : "the device recognised was not found or did not answer");
    return false;
}

// The settings backup of the update page. False when the thread was stopped while the prompt of a failed backup
// waited for its OK.
bool BackUpSettings(TransferJob& job) {
    firmware::CFirmwareStatus& status = *job.status;
    status.SetTexts(
        firmware::ComposeProgressTexts(job.nPage, job.nUsbProductId, text::GetTextAboutToMakeBackupFirmware));
    device::CDeviceData data = job.data;
    if (firmware::WriteUpdateBackup(job.dataFolder, job.nProductId, data, job.archiveTime)) {
        if (job.archived) job.archived(job.archiveTime);
        return true;
    }
    // The prompt that the progress tick opens in this state tells the user; its OK clears the flag.
    status.SetState(firmware::kStateArchiveFailed);
    job.backupFailurePending->store(1);
    if (!job.Wait(kBackupPromptWaitMs)) return false;
    while (job.backupFailurePending->load() != 0)
        if (!job.Wait(kBackupPromptPollMs)) return false;
    return true;
}

void MarkTransferStarted(TransferJob& job) {
    *job.dfuPromptCount = 0;
    *job.dfuTransferRunning = 1;
    job.status->Update([&](firmware::FirmwareStatusFields& f) {
        f.m_strText = firmware::ComposeProgressTexts(job.nPage, job.nUsbProductId);
        f.m_nFailureKind = firmware::kNoFailure;
        f.m_nPromptTicks = f.m_nTicks = f.m_nSpareTicks = 0;
        f.m_nState = firmware::kStateTransferring;
    });
}

// A body that asks for another run: no text, the record looks like a running update again while the reconnect
// timer waits for the device. The handles are let go; the next run opens the device itself, so that only one side
// holds it. False when the thread was stopped during the wait.
bool WaitForAnotherRun(TransferJob& job, int retryAfterMs) {
    job.handles = {};
    job.status->Update([](firmware::FirmwareStatusFields& f) {
        f.m_nPercent = 0;
        f.m_bDone = 0;
        f.m_bHoldPrompt = 0;
        f.m_nFailureKind = firmware::kFailed;
    });
    if (job.startReconnectTimer) job.startReconnectTimer();
    return job.Wait(retryAfterMs);
}

// A success hands over to the finish timer; a record that another step has ended meanwhile stays as it is.
void HandOverToFinish(TransferJob& job, const TransferOutcome& outcome) {
    bool expected = false;
    job.status->Update([&](firmware::FirmwareStatusFields& f) {
        if (f.m_bDone) return;
        if (!outcome.keepState) f.m_nState = outcome.endState;
        expected = true;
    });
    if (expected) support::Trace(support::TraceArea::Update, "%s", "transfer done: the device restarts");
    if (expected && job.startFinishTimer) job.startFinishTimer();
}

}  // namespace

void RunTransferFrame(TransferJob& job) {
    firmware::CFirmwareStatus& status = *job.status;
    if (!PassPreCheck(job)) return;

    const auto checked =
        firmware::LoadFirmwareContainer(job.strPath, TransferContainerRules(job.path, job.nProductId), &status);
    if (job.Stopped()) return;
    if (checked.fault != firmware::ContainerFault::kNone) {
        status.Fail(firmware::ComposeContainerFailure(job.nPage, job.nUsbProductId, checked.fault,
                                                      job.path == UpdatePath::Qebrask),
                    firmware::kFailed,
                    "container " + job.strPath + ": " + firmware::ContainerFaultReason(checked.fault));
        return;
    }
    support::Trace(support::TraceArea::Update, "container %s checked: %zu blocks, %zu items", job.strPath.c_str(),
                   checked.container->Blocks().size(), checked.container->Items().size());
    if (job.expectFirmware) job.expectFirmware(ExpectedFirmware(job.path, *checked.container, job.nProductId));
    // A path without its transfer ends here: no backup is written over the one of an earlier update for an update
    // that cannot happen.
    if (!job.body) {
        status.Fail(firmware::ComposeFailureTexts(job.nPage, job.nUsbProductId, text::GetTextFirmwareUpdateNotYet),
                    firmware::kFailed, "no transfer for this product");
        return;
    }
    if (!PassUnitCheck(job)) return;
    if (job.nPage == kFirmwareUpdatePage && !BackUpSettings(job)) return;

    MarkTransferStarted(job);
    job.container = &*checked.container;
    const TransferOutcome outcome = job.body(job);
    job.container = nullptr;
    // Whoever stopped the thread has ended the update already.
    if (job.Stopped()) return;
    if (!outcome.ok && outcome.retryAfterMs > 0) {
        if (!WaitForAnotherRun(job, outcome.retryAfterMs)) return;
        ++job.run;
        RunTransferFrame(job);
        return;
    }
    if (!outcome.ok) {
        FailWith(job, outcome);
        return;
    }
    HandOverToFinish(job, outcome);
}

TransferThread::~TransferThread() { Stop(); }

bool TransferThread::Start(std::function<void(const std::atomic<bool>& stop)> fn) {
    Stop();
    if (startFails_) return false;
    stop_ = false;
    running_ = true;
    try {
        thread_ = std::thread([this, fn = std::move(fn)] {
            fn(stop_);
            running_ = false;
        });
    } catch (const std::system_error&) {
        running_ = false;
        return false;
    }
    return true;
}

void TransferThread::Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    running_ = false;
}

}  // namespace zt::app
