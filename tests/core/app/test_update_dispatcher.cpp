// The update dispatcher: the path of each product, the preface, the transfer thread's frame, the download-mode
// and DFU-mode preparations, the DFU-library path's checks with their codes and the settings backup, and the
// camera 0x3020's container.
#include <gtest/gtest.h>

#include <unistd.h>

#include "core/device/update_products.h"
#include "core/device/usb_product_ids.h"
#include "core/firmware/settings_archive.h"
#include "core/link/hid_transport.h"
#include "core/text/general_texts.h"
#include "core/text/status_texts.h"
#include "core/text/update_texts.h"
#include "sim/dfu_scenarios.h"
#include "sim/hid_products.h"
#include "tests/core/app/update_rig.h"
#include "tests/support/fault_sweep.h"

// Its own namespace: the test files of this folder compile as one unit.
namespace test_update_dispatcher {

using namespace zt;
using device::UpdatePath;
namespace fs = std::filesystem;

namespace {

// Composes the line the tests expect on the page: the failure sentence of the page and product, ".
// ", the detail in language l, and the code with nothing before it. So Failure(3, 0,
// text::GetTextCannotGetDevice, "[12]") ends with the detail followed straight by [12].
std::string Failure(int page, int usb, std::string (*detail)(int), const std::string& code = {}, int l = 0) {
    return text::GetStatusFailure(page, usb, l) + ". " + detail(l) + code;
}

TEST(UpdatePaths, EachProductTakesThePathOfItsGroupAndEveryOtherTheDfuLibrary) {
    // The last two ids have five hex digits and must be looked up whole. 0x32640 takes AirohaQuov
    // although 0x3264 takes KuzmarlFamily, and cutting it to 16 bits would look up 0x2640. 0x5346,
    // one above the Qebrask id 0x5345, falls through to the DFU library.
    const std::pair<int, UpdatePath> cases[] = {
        {0x4210, UpdatePath::Versioned},     {0x4610, UpdatePath::Plain},        {0x5345, UpdatePath::Qebrask},
        {0x6900, UpdatePath::Qcc},           {0x3150, UpdatePath::QccQuov},      {0x5553, UpdatePath::AirohaQcc},
        {0x6815, UpdatePath::Airoha},        {0x3264, UpdatePath::KuzmarlFamily}, {0x3221, UpdatePath::AirohaQuov},
        {0x3570, UpdatePath::Quov},          {0x6400, UpdatePath::CameraGroup},  {0x6036, UpdatePath::DownloadMode},
        {0x6022, UpdatePath::DfuModeThenDfu}, {0x4D10, UpdatePath::Dfu},          {0x5346, UpdatePath::Dfu},
        {0x3020, UpdatePath::Dfu},           {0x55533, UpdatePath::AirohaQcc},   {0x32640, UpdatePath::AirohaQuov},
    };
    for (const auto& [id, path] : cases) EXPECT_EQ(device::GetUpdatePath(id), path) << std::hex << id;
}

TEST(UpdatePaths, TheThreadProductsAreTheProgressDisplaysHidTransferProducts) {
    int threads = 0;
    // Every 16-bit id is tried, so an id that slips into one of the predicates without being a
    // transfer product is caught, and so is the reverse. The assertion stops at the first id that
    // differs.
    for (int id = 0; id <= 0xFFFF; ++id) {
        const bool groups = device::IsPlainHidProduct(id) || device::IsLongTransferProduct(id) ||
                            device::IsLoaderProduct(id) || device::IsDownloadModeProduct(id) ||
                            device::IsHoldPromptProduct(id) || id == 0x5345;
        ASSERT_EQ(device::IsHidTransferProduct(id), groups) << std::hex << id;
        threads += groups;
    }
    // The comparison above still holds when a product vanishes from a group that both sides read.
    // The fixed total catches that, so adding or removing a thread product means changing this
    // number too.
    EXPECT_EQ(threads, 180);
}

TEST(UpdatePaths, PhaseBudgets) {
    // Each row is compared as a whole, so a change in any one of the three numbers fails. 0x4D10
    // and 0x4D15 differ in the middle one alone, 420 against 360, which shows that the budget can
    // vary between neighbouring ids.
    const std::pair<int, device::PhaseBudget> cases[] = {
        {0x4D10, {20, 420, 20}}, {0x4D15, {20, 360, 20}}, {0x5210, {15, 80, 15}}, {0x5310, {20, 90, 20}},
        {0x3020, {15, 273, 20}}, {0x4610, {5, 245, 40}},  {0x3110, {5, 500, 65}}, {0x4D06, {5, 500, 65}},
        {0x5611, {5, 210, 10}},  {0x5576, {5, 300, 10}},  {0x5720, {5, 220, 10}}, {0x3540, {5, 240, 10}},
        {0x6018, {5, 250, 10}},  {0x6024, {5, 400, 10}},
    };
    for (const auto& [id, budget] : cases) EXPECT_EQ(device::GetPhaseBudget(id), budget) << std::hex << id;
}

TEST(UpdateDispatcher, ThePrefaceSaysWhatIsCheckedInEveryLanguageOfThePage) {
    for (int page : {app::kFirmwareUpdatePage, app::kRestorePage}) {
        test::UpdateRig rig(0x4D10, page);
        // A percentage left from an earlier run. The dispatcher has to clear it, which the check
        // for 0 below could not show if the record had started at 0.
        rig.status().Update([](firmware::FirmwareStatusFields& f) { f.m_nPercent = 40; });
        // The checking texts are the first the record holds; the path then fails at the presence check.
        firmware::FirmwareStatusFields seen;
        // With no USB product id the presence check has nothing to find, so the path ends inside
        // the dispatch call and the record can be read at once, without plugging a unit or running
        // the timers.
        rig.state.m_nUsbProductId = 0;
        app::DispatchUpdate(*rig.session);
        seen = rig.fields();
        EXPECT_EQ(seen.m_bDone, 1);
        EXPECT_EQ(seen.m_nPercent, 0);
        EXPECT_EQ(seen.m_nFailureKind, firmware::kDeviceMissing);
        // On page 4 it is the restore page's record; the update page's stays as it was.
        EXPECT_EQ((page == app::kRestorePage ? rig.updateStatus : rig.restoreStatus).Snapshot().m_bDone, 0);
    }
    // The composed texts are indexed by language: entry 1 is the French one here and entry 0 is
    // compared with the texts of language 0. An in-progress sentence is joined to its detail by a
    // blank alone, where a failure sentence takes ". ".
    const auto texts = firmware::ComposeProgressTexts(3, 0, text::GetTextCheckingFirmware);
    EXPECT_EQ(texts[1].rfind("Mise à jour du micrologiciel en cours. ", 0), 0u) << texts[1];
    EXPECT_EQ(firmware::ComposeProgressTexts(4, 0, text::GetTextCheckingBackupFirmware)[0],
              text::GetStatusInProgress(4, 0, 0) + " " + text::GetTextCheckingBackupFirmware(0));
}

// ---- the thread paths ----

TEST(UpdateDispatcher, AThreadThatCannotStartEndsTheUpdateAndFreesTheWindow) {
    test::UpdateRig rig(0x4610);
    // Makes the start of the thread itself fail. No thread will then ever report an end, so the
    // dispatcher has to finish the record on its own, otherwise the page would wait for good.
    rig.session->transfer.SetStartFails(true);
    rig.start(rig.container(0x4610));
    // The record is already done when start returns. The run that follows lets the window take the
    // end over, show the failure line and drop its progress timer.
    EXPECT_EQ(rig.fields().m_bDone, 1);
    EXPECT_EQ(rig.host.acceptedCleared, 1);
    ASSERT_TRUE(rig.run(5));
    EXPECT_EQ(rig.statusLine(), Failure(3, 0, text::GetTextCannotUpdateFirmware));
    EXPECT_EQ(rig.host.timers.count(app::IDT_UPDATE_PROGRESS), 0u);
}

TEST(UpdateDispatcher, AThreadRefusesABadContainerBeforeAnythingIsStored) {
    test::UpdateRig rig(0x6900);
    // The container names 0x1234 while the rig's product is 0x6900. The refusal has to come before
    // the settings backup, which is why the data folder is still empty at the end.
    rig.start(rig.container(0x1234));
    ASSERT_TRUE(rig.run(10));
    EXPECT_EQ(rig.statusLine(), Failure(3, 0, text::GetTextFirmwareCorrupted));
    EXPECT_TRUE(fs::is_empty(rig.dataFolder()));
}

TEST(UpdateDispatcher, APathWhoseTransferIsNotBuiltSaysSoAndWritesNoBackup) {
    test::UpdateRig rig(0x3221);
    // Whichever paths are built by now: this one's transfer is taken as not built.
    rig.session->transferBodyFor = [](UpdatePath) { return app::TransferBody{}; };
    rig.start(rig.container(0x3221, 3));
    ASSERT_TRUE(rig.run(10));
    EXPECT_EQ(rig.statusLine(), Failure(3, 0, text::GetTextFirmwareUpdateNotYet));
    // A missing transfer is noticed before the backup step. Otherwise an update that could never
    // run would leave a settings archive behind, or replace an earlier one.
    EXPECT_TRUE(fs::is_empty(rig.dataFolder()));
}

TEST(UpdateDispatcher, AThreadBacksUpTransfersAndHandsOverToTheFinishTimer) {
    test::UpdateRig rig(0x6900);
    sim::addSimulatedProduct(rig.sim.bus(), 0x6900, test::UpdateRig::kVendor);
    int transfers = 0;
    rig.session->transferBodyFor = [&](UpdatePath path) -> app::TransferBody {
        EXPECT_EQ(path, UpdatePath::Qcc);
        return [&](app::TransferJob& job) {
            ++transfers;
            // By the time the body is called, the record must already say transferring and the
            // running flag must be 1. These checks run inside the body because both change again
            // once the transfer has ended.
            EXPECT_EQ(job.status->Snapshot().m_nState, firmware::kStateTransferring);
            EXPECT_EQ(job.dfuTransferRunning->load(), 1);
            return app::TransferOutcome{true, nullptr, {}};
        };
    };
    rig.start(rig.container(0x6900));
    std::vector<int> shown;
    // The callback samples the progress as the run goes on, so the values in between can be
    // checked and not just the final 100.
    ASSERT_TRUE(rig.run(1000, [&] { shown.push_back(rig.state.m_nProgress); }));
    EXPECT_EQ(transfers, 1);
    EXPECT_TRUE(fs::exists(rig.dataFolder() / firmware::SettingsArchiveFileName(0x6900)));
    // The time of the backup is also put into the unit's data in the state, so the running program
    // knows of the archive without reading the file back.
    EXPECT_EQ(rig.state.m_data.m_timeArchived, std::time_t{1700000000});
    EXPECT_EQ(rig.host.recognitionPage, app::kFirmwareUpdatePage);
    EXPECT_EQ(rig.state.m_nProgress, 100);
    // The last sample is left out because it may be the 100 of the finished update; the ones
    // before it must stay at 99 or less. Writing the bound as i + 1 < size keeps it right for an
    // empty list, where size - 1 would wrap round to a huge number.
    for (std::size_t i = 0; i + 1 < shown.size(); ++i) EXPECT_LE(shown[i], 99);
    EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, 0, 0));
}

