// SAVE on the settings page through the window on the simulator: the frame around the writer (busy state, status
// line, the two endings) and a fault sweep over each of its roads, in which every exchange or key write that fails,
// stays silent or loses the device ends with the page's values restored, the window not busy and nothing saved.
#include <QtTest>

#include "core/app/settings_writer.h"
#include "core/link/hid_transport.h"
#include "core/text/text.h"
#include "sim/dfu_scenarios.h"
#include "sim/hid_products.h"
#include "tests/support/fault_sweep.h"
#include "tests/support/main_window_harness.h"

using namespace zt;
using ui::CTovixDlg;

namespace {

std::uint16_t maker() { return support::ProgramSettings::defaults().makerVendorId; }

// The window as the failure's message box finds it.
struct WindowAtPrompt {
    std::array<std::string, text::kLanguageCount> status;
    bool alert = false;
    bool busy = true;
    device::CDeviceData data;  // the main window's record (the welcome page clears it afterwards)
    device::CDeviceData working;  // the page's working copy
    // The failure in every language on the alert colour, and the window no longer busy.
    bool failureShown(int nUsbProductId) const {
        for (int l = 0; l < text::kLanguageCount; ++l)
            if (status[static_cast<std::size_t>(l)] !=
                text::GetStatusFailure(5, nUsbProductId, l) + ". " + text::GetTextNotRecognizedDevice(l))
                return false;
        return alert && !busy;
    }
};
void watchPrompt(test::MainWindowHarness& h, WindowAtPrompt& at) {
    at = {};
    h.onPrompt = [&h, &at](ui::CPromptDialog&) {
        const auto& s = h.dlg->state();
        at.status = s.m_strStatus;
        at.alert = s.m_bStatusNormal == 0;
        at.busy = s.m_bBusy != 0;
        at.data = s.m_data;
        at.working = h.dlg->m_dlgDeviceSetting->WorkingCopy();
    };
}

// One window for a whole sweep; each run plugs a fresh device (the previous one is unplugged) and recognises it.
class SaveSweep : public test::SweepCase {
  public:
    enum class Road { Hid, Dfu };
    // edit: the user's change; same: whether a record holds that change.
    using Edit = std::function<void(device::CDeviceData&)>;
    using Same = std::function<bool(const device::CDeviceData&, const device::CDeviceData&)>;
    SaveSweep(test::MainWindowHarness& h, Road road, std::uint16_t product, int major, int minor, Edit edit, Same same)
        : h_(h),
          road_(road),
          product_(product),
          major_(major),
          minor_(minor),
          edit_(std::move(edit)),
          same_(std::move(same)) {}

