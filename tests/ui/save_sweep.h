#pragma once
// A fault sweep of SAVE through the window on the simulator, for any of the settings pages (5, 6, 7): each run
// plugs a fresh device, recognises it, enters the page, makes the user's change and presses ACTION, with the
// writer's exchanges going through the fault injectors. The clean run must save and read the change back; a run
// with a fault must end on the welcome page with the page's values back at what the device held (its working copy
// and what its controls show), the failure told in every language and the window not busy.
#include <QtTest>
#include <functional>

#include "core/app/settings_writer.h"
#include "core/text/text.h"
#include "sim/dfu_scenarios.h"
#include "sim/hid_products.h"
#include "tests/support/fault_sweep.h"
#include "tests/support/main_window_harness.h"

namespace zt::test {

inline std::uint16_t sweepMaker() { return support::ProgramSettings::defaults().makerVendorId; }

// The window as the failure's message box finds it.
struct WindowAtPrompt {
    std::array<std::string, text::kLanguageCount> status;
    bool alert = false;
    bool busy = true;
    device::CDeviceData data;  // the main window's record (the welcome page clears it afterwards)
    device::CDeviceData working;  // the page's working copy
    bool showsWorking = false;  // the page's controls show its working copy
    // The failure of page nPage in every language on the alert colour, and the window no longer busy.
    bool failureShown(int nPage, int nUsbProductId) const {
        for (int l = 0; l < text::kLanguageCount; ++l)
            if (status[static_cast<std::size_t>(l)] !=
                text::GetStatusFailure(nPage, nUsbProductId, l) + ". " + text::GetTextNotRecognizedDevice(l))
                return false;
        return alert && !busy;
    }
};
// shows: whether the page's controls show a record (always true when not given).
inline void watchPrompt(MainWindowHarness& h, WindowAtPrompt& at, int nPage = 5,
                        std::function<bool(const device::CDeviceData&)> shows = {}) {
    at = {};
    h.onPrompt = [&h, &at, nPage, shows](ui::CPromptDialog&) {
        const auto& s = h.dlg->state();
        at.status = s.m_strStatus;
        at.alert = s.m_bStatusNormal == 0;
        at.busy = s.m_bBusy != 0;
        at.data = s.m_data;
        at.working = h.dlg->SettingsPage(nPage)->WorkingCopy();
        at.showsWorking = !shows || shows(at.working);
    };
}

// The page a sweep saves on: its number, its writer given the faulty world, and how its controls are checked.
struct SavePage {
    int number = 5;
    std::function<bool(app::SettingsWriterContext&, const device::CDeviceData&)> writer =
        [](app::SettingsWriterContext& c, const device::CDeviceData& d) { return app::WriteBasicSettings(c, d); };
    // Whether the page's controls show a record (not checked when not given).
    std::function<bool(const device::CDeviceData&)> shows;
    // Lays the page out again after the change was made in its working copy, so that its controls show it.
    std::function<void()> showEdit;
};

// One window for a whole sweep; each run plugs a fresh device (the previous one is unplugged) and recognises it.
class SaveSweep : public SweepCase {
  public:
    enum class Road { Hid, Dfu };
    // edit: the user's change; same: whether a record holds that change.
    using Edit = std::function<void(device::CDeviceData&)>;
    using Same = std::function<bool(const device::CDeviceData&, const device::CDeviceData&)>;
    using Page = SavePage;

    SaveSweep(MainWindowHarness& h, Road road, std::uint16_t product, int major, int minor, Edit edit, Same same,
              Page page = {})
        : h_(h),
          road_(road),
          product_(product),
          major_(major),
          minor_(minor),
          edit_(std::move(edit)),
          same_(std::move(same)),
          page_(std::move(page)) {}

