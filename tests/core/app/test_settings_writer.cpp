// The settings page's writer on the simulator: the check before the write, the exact reports or key writes each
// product receives, the recognition that reads them back, and the refusals.
#include <gtest/gtest.h>

#include <set>

#include "core/app/settings_writer.h"
#include "core/device/capabilities.h"
#include "core/link/dfu/dfu_recognition.h"
#include "core/link/dfu/ps_keys.h"
#include "core/link/hid_discovery.h"
#include "core/link/hid_transport.h"
#include "core/link/settings_write_table.h"
#include "core/support/program_settings.h"
#include "sim/dfu_scenarios.h"
#include "tests/core/link/recognition_rig.h"

using namespace zt;
using link::SaveCheck;
using Bytes = std::vector<std::uint8_t>;
using Write = sim::SimDfuUnit::Write;

namespace {

std::uint16_t maker() { return support::ProgramSettings::defaults().makerVendorId; }

// A recognition context on the simulator with the real DFU-channel road, and the writer's context beside it.
struct WriterRig {
    sim::SimPlatform sim;
    app::TovixState state;
    test::RecordingWindow window;
    test::RecordingPage page;
    link::DfuChannelRoad road{sim.dfu(), sim.bus(), sim.removableDrives()};
    link::RecognitionContext recognition{state,
                                         window,
                                         page,
                                         sim.bus(),
                                         sim.clock(),
                                         sim.shell(),
                                         road,
                                         maker(),
                                         "support@zarn-tessivar.example",
                                         "https://partner.example/download"};
    app::SettingsWriterContext writer{state, sim.bus(), sim.clock(), sim.dfu(), sim.bus(), maker()};

    WriterRig() {
        window.state = &state;
        state.m_nPage = 5;
    }
    sim::SimProduct add(std::uint16_t productId) { return sim::addSimulatedProduct(sim.bus(), productId, maker()); }
    // Recognition as the wizard runs it before page 5 and after a save.
    void recognize() {
        state.m_nProductId = 0x4D10;  // what NEXT on the welcome page looks for
        ASSERT_EQ(link::RecognizeDevice(recognition, 5, nullptr, 1), link::kRecognized);
    }
    // The handles of a product that the HID search does not take, opened directly, and its settings read.
    void readDirect(const sim::SimProduct& p) {
        state.m_hDevice = sim.bus().open(sim::SimUsbBus::interfacePath(p.device, 0));
        if (p.secondDevice >= 0 && p.second)
            state.m_hDevice2 = sim.bus().open(sim::SimUsbBus::interfacePath(p.secondDevice, 0));
        state.m_nProductId = p.productId;
        state.m_data.m_nProductId = p.productId;
        link::ReadDeviceOverHid(recognition, nullptr);
    }
};

// One item write as the device must receive it: count words most significant byte first, further placed words in
// host order; a commit repeats it with the counted words least significant byte first.
Bytes setReport(std::uint8_t item, std::uint8_t count, const std::vector<std::uint16_t>& words, bool commit = false) {
    Bytes r(link::kCommandReportSize, 0);
    r[0] = 1;
    r[1] = commit ? link::COMMAND_COMMIT_ITEM : link::COMMAND_SET_ITEM;
    r[2] = item;
    r[3] = count;
    for (std::size_t k = 0; k < words.size(); ++k) {
        const bool swapped = k < count && !commit;
        r[4 + 2 * k] = static_cast<std::uint8_t>(swapped ? words[k] >> 8 : words[k] & 0xFF);
        r[5 + 2 * k] = static_cast<std::uint8_t>(swapped ? words[k] & 0xFF : words[k] >> 8);
    }
    return r;
}

// The item writes and commits a device took, in order.
std::vector<Bytes> settingReports(const sim::SimCommandDevice& device) {
    std::vector<Bytes> found;
    for (const auto& r : device.written())
        if (r.size() > 1 && (r[1] == link::COMMAND_SET_ITEM || r[1] == link::COMMAND_COMMIT_ITEM)) found.push_back(r);
    return found;
}

std::uint16_t w(const device::CDeviceData& d, int k) {
    return static_cast<std::uint16_t>(d.m_naBasicSettingWujarn[static_cast<std::size_t>(k)]);
}

}  // namespace

// ---- the table ----

