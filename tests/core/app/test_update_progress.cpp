// The progress tick: state and phase budget to percent, the prompts, the finish-wait timeout, the completion with
// its result boxes and hand-overs, and the rule that nothing shows 100 before the record is done.
#include <gtest/gtest.h>

#include <thread>

#include "core/text/firmware_texts.h"
#include "core/text/general_texts.h"
#include "core/text/main_window_texts.h"
#include "core/text/status_texts.h"
#include "tests/core/app/update_rig.h"

using namespace zt;
using firmware::FirmwareStatusFields;

namespace {

// A rig whose record is in state with percent, as an update path left it.
struct TickRig : test::UpdateRig {
    // The progress timer is entered by hand because no update is started here; tests can then see
    // whether a tick left it running. State, percent and ticks go in under one Update, so the
    // record is never half set.
    TickRig(int productId, int state, int percent = 0, int ticks = 0) : UpdateRig(productId) {
        host.timers.insert(app::IDT_UPDATE_PROGRESS);
        status().Update([&](FirmwareStatusFields& f) {
            f.m_nState = state;
            f.m_nPercent = percent;
            f.m_nTicks = ticks;
        });
    }
    // Calls the handler directly, so n ticks take no real time and a test can run through hundreds
    // of them.
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) app::OnUpdateProgressTick(*session);
    }
    // The record's percent, which differs from the bar's state.m_nProgress: the bar is held at 99
    // until the end and shows halves for the two-chip unit.
    int percent() { return fields().m_nPercent; }
};

// A percent below zero is kept as it is, in the record and on the bar, while texts still travel:
// the tick moves the text from the record to the status line and empties its slot, so the next
// tick has nothing to show again.
TEST(UpdateProgress, ANegativePercentOnlyMovesTheTexts) {
    TickRig rig(0x4D10, firmware::kStateTransferring, -10);
    firmware::StatusTexts texts;
    texts[0] = "written by the path";
    rig.status().SetTexts(texts);
    rig.state.m_nProgress = -1;
    rig.tick();
    EXPECT_EQ(rig.percent(), -10);
    EXPECT_EQ(rig.state.m_nProgress, -1);
    EXPECT_EQ(rig.statusLine(), "written by the path");
    EXPECT_TRUE(rig.fields().m_strText[0].empty()) << "a text is shown once";
    ASSERT_FALSE(rig.window.statuses.empty());
    EXPECT_EQ(rig.window.statuses.back(), std::make_pair(std::string("written by the path"), false));
}

struct PercentCase {
    const char* name;
    int productId;
    int state;
    // Start value of the record's tick count, for a phase that is already partly through its
    // budget.
    int ticksBefore;
    int ticks;  // ticks run
    int percent;  // after them
};

// In a timed phase the percent is a base plus 100 x ticks / budget, in whole numbers, and the
// ticks are capped by the phase. For 0x3110, 600 ticks count as 500: 2 + 50000 / 565 = 2 + 88 =
// 90. For 0x4D10 in the library phase, one tick adds 100 / 460 = 0, so the percent is still 5.
TEST(UpdateProgress, StatesBecomePercentsByTheProductsBudget) {
    const PercentCase cases[] = {
        {"checks", 0x4D10, firmware::kStateFileRead, 0, 1, 1},
        {"checked, plain HID", 0x4610, firmware::kStateFileChecked, 0, 1, 2},
        {"checked, other", 0x4D10, firmware::kStateFileChecked, 0, 1, 5},
        {"library runs, first tick", 0x4D10, firmware::kStateDfuLibrary, 0, 1, 5},  // 5 + 100 / 460
        {"library runs, never past 15", 0x4D10, firmware::kStateDfuLibrary, 0, 200, 9},  // at most P ticks
        {"plain HID transfer stops at 77", 0x4610, firmware::kStateTransferring, 0, 400, 77},
        {"long transfer stops at the end of its budget", 0x3110, firmware::kStateTransferring, 0, 600,
         2 + 100 * 500 / 565},
        {"hold-prompt product, no limit of its own", 0x5510, firmware::kStateTransferring, 0, 400,
         2 + 100 * 300 / 310},
        {"plain HID device expected: at once 87", 0x4610, firmware::kStateDeviceExpected, 0, 1, 87},
        {"plain HID device expected: at most 98", 0x4610, firmware::kStateDeviceExpected, 0, 100, 98},
        {"DFU transfer at most 90", 0x4D10, firmware::kStateTransferring, 0, 500, 90},
    };
    for (const PercentCase& c : cases) {
        SCOPED_TRACE(c.name);
        TickRig rig(c.productId, c.state, 0, c.ticksBefore);
        // Without this flag a DFU product's transfer counts as held and its ticks don't advance.
        // It is set for every case, the plain HID ones included.
        rig.session->dfuRun.m_bDfuTransferRunning = 1;
        rig.tick(c.ticks);
        EXPECT_EQ(rig.percent(), c.percent);
        // The 99 is a ceiling on the bar alone; the record keeps the percent it computed.
        EXPECT_EQ(rig.state.m_nProgress, std::min(c.percent, 99));
        EXPECT_FALSE(rig.fields().m_bDone);
    }
}

