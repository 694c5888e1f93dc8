// The FM-radio and speed-dial writers in the save frame, on the simulator: one product of every row gets its
// check, the exact reports or key writes, and the recognition that follows reads back what was written. Every
// exchange or key write failed in turn fails the write (tests/core/link/test_page_writers.cpp).
#include <gtest/gtest.h>

#include "core/app/page_settings_writers.h"
#include "core/link/hid_discovery.h"
#include "sim/dfu_scenarios.h"
#include "tests/core/app/writer_rig.h"

using namespace zt;
using link::SaveCheck;
using Bytes = std::vector<std::uint8_t>;
using Write = sim::SimDfuUnit::Write;
using test::maker;
using test::WriterRig;

namespace {

Bytes bytes(const auto& report) { return {report.begin(), report.end()}; }

// The item writes and commits, or the Airoha block writes, a device took, in order.
std::vector<Bytes> settingWrites(const sim::SimHidDevice& device) {
    std::vector<Bytes> found;
    for (const auto& r : device.written()) {
        const bool command = r.size() == link::kCommandReportSize &&
                             (r[1] == link::COMMAND_SET_ITEM || r[1] == link::COMMAND_COMMIT_ITEM);
        const bool airoha = r.size() == link::kAirohaReportSize && r[2] == link::AIROHA_WRITE_BLOCK;
        if (command || airoha) found.push_back(r);
    }
    return found;
}

bool searchable(int product) { return link::GetHidTreatment(product) != link::HidTreatment::None; }

// The product recognised as the wizard does, or its handles opened directly when the HID search does not take it.
void recognise(WriterRig& rig, const sim::SimProduct& p) {
    if (searchable(p.productId)) rig.recognize();
    else rig.readDirect(p);
    ASSERT_EQ(rig.state.m_nProductId, p.productId);
}

// The write as SAVE runs it; a product the search does not take skips the check, which starts with that search.
bool save(WriterRig& rig, bool fm, const device::CDeviceData& edited) {
    link::PageWriteSteps steps = app::MakePageWriteSteps(rig.writer);
    if (!searchable(rig.state.m_nProductId)) {
        const auto check = steps.check;
        steps.check = [check](SaveCheck c) { return c == SaveCheck::HeadsetStatus ? check(c) : true; };
    }
    return fm ? link::WriteFmRadio(steps, rig.state.m_nProductId, edited)
              : link::WriteSpeedDials(steps, rig.state.m_nProductId, edited);
}

void editFm(device::CDeviceData& d) {
    d.m_nFMRadioRegion = 4;
    d.m_naFMRadioPreset = {8750, 9850, 10120, 0, 10400, 8800, 0, 0, 0, 9000};
    d.m_nFMRadioRDS = 1;
}

}  // namespace

TEST(PageSettingsWriters, EveryFmRowSendsItsRecordAndRecognitionReadsItBack) {
    // One product of each row and form: the pairs, item 0x15 (with and without commit), item 0x44, six presets.
    for (std::uint16_t product : {0x4210, 0x3110, 0x5416, 0x6510, 0x6010}) {
        SCOPED_TRACE(product);
        WriterRig rig;
        const sim::SimProduct p = rig.add(product);
        recognise(rig, p);
        device::CDeviceData edited = rig.state.m_data;
        editFm(edited);
        const link::FmWritePlan plan = link::GetFmWritePlan(product);
        sim::SimCommandDevice& target = plan.handle == 2 && p.second ? *p.second : *p.main;
        target.clearRecord();
        ASSERT_TRUE(save(rig, true, edited));
        const link::CommandReport report =
            link::MakeItemWriteReport(plan.item, link::FmRadioRecordWords(edited, plan.magic, plan.sixPresets));
        std::vector<Bytes> expected{bytes(report)};
        if (plan.commit) expected.push_back(bytes(link::MakeCommitReport(report)));
        EXPECT_EQ(settingWrites(target), expected);

        recognise(rig, p);
        const auto& back = rig.state.m_data;
        EXPECT_EQ(back.m_nFMRadioRegion, 4);
        EXPECT_EQ(back.m_nFMRadioRDS, 1);
        for (std::size_t i = 0; i < (plan.sixPresets ? 6u : 10u); ++i)
            EXPECT_EQ(back.m_naFMRadioPreset[i], edited.m_naFMRadioPreset[i]) << i;
        EXPECT_EQ(back.m_nFMRadioCurrentFrequency, edited.m_nFMRadioCurrentFrequency);
    }
}