    void setUp(test::FaultInjector& injector) override {
        unplugPrevious();
        CTovixDlg& dlg = *h_.dlg;
        dlg.GoToWelcome();
        if (road_ == Road::Hid) {
            sim::SimProduct p = sim::addSimulatedProduct(h_.sim.bus(), product_, maker());
            sim::setSimulatedFirmware(p, {major_, minor_});
            devices_ = {p.device};
            if (p.secondDevice >= 0) devices_.push_back(p.secondDevice);
        } else {
            unit_ = sim::plugApplicationUnit(h_.sim, maker(), product_, major_, minor_);
            // A build number, so that a version answer cut short reads as another version.
            unit_->setKey(0x02A4, {static_cast<std::uint8_t>(major_ * 10 + minor_), 0, 3, 0});
            devices_ = {h_.sim.bus().deviceCount() - 1};
        }
        dlg.state().m_nProductId = 0x4D10;
        dlg.GoToRecognition(1, nullptr, app::kSettingsPage);
        QCOMPARE_EQ(dlg.state().m_nPage.load(), int(app::kSettingsPage));
        QCOMPARE_EQ(dlg.state().m_nProductId.load(), int(product_));
        recorded_ = dlg.state().m_data;

        auto& page = *dlg.m_dlgDeviceSetting;
        edit_(page.WorkingCopy());
        edited_ = page.WorkingCopy();
        dlg.RefreshControls();

        // The writer's exchanges go through the injector; the recognition around it does not.
        hid_ = std::make_unique<test::FaultyHid>(h_.sim.bus(), injector, h_.sim.clock(), [this] { unplugAll(); });
        dfu_ =
            std::make_unique<test::FaultyDfuChannel>(h_.sim.dfu(), injector, h_.sim.clock(), [this] { unplugAll(); });
        usb_ = std::make_unique<test::FaultyUsbDeviceList>(h_.sim.bus(), injector);
        page.SetWriter([this, &dlg](const device::CDeviceData& working) {
            auto& s = dlg.state();
            // The handles of the recognition, opened again through the faulty layer.
            const bool two = s.m_hDevice2 != nullptr;
            s.m_hDevice = hid_->open(sim::SimUsbBus::interfacePath(devices_[0], 0));
            if (two) s.m_hDevice2 = hid_->open(sim::SimUsbBus::interfacePath(devices_.back(), 0));
            app::SettingsWriterContext context{s, *hid_, h_.sim.clock(), *dfu_, *usb_, maker()};
            started_ = h_.sim.clock().now();
            const bool ok = app::WriteBasicSettings(context, working);
            finished_ = h_.sim.clock().now();
            return ok;
        });
        h_.prompts.clear();
        h_.answer = app::IDOK;
        watchPrompt(h_, atPrompt_);
    }
    void run() override { h_.dlg->OnCommand(ui::IDC_ACTION); }
    platform::IClock::duration elapsed() override { return finished_ - started_; }
    platform::IClock::duration bound() override { return std::chrono::minutes(2); }
    void checkClean() override { QVERIFY(saved()); }
    void checkFaulted(test::Fault fault, int step, const test::FaultInjector::Exchange& exchange) override {
        const std::string where =
            std::string(test::faultName(fault)) + " at exchange " + std::to_string(step) + " (" + exchange.what + ")";
        // Two faults leave the exchange whole: a read that only drops answers already waiting before a request,
        // and a lost answer to a report of the Airoha form, whose answers are fetched by input-report polls. The
        // save may then succeed, and completely.
        const bool harmless = exchange.what.starts_with("poll ") ||
                              (fault == test::Fault::NoAnswer && road_ == Road::Hid && (product_ & 0xFF00) == 0x6800);
        if (harmless && saved()) return;
        const auto& s = h_.dlg->state();
        QVERIFY2(s.m_nPage == app::kWelcomePage, where.c_str());
        // Nothing taken as saved, the page back at what the device held, the user told.
        QVERIFY2(same_(atPrompt_.data, recorded_) && !same_(atPrompt_.data, edited_), where.c_str());
        QVERIFY2(same_(atPrompt_.working, recorded_), where.c_str());
        QVERIFY2(!same_(h_.dlg->m_dlgDeviceSetting->WorkingCopy(), edited_), where.c_str());
        QVERIFY2(h_.prompts.size() == 1 && h_.prompts[0].text == text::GetTextWrongDeviceConnected(0), where.c_str());
        QVERIFY2(failureShown(), where.c_str());
    }
    // The welcome page reached after a failure runs its update check, which keeps the window busy a moment.
    bool busy() override {
        return !QTest::qWaitFor([this] { return h_.dlg->state().m_bBusy == 0; }, 5000);
    }
    std::vector<std::filesystem::path> storedFolders() override { return {h_.dir.path()}; }

  private:
    bool failureShown() const { return atPrompt_.failureShown(h_.dlg->state().m_nUsbProductId); }
    // Recognition read the edited values back and page 5 shows them, with the success in the status line.
    bool saved() const {
        const auto& s = h_.dlg->state();
        return s.m_nPage == app::kSettingsPage && s.m_strStatus[0] == text::GetStatusSuccess(5, s.m_nUsbProductId, 0) &&
               same_(s.m_data, edited_) && h_.prompts.empty();
    }
    void unplugAll() {
        for (int d : devices_) h_.sim.bus().unplug(d);
        if (unit_) h_.sim.dfu().unplug(unit_);
    }
    void unplugPrevious() {
        unplugAll();
        devices_.clear();
        unit_.reset();
    }