// Once the library reports the blocks it has sent, the bar follows them rather than the clock, and stays below
// the end until the unit has taken the firmware.
TEST(UpdateProgress, TheDfuDownloadsBarFollowsTheBlocksSent) {
    struct Case {
        int downloaded;  // percent the library reported, -1 none yet
        int ticks;
        // With no report yet the clock drives it: 15 + 1000 / 440 = 17. A report maps 0 to 100
        // onto 15 to 90, so 40 gives 15 + 40 x 75 / 100 = 45, whether 1 or 300 ticks have run.
        int percent;
    } cases[] = {{-1, 10, 15 + 100 * 10 / 440}, {0, 10, 15}, {40, 1, 45}, {40, 300, 45}, {100, 1, 90}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.downloaded);
        TickRig rig(0x4D10, firmware::kStateTransferring);
        rig.session->dfuRun.m_bDfuTransferRunning = 1;
        rig.session->dfuRun.m_nDownloadPercent = c.downloaded;
        rig.tick(c.ticks);
        EXPECT_EQ(rig.percent(), c.percent);
        EXPECT_EQ(rig.state.m_nProgress, c.percent);
    }
}

// While the transfer is held, m_nTicks stays at 10 and a separate count runs for the open prompt.
// The prompt survives 3 x 420 / 2 = 630 ticks and is closed by the 631st.
TEST(UpdateProgress, AHeldDfuTransferCountsPromptTicksAndClosesAStalePrompt) {
    TickRig rig(0x4D10, firmware::kStateTransferring, 20, 10);
    rig.session->dfuRun.m_bDfuTransferRunning = 0;
    rig.status().SetMessageBox(std::make_unique<test::OpenPromptMark>());
    rig.tick(3 * 420 / 2);
    EXPECT_TRUE(rig.status().HasMessageBox());
    EXPECT_EQ(rig.fields().m_nTicks, 10);
    rig.tick();
    EXPECT_FALSE(rig.status().HasMessageBox());
}

TEST(UpdateProgress, AHoldPromptOpensOnceAndNamesTheButtons) {
    for (const int id : {0x5510, 0x4D06}) {
        TickRig rig(id, firmware::kStateTransferring, 30);
        rig.status().Update([](FirmwareStatusFields& f) { f.m_bHoldPrompt = 1; });
        // Three ticks must give one prompt, since the one already open keeps the later ticks from
        // opening another. The percent waits at 30 meanwhile.
        rig.tick(3);
        ASSERT_EQ(rig.host.prompts.size(), 1u);
        EXPECT_EQ(rig.host.prompts[0].text,
                  id == 0x4D06 ? text::GetTextPressAndHoldTwo(0, id) : text::GetTextPressAndHold(0, id));
        EXPECT_EQ(rig.percent(), 30);
        // The worker lets go: the prompt closes and the percent moves on.
        rig.status().Update([](FirmwareStatusFields& f) { f.m_bHoldPrompt = 0; });
        rig.tick();
        EXPECT_FALSE(rig.status().HasMessageBox());
        // The ticks spent waiting for the user aren't charged to the transfer's budget: the first
        // tick after the release counts as number 1.
        EXPECT_EQ(rig.fields().m_nTicks, 1);
        rig.tick(20);
        EXPECT_GT(rig.percent(), 2);
    }
}

