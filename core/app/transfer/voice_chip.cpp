// The voice processor of the Kuzmarl-family headsets, reached through the Quov module once the module runs its
// new firmware: erased, written in 58-byte chunks that it checks one by one, checked once more as a whole, and
// finally asked whether it took the image. A chip that does not take it fails the update.
#include "core/app/transfer/hid_writers.h"
#include "core/link/transfer_commands.h"
#include "core/support/crc16.h"
#include "core/support/trace.h"

namespace zt::app::transfer {

namespace {

using link::kModuleChunk;
constexpr int kImagePasses = 6;
// A pass that failed is followed by the next one this long after.
constexpr int kPassRetryMs = 100;
constexpr std::uint8_t kErase = 1;

using support::Trace;
using support::TraceArea;

// One pass over the image: each chunk written, answered and checked; the whole image's CRC checked at the end
// (over the chunks the chip took, when a pass breaks off). True when the chip took the whole image: a pass that
// broke off does not count, whatever the chip says to the CRC of the part it took.
bool WritePass(platform::IHidDevice* chip, std::span<const std::uint8_t> data) {
    link::StatusResponse answer{};
    link::CommandReport report{};
    std::uint16_t all = 0;
    std::size_t offset = 0;
    while (offset < data.size()) {
        const std::size_t n = link::ChunkLength(data.size(), offset, kModuleChunk);
        const auto chunk = data.subspan(offset, n);
        report.fill(0);
        link::PutDataChunk(report, link::COMMAND_DATA_CHUNK, chunk);
        if (!link::WriteCommandReport(chip, report)) {
            Trace(TraceArea::Update, "voice chip: chunk at %zu not written\n", offset);
            break;
        }
        if (!link::ReadStatusResponse(chip)) {
            Trace(TraceArea::Update, "voice chip: chunk at %zu not taken\n", offset);
            break;
        }
        link::CommandReport check{};
        link::PutCrcCommand(check, link::COMMAND_CRC_VERIFY_90, support::Crc16Xmodem(chunk));
        if (!Exchange(chip, check, answer)) {
            Trace(TraceArea::Update, "voice chip: chunk at %zu failed its check\n", offset);
            break;
        }
        offset += n;
        all = support::Crc16XmodemUpdate(all, chunk);
    }
    link::CommandReport check{};
    link::PutCrcCommand(check, link::COMMAND_CRC_VERIFY_91, all);
    return Exchange(chip, check, answer) && offset == data.size();
}

}  // namespace

std::optional<TransferOutcome> UpdateVoiceChip(TransferJob& job, const firmware::ContainerEntry& block,
                                               platform::HidHandle& module, const std::string& suffix) {
    platform::IHidDevice* chip = module.get();
    link::StatusResponse answer{};
    Trace(TraceArea::Update, "voice chip: update starts\n");
    // A failed erase still lets the image through: the chip's own checks decide.
    if (!Exchange(chip, link::MakeCommandReport(link::COMMAND_START_BLOCK, kErase), answer))
        Trace(TraceArea::Update, "voice chip: erase failed\n");

    const auto data = job.container->Data(block);
    bool taken = false;
    for (int pass = 0; pass < kImagePasses && !taken; ++pass) {
        if (pass > 0 && !job.Wait(kPassRetryMs)) return TransferFailed("[15]" + suffix);
        taken = WritePass(chip, data);
        if (!taken) Trace(TraceArea::Update, "voice chip: image check failed, pass %d\n", pass);
    }
    if (!taken) return TransferFailed("[15]" + suffix);

    // The chip's own word on the image, from this exchange's answer only.
    if (!Exchange(chip, link::MakeCommandReport(link::COMMAND_IM501_FIRMWARE_CHECK), answer)) {
        Trace(TraceArea::Update, "voice chip: no answer to the firmware check\n");
        return TransferFailed("[16]" + suffix);
    }
    if (answer[3] == 0) {
        Trace(TraceArea::Update, "voice chip: firmware check reports an update error\n");
        return TransferFailed("[16]" + suffix);
    }
    return std::nullopt;
}

}  // namespace zt::app::transfer
