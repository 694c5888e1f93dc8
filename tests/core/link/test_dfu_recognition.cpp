// Recognition of the chip vendor's family over its DFU channel, end to end through the recognition routine on
// the simulated DFU channel, USB bus and removable drives.
#include <gtest/gtest.h>

#include <fstream>

#include "core/firmware/settings_archive.h"
#include "core/link/dfu/dfu_recognition.h"
#include "core/link/dfu/ps_keys.h"
#include "core/link/dfu/removable_drive_files.h"
#include "core/support/program_settings.h"
#include "core/text/status_texts.h"
#include "core/window/pages.h"
#include "sim/dfu_scenarios.h"
#include "tests/core/device/record_fields.h"
#include "tests/core/link/recognition_rig.h"
#include "tests/support/temp_dir.h"

using namespace zt;
using link::DfuRoadOutcome;
using Request = sim::SimDfuUnit::Request;
using Write = sim::SimDfuUnit::Write;

namespace {

std::uint16_t maker() { return support::ProgramSettings::defaults().makerVendorId; }

struct DfuRig : test::RecognitionRig {
    test::DfuChannelRecognition dfuRecognition{sim, state, window, page, maker()};
    link::RecognitionContext& dfuContext = dfuRecognition.context;

    int run(const device::CDeviceData* record = nullptr, int bUserRequest = 1) {
        return link::RecognizeDevice(dfuContext, 0, record, bUserRequest);
    }
    DfuRoadOutcome road_(const device::CDeviceData* record = nullptr) {
        return link::RecognizeOverDfuChannel(state, sim.dfu(), sim.bus(), sim.removableDrives(), maker(), record,
                                             nullptr);
    }
    // The channel was opened and closed again, once.
    void expectChannelClosed() {
        EXPECT_EQ(sim.dfu().opens(), 1);
        EXPECT_EQ(sim.dfu().closes(), 1);
        EXPECT_FALSE(sim.dfu().isOpen());
        EXPECT_EQ(state.m_bBusy, 0);
    }
};

std::vector<Write> toWrites(const std::vector<link::PsKeyValue>& values) {
    std::vector<Write> writes;
    for (const auto& v : values) writes.push_back({v.key, v.value});
    return writes;
}

}  // namespace

TEST(DfuRecognition, OneUnitInApplicationModeIsReadIntoTheRecord) {
    DfuRig rig;
    auto unit = sim::plugApplicationUnit(rig.sim, maker(), 0x4D10, 4, 3);
    unit->setKey(0x028E, {0x01, 0x00, 0, 0});  // handsfree VOX only
    unit->setKey(0x2280, {'1', 0, '2', 0});
    rig.state.m_eFmRadioState = device::FmRadioState::kShown;

    EXPECT_EQ(rig.run(), link::kRecognized);
    rig.expectChannelClosed();
    const device::CDeviceData& d = rig.state.m_data;
    EXPECT_EQ(d.m_nProductId, 0x4D10);
    EXPECT_EQ(d.m_strDeviceName, "QELVO");
    EXPECT_EQ(d.m_strAddressDisplay, "000B5B[123456]");
    EXPECT_EQ(d.m_strHardwareVersion, "");
    EXPECT_EQ(std::make_pair(d.m_nFwMajor, d.m_nFwMinor), std::make_pair(4, 3));
    EXPECT_EQ(d.m_nManagerVersionMajor, 4);
    EXPECT_EQ(d.m_nHandsfreeVOX, 1);
    EXPECT_EQ(d.m_nPLC, 0);
    EXPECT_EQ(d.m_strSpeedDial[0], "12");
    EXPECT_EQ(rig.state.m_nProductId, 0x4D10);
    EXPECT_EQ(rig.state.m_nUsbProductId, 0x4D10);
    EXPECT_EQ(rig.state.m_bRecognized, 1);
    EXPECT_GT(rig.state.m_nSettingPageCount, 0);
    EXPECT_EQ(rig.window.pagesEntered, std::vector<int>{3});
    EXPECT_EQ(rig.status().rfind("Device recognized successfully.", 0), 0u) << rig.status();
    // Identity, address, name, version (with the legacy key of this product), the settings, then the product id
    // once more: the unit still answers at the end.
    const std::vector<std::uint16_t> reads{0x02A3, 0x0001, 0x0108, 0x02A4, 0x0293,
                                           0x028E, 0x2280, 0x2281, 0x2282, 0x02A3};
    EXPECT_EQ(unit->reads(), reads);
    EXPECT_TRUE(unit->writes().empty());
}

TEST(DfuRecognition, NothingOnUsbLeavesTheTargetAndReadsNothing) {
    DfuRig rig;
    rig.state.m_nProductId = 0x4D10;
    // A unit on the DFU list that the USB scan does not see.
    auto unit = rig.sim.dfu().addUnit(maker(), 0x4D10);
    EXPECT_EQ(rig.run(), link::kNoDevice);
    rig.expectChannelClosed();
    EXPECT_EQ(rig.state.m_nProductId, 0x4D10);
    EXPECT_TRUE(unit->requests().empty());
    EXPECT_EQ(rig.status(), "Failed to recognize device. Cannot open USB");
}

TEST(DfuRecognition, NoAcceptedDeviceOnTheListOrAChannelThatDoesNotOpen) {
    for (bool openFails : {false, true}) {
        DfuRig rig;
        rig.state.m_nProductId = 0x4D10;
        rig.sim.bus().addDevice({maker(), 0x4D10, 0x0100});
        if (openFails) {
            rig.sim.dfu().addUnit(maker(), 0x4D10);
            rig.sim.dfu().setOpenFails(true);
        } else {
            rig.sim.dfu().addUnit(0x1234, 0x4D10);  // another vendor
            rig.sim.dfu().addUnit(maker(), 0x4D11);  // an id outside the list
        }
        const DfuRoadOutcome outcome = rig.road_();
        EXPECT_EQ(outcome.result, link::kNoDevice);
        EXPECT_EQ(outcome.usbCount, 1);
        EXPECT_EQ(outcome.dfuMatched, 0);
        EXPECT_EQ(rig.state.m_nProductId, 0);
        EXPECT_FALSE(rig.sim.dfu().isOpen());
    }
}