// One bar covers two engines. The first engine's percent is halved and the second's is halved and
// raised by 50, so a percent of 40 shows as 20 and later as 70. Whole-number halving keeps the
// second half below 100: 99 / 2 + 50 = 99.
TEST(UpdateProgress, TheTwoChipUnitsBarShowsHalfAndThenTheSecondHalf) {
    TickRig rig(0x5310, firmware::kStateTransferring, 0, 44);
    rig.session->dfuRun.m_bDfuTransferRunning = 1;
    rig.tick();
    const int p = rig.percent();
    EXPECT_EQ(rig.state.m_nProgress, p / 2);
    rig.session->dfuRun.m_eActiveEngine = app::DfuActiveEngine::kSecond;
    // The second engine has just reported (the library is not silent).
    rig.session->dfu.OnDfuNotify3(0, link::DFUEngine::Status{});
    // Work posted to the window has to run before the tick, or the tick would still see the state
    // from before the notification.
    rig.window.runPosted();
    rig.tick();
    EXPECT_EQ(rig.state.m_nProgress, rig.percent() / 2 + 50);
}

TEST(UpdateProgress, TheTwoModuleUnitFailsWhenItsCanLoaderRunsLongerThanItMayAndTheThreadIsEnded) {
    // Half-way through the bar, before the loader has started, is no failure: the searches may take that long.
    TickRig early(0x5345, firmware::kStateTransferring, 45);
    // The CAN step flag isn't set here, so its watchdog has nothing to time, however many ticks
    // pass.
    early.tick(20);
    EXPECT_EQ(early.host.canFailed, 0);

    TickRig rig(0x5345, firmware::kStateTransferring, 45);
    // The limit is the loader's own, in seconds, and the watchdog adds
    // kCanStepWatchdogMarginSeconds. One tick counts as one second.
    rig.session->canLoader.timeLimitSeconds = 40;
    rig.status().Update([](FirmwareStatusFields& f) { f.m_bCanStepRunning = 1; });
    // Exactly limit plus margin is still allowed; the tick after it is the first one over.
    rig.tick(40 + app::kCanStepWatchdogMarginSeconds);
    EXPECT_EQ(rig.host.canFailed, 0);
    rig.tick();  // counted from the loader's start
    EXPECT_EQ(rig.host.canFailed, 1);
    EXPECT_TRUE(rig.fields().m_bDone);
    // The tick that raises the failure marks the record done, and the following tick runs the
    // completion that clears m_bBusy and writes the status line.
    rig.tick();
    EXPECT_FALSE(rig.state.m_bBusy);
    EXPECT_EQ(rig.statusLine(), text::GetStatusFailure(3, 0, 0) + ". " + text::GetTextCannotGetStatus(0) + "[26]");

    // With its CAN step done the record stops short of 100 in state 7: only the unit's return makes a success, and
    // a later failure at that point ends as a failure.
    TickRig done(0x5345, firmware::kStateTransferring, 45);
    done.status().Update([](FirmwareStatusFields& f) { f.m_bCanStepDone = 1; });
    done.tick(60);
    EXPECT_EQ(done.percent(), 99);
    EXPECT_EQ(done.state.m_nProgress, 99);
    // Even with kNoFailure as its kind, a done record below 100 ends as a failure: the percent
    // decides, and the kind doesn't turn it into a success.
    done.status().Fail(firmware::ComposeFailureTexts(3, 0, text::GetTextCannotGetStatus, "[33]"),
                       firmware::kNoFailure);
    done.tick();
    EXPECT_FALSE(done.state.m_bBusy);
    EXPECT_EQ(done.statusLine(), text::GetStatusFailure(3, 0, 0) + ". " + text::GetTextCannotGetStatus(0) + "[33]");
    EXPECT_NE(done.state.m_nProgress, 100);
}