TEST(UpdateDispatcher, AFailedTransferEndsWithItsTextAndCode) {
    test::UpdateRig rig(0x6900);
    rig.session->transferBodyFor = [](UpdatePath) -> app::TransferBody {
        // The body gives back its own detail and code, and both must reach the status line
        // unchanged. A failed transfer is not handed to recognition, so the recognition page stays
        // 0.
        return [](app::TransferJob&) { return app::TransferOutcome{false, text::GetTextCannotGetDevice, "[12]"}; };
    };
    rig.start(rig.container(0x6900));
    ASSERT_TRUE(rig.run(20));
    EXPECT_EQ(rig.statusLine(), Failure(3, 0, text::GetTextCannotGetDevice, "[12]"));
    EXPECT_EQ(rig.host.recognitionPage, 0);
}

TEST(UpdateDispatcher, AFailedBackupWaitsForThePromptsOkAndTheUpdateGoesOn) {
    test::UpdateRig rig(0x6900);
    sim::addSimulatedProduct(rig.sim.bus(), 0x6900, test::UpdateRig::kVendor);
    // The data folder is a file: no archive can be written there.
    fs::remove_all(rig.dataFolder());
    // The folder has to be removed first, as a file cannot take the place of a folder by rename.
    // After this any path below the data folder runs through a plain file and cannot be created.
    ASSERT_TRUE(support::writeFileAtomically(rig.dataFolder(), "not a folder"));
    rig.session->transferBodyFor = [](UpdatePath) -> app::TransferBody {
        return [](app::TransferJob&) { return app::TransferOutcome{true, nullptr, {}}; };
    };
    rig.start(rig.container(0x6900));
    // The backup is made on the transfer's thread, so the test waits for the state to appear
    // before it lets a second pass on the window. Ticking at once could come before the failure
    // and show no prompt.
    ASSERT_TRUE(test::WaitUntil([&] { return rig.fields().m_nState == firmware::kStateArchiveFailed; }));
    rig.second();
    ASSERT_EQ(rig.host.prompts.size(), 1u);
    EXPECT_EQ(rig.host.prompts[0].text, text::GetTextBackupFailed(0, "https://example.invalid"));
    EXPECT_EQ(rig.state.m_bBackupFailurePending.load(), 1);
    rig.second();
    EXPECT_EQ(rig.host.prompts.size(), 1u) << "one prompt at a time";
    // The thread is held by this flag and not by the prompt itself: clearing it stands for the OK
    // and lets the transfer go on without a backup.
    rig.state.m_bBackupFailurePending = 0;  // the prompt's OK
    ASSERT_TRUE(rig.run(1000));
    EXPECT_EQ(rig.host.recognitionPage, app::kFirmwareUpdatePage);
}

