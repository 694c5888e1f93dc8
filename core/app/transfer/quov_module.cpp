// The Quov intercom module behind a headset: the headset is told to open it, the module takes the image in
// 58-byte chunks (each checked by its CRC on modules that can, and the whole image once more), finishes while the
// headset holds its power, and is found again after its restart.
#include <array>
#include <span>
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
// The version a module that does not answer its version request counts as: it takes the plain chunks.
constexpr std::array<std::uint8_t, 5> kUntoldVersion{1, 0, 0, 0, 0};

using Image = std::span<const std::uint8_t>;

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

// The module's version (major, minor, type, build, fifth).
std::array<std::uint8_t, 5> ModuleVersion(platform::IHidDevice* module) {
    link::StatusResponse answer{};
    if (!Exchange(module, Command(link::COMMAND_GET_VER), answer)) {
        support::Trace(support::TraceArea::Update, "Quov module: no version, taken as 1.0.0.0.0\n");
        return kUntoldVersion;
    }
    return {answer[3], answer[4], answer[5], answer[6], answer[7]};
}

// The module checks each chunk's CRC from 1.0 type 2 build 1 on.
bool ModuleChecksChunks(const std::array<std::uint8_t, 5>& v) {
    return device::CompareVersion4(v[0], v[1], v[2], v[3], 1, 0, 2, 1, false) >= 0;
}

// The failure codes of one form of the transfer.
struct PassCodes {
    const char* write;
    const char* answer;
};
constexpr PassCodes kPlainCodes{"[9][1]", "[10][1]"};
constexpr PassCodes kCheckedCodes{"[9][2]", "[10][2]"};

bool ChunkPassesItsCheck(platform::IHidDevice* module, Image chunk, std::size_t offset) {
    link::CommandReport check{};
    link::StatusResponse answer{};
    link::PutCrcCommand(check, link::COMMAND_CRC_VERIFY_90, support::Crc16Xmodem(chunk));
    if (Exchange(module, check, answer)) return true;
    support::Trace(support::TraceArea::Update, "Quov module: chunk at %zu failed its check\n", offset);
    return false;
}

// One pass of the image in chunks of at most 58 bytes, each written and its answer read. On a module that checks
// chunks each is checked by its CRC and sent again while its check fails, a pause apart, kQuovChunkAttempts times
// in all; all is then the CRC of the whole image. The failure's code, or nullptr.
const char* SendImagePass(TransferJob& job, platform::IHidDevice* module, Image data, bool checked,
                          std::uint16_t& all) {
    const PassCodes& codes = checked ? kCheckedCodes : kPlainCodes;
    link::CommandReport report{};
    all = 0;
    for (std::size_t offset = 0; offset < data.size();) {
        const std::size_t n = link::ChunkLength(data.size(), offset, kModuleChunk);
        const Image chunk = data.subspan(offset, n);
        for (int attempt = 0;; ++attempt) {
            if (attempt == kQuovChunkAttempts) return codes.answer;
            if (attempt > 0 && !job.Wait(kQuovChunkRetryMs)) return codes.write;
            if (job.Stopped()) return codes.write;
            report.fill(0);
            link::PutDataChunk(report, link::COMMAND_DATA_CHUNK, chunk);
            if (!link::WriteCommandReport(module, report)) return codes.write;
            if (!link::ReadStatusResponse(module)) return codes.answer;
            if (!checked || ChunkPassesItsCheck(module, chunk, offset)) break;
        }
        all = support::Crc16XmodemUpdate(all, chunk);
        offset += n;
    }
    return nullptr;
}

// The image into the module: one plain pass, or checked passes until the module accepts the whole image's CRC,
// kImagePasses at most (the start is not sent again). The failure's code, or nullptr.
const char* SendImage(TransferJob& job, platform::IHidDevice* module, Image data, bool checked) {
    std::uint16_t all = 0;
    if (!checked) return SendImagePass(job, module, data, false, all);
    for (int pass = 0; pass < kImagePasses; ++pass) {
        if (const char* code = SendImagePass(job, module, data, true, all)) return code;
        link::CommandReport check{};
        link::StatusResponse answer{};
        link::PutCrcCommand(check, link::COMMAND_CRC_VERIFY_91, all);
        if (Exchange(module, check, answer)) return nullptr;
        support::Trace(support::TraceArea::Update, "Quov module: image check failed, pass %d\n", pass);
    }
    return "[10][3]";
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

    // The headset opens the module.
    if (!Send(headset, link::COMMAND_QUOV_ENABLE)) return failed("[6]", firmware::kFailed);
    if (!job.Wait(kEnableWaitMs)) return failed("[7]", firmware::kFailed);
    if (auto missing = OpenOwnHandle(job, module, "[7]" + suffix, firmware::kFailed, kModuleProductId)) return missing;

    // The image, in the form the module's version asks for.
    const std::array<std::uint8_t, 5> version = ModuleVersion(module.get());
    const bool checked = ModuleChecksChunks(version);
    support::Trace(support::TraceArea::Update, "Quov module %d.%d.%d.%d, image %d.%d.%d.%d, %s chunks\n", version[0],
                   version[1], version[2], version[3], block.version[0], block.version[1], block.version[2],
                   block.version[3], checked ? "checked" : "plain");
    if (!Exchange(module.get(), Command(link::COMMAND_START_BLOCK), answer)) return failed("[8]");
    if (const char* code = SendImage(job, module.get(), job.container->Data(block), checked)) return failed(code);
    if (!Exchange(module.get(), Command(link::COMMAND_END_BLOCK), answer)) return failed("[11]");

    // The module finishes while the headset holds its power.
    if (!job.Wait(kStepWaitMs)) return failed("[12]", firmware::kFailed);
    if (!Send(headset, link::COMMAND_POWER_HOLD))
        support::Trace(support::TraceArea::Update, "Quov module: the headset did not hold its power\n");
    if (!job.Wait(kStepWaitMs)) return failed("[12]", firmware::kFailed);
    if (!Exchange(module.get(), Command(link::COMMAND_FINISH), answer)) return failed("[12]", firmware::kFailed);

    // It restarts into the image; the headset opens it again.
    module.reset();
    if (!job.Wait(kRestartHoldMs)) return failed("[13]", firmware::kFailed);
    if (!Send(headset, link::COMMAND_POWER_RELEASE))
        support::Trace(support::TraceArea::Update, "Quov module: the headset did not release its power\n");
    if (!Send(headset, link::COMMAND_QUOV_ENABLE)) return failed("[13]", firmware::kFailed);
    if (!job.Wait(kEnableWaitMs)) return failed("[14]", firmware::kFailed);
    if (auto missing = OpenOwnHandle(job, module, "[14]" + suffix, firmware::kFailed, kModuleProductId)) return missing;
    return std::nullopt;
}

}  // namespace zt::app::transfer
