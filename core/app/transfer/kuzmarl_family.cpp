// The Kuzmarl family: on the two camera models the camera behind the headset first, from its memory card; then the
// Quov module behind the headset, then the voice processor behind the module, then the
// headset's own Bluetooth blocks, the finish and the headset found again after its restart, then its
// voice-prompt language. Two models check first that their voice-prompt storage is mounted; while it is not, the
// run ends without a failure and the thread runs it again a little later, a bounded number of times.
#include <vector>

#include "core/app/camera_firmware.h"
#include "core/app/transfer/hid_writers.h"
#include "core/device/product_table.h"
#include "core/firmware/voice_prompt_codes.h"
#include "core/link/transfer_commands.h"
#include "core/link/voice_prompt_language.h"
#include "core/support/trace.h"
#include "core/text/firmware_texts.h"

namespace zt::app::transfer {

namespace {

constexpr int kHeadsetRestartMs = 65000;
constexpr const char* kSuffix = "[50]";
// Runs in all while the voice-prompt storage is not mounted, and the wait before each further run.
constexpr int kRuns = 5;
constexpr int kRetryWaitMs = 30000;

bool HasCamera(int id) { return device::ProductHas(id, device::kKuzmarlCamera); }
bool ChecksVoicePromptMount(int id) { return device::ProductHas(id, device::kVoicePromptLanguagePraskenForm); }

// The storage of the voice prompts is mounted: a completed exchange says so, whatever its data; an exchange that
// did not complete says so by a non-zero first data byte of its own answer (none arrived: not mounted).
bool VoicePromptStorageMounted(platform::IHidDevice* headset) {
    link::StatusResponse answer{};
    if (Exchange(headset, link::MakeCommandReport(link::COMMAND_GET_VP_MOUNT_STATUS), answer)) return true;
    return answer[3] != 0;
}

// The run ends to be made again later; the last run may not, and fails with the storage never mounted.
TransferOutcome NotMountedYet(const TransferJob& job) {
    support::Trace(support::TraceArea::Update, "voice-prompt storage not mounted, run %d\n", job.run + 1);
    if (job.run + 1 >= kRuns) return TransferFailed(std::string("[17]") + kSuffix, firmware::kFailed);
    TransferOutcome later;
    later.retryAfterMs = kRetryWaitMs;
    return later;
}

void ApplyVoicePromptLanguage(TransferJob& job, platform::IHidDevice* headset) {
    const int id = job.nProductId;
    if (device::ProductHas(id, device::kNoVoicePromptLanguage)) return;
    bool set = false;
    if (ChecksVoicePromptMount(id)) {
        set = link::SetVoicePromptLanguagePrasken(headset,
                                                  firmware::GetVoicePromptLanguageCodeByName(job.strFirmwareLanguage));
    } else if (device::ProductHas(id, device::kVoicePromptLanguageZvekForm)) {
        set = link::SetVoicePromptLanguageZvek(headset,
                                               firmware::GetVoicePromptLanguageCodeByNameEx(job.strFirmwareLanguage));
    } else {
        set =
            link::SetVoicePromptLanguage(headset, firmware::GetVoicePromptLanguageCodeByName(job.strFirmwareLanguage));
    }
    if (!set) ReportVoicePromptLanguageNotSet(job, "configuration item");
}

// The camera behind the headset of the two camera models, from block 2; nothing when the step went through.
std::optional<TransferOutcome> UpdateCamera(TransferJob& job, platform::IHidDevice* headset) {
    const CameraImageFiles* files = FindCameraImageFiles(job.nProductId);
    if (!files || !job.drives) return TransferFailed("[50][C][0]", firmware::kFailed);
    const firmware::ContainerEntry& entry = job.container->Blocks()[2];
    CameraStepLinks links{headset, *job.drives, *job.clock, *job.stop};
    const CameraBlock block{job.container->Data(entry), entry.version[0], entry.version[1], entry.digest};
    const CameraStepResult r = UpdateKuzmarlCamera(links, block, *files);
    if (r.end == CameraStepResult::End::Continue) {
        support::Trace(support::TraceArea::Update, "%s", "camera step done");
        return std::nullopt;
    }
    TransferOutcome out;
    if (r.end == CameraStepResult::End::Failed) out.text = r.text;
    out.failureKind = firmware::kFailed;
    return out;
}

}  // namespace

TransferOutcome WriteKuzmarlFamily(TransferJob& job) {
    const int id = job.nProductId;
    const auto& blocks = job.container->Blocks();
    const std::string suffix = kSuffix;
    // A run after a retry opens the headset anew: the last one let it go.
    if (!job.handles.first) {
        if (auto failed = OpenOwnHandle(job, job.handles.first, "[5]" + suffix, firmware::kFailed)) return *failed;
    }
    platform::IHidDevice* headset = job.handles.first.get();
    link::StatusResponse answer{};

    if (ChecksVoicePromptMount(id)) {
        // These two are told early which blocks are coming.
        for (int b = 0; b < 2; ++b) {
            const auto report = link::MakeCommandReport(link::COMMAND_START_BLOCK,
                                                        static_cast<std::uint8_t>(blocks.at(std::size_t(b)).id & 0xFF));
            if (!Exchange(headset, report, answer))
                return TransferFailed("[0]" + suffix + "[" + std::to_string(b) + "]");
        }
        if (!VoicePromptStorageMounted(headset)) return NotMountedYet(job);
    }

    // The camera models carry the camera's image before the module's and the voice chip's.
    const std::size_t moduleBlock = HasCamera(id) ? 3 : 2;
    if (HasCamera(id)) {
        if (auto failed = UpdateCamera(job, headset)) return *failed;
    }

    platform::HidHandle module;
    if (auto failed = UpdateQuovModule(job, blocks.at(moduleBlock), module, suffix)) return *failed;
    if (auto failed = UpdateVoiceChip(job, blocks.at(moduleBlock + 1), module, suffix)) return *failed;
    module.reset();

    const std::vector<firmware::ContainerEntry> bluetooth(blocks.begin(), blocks.begin() + 2);
    link::CommandReport report{};
    bool typesWritten[2] = {false, false};
    if (auto failed =
            WriteHidEntries(job, bluetooth, {"[0][50]", "[1][50]", "[2][50]", "[3][50]"}, report, typesWritten, true))
        return *failed;
    if (typesWritten[0]) {
        if (!Exchange(headset, link::MakeCommandReport(link::COMMAND_FINISH), answer))
            return TransferFailed("[4]" + suffix, firmware::kFailed);
    }

    // The headset restarts into its firmware.
    job.handles = {};
    if (!job.Wait(kHeadsetRestartMs)) return TransferFailed("[5]" + suffix, firmware::kFailed);
    platform::HidHandle back;
    if (auto failed = OpenOwnHandle(job, back, "[5]" + suffix, firmware::kFailed)) return *failed;
    if (ChecksVoicePromptMount(id) && !VoicePromptStorageMounted(back.get())) return NotMountedYet(job);
    ApplyVoicePromptLanguage(job, back.get());
    return TransferSucceeded();
}

}  // namespace zt::app::transfer
