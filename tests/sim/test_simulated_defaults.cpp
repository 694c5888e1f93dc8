// The simulated device a newcomer starts the program on: every product the simulator builds reports its newest
// distinguished firmware and holds its factory defaults, so that recognition reads a settings list whose every
// drop-down shows one of its own items.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/simulation.h"
#include "core/app/layout_context.h"
#include "core/app/navigation.h"
#include "core/device/product_table.h"
#include "core/device/setting_pages.h"
#include "core/firmware/firmware_container.h"
#include "core/firmware/firmware_version.h"
#include "core/link/dfu/dfu_recognition.h"
#include "core/link/hid_discovery.h"
#include "core/link/recognition.h"
#include "core/link/recognition_tables.h"
#include "core/settings/setting_rows.h"
#include "core/support/files.h"
#include "tests/core/link/recognition_rig.h"
#include "tests/support/dfu_files.h"
#include "tests/support/temp_dir.h"

using namespace zt;

namespace {

const settings::Layout* layoutAt(int id, int major, int minor) {
    device::CDeviceData d;
    d.m_nProductId = id;
    d.m_nFwMajor = major;
    d.m_nFwMinor = minor;
    settings::LayoutContext c;
    c.productId = id;
    c.recognized = &d;
    return settings::FindLayout(c);
}

}  // namespace

TEST(SimulatedDefaults, EveryProductShowsItsNewestSettingsListWithValuesFromItsLists) {
    int withList = 0;
    for (const device::ProductInfo& product : device::Products()) {
        const std::uint16_t id = product.id;
        if (!simulation::CanSimulate(id)) continue;
        SCOPED_TRACE(testing::Message() << "product " << std::hex << id);
        const sim::SimFirmware firmware = sim::NewestFirmwareOf(id);
        test::TempDir drive;
        test::RecognitionRig rig;
        link::DfuChannelRoad dfu(rig.sim.dfu(), rig.sim.bus(), rig.sim.removableDrives());
        link::RecognitionContext context{
            rig.state,         rig.window, rig.page, rig.sim.bus(), rig.sim.clock(), dfu,
            test::kTestVendor, {},         {}};
        const auto parts =
            simulation::AddSimulatedDevice(rig.sim, test::kTestVendor, {id, firmware}, {std::chrono::milliseconds(3000), drive.path()});
        ASSERT_TRUE(simulation::LoadProductDefaults(rig.sim, test::kTestVendor, id, firmware));

        // A fresh recognition, as the program's NEXT makes it.
        app::TovixState& s = rig.state;
        s.m_nProductId = 0x4D10;
        const int result = link::RecognizeDevice(context, 0, nullptr, 1);
        ASSERT_TRUE(result == link::kRecognized || result == link::kRecognizedDfu) << result;
        // Recognition sees the product simulated: the server's offer and the file written for it are its own.
        EXPECT_EQ(s.m_nProductId.load(), id);
        if (id != 0x3020 && id != 0x5310) {
            EXPECT_EQ(s.m_data.m_nProductId, id);
            EXPECT_EQ(s.m_data.m_nFwMajor, firmware.major);
            EXPECT_EQ(s.m_data.m_nFwMinor, firmware.minor);
        }

        // A product that has a settings list with rows at any firmware has one at the version simulated (some products
        // have an empty list at every firmware).
        bool anyList = false;
        for (int major = 0; major <= 9 && !anyList; ++major)
            for (int minor = 0; minor <= 9 && !anyList; ++minor) {
                const settings::Layout* at = layoutAt(id, major, minor);
                anyList = at != nullptr && !at->rows.empty();
            }
        const settings::Layout* layout = settings::FindLayout(app::MakeLayoutContext(s));
        EXPECT_EQ(layout != nullptr && !layout->rows.empty(), anyList);
        if (!layout) continue;
        ++withList;
        for (const settings::RowDef& row : layout->rows) {
            if (row.cell != settings::CellKind::kCombo) continue;
            const std::string items = settings::ComboItemsText(row, 0, s.m_data);
            const int count = static_cast<int>(std::count(items.begin(), items.end(), '\n')) + 1;
            const int index = settings::ComboIndexFor(row, s.m_data);
            EXPECT_TRUE(index >= 0 && index < count)
                << "row " << static_cast<int>(row.setting) << " shows item " << index << " of " << count;
        }
    }
    EXPECT_GT(withList, 10);
}