TEST(DfuRecognition, SecondUnitOfAOneUnitProductEndsTheRunWithTheFirstStored) {
    DfuRig rig;
    auto first = sim::plugApplicationUnit(rig.sim, maker(), 0x4D10, 4, 3, "QELVO one");
    auto second = sim::plugApplicationUnit(rig.sim, maker(), 0x4D10, 4, 3, "QELVO two");
    const DfuRoadOutcome outcome = rig.road_();
    EXPECT_EQ(outcome.result, link::kMoreDfuDevices);
    EXPECT_EQ(outcome.dfuMatched, 2);
    EXPECT_EQ(rig.state.m_data.m_strDeviceName, "QELVO one");
    EXPECT_TRUE(second->requests().empty());
    EXPECT_EQ(second->connections(), 0);
    EXPECT_FALSE(rig.sim.dfu().isOpen());

    // Through the routine, as a user request: the box with "more" and "found", then the welcome page.
    DfuRig again;
    sim::plugApplicationUnit(again.sim, maker(), 0x4D10, 4, 3);
    sim::plugApplicationUnit(again.sim, maker(), 0x4D10, 4, 3);
    EXPECT_EQ(again.run(), link::kMoreDfuDevices);
    ASSERT_EQ(again.window.boxes.size(), 1u);
    EXPECT_NE(again.window.boxes[0].text.find("more than expected is(are) found"), std::string::npos)
        << again.window.boxes[0].text;
}

TEST(DfuRecognition, CountCheckAgainstTheIndependentUsbScan) {
    struct Case {
        const char* name;
        std::function<void(DfuRig&)> setUp;
        int expected;
    };
    const Case cases[] = {
        {"USB scan finds two of a one-unit product",
         [](DfuRig& r) {
             sim::plugApplicationUnit(r.sim, maker(), 0x4D10, 4, 3);
             r.sim.bus().addDevice({maker(), 0x4D10, 0x0100});
         },
         link::kMoreDevices},
        {"USB scan finds one module of the two-module unit",
         [](DfuRig& r) {
             auto modules = sim::plugTwoModuleUnit(r.sim, maker(), true);
             r.sim.bus().unplug(1);
         },
         link::kFewerDevices},
        {"the DFU list misses one module",
         [](DfuRig& r) {
             auto modules = sim::plugTwoModuleUnit(r.sim, maker(), true);
             r.sim.dfu().unplug(modules[1]);
         },
         link::kFewerDfuDevices},
        {"a connected unit that the USB scan lists in DFU mode",
         [](DfuRig& r) {
             auto unit = r.sim.dfu().addUnit(maker(), 0x4D10);
             sim::loadIdentity(*unit, sim::makeIdentity(0x4D10, "QELVO", 4, 3));
             r.sim.bus().addDevice({maker(), 0xCD10, 0x0100});
         },
         link::kDeviceMixDiffers},
    };
    for (const Case& c : cases) {
        DfuRig rig;
        c.setUp(rig);
        EXPECT_EQ(rig.run(), c.expected) << c.name;
        EXPECT_FALSE(rig.sim.dfu().isOpen()) << c.name;
        EXPECT_EQ(rig.window.pagesGone, std::vector<int>{1}) << c.name;  // the failure box, then welcome
    }
}

TEST(DfuRecognition, UnitInDfuModeIsRecognisedWithoutConnection) {
    DfuRig rig;
    auto unit = sim::plugDfuModeUnit(rig.sim, maker(), 0x4D35);
    EXPECT_EQ(rig.run(), link::kRecognizedDfu);
    rig.expectChannelClosed();
    EXPECT_EQ(rig.state.m_data.m_nProductId, 0x4D35);
    EXPECT_EQ(rig.state.m_nProductId, 0x4D35);
    EXPECT_EQ(rig.state.m_nUsbProductId, 0xCD35);
    EXPECT_EQ(rig.state.m_data.m_strDeviceName, "");
    EXPECT_EQ(std::make_pair(rig.state.m_data.m_nFwMajor, rig.state.m_data.m_nFwMinor), std::make_pair(0, 0));
    EXPECT_EQ(rig.status().rfind("Firmware management mode.", 0), 0u) << rig.status();
    EXPECT_TRUE(rig.window.statuses.back().second);  // shown in the alert colour: a unit in DFU mode
}

TEST(DfuRecognition, UnitOfTheMakerWithoutItsIdsIsNotConnected) {
    DfuRig rig;
    auto unit = sim::plugDfuUnit(rig.sim, maker(), 0xFFFF);
    EXPECT_EQ(rig.run(), link::kRecognizedDfu);
    EXPECT_EQ(unit->connections(), 0);
    EXPECT_EQ(rig.state.m_nProductId, 0x7FFF);
    EXPECT_EQ(rig.state.m_data.m_nProductId, 0x7FFF);
    EXPECT_EQ(rig.state.m_nUsbProductId, 0xFFFF);
}

TEST(DfuRecognition, UnitInDfuModeOfAnotherProduct) {
    // The USB scan lists the unit under an application id while it takes no connection.
    DfuRig rig;
    auto unit = rig.sim.dfu().addUnit(maker(), 0xCD10);
    unit->setConnectable(false);
    rig.sim.bus().addDevice({maker(), 0x4D10, 0x0100});
    EXPECT_EQ(rig.run(), link::kUnsupportedProduct);
    EXPECT_EQ(rig.state.m_bRecognized, 0);
    ASSERT_EQ(rig.window.boxes.size(), 1u);
    EXPECT_NE(rig.window.boxes[0].text.find("A device other than the"), std::string::npos);
}

