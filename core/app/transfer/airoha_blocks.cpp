// The Airoha-based models' transfer: on a handle of its own, each block (unless the device already runs its
// version) in 58-byte chunks whose CRC the device echoes, verified as a whole, finished, and the device found
// again after its restart.
#include <string>

#include "core/app/transfer/hid_writers.h"
#include "core/link/transfer_commands.h"
#include "core/support/crc16.h"
#include "core/support/trace.h"

namespace zt::app::transfer {

namespace {

constexpr int kFirstOpenWaitMs = 1000;

std::string BlockCode(int step, int block, const char* suffix = "") {
    return "[" + std::to_string(step) + "][ai][" + std::to_string(block) + "]" + suffix;
}

// The block's version is the one the device reports for its number.
bool DeviceRunsBlock(const link::AirohaReport& answer, const firmware::ContainerEntry& block) {
    for (std::size_t i = 0; i < 5; ++i)
        if (answer[link::kAirohaAnswerPayload + i] != block.version[i]) return false;
    return true;
}

}  // namespace

std::optional<TransferOutcome> WriteAirohaBlock(TransferJob& job, platform::HidHandle& handle,
                                                const firmware::ContainerEntry& entry,
                                                std::optional<int> chipProductId) {
    platform::IClock& clock = *job.clock;
    const int b = entry.type;
    link::AirohaReport report{};
    link::AirohaReport answer{};

    report = link::MakeAirohaReport(link::AIROHA_BLOCK_START, 0);
    if (!Exchange(handle.get(), report, answer, clock)) return TransferFailed(BlockCode(0, b));

    const auto data = job.container->Data(entry);
    std::uint16_t running = 0;
    for (std::size_t offset = 0; offset < data.size();) {
        if (job.Stopped()) return TransferFailed(BlockCode(1, b));
        const std::size_t n = link::ChunkLength(data.size(), offset, link::kMaxChunkAiroha);
        const auto chunk = data.subspan(offset, n);
        report.fill(0);
        link::PutAirohaDataChunk(report, chunk);
        if (!Exchange(handle.get(), report, answer, clock)) return TransferFailed(BlockCode(1, b));
        const std::uint16_t crc = support::Crc16Xmodem(chunk);
        running = support::Crc16XmodemUpdate(running, chunk);
        if (link::AirohaEchoedCrc(answer) != crc) {
            support::Trace(support::TraceArea::Update, "block %d: chunk at %zu echoed CRC %04X, sent %04X\n", b, offset,
                           link::AirohaEchoedCrc(answer), crc);
            return TransferFailed(BlockCode(1, b, "_Write CRC Check Fail"));
        }
        offset += n;
    }

    report.fill(0);
    link::PutAirohaVerifyAll(report, running);
    if (!Exchange(handle.get(), report, answer, clock)) return TransferFailed(BlockCode(1, b, "_Verify All Fail"));

    report = link::MakeAirohaReport(link::AIROHA_DFU_FINISH, 0);
    if (!Exchange(handle.get(), report, answer, clock)) return TransferFailed(BlockCode(4, b), firmware::kFailed);

    // The device restarts into the block (a chip behind a headset alone: the headset stays as it is).
    if (!chipProductId) job.handles = {};
    handle.reset();
    if (!job.Wait(kRestartWaitMs)) return TransferFailed(BlockCode(5, b), firmware::kFailed);
    if (auto failed = OpenOwnHandle(job, handle, BlockCode(5, b), firmware::kFailed, chipProductId)) return failed;

    // The result is asked for; its value is not judged.
    report = link::MakeAirohaReport(link::AIROHA_GET_DFU_RESULT, 0);
    if (!Exchange(handle.get(), report, answer, clock)) return TransferFailed(BlockCode(6, b));
    return std::nullopt;
}

TransferOutcome WriteAirohaBlocks(TransferJob& job) {
    SetHoldPrompt(job, 0, 0);
    // The thread speaks to the device on its own handle; the main window's are closed for the run.
    job.handles = {};
    if (!job.Wait(kFirstOpenWaitMs)) return TransferFailed("[13][ai]", firmware::kFailed);
    platform::HidHandle handle;
    if (auto failed = OpenOwnHandle(job, handle, "[13][ai]", firmware::kFailed)) return *failed;

    link::AirohaReport report{};
    link::AirohaReport answer{};
    for (const firmware::ContainerEntry& entry : job.container->Blocks()) {
        if (entry.id == 1) {
            report = link::MakeAirohaReport(link::AIROHA_GET_VERSION, static_cast<std::uint8_t>(entry.type));
            if (!Exchange(handle.get(), report, answer, *job.clock))
                return TransferFailed("[20][ai][" + std::to_string(entry.type) + "]");
            if (DeviceRunsBlock(answer, entry)) {
                support::Trace(support::TraceArea::Update, "block %d: the device runs its version\n", entry.type);
                continue;
            }
        }
        if (auto failed = WriteAirohaBlock(job, handle, entry)) return *failed;
    }
    SetHoldPrompt(job, 0);
    return TransferSucceeded();
}

}  // namespace zt::app::transfer
