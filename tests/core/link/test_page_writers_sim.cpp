// The FM-radio and speed-dial writers' reports reach simulated devices byte for byte, and the recognition reads
// back what they wrote. The devices are opened as the HID search would open them, also those the search does not
// take.
#include <gtest/gtest.h>

#include "core/link/page_writers.h"
#include "tests/core/link/recognition_rig.h"

using namespace zt;
using namespace zt::link;

namespace {

// The exchanges on the rig's handles; checks are recorded and pass.
PageWriteSteps simSteps(test::RecognitionRig& rig, std::vector<PageWriteCheck>& checks) {
    // The steps hold references to the rig and to the list of checks, so both must outlive them.
    PageWriteSteps s;
    s.check = [&checks](PageWriteCheck c) {
        checks.push_back(c);
        return true;
    };
    s.hidCommand = [&rig](int handle, const CommandReport& report) {
        StatusResponse response{};
        // Handle 2 means the second device of a pair; every other number goes to the main one. The
        // handle is looked up at each call, so it must be open by then.
        platform::IHidDevice* device = handle == 2 ? rig.state.m_hDevice2.get() : rig.state.m_hDevice.get();
        // The response is dropped: the writer learns only whether the exchange worked.
        return ExecuteHidCommand(device, report, response);
    };
    s.airohaCommand = [&rig](AirohaReport& report) {
        AirohaReport answer{};
        return ExecuteAirohaCommand(rig.state.m_hDevice.get(), report, answer, rig.sim.clock());
    };
    // Refuses at once, so a product that took the DFU route would fail its test instead of passing
    // unwritten.
    s.viaDfuLibrary = [](const auto&) { return false; };
    return s;
}

// Turns either kind of report into a byte vector that can be compared with the device's record.
std::vector<std::uint8_t> bytes(const auto& report) { return {report.begin(), report.end()}; }

}  // namespace

TEST(PageWritersOnSimulatedDevices, FmRecordIsWrittenAndReadBack) {
    struct Case {
        std::uint16_t product;
        bool onSecond;  // the record goes to the pair's second device
        bool commit;
    } cases[] = {{0x4210, true, false}, {0x3110, false, false}, {0x5416, false, true},
                 {0x6510, false, false}, {0x6010, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        test::RecognitionRig rig;
        const sim::SimProduct p = rig.add(c.product);
        rig.readDirect(p);
        // Starts from what the device reported, so the fields not changed below are sent back with
        // their own values.
        device::CDeviceData edited = rig.state.m_data;
        edited.m_nFMRadioRegion = 4;
        // One zero lies within the first six presets, so an unused slot is also tested on the
        // product that takes only six.
        edited.m_naFMRadioPreset = {8750, 9850, 10120, 0, 10400, 8800, 0, 0, 0, 0};
        edited.m_nFMRadioRDS = 1;
        sim::SimCommandDevice& target = c.onSecond ? *p.second : *p.main;
        // Recognition has already talked to the device. Clearing its record here leaves only the
        // writer's reports for the comparison.
        target.clearRecord();
        std::vector<PageWriteCheck> checks;
        ASSERT_TRUE(WriteFmRadio(simSteps(rig, checks), c.product, edited));
        // The expected check comes from the product's plan, so this compares the writer with its
        // plan and not with fixed values.
        EXPECT_EQ(checks, std::vector<PageWriteCheck>{GetFmWritePlan(c.product).check});
        const FmWritePlan plan = GetFmWritePlan(c.product);
        const CommandReport report = MakeItemWriteReport(plan.item, FmRadioRecordWords(edited, plan.magic, plan.sixPresets));
        std::vector<sim::Report> expected{bytes(report)};
        // The commit is derived from the record report and must come after it.
        if (c.commit) expected.push_back(bytes(MakeCommitReport(report)));
        // Comparing the whole list fixes the order and the bytes, and rules out extra reports.
        EXPECT_EQ(target.written(), expected);

        // The handles are closed and the product is read anew, so the values below come from the
        // device and not from the edited copy.
        rig.state.CloseDeviceHandles();
        rig.readDirect(p);
        const auto& back = rig.state.m_data;
        EXPECT_EQ(back.m_nFMRadioMagicCode, plan.magic);
        EXPECT_EQ(back.m_nFMRadioRegion, 4);
        EXPECT_EQ(back.m_nFMRadioRDS, 1);
        // A record of six presets does not carry the last four, so only the sent ones are
        // compared.
        const std::size_t presets = plan.sixPresets ? 6 : 10;
        for (std::size_t i = 0; i < presets; ++i) EXPECT_EQ(back.m_naFMRadioPreset[i], edited.m_naFMRadioPreset[i]) << i;
        // The current frequency and preset travel back as they were read.
        EXPECT_EQ(back.m_nFMRadioCurrentFrequency, edited.m_nFMRadioCurrentFrequency);
        EXPECT_EQ(back.m_nFMRadioCurrentPreset, edited.m_nFMRadioCurrentPreset);
    }
}

TEST(PageWritersOnSimulatedDevices, SpeedDialsAreWrittenAndReadBack) {
    for (std::uint16_t product : {0x4210, 0x3110, 0x6804, 0x6510}) {
        SCOPED_TRACE(product);
        test::RecognitionRig rig;
        const sim::SimProduct p = rig.add(product);
        rig.readDirect(p);
        device::CDeviceData edited = rig.state.m_data;
        edited.m_strSpeedDial = {"+4917012345", "", "*21#"};
        std::vector<PageWriteCheck> checks;
        // A product has its device under main or under airoha, so each pointer is tested before
        // its record is cleared.
        if (p.main) p.main->clearRecord();
        if (p.airoha) p.airoha->clearRecord();
        ASSERT_TRUE(WriteSpeedDials(simSteps(rig, checks), product, edited));
        const SpeedDialWritePlan plan = GetSpeedDialWritePlan(product);
        std::vector<sim::Report> expected;
        for (int i = 0; i < 3; ++i) {
            if (plan.carrier == SpeedDialWritePlan::Carrier::Airoha) {
                AirohaReport r = MakeAirohaSpeedDialReport(i, edited.m_strSpeedDial[std::size_t(i)]);
                // Built in slot order, because the comparison below depends on the order.
                expected.push_back(bytes(r));
            } else {
                expected.push_back(bytes(MakeSpeedDialReport(static_cast<std::uint8_t>(plan.firstItem + i),
                                                             edited.m_strSpeedDial[std::size_t(i)], plan.emptyCount)));
            }
        }
        if (plan.carrier == SpeedDialWritePlan::Carrier::Airoha) {
            // Each write is followed by the polls that fetch its answer.
            std::vector<sim::Report> writes;
            // Byte 2 tells a write from a poll. The size is tested first, so a shorter report is
            // not read past its end.
            for (const auto& r : p.airoha->written())
                if (r.size() > 2 && r[2] == AIROHA_WRITE_BLOCK) writes.push_back(r);
            EXPECT_EQ(writes, expected);
        } else {
            // A HID device records nothing besides the three reports, so its whole record can be
            // compared unfiltered.
            EXPECT_EQ(p.main->written(), expected);
        }

        rig.state.CloseDeviceHandles();
        rig.readDirect(p);
        // The empty middle slot matters most: 0x4210 sends it with length 0, 0x3110 and 0x6510
        // with length 1 and a zero character, and each must come back as an empty string.
        EXPECT_EQ(rig.state.m_data.m_strSpeedDial, edited.m_strSpeedDial);
    }
}