TEST(DfuRecognition, UnitThatIsAnotherProductThanItsIdsSay) {
    DfuRig rig;
    auto unit = sim::plugApplicationUnit(rig.sim, maker(), 0x4D10, 4, 3);
    unit->setKeyWords(0x02A3, {0x5020});
    EXPECT_EQ(rig.road_().result, link::kUnsupportedProduct);
    EXPECT_EQ(rig.state.m_data.m_nProductId, 0);  // nothing stored
    EXPECT_FALSE(rig.sim.dfu().isOpen());
}

TEST(DfuRecognition, ProductIdFromTheNameWhenItsKeyFails) {
    struct Case {
        const char* name;
        std::uint16_t enumerated;
        int expectedProduct;
    };
    const Case cases[] = {{"DREVLO 2", 0x5010, 0x5010}, {"my QELVO", 0x4D10, 0x4D10}};
    for (const Case& c : cases) {
        DfuRig rig;
        auto unit = sim::plugApplicationUnit(rig.sim, maker(), c.enumerated, 3, 2, c.name);
        unit->eraseKey(0x02A3);
        EXPECT_EQ(rig.road_().result, link::kRecognized) << c.name;
        EXPECT_EQ(rig.state.m_data.m_nProductId, c.expectedProduct) << c.name;
        EXPECT_EQ(rig.state.m_data.m_strDeviceName, c.name);
    }
}

TEST(DfuRecognition, UnitWithTheChipVendorsDefaultIdsIsProvisioned) {
    DfuRig rig;
    auto unit = sim::plugUnprovisionedUnit(rig.sim, 0x4D30);
    EXPECT_EQ(rig.run(), link::kUsbIdsWritten);
    rig.expectChannelClosed();
    EXPECT_EQ(rig.state.m_nProductId, 0x4D30);
    EXPECT_EQ(rig.state.m_data.m_nProductId, 0);  // nothing stored
    EXPECT_EQ(rig.state.m_bRecognized, 0);
    const auto writes = unit->writes();
    ASSERT_GE(writes.size(), 6u);
    // The USB ids come last, after every read, in their order and bytes.
    const std::vector<Write> ids(writes.end() - 6, writes.end());
    EXPECT_EQ(ids, toWrites(link::PsKeyUsbIds(maker(), 0x4D30)));
    EXPECT_EQ(ids[2], (Write{0x02CB, {0x30, 0xCD}}));
    EXPECT_EQ(unit->requests().back(), (Request{'W', 0x02D4}));
    // The user is told to recognise the device again.
    EXPECT_EQ(rig.page.resets, std::vector<int>{1});
    ASSERT_EQ(rig.window.boxes.size(), 1u);
    EXPECT_NE(rig.window.boxes[0].text.find("Device has successfully been activated"), std::string::npos);
}

TEST(DfuRecognition, DefaultIdsWithoutAKnownIdentityAreNotProvisioned) {
    {
        // The name cannot be read: the identity is not known.
        DfuRig rig;
        auto unit = sim::plugUnprovisionedUnit(rig.sim, 0x4D30);
        unit->setReadFails(0x0108);
        EXPECT_EQ(rig.run(), link::kRecognized);
        EXPECT_EQ(rig.state.m_data.m_strDeviceName, "QELVO");
        EXPECT_EQ(rig.state.m_data.m_nProductId, 0x4D30);
        for (const auto& w : unit->writes()) EXPECT_NE(w.key, 0x02BE);
    }
    {
        // A board that says it is no product of the maker gets no ids of the maker.
        DfuRig rig;
        auto unit = sim::plugUnprovisionedUnit(rig.sim, 0x1234, "DEVKIT");
        EXPECT_EQ(rig.run(), link::kUnsupportedProduct);
        EXPECT_TRUE(unit->writes().empty());
    }
}

TEST(DfuRecognition, TwoModuleUnit) {
    {
        DfuRig rig;
        auto modules = sim::plugTwoModuleUnit(rig.sim, maker(), true);
        EXPECT_EQ(rig.run(), link::kRecognized);
        rig.expectChannelClosed();
        EXPECT_EQ(rig.state.m_data.m_strAddressDisplay, "000B5B[200000] _ 000B5B[200001]");
        EXPECT_EQ(rig.state.m_nUsbProductId, 0x5310);
        EXPECT_EQ(rig.state.m_data.m_nProductId, 0x5310);
        EXPECT_EQ(modules[1]->connections(), 1);
    }
    {
        DfuRig rig;
        sim::plugTwoModuleUnit(rig.sim, maker(), false);
        const DfuRoadOutcome outcome = rig.road_();
        EXPECT_EQ(outcome.result, link::kRecognizedDfu);
        EXPECT_TRUE(outcome.modulesDisagree);
        EXPECT_EQ(outcome.usbIds, (std::array<int, 2>{0x5310, 0xD310}));
        EXPECT_EQ(rig.state.m_nUsbProductId, 0xD310);
        EXPECT_EQ(rig.state.m_data.m_nFwBuild, 7);  // the second module's values replace the first's
        // What it read of each module, in the order of their addresses.
        EXPECT_EQ(rig.state.m_data.m_naMainModuleVersion, (std::array<int, 5>{1, 0, 0, 0, 0}));
        EXPECT_EQ(rig.state.m_data.m_naSecondModuleVersion, (std::array<int, 5>{1, 0, 0, 7, 0}));

        DfuRig routine;
        sim::plugTwoModuleUnit(routine.sim, maker(), false);
        EXPECT_EQ(routine.run(), link::kRecognizedDfu);  // the mix check is skipped for disagreeing modules
    }
    {
        // The second module in DFU mode while the USB scan lists the first so: it is not stored.
        DfuRig rig;
        auto first = rig.sim.dfu().addUnit(maker(), 0x5310);
        sim::loadIdentity(*first, sim::makeIdentity(0x5310, "QUORVEN", 1, 0, 0x200000));
        first->setKey(0x02A4, {10, 0, 3, 0});
        auto second = rig.sim.dfu().addUnit(maker(), 0xD310);
        second->setConnectable(false);
        rig.sim.bus().addDevice({maker(), 0xD310, 0x0100});
        rig.sim.bus().addDevice({maker(), 0x5310, 0x0100});
        const DfuRoadOutcome outcome = rig.road_();
        EXPECT_EQ(outcome.result, link::kRecognizedDfu);
        EXPECT_EQ(outcome.dfuApplicationUnits, 1);
        EXPECT_EQ(outcome.dfuDfuModeUnits, 1);
        EXPECT_EQ(rig.state.m_data.m_strAddressDisplay, "000B5B[200000]");
        EXPECT_EQ(rig.state.m_data.m_nFwBuild, 3);
        // The first module's store set the DFU-mode id; the second module, skipped, set the product id.
        EXPECT_EQ(rig.state.m_nUsbProductId, 0x5310);
    }
}