    test::MainWindowHarness& h_;
    Road road_;
    std::uint16_t product_;
    int major_;
    int minor_;
    Edit edit_;
    Same same_;
    std::vector<int> devices_;
    std::shared_ptr<sim::SimDfuUnit> unit_;
    device::CDeviceData recorded_;
    device::CDeviceData edited_;
    std::unique_ptr<test::FaultyHid> hid_;
    std::unique_ptr<test::FaultyDfuChannel> dfu_;
    std::unique_ptr<test::FaultyUsbDeviceList> usb_;
    WindowAtPrompt atPrompt_;
    platform::IClock::time_point started_{};
    platform::IClock::time_point finished_{};
};

// Runs a sweep; its GoogleTest checks, made outside a GoogleTest test, land in the ad-hoc result, which must stay
// clean.
int RunSweepChecked(test::SweepCase& sweep) {
    const int failuresBefore = testing::UnitTest::GetInstance()->ad_hoc_test_result().total_part_count();
    const int runs = test::RunFaultSweep(sweep);
    const int failures = testing::UnitTest::GetInstance()->ad_hoc_test_result().total_part_count() - failuresBefore;
    return failures == 0 ? runs : -failures;
}

}  // namespace

class TestSettingsWriter : public QObject {
    Q_OBJECT

    std::unique_ptr<test::MainWindowHarness> h;

  private slots:
    void init() {
        h = std::make_unique<test::MainWindowHarness>();
        h->start();
    }
    void cleanup() { h.reset(); }

    // ACTION with a working device: the page's own writer, recognition reads the device back and page 5 returns.
    void actionSavesAndRecognitionReadsTheDeviceBack() {
        CTovixDlg& dlg = *h->dlg;
        sim::SimProduct p = sim::addSimulatedProduct(h->sim.bus(), 0x5580, maker());
        dlg.state().m_nProductId = 0x4D10;
        dlg.GoToRecognition(1, nullptr, app::kSettingsPage);
        QCOMPARE_EQ(dlg.state().m_nPage.load(), int(app::kSettingsPage));
        auto& page = *dlg.m_dlgDeviceSetting;
        page.WorkingCopy().m_nHandsfreeVOX ^= 1;
        const int expected = page.WorkingCopy().m_nHandsfreeVOX;
        dlg.RefreshControls();
        p.main->clearRecord();

        dlg.OnCommand(ui::IDC_ACTION);
        QCOMPARE_EQ(dlg.state().m_nPage.load(), int(app::kSettingsPage));
        QCOMPARE_EQ(dlg.state().m_bBusy.load(), 0);
        QCOMPARE(dlg.state().m_strStatus[0], text::GetStatusSuccess(5, dlg.state().m_nUsbProductId, 0));
        QCOMPARE_EQ(dlg.state().m_data.m_nHandsfreeVOX, expected);
        QCOMPARE_EQ(page.WorkingCopy().m_nHandsfreeVOX, expected);
        QVERIFY(h->prompts.empty());
        QVERIFY(!p.main->item(link::ITEM_BASIC_WORDS).value_or(std::vector<std::uint16_t>{}).empty());
    }

    // A failed write: the page back at the device's values, the failure in every language, then the welcome page.
    void aFailedSaveRevertsTellsAndGoesToTheWelcomePage() {
        CTovixDlg& dlg = *h->dlg;
        sim::SimProduct p = sim::addSimulatedProduct(h->sim.bus(), 0x5580, maker());
        dlg.state().m_nProductId = 0x4D10;
        dlg.GoToRecognition(1, nullptr, app::kSettingsPage);
        auto& page = *dlg.m_dlgDeviceSetting;
        page.WorkingCopy().m_nHandsfreeVOX ^= 1;
        const device::CDeviceData recorded = dlg.state().m_data;
        p.main->setStatus(link::COMMAND_SET_ITEM, 2);
        h->answer = app::IDOK;
        WindowAtPrompt atPrompt;
        watchPrompt(*h, atPrompt);

        dlg.OnCommand(ui::IDC_ACTION);
        QCOMPARE_EQ(dlg.state().m_nPage.load(), int(app::kWelcomePage));
        QTRY_COMPARE_EQ(dlg.state().m_bBusy.load(), 0);  // the welcome page's update check ends
        QVERIFY(atPrompt.failureShown(dlg.state().m_nUsbProductId));
        QVERIFY(!recorded.IsChanged(page.WorkingCopy(), false));
        QCOMPARE_EQ(h->prompts.size(), std::size_t{1});
        QCOMPARE(h->prompts[0].text, text::GetTextWrongDeviceConnected(0));
        QCOMPARE(h->prompts[0].buttons.size(), 1);
        QCOMPARE(h->prompts[0].buttons[0], QString::fromStdString(text::GetTextOk(0)));
    }

