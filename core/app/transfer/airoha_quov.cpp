// The Quov headsets whose Quov part is an Airoha chip on an interface of its own: block 2 into the chip in the
// Airoha form (its version is not asked first), then the headset's Bluetooth blocks 0 and 1 on its first
// interface, the finish when a firmware block went in, and the headset found again after its restart. When the
// headset's blocks fail after the chip took its image, the next attempt writes both again.
#include <vector>

#include "core/app/transfer/hid_writers.h"
#include "core/device/update_products.h"
#include "core/link/transfer_commands.h"

namespace zt::app::transfer {

namespace {

constexpr int kAirohaChipProductId = device::kAirohaQuovModuleId;
constexpr int kQuovBlock = 2;
constexpr int kHeadsetRestartMs = 65000;
constexpr EntryCodes kBluetoothCodes{"[0][50]", "[1][50]", "[2][50]", "[3][50]"};

}  // namespace

TransferOutcome WriteAirohaQuovHeadset(TransferJob& job) {
    const auto& blocks = job.container->Blocks();
    platform::HidHandle chip;
    if (auto failed = OpenOwnHandle(job, chip, "[7][50]", firmware::kFailed, kAirohaChipProductId)) return *failed;
    if (auto failed = WriteAirohaBlock(job, chip, blocks.at(kQuovBlock), kAirohaChipProductId)) return *failed;

    // Right after the chip's result, on the headset's first interface as recognition left it.
    const std::vector<firmware::ContainerEntry> bluetooth(blocks.begin(), blocks.begin() + kQuovBlock);
    link::CommandReport report{};
    bool typesWritten[2] = {false, false};
    if (auto failed = WriteHidEntries(job, bluetooth, kBluetoothCodes, report, typesWritten, true)) return *failed;
    if (typesWritten[0]) {
        link::StatusResponse answer{};
        if (!Exchange(job.handles.first.get(), link::MakeCommandReport(link::COMMAND_FINISH, 0), answer))
            return TransferFailed("[4][50]", firmware::kFailed);
    }

    // The headset restarts into its firmware; the window opens it again once it is back.
    job.handles = {};
    if (!job.Wait(kHeadsetRestartMs)) return TransferFailed("[5][50]", firmware::kFailed);
    platform::HidHandle headset;
    if (auto failed = OpenOwnHandle(job, headset, "[5][50]", firmware::kFailed)) return *failed;
    return TransferSucceeded();
}

}  // namespace zt::app::transfer