// The recognition that writes a restore's backup back takes the unit restored for the one recognised before, in
// every state that recognition accepts, by what its record tells: the two-module unit recognised with one module in
// DFU mode (the record holds the other's address) back with both modules in their application, a unit recognised in
// DFU mode (no address: it took no connection) back in its application, and a unit that refused the address key.
// A unit with an address in the place of one that refused the key is another: it gets nothing and is told.
TEST(DfuRecognition, TheReadBackAfterARestoreTakesTheUnitRecognisedInEveryStateRecognitionAccepts) {
    enum State {
        kOneModuleInDfuMode,
        kOneModuleInDfuModeListedFirst,
        kOneModuleInDfuModeListedFirstOnBoth,
        kInDfuMode,
        kWithoutAddress,
        kWithoutAddressReplaced
    };
    struct Case {
        const char* name;
        State state;
    } cases[] = {
        {"0x5310 with one module in DFU mode, both back in their application", kOneModuleInDfuMode},
        {"0x5310 with one module in DFU mode listed first on the channel, both back", kOneModuleInDfuModeListedFirst},
        {"0x5310 with one module in DFU mode listed first on the channel and on USB, both back",
         kOneModuleInDfuModeListedFirstOnBoth},
        {"0x4D10 in DFU mode, back in its application", kInDfuMode},
        {"0x4D10 without the address key", kWithoutAddress},
        {"0x4D10 without the address key, another unit with one in its place", kWithoutAddressReplaced},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DfuRig rig;
        std::vector<std::shared_ptr<sim::SimDfuUnit>> units;
        const bool listedFirst =
            c.state == kOneModuleInDfuModeListedFirst || c.state == kOneModuleInDfuModeListedFirstOnBoth;
        const bool twoModules = c.state == kOneModuleInDfuMode || listedFirst;
        if (twoModules) {
            const auto modules = sim::plugTwoModuleUnitWithOneInDfuMode(
                rig.sim, maker(), c.state == kOneModuleInDfuModeListedFirstOnBoth, listedFirst);
            units.assign(modules.begin(), modules.end());
        } else if (c.state == kInDfuMode) {
            units.push_back(sim::plugDfuModeUnit(rig.sim, maker(), 0x4D10));
            sim::loadIdentity(*units[0], sim::makeIdentity(0x4D10, "QELVO", 4, 3));
        } else {
            units.push_back(sim::plugApplicationUnit(rig.sim, maker(), 0x4D10, 4, 3));
            units[0]->eraseKey(0x0001);
        }
        ASSERT_EQ(link::RecognizeDevice(rig.dfuContext, {}, nullptr, 1),
                  twoModules || c.state == kInDfuMode ? link::kRecognizedDfu : link::kRecognized);
        const device::CDeviceData recognised = rig.state.m_data;
        ASSERT_EQ(recognised.m_strAddressDisplay, c.state == kOneModuleInDfuMode ? "000B5B[200000]"
                                                  : listedFirst                  ? " _ 000B5B[200000]"
                                                                                 : "");
        // Recognised under the DFU-mode form of the two-module unit's id, whichever module either list has first,
        // with what it read of the module in its application.
        if (twoModules) {
            EXPECT_EQ(rig.state.m_nUsbProductId, 0xD310);
            EXPECT_EQ(recognised.m_strDeviceName, "QUORVEN");
            EXPECT_EQ(recognised.m_nFwMajor, 1);
            EXPECT_EQ(recognised.m_nFwMinor, 0);
        }
        device::CDeviceData edited = recognised;
        edited.m_nIntercomVOX = edited.m_nIntercomVOX ? 0 : 1;
        const device::CDeviceData backup = firmware::ParseSettingsArchive(firmware::FormatSettingsArchive(edited, 0));

        // The restore has run: the unit (each module) is back in its application, or another is in its place (with
        // an address of the older hardware, whose recognition writes no keys of its own).
        std::shared_ptr<sim::SimDfuUnit> other;
        if (c.state == kWithoutAddressReplaced) other = sim::replaceWithAnotherUnit(rig.sim, units[0], 0x123457);
        for (const auto& unit : units)
            if (!unit->connectable()) unit->restart(true);
        for (const auto& unit : rig.sim.dfu().units()) unit->clearWrites();
        rig.window.boxes.clear();
        rig.state.m_nPage = app::kRestorePage;
        const int result = link::RecognizeDevice(rig.dfuContext, app::kRestorePage, &backup, 0);
        const std::string told = text::GetStatusSuccess(app::kRestorePage, rig.state.m_nUsbProductId, 0);
        if (other) {
            EXPECT_NE(result, link::kRecognized);
            EXPECT_NE(rig.status(), told);
            EXPECT_TRUE(other->writes().empty());
            EXPECT_EQ(rig.window.boxes.size(), 1u);
            EXPECT_EQ(rig.state.m_data.m_strAddressDisplay, recognised.m_strAddressDisplay);
            continue;
        }
        EXPECT_EQ(result, link::kRecognized);
        EXPECT_EQ(rig.status(), told);
        EXPECT_TRUE(rig.window.boxes.empty());
        // (The two-module unit holds no keys that a backup writes back.)
        EXPECT_EQ(units[0]->writes().empty(), twoModules);
    }
}