// ---- the download-mode preparation ----

struct DownloadModeRig : test::UpdateRig {
    sim::SimProduct product;
    DownloadModeRig() : UpdateRig(0x5410) {
        product = sim::addSimulatedProduct(sim.bus(), 0x5410, kVendor);
        // The version must be the 1.1 that the rig holds as recognised. The preparation compares
        // the two after the device has come back, and any other version would be refused as
        // another device.
        sim::setSimulatedFirmware(product, {1, 1});
        // The update begins with the handle that recognition would have left open. The at(0)
        // throws when the product is not on the bus, so a broken setup shows here and not as a
        // puzzling failure later.
        state.m_hDevice = world->hid.open(world->hid.enumerate(kVendor, 0x5410).at(0).path);
    }
};

TEST(UpdateDispatcher, ADownloadModeDeviceThatComesBackAsRecognisedGetsItsThread) {
    DownloadModeRig rig;
    std::atomic<bool> transferred{false};
    // Written on the transfer's thread and read by the test, hence atomic.
    rig.session->transferBodyFor = [&](UpdatePath path) -> app::TransferBody {
        EXPECT_EQ(path, UpdatePath::DownloadMode);
        return [&](app::TransferJob& job) {
            transferred = job.handles.first != nullptr;
            return app::TransferFailed("[9][0]");
        };
    };
    rig.start(rig.container(0x5410));
    // The wait for the restart ends within start, since the rig's host does not hold its steps
    // here. The thread therefore exists as soon as start returns, and the 3000 ms are counted by
    // the host.
    EXPECT_TRUE(rig.session->transfer.Joinable());
    EXPECT_EQ(rig.host.waitedMs, 3000);
    ASSERT_TRUE(rig.run(20));
    EXPECT_TRUE(transferred) << "the thread has the device found again";
    EXPECT_EQ(rig.statusLine(), Failure(3, 0, text::GetTextCannotGetStatus, "[9][0]"));
}

// UPDATE again while the device restarts in download mode: the earlier update's wait does nothing when it ends,
// and only the new update's starts a thread.
TEST(UpdateDispatcher, AWaitOfAnEarlierUpdateStartsNothingWhenItEnds) {
    DownloadModeRig rig;
    int threads = 0;  // threads started (each is given its body)
    rig.session->transferBodyFor = [&](UpdatePath) -> app::TransferBody {
        ++threads;
        return [](app::TransferJob&) { return app::TransferFailed("[9][0]"); };
    };
    // Holding the steps freezes each update in its wait for the restart, which leaves room for a
    // second UPDATE before the first wait is over.
    rig.host.steps.hold = true;
    rig.start(rig.container(0x5410));
    ASSERT_EQ(rig.host.steps.steps.size(), 1u);
    rig.start(rig.container(0x5410));
    // The first wait is still queued beside the second: a new update does not take the old step
    // away. The old step has to find out for itself, when it runs, that its update is no longer
    // the current one.
    ASSERT_EQ(rig.host.steps.steps.size(), 2u);

    rig.host.steps.hold = false;
    rig.host.steps.release();
    ASSERT_TRUE(rig.run(20));
    // Both steps have been released by now. Two threads here would mean that the stale wait had
    // started a transfer alongside the new one.
    EXPECT_EQ(threads, 1);
    EXPECT_EQ(rig.statusLine(), Failure(3, 0, text::GetTextCannotGetStatus, "[9][0]"));
}

