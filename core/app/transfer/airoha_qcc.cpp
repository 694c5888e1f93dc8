// The two-chip headsets: an Airoha chip behind the headset, on an interface of its own, takes block 1 in the
// Airoha form (always: its version is not asked first); then the headset's QCC chip takes block 0 in the QCC
// manner. The QCC chip is not touched when the Airoha chip failed; when the QCC chip fails after the Airoha chip
// took its image, the next attempt writes both again.
#include "core/app/transfer/hid_writers.h"
#include "core/device/update_products.h"

namespace zt::app::transfer {

namespace {

constexpr int kAirohaChipProductId = device::kAirohaQuovModuleId;
constexpr int kBeforeQccMs = 2000;

}  // namespace

TransferOutcome WriteAirohaQccChips(TransferJob& job) {
    const auto& blocks = job.container->Blocks();
    // The main window's handles stay open while the Airoha chip is written.
    platform::HidHandle chip;
    if (auto failed = OpenOwnHandle(job, chip, "[7][50]", firmware::kFailed, kAirohaChipProductId)) return *failed;
    if (auto failed = WriteAirohaBlock(job, chip, blocks.at(1), kAirohaChipProductId)) return *failed;
    chip.reset();

    job.handles = {};
    if (!job.Wait(kBeforeQccMs)) return TransferFailed("[10][qb]", firmware::kFailed);
    platform::HidHandle headset;
    if (auto failed = OpenOwnHandle(job, headset, "[10][qb]", firmware::kFailed)) return *failed;
    if (auto failed = WriteQccBlock(job, headset, blocks.front())) return *failed;
    return TransferSucceeded();
}

}  // namespace zt::app::transfer