    void setUp(FaultInjector& injector) override {
        unplugPrevious();
        ui::CTovixDlg& dlg = *h_.dlg;
        dlg.GoToWelcome();
        if (road_ == Road::Hid) {
            sim::SimProduct p = sim::addSimulatedProduct(h_.sim.bus(), product_, sweepMaker());
            sim::setSimulatedFirmware(p, {major_, minor_});
            devices_ = {p.device};
            if (p.secondDevice >= 0) devices_.push_back(p.secondDevice);
        } else {
            unit_ = sim::plugApplicationUnit(h_.sim, sweepMaker(), product_, major_, minor_);
            // A build number, so that a version answer cut short reads as another version.
            unit_->setKey(0x02A4, {static_cast<std::uint8_t>(major_ * 10 + minor_), 0, 3, 0});
            devices_ = {h_.sim.bus().deviceCount() - 1};
        }
        dlg.state().m_nProductId = 0x4D10;
        dlg.GoToRecognition(1, nullptr, page_.number);
        QCOMPARE_EQ(dlg.state().m_nPage.load(), page_.number);
        QCOMPARE_EQ(dlg.state().m_nProductId.load(), int(product_));
        recorded_ = dlg.state().m_data;

        ui::CSettingsPageBase& page = this->page();
        edit_(page.WorkingCopy());
        edited_ = page.WorkingCopy();
        if (page_.showEdit) page_.showEdit();
        dlg.RefreshControls();

        // The writer's exchanges go through the injector; the recognition around it does not.
        hid_ = std::make_unique<FaultyHid>(h_.sim.bus(), injector, h_.sim.clock(), [this] { unplugAll(); });
        dfu_ = std::make_unique<FaultyDfuChannel>(h_.sim.dfu(), injector, h_.sim.clock(), [this] { unplugAll(); });
        usb_ = std::make_unique<FaultyUsbDeviceList>(h_.sim.bus(), injector);
        page.SetWriter([this, &dlg](const device::CDeviceData& working) {
            auto& s = dlg.state();
            // The handles of the recognition, opened again through the faulty layer.
            const bool two = s.m_hDevice2 != nullptr;
            s.m_hDevice = hid_->open(sim::SimUsbBus::interfacePath(devices_[0], 0));
            if (two) s.m_hDevice2 = hid_->open(sim::SimUsbBus::interfacePath(devices_.back(), 0));
            app::SettingsWriterContext context{s, *hid_, h_.sim.clock(), *dfu_, *usb_, sweepMaker()};
            started_ = h_.sim.clock().now();
            const bool ok = page_.writer(context, working);
            finished_ = h_.sim.clock().now();
            return ok;
        });
        h_.prompts.clear();
        h_.answer = app::IDOK;
        watchPrompt(h_, atPrompt_, page_.number, page_.shows);
    }
    void run() override { h_.dlg->OnCommand(ui::IDC_ACTION); }
    platform::IClock::duration elapsed() override { return finished_ - started_; }
    platform::IClock::duration bound() override { return std::chrono::minutes(2); }
    void checkClean() override { QVERIFY(saved()); }
    void checkFaulted(Fault fault, int step, const FaultInjector::Exchange& exchange) override {
        const std::string where =
            std::string(faultName(fault)) + " at exchange " + std::to_string(step) + " (" + exchange.what + ")";
        // Two faults leave the exchange whole: a read that only drops answers already waiting before a request,
        // and a lost answer to a report of the Airoha form, whose answers are fetched by input-report polls. The
        // save may then succeed, and completely.
        const bool harmless = exchange.what.starts_with("poll ") ||
                              (fault == Fault::NoAnswer && road_ == Road::Hid && (product_ & 0xFF00) == 0x6800);
        if (harmless && saved()) return;
        const auto& s = h_.dlg->state();
        QVERIFY2(s.m_nPage == app::kWelcomePage, where.c_str());
        // Nothing taken as saved, the page back at what the device held, the user told.
        QVERIFY2(same_(atPrompt_.data, recorded_) && !same_(atPrompt_.data, edited_), where.c_str());
        QVERIFY2(same_(atPrompt_.working, recorded_), where.c_str());
        QVERIFY2(atPrompt_.showsWorking, where.c_str());
        QVERIFY2(!same_(page().WorkingCopy(), edited_), where.c_str());
        QVERIFY2(h_.prompts.size() == 1 && h_.prompts[0].text == text::GetTextWrongDeviceConnected(0), where.c_str());
        QVERIFY2(failureShown(), where.c_str());
    }
    // The welcome page reached after a failure runs its update check, which keeps the window busy a moment.
    bool busy() override {
        return !QTest::qWaitFor([this] { return h_.dlg->state().m_bBusy == 0; }, 5000);
    }
    std::vector<std::filesystem::path> storedFolders() override { return {h_.dir.path()}; }

  private:
    ui::CSettingsPageBase& page() { return *h_.dlg->SettingsPage(page_.number); }
    bool failureShown() const { return atPrompt_.failureShown(page_.number, h_.dlg->state().m_nUsbProductId); }
    // Recognition read the edited values back and the page shows them, with the success in the status line.
    bool saved() const {
        const auto& s = h_.dlg->state();
        return s.m_nPage == page_.number &&
               s.m_strStatus[0] == text::GetStatusSuccess(page_.number, s.m_nUsbProductId, 0) &&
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

    MainWindowHarness& h_;
    Road road_;
    std::uint16_t product_;
    int major_;
    int minor_;
    Edit edit_;
    Same same_;
    Page page_;
    std::vector<int> devices_;
    std::shared_ptr<sim::SimDfuUnit> unit_;
    device::CDeviceData recorded_;
    device::CDeviceData edited_;
    std::unique_ptr<FaultyHid> hid_;
    std::unique_ptr<FaultyDfuChannel> dfu_;
    std::unique_ptr<FaultyUsbDeviceList> usb_;
    WindowAtPrompt atPrompt_;
    platform::IClock::time_point started_{};
    platform::IClock::time_point finished_{};
};

// Runs a sweep; its GoogleTest checks, made outside a GoogleTest test, land in the ad-hoc result, which must stay
// clean. The number of faulted runs, or minus the number of failed checks.
inline int RunSweepChecked(SweepCase& sweep) {
    const int failuresBefore = testing::UnitTest::GetInstance()->ad_hoc_test_result().total_part_count();
    const int runs = RunFaultSweep(sweep);
    const int failures = testing::UnitTest::GetInstance()->ad_hoc_test_result().total_part_count() - failuresBefore;
    return failures == 0 ? runs : -failures;
}

}  // namespace zt::test