TEST(UpdateDispatcher, ADownloadModeDeviceThatIsGoneOrDiffersIsRefusedWithoutAThread) {
    for (const char* what : {"gone", "other version", "no version"}) {
        SCOPED_TRACE(what);
        DownloadModeRig rig;
        // The case is picked by the first letter of its name: g unplugs the device, o gives it
        // version 1.2, and the n of "no version" falls to the last branch. A new case needs a
        // first letter of its own or it lands there too.
        if (what[0] == 'g') rig.sim.bus().unplug(rig.product.device);
        else if (what[0] == 'o') sim::setSimulatedFirmware(rig.product, {1, 2});
        else rig.product.main->setStatus(1, 2);  // the version request fails: it counts as 1.0.0.0
        rig.start(rig.container(0x5410));
        EXPECT_FALSE(rig.session->transfer.Joinable());
        const auto f = rig.fields();
        EXPECT_EQ(f.m_bDone, 1);
        // A device lost during this preparation counts as a plain failure, not as kDeviceMissing.
        // That is why the page is not sent back to the welcome page, as the last check of the loop
        // confirms.
        EXPECT_EQ(f.m_nFailureKind, firmware::kFailed);
        ASSERT_TRUE(rig.run(3));
        EXPECT_EQ(rig.statusLine(), Failure(3, 0, text::GetTextNotRecognizedDevice));
        EXPECT_EQ(rig.host.welcome, 0);
    }
}

// ---- the DFU-mode preparation and the DFU-library path ----

TEST(UpdateDispatcher, ADfuModeProductAlreadyInDfuModeSkipsTheHidSteps) {
    // The third argument is the id the unit has on the bus. In DFU mode it is the product id with
    // the top bit set: 0x6022 + 0x8000 = 0xE022. The product id itself stays 0x6022.
    test::UpdateRig rig(0x6022, app::kFirmwareUpdatePage, 0xE022);
    sim::plugDfuModeUnit(rig.sim, test::UpdateRig::kVendor, 0x6022);
    rig.start(rig.dfuFile());
    // Two seconds of preparation, then the three the DFU path lets the unit settle, all with the window working.
    EXPECT_EQ(rig.host.waitedMs, 2000 + 3000);
    // Each wait cursor that was set has been taken back; a depth above 0 would leave the window
    // looking busy.
    EXPECT_EQ(rig.host.cursorDepth, 0);
    EXPECT_EQ(rig.state.m_nUsbProductId.load(), 0xE022);
    // On to the DFU library: the unit in DFU mode passes the presence check, the file its checks and the
    // library's device filter, and no backup is made of it.
    EXPECT_EQ(rig.fields().m_nState, firmware::kStateDfuLibrary);
    EXPECT_EQ(rig.session->dfuRun.m_eActiveEngine, app::DfuActiveEngine::kFirst);
    EXPECT_TRUE(fs::is_empty(rig.dataFolder()));
}

// A unit of 0x6020, 0x6022 or 0x6024 in application mode: a HID product that, told to enter its DFU mode, leaves
// the bus and comes back on the DFU channel under the next id.
struct DfuModeProductRig : test::UpdateRig {
    sim::SimProduct product;
    // Null until the device has been told to enter its DFU mode, so the tests also use it as the
    // sign that the command arrived.
    std::shared_ptr<sim::SimDfuUnit> unit;
    explicit DfuModeProductRig(int productId) : UpdateRig(productId, app::kFirmwareUpdatePage, productId) {
        const auto id = static_cast<std::uint16_t>(productId);
        product = sim::addSimulatedProduct(sim.bus(), id, kVendor);
        sim::setSimulatedFirmware(product, {1, 1});
        // The hook runs when the simulated device has taken the command. It captures this, so the
        // rig must stay where it was built for as long as the product can receive commands.
        product.main->setAfterCommand(link::COMMAND_ENTER_DNLD_MODE, [this, id] {
            sim.bus().unplug(product.device);
            // The unit returns one id higher, so 0x6022 comes back as 0x6023. The identity loaded
            // next still names the application product and version 1.1, because the DFU path
            // compares these with what was recognised.
            unit = sim::plugDfuUnit(sim, kVendor, static_cast<std::uint16_t>(id + 1));
            sim::loadIdentity(*unit, sim::makeIdentity(id, "QELVO", 1, 1));
            auto plan = test::withFault(std::nullopt, 512, 3);
            plan.newFirmware = std::array<std::uint8_t, 4>{12, 0, 0, 0};
            unit->setUpdatePlan(plan);
        });
    }
};

