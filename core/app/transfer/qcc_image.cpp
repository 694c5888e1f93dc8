// The QCC-based models' transfer: the container's first block on a handle of the thread's own, in 1019-byte
// chunks whose last goes as command 14, then the finish and the device found again after its restart. Four
// models ask the user to press and hold their button before and after; the thread waits for that through the
// device's status commands while the progress display shows the prompt.
#include "core/app/transfer/hid_writers.h"

#include "core/device/update_products.h"
#include "core/link/transfer_commands.h"
#include "core/support/trace.h"

namespace zt::app::transfer {

namespace {

constexpr int kBeforeOpenMs = 2000;
constexpr int kPollMs = 1000;
// The user has five minutes to press the button; a device that has gone ends the wait as well.
constexpr int kMaxHoldPolls = 300;
constexpr const char* kReadyTimeoutCode = "[9][qb]";

bool IsPressAndHoldModel(int nProductId) { return device::IsTwoButtonProduct(nProductId); }

// Polls command on device until byte 3 of its answer is not 0: true then; false when the polls ran out (or the
// thread was stopped). A failed exchange is asked again after the pause, unless failedEnds.
bool PollUntilSet(TransferJob& job, platform::IHidDevice* device, link::CommandReport& report, bool failedEnds,
                  bool& exchangeFailed) {
    link::StatusResponse answer{};
    exchangeFailed = false;
    for (int poll = 0; poll < kMaxHoldPolls; ++poll) {
        const bool ok = Exchange(device, report, answer);
        if (!ok && failedEnds) {
            exchangeFailed = true;
            return false;
        }
        if (ok && answer[3] != 0) return true;
        if (!job.Wait(kPollMs)) return false;
    }
    return false;
}

}  // namespace

std::optional<TransferOutcome> WriteQccBlock(TransferJob& job, platform::HidHandle& handle,
                                             const firmware::ContainerEntry& block, const QccBlockCodes& codes) {
    link::CommandReport report = link::MakeCommandReport(link::COMMAND_START_BLOCK, 0);
    link::StatusResponse answer{};
    if (!Exchange(handle.get(), report, answer)) return TransferFailed(codes.start);

    const auto data = job.container->Data(block);
    for (std::size_t offset = 0; offset < data.size();) {
        if (job.Stopped()) return TransferFailed(codes.chunkWrite);
        const std::size_t n = link::ChunkLength(data.size(), offset, link::kMaxChunk);
        report.fill(0);
        const std::uint8_t command = offset + n == data.size() ? 14 : link::COMMAND_DATA_CHUNK;
        link::PutDataChunk(report, command, data.subspan(offset, n));
        if (!link::WriteCommandReport(handle.get(), report)) return TransferFailed(codes.chunkWrite);
        if (!link::ReadStatusResponse(handle.get())) return TransferFailed(codes.chunkRead);
        offset += n;
    }
    // Bytes 2 and 3 still hold the last chunk's length.
    report[1] = link::COMMAND_END_BLOCK;
    if (!Exchange(handle.get(), report, answer)) return TransferFailed(codes.end);

    report = link::MakeCommandReport(link::COMMAND_FINISH, 0);
    if (!Exchange(handle.get(), report, answer)) return TransferFailed(codes.finish, firmware::kFailed);

    // The device restarts.
    job.handles = {};
    handle.reset();
    if (!job.Wait(kRestartWaitMs)) return TransferFailed(codes.reconnect, firmware::kFailed);
    if (auto failed = OpenOwnHandle(job, handle, codes.reconnect, firmware::kFailed)) return failed;

    report = link::MakeCommandReport(link::COMMAND_GET_DFU_RESULT);
    if (!Exchange(handle.get(), report, answer)) return TransferFailed(codes.result);
    return std::nullopt;
}

TransferOutcome WriteQccImage(TransferJob& job) {
    const bool hold = IsPressAndHoldModel(job.nProductId);
    if (hold) {
        SetHoldPrompt(job, 1, 1);
        link::CommandReport ready = link::MakeCommandReport(link::COMMAND_13);
        bool failed = false;
        if (!PollUntilSet(job, job.handles.first.get(), ready, false, failed)) {
            support::Trace(support::TraceArea::Update, "%s", "COMMAND_GET_READY: the button was not pressed\n");
            return TransferFailed(kReadyTimeoutCode, firmware::kFailed);
        }
        SetHoldPrompt(job, 0, 0);
        link::StatusResponse ignored{};
        (void)Exchange(job.handles.first.get(), link::MakeCommandReport(link::COMMAND_19), ignored);
    } else {
        SetHoldPrompt(job, 0, 0);
    }

    job.handles = {};
    if (!job.Wait(kBeforeOpenMs)) return TransferFailed("[10][qb]", firmware::kFailed);
    platform::HidHandle handle;
    if (auto failed = OpenOwnHandle(job, handle, "[10][qb]", firmware::kFailed)) return *failed;

    if (auto failed = WriteQccBlock(job, handle, job.container->Blocks().front())) return *failed;

    if (hold) {
        SetHoldPrompt(job, 1);
        link::CommandReport status = link::MakeCommandReport(link::COMMAND_GET_HEADSET_STATUS, 0);
        bool failed = false;
        if (!PollUntilSet(job, handle.get(), status, true, failed)) return TransferFailed("[7][qb]");
    }
    SetHoldPrompt(job, 0);
    return TransferSucceeded();
}

}  // namespace zt::app::transfer
