// The download-mode products' transfer: the dispatcher has put the device into its download mode and found it
// again; every block goes to the interface its type names, then the device is asked until it is ready, told to
// finish and given 65 seconds to restart.
#include "core/app/transfer/hid_writers.h"

#include <chrono>

#include "core/support/trace.h"

namespace zt::app::transfer {

namespace {

constexpr EntryCodes kCodes{"", "[9][0]", "[9][1]", "[9][2]"};
constexpr int kReadyPollMs = 500;
// The device reports ready within seconds of the last block; a device that has not after two minutes on the clock
// (whatever each exchange costs: one with a device that does not answer takes its whole read time-out), or after
// 240 polls, or that has gone, ends the update.
constexpr auto kReadyWait = std::chrono::minutes(2);
constexpr int kMaxReadyPolls = 240;
constexpr const char* kReadyTimeoutCode = "[9][4]";
constexpr int kRestartMs = 65000;

}  // namespace

TransferOutcome WriteDownloadModeBlocks(TransferJob& job) {
    link::CommandReport report{};
    link::StatusResponse answer{};
    bool typesWritten[2] = {false, false};
    if (auto failed = WriteHidEntries(job, job.container->Blocks(), kCodes, report, typesWritten)) return *failed;
    SetHoldPrompt(job, 1);

    // The ready poll always asks the first interface, whatever the blocks' types were.
    report[1] = link::COMMAND_13;
    bool ready = false;
    // The last poll is the one after which a pause would reach the end of the wait.
    const auto lastPollEnds = job.clock->now() + kReadyWait - std::chrono::milliseconds(kReadyPollMs);
    for (int poll = 0; poll < kMaxReadyPolls && !ready; ++poll) {
        if (poll > 0 && job.clock->now() > lastPollEnds) break;
        if (Exchange(job.handles.first.get(), report, answer) && answer[3] != 0) ready = true;
        else if (!job.Wait(kReadyPollMs)) return TransferFailed(kReadyTimeoutCode);
    }
    if (!ready) {
        support::Trace(support::TraceArea::Update, "%s", "COMMAND_GET_READY: no ready device\n");
        return TransferFailed(kReadyTimeoutCode, firmware::kFailed);
    }

    // Only a block of type 0 makes the finish due.
    report[1] = link::COMMAND_FINISH;
    report[2] = 0;
    if (typesWritten[0]) {
        if (!Exchange(job.handles.first.get(), report, answer)) return TransferFailed("[9][3]", firmware::kFailed);
        SetHoldPrompt(job, 0);
    }
    if (!job.Wait(kRestartMs)) return TransferFailed("[9][3]");
    job.status->Update([](firmware::FirmwareStatusFields& f) {
        f.m_nState = firmware::kStateDeviceExpected;
        f.m_bHoldPrompt = 1;
    });
    return TransferSucceeded();
}

}  // namespace zt::app::transfer