TEST(UpdateDispatcher, ADfuModeProductInApplicationModeIsFoundAgainOverHidAndUpdatedEndToEnd) {
    for (const int productId : {0x6020, 0x6022, 0x6024}) {
        SCOPED_TRACE(productId);
        DfuModeProductRig rig(productId);
        rig.start(rig.dfuFile());
        // An assertion and not an expectation, since the checks below dereference the unit.
        ASSERT_TRUE(rig.unit) << "the device was not found again and told to enter its DFU mode";
        EXPECT_EQ(rig.state.m_nUsbProductId.load(), productId + 1);
        EXPECT_EQ(rig.host.cursorDepth, 0);
        EXPECT_EQ(rig.fields().m_nState, firmware::kStateDfuLibrary);
        EXPECT_EQ(rig.session->dfuRun.m_eActiveEngine, app::DfuActiveEngine::kFirst);
        ASSERT_TRUE(rig.run(600));
        EXPECT_EQ(rig.unit->updateSteps(), (std::vector<std::string>{"reconfigure", "download", "manifest"}));
        EXPECT_EQ(rig.host.recognitionPage, app::kFirmwareUpdatePage);
        // The success text is asked for with the id the unit has after the switch, the same one
        // the state now holds.
        EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, productId + 1, 0));
    }
}

// Before it is told to enter its DFU mode (where the DFU channel tells it apart by its product alone), the device
// found again must be the one recognised: its version, and its address where recognition read one. Another unit of
// the product with the same firmware is the wrong device; one that does not answer when asked for its address is
// not found; neither is told anything.
TEST(UpdateDispatcher, ADfuModeProductThatIsGoneOrDiffersIsRefusedBeforeItIsTold) {
    struct Row {
        const char* name;
        std::string (*detail)(int);
        int kind;
    } rows[] = {
        {"gone", text::GetTextNotRecognizedDevice, firmware::kFailed},
        {"other version", text::GetTextNotRecognizedDevice, firmware::kFailed},
        {"another unit of the product", text::GetTextNotRecognizedDevice, firmware::kDeviceMissing},
        {"silent when asked for its address", text::GetTextCannotGetDevice, firmware::kFailed},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DfuModeProductRig rig(0x6022);
        // Recognition read the unit's address: the simulator's own.
        rig.state.m_data.m_strAddress = "001B2C3D6022";
        const std::string what = row.name;
        if (what == "gone") rig.sim.bus().unplug(rig.product.device);
        if (what == "other version") sim::setSimulatedFirmware(rig.product, {1, 2});
        if (what == "silent when asked for its address") rig.product.main->setUnanswered(link::COMMAND_GET_BD_ADDRESS);
        std::shared_ptr<sim::SimCommandDevice> other;
        if (what == "another unit of the product") {
            // The handles to the first unit are closed before it is unplugged, so the preparation
            // has to look the device up on the bus and meets the second unit there. That one has
            // the same product and version and differs in its address alone.
            rig.state.CloseDeviceHandles();
            rig.sim.bus().unplug(rig.product.device);
            const sim::SimProduct unit = sim::addSimulatedProduct(rig.sim.bus(), 0x6022, test::UpdateRig::kVendor);
            sim::setSimulatedFirmware(unit, {1, 1});
            unit.main->setAddress({0x00, 0x0B, 0x5B, 0x65, 0x43, 0x21});
            // Kept beyond this block so that the commands the second unit received can be read
            // after the update has ended.
            other = unit.main;
        }
        rig.start(rig.dfuFile());
        EXPECT_FALSE(rig.unit);
        // The null unit above proves nothing for this row, because the hook that creates it sits
        // on the first product. The second unit's own list of commands has to show that it was
        // never told to enter its DFU mode.
        if (other) {
            const std::vector<std::uint8_t> told = other->commands();
            EXPECT_EQ(std::count(told.begin(), told.end(), link::COMMAND_ENTER_DNLD_MODE), 0) << "the other unit was told";
        }
        const auto f = rig.fields();
        EXPECT_EQ(f.m_bDone, 1);
        EXPECT_EQ(f.m_nFailureKind, row.kind);
        EXPECT_EQ(f.m_strText[0], Failure(3, 0x6022, row.detail));
        EXPECT_EQ(rig.host.cursorDepth, 0);
        // The id moves on to 0x6023 only once the device has switched. After a refusal it must
        // still be 0x6022, or a later attempt would look for the unit under the wrong id.
        EXPECT_EQ(rig.state.m_nUsbProductId.load(), 0x6022);
    }
}

struct DfuCase {
    const char* name;
    int productId;
    std::function<void(test::UpdateRig&)> arrange;  // plugs what the case needs
    std::function<std::string(test::UpdateRig&)> file;
    std::string (*detail)(int);
    // Appended to the detail as it stands. It is empty for the refused camera container, whose
    // text carries no code.
    std::string code;
    int kind;
};