TEST(SettingsWriteTable, EveryProductHasOneRowWithItsCheck) {
    struct Case {
        std::vector<int> ids;
        SaveCheck check;
    };
    const Case cases[] = {
        {{0x4210, 0x4310, 0x4350, 0x4330, 0x4510, 0x4530, 0x4610, 0x2030, 0x4410, 0x4430}, SaveCheck::BothModules},
        {{0x3560, 0x3570, 0x3540, 0x3500, 0x3112, 0x3114}, SaveCheck::FirstModule},
        {{0x3110, 0x3146, 0x3140, 0x3116, 0x3118, 0x3136, 0x3130, 0x3142, 0x3128, 0x3124, 0x3126, 0x3144, 0x3152,
          0x3127, 0x3170, 0x3134, 0x3162, 0x3900, 0x3260, 0x3264, 0x3132, 0x3210, 0x3218, 0x3221, 0x3214, 0x3217,
          0x3212, 0x3216, 0x3211, 0x3215, 0x3232, 0x3240, 0x3156, 0x3213, 0x3148, 0x3154, 0x3320, 0x3310, 0x3330},
         SaveCheck::FirstModule},
        {{0x4D16, 0x4D06, 0x4D76, 0x4D86, 0x5590, 0x3085, 0x6900, 0x3350, 0x3360, 0x3370, 0x5440, 0x5441, 0x5442,
          0x5443, 0x5444, 0x5445, 0x3340, 0x3341, 0x3400, 0x4023, 0x6322, 0x3052, 0x3072, 0x3082, 0x6038, 0x6039,
          0x5591, 0x5595, 0x5592, 0x5593, 0x5594, 0x6800, 0x6804, 0x6805, 0x6812, 0x6810, 0x6815, 0x6811, 0x6801,
          0x6802, 0x6803},
         SaveCheck::None},
        {{0x6510, 0x6500, 0x3150, 0x5553, 0x5552}, SaveCheck::HeadsetStatus},
        {{0x5580, 0x5570, 0x5534, 0x3300, 0x6310, 0x6340, 0x3070, 0x3080, 0x6320, 0x6335, 0x6330, 0x5424, 0x5434,
          0x5428, 0x5430, 0x5432, 0x5426, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5510, 0x5576, 0x5520, 0x6112,
          0x6114, 0x5526, 0x5720, 0x5530, 0x5532, 0x5550, 0x5710, 0x5623, 0x5622, 0x5624, 0x5524, 0x5536, 0x5522,
          0x3030, 0x3032, 0x3050, 0x3060, 0x3040, 0x6210, 0x6400, 0x5910, 0x5920, 0x5560, 0x5562, 0x5564, 0x4050,
          0x5410, 0x5412, 0x5414, 0x5420, 0x5418, 0x5416, 0x6020, 0x6022, 0x6024, 0x6010, 0x6018, 0x6012, 0x6014,
          0x6016, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036},
         SaveCheck::Firmware},
    };
    std::set<int> seen;
    for (const Case& c : cases)
        for (int id : c.ids) {
            EXPECT_TRUE(seen.insert(id).second) << std::hex << id;
            const link::SettingsWriteRow* row = link::FindSettingsWriteRow(id);
            ASSERT_NE(row, nullptr) << std::hex << id;
            EXPECT_EQ(row->check, c.check) << std::hex << id;
            EXPECT_FALSE(row->steps.empty()) << std::hex << id;
        }
    // The DFU family and every product not listed take the DFU channel.
    for (int id : {0x4D10, 0x5210, 0x5310, 0x3020, 0x6000, 0x2010, 0x3220, 0x1234})
        EXPECT_EQ(link::FindSettingsWriteRow(id), nullptr) << std::hex << id;
}

// ---- HID products through recognition ----

TEST(SettingsWriter, AFirmwareCheckedProductGetsItsFeatureWordAndIsReadBack) {
    WriterRig rig;
    auto p = rig.add(0x5580);
    rig.recognize();
    device::CDeviceData edited = rig.state.m_data;
    edited.m_nHandsfreeVOX ^= 1;
    edited.m_naBasicSettingWujarn[1] ^= 0x0008;
    p.main->clearRecord();

    ASSERT_TRUE(app::WriteBasicSettings(rig.writer, edited));
    const std::vector<Bytes> expected{setReport(4, 2, {edited.PackFeatureWord(), w(edited, 1)})};
    EXPECT_EQ(settingReports(*p.main), expected);

    rig.recognize();
    EXPECT_EQ(rig.state.m_data.m_nHandsfreeVOX, edited.m_nHandsfreeVOX);
    EXPECT_EQ(w(rig.state.m_data, 1), w(edited, 1));
}

// ---- the DFU channel ----

namespace {

struct DfuCase {
    int major;
    int minor;
};

}  // namespace

// Below 4.0 EDR and the VOX flags live in keys of their own; from 4.0 in the feature word. Either way: read,
// toggled, saved, read again.
TEST(SettingsWriter, EdrRoundTripsOnTheKeyRoadAndInTheFeatureWord) {
    const auto offMask = link::PsKeyEdrValue(1);
    const auto onMask = link::PsKeyEdrValue(0);
    for (int major : {3, 4}) {
        SCOPED_TRACE(major);
        WriterRig rig;
        auto unit = sim::plugApplicationUnit(rig.sim, maker(), 0x4D30, major, 2);
        unit->setKey(0x00EF, {onMask.begin(), onMask.end()});
        unit->setKey(0x028E, {0x00, 0x00, 0, 0});  // EDR on in the feature word
        rig.recognize();
        ASSERT_EQ(rig.state.m_data.m_nEDR, 0);

        device::CDeviceData edited = rig.state.m_data;
        edited.m_nEDR = 1;
        unit->clearWrites();
        ASSERT_TRUE(app::WriteBasicSettings(rig.writer, edited));
        std::vector<Write> expected{{0x00EF, Bytes(offMask.begin(), offMask.end())}};
        if (major >= 4) expected.push_back({0x028E, {0x04, 0x00, 0x00, 0x00}});
        EXPECT_EQ(unit->writes(), expected);

        rig.recognize();
        EXPECT_EQ(rig.state.m_data.m_nEDR, 1);

        // DEFAULT: the capability defaults switch EDR on again.
        device::CDeviceData defaults;
        defaults.CopyWithCapabilities(rig.state.m_data);
        EXPECT_EQ(defaults.m_nEDR, 0);
        unit->clearWrites();
        ASSERT_TRUE(app::WriteBasicSettings(rig.writer, defaults));
        ASSERT_FALSE(unit->writes().empty());
        EXPECT_EQ(unit->writes()[0], (Write{0x00EF, Bytes(onMask.begin(), onMask.end())}));
        rig.recognize();
        EXPECT_EQ(rig.state.m_data.m_nEDR, 0);
    }
}