TEST(UpdateProgress, ADeviceThatNeverComesBackFailsOnTheEleventhTickAt98) {
    TickRig rig(0x4D10, firmware::kStateDeviceExpected, 90);
    // Started so that the end of the test can prove that the timeout stops this timer and resets
    // its id to 0.
    rig.session->StartFinishTimer(app::IDT_UPDATE_FINISH);
    int ticks = 0;
    // The bound of 100 ends the loop if the timeout never comes, so the test fails instead of
    // hanging.
    while (!rig.fields().m_bDone && ticks < 100) {
        rig.tick();
        ++ticks;
        if (!rig.fields().m_bDone) {
            EXPECT_LE(rig.state.m_nProgress, 98);
        }
    }
    // F = 20 ticks reach 98 after 2 of them (90 + 100 x 2 / 20 > 98), then 11 more.
    EXPECT_EQ(ticks, 1 + 11);
    EXPECT_NE(rig.percent(), 100);
    EXPECT_EQ(rig.fields().m_nFailureKind, firmware::kFailed);
    EXPECT_EQ(rig.host.timers.count(app::IDT_UPDATE_FINISH), 0u);
    EXPECT_EQ(rig.session->run.m_nFinishTimerId, 0);
    // The timeout only marks the record done; the completion takes one more tick.
    rig.tick();
    EXPECT_FALSE(rig.state.m_bBusy);
    // Not handed to recognition: the status line says that the device was not found again.
    EXPECT_EQ(rig.host.recognitionPage, 0);
    EXPECT_EQ(rig.state.m_strStatus[0], text::GetStatusFailure(3, 0, 0) + ". " + text::GetTextCannotGetDevice(0));
    EXPECT_LT(rig.state.m_nProgress, 100);
}

TEST(UpdateProgress, AFinalPercentWrittenDuringATickIsNeverOverwritten) {
    // While the tick is at work (it opens the hold prompt) the worker ends the update with 100.
    TickRig rig(0x5510, firmware::kStateDeviceExpected, 40);
    rig.status().Update([](FirmwareStatusFields& f) { f.m_bHoldPrompt = 1; });
    // The callback runs inside the tick, between its reading of the record and its end, which
    // reproduces a worker's write at that moment without a second thread or any timing luck.
    rig.host.onOpenPrompt = [](firmware::CFirmwareStatus& status) {
        status.Update([](FirmwareStatusFields& f) {
            f.m_nPercent = 100;
            f.m_bDone = 1;
        });
    };
    rig.tick();
    // A tick that wrote back the percent it had worked out from its earlier reading would lose the
    // 100, and the next tick would then report a failure.
    EXPECT_EQ(rig.percent(), 100);
    // The next tick finds 100 and done together, treats the update as a success and hands over to
    // recognition.
    rig.tick();
    EXPECT_EQ(rig.host.recognitionPage, app::kFirmwareUpdatePage);
}

TEST(UpdateProgress, NoPercentOf100ReachesTheBarBeforeTheRecordIsDone) {
    // A worker moves the record through its states while the tick runs on another thread.
    TickRig rig(0x4610, firmware::kStateFileRead, 0);
    std::atomic<bool> stop{false};
    std::thread worker([&] {
        for (int round = 0; round < 200 && !stop; ++round)
            for (int s : {4, 5, 7, 9})
                rig.status().Update([&](FirmwareStatusFields& f) {
                    f.m_nState = s;
                    // Large enough to drive the timed phases to their caps, where a value of 100
                    // would be most likely to slip through.
                    f.m_nTicks = 400;
                });
        // Percent and done change under one Update, so a reader can't see 100 in a record that
        // isn't done.
        rig.status().Update([](FirmwareStatusFields& f) {
            f.m_nPercent = 100;
            f.m_bDone = 1;
        });
    });
    while (!rig.fields().m_bDone) {
        rig.tick();
        // Asked again after the tick because the worker may have finished in the meantime, and
        // then a bar at 100 is correct.
        if (!rig.fields().m_bDone) {
            EXPECT_LE(rig.state.m_nProgress, 99);
        }
    }
    stop = true;
    // The worker uses rig and stop by reference, so it must have ended before the final checks and
    // before they go out of scope.
    worker.join();
    // The loop may end before any tick has seen the done record, so one more makes sure that the
    // completion has run.
    rig.tick();
    EXPECT_EQ(rig.state.m_nProgress, 100);
    EXPECT_FALSE(rig.state.m_bBusy);
}