// Each row spoils one thing and leaves sound what the checks before it look at, so the code in the
// status text tells which check stopped the update. Changing the order of the checks in the path
// can therefore change the code a row ends with.
TEST(UpdateDispatcher, EveryCheckOfTheDfuPathEndsWithItsTextAndCode) {
    const auto unit = [](test::UpdateRig& r) { r.plugRecognisedUnit(); };
    const auto dfuFile = [](test::UpdateRig& r) { return r.dfuFile(); };
    const DfuCase cases[] = {
        {"two chips, one present", 0x5310,
         [](test::UpdateRig& r) {
             sim::plugApplicationUnit(r.sim, test::UpdateRig::kVendor, 0x5310, 1, 1);
             // Recognition would have stored this id. It is set by hand here because the unit is
             // plugged directly and not through the rig's helper; the product needs two units on
             // the bus and only one is there.
             r.state.m_nUsbProductId = 0x5310;
         },
         dfuFile, text::GetTextNotRecognizedDevice, "[9][1]", firmware::kDeviceMissing},
        {"no unit", 0x4D10, [](test::UpdateRig& r) { r.state.m_nUsbProductId = 0x4D10; }, dfuFile,
         text::GetTextNotRecognizedDevice, "[9][2]o", firmware::kDeviceMissing},
        {"another unit", 0x4D10,
         [](test::UpdateRig& r) {
             // A unit is on the bus, but under 0x4D30. The outcome must be the same as with no
             // unit, so the presence check has to look for the recognised id and not for any DFU
             // unit.
             sim::plugApplicationUnit(r.sim, test::UpdateRig::kVendor, 0x4D30, 1, 1);
             r.state.m_nUsbProductId = 0x4D10;
         },
         dfuFile, text::GetTextNotRecognizedDevice, "[9][2]o", firmware::kDeviceMissing},
        {"product differs", 0x4D10,
         [](test::UpdateRig& r) {
             auto u = r.plugRecognisedUnit();
             // The unit keeps its id on the bus, so it passes the presence check; only the
             // identity read from it now says 0x4D30. The next row does the same with version 1.2
             // against the recognised 1.1.
             sim::loadIdentity(*u, sim::makeIdentity(0x4D30, "QELVO", 1, 1));
         },
         dfuFile, text::GetTextNotRecognizedDevice, "[9][3]", firmware::kDeviceMissing},
        {"version differs", 0x4D10,
         [](test::UpdateRig& r) {
             auto u = r.plugRecognisedUnit();
             sim::loadIdentity(*u, sim::makeIdentity(0x4D10, "QELVO", 1, 2));
         },
         dfuFile, text::GetTextNotRecognizedDevice, "[9][4]", firmware::kDeviceMissing},
        {"not a DFU file", 0x4D10, unit, [](test::UpdateRig& r) { return r.container(0x4D10); },
         text::GetTextCannotGetStatus, "[9][5]", firmware::kFailed},
        {"camera container refused", 0x3020, unit, [](test::UpdateRig& r) { return r.container(0x3010); },
         text::GetTextFirmwareCorrupted, "", firmware::kFailed},
    };
    for (const DfuCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::UpdateRig rig(c.productId);
        c.arrange(rig);
        // Read after the case has been arranged, which is what sets it, and before start, which
        // may change it. The expected text needs the id the update began with.
        const int usb = rig.state.m_nUsbProductId;
        rig.start(c.file(rig));
        const auto f = rig.fields();
        EXPECT_EQ(f.m_bDone, 1);
        EXPECT_EQ(f.m_nFailureKind, c.kind);
        EXPECT_EQ(f.m_strText[0], Failure(3, usb, c.detail, c.code));
        ASSERT_TRUE(rig.run(3));
        // Only a missing or different device sends the page back to the welcome page. With a bad
        // file the device is still there and the user can pick another file.
        EXPECT_EQ(rig.host.welcome, c.kind == firmware::kDeviceMissing ? 1 : 0);
        // All of these checks come before the settings backup, so none of the refused updates may
        // leave an archive.
        EXPECT_FALSE(fs::exists(rig.dataFolder() / firmware::SettingsArchiveFileName(c.productId)));
    }
}

TEST(UpdateDispatcher, AFileForAnotherProductNamesTheProduct) {
    test::UpdateRig rig(0x4D10);
    rig.plugRecognisedUnit();
    rig.start(rig.writeFile("other.dfu", test::taggedDfuFile(0x4D20, 0x4D20)));
    // The text names the product of the unit, 0x4D10, and not the 0x4D20 the file was made for. It
    // is read in language 2 to show that the other languages get the product and the code as well.
    EXPECT_EQ(rig.fields().m_strText[2],
              text::GetStatusFailure(3, 0x4D10, 2) + ". " + firmware::FormatTextFirmwareNotFor(0x4D10, 2) + "[9][6]");
}

TEST(UpdateDispatcher, ADfuProductIsUpdatedEndToEndAndHandedToRecognition) {
    test::UpdateRig rig(0x4D20);
    // The recognised version has to match the 4.2 of the unit plugged below, otherwise the path
    // would stop at its version check with [9][4].
    rig.state.m_data.m_nFwMajor = 4;
    rig.state.m_data.m_nFwMinor = 2;
    auto unit = sim::plugApplicationUnit(rig.sim, test::UpdateRig::kVendor, 0x4D20, 4, 2);
    rig.state.m_nUsbProductId = 0x4D20;
    rig.state.m_data.m_strAddressDisplay = test::RecordedDfuAddress({unit});
    auto plan = test::withFault(std::nullopt, 512, 3);
    plan.newFirmware = std::array<std::uint8_t, 4>{43, 0, 0, 0};
    unit->setUpdatePlan(plan);
    const auto file = rig.dfuFile();
    rig.start(file);
    EXPECT_EQ(rig.fields().m_nState, firmware::kStateDfuLibrary);
    // Looked for before the run goes on: the archive must exist by the time the library takes
    // over, because the settings are to be saved before the unit is changed.
    EXPECT_TRUE(fs::exists(rig.dataFolder() / firmware::SettingsArchiveFileName(0x4D20)));
    std::vector<std::pair<int, int>> seen;  // progress, done
    ASSERT_TRUE(rig.run(600, [&] { seen.emplace_back(rig.state.m_nProgress, rig.fields().m_bDone); }));
    EXPECT_EQ(unit->updateSteps(), (std::vector<std::string>{"reconfigure", "download", "manifest"}));
    EXPECT_EQ(rig.host.recognitionPage, app::kFirmwareUpdatePage);
    EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, 0x4D20, 0));
    // Progress and done are sampled together, so the limit of 99 applies exactly while the update
    // is unfinished. 100 may appear only with done set.
    for (const auto& [progress, done] : seen)
        if (!done) {
            EXPECT_LE(progress, 99);
        }
    EXPECT_EQ(rig.state.m_nProgress, 100);
    EXPECT_FALSE(rig.status().HasMessageBox());
    // The engine does not outlive the run; one left behind would still count as created when the
    // next update starts.
    EXPECT_EQ(rig.session->dfuRun.m_bDfuEngineCreated, 0);
}