TEST(DfuRecognition, CameraNeedsItsFileOnARemovableDrive) {
    {
        DfuRig rig;
        test::TempDir drive;
        sim::plugCamera(rig.sim, maker(), drive.path());
        EXPECT_EQ(rig.run(), link::kRecognized);
        EXPECT_EQ(rig.state.m_data.m_nProductId, 0x3020);
        EXPECT_EQ(rig.state.m_data.m_nFwMajor, 1);
        EXPECT_EQ(rig.state.m_data.m_nFwMinor, 2);
    }
    {
        DfuRig rig;
        test::TempDir drive;  // a removable drive without the file
        rig.sim.removableDrives().mount(drive.path());
        auto camera = sim::plugCamera(rig.sim, maker(), std::nullopt);
        EXPECT_EQ(rig.run(), link::kCameraFileMissing);
        rig.expectChannelClosed();
        EXPECT_EQ(camera->reads(), std::vector<std::uint16_t>{0x02A3});
        EXPECT_EQ(rig.state.m_data.m_nProductId, 0);
        EXPECT_EQ(rig.status(), "Failed to recognize device. Check your SD Card.");
    }
}

TEST(DfuRecognition, RecordIsWrittenBeforeTheSettingsAreReadBack) {
    DfuRig rig;
    auto unit = sim::plugApplicationUnit(rig.sim, maker(), 0x4D10, 4, 3);
    device::CDeviceData record;
    record.m_nProductId = 0x4D10;
    record.m_nFwMajor = 4;
    record.m_nFwMinor = 3;
    record.m_nIntercomVOX = 1;
    record.m_strSpeedDial = {"911", "", ""};
    EXPECT_EQ(rig.run(&record, 0), link::kRecognized);

    const std::vector<Request> expected{
        {'R', 0x02A3}, {'R', 0x0001}, {'R', 0x0108}, {'R', 0x02A4}, {'R', 0x0293}, {'W', 0x028E}, {'W', 0x2280},
        {'W', 0x2281}, {'W', 0x2282}, {'R', 0x028E}, {'R', 0x2280}, {'R', 0x2281}, {'R', 0x2282}, {'R', 0x02A3},
    };
    EXPECT_EQ(unit->requests(), expected);
    EXPECT_EQ(unit->writes()[0], (Write{0x028E, {static_cast<std::uint8_t>(record.PackFeatureWord()), 0, 0, 0}}));
    // Read back from the unit.
    EXPECT_EQ(rig.state.m_data.m_nIntercomVOX, 1);
    EXPECT_EQ(rig.state.m_data.m_strSpeedDial[0], "911");
}

TEST(DfuRecognition, NewerHardwareGetsItsKeysRightAfterTheAddress) {
    DfuRig rig;
    auto unit = rig.sim.dfu().addUnit(maker(), 0x4D10);
    rig.sim.bus().addDevice({maker(), 0x4D10, 0x0100});
    sim::loadIdentity(*unit, sim::makeIdentity(0x4D10, "QELVO", 4, 3, 0x2C9BD2));
    EXPECT_EQ(rig.run(), link::kRecognized);
    const auto requests = unit->requests();
    ASSERT_GE(requests.size(), 10u);
    const std::vector<Request> start(requests.begin(), requests.begin() + 10);
    EXPECT_EQ(start, (std::vector<Request>{{'R', 0x02A3},
                                           {'R', 0x0001},
                                           {'W', 0x0017},
                                           {'W', 0x0021},
                                           {'W', 0x002D},
                                           {'W', 0x0031},
                                           {'W', 0x01F6},
                                           {'W', 0x0209},
                                           {'W', 0x0242},
                                           {'R', 0x0108}}));
    EXPECT_EQ(unit->writes(), toWrites(*link::HardwareGenerationKeySet(0x4D10)));

    // An address that cannot be read decides nothing.
    DfuRig failing;
    auto other = failing.sim.dfu().addUnit(maker(), 0x4D10);
    failing.sim.bus().addDevice({maker(), 0x4D10, 0x0100});
    sim::loadIdentity(*other, sim::makeIdentity(0x4D10, "QELVO", 4, 3, 0x2C9BD2));
    other->setReadFails(0x0001);
    EXPECT_EQ(failing.run(), link::kRecognized);
    EXPECT_TRUE(other->writes().empty());
    EXPECT_EQ(failing.state.m_data.m_strAddressDisplay, "");
}