// A backup that could not be written is told on every road (HID, the DFU channel, the two-module unit's modules,
// the camera), by the same prompt, once; the update waits for its OK.
TEST(UpdateProgress, StateElevenOpensTheBackupFailedPromptOnEveryRoad) {
    for (const int id : {0x6900, 0x4D10, 0x5345, 0x5346, 0xD340, 0x3020}) {
        TickRig rig(id, firmware::kStateArchiveFailed, 5);
        rig.tick(3);
        // Three ticks, one prompt: the open one isn't stacked or replaced.
        ASSERT_EQ(rig.host.prompts.size(), 1u) << std::hex << id;
        EXPECT_EQ(rig.host.prompts[0].text, text::GetTextBackupFailed(0, "https://example.invalid")) << std::hex << id;
        EXPECT_TRUE(rig.state.m_bBusy) << std::hex << id;
        EXPECT_FALSE(rig.fields().m_bDone) << std::hex << id;
        // The progress timer keeps running while the update waits, with the record neither done
        // nor moved on from 5.
        EXPECT_EQ(rig.host.timers.count(app::IDT_UPDATE_PROGRESS), 1u) << std::hex << id;
        EXPECT_EQ(rig.percent(), 5) << std::hex << id;
    }
}

TEST(UpdateProgress, ADoneRecordBelow100IsAFailureWithoutBoxOrHandOver) {
    TickRig rig(0x4D10, firmware::kStateTransferring, 99);
    rig.status().SetMessageBox(std::make_unique<test::OpenPromptMark>());
    // Fail sets the texts and marks the record done, so the single tick below goes straight to the
    // completion.
    rig.status().Fail(firmware::ComposeFailureTexts(3, 0, text::GetTextCannotUpdateFirmware));
    rig.tick();
    EXPECT_FALSE(rig.state.m_bBusy);
    EXPECT_TRUE(rig.window.boxes.empty());
    EXPECT_EQ(rig.host.recognitionPage, 0);
    EXPECT_FALSE(rig.status().HasMessageBox()) << "the completion closes the prompt";
    EXPECT_EQ(rig.fields().m_nState, firmware::kStateIdle);
    ASSERT_FALSE(rig.window.statuses.empty());
    EXPECT_TRUE(rig.window.statuses.back().second) << "the failure look";
}

struct ResultCase {
    int productId;
    int page;
    // 2 is the wrong-device case in the table: it shows a box and goes to the welcome page instead
    // of to recognition.
    int failureKind;
    int percent;
    std::string box;  // empty: none
    // Page handed to recognition, or 0 when there is no hand-over.
    int recognition;
    int welcome;
};