// The products the simulator says it cannot build are exactly those a recognition through the simulation never
// finds as themselves. The line the program prints for one that is never found names each of those; the line for
// one that is found as another product names the product it is taken for. Every other product is recognised as
// itself (above).
TEST(SimulatedDefaults, EveryOtherCatalogueProductIsNamedAsOneTheSimulatorCannotBuild) {
    const auto hexOf = [](int id) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%04X", static_cast<unsigned>(id));
        return std::string(hex);
    };
    std::vector<std::uint16_t> unrecognised;
    std::vector<std::uint16_t> neverFound;
    std::vector<std::pair<std::uint16_t, int>> takenFor;
    for (const device::ProductInfo& product : device::Products()) {
        const std::uint16_t id = product.id;
        if (simulation::CanSimulate(id)) continue;
        SCOPED_TRACE(testing::Message() << "product " << std::hex << id);
        test::TempDir drive;
        test::RecognitionRig rig;
        link::DfuChannelRoad dfu(rig.sim.dfu(), rig.sim.bus(), rig.sim.removableDrives());
        link::RecognitionContext context{
            rig.state,         rig.window, rig.page, rig.sim.bus(), rig.sim.clock(), dfu,
            test::kTestVendor, {},         {}};
        const sim::SimFirmware firmware = sim::NewestFirmwareOf(id);
        const auto parts =
            simulation::AddSimulatedDevice(rig.sim, test::kTestVendor, {id, firmware}, {std::chrono::milliseconds(3000), drive.path()});
        const bool loaded = simulation::LoadProductDefaults(rig.sim, test::kTestVendor, id, firmware);
        rig.state.m_nProductId = id;
        const int result = link::RecognizeDevice(context, 0, nullptr, 1);
        const bool recognised = result == link::kRecognized || result == link::kRecognizedDfu;
        EXPECT_EQ(loaded, recognised);
        if (recognised) {
            EXPECT_NE(rig.state.m_nProductId, id);
            takenFor.emplace_back(id, rig.state.m_nProductId);
        } else {
            neverFound.push_back(id);
        }
        unrecognised.push_back(id);
    }
    std::sort(unrecognised.begin(), unrecognised.end());
    EXPECT_EQ(simulation::UnsimulatedProducts(), unrecognised);
    ASSERT_FALSE(neverFound.empty());
    const std::string line = simulation::CannotSimulateLine(neverFound.front());
    EXPECT_EQ(line.find('\n'), std::string::npos);
    for (const std::uint16_t id : neverFound) EXPECT_NE(line.find(hexOf(id)), std::string::npos) << hexOf(id);
    for (const auto& [id, other] : takenFor) {
        const std::string taken = simulation::CannotSimulateLine(id);
        EXPECT_EQ(taken.find('\n'), std::string::npos);
        EXPECT_NE(taken.find("recognition takes it for " + hexOf(other)), std::string::npos) << taken;
    }
    // An id outside the catalogue is refused for that reason; a catalogue product on a road is simulated, unless
    // recognition takes it for another product.
    EXPECT_FALSE(simulation::CanSimulate(0x1234));
    EXPECT_NE(simulation::CannotSimulateLine(0x1234).find("catalogue"), std::string::npos);
    EXPECT_TRUE(simulation::CanSimulate(0x5530));
    EXPECT_TRUE(simulation::CanSimulate(0x4D10));
    EXPECT_TRUE(simulation::CanSimulate(0x5345));
    EXPECT_TRUE(simulation::CanSimulate(0x3052));
    EXPECT_FALSE(simulation::CanSimulate(0x3072));
    EXPECT_FALSE(simulation::CanSimulate(0x3082));
}

