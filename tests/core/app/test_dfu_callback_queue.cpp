#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tests/core/app/dfu_update_rig.h"

using namespace zt;
using link::DFUEngine;
using test::DfuUpdateRig;
using test::taggedDfuFile;

namespace {

constexpr int kHeadset = 0x4D20;

DFUEngine::Status event(int code) { return {platform::kDfuSessionReconfiguring, {}, code}; }
DFUEngine::Status result(int state, int code = 0) { return {state, DFUEngine::Result(code, code ? "failed" : ""), 0}; }

// A rig whose run has started and whose library has gone quiet, so that the test feeds the notifications.
struct QueueRig : DfuUpdateRig {
    QueueRig() {
        plugRecognised(kHeadset, 4, 2)->setUpdatePlan(
            test::withFault(sim::SimDfuFaultPlan{sim::SimDfuStage::kDetach, sim::SimDfuFault::kSilent}));
        useFile(taggedDfuFile(kHeadset, kHeadset));
        dfu->RunDfuLibraryPath(app::DfuEntry::kDispatch);
        drain();
        prompts.clear();
        status.CloseMessageBox();
    }
};

}  // namespace

TEST(DfuCallbackQueue, RepeatedReportsCollapseButStepChangesAreNeverDropped) {
    QueueRig rig;
    rig.dfu->OnDfuNotify3(0, result(platform::kDfuSessionIdle));  // one record waits
    for (int i = 0; i < 3; ++i) rig.dfu->OnDfuNotify2(0, event(platform::kDfuEventWaitingForUnit));
    EXPECT_EQ(rig.dfu->QueuedRecords(), 1u);
    for (const int code : {platform::kDfuEventUnitInDfuMode, platform::kDfuEventManifesting, platform::kDfuEventFinished})
        rig.dfu->OnDfuNotify2(0, event(code));
    EXPECT_EQ(rig.dfu->QueuedRecords(), 4u);
    // A first-notification record carrying a step change is queued again as such even while others wait.
    rig.dfu->OnDfuNotify1(0, event(platform::kDfuEventManifesting));
    rig.dfu->OnDfuNotify3(0, result(platform::kDfuSessionManifested));
    EXPECT_EQ(rig.dfu->QueuedRecords(), 6u);
    rig.window.runPosted();  // the six posted calls, then the re-queued record's
    rig.window.runPosted();
    EXPECT_EQ(rig.dfu->QueuedRecords(), 0u);
    EXPECT_EQ(rig.fields().m_nState, firmware::kStateDeviceExpected);
    EXPECT_EQ(rig.finishTimers, 1);
}

TEST(DfuCallbackQueue, AFirstNotificationRecordIsDroppedWhileOthersWaitAndRequeuedAlone) {
    QueueRig rig;
    rig.dfu->OnDfuNotify1(0, event(platform::kDfuEventWaitingForUnit));
    rig.dfu->OnDfuNotify3(0, result(platform::kDfuSessionIdle));
    ASSERT_EQ(rig.dfu->QueuedRecords(), 2u);
    rig.dfu->OnCallbackData();  // the progress record: a step result waits behind it
    EXPECT_EQ(rig.dfu->QueuedRecords(), 1u);
    rig.dfu->OnCallbackData();
    EXPECT_EQ(rig.dfu->QueuedRecords(), 0u);

    rig.dfu->OnDfuNotify1(0, event(platform::kDfuEventWaitingForUnit));
    rig.dfu->OnCallbackData();  // alone: it comes back as a second-notification record
    EXPECT_EQ(rig.dfu->QueuedRecords(), 1u);
    rig.dfu->OnCallbackData();
    EXPECT_EQ(rig.fields().m_nState, firmware::kStateTransferring);
    // A posted call that finds the queue empty does nothing.
    EXPECT_EQ(rig.dfu->OnCallbackData(), 0);
}