TEST(DfuPathIds, ParsedFromTheUpperCasedPath) {
    struct Case {
        const char* path;
        link::DfuPathIds expected;
    };
    const Case cases[] = {
        {"\\\\?\\USB#VID_0A12&PID_0001#6&1", {0x0A12, 0x0001}},
        {"X_VID_2F7A_PID_CD35", {0x2F7A, 0xCD35}},
        {"VID_2F7A&PID_4D10", {0, 0x4D10}},  // "VID_" at the start is not taken
        {"#PID_4D10&VID_2F7A", {0x2F7A, 0}},  // "PID_" is looked for behind the vendor id only
        {"#VID_2F#&PID_4D1", {0x2F, 0x4D1}},  // digits end at the first other character
        {"#VID_2F&PID_4D10", {0x2F, 0}},  // "PID_" inside the vendor id's four characters
        {"#NOTHING", {0, 0}},
        {"", {0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(link::ParseDfuPathIds(c.path), c.expected) << c.path;
}

TEST(DfuRecognition, ProvisionableIdsAreTheMakersApplicationIds) {
    for (int id : {0x3010, 0x4D30, 0x5310, 0x6470}) EXPECT_TRUE(link::IsProvisionableProductId(id)) << std::hex << id;
    for (int id : {0x0001, 0xFFFF, 0xCD30, 0x1234, 0x4210})
        EXPECT_FALSE(link::IsProvisionableProductId(id)) << std::hex << id;
}

TEST(RemovableDriveFiles, FindsTheFileInADrivesRootIgnoringLetterCase) {
    test::TempDir first, second;
    std::filesystem::create_directory(first.path() / "jorva.bin");  // a folder of that name does not count
    std::filesystem::create_directory(first.path() / "DCIM");
    std::ofstream(first.path() / "DCIM" / "jorva.bin") << "x";  // nor does a file in a sub-folder
    std::ofstream(second.path() / "JORVA.BIN") << "x";
    sim::FakeRemovableDrives drives;
    EXPECT_EQ(link::FindFileOnRemovableDrive(drives, "jorva.bin"), std::nullopt);
    drives.mount(first.path() / "absent");
    drives.mount(first.path());
    EXPECT_EQ(link::FindFileOnRemovableDrive(drives, "jorva.bin"), std::nullopt);
    drives.mount(second.path());
    EXPECT_EQ(link::FindFileOnRemovableDrive(drives, "jorva.bin"), second.path() / "JORVA.BIN");
}

TEST(RemovableDriveFiles, FindsAPathBelowTheRootWithoutLeavingTheDrive) {
    namespace fs = std::filesystem;
    test::TempDir outside, linked, plain;
    fs::create_directories(outside.path() / "MISC");
    std::ofstream(outside.path() / "MISC" / "version.conf") << "9.9";
    // A drive whose folder is a link to elsewhere, and one whose file is.
    fs::create_directory_symlink(outside.path() / "MISC", linked.path() / "MISC");
    fs::create_directories(plain.path() / "misc");
    fs::create_symlink(outside.path() / "MISC" / "version.conf", plain.path() / "misc" / "Version.conf");
    sim::FakeRemovableDrives drives;
    drives.mount(linked.path());
    drives.mount(plain.path());
    EXPECT_EQ(link::FindPathOnRemovableDrive(drives, "MISC/version.conf"), std::nullopt);

    fs::remove(plain.path() / "misc" / "Version.conf");
    std::ofstream(plain.path() / "misc" / "VERSION.CONF") << "1.2";
    const auto found = link::FindPathOnRemovableDrive(drives, "MISC/version.conf");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->root, plain.path());
    EXPECT_EQ(found->file, plain.path() / "misc" / "VERSION.CONF");
    for (const char* bad : {"", "/MISC/version.conf", "../MISC/version.conf", "misc/../misc/version.conf",
                            "MISC//version.conf", "./MISC/version.conf", "MISC"})
        EXPECT_EQ(link::FindPathBelow(plain.path(), bad), std::nullopt) << bad;
}

TEST(DfuRecognition, InteractiveSimulationOfADfuFamilyProductIsRecognised) {
    for (std::uint16_t product : {0x4D10, 0x5310}) {
        auto simulation = sim::makeInteractiveDfuSimulation(product, maker(), "QELVO");
        EXPECT_EQ(simulation->virtualClock(), nullptr);
        app::TovixState state;
        const DfuRoadOutcome outcome = link::RecognizeOverDfuChannel(
            state, simulation->dfu(), simulation->bus(), simulation->removableDrives(), maker(), nullptr, nullptr);
        EXPECT_EQ(outcome.result, link::kRecognized) << std::hex << product;
        EXPECT_EQ(link::CheckUnitCounts(outcome, state.m_nProductId, outcome.result), link::kRecognized);
        EXPECT_EQ(state.m_data.m_nProductId, product);
    }
}

namespace {

// The units of one product on the rig's bus and DFU channel; drive is a folder the camera may mount as its card.
using PlugUnits = std::function<std::vector<std::shared_ptr<sim::SimDfuUnit>>(DfuRig&, const std::string& drive)>;

struct DfuProductCase {
    const char* name;
    PlugUnits plug;
    // Per unit, the key reads that the record is made of, in the order recognition makes them:
    // identity, address, name, version, then the settings of the product at its version.
    std::vector<int> keyReads;
};

const DfuProductCase kReadProducts[] = {
    // 0x02A3, 0x0001, 0x0108, 0x02A4, 0x0293, 0x028E, 0x2280, 0x2281, 0x2282.
    {"0x4D10 at 4.3",
     [](DfuRig& r, const std::string&) {
         return std::vector{sim::plugApplicationUnit(r.sim, maker(), 0x4D10, 4, 3, "QELVO X")};
     },
     {9}},
    // 0x02A3, 0x0001, 0x0108, 0x02A4: the camera keeps no settings in keys.
    {"0x3020", [](DfuRig& r, const std::string& drive) { return std::vector{sim::plugCamera(r.sim, maker(), drive)}; },
     {4}},
    // 0x02A3, 0x0001, 0x0108, 0x02A4, 0x028E, 0x2280, 0x2281, 0x2282, 0x029F.
    {"0x5050 at 4.3",
     [](DfuRig& r, const std::string&) {
         return std::vector{sim::plugApplicationUnit(r.sim, maker(), 0x5050, 4, 3, "DREVLOH-FM")};
     },
     {9}},
    // Each module: 0x02A3, 0x0001, 0x0108, 0x02A4.
    {"0x5310",
     [](DfuRig& r, const std::string&) {
         const auto modules = sim::plugTwoModuleUnit(r.sim, maker(), true);
         return std::vector(modules.begin(), modules.end());
     },
     {4, 4}},
};

// A window that shows an earlier device of its own product: its record, the header's fields and the settings
// pages.
void showEarlierDevice(app::TovixState& s) {
    s.m_nProductId = 0x5410;
    s.m_data = device::test::sentinelRecord();
    s.m_data.m_strDeviceName = "Zarn 5410";
    s.m_data.m_strAddressDisplay = "001B2C[3D5410]";
    s.m_data.m_strAddress = "001B2C3D5410";
    s.m_data.m_nFwMajor = 2;
    s.m_data.m_nFwMinor = 1;
    s.m_bRecognized = 1;
    s.m_nUsbProductId = 0x5410;
    s.m_nSettingPageCount = 1;
    s.m_anSettingPageKind = {device::SettingPageKind::kBasic, device::SettingPageKind::kNone,
                             device::SettingPageKind::kNone};
}

// The window still shows the earlier device of showEarlierDevice, and was told that no device was found.
void expectEarlierDeviceKept(DfuRig& rig, const device::CDeviceData& earlier) {
    const app::TovixState& s = rig.state;
    EXPECT_EQ(rig.status(), "Failed to recognize device. Cannot open USB");
    EXPECT_TRUE(rig.window.boxes.empty());
    EXPECT_TRUE(rig.window.pagesEntered.empty());
    EXPECT_EQ(device::test::wholeRecordDifferences(s.m_data, earlier), "");
    EXPECT_EQ(s.m_nProductId, 0x5410);
    EXPECT_EQ(s.m_bRecognized, 1);
    EXPECT_EQ(s.m_nUsbProductId, 0x5410);
    EXPECT_EQ(s.m_nSettingPageCount, 1);
    EXPECT_EQ(s.m_anSettingPageKind[0], device::SettingPageKind::kBasic);
    EXPECT_FALSE(rig.sim.dfu().isOpen());
}

}  // namespace

// A unit that leaves the bus, or stays on it but falls silent, while its keys are read or right after its last
// read tells nothing of itself: the run fails as a run that found no device, and the window keeps the device,
// the header and the settings pages it showed.
TEST(DfuRecognition, AUnitThatLeavesOrFallsSilentWhileItIsReadIsNotRecognised) {
    for (const bool silent : {false, true}) {
        for (const DfuProductCase& c : kReadProducts) {
            test::TempDir cleanDrive;
            DfuRig clean;
            c.plug(clean, cleanDrive.path().string());
            ASSERT_EQ(clean.run(), link::kRecognized) << c.name;
            for (std::size_t leaving = 0; leaving < c.keyReads.size(); ++leaving) {
                // Up to right after the last read.
                for (int k = 1; k <= c.keyReads[leaving]; ++k) {
                    SCOPED_TRACE(std::string(c.name) + ", unit " + std::to_string(leaving + 1) +
                                 (silent ? " falls silent" : " leaves") + " after read " + std::to_string(k));
                    test::TempDir drive;
                    DfuRig rig;
                    showEarlierDevice(rig.state);
                    const device::CDeviceData earlier = rig.state.m_data;
                    const auto units = c.plug(rig, drive.path().string());
                    if (silent) sim::fallSilentAfterRead(units[leaving], k);
                    else sim::takeOffBusAfterRead(rig.sim, units[leaving], k);

                    EXPECT_EQ(rig.run(), link::kNoDevice);
                    // A silent unit is asked once more, and then no more.
                    EXPECT_EQ(static_cast<int>(units[leaving]->reads().size()), silent ? k + 1 : k);
                    expectEarlierDeviceKept(rig, earlier);
                }
            }
        }
    }
}

// A write the road makes that the unit refuses never ends as a recognition that went well: the record handed
// over leaves a failure in the status line, and a unit that did not take its hardware-generation keys or its USB
// ids is not taken as recognised or activated. A unit that leaves as the key is written is not recognised
// either, and the window keeps the device it showed.
TEST(DfuRecognition, AWriteTheUnitRefusesOrLeavesDuringIsNotReportedAsDone) {
    struct Case {
        const char* name;
        std::uint16_t key;
        bool withRecord;
        bool unprovisioned;
        int refusedResult;
    };
    const Case cases[] = {
        {"record's feature word", 0x028E, true, false, link::kRecognized},
        {"hardware generation key", 0x0021, false, false, link::kNoDevice},
        {"USB id key", 0x02CB, false, true, link::kNoDevice},
        {"first USB id key", 0x02BE, false, true, link::kNoDevice},
        {"last USB id key", 0x02D4, false, true, link::kNoDevice},
    };
    for (const bool leaves : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (leaves ? ": the unit leaves" : ": refused"));
            DfuRig rig;
            if (leaves) showEarlierDevice(rig.state);
            const device::CDeviceData earlier = rig.state.m_data;
            std::shared_ptr<sim::SimDfuUnit> unit;
            if (c.unprovisioned) {
                unit = sim::plugUnprovisionedUnit(rig.sim, 0x4D30);
            } else {
                unit = rig.sim.dfu().addUnit(maker(), 0x4D10);
                rig.sim.bus().addDevice({maker(), 0x4D10, 0x0100});
                // An address of the newer hardware, so that its keys are written.
                sim::loadIdentity(*unit, sim::makeIdentity(0x4D10, "QELVO", 4, 3, 0x2C9BD2));
            }
            if (leaves) sim::takeOffBusAtWrite(rig.sim, unit, c.key);
            else unit->setWriteFails(c.key);
            device::CDeviceData record;
            record.m_nProductId = 0x4D10;
            record.m_nFwMajor = 4;
            record.m_nFwMinor = 3;
            const int result = rig.run(c.withRecord ? &record : nullptr, 1);
            for (const Write& w : unit->writes()) EXPECT_NE(w.key, c.key);
            if (leaves) {
                EXPECT_EQ(result, link::kNoDevice);
                expectEarlierDeviceKept(rig, earlier);
                continue;
            }
            EXPECT_EQ(result, c.refusedResult);
            rig.expectChannelClosed();
            for (const auto& box : rig.window.boxes)
                EXPECT_EQ(box.text.find("Device has successfully been activated"), std::string::npos);
            if (result == link::kRecognized)
                EXPECT_EQ(rig.status(), text::GetStatusFailure(app::kRestorePage, rig.state.m_nUsbProductId, 0));
            else EXPECT_EQ(rig.state.m_bRecognized, 0);
        }
    }
}

