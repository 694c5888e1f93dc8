// Fault sweeps over whole updates through the dispatcher, the progress tick and the finish timer: a DFU unit's
// update with every USB list, DFU channel and key exchange faulted in turn, and a download-mode device's restore
// with every HID exchange faulted. Each run ends with the window free, either updated or with its failure text.
#include <gtest/gtest.h>

#include "core/firmware/settings_archive.h"
#include "sim/hid_products.h"
#include "tests/core/app/update_rig.h"
#include "tests/support/fault_sweep.h"

// Its own namespace: the test files of this folder compile as one unit.
namespace test_update_sweep {

using namespace zt;
namespace fs = std::filesystem;

namespace {

constexpr int kRunSeconds = 900;

class UpdateSweep : public test::SweepCase {
  public:
    platform::IClock::duration elapsed() override { return rig_->sim.clock().now() - start_; }
    platform::IClock::duration bound() override { return std::chrono::seconds(kRunSeconds + 60); }
    bool busy() override { return rig_->state.m_bBusy != 0; }
    void tearDown() override { rig_.reset(); }
    void run() override {
        rig_->start(file_);
        EXPECT_TRUE(rig_->run(kRunSeconds));
    }
    void checkClean() override {
        EXPECT_EQ(rig_->host.recognitionPage, rig_->state.m_nPage.load());
        EXPECT_EQ(rig_->statusLine(), text::GetStatusSuccess(rig_->state.m_nPage, rig_->state.m_nUsbProductId, 0));
    }
    void checkBackWithOldVersion() {
        EXPECT_TRUE(updated()) << "the device took the whole update";
        EXPECT_EQ(rig_->host.recognitionPage, 0);
        EXPECT_EQ(rig_->statusLine(), text::GetStatusFailure(rig_->state.m_nPage, rig_->state.m_nUsbProductId, 0) +
                                          ". " + text::GetTextCannotUpdateFirmware(0));
        EXPECT_FALSE(busy());
    }
    void checkFaulted(test::Fault, int, const test::FaultInjector::Exchange&) override {
        if (rig_->host.recognitionPage != 0) {
            EXPECT_TRUE(updated()) << "success only for a device that took its firmware";
        } else {
            EXPECT_EQ(rig_->statusLine().rfind(text::GetStatusFailure(rig_->state.m_nPage, 0, 0) + ". ", 0), 0u)
                << rig_->statusLine();
            ASSERT_FALSE(rig_->window.statuses.empty());
            EXPECT_TRUE(rig_->window.statuses.back().second);
        }
        EXPECT_FALSE(rig_->session->transfer.Joinable());
        EXPECT_FALSE(rig_->status().HasMessageBox());
    }

  protected:
    virtual bool updated() = 0;
    std::unique_ptr<test::UpdateRig> rig_;
    std::string file_;
    platform::IClock::time_point start_{};
};

class DfuUnitSweep final : public UpdateSweep {
  public:
    // backWithOldVersion: the unit takes the whole update and comes back with the version it ran before.
    explicit DfuUnitSweep(bool backWithOldVersion = false) : backWithOldVersion_(backWithOldVersion) {}
    void setUp(test::FaultInjector& injector) override {
        rig_ = std::make_unique<test::UpdateRig>(0x4D20);
        rig_->state.m_data.m_nFwMajor = 4;
        rig_->state.m_data.m_nFwMinor = 2;
        unit_ = sim::plugApplicationUnit(rig_->sim, test::UpdateRig::kVendor, 0x4D20, 4, 2);
        rig_->state.m_nUsbProductId = 0x4D20;
        rig_->state.m_data.m_strAddressDisplay = test::RecordedDfuAddress({unit_});
        // The file names no version; the unit boots into 4.3 (or keeps 4.2).
        auto plan = test::withFault(std::nullopt, 1024, 2);
        if (!backWithOldVersion_) plan.newFirmware = std::array<std::uint8_t, 4>{43, 0, 0, 0};
        unit_->setUpdatePlan(plan);
        usb_ = std::make_unique<test::FaultyUsbDeviceList>(rig_->sim.bus(), injector);
        dfu_ = std::make_unique<test::FaultyDfuChannel>(rig_->sim.dfu(), injector, rig_->sim.clock(), [this] {
            rig_->sim.dfu().unplug(unit_);
            unit_->setProductId(0);
        });
        rig_->rewire(rig_->world->hid, *usb_, *dfu_);
        file_ = rig_->writeFile("update.dfu", test::taggedDfuFile(0x4D20, 0x4D20, 3000));
        start_ = rig_->sim.clock().now();
    }
    std::vector<fs::path> storedFolders() override { return {}; }
    void tearDown() override {
        rig_.reset();
        dfu_.reset();
        usb_.reset();
    }