TEST(DfuCallbackQueue, TheQueueIsEmptiedWhenARunStartsAndWhenTheEnginesAreReleased) {
    QueueRig rig;
    for (int i = 0; i < 3; ++i) rig.dfu->OnDfuNotify3(0, result(platform::kDfuSessionReconfigured));
    EXPECT_EQ(rig.dfu->QueuedRecords(), 3u);
    rig.dfu->DestroyEngines();
    EXPECT_EQ(rig.dfu->QueuedRecords(), 0u);
    EXPECT_EQ(rig.run.m_eActiveEngine, app::DfuActiveEngine::kNone);
    // The calls still posted find nothing, and a late record of the ended run changes nothing.
    rig.window.runPosted();
    rig.dfu->OnDfuNotify3(0, result(platform::kDfuSessionReconfigured, 40));
    rig.window.runPosted();
    EXPECT_EQ(rig.fields().m_bDone, 0);

    for (int i = 0; i < 2; ++i) rig.dfu->OnDfuNotify3(0, result(platform::kDfuSessionReconfigured));
    rig.run.m_nDfuPromptCount = 9;
    rig.run.m_bDfuManifestSeen = 1;
    rig.run.m_nFinishWaitTicks = 7;
    // A run that stops at its file check starts no engine, so nothing can be queued after its start.
    auto file = taggedDfuFile(kHeadset, kHeadset);
    file[200] ^= 1;
    rig.useFile(file);
    rig.dfu->RunDfuLibraryPath(app::DfuEntry::kDispatch);
    EXPECT_EQ(rig.dfu->QueuedRecords(), 0u);
    EXPECT_EQ(rig.run.m_nDfuPromptCount, 0);
    EXPECT_EQ(rig.run.m_bDfuManifestSeen, 0);
    EXPECT_EQ(rig.run.m_nFinishWaitTicks, 0);
    EXPECT_EQ(rig.run.m_bDfuTransferRunning, 0);
}

TEST(DfuCallbackQueue, APostedCallOutlivingThePathDoesNothing) {
    auto rig = std::make_unique<QueueRig>();
    rig->dfu->OnDfuNotify3(0, result(platform::kDfuSessionReconfigured));
    test::QueueingMainWindow& window = rig->window;
    rig->dfu.reset();
    EXPECT_EQ(window.runPosted(), 1);
}

TEST(DfuCallbackQueue, WaitingReportsBringThePromptBackOnlyAfterTwentyInDfuMode) {
    DfuUpdateRig rig;
    sim::plugDfuModeUnit(rig.sim, test::kMakerVendorId, kHeadset)
        ->setUpdatePlan(
            test::withFault(sim::SimDfuFaultPlan{sim::SimDfuStage::kDetach, sim::SimDfuFault::kSilent}, 0, 0));
    rig.recognise(kHeadset, kHeadset | 0x8000, 4, 2);
    rig.useFile(taggedDfuFile(kHeadset, kHeadset));
    rig.dfu->RunDfuLibraryPath(app::DfuEntry::kDispatch);
    rig.drain();
    for (int i = 0; i < 20; ++i) {
        rig.dfu->OnDfuNotify2(0, event(platform::kDfuEventWaitingForUnit));
        rig.drain();
    }
    EXPECT_EQ(rig.prompts.size(), 0u);
    EXPECT_EQ(rig.run.m_bDfuTransferRunning, 0);
    rig.dfu->OnDfuNotify2(0, event(platform::kDfuEventWaitingForUnit));
    rig.drain();
    EXPECT_EQ(rig.prompts, (std::vector<std::string>{text::GetTextPressAndHold(0, kHeadset)}));
    EXPECT_EQ(rig.run.m_nDfuPromptCount, 0);
}

// The library reports from its own threads while the window's thread handles the records and the progress timer
// reads the status record: run under ThreadSanitizer this finds any unguarded access.
TEST(DfuCallbackQueue, NotificationsFromOtherThreadsMeetTheWindowThreadSafely) {
    QueueRig rig;
    std::atomic<bool> stop{false};
    std::vector<std::thread> library;
    for (int t = 0; t < 3; ++t) {
        library.emplace_back([&, t] {
            for (int i = 0; i < 300; ++i) {
                if (t == 0) rig.dfu->OnDfuNotify1(i, event(platform::kDfuEventWaitingForUnit));
                if (t == 1) rig.dfu->OnDfuNotify2(i, event(i % 2 ? platform::kDfuEventUnitInDfuMode : 0));
                if (t == 2) rig.dfu->OnDfuNotify3(i, result(platform::kDfuSessionManifested));
            }
        });
    }
    std::thread progress([&] {
        while (!stop) {
            (void)rig.status.Snapshot();
            (void)rig.run.m_nDfuPromptCount.load();
            (void)rig.run.m_bDfuTransferRunning.load();
        }
    });
    for (int i = 0; i < 200; ++i) rig.window.runPosted();
    for (auto& thread : library) thread.join();
    while (rig.window.runPosted() > 0) {}
    stop = true;
    progress.join();
    EXPECT_EQ(rig.dfu->QueuedRecords(), 0u);
    EXPECT_EQ(rig.fields().m_bDone, 0);
}