// A unit that is there but refuses its keys (it holds none of them) is recognised with the values that stand for
// keys that cannot be read.
TEST(DfuRecognition, AUnitWithoutItsKeysGetsTheStandingValues) {
    struct Case {
        const char* name;
        std::uint16_t product;
        std::vector<std::uint16_t> refused;
        link::PsFirmwareVersion version;
    };
    const Case cases[] = {
        // Its version key answers 4.3: the feature word that is refused gives its standing bits.
        {"0x4D10", 0x4D10, {0x0001, 0x0108, 0x0293, 0x028E, 0x2280, 0x2281, 0x2282}, {4, 3, 0, 0}},
        // Neither version key answers: the product's own version, whose settings are the older keys.
        {"0x4D10 without a version", 0x4D10, {0x0001, 0x0108, 0x02A4, 0x0293, 0x0298, 0x0299, 0x00EF}, {3, 0, 0, 0}},
        {"0x3020", 0x3020, {0x0001, 0x0108, 0x02A4}, {1, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir drive;
        DfuRig rig;
        auto unit = c.product == 0x3020 ? sim::plugCamera(rig.sim, maker(), drive.path())
                                        : sim::plugApplicationUnit(rig.sim, maker(), c.product, 4, 3);
        for (std::uint16_t key : c.refused) unit->setReadFails(key);
        EXPECT_EQ(rig.run(), link::kRecognized);
        const device::CDeviceData& d = rig.state.m_data;
        EXPECT_EQ(d.m_nProductId, c.product);
        EXPECT_EQ(d.m_strDeviceName, "QELVO");
        EXPECT_EQ(d.m_strAddressDisplay, "");
        EXPECT_EQ((link::PsFirmwareVersion{d.m_nFwMajor, d.m_nFwMinor, d.m_nFwType, d.m_nFwBuild}), c.version);
        EXPECT_EQ(rig.state.m_bRecognized, 1);
        EXPECT_EQ(rig.status(), "Device recognized successfully. Ready for FIRMWARE UPDATE");
        if (c.version == link::PsFirmwareVersion{4, 3, 0, 0}) {
            // The feature word's standing bits: handsfree VOX, PLC, bitpool rate, microphone boost.
            EXPECT_EQ(d.m_nHandsfreeVOX, 1);
            EXPECT_EQ(d.m_nPLC, 1);
            EXPECT_EQ(d.m_nBitpoolRate, 1);
            EXPECT_EQ(d.m_nMicrophoneBoost, 1);
            EXPECT_EQ(d.m_nIntercomVOX, 0);
        }
    }
}

namespace {

// One device of a sequence plugged into a rig; unplug takes it away again.
struct PluggedDevice {
    std::function<void()> unplug;
};

enum class SequenceDevice { kHeadset5410, kHeadset6010, kCamera3020, kQelvo4D10, kRadio5050 };

PluggedDevice plugSequenceDevice(DfuRig& rig, SequenceDevice device, const std::filesystem::path& drive) {
    switch (device) {
        case SequenceDevice::kHeadset5410:
        case SequenceDevice::kHeadset6010: {
            const sim::SimProduct p = rig.add(device == SequenceDevice::kHeadset5410 ? 0x5410 : 0x6010);
            return {[&rig, p] {
                rig.sim.bus().unplug(p.device);
                if (p.secondDevice >= 0) rig.sim.bus().unplug(p.secondDevice);
            }};
        }
        case SequenceDevice::kCamera3020: {
            auto unit = sim::plugCamera(rig.sim, maker(), drive);
            return {[&rig, unit] { sim::takeOffBus(rig.sim, unit); }};
        }
        case SequenceDevice::kQelvo4D10: {
            auto unit = sim::plugApplicationUnit(rig.sim, maker(), 0x4D10, 4, 3);
            return {[&rig, unit] { sim::takeOffBus(rig.sim, unit); }};
        }
        case SequenceDevice::kRadio5050: {
            auto unit = sim::plugApplicationUnit(rig.sim, maker(), 0x5050, 4, 3, "DREVLOH-FM");
            // An FM record with every preset set.
            unit->setKeyWords(0x029F,
                              {0x56E9, 9100, 3, 8750, 8800, 8850, 8900, 8950, 9000, 9050, 9150, 9250, 9350, 1, 2});
            return {[&rig, unit] { sim::takeOffBus(rig.sim, unit); }};
        }
    }
    return {};
}

const char* sequenceDeviceName(SequenceDevice device) {
    switch (device) {
        case SequenceDevice::kHeadset5410: return "0x5410";
        case SequenceDevice::kHeadset6010: return "0x6010";
        case SequenceDevice::kRadio5050: return "0x5050";
        case SequenceDevice::kCamera3020: return "0x3020";
        case SequenceDevice::kQelvo4D10: return "0x4D10";
    }
    return "?";
}

}  // namespace

// Each recognition's record is the device's own: after devices of other families in the same window, the last
// device's record (and the settings backup made from it) is what a fresh window makes of it alone.
TEST(DfuRecognition, EachRecognitionStartsItsRecordAfresh) {
    using enum SequenceDevice;
    const std::vector<std::vector<SequenceDevice>> sequences = {
        {kHeadset5410, kCamera3020}, {kCamera3020, kHeadset5410, kCamera3020},
        {kHeadset5410, kQelvo4D10},  {kQelvo4D10, kHeadset5410},
        {kCamera3020, kHeadset5410}, {kRadio5050, kHeadset5410},
        {kHeadset6010, kRadio5050},
    };
    for (const auto& sequence : sequences) {
        std::string name;
        for (SequenceDevice device : sequence)
            name += std::string(name.empty() ? "" : " then ") + sequenceDeviceName(device);
        SCOPED_TRACE(name);
        test::TempDir drive;
        DfuRig rig;
        for (std::size_t i = 0; i < sequence.size(); ++i) {
            const PluggedDevice plugged = plugSequenceDevice(rig, sequence[i], drive.path());
            ASSERT_EQ(rig.run(), link::kRecognized) << "device " << i + 1;
            if (i + 1 < sequence.size()) plugged.unplug();
        }

        test::TempDir freshDrive;
        DfuRig fresh;
        plugSequenceDevice(fresh, sequence.back(), freshDrive.path());
        ASSERT_EQ(fresh.run(), link::kRecognized);
        EXPECT_EQ(device::test::wholeRecordDifferences(rig.state.m_data, fresh.state.m_data), "");
        EXPECT_EQ(firmware::FormatSettingsArchive(rig.state.m_data, 0),
                  firmware::FormatSettingsArchive(fresh.state.m_data, 0));
    }
}
