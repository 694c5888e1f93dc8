#include <gtest/gtest.h>

#include "tests/core/app/dfu_update_rig.h"
#include "tests/support/fault_sweep.h"

// Its own namespace: the test files of this folder compile as one unit.
namespace test_dfu_update_sweep {

using namespace zt;

namespace {

constexpr int kProduct = 0x5020;  // a VOX-reset product at 3.2: the run also writes keys

// One DFU-library update from the presence check to the hand-over to the finish timer, with every exchange of
// the USB list, the DFU channel, the key requests, the download's start calls and its reports faulted in turn.
class DfuUpdateSweep final : public test::SweepCase {
  public:
    void setUp(test::FaultInjector& injector) override {
        rig_ = std::make_unique<test::DfuUpdateRig>();
        unit_ = rig_->plugRecognised(kProduct, 3, 2);
        unit_->setKey(0x02A4, {32, 0, 0, 0});
        unit_->setUpdatePlan(test::withFault(std::nullopt, 1024, 2));
        rig_->useFile(test::taggedDfuFile(kProduct, kProduct, 3000));
        usb_ = std::make_unique<test::FaultyUsbDeviceList>(rig_->sim.bus(), injector);
        dfu_ = std::make_unique<test::FaultyDfuChannel>(rig_->sim.dfu(), injector, rig_->sim.clock(), [this] {
            rig_->sim.dfu().unplug(unit_);
            unit_->setProductId(0);
        });
        rig_->wire(*dfu_, *usb_);
        start_ = rig_->sim.clock().now();
    }
    void run() override {
        rig_->dfu->RunDfuLibraryPath(app::DfuEntry::kDispatch);
        rig_->drain();
        rig_->tick(static_cast<int>(app::DfuUpdate::kSilenceLimit / std::chrono::seconds(1)) + 2);
    }
    platform::IClock::duration elapsed() override { return rig_->sim.clock().now() - start_; }
    platform::IClock::duration bound() override { return app::DfuUpdate::kSilenceLimit + std::chrono::seconds(30); }
    void checkClean() override {
        EXPECT_EQ(rig_->fields().m_bDone, 0);
        EXPECT_EQ(rig_->finishTimers, 1);
        EXPECT_EQ(unit_->updateSteps(), (std::vector<std::string>{"reconfigure", "download", "manifest"}));
        EXPECT_EQ(unit_->writes().size(), 3u);
    }
    void checkFaulted(test::Fault, int, const test::FaultInjector::Exchange&) override {
        const auto f = rig_->fields();
        if (f.m_bDone) {
            // Ended with its failure text, never with success.
            EXPECT_EQ(f.m_strText[0].rfind("Failed to update firmware. ", 0), 0u) << f.m_strText[0];
            EXPECT_NE(f.m_nFailureKind, firmware::kNoFailure);
            EXPECT_EQ(rig_->finishTimers, 0);
        } else {
            // Handed to the finish timer only once the unit has been told to take the firmware; its return decides.
            EXPECT_EQ(rig_->finishTimers, 1);
            EXPECT_EQ(unit_->updateSteps().back(), "manifest");
            EXPECT_EQ(f.m_nState, firmware::kStateDeviceExpected);
        }
        EXPECT_LT(f.m_nPercent, 100);
    }
    bool busy() override { return !rig_->settled(); }
    std::vector<std::filesystem::path> storedFolders() override { return {}; }
    void tearDown() override {
        rig_->wire(rig_->sim.dfu(), rig_->sim.bus());
        dfu_.reset();
        usb_.reset();
        rig_.reset();
    }

  private:
    std::unique_ptr<test::DfuUpdateRig> rig_;
    std::shared_ptr<sim::SimDfuUnit> unit_;
    std::unique_ptr<test::FaultyUsbDeviceList> usb_;
    std::unique_ptr<test::FaultyDfuChannel> dfu_;
    platform::IClock::time_point start_{};
};

}  // namespace

TEST(DfuUpdateSweep, EveryFaultedExchangeEndsTheUpdateOrHandsItToTheFinishTimer) {
    DfuUpdateSweep sweep;
    EXPECT_GT(test::RunFaultSweep(sweep), 30);
}

}  // namespace test_dfu_update_sweep
