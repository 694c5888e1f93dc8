#include "core/app/camera_group_update.h"

#include <algorithm>
#include <chrono>

#include "core/app/camera_firmware.h"
#include "core/app/transfer/hid_writers.h"
#include "core/device/product_table.h"
#include "core/firmware/voice_prompt_codes.h"
#include "core/link/hid_transport.h"
#include "core/link/voice_prompt_language.h"
#include "core/support/trace.h"
#include "core/text/firmware_texts.h"

namespace zt::app {

namespace {

constexpr std::size_t kCameraBlock = 2;
// The device restarts with its new firmware.
constexpr int kRestartMs = 65000;
// The ready poll asks again after a pause, after a "not yet" as after a failed exchange. The device says it is
// ready once the user has pressed and held its button: the user has five minutes on the clock for that, as on the
// QCC models that ask for the same, whatever each exchange costs (one with a device that does not answer takes its
// whole read time-out). A device whose answers fail ends the wait sooner, after 240 of them (two minutes when they
// fail at once), as in the download mode.
constexpr int kReadyPauseMs = 500;
constexpr auto kReadyWait = std::chrono::minutes(5);
constexpr int kReadyFailedPolls = 240;
// After the finish of a product that finishes at once.
constexpr int kDirectFinishWaitMs = 500;

// The Bluetooth blocks: every report cleared before its bytes are set, no failure with a code.
constexpr transfer::EntryCodes kBlockCodes{"", "", "", "", firmware::kNoFailure, true};

TransferOutcome CannotGetStatus(int kind) {
    TransferOutcome out(false, text::GetTextCannotGetStatus, {});
    out.failureKind = kind;
    return out;
}

}  // namespace

bool IsDirectFinishCameraGroupProduct(int nProductId) {
    return device::ProductHas(nProductId, device::kFinishesWithoutHoldWait);
}

TransferBody MakeCameraGroupBody(CameraGroupLinks links) {
    return [links](TransferJob& job) -> TransferOutcome {
        const firmware::FirmwareContainer& container = *job.container;
        const std::atomic<bool>& stop = *job.stop;
        platform::IClock& clock = *job.clock;
        const int id = job.nProductId;
        TransferOutcome stopped;
        const CameraImageFiles* camera = FindCameraImageFiles(id);

        if (camera) {
            const firmware::ContainerEntry& block = container.Blocks()[kCameraBlock];
            CameraStepLinks step{job.handles.first.get(), links.drives, clock, stop};
            const CameraBlock cameraBlock{container.Data(block), block.version[0], block.version[1], block.digest};
            const CameraStepResult r = UpdateCameraFirmware(step, cameraBlock, *camera);
            if (r.end == CameraStepResult::End::Stopped) return stopped;
            if (r.end == CameraStepResult::End::Failed) {
                TransferOutcome out;
                out.text = r.text;
                out.failureKind = firmware::kFailed;
                return out;
            }
            support::Trace(support::TraceArea::Update, "%s", "camera step done");
        }

        // The Bluetooth blocks in container order; the camera headsets' stop before their camera block.
        const std::span<const firmware::ContainerEntry> blocks = container.Blocks();
        link::CommandReport report{};
        bool typesWritten[2] = {false, false};
        if (auto failed = transfer::WriteHidEntries(job, blocks.first(camera ? std::min(blocks.size(), kCameraBlock)
                                                                             : blocks.size()),
                                                    kBlockCodes, report, typesWritten))
            return job.Stopped() ? stopped : *failed;
        const bool finishDue = typesWritten[0];
        platform::IHidDevice* const first = job.handles.first.get();

        if (device::ProductHas(id, device::kVoicePromptLanguageZvekForm)) {
            const int code = firmware::GetVoicePromptLanguageCodeByNameEx(links.firmwareLanguage);
            if (!link::SetVoicePromptLanguageZvek(first, code))
                transfer::ReportVoicePromptLanguageNotSet(job, "configuration item");
        }

        const bool direct = IsDirectFinishCameraGroupProduct(id);
        auto holdPrompt = [&](int on) {
            job.status->Update([&](firmware::FirmwareStatusFields& f) { f.m_bHoldPrompt = on; });
        };
        if (!direct) {
            holdPrompt(1);
            // The last poll is the one after which a pause would reach the end of the wait.
            const auto lastPollEnds = clock.now() + kReadyWait - std::chrono::milliseconds(kReadyPauseMs);
            for (int poll = 0, failed = 0;; ++poll) {
                link::StatusResponse answer{};
                const link::CommandReport ready = link::MakeCommandReport(link::COMMAND_13);
                if (link::ExecuteHidCommand(first, ready, answer)) {
                    if (answer[3] != 0) {
                        support::Trace(support::TraceArea::Update, "COMMAND_GET_READY: ready after %d polls\n",
                                       poll + 1);
                        break;
                    }
                } else {
                    ++failed;
                }
                if (clock.now() >= lastPollEnds || failed >= kReadyFailedPolls) {
                    support::Trace(support::TraceArea::Update, "COMMAND_GET_READY: not ready after %d polls\n",
                                   poll + 1);
                    return CannotGetStatus(firmware::kFailed);
                }
                if (!WaitUnlessStopped(clock, stop, kReadyPauseMs)) return stopped;
            }
        }
        if (finishDue) {
            link::StatusResponse answer{};
            const link::CommandReport finish = link::MakeCommandReport(link::COMMAND_FINISH, 0);
            const bool finished = link::ExecuteHidCommand(first, finish, answer);
            support::Trace(support::TraceArea::Update, "COMMAND_FINISH %s", finished ? "OK" : "FAIL");
            if (!finished) return CannotGetStatus(firmware::kFailed);
            if (!direct) holdPrompt(0);
        }
        if (direct && !WaitUnlessStopped(clock, stop, kDirectFinishWaitMs)) return stopped;
        support::Trace(support::TraceArea::Update, "the device restarts: %d s", kRestartMs / 1000);
        if (!WaitUnlessStopped(clock, stop, kRestartMs)) return stopped;
        holdPrompt(direct ? 0 : 1);
        return TransferOutcome(true, nullptr, {});
    };
}

}  // namespace zt::app