  private:
    bool updated() override { return !unit_->updateSteps().empty() && unit_->updateSteps().back() == "manifest"; }
    bool backWithOldVersion_;
    std::shared_ptr<sim::SimDfuUnit> unit_;
    std::unique_ptr<test::FaultyUsbDeviceList> usb_;
    std::unique_ptr<test::FaultyDfuChannel> dfu_;
};

// A restore (page 4) of a download-mode device: no settings archive may change, whatever fails.
class DownloadModeRestoreSweep final : public UpdateSweep {
  public:
    // backWithOldVersion: the transfer ends well and the device comes back with the version it ran before.
    explicit DownloadModeRestoreSweep(bool backWithOldVersion = false) : backWithOldVersion_(backWithOldVersion) {}
    void setUp(test::FaultInjector& injector) override {
        rig_ = std::make_unique<test::UpdateRig>(0x5410, app::kRestorePage);
        product_ = sim::addSimulatedProduct(rig_->sim.bus(), 0x5410, test::UpdateRig::kVendor);
        sim::setSimulatedFirmware(product_, {1, 1});
        hid_ = std::make_unique<test::FaultyHid>(rig_->sim.bus(), injector, rig_->sim.clock(),
                                                 [this] { rig_->sim.bus().unplug(product_.device); });
        rig_->rewire(*hid_, rig_->sim.bus(), rig_->sim.dfu());
        transferred_ = std::make_shared<std::atomic<bool>>(false);
        // The device boots the restored firmware, another version than the one it ran (the file names none).
        rig_->session->transferBodyFor = [t = transferred_, product = product_,
                                          old = backWithOldVersion_](device::UpdatePath) -> app::TransferBody {
            return [t, product, old](app::TransferJob&) {
                *t = true;
                if (!old) sim::setSimulatedFirmware(product, {1, 0});
                return app::TransferOutcome{true, nullptr, {}};
            };
        };
        rig_->state.m_hDevice = hid_->open(hid_->enumerate(test::UpdateRig::kVendor, 0x5410).at(0).path);
        EXPECT_TRUE(support::writeFileAtomically(rig_->dataFolder() / firmware::SettingsArchiveFileName(0x5410),
                                                 "keyManagerVersion=4.4\r\n"));
        file_ = rig_->container(0x5410);
        start_ = rig_->sim.clock().now();
    }
    std::vector<fs::path> storedFolders() override { return {rig_->dataFolder()}; }
    void tearDown() override {
        rig_.reset();
        hid_.reset();
    }

  private:
    bool updated() override { return *transferred_; }
    bool backWithOldVersion_;
    sim::SimProduct product_;
    std::unique_ptr<test::FaultyHid> hid_;
    std::shared_ptr<std::atomic<bool>> transferred_;
};

TEST(UpdateSweep, EveryFaultOfADfuUnitsUpdateEndsWithTheWindowFree) {
    DfuUnitSweep sweep;
    EXPECT_GT(test::RunFaultSweep(sweep), 20);
}

TEST(UpdateSweep, EveryFaultOfADownloadModeRestoreEndsWithTheWindowFreeAndNoArchiveChanged) {
    DownloadModeRestoreSweep sweep;
    EXPECT_GT(test::RunFaultSweep(sweep), 5);
}

// Each update above once more with a device that takes it all and comes back with the version it ran before: the
// update fails ("Cannot update firmware") and the window is free.
TEST(UpdateSweep, ADeviceBackWithItsOldVersionFailsTheUpdate) {
    DfuUnitSweep dfuUnit(true);
    DownloadModeRestoreSweep downloadModeRestore(true);
    for (UpdateSweep* sweep : std::initializer_list<UpdateSweep*>{&dfuUnit, &downloadModeRestore}) {
        test::FaultInjector injector;
        sweep->setUp(injector);
        sweep->run();
        sweep->checkBackWithOldVersion();
        sweep->tearDown();
    }
}

}  // namespace

}  // namespace test_update_sweep