TEST(PageSettingsWriters, ADfuUnitOfAnFmProductTakesTheWholeKey) {
    WriterRig rig;
    auto unit = sim::plugApplicationUnit(rig.sim, maker(), 0x5050, 4, 2);
    rig.recognize();
    device::CDeviceData edited = rig.state.m_data;
    editFm(edited);
    unit->clearWrites();
    ASSERT_TRUE(app::WriteFmRadioSettings(rig.writer, edited));
    const auto value = link::FmRadioKeyValue(edited, link::kFmRecordMagic);
    EXPECT_EQ(unit->writes(), (std::vector<Write>{{0x029F, Bytes(value.begin(), value.end())}}));
    rig.recognize();
    EXPECT_EQ(rig.state.m_data.m_naFMRadioPreset, edited.m_naFMRadioPreset);
    EXPECT_EQ(rig.state.m_data.m_nFMRadioRegion, 4);
}

TEST(PageSettingsWriters, EverySpeedDialRowSendsTheNumbersAndRecognitionReadsThemBack) {
    for (std::uint16_t product : {0x4210, 0x3110, 0x6804, 0x6510}) {
        SCOPED_TRACE(product);
        WriterRig rig;
        const sim::SimProduct p = rig.add(product);
        recognise(rig, p);
        device::CDeviceData edited = rig.state.m_data;
        edited.m_strSpeedDial = {"+4917012345", "", "*21#"};
        sim::SimHidDevice& target = p.airoha ? static_cast<sim::SimHidDevice&>(*p.airoha) : *p.main;
        target.clearRecord();
        ASSERT_TRUE(save(rig, false, edited));
        const link::SpeedDialWritePlan plan = link::GetSpeedDialWritePlan(product);
        std::vector<Bytes> expected;
        for (int i = 0; i < 3; ++i) {
            const std::string& number = edited.m_strSpeedDial[std::size_t(i)];
            if (plan.carrier == link::SpeedDialWritePlan::Carrier::Airoha)
                expected.push_back(bytes(link::MakeAirohaSpeedDialReport(i, number)));
            else
                expected.push_back(
                    bytes(link::MakeSpeedDialReport(static_cast<std::uint8_t>(plan.firstItem + i), number, plan.emptyCount)));
        }
        EXPECT_EQ(settingWrites(target), expected);
        recognise(rig, p);
        EXPECT_EQ(rig.state.m_data.m_strSpeedDial, edited.m_strSpeedDial);
    }
}

TEST(PageSettingsWriters, ADfuUnitTakesAllThreeSpeedDialKeys) {
    WriterRig rig;
    auto unit = sim::plugApplicationUnit(rig.sim, maker(), 0x4D10, 4, 2);
    rig.recognize();
    device::CDeviceData edited = rig.state.m_data;
    edited.m_strSpeedDial = {"123", "", "*#"};
    unit->clearWrites();
    ASSERT_TRUE(app::WriteSpeedDialSettings(rig.writer, edited));
    std::vector<Write> expected;
    for (std::size_t i = 0; i < 3; ++i) {
        const auto value = link::SpeedDialKeyValue(edited.m_strSpeedDial[i]);
        expected.push_back({static_cast<std::uint16_t>(0x2280 + i), Bytes(value.begin(), value.end())});
    }
    EXPECT_EQ(unit->writes(), expected);
}