// The DFU path names the backup while it makes one (or that it makes none, for a unit in DFU mode); once the path
// is under way the status line is the plain in-progress text, with a backup or without (a backup that failed once
// the prompt that tells it has had its OK).
TEST(UpdateDispatcher, TheDfuPathShowsThePlainInProgressTextOnceItIsUnderWay) {
    enum class Unit { Backed, ArchiveFails, DfuMode };
    for (const Unit kind : {Unit::Backed, Unit::ArchiveFails, Unit::DfuMode}) {
        SCOPED_TRACE(static_cast<int>(kind));
        test::UpdateRig rig(0x4D10);
        if (kind == Unit::DfuMode) {
            sim::plugDfuModeUnit(rig.sim, test::UpdateRig::kVendor, 0x4D10);
            rig.state.m_nUsbProductId = 0xCD10;
        } else {
            rig.plugRecognisedUnit();
        }
        if (kind == Unit::ArchiveFails) {
            fs::remove_all(rig.dataFolder());
            ASSERT_TRUE(support::writeFileAtomically(rig.dataFolder(), "not a folder"));
        }
        std::string whileBackingUp;
        // The clock doubles as a probe. When the path asks for the time of the backup, the status
        // text of that moment is kept, since the plain text has replaced it by the time start
        // returns. The two kinds that save nothing are expected to leave it empty.
        rig.session->now = [&] {
            whileBackingUp = rig.fields().m_strText[0];
            return std::time_t{1700000000};
        };
        const int usb = rig.state.m_nUsbProductId;
        // Without the hold, the wait for the OK would run inside start, before the test could see
        // the failed state or the prompt. The other two kinds have no such wait and run straight
        // through.
        rig.host.steps.hold = kind == Unit::ArchiveFails;
        rig.start(rig.dfuFile());
        if (kind == Unit::ArchiveFails) {
            EXPECT_EQ(rig.fields().m_nState, firmware::kStateArchiveFailed);
            rig.second();
            EXPECT_EQ(rig.host.prompts.size(), 1u);
            // The flag is cleared before the step is released, because the released step reads it
            // to learn whether the OK has come.
            rig.state.m_bBackupFailurePending = 0;  // the prompt's OK
            rig.host.steps.hold = false;
            rig.host.steps.release();
        }
        EXPECT_EQ(rig.fields().m_nState, firmware::kStateDfuLibrary);
        EXPECT_EQ(whileBackingUp, kind == Unit::Backed ? text::GetStatusInProgress(3, usb, 0) + " " +
                                                             text::GetTextAboutToMakeBackupFirmware(0)
                                                       : "");
        EXPECT_EQ(fs::exists(rig.dataFolder() / firmware::SettingsArchiveFileName(0x4D10)), kind == Unit::Backed);
        EXPECT_EQ(rig.fields().m_strText[0], text::GetStatusInProgress(3, usb, 0));
        EXPECT_EQ(rig.statusLine(), text::GetStatusInProgress(3, usb, 0));
    }
}

TEST(UpdateDispatcher, ARestoreWritesNoSettingsArchiveOnAnyPath) {
    // One product for each way an update can run: 0x4D10 goes through the DFU library and 0x6900
    // through the transfer thread. Each has its own place where a backup would be made.
    for (const int productId : {0x4D10, 0x6900}) {
        SCOPED_TRACE(productId);
        test::UpdateRig rig(productId, app::kRestorePage);
        std::string file;
        if (productId == 0x4D10) {
            rig.plugRecognisedUnit();
            file = rig.dfuFile();
        } else {
            sim::addSimulatedProduct(rig.sim.bus(), static_cast<std::uint16_t>(productId), test::UpdateRig::kVendor);
            file = rig.container(productId);
        }
        rig.session->transferBodyFor = [](UpdatePath) -> app::TransferBody {
            return [](app::TransferJob&) { return app::TransferOutcome{true, nullptr, {}}; };
        };
        const auto archive = rig.dataFolder() / firmware::SettingsArchiveFileName(productId);
        // An archive that is already there and must come through byte for byte. Starting from an
        // empty folder would show that none is created, but not that an existing one is left
        // alone.
        const std::string before = "keyManagerVersion=4.4\r\nkeyDeviceVersion=1.0\r\n";
        ASSERT_TRUE(support::writeFileAtomically(archive, before));
        rig.start(file);
        EXPECT_TRUE(rig.run(600));
        EXPECT_EQ(support::readWholeFile(archive).value_or(""), before);
        // The path of the file goes into the restore page's record alone. If the update page's
        // record had it too, that page would show a run that is not its own.
        EXPECT_EQ(rig.updateStatus.Snapshot().m_strPath, "");
        EXPECT_EQ(rig.restoreStatus.Snapshot().m_strPath.empty(), false);
    }
}

// ---- the camera 0x3020 ----