// A success hands its own page to recognition, and the box depends on product and page: 0x4D20 on
// page 4 has none.
TEST(UpdateProgress, TheCompletionShowsTheProductsBoxAndHandsOver) {
    const ResultCase cases[] = {
        {0x4D10, 3, 0, 100, text::GetTextClearPairingAdvice(0), 3, 0},
        {0x5310, 3, 0, 100,
         text::FillPlaceholders(text::GetTextPowerCycleQivo(0), {text::GetStatusSuccess(3, 0, 0)}), 3, 0},
        {0x3020, 3, 0, 100, text::GetTextJorvaReconnectSteps(0), 3, 0},
        {0x4D20, 4, 0, 100, "", 4, 0},
        {0x4D20, 3, 2, 0, text::GetTextWrongDeviceConnected(0), 0, 1},
        {0x4D20, 4, 2, 0, text::GetTextWrongDeviceConnected(0), 0, 1},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.productId) + " page " + std::to_string(c.page));
        test::UpdateRig rig(c.productId, c.page);
        rig.host.timers.insert(app::IDT_UPDATE_PROGRESS);
        rig.status().Update([&](FirmwareStatusFields& f) {
            f.m_nPercent = c.percent;
            f.m_nFailureKind = c.failureKind;
            f.m_bDone = 1;
        });
        app::OnUpdateProgressTick(*rig.session);
        EXPECT_FALSE(rig.state.m_bBusy);
        if (c.box.empty()) {
            EXPECT_TRUE(rig.window.boxes.empty());
        } else {
            ASSERT_EQ(rig.window.boxes.size(), 1u);
            EXPECT_EQ(rig.window.boxes[0].text, c.box);
        }
        EXPECT_EQ(rig.host.recognitionPage, c.recognition);
        EXPECT_EQ(rig.host.welcome, c.welcome);
        // Of the products tried, just 0x3020 leaves this flag set after the completion.
        EXPECT_EQ(rig.state.m_bHoldOnOk.load(), c.productId == 0x3020 ? 1 : 0);
        if (c.percent == 100) {
            EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(c.page, 0, 0));
        }
    }
}

TEST(UpdateProgress, TheCompletionJoinsATransferThreadThatStillRuns) {
    test::UpdateRig rig(0x6900);
    std::atomic<bool> ended{false};
    rig.bodyHolds = true;
    rig.session->transferBodyFor = [&](device::UpdatePath) -> app::TransferBody {
        // This body ends only when told to stop, so a completion that merely waited for it would
        // hang. It then reports success, which must not replace the failure already recorded.
        return [&](app::TransferJob& job) {
            while (!*job.stop) job.clock->sleepMs(100);
            ended = true;
            return app::TransferOutcome{true, nullptr, {}};
        };
    };
    rig.start(rig.container(0x6900));
    // Waits until the transfer has really begun; otherwise the failure could arrive before there
    // is a thread to join.
    ASSERT_TRUE(test::WaitUntil([&] { return rig.fields().m_nState == firmware::kStateTransferring; }));
    // Something else ends the update while the thread still transfers.
    rig.host.SetCanUpdateFailedStatus();
    rig.second();
    EXPECT_FALSE(rig.state.m_bBusy);
    // True right after the tick returns, which shows that the completion joined the thread and
    // didn't just signal it.
    EXPECT_TRUE(ended);
    EXPECT_FALSE(rig.session->transfer.Joinable());
    EXPECT_EQ(rig.fields().m_nState, firmware::kStateIdle) << "the stopped thread wrote nothing after the end";
    EXPECT_TRUE(rig.host.timers.count(app::IDT_UPDATE_FINISH) == 0);
}

TEST(UpdateProgress, EveryStartResetsTheRunsFields) {
    test::UpdateRig rig(0x4D10);
    // These values stand for leftovers of an earlier run. A start that kept them would begin with
    // skipped ticks, a partly used finish wait and a manifest already seen.
    rig.session->run.m_nCameraSkipTicks = 3;
    rig.session->dfuRun.m_nFinishWaitTicks = 9;
    rig.session->dfuRun.m_bDfuManifestSeen = 1;
    rig.session->dfuRun.m_nDfuPromptCount = 7;
    // A reconnect timer still running from before must be stopped as well, and its id cleared, or
    // it could fire into the new run.
    rig.session->StartFinishTimer(app::IDT_DEVICE_RECONNECT);
    rig.start(rig.container(0x4D10));
    EXPECT_EQ(rig.session->run.m_nCameraSkipTicks, 0);
    EXPECT_EQ(rig.session->dfuRun.m_nFinishWaitTicks, 0);
    EXPECT_EQ(rig.session->dfuRun.m_bDfuManifestSeen, 0);
    EXPECT_EQ(rig.session->dfuRun.m_nDfuPromptCount.load(), 0);
    EXPECT_EQ(rig.session->run.m_nFinishTimerId, 0);
    EXPECT_EQ(rig.host.timers.count(app::IDT_DEVICE_RECONNECT), 0u);
}

}  // namespace