// What the program does with a product at a firmware, as far as the firmware decides it.
std::string behaviourAt(int id, int major, int minor) {
    device::CDeviceData d;
    d.m_nProductId = id;
    d.m_nFwMajor = major;
    d.m_nFwMinor = minor;
    device::CDeviceData defaults = d;
    defaults.SetupCapabilities(id, major, minor);
    std::ostringstream out;
    for (int w : defaults.m_naBasicSettingWujarn) out << w << ',';
    for (int w : defaults.m_naBasicSettingZandrelVOXSensitivity) out << w << ',';
    for (int w : defaults.m_naBasicSettingJexavoCamera) out << w << ',';
    out << defaults.PackFeatureWord() << ';';
    int count = 0, selected = 0, fm = 3;
    device::SettingPageKinds kinds{};
    device::GetSettingPages(id, major, minor, count, kinds, selected, device::FmRadioState(fm));
    out << count << static_cast<int>(kinds[0]) << static_cast<int>(kinds[1]) << static_cast<int>(kinds[2]) << fm << ';';
    for (int variant : {0, 1, 2, 6, 7})
        for (int fmState : {3, 4})
            for (int asState : {5, 6}) {
                settings::LayoutContext c;
                c.productId = id;
                c.recognized = &d;
                c.hardwareVariant = variant;
                c.fmRadioState = device::FmRadioState(fmState);
                c.asState = device::AsState(asState);
                const settings::Layout* layout = settings::FindLayout(c);
                out << static_cast<const void*>(layout ? layout->rows.data() : nullptr) << ',';
            }
    for (const link::WriteStep& step : link::GetWriteScript(id))
        out << ((step.fromMajor || step.fromMinor) && d.CompareFirmwareVersion(step.fromMajor, step.fromMinor) < 0)
            << ((step.belowMajor || step.belowMinor) &&
                d.CompareFirmwareVersion(step.belowMajor, step.belowMinor) >= 0);
    out << ';' << app::NextPageAfterUpdate(id, id, d);
    return out.str();
}

TEST(SimulatedDefaults, NoLaterFirmwareChangesWhatTheProgramDoes) {
    // When a product's lists, defaults, pages or writes gain a later firmware limit, its simulated version moves up.
    for (const device::ProductInfo& product : device::Products()) {
        const sim::SimFirmware newest = sim::NewestFirmwareOf(product.id);
        const std::string atNewest = behaviourAt(product.id, newest.major, newest.minor);
        for (int major = newest.major; major <= 9; ++major)
            for (int minor = major == newest.major ? newest.minor + 1 : 0; minor <= 20; ++minor)
                ASSERT_EQ(behaviourAt(product.id, major, minor), atNewest)
                    << "product " << std::hex << product.id << std::dec << " changes at " << major << '.' << minor;
    }
}

TEST(SimulatedDefaults, NewestFirmwareByProduct) {
    struct Case {
        std::uint16_t id;
        sim::SimFirmware firmware;
    } cases[] = {
        {0x3110, {3, 1}},  // rows from 3.1 on
        {0x4210, {2, 5}},  // the partner edition's last list
        {0x4D10, {4, 3}},  // speed dial from 4.3 on
        {0x3500, {2, 2}}, {0x5530, {2, 1}}, {0x3112, {3, 3}},  // the Speakers row
        {0x6800, {1, 0}},  // every firmware alike
        {0x0001, {1, 0}},  // no product
    };
    for (const Case& c : cases) EXPECT_EQ(sim::NewestFirmwareOf(c.id), c.firmware) << std::hex << c.id;
}