TEST(UpdateDispatcher, TheCamerasContainerIsSplitIntoTheDataFolder) {
    const auto dfuImage = test::taggedDfuFile(0x3020, 0x3020);
    const std::string dfuBytes(dfuImage.begin(), dfuImage.end());
    test::UpdateRig rig(0x3020);
    rig.plugRecognisedUnit();
    rig.start(rig.writeFile("jorva.img", test::JorvaContainer(0x3020, dfuImage)));
    const auto dfu = rig.dataFolder() / app::kJorvaDfuFileName;
    // From here on the update works with the DFU part it has just written, so the record's path no
    // longer names the container the user picked.
    EXPECT_EQ(rig.fields().m_strPath, dfu.string());
    EXPECT_EQ(support::readWholeFile(dfu).value_or(""), dfuBytes);
    EXPECT_EQ(support::readWholeFile(rig.dataFolder() / app::kJorvaImageFileName).value_or(""),
              std::string(500, '\xCA'));
    EXPECT_EQ(rig.fields().m_nState, firmware::kStateDfuLibrary);
}

// The container is read, digested and split on a worker: the window's thread goes back to its loop (and any box
// it shows) meanwhile, and the update goes on once the worker has ended.
TEST(UpdateDispatcher, TheCamerasContainerIsSplitOffTheWindowsThread) {
    test::UpdateRig rig(0x3020);
    rig.plugRecognisedUnit();
    // Holds back the work meant for the worker, so start returns with the container still unsplit
    // and the state in between can be looked at.
    rig.host.offWindow.hold = true;
    rig.start(rig.writeFile("jorva.img", test::JorvaContainer(0x3020, test::taggedDfuFile(0x3020, 0x3020))));
    EXPECT_FALSE(fs::exists(rig.dataFolder() / app::kJorvaImageFileName)) << "the window's thread split the container";
    EXPECT_NE(rig.fields().m_nState, firmware::kStateDfuLibrary);
    // Neither finished nor handed to the library: the update is waiting. Done at this point would
    // make the page report an end while the worker still has the file to split.
    EXPECT_EQ(rig.fields().m_bDone, 0);
    rig.host.offWindow.hold = false;
    rig.host.offWindow.run();
    EXPECT_EQ(support::readWholeFile(rig.dataFolder() / app::kJorvaImageFileName).value_or(""),
              std::string(500, '\xCA'));
    EXPECT_EQ(rig.fields().m_strPath, (rig.dataFolder() / app::kJorvaDfuFileName).string());
    EXPECT_EQ(rig.fields().m_nState, firmware::kStateDfuLibrary);
}

TEST(UpdateDispatcher, ACameraContainerThatIsShortOfAnotherModelOrOfOneItemIsCorrupted) {
    // Three faults, one for each check: 35 bytes are too few for a container, the second is sound
    // but made for 0x3010, and the third names the right model but holds one item where the camera
    // needs both the DFU file and the image.
    std::vector<std::vector<std::uint8_t>> bad{std::vector<std::uint8_t>(35, 0), test::JorvaContainer(0x3010)};
    test::ContainerDef one{"ZT TEST CONTAINER", 0x3020, {{0, 0, std::vector<std::uint8_t>(10, 1), {}}}};
    bad.push_back(test::buildContainer(one));
    for (const auto& bytes : bad) {
        test::UpdateRig rig(0x3020);
        rig.plugRecognisedUnit();
        rig.start(rig.writeFile("jorva.img", bytes));
        EXPECT_EQ(rig.fields().m_strText[0], Failure(3, 0x3020, text::GetTextFirmwareCorrupted));
        // The container is judged as a whole before the first file is written, so a refused one
        // leaves no half of itself in the data folder.
        EXPECT_TRUE(fs::is_empty(rig.dataFolder()));
    }
}

TEST(UpdateDispatcher, ACameraImageThatCannotBeWrittenStopsTheUpdateBeforeTheUnitIsTouched) {
    test::UpdateRig rig(0x3020);
    const auto unit = rig.plugRecognisedUnit();
    // A folder in the image's place that the rename cannot replace.
    fs::create_directories(rig.dataFolder() / app::kJorvaImageFileName / "occupied");
    rig.start(rig.writeFile("jorva.img", test::JorvaContainer(0x3020, test::taggedDfuFile(0x3020, 0x3020))));
    // The container is sound: what failed is a file of ours.
    EXPECT_EQ(rig.fields().m_strText[0], Failure(3, 0x3020, text::GetTextCannotOpenFile));
    EXPECT_NE(rig.fields().m_nState, firmware::kStateDfuLibrary);
    // The image is written before the library starts. A camera with new firmware but no image to
    // follow it would be left half updated, so a failed write has to end the run here.
    EXPECT_TRUE(unit->updateSteps().empty());
}

TEST(UpdateDispatcher, TheCamerasFilesAreMadeAnewAndNeverWrittenThroughALink) {
    test::UpdateRig rig(0x3020);
    rig.plugRecognisedUnit();
    const auto elsewhere = rig.dir.path() / "precious";
    ASSERT_TRUE(support::writeFileAtomically(elsewhere, "keep me"));
    // The link sits exactly where the image will be written. Opening that name for writing would
    // follow it and overwrite the file outside the data folder.
    fs::create_symlink(elsewhere, rig.dataFolder() / app::kJorvaImageFileName);
    rig.start(rig.writeFile("jorva.img", test::JorvaContainer(0x3020)));
    EXPECT_EQ(support::readWholeFile(elsewhere).value_or(""), "keep me");
    // The name now holds a file of its own: the link was replaced, not followed, which also leaves
    // its target as it was.
    EXPECT_FALSE(fs::is_symlink(rig.dataFolder() / app::kJorvaImageFileName));
    EXPECT_EQ(support::readWholeFile(rig.dataFolder() / app::kJorvaImageFileName).value_or(""),
              std::string(500, '\xCA'));
}

}  // namespace

}  // namespace test_update_dispatcher
