// The FM-radio and speed-dial writers in the save frame, on the simulator: one product of every row gets its
// check, the exact reports or key writes, and the recognition that follows reads back what was written. A fault
// sweep fails every exchange or key write of each row in turn, on the simulator's HID bus and DFU channel: each
// fault fails the write, which the page then ends with its failure (tests/ui/tst_page_writer_sweeps.cpp shows
// the page).
#include <gtest/gtest.h>

#include "core/app/page_settings_writers.h"
#include "core/device/setting_pages.h"
#include "core/link/hid_discovery.h"
#include "sim/dfu_scenarios.h"
#include "tests/core/app/writer_rig.h"
#include "tests/support/fault_sweep.h"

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

// The FM writer's last row: a unit on the DFU channel whose product keeps no FM record is found and checked as
// for any write, and given no key; the save succeeds. A product with neither an FM report nor a unit on the DFU
// channel (0x6310 is a HID headset) is written nothing, and that is a failed save, not a successful one.
TEST(PageSettingsWriters, ADfuUnitWithoutAnFmRecordGetsNoKeyAndTheSaveSucceeds) {
    struct Case {
        std::uint16_t product;
        int major;
        int minor;
    } cases[] = {{0x4D10, 4, 3}, {0x4D35, 1, 3}, {0x5310, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        WriterRig rig;
        std::vector<std::shared_ptr<sim::SimDfuUnit>> units;
        if (c.product == 0x5310) {
            const auto modules = sim::plugTwoModuleUnit(rig.sim, maker(), true);
            units.assign(modules.begin(), modules.end());
        } else {
            units.push_back(sim::plugApplicationUnit(rig.sim, maker(), c.product, c.major, c.minor));
        }
        rig.recognize();
        ASSERT_EQ(rig.state.m_nProductId, c.product);
        const device::CDeviceData recorded = rig.state.m_data;
        device::CDeviceData edited = recorded;
        editFm(edited);
        for (auto& unit : units) unit->clearWrites();
        EXPECT_TRUE(app::WriteFmRadioSettings(rig.writer, edited));
        for (auto& unit : units) EXPECT_TRUE(unit->writes().empty());
        rig.recognize();
        EXPECT_EQ(rig.state.m_data.m_naFMRadioPreset, recorded.m_naFMRadioPreset);
    }

    WriterRig rig;
    const sim::SimProduct headset = rig.add(0x6310);
    recognise(rig, headset);
    device::CDeviceData edited = rig.state.m_data;
    editFm(edited);
    headset.main->clearRecord();
    EXPECT_FALSE(app::WriteFmRadioSettings(rig.writer, edited));
    EXPECT_TRUE(settingWrites(*headset.main).empty());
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


// The speed-dial page of a DFU unit is offered from the firmware at which recognition reads the three keys: the
// numbers written come back. At 4.2 a unit of the first group keeps no numbers the program reads, and has no
// speed-dial page.
TEST(PageSettingsWriters, TheSpeedDialKeysOfADfuUnitComeBackFromRecognition) {
    struct Case {
        std::uint16_t product;
        int major;
        int minor;
        bool page;
    } cases[] = {{0x4D10, 4, 3, true}, {0x4D10, 5, 0, true}, {0x4D35, 1, 3, true}, {0x4D10, 4, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.product << " " << c.major << "." << c.minor);
        WriterRig rig;
        sim::plugApplicationUnit(rig.sim, maker(), c.product, c.major, c.minor);
        rig.recognize();
        const auto& kinds = rig.state.m_anSettingPageKind;
        const bool offered =
            std::find(kinds.begin(), kinds.begin() + rig.state.m_nSettingPageCount,
                      device::SettingPageKind::kSpeedDial) != kinds.begin() + rig.state.m_nSettingPageCount;
        EXPECT_EQ(offered, c.page);
        device::CDeviceData edited = rig.state.m_data;
        edited.m_strSpeedDial = {"+4917012345", "", "12345678901234567890"};
        ASSERT_TRUE(app::WriteSpeedDialSettings(rig.writer, edited));
        rig.recognize();
        const std::array<std::string, 3> none{};
        EXPECT_EQ(rig.state.m_data.m_strSpeedDial, c.page ? edited.m_strSpeedDial : none);
    }
}

namespace {

// One writer's save under a sweep: each run builds a fresh rig, recognises the product (or opens its handles
// directly) and writes with the HID bus, the DFU channel and the USB list behind the fault injectors.
class PageWriterSweep : public test::SweepCase {
  public:
    enum class Road { Hid, Dfu };
    PageWriterSweep(bool fm, Road road, std::uint16_t product, int major, int minor)
        : fm_(fm), road_(road), product_(product), major_(major), minor_(minor) {}
    // The rig's handles are the faulty layer's: they go first.
    ~PageWriterSweep() override { rig_.reset(); }

    void setUp(test::FaultInjector& injector) override {
        rig_ = std::make_unique<WriterRig>();
        std::vector<int> devices;
        if (road_ == Road::Hid) {
            simulated_ = rig_->add(product_);
            sim::setSimulatedFirmware(simulated_, {major_, minor_});
            recognise(*rig_, simulated_);
            devices = {simulated_.device};
            if (simulated_.secondDevice >= 0 && simulated_.second) devices.push_back(simulated_.secondDevice);
        } else {
            unit_ = sim::plugApplicationUnit(rig_->sim, maker(), product_, major_, minor_);
            // A build number, so that a version answer cut short reads as another version.
            unit_->setKey(0x02A4, {static_cast<std::uint8_t>(major_ * 10 + minor_), 0, 3, 0});
            rig_->recognize();
        }
        ASSERT_EQ(rig_->state.m_nProductId, product_);
        edited_ = rig_->state.m_data;
        if (fm_) editFm(edited_);
        else edited_.m_strSpeedDial = {"+4917012345", "", "*21#"};

        const auto unplug = [this, devices] {
            for (int d : devices) rig_->sim.bus().unplug(d);
            if (unit_) rig_->sim.dfu().unplug(unit_);
        };
        hid_ = std::make_unique<test::FaultyHid>(rig_->sim.bus(), injector, rig_->sim.clock(), unplug);
        dfu_ = std::make_unique<test::FaultyDfuChannel>(rig_->sim.dfu(), injector, rig_->sim.clock(), unplug);
        usb_ = std::make_unique<test::FaultyUsbDeviceList>(rig_->sim.bus(), injector);
        // The handles of the recognition, opened again through the faulty layer.
        auto& s = rig_->state;
        if (!devices.empty()) s.m_hDevice = hid_->open(sim::SimUsbBus::interfacePath(devices[0], 0));
        if (devices.size() > 1) s.m_hDevice2 = hid_->open(sim::SimUsbBus::interfacePath(devices[1], 0));
        context_ = std::make_unique<app::SettingsWriterContext>(
            app::SettingsWriterContext{s, *hid_, rig_->sim.clock(), *dfu_, *usb_, maker()});
    }
    void run() override {
        const auto start = rig_->sim.clock().now();
        link::PageWriteSteps steps = app::MakePageWriteSteps(*context_);
        if (!searchable(product_)) {
            const auto check = steps.check;
            steps.check = [check](SaveCheck c) { return c == SaveCheck::HeadsetStatus ? check(c) : true; };
        }
        written_ = fm_ ? link::WriteFmRadio(steps, product_, edited_) : link::WriteSpeedDials(steps, product_, edited_);
        elapsed_ = rig_->sim.clock().now() - start;
    }
    platform::IClock::duration elapsed() override { return elapsed_; }
    platform::IClock::duration bound() override { return std::chrono::minutes(2); }
    void checkClean() override {
        EXPECT_TRUE(written_);
        // Recognition reads the change back.
        context_.reset();
        rig_->state.CloseDeviceHandles();
        if (road_ == Road::Hid) recognise(*rig_, simulated_);
        else rig_->recognize();
        EXPECT_TRUE(same(rig_->state.m_data, edited_));
    }
    void checkFaulted(test::Fault fault, int step, const test::FaultInjector::Exchange& exchange) override {
        // A poll only drops answers waiting before a request, and an Airoha answer lost to a read is fetched by
        // the next input-report poll: the write may then go through whole.
        const bool harmless = exchange.what.starts_with("poll ") ||
                              (fault == test::Fault::NoAnswer && (product_ & 0xFF00) == 0x6800);
        if (harmless && written_) return;
        EXPECT_FALSE(written_) << test::faultName(fault) << " at exchange " << step << " (" << exchange.what << ")";
    }
    bool busy() override { return false; }
    std::vector<std::filesystem::path> storedFolders() override { return {}; }

  private:
    bool same(const device::CDeviceData& a, const device::CDeviceData& b) const {
        if (!fm_) return a.m_strSpeedDial == b.m_strSpeedDial;
        const auto presets = static_cast<std::ptrdiff_t>(link::GetFmWritePlan(product_).sixPresets ? 6 : 10);
        return a.m_nFMRadioRegion == b.m_nFMRadioRegion && a.m_nFMRadioRDS == b.m_nFMRadioRDS &&
               std::equal(a.m_naFMRadioPreset.begin(), a.m_naFMRadioPreset.begin() + presets,
                          b.m_naFMRadioPreset.begin());
    }

    bool fm_;
    Road road_;
    std::uint16_t product_;
    int major_;
    int minor_;
    std::unique_ptr<WriterRig> rig_;
    sim::SimProduct simulated_;
    std::shared_ptr<sim::SimDfuUnit> unit_;
    device::CDeviceData edited_;
    std::unique_ptr<test::FaultyHid> hid_;
    std::unique_ptr<test::FaultyDfuChannel> dfu_;
    std::unique_ptr<test::FaultyUsbDeviceList> usb_;
    std::unique_ptr<app::SettingsWriterContext> context_;
    bool written_ = false;
    platform::IClock::duration elapsed_{};
};

struct SweepRow {
    bool fm;
    PageWriterSweep::Road road;
    std::uint16_t product;
    int major;
    int minor;
};

}  // namespace

TEST(PageSettingsWriters, EveryFaultedExchangeOfAWriterRowFailsTheWrite) {
    using Road = PageWriterSweep::Road;
    // One product of each road. FM: the pair's second handle, item 0x15 with and without its commit, item 0x44
    // after the headset status, the six-preset form, the key on the DFU channel. Speed dial: the pair (count 0 for
    // none), item 0x5A, the Airoha blocks, item 0x37 after the headset status, item 0x5A of a download-mode
    // headset, the three keys on the DFU channel. (The download-mode headset is checked by its version: at 1.1,
    // since a version exchange that fails counts as 1.0.0.0 and so passes the check of a unit recorded at 1.0.)
    const SweepRow rows[] = {
        {true, Road::Hid, 0x4210, 1, 2},  {true, Road::Hid, 0x3110, 3, 1},  {true, Road::Hid, 0x5416, 2, 0},
        {true, Road::Hid, 0x6510, 1, 0},  {true, Road::Hid, 0x6010, 1, 1},  {true, Road::Dfu, 0x5050, 4, 3},
        {false, Road::Hid, 0x4210, 1, 2}, {false, Road::Hid, 0x3110, 3, 1}, {false, Road::Hid, 0x6804, 1, 0},
        {false, Road::Hid, 0x6510, 1, 0}, {false, Road::Hid, 0x6010, 1, 1}, {false, Road::Dfu, 0x4D30, 4, 3},
    };
    for (const SweepRow& r : rows) {
        SCOPED_TRACE(testing::Message() << (r.fm ? "FM " : "speed dial ") << std::hex << r.product);
        PageWriterSweep sweep(r.fm, r.road, r.product, r.major, r.minor);
        EXPECT_GT(test::RunFaultSweep(sweep), 0);
    }
}