    void sweepOfTheHidRoads_data() {
        QTest::addColumn<int>("product");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("words");  // basic words 0 .. words - 1 are changed
        QTest::newRow("pair, both modules checked") << 0x4210 << 1 << 2 << 10;
        QTest::newRow("headset status, QCC item") << 0x6510 << 1 << 0 << 2;
        QTest::newRow("firmware checked") << 0x3110 << 2 << 1 << 4;
        QTest::newRow("Airoha block") << 0x6801 << 1 << 0 << 3;
    }
    void sweepOfTheHidRoads() {
        QFETCH(int, product);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, words);
        const auto edit = [words](device::CDeviceData& d) {
            for (int k = 0; k < words; ++k) d.m_naBasicSettingWujarn[static_cast<std::size_t>(k)] ^= 0x0001;
        };
        const auto same = [words](const device::CDeviceData& a, const device::CDeviceData& b) {
            return std::equal(a.m_naBasicSettingWujarn.begin(), a.m_naBasicSettingWujarn.begin() + words,
                              b.m_naBasicSettingWujarn.begin());
        };
        SaveSweep sweep(*h, SaveSweep::Road::Hid, static_cast<std::uint16_t>(product), major, minor, edit, same);
        QVERIFY(RunSweepChecked(sweep) > 0);
    }

    void sweepOfTheFeatureWordWithCommits() {
        // Item 4 with its commit, then the VOX word with its own.
        const auto edit = [](device::CDeviceData& d) {
            d.m_nHandsfreeVOX ^= 1;
            d.m_naBasicSettingZandrelVOXSensitivity[0] ^= 0x0001;
        };
        const auto same = [](const device::CDeviceData& a, const device::CDeviceData& b) {
            return a.m_nHandsfreeVOX == b.m_nHandsfreeVOX &&
                   a.m_naBasicSettingZandrelVOXSensitivity[0] == b.m_naBasicSettingZandrelVOXSensitivity[0];
        };
        // Firmware 2.0: a device whose version request fails is taken as 1.0.0.0.
        SaveSweep sweep(*h, SaveSweep::Road::Hid, 0x5410, 2, 0, edit, same);
        QVERIFY(RunSweepChecked(sweep) > 0);
    }

    void sweepOfTheDfuRoad_data() {
        QTest::addColumn<int>("product");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::newRow("VOX keys below 4.0") << 0x4D30 << 3 << 2;
        QTest::newRow("feature word") << 0x4D35 << 1 << 3;
        QTest::newRow("gain and timeout") << 0x5210 << 2 << 1;
    }
    void sweepOfTheDfuRoad() {
        QFETCH(int, product);
        QFETCH(int, major);
        QFETCH(int, minor);
        const auto edit = [](device::CDeviceData& d) {
            d.m_nHandsfreeVOX ^= 1;
            d.m_nIntercomVOX ^= 1;
            d.m_nEDR ^= 1;
            d.m_nRadioTransmitGain = d.m_nRadioTransmitGain == 17 ? 12 : 17;
            d.m_nAudioChannelTimeout = d.m_nAudioChannelTimeout == 30 ? 31 : 30;
        };
        const bool transmit = product == 0x5210;
        const auto same = [transmit](const device::CDeviceData& a, const device::CDeviceData& b) {
            if (transmit)
                return a.m_nRadioTransmitGain == b.m_nRadioTransmitGain &&
                       a.m_nAudioChannelTimeout == b.m_nAudioChannelTimeout;
            return a.m_nHandsfreeVOX == b.m_nHandsfreeVOX && a.m_nIntercomVOX == b.m_nIntercomVOX &&
                   a.m_nEDR == b.m_nEDR;
        };
        SaveSweep sweep(*h, SaveSweep::Road::Dfu, static_cast<std::uint16_t>(product), major, minor, edit, same);
        QVERIFY(RunSweepChecked(sweep) > 0);
    }
};

QTEST_MAIN(TestSettingsWriter)
#include "tst_settings_writer.moc"
