// The Quov intercom module behind a headset: the headset is told to open it, the module takes the image in
// 58-byte chunks (each checked by its CRC on modules that can, and the whole image once more), finishes while the
// headset holds its power, and is found again after its restart.
#include <string>

#include "core/app/transfer/hid_writers.h"
#include "core/device/update_products.h"
#include "core/device/versions.h"
#include "core/link/transfer_commands.h"
#include "core/support/crc16.h"
#include "core/support/trace.h"

namespace zt::app::transfer {

namespace {

constexpr int kModuleProductId = device::kQuovModuleId;
constexpr int kEnableWaitMs = 3000;
constexpr int kStepWaitMs = 1000;
constexpr int kRestartHoldMs = 10000;
using link::kModuleChunk;
constexpr int kImagePasses = 6;

link::CommandReport Command(std::uint8_t command) {
    link::CommandReport report{};
    report[0] = 1;
    report[1] = command;
    return report;
}

bool Send(platform::IHidDevice* device, std::uint8_t command) {
    link::StatusResponse answer{};
    return Exchange(device, Command(command), answer);
}

// The module checks each chunk's CRC from 1.0 type 2 build 1 on.
bool ModuleChecksChunks(const link::StatusResponse& version) {
    return device::CompareVersion4(version[3], version[4], version[5], version[6], 1, 0, 2, 1, false) >= 0;
}

}  // namespace

std::optional<TransferOutcome> UpdateQuovModule(TransferJob& job, const firmware::ContainerEntry& block,
                                                platform::HidHandle& module, const std::string& suffix) {
    auto failed = [&](const char* code, int kind = firmware::kNoFailure) {
        module.reset();
        return std::optional<TransferOutcome>(TransferFailed(code + suffix, kind));
    };
    platform::IHidDevice* headset = job.handles.first.get();
    link::StatusResponse answer{};

    if (!Send(headset, link::COMMAND_QUOV_ENABLE)) return failed("[6]", firmware::kFailed);
    if (!job.Wait(kEnableWaitMs)) return failed("[7]", firmware::kFailed);
    module = OpenOwnHandle(job, kModuleProductId);
    if (!module) return failed("[7]", firmware::kFailed);

    // Without its version the form the module takes is unknown: a guess at the unchecked form could leave a
    // corrupted image in it.
    if (!Exchange(module.get(), Command(link::COMMAND_GET_VER), answer)) {
        support::Trace(support::TraceArea::Update, "Quov module: no version\n");
        return failed("[7]", firmware::kFailed);
    }
    const bool checked = ModuleChecksChunks(answer);
    support::Trace(support::TraceArea::Update, "Quov module %d.%d.%d.%d, image %d.%d.%d.%d, %s chunks\n", answer[3],
                   answer[4], answer[5], answer[6], block.version[0], block.version[1], block.version[2],
                   block.version[3], checked ? "checked" : "plain");

    link::CommandReport report = Command(link::COMMAND_START_BLOCK);
    if (!Exchange(module.get(), report, answer)) return failed("[8]");

    const auto data = job.container->Data(block);
    if (!checked) {
        for (std::size_t offset = 0; offset < data.size();) {
            if (job.Stopped()) return failed("[9][1]");
            const std::size_t n = link::ChunkLength(data.size(), offset, kModuleChunk);
            report.fill(0);
            link::PutDataChunk(report, link::COMMAND_DATA_CHUNK, data.subspan(offset, n));
            if (!link::WriteCommandReport(module.get(), report)) return failed("[9][1]");
            if (!link::ReadStatusResponse(module.get())) return failed("[10][1]");
            offset += n;
        }
    } else {
        bool verified = false;
        for (int pass = 0; pass < kImagePasses && !verified; ++pass) {
            std::uint16_t all = 0;
            for (std::size_t offset = 0; offset < data.size();) {
                const std::size_t n = link::ChunkLength(data.size(), offset, kModuleChunk);
                const auto chunk = data.subspan(offset, n);
                bool taken = false;
                for (int attempt = 0; attempt < kQuovChunkAttempts && !taken; ++attempt) {
                    if (attempt > 0 && !job.Wait(kQuovChunkRetryMs)) return failed("[9][2]");
                    if (job.Stopped()) return failed("[9][2]");
                    report.fill(0);
                    link::PutDataChunk(report, link::COMMAND_DATA_CHUNK, chunk);
                    if (!link::WriteCommandReport(module.get(), report)) return failed("[9][2]");
                    if (!link::ReadStatusResponse(module.get())) return failed("[10][2]");
                    link::CommandReport check{};
                    link::PutCrcCommand(check, link::COMMAND_CRC_VERIFY_90, support::Crc16Xmodem(chunk));
                    taken = Exchange(module.get(), check, answer);
                    if (!taken)
                        support::Trace(support::TraceArea::Update, "Quov module: chunk at %zu failed its check\n",
                                       offset);
                }
                if (!taken) return failed("[10][2]");
                all = support::Crc16XmodemUpdate(all, chunk);
                offset += n;
            }
            link::CommandReport check{};
            link::PutCrcCommand(check, link::COMMAND_CRC_VERIFY_91, all);
            verified = Exchange(module.get(), check, answer);
            if (!verified)
                support::Trace(support::TraceArea::Update, "Quov module: image check failed, pass %d\n", pass);
        }
        if (!verified) return failed("[10][3]");
    }

    if (!Exchange(module.get(), Command(link::COMMAND_END_BLOCK), answer)) return failed("[11]");
    if (!job.Wait(kStepWaitMs)) return failed("[12]", firmware::kFailed);
    if (!Send(headset, link::COMMAND_POWER_HOLD))
        support::Trace(support::TraceArea::Update, "Quov module: the headset did not hold its power\n");
    if (!job.Wait(kStepWaitMs)) return failed("[12]", firmware::kFailed);
    if (!Exchange(module.get(), Command(link::COMMAND_FINISH), answer)) return failed("[12]", firmware::kFailed);

    // The module restarts into the image while the headset holds its power.
    module.reset();
    if (!job.Wait(kRestartHoldMs)) return failed("[13]", firmware::kFailed);
    if (!Send(headset, link::COMMAND_POWER_RELEASE))
        support::Trace(support::TraceArea::Update, "Quov module: the headset did not release its power\n");
    if (!Send(headset, link::COMMAND_QUOV_ENABLE)) return failed("[13]", firmware::kFailed);
    if (!job.Wait(kEnableWaitMs)) return failed("[14]", firmware::kFailed);
    module = OpenOwnHandle(job, kModuleProductId);
    if (!module) return failed("[14]", firmware::kFailed);
    return std::nullopt;
}

}  // namespace zt::app::transfer
