// The Quov intercom headsets: the module behind the headset first, then the headset's own Bluetooth blocks on its
// first interface, the finish when a firmware block went in, and the headset found again after its restart.
#include <vector>

#include "core/app/transfer/hid_writers.h"
#include "core/link/transfer_commands.h"

namespace zt::app::transfer {

namespace {

constexpr int kHeadsetRestartMs = 65000;

}  // namespace

TransferOutcome WriteQuovHeadset(TransferJob& job) {
    const int quov = QuovImageBlock(job.nProductId);
    const auto& blocks = job.container->Blocks();
    platform::HidHandle module;
    if (auto failed = UpdateQuovModule(job, blocks.at(static_cast<std::size_t>(quov)), module, "")) return *failed;

    const std::vector<firmware::ContainerEntry> bluetooth(blocks.begin(), blocks.begin() + quov);
    link::CommandReport report{};
    bool typesWritten[2] = {false, false};
    if (auto failed = WriteHidEntries(job, bluetooth, {"[0]", "[1]", "[2]", "[3]"}, report, typesWritten, true))
        return *failed;
    if (typesWritten[0]) {
        report.fill(0);
        report[0] = 1;
        report[1] = link::COMMAND_FINISH;
        link::StatusResponse answer{};
        if (!Exchange(job.handles.first.get(), report, answer)) return TransferFailed("[4]", firmware::kFailed);
    }

    // The headset restarts into its firmware; the window opens it again once it is back.
    job.handles = {};
    if (!job.Wait(kHeadsetRestartMs)) return TransferFailed("[5]", firmware::kFailed);
    platform::HidHandle headset;
    if (auto failed = OpenOwnHandle(job, headset, "[5]", firmware::kFailed)) return *failed;
    SetQuovHeadsetLanguage(job, headset.get());
    return TransferSucceeded();
}

}  // namespace zt::app::transfer