// A simulated unit of the DFU family comes back from an update with the version of the file it took, in the form
// its product keeps it; a file that names no version leaves the unit's own.
TEST(SimulatedDefaults, AUnitComesBackWithTheVersionOfTheFileItTook) {
    struct Case {
        std::uint16_t id;
        std::uint16_t release;
        std::vector<std::uint8_t> key;  // 0x02A4 after the restart
    } cases[] = {
        {0x4D20, 0x0430, {43, 0, 0, 0}},
        {0x3020, 0x0230, {0, 0, 3, 2}},  // the camera: build, type, minor, major
        {0x5310, 0x0120, {12, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.id);
        test::TempDir drive;
        test::RecognitionRig rig;
        const auto parts = simulation::AddSimulatedDevice(rig.sim, test::kTestVendor, {c.id, sim::NewestFirmwareOf(c.id)},
                                                          {std::chrono::milliseconds(3000), drive.path()});
        for (const auto& unit : rig.sim.dfu().units()) {
            const std::vector<std::uint8_t> before = unit->key(0x02A4);
            unit->setDownloaded(test::taggedDfuFile(c.id, c.id, 2048, 3, 0x0001));
            unit->restart(true);
            EXPECT_EQ(unit->key(0x02A4), before) << "a file without a version";
            unit->setDownloaded(test::taggedDfuFile(c.id, c.id, 2048, 3, c.release));
            unit->restart(true);
            EXPECT_EQ(unit->key(0x02A4), c.key);
        }
        EXPECT_FALSE(rig.sim.dfu().units().empty());
    }
}

namespace {

// The version a file the simulator writes names: its DFU suffix's, or its container's first block's (the camera's
// container, whose blocks name none, carries its DFU file as the first image).
std::optional<firmware::FirmwareVersion> versionNamedBy(const std::vector<std::uint8_t>& bytes) {
    if (auto dfu = firmware::DfuFileFirmwareVersion(bytes)) return dfu;
    const firmware::ContainerRules rules{firmware::ContainerTable::kBlocks, firmware::ModelCheck::kNone, 0, 1};
    const firmware::ContainerResult checked = firmware::CheckFirmwareContainer(bytes, rules);
    if (!checked.container) return std::nullopt;
    if (auto block = firmware::ContainerFirmwareVersion(*checked.container)) return block;
    return firmware::DfuFileFirmwareVersion(checked.container->Data(checked.container->Blocks().front()));
}

}  // namespace

// --write-sim-container is given the device the program is asked to simulate, before any simulation runs: the file
// it writes names the version after the one the simulated device of the same ask then reports to recognition, for
// every product the simulator puts on a road, at its default firmware and at one asked for.
TEST(SimulatedDevice, TheFileWrittenForItIsOneVersionNewerThanWhatItReports) {
    test::TempDir dir;
    int products = 0;
    for (const device::ProductInfo& product : device::Products()) {
        if (!simulation::CanSimulate(product.id)) continue;
        ++products;
        for (const char* form : {"0x%04X", "0x%04X@2.1"}) {
            char ask[16];
            std::snprintf(ask, sizeof ask, form, static_cast<unsigned>(product.id));
            SCOPED_TRACE(ask);
            const auto device = sim::parseSimulatedDevice(ask);
            ASSERT_TRUE(device);
            const auto file = dir.path() / "update.img";
            std::string error;
            ASSERT_TRUE(simulation::WriteUpdateFile(*device, file, &error)) << error;
            const auto bytes = support::readWholeFile(file, &error, 1 << 24);
            ASSERT_TRUE(bytes) << error;
            const auto named = versionNamedBy(std::vector<std::uint8_t>(bytes->begin(), bytes->end()));
            ASSERT_TRUE(named);

            simulation::SimulationOptions options;
            options.clock = sim::SimPlatform::ClockKind::Virtual;
            simulation::Simulation simulated(*device, test::kTestVendor, options);
            sim::SimPlatform& world = simulated.platform();
            app::TovixState state;
            test::RecordingWindow window;
            test::RecordingPage page;
            window.state = &state;
            state.m_nPage = 2;
            state.m_nProductId = 0x4D10;
            test::DfuChannelRecognition recognition(world, state, window, page, test::kTestVendor);
            const int result = link::RecognizeDevice(recognition.context, 0, nullptr, 1);
            ASSERT_TRUE(result == link::kRecognized || result == link::kRecognizedDfu) << result;
            const sim::SimFirmware reported{state.m_data.m_nFwMajor, state.m_data.m_nFwMinor};
            const sim::SimFirmware newer = simulation::NextFirmware(reported);
            EXPECT_EQ(named->major, newer.major) << "reports " << reported.major << '.' << reported.minor;
            EXPECT_EQ(named->minor, newer.minor) << "reports " << reported.major << '.' << reported.minor;
            state.CloseDeviceHandles();
        }
    }
    EXPECT_GT(products, 100);
}

// The camera drive folders of ended runs are removed when the next run makes its own; the folders of runs still
// going (which hold their folder's lock), and anything not named as such a folder, stay.
TEST(SimulatedDrive, FoldersOfEndedRunsAreRemovedOthersStay) {
    test::TempDir dir;
    struct Case {
        std::string name;
        bool held;
        bool removed;
    } cases[] = {
        {"zarn-tessivar-drive-4242-aB3xYz", false, true},    // its run has ended
        {"zarn-tessivar-drive-7-q1w2e3", true, false},       // its run still goes
        {"zarn-tessivar-drive-aB3xYz", false, false},        // the older form, which names no run
        {"zarn-tessivar-drive-4242-short", false, false},   // not six characters after the run
        {"other-4242-aB3xYz", false, false},
    };
    std::vector<test::HeldEntry> holds;
    for (const Case& c : cases) {
        std::filesystem::create_directories(dir.path() / c.name / "inner");
        if (c.held) holds.emplace_back(dir.path() / c.name);
    }
    EXPECT_EQ(simulation::RemoveDriveFoldersOfEndedRuns(dir.path()), 1);
    for (const Case& c : cases) EXPECT_EQ(!std::filesystem::exists(dir.path() / c.name), c.removed) << c.name;
}
