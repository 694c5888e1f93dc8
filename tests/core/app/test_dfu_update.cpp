/*
 * Runs the firmware update against simulated units, from the file check to the unit's return on
 * USB. A test plugs a unit, lets the rig recognise it, supplies a tagged file and calls
 * RunDfuLibraryPath; the file is checked off the window's thread, the engine is started, and drain
 * plays out what the library reports. Outcomes are read from the shared status fields, the run
 * record and the unit's own log of reads, writes and steps. A fault is planted before the stage it
 * should hit, since later stages run as soon as the rig lets them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "core/link/dfu/dfu_recognition.h"
#include "core/link/dfu/ps_keys.h"
#include "core/support/trace.h"
#include "core/text/firmware_texts.h"
#include "platform/linux/dfu_unavailable.h"
#include "tests/core/app/dfu_update_rig.h"

// Its own namespace: the test files of this folder compile as one unit.
namespace test_dfu_update {

using namespace zt;
using test::DfuUpdateRig;
using test::kMakerVendorId;
using test::taggedDfuFile;

namespace {

constexpr int kHeadset = 0x4D20;  // a DFU-library product with a prompt, version 4.2 by default

// Takes the bytes by value, so the caller's good copy stays usable for comparison. Flipping one
// byte keeps the length and makes the content check fail; the input must hold at least 101 bytes.
std::vector<std::uint8_t> corrupted(std::vector<std::uint8_t> bytes) {
    bytes[100] ^= 0xFF;
    return bytes;
}

}  // namespace

TEST(DfuUpdatePath, UpdatesTheUnitFromAValidFileAndItComesBackWithTheNewVersion) {
    DfuUpdateRig rig;
    auto unit = rig.plugRecognised(kHeadset, 4, 2);
    auto plan = test::withFault(std::nullopt, 512, 3);
    // The first byte packs the version as major * 10 + minor, so 43 is 4.3; the third byte is the
    // build, 5, and the last is the type, 0. The read-back at the end expects exactly 4, 3 and 5.
    plan.newFirmware = std::array<std::uint8_t, 4>{43, 0, 5, 0};
    unit->setUpdatePlan(plan);
    const auto file = taggedDfuFile(kHeadset, kHeadset);
    rig.useFile(file);

    // With nothing held in the rig, the file check and the settling wait finish inside this call.
    // That is why the engine is already active in the next lines, although no notification of the
    // library has been handled yet.
    rig.dfu->RunDfuLibraryPath(app::DfuEntry::kDispatch);
    EXPECT_EQ(rig.fields().m_nState, firmware::kStateDfuLibrary);
    EXPECT_EQ(rig.fields().m_nFailureKind, firmware::kNoFailure);
    EXPECT_EQ(rig.fields().m_bDone, 0);
    EXPECT_EQ(rig.run.m_eActiveEngine, app::DfuActiveEngine::kFirst);
    EXPECT_EQ(rig.archives, 1);
    EXPECT_EQ(rig.run.m_bDfuTransferRunning, 1);

    // The unit settled before its devices were listed, with the window's wait.
    EXPECT_EQ(rig.waitedMs, 3000);
    rig.drain();
    EXPECT_EQ(unit->updateSteps(), (std::vector<std::string>{"reconfigure", "download", "manifest"}));
    EXPECT_EQ(unit->downloaded(), file);
    // The library reported the blocks it sent, to the last one.
    EXPECT_EQ(rig.run.m_nDownloadPercent, 100);
    // The transfer is over and the unit is expected back: the finish timer takes over, once.
    const auto after = rig.fields();
    // The end of the transfer is not the end of the update. Done must stay 0 and the shown
    // percentage below 100 even though the download percentage has reached 100, because the finish
    // timer still has to see the unit return.
    EXPECT_EQ(after.m_nState, firmware::kStateDeviceExpected);
    EXPECT_EQ(after.m_bDone, 0);
    EXPECT_LT(after.m_nPercent, 100);
    EXPECT_EQ(rig.finishTimers, 1);
    EXPECT_EQ(rig.run.m_bDfuManifestSeen, 1);
    // The press-and-hold prompt while the unit enters DFU mode, then the two-button one for the restart.
    ASSERT_EQ(rig.prompts.size(), 2u);
    EXPECT_EQ(rig.prompts[0], text::GetTextPressAndHold(0, kHeadset));
    EXPECT_EQ(rig.prompts[1], text::GetTextPressAndHoldTwo(0, kHeadset));

    // Back with its application and the new version, as recognition reads it.
    std::array<int, 2> ids{};
    EXPECT_EQ(link::EnumerateDfuUpdateUsbProductIds(rig.sim.bus(), kMakerVendorId, ids), 1);
    EXPECT_EQ(ids[0], kHeadset);
    // Clearing the record first makes the read-back meaningful: plugRecognised left version 4.2 in
    // it, and leftovers could otherwise pass for values read from the returned unit.
    rig.state.m_data = {};
    const auto outcome = link::RecognizeOverDfuChannel(rig.state, rig.sim.dfu(), rig.sim.bus(),
                                                       rig.sim.removableDrives(), kMakerVendorId, nullptr, nullptr);
    EXPECT_EQ(outcome.result, link::kRecognized);
    EXPECT_EQ(rig.state.m_data.m_nProductId, kHeadset);
    EXPECT_EQ(rig.state.m_data.m_nFwMajor, 4);
    EXPECT_EQ(rig.state.m_data.m_nFwMinor, 3);
    EXPECT_EQ(rig.state.m_data.m_nFwBuild, 5);
}

// The DFU file is read and checked on a worker: the path hands the window back before the file is checked, goes on
// once the worker has ended, and sends the very bytes that were checked, whatever the file holds by then.
TEST(DfuUpdatePath, TheFileIsReadAndCheckedOnAWorkerAndItsBytesAreSent) {
    DfuUpdateRig rig;
    // Holding the worker's job splits the path in two, so the state before the file check can be
    // looked at. Nothing goes on until offWindow.run() plays the held job and what follows it.
    rig.offWindow.hold = true;
    auto unit = rig.plugRecognised(kHeadset, 4, 2);
    unit->setUpdatePlan(test::withFault(std::nullopt, 512, 3));
    const auto file = taggedDfuFile(kHeadset, kHeadset);
    const std::string path = rig.useFile(file);
    rig.dfu->RunDfuLibraryPath(app::DfuEntry::kDispatch);
    ASSERT_EQ(rig.offWindow.held.size(), 1u);
    EXPECT_EQ(rig.fields().m_nState, firmware::kStateStarted);
    EXPECT_EQ(rig.fields().m_bDone, 0);
    EXPECT_EQ(rig.archives, 0);
    EXPECT_EQ(rig.run.m_eActiveEngine, app::DfuActiveEngine::kNone);
    EXPECT_TRUE(unit->writes().empty());

    rig.offWindow.run();
    EXPECT_EQ(rig.fields().m_nState, firmware::kStateDfuLibrary);
    EXPECT_EQ(rig.archives, 1);
    EXPECT_EQ(rig.run.m_eActiveEngine, app::DfuActiveEngine::kFirst);
    // Another file in its place now changes nothing that is sent.
    test::writeBytes(path, corrupted(file));
    // The file on disk is now corrupted, so a second read of it would either fail the check or
    // send other bytes. Equality with the original shows that the checked buffer itself goes to
    // the unit.
    rig.drain();
    EXPECT_EQ(unit->downloaded(), file);
}

// The success check's read of a unit back from its update stops when asked: it reads no further key and gives no
// version, so that a window that drops the read never waits for the unit's answers.
TEST(DfuUpdatePath, AVersionReadAskedToStopReadsNoFurtherKey) {
    DfuUpdateRig rig;
    auto unit = rig.plugRecognised(kHeadset, 4, 2);
    std::atomic<bool> stop = false;
    const std::size_t before = unit->reads().size();
    // This first read is the control: with the flag still false it gives one version and reads
    // keys. Without it, the empty result below could also come from a unit that never answers.
    ASSERT_EQ(rig.dfu->ReadUnitFirmwareVersions(&stop).size(), 1u);
    EXPECT_GT(unit->reads().size(), before);
    stop = true;
    const std::size_t asked = unit->reads().size();
    EXPECT_TRUE(rig.dfu->ReadUnitFirmwareVersions(&stop).empty());
    EXPECT_EQ(unit->reads().size(), asked) << "a key was read after the read was asked to stop";
}

// Asked to stop in the middle of the read, while the unit answers its product key, the read asks for no further
// key and gives no version.
TEST(DfuUpdatePath, AVersionReadAskedToStopMidReadReadsNoFurtherKey) {
    DfuUpdateRig rig;
    auto unit = rig.plugRecognised(kHeadset, 4, 2);
    std::atomic<bool> stop = false;
    // The hook runs after the unit has answered a key, so the flag changes between two reads of
    // the same call. The reader therefore has to look at it between keys and not only on entry.
    unit->setAfterRead([&stop](std::uint16_t key) {
        if (key == 0x02A3) stop = true;
    });
    EXPECT_TRUE(rig.dfu->ReadUnitFirmwareVersions(&stop).empty());
    // Shows that the product key was really reached. Otherwise an empty result could come from a
    // read that ended for another reason before the flag was set.
    ASSERT_TRUE(stop);
    EXPECT_EQ(unit->reads().back(), 0x02A3) << "a key was read after the read was asked to stop";
}

// A new run begun while a step of the earlier one waits (the unit settling before its devices are listed): that
// step does nothing when its wait ends, and the new run goes on from its own file read.
TEST(DfuUpdatePath, AStepOfAnEarlierRunDoesNothingInTheNextRun) {
    DfuUpdateRig rig;
    auto unit = rig.plugRecognised(kHeadset, 4, 2);
    unit->setUpdatePlan(test::withFault(std::nullopt, 512, 3));
    const auto file = taggedDfuFile(kHeadset, kHeadset);
    rig.useFile(file);
    // Only the settling step is held here. The first run's file check has already passed when the
    // call returns, so that run is parked just before it would list the devices and bind the unit.
    rig.steps.hold = true;
    rig.dfu->RunDfuLibraryPath(app::DfuEntry::kDispatch);
    ASSERT_EQ(rig.steps.steps.size(), 1u);
    // Set only after the first run has read its file, so the one held job belongs to the second
    // run. Both runs are now parked at different points and can be let go separately.
    rig.offWindow.hold = true;
    rig.dfu->RunDfuLibraryPath(app::DfuEntry::kDispatch);
    ASSERT_EQ(rig.offWindow.held.size(), 1u);

    // The hold is lifted before the release so that the second run's own settling step is not
    // parked later. Releasing the first run's step must leave the engine unset, because the second
    // run has not finished its file check.
    rig.steps.hold = false;
    rig.steps.release();
    rig.drain();
    EXPECT_EQ(rig.run.m_eActiveEngine, app::DfuActiveEngine::kNone) << "the earlier run's step bound the unit";
    EXPECT_TRUE(unit->updateSteps().empty());
    rig.offWindow.run();
    rig.drain();
    EXPECT_EQ(unit->updateSteps(), (std::vector<std::string>{"reconfigure", "download", "manifest"}));
    EXPECT_EQ(unit->downloaded(), file);
}

// A new run begun while the earlier run's file is still being read: that read's end does nothing (an unreadable
// file of the earlier run fails nothing), and the new run goes on with its own file.
TEST(DfuUpdatePath, TheFileReadOfAnEarlierRunDoesNothingInTheNextRun) {
    DfuUpdateRig rig;
    auto unit = rig.plugRecognised(kHeadset, 4, 2);
    unit->setUpdatePlan(test::withFault(std::nullopt, 512, 3));
    rig.offWindow.hold = true;
    const std::string gone = rig.useFile(taggedDfuFile(kHeadset, kHeadset), "earlier.dfu");
    // The file disappears before the first run starts, and its read is held, so the failure can
    // only come to light after the second run has begun. A late failure must not mark that newer
    // run as done.
    std::filesystem::remove(gone);
    rig.dfu->RunDfuLibraryPath(app::DfuEntry::kDispatch);
    const auto file = taggedDfuFile(kHeadset, kHeadset);
    rig.useFile(file);
    rig.dfu->RunDfuLibraryPath(app::DfuEntry::kDispatch);
    ASSERT_EQ(rig.offWindow.held.size(), 2u);

    // Plays both held reads in one go. The first finds no file and is ignored; the second carries
    // on. One archive and the right downloaded bytes show that only the newer run got past its
    // checks.
    rig.offWindow.run();
    rig.drain();
    EXPECT_EQ(rig.fields().m_bDone, 0) << rig.englishText();
    EXPECT_EQ(rig.archives, 1);
    EXPECT_EQ(unit->downloaded(), file);
}

// A successful update traces each of its steps, in order: the file read and checked, the unit told to enter its DFU
// mode, the download, the manifest, the unit taking its firmware, and the version it runs once it is back.
TEST(DfuUpdatePath, ASuccessfulUpdateTracesEachStep) {
    DfuUpdateRig rig;
    auto unit = rig.plugRecognised(kHeadset, 4, 2);
    auto plan = test::withFault(std::nullopt, 512, 3);
    plan.newFirmware = std::array<std::uint8_t, 4>{43, 0, 5, 0};
    unit->setUpdatePlan(plan);
    rig.useFile(taggedDfuFile(kHeadset, kHeadset));
    // The capture starts after recognition, so the lines it holds come from the update and from
    // the version read that follows it.
    support::TraceCapture trace;
    rig.dfu->RunDfuLibraryPath(app::DfuEntry::kDispatch);
    rig.drain();
    ASSERT_EQ(rig.dfu->ReadUnitFirmwareVersions().size(), 1u);
    const std::vector<std::string> lines = trace.Lines(support::TraceArea::Update);
    const std::string steps[] = {"read and checked", "told to enter DFU mode", "download started",
                                 "manifest started", "the unit takes its firmware", "runs firmware 4.3.0.5"};
    // The search only moves forward, one line past each match. Other trace lines may lie between
    // two steps, but a step that appears only before its predecessor is not found and fails the
    // test.
    auto at = lines.begin();
    for (const std::string& step : steps) {
        at = std::find_if(at, lines.end(), [&](const std::string& l) { return l.find(step) != std::string::npos; });
        ASSERT_NE(at, lines.end()) << "no trace of \"" << step << "\" in order";
        ++at;
    }
}

TEST(DfuUpdatePath, ChecksThatFailEndWithTheirTextAndWriteNothing) {
    // One row per way a check can stop the run. The code tells the checks apart where the detail
    // text does not: "Not the recognized device" goes with [9][1], [9][2]o, [9][3] and [9][4], so
    // comparing the text alone would not show which check fired.
    struct Case {
        const char* name;
        std::function<void(DfuUpdateRig&)> setUp;
        std::string detail;  // English detail text
        std::string code;  // the DispatchUpdate code
        int kind;
    };
    const auto headset = [](DfuUpdateRig& r) { return r.plugRecognised(kHeadset, 4, 2); };
    const Case cases[] = {
        {"no unit on USB", [](DfuUpdateRig& r) { r.recognise(kHeadset, kHeadset, 4, 2); }, "Not the recognized device",
         "[9][2]o", firmware::kDeviceMissing},
        {"another USB id",
         [](DfuUpdateRig& r) {
             sim::plugApplicationUnit(r.sim, kMakerVendorId, 0x4D30, 4, 2);
             r.recognise(kHeadset, kHeadset, 4, 2);
         },
         "Not the recognized device", "[9][2]o", firmware::kDeviceMissing},
        {"two-chip product with one chip",
         [](DfuUpdateRig& r) {
             // One plugged unit is enough to be recognised as 0x5310, but this product needs two
             // chips on the bus before it may be updated, so the count check ends the run.
             sim::plugApplicationUnit(r.sim, kMakerVendorId, 0x5310, 1, 0);
             r.recognise(0x5310, 0x5310, 1, 0);
         },
         "Not the recognized device", "[9][1]", firmware::kDeviceMissing},
        {"unit changed: other product key",
         [&](DfuUpdateRig& r) { headset(r)->setKeyWords(0x02A3, {0x4D30}); }, "Not the recognized device", "[9][3]",
         firmware::kDeviceMissing},
        {"unit changed: other version",
         [&](DfuUpdateRig& r) { headset(r)->setKey(0x02A4, {43, 0, 0, 0}); }, "Not the recognized device", "[9][4]",
         firmware::kDeviceMissing},
        {"a unit recognised without an address, another with one in its place",
         [](DfuUpdateRig& r) {
             auto unit = sim::plugApplicationUnit(r.sim, kMakerVendorId, kHeadset, 4, 2);
             // The address key is erased before recognition, so the record holds no address to
             // compare with. The unit put in its place later does have one, 0x654321, and that
             // difference alone must be enough to refuse it.
             unit->eraseKey(0x0001);
             r.recognise(kHeadset, kHeadset, 4, 2);
             sim::replaceWithAnotherUnit(r.sim, unit, 0x654321);
         },
         "Not the recognized device", "[9][3]", firmware::kDeviceMissing},
        {"a unit recognised without an address, silent from its address read on",
         [](DfuUpdateRig& r) {
             auto unit = sim::plugApplicationUnit(r.sim, kMakerVendorId, kHeadset, 4, 2);
             unit->eraseKey(0x0001);
             r.recognise(kHeadset, kHeadset, 4, 2);
             sim::fallSilentAfterRead(unit, 1);
         },
         "Not the recognized device", "[9][3]", firmware::kDeviceMissing},
        {"the unit recognised and, listed after it, another of its product",
         [&](DfuUpdateRig& r) {
             // Both units share product and version 4.2 and differ in their address. The
             // recognised one is listed first and matches, so the refusal depends on the check
             // going on to the next listed unit instead of stopping at the first match.
             headset(r);
             auto other = sim::plugDfuUnit(r.sim, kMakerVendorId, kHeadset);
             sim::loadIdentity(*other, sim::makeIdentity(kHeadset, "QELVO", 4, 2, 0x654321));
         },
         "Not the recognized device", "[9][3]", firmware::kDeviceMissing},
        {"invalid file",
         [&](DfuUpdateRig& r) {
             headset(r);
             r.useFile(corrupted(taggedDfuFile(kHeadset, kHeadset)));
         },
         "Cannot get status", "[9][5]", firmware::kFailed},
        {"file of another product",
         [&](DfuUpdateRig& r) {
             headset(r);
             // The file is intact but tagged for 0x5020 while the unit is 0x4D20. It therefore
             // passes the content check of [9][5] and is stopped by the tag check of [9][6].
             r.useFile(taggedDfuFile(0x5020, 0x5020));
         },
         "Firmware not for QELVOR", "[9][6]", firmware::kFailed},
        {"file too short for its tag",
         [&](DfuUpdateRig& r) {
             headset(r);
             r.useFile(taggedDfuFile(kHeadset, kHeadset, 1647 - 16));
         },
         "Firmware not for QELVOR", "[9][6]", firmware::kFailed},
    };
    // Both entries must refuse the same cases with the same detail text. They differ in the
    // bracketed code, which only the dispatch entry appends: a corrupted file reads "Cannot get
    // status[9][5]" there and "Cannot get status" on a restart.
    for (const auto entry : {app::DfuEntry::kDispatch, app::DfuEntry::kRestart}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (entry == app::DfuEntry::kDispatch ? " (dispatch)" : " (restart)"));
            DfuUpdateRig rig;
            // A valid file is set first and the case's setUp runs after it. Cases about the unit
            // can rely on a good file, and cases about the file replace it.
            rig.useFile(taggedDfuFile(kHeadset, kHeadset));
            c.setUp(rig);
            rig.dfu->RunDfuLibraryPath(entry);
            rig.drain();
            const auto f = rig.fields();
            EXPECT_EQ(f.m_bDone, 1);
            EXPECT_EQ(f.m_nFailureKind, c.kind);
            const std::string code = entry == app::DfuEntry::kDispatch ? c.code : "";
            EXPECT_EQ(f.m_strText[0], "Failed to update firmware. " + c.detail + code);
            EXPECT_FALSE(rig.newFirmwareAccepted);
            EXPECT_EQ(rig.archives, 0);
            EXPECT_EQ(rig.run.m_eActiveEngine, app::DfuActiveEngine::kNone);
            // The units are examined directly, not just the status text. A refused run must leave
            // no key written and no update step started, so the unit keeps working as it did
            // before.
            for (const auto& unit : rig.sim.dfu().units()) {
                EXPECT_TRUE(unit->writes().empty());
                EXPECT_TRUE(unit->updateSteps().empty());
            }
        }
    }
}

TEST(DfuUpdatePath, TheRestartEntryWritesItsOwnHeadAndNoArchive) {
    DfuUpdateRig rig;
    rig.plugRecognised(kHeadset, 4, 2);
    rig.useFile(taggedDfuFile(kHeadset, kHeadset));
    // Plants leftovers of a finished run. The restart has to clear them: 77 percent must go back
    // to 0 and done to 0, or the window would take the new run for one that has already ended.
    rig.status.Update([](firmware::FirmwareStatusFields& f) { f.m_nPercent = 77; f.m_bDone = 1; });
    rig.dfu->DispatchUpdateDfu();
    EXPECT_EQ(rig.archives, 0);
    EXPECT_EQ(rig.fields().m_nPercent, 0);
    EXPECT_EQ(rig.fields().m_bDone, 0);
    EXPECT_EQ(rig.fields().m_nState, firmware::kStateDfuLibrary);
    // French keeps its reviewed in-progress text.
    EXPECT_EQ(rig.fields().m_strText[1], "Mise à jour du micrologiciel en cours.");
}

TEST(DfuUpdatePath, AUnitInDfuModeSkipsTheSameDeviceCheckAndTheBackup) {
    DfuUpdateRig rig;
    sim::plugDfuModeUnit(rig.sim, kMakerVendorId, kHeadset);
    // The second id is the one seen on USB: 0x4D20 | 0x8000 = 0xCD20 marks a unit already in DFU
    // mode, while the product stays 0x4D20. The run reaches its engine without making an archive.
    rig.recognise(kHeadset, kHeadset | 0x8000, 4, 2);
    rig.useFile(taggedDfuFile(kHeadset, kHeadset));
    rig.dfu->RunDfuLibraryPath(app::DfuEntry::kDispatch);
    EXPECT_EQ(rig.archives, 0);
    EXPECT_EQ(rig.run.m_eActiveEngine, app::DfuActiveEngine::kFirst);
    EXPECT_EQ(rig.fields().m_bDone, 0);
}

TEST(DfuUpdatePath, TheDfuModeIdsOfThePreparationPassThePresenceCheck) {
    // These products do not follow the 0x8000 rule: their DFU-mode id is the product id plus one,
    // so 0x6020 shows up as 0x6021. The presence check has to accept the recorded USB id, or it
    // would end with [9][2]o.
    for (const int product : {0x6020, 0x6022, 0x6024}) {
        SCOPED_TRACE(product);
        DfuUpdateRig rig;
        // The unit enumerates with the DFU-mode id the preparation recorded.
        auto unit = sim::plugDfuUnit(rig.sim, kMakerVendorId, static_cast<std::uint16_t>(product + 1));
        unit->setConnectable(false);
        rig.recognise(product, product + 1, 1, 0);
        rig.dfu->RunDfuLibraryPath(app::DfuEntry::kDispatch);
        // Past the presence check: the file check is what stops it (no file given).
        EXPECT_EQ(rig.englishText(), "Failed to update firmware. Cannot get status[9][5]");
    }
}

TEST(DfuUpdatePath, KeyWritesWaitUntilEveryCheckHasPassedAndKeepTheirOrder) {
    // Plugs a recognised unit and sets its version key to match, as major * 10 + minor: 3.2
    // becomes 32. The record and the key must agree, or the same-device check would stop the run
    // before any write.
    const auto vox = [](DfuUpdateRig& rig, int product, int major, int minor) {
        auto unit = rig.plugRecognised(product, major, minor);
        unit->setKey(0x02A4, {static_cast<std::uint8_t>(major * 10 + minor), 0, 0, 0});
        return unit;
    };
    using W = sim::SimDfuUnit::Write;
    {
        SCOPED_TRACE("VOX-reset product at 3.2, valid file");
        DfuUpdateRig rig;
        auto unit = vox(rig, 0x5020, 3, 2);
        rig.useFile(taggedDfuFile(0x5020, 0x5070));  // the alternate tag
        rig.dfu->RunDfuLibraryPath(app::DfuEntry::kDispatch);
        // The order is part of the expectation: the version key is cleared first, then the two VOX
        // keys. At 3.1 the next block expects the VOX keys alone, so the version decides whether
        // the first write is made.
        EXPECT_EQ(unit->writes(), (std::vector<W>{{0x02A4, {0, 0, 0, 0}}, {0x0298, {0, 0}}, {0x0299, {0, 0}}}));
        EXPECT_EQ(rig.run.m_eActiveEngine, app::DfuActiveEngine::kFirst);
    }
    {
        SCOPED_TRACE("VOX-reset product at 3.1: the version key stays");
        DfuUpdateRig rig;
        auto unit = vox(rig, 0x5020, 3, 1);
        rig.useFile(taggedDfuFile(0x5020, 0x5020));
        rig.dfu->RunDfuLibraryPath(app::DfuEntry::kDispatch);
        EXPECT_EQ(unit->writes(), (std::vector<W>{{0x0298, {0, 0}}, {0x0299, {0, 0}}}));
    }
    // The same unit with a good and a bad file. The partner edition gets the most writes, which
    // change its identity, so a corrupted file must be caught before the first of them.
    for (const bool validFile : {false, true}) {
        SCOPED_TRACE(validFile ? "partner edition, valid file" : "partner edition, corrupted file");
        DfuUpdateRig rig;
        auto unit = sim::plugDfuUnit(rig.sim, kMakerVendorId, 0x5060);
        sim::loadIdentity(*unit, sim::makeIdentity(0x5060, "DREVLO", 3, 2, 0x333000));
        rig.recognise(0x5060, 0x5060, 3, 2);
        const auto file = taggedDfuFile(0x5011, 0x5011);
        rig.useFile(validFile ? file : corrupted(file));
        rig.dfu->RunDfuLibraryPath(app::DfuEntry::kDispatch);
        if (!validFile) {
            EXPECT_TRUE(unit->writes().empty());
            EXPECT_EQ(rig.englishText(), "Failed to update firmware. Cannot get status[9][5]");
            continue;
        }
        // The name is "Vrim Audio DREVLO" in 16-bit characters, low byte first, without a
        // terminator.
        const std::vector<std::uint8_t> name{'V', 0, 'r', 0, 'i', 0, 'm', 0, ' ', 0, 'A', 0, 'u', 0, 'd', 0, 'i',
                                             0,   'o', 0, ' ', 0, 'D', 0, 'R', 0, 'E', 0, 'V', 0, 'L', 0, 'O', 0};
        // Ids are written low byte first, so {0x11, 0x50} is 0x5011, the id the file is tagged
        // for. {0x11, 0xD0} is 0xD011, the same id with 0x8000 set, as used in DFU mode. The unit
        // thus takes on the file's product before the transfer starts.
        EXPECT_EQ(unit->writes(), (std::vector<W>{{0x02A4, {0, 0, 0, 0}},
                                                  {0x0298, {0, 0}},
                                                  {0x0299, {0, 0}},
                                                  {0x02A3, {0x11, 0x50}},
                                                  {0x02BF, {0x11, 0x50}},
                                                  {0x02CB, {0x11, 0xD0}},
                                                  {0x02C2, name}}));
    }
    {
        SCOPED_TRACE("the checks called one by one, as the dispatcher does: nothing is written before StartDfu");
        DfuUpdateRig rig;
        auto unit = vox(rig, 0x5020, 3, 2);
        rig.useFile(taggedDfuFile(0x5020, 0x5020));
        // The checks only note which keys are to be written; StartDfu applies them. Any new check
        // has to keep to this split, since a later check may still refuse the run.
        EXPECT_EQ(rig.dfu->CheckDfuSameDevice(), app::DfuUnitCheck::kSame);
        EXPECT_TRUE(rig.dfu->CheckDfuDeviceIdentity());
        EXPECT_TRUE(unit->writes().empty());
        rig.dfu->StartDfu();
        EXPECT_EQ(unit->writes(), (std::vector<W>{{0x02A4, {0, 0, 0, 0}}, {0x0298, {0, 0}}, {0x0299, {0, 0}}}));
    }
    {
        SCOPED_TRACE("a unit that fails the same-device check leaves nothing to write");
        DfuUpdateRig rig;
        auto unit = vox(rig, 0x5020, 3, 2);
        unit->setKeyWords(0x02A3, {0x5010});
        rig.useFile(taggedDfuFile(0x5020, 0x5020));
        EXPECT_EQ(rig.dfu->CheckDfuSameDevice(), app::DfuUnitCheck::kProductDiffers);
        // Starting anyway after a failed check shows that the failed check left no pending writes
        // behind, even though this product at 3.2 would normally get three.
        rig.dfu->StartDfu();
        EXPECT_TRUE(unit->writes().empty());
    }
    {
        SCOPED_TRACE("partner edition outside the address range");
        DfuUpdateRig rig;
        auto unit = sim::plugDfuUnit(rig.sim, kMakerVendorId, 0x5060);
        sim::loadIdentity(*unit, sim::makeIdentity(0x5060, "DREVLO", 4, 2, 0x123456));
        rig.recognise(0x5060, 0x5060, 4, 2);
        rig.useFile(taggedDfuFile(0x5011, 0x5011));
        rig.dfu->RunDfuLibraryPath(app::DfuEntry::kDispatch);
        EXPECT_EQ(rig.englishText(), "Failed to update firmware. Firmware not for DREVLO[9][6]");
        EXPECT_TRUE(unit->writes().empty());
    }
}

// The partner edition is used because its run writes the VOX keys, the ids and the name, so each
// of them can be made to fail. Refused writes show up at once; acknowledged but dropped ones can
// only be noticed by comparing what the unit holds afterwards.
TEST(DfuUpdatePath, AKeyWriteThatDoesNotTakeStopsTheUpdateBeforeTheUnitIsStarted) {
    struct Case {
        const char* what;
        std::function<void(sim::SimDfuUnit&)> fault;
    };
    const Case cases[] = {
        {"the VOX key is refused", [](sim::SimDfuUnit& u) { u.setWriteFails(0x0298); }},
        {"the product id is refused", [](sim::SimDfuUnit& u) { u.setWriteFails(0x02A3); }},
        {"the USB product id is acknowledged but not kept", [](sim::SimDfuUnit& u) { u.setWriteDropped(0x02BF); }},
        {"the product name is acknowledged but not kept", [](sim::SimDfuUnit& u) { u.setWriteDropped(0x02C2); }},
        {"the unit takes no connection for the writes", [](sim::SimDfuUnit& u) { u.setConnectable(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DfuUpdateRig rig;
        auto unit = sim::plugDfuUnit(rig.sim, kMakerVendorId, 0x5060);
        sim::loadIdentity(*unit, sim::makeIdentity(0x5060, "DREVLO", 3, 2, 0x333000));
        rig.recognise(0x5060, 0x5060, 3, 2);
        rig.useFile(taggedDfuFile(0x5011, 0x5011));
        ASSERT_EQ(rig.dfu->CheckDfuSameDevice(), app::DfuUnitCheck::kSame);
        ASSERT_TRUE(rig.dfu->CheckDfuDeviceIdentity());
        // The fault is planted once both checks have passed. Planted earlier, an unreachable unit
        // could already fail the same-device check, and the writes would never be tried.
        c.fault(*unit);
        support::TraceCapture trace;
        rig.dfu->StartDfu();
        EXPECT_EQ(rig.englishText(), "Failed to update firmware. Cannot update firmware");
        EXPECT_EQ(rig.fields().m_bDone, 1);
        EXPECT_EQ(rig.run.m_eActiveEngine, app::DfuActiveEngine::kNone);
        EXPECT_TRUE(unit->updateSteps().empty());
        EXPECT_FALSE(trace.Lines(support::TraceArea::Update).empty());
    }
}

// The checked key writes go to the units the channel lists when they are applied: a unit listed last, behind a
// device passed over, still takes its writes; a unit that has left the listing once it was last checked (right
// before the writes) fails the run before anything starts.
TEST(DfuUpdatePath, CheckedKeyWritesReachTheLastListedUnitAndFailWhenItIsGone) {
    using W = sim::SimDfuUnit::Write;
    for (const bool gone : {false, true}) {
        SCOPED_TRACE(gone ? "the unit has left the listing" : "the unit is listed last");
        DfuUpdateRig rig;
        rig.sim.dfu().addUnit(0x1234, 0x5020);  // another vendor's device, listed first
        auto unit = rig.plugRecognised(0x5020, 3, 2);
        unit->setKey(0x02A4, {32, 0, 0, 0});
        rig.useFile(taggedDfuFile(0x5020, 0x5020));
        ASSERT_EQ(rig.dfu->CheckDfuSameDevice(), app::DfuUnitCheck::kSame);
        // Counts the reads one same-device check takes. StartDfu makes that check again right
        // before writing, so taking the unit off the bus after the same number of reads lets the
        // repeated check pass and leaves the writes without a target.
        const int checkReads = static_cast<int>(unit->reads().size());
        ASSERT_TRUE(rig.dfu->CheckDfuDeviceIdentity());
        if (gone) sim::takeOffBusAfterRead(rig.sim, unit, checkReads);
        support::TraceCapture trace;
        rig.dfu->StartDfu();
        if (!gone) {
            EXPECT_EQ(unit->writes(), (std::vector<W>{{0x02A4, {0, 0, 0, 0}}, {0x0298, {0, 0}}, {0x0299, {0, 0}}}));
            EXPECT_EQ(rig.run.m_eActiveEngine, app::DfuActiveEngine::kFirst);
            EXPECT_EQ(rig.fields().m_bDone, 0);
            continue;
        }
        EXPECT_TRUE(unit->writes().empty());
        EXPECT_EQ(rig.englishText(), "Failed to update firmware. Cannot update firmware");
        EXPECT_EQ(rig.run.m_eActiveEngine, app::DfuActiveEngine::kNone);
        // Three writes were pending for this product at 3.2: the version key and the two VOX keys.
        // None found its unit, hence "0 of 3", and the run fails as a whole without starting an
        // engine.
        EXPECT_EQ(trace.Lines(support::TraceArea::Update),
                  (std::vector<std::string>{"0 of 3 key writes found their unit\n",
                                            "failed, the checked key writes did not all take: \"Failed to update "
                                            "firmware. Cannot update firmware\""}));
    }
}

TEST(DfuUpdatePath, StartFailuresEndTheUpdate) {
    {
        SCOPED_TRACE("two filtered devices for a one-chip product");
        DfuUpdateRig rig;
        rig.plugRecognised(kHeadset, 4, 2);
        // 0x4D10 | 0x8000 is another id of the same vendor, so the device passes the filter and
        // makes two where one chip is expected. The number in "USB not match(2)" is that count.
        rig.sim.dfu().addUnit(kMakerVendorId, 0x4D10 | 0x8000)->setConnectable(false);  // on the DFU channel only
        rig.useFile(taggedDfuFile(kHeadset, kHeadset));
        rig.dfu->RunDfuLibraryPath(app::DfuEntry::kDispatch);
        EXPECT_EQ(rig.englishText(), "Failed to update firmware. USB not match(2)");
        EXPECT_EQ(rig.fields().m_bDone, 1);
        EXPECT_EQ(rig.fields().m_nState, firmware::kStateDfuLibrary);
    }
    {
        SCOPED_TRACE("the reconfiguration does not start");
        DfuUpdateRig rig;
        rig.plugRecognised(kHeadset, 4, 2)->setUpdatePlan(
            test::withFault(sim::SimDfuFaultPlan{sim::SimDfuStage::kDetach, sim::SimDfuFault::kRefuseStart}));
        rig.useFile(taggedDfuFile(kHeadset, kHeadset));
        rig.dfu->RunDfuLibraryPath(app::DfuEntry::kDispatch);
        EXPECT_EQ(rig.englishText(), "Failed to update firmware. Cannot get device[8][3]");
        EXPECT_EQ(rig.fields().m_bDone, 1);
    }
    {
        SCOPED_TRACE("0x6022 whose unit never shows up on the DFU channel");
        DfuUpdateRig rig;
        // The unit is put on the USB bus alone, so it counts as present but is never listed by the
        // DFU channel. StartDfu keeps looking for it until its attempts run out.
        rig.sim.bus().addDevice({static_cast<std::uint16_t>(kMakerVendorId), 0x6023, 0x0100});
        rig.recognise(0x6022, 0x6023, 1, 0);
        rig.useFile(taggedDfuFile(0x6022, 0x6022));
        const auto start = rig.sim.clock().now();
        rig.dfu->StartDfu();
        EXPECT_EQ(rig.englishText(), "Failed to update firmware. Cannot get device[8][0]");
        // Three seconds, then 600 looks a second apart, all in virtual time.
        EXPECT_EQ(rig.sim.clock().now() - start, std::chrono::seconds(3 + 599));
    }
}

TEST(DfuUpdatePath, TheLinuxChannelEndsTheUpdateWithAFailureText) {
    DfuUpdateRig rig;
    platform::UnavailableDfuChannel linux;
    // A second updater is built on the rig's own state, window, bus, clock and run record, with
    // only the channel exchanged. Its results therefore appear in the same status fields, and
    // rig.dfu takes no part.
    app::DfuUpdate dfu({rig.state, rig.window, linux, rig.sim.bus(), rig.sim.clock(), kMakerVendorId, rig.run}, rig);
    rig.plugRecognised(kHeadset, 4, 2);
    rig.useFile(taggedDfuFile(kHeadset, kHeadset));
    dfu.RunDfuLibraryPath(app::DfuEntry::kDispatch);
    EXPECT_EQ(rig.englishText(), "Failed to update firmware. Cannot get device[8][2]");
    EXPECT_EQ(rig.fields().m_bDone, 1);
    EXPECT_EQ(rig.fields().m_nFailureKind, firmware::kFailed);
}

// Every step of the library's work, faulted in every way the simulator knows: each ends the run with its text,
// or hands it to the finish timer once the unit has taken its firmware, and never leaves it running.
TEST(DfuUpdatePath, EveryFaultOfTheLibraryEndsTheRun) {
    using sim::SimDfuFault;
    using sim::SimDfuStage;
    // An empty text stands for the runs that are not failures yet: the unit has taken its firmware
    // and the finish timer waits for it. backOnUsb is false only where the unit never reappears,
    // and the bus must then list no id.
    struct Case {
        sim::SimDfuFaultPlan fault;
        std::string text;  // English text at the end; empty: handed to the finish timer
        bool backOnUsb = true;
    };
    const std::string cannotUpdate = "Failed to update firmware. Cannot update firmware";
    std::vector<Case> cases = {
        {{SimDfuStage::kDetach, SimDfuFault::kFailResult, 0, 28}, cannotUpdate},  // the retry fails the same way
        {{SimDfuStage::kDetach, SimDfuFault::kFailResult, 0, 40}, cannotUpdate},
        {{SimDfuStage::kDetach, SimDfuFault::kSilent}, cannotUpdate},
        {{SimDfuStage::kManifest, SimDfuFault::kRefuseStart}, cannotUpdate},
        {{SimDfuStage::kManifest, SimDfuFault::kFailResult}, cannotUpdate},
        {{SimDfuStage::kManifest, SimDfuFault::kSilent}, cannotUpdate},
        {{SimDfuStage::kReconnect, SimDfuFault::kFailResult}, cannotUpdate},
        {{SimDfuStage::kReconnect, SimDfuFault::kSilent}, ""},
        {{SimDfuStage::kReconnect, SimDfuFault::kNeverBack}, "", false},
        {{SimDfuStage::kBlock, SimDfuFault::kRefuseStart}, cannotUpdate},
    };
    // At 512 bytes a block the file makes eight blocks, so the numbers 0 to 7 fault the first, the
    // last and each one between. A refused start has no block number and stands in the list above.
    for (int block = 0; block < 8; ++block) {
        cases.push_back({{SimDfuStage::kBlock, SimDfuFault::kFailResult, block}, cannotUpdate});
        cases.push_back({{SimDfuStage::kBlock, SimDfuFault::kSilent, block}, cannotUpdate});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << static_cast<int>(c.fault.stage) << " fault "
                                        << static_cast<int>(c.fault.fault) << " block " << c.fault.block);
        DfuUpdateRig rig;
        auto unit = rig.plugRecognised(kHeadset, 4, 2);
        unit->setUpdatePlan(test::withFault(c.fault, 512));
        rig.useFile(taggedDfuFile(kHeadset, kHeadset, 4096 - 16));  // eight blocks
        rig.dfu->RunDfuLibraryPath(app::DfuEntry::kDispatch);
        rig.drain();
        // A silent library sends nothing that could end the run, so only the silence limit can.
        // One tick more than the limit has seconds takes the run past it; in the other cases the
        // extra ticks must change nothing.
        rig.tick(static_cast<int>(app::DfuUpdate::kSilenceLimit / std::chrono::seconds(1)) + 1);
        const auto f = rig.fields();
        if (c.text.empty()) {
            EXPECT_EQ(f.m_bDone, 0);
            EXPECT_EQ(rig.finishTimers, 1);
            EXPECT_EQ(f.m_nState, firmware::kStateDeviceExpected);
        } else {
            EXPECT_EQ(f.m_bDone, 1);
            EXPECT_EQ(f.m_strText[0], c.text);
            EXPECT_EQ(f.m_nFailureKind, firmware::kFailed);
            // A failed run must not start the finish timer and must close its prompt. Otherwise
            // the timer would go on waiting for a unit that was never updated, or the user would
            // still be asked to press buttons.
            EXPECT_EQ(rig.finishTimers, 0);
            EXPECT_FALSE(rig.status.HasMessageBox());
        }
        EXPECT_LT(f.m_nPercent, 100);
        std::array<int, 2> ids{};
        if (!c.backOnUsb) {
            EXPECT_EQ(link::EnumerateDfuUpdateUsbProductIds(rig.sim.bus(), kMakerVendorId, ids), 0);
        }
    }
}

TEST(DfuUpdatePath, AFailedReconfigurationIsRetriedOnceOnTheSecondEngine) {
    DfuUpdateRig rig;
    auto unit = rig.plugRecognised(kHeadset, 4, 2);
    unit->setUpdatePlan(test::withFault(sim::SimDfuFaultPlan{sim::SimDfuStage::kDetach, sim::SimDfuFault::kFailResult,
                                                              0, platform::kDfuResultNoDfuDevice}));
    rig.useFile(taggedDfuFile(kHeadset, kHeadset));
    rig.dfu->RunDfuLibraryPath(app::DfuEntry::kDispatch);
    // Waits for the library alone and leaves its notifications unhandled in the window. The plan
    // can then be changed before the failure is seen, so the first attempt fails and the retry
    // meets a healthy unit.
    rig.sim.dfu().waitIdle();
    // The failed result alone: the texts say so, the second engine starts with the same file at 50 percent.
    unit->setUpdatePlan(test::withFault(std::nullopt));
    rig.window.runPosted();
    // Stops as soon as the second engine takes over, which keeps the state in the middle of the
    // retry visible. If nothing is left to run, the loop ends too and the next line reports the
    // failure.
    while (rig.run.m_eActiveEngine != app::DfuActiveEngine::kSecond && rig.window.runPosted() > 0) {}
    EXPECT_EQ(rig.run.m_eActiveEngine, app::DfuActiveEngine::kSecond);
    EXPECT_EQ(rig.fields().m_strText[0], "Failed to update firmware. Cannot update firmware");
    EXPECT_EQ(rig.fields().m_nPercent, 50);
    // The text already says the update failed, yet the failure kind stays unset and the run goes
    // on. Code that wants to know whether a run has failed must go by the kind and the done flag,
    // not by the text.
    EXPECT_EQ(rig.fields().m_nFailureKind, firmware::kNoFailure);
    rig.drain();
    EXPECT_EQ(rig.fields().m_nState, firmware::kStateDeviceExpected);
    EXPECT_EQ(unit->updateSteps(), (std::vector<std::string>{"reconfigure", "reconfigure", "download", "manifest"}));

    // A second failure on the second engine ends the update.
    DfuUpdateRig again;
    auto other = again.plugRecognised(kHeadset, 4, 2);
    other->setUpdatePlan(test::withFault(sim::SimDfuFaultPlan{sim::SimDfuStage::kDetach, sim::SimDfuFault::kFailResult,
                                                               0, platform::kDfuResultOpenFailed}));
    again.useFile(taggedDfuFile(kHeadset, kHeadset));
    again.dfu->RunDfuLibraryPath(app::DfuEntry::kDispatch);
    again.drain();
    EXPECT_EQ(again.fields().m_bDone, 1);
    EXPECT_EQ(again.fields().m_strText[0], "Failed to update firmware. Cannot update firmware");
    // Here the plan is left as it was, so both engines fail. Two reconfigurations and no third
    // show that the retry happens once and the second failure is final.
    EXPECT_EQ(other->updateSteps(), (std::vector<std::string>{"reconfigure", "reconfigure"}));
}

TEST(DfuUpdatePath, TheSecondChipOfTheTwoChipProductStartsOnItsOwnEngine) {
    DfuUpdateRig rig;
    auto chips = sim::plugTwoModuleUnit(rig.sim, kMakerVendorId, true);
    rig.recognise(0x5310, 0x5310, 1, 0);
    rig.useFile(taggedDfuFile(0x5310, 0x5310));
    rig.dfu->RunDfuLibraryPath(app::DfuEntry::kDispatch);
    // Both engines exist from the start, but only the first is put to work: the first chip goes
    // through its three steps while the second has none until StartOnSecondEngine is called.
    EXPECT_EQ(rig.run.m_bDfuEngineCreated, 1);
    EXPECT_EQ(rig.run.m_bDfuEngine2Created, 1);
    rig.drain();
    EXPECT_EQ(chips[0]->updateSteps().size(), 3u);
    EXPECT_TRUE(chips[1]->updateSteps().empty());
    EXPECT_TRUE(rig.prompts.empty());  // no prompts for this product
    rig.finishTimerId = 0;  // the finish timer has stopped itself
    ASSERT_TRUE(rig.dfu->StartOnSecondEngine());
    EXPECT_EQ(rig.run.m_eActiveEngine, app::DfuActiveEngine::kSecond);
    // The second chip begins at 50 percent because the first one accounts for the first half of
    // the progress shown.
    EXPECT_EQ(rig.fields().m_nPercent, 50);
    rig.drain();
    EXPECT_EQ(chips[1]->updateSteps().size(), 3u);
    // The timer is started once per chip, and the count covers both. It starts again only because
    // the id was cleared above, as the timer itself does when it stops.
    EXPECT_EQ(rig.finishTimers, 2);
    rig.dfu->DestroyEngines();
    EXPECT_EQ(rig.run.m_eActiveEngine, app::DfuActiveEngine::kNone);
    EXPECT_EQ(rig.run.m_bDfuEngineCreated, 0);
}

// Each unit is judged by the version it reports itself: a unit whose version key holds no version stands at its
// product's fallback with type and build 0, whatever the unit before it reported.
TEST(DfuUpdatePath, EachUnitOfTheSameDeviceCheckIsJudgedByItsOwnVersion) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> secondKey;  // 0x02A4 of the second unit: version byte, 0, build, type
        app::DfuUnitCheck outcome;
    };
    const Case cases[] = {
        {"both report 3.3 type 2 build 7", {33, 0, 7, 2}, app::DfuUnitCheck::kSame},
        {"the second reports no version", {0, 0, 0, 0}, app::DfuUnitCheck::kVersionDiffers},
        {"the second reports another build", {33, 0, 8, 2}, app::DfuUnitCheck::kVersionDiffers},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DfuUpdateRig rig;
        // Guards the premise of the second case. A key without a version falls back to 33, which
        // is 3.3 and equals the recognised version, so only type and build can tell the units
        // apart: 0 and 0 against 2 and 7. Values carried over from the first unit would wrongly
        // give kSame.
        ASSERT_EQ(link::DefaultPsFirmwareVersion(0x5020), 33);  // the fallback the second unit would stand at
        auto first = rig.plugRecognised(0x5020, 3, 3);
        auto second = sim::plugApplicationUnit(rig.sim, kMakerVendorId, 0x5020, 3, 3);
        // Recognition is given only major and minor here, so type and build are set by hand to
        // match the first unit's key {33, 0, 7, 2}. That unit then passes, and the outcome depends
        // on the second one alone.
        rig.state.m_data.m_nFwType = 2;
        rig.state.m_data.m_nFwBuild = 7;
        first->setKey(0x02A4, {33, 0, 7, 2});
        second->setKey(0x02A4, c.secondKey);
        EXPECT_EQ(rig.dfu->CheckDfuSameDevice(), c.outcome);
    }
}

}  // namespace test_dfu_update
