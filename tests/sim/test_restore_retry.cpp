// A restore cut short, then tried again: speed dials saved, an update from the file the simulated server offers,
// other speed dials saved on the new firmware, then RESTORE. The unit leaves after the k-th answer it gives in that
// restore (its transfer, the check of its version, the write-back of the backed-up settings) and comes back; the
// program starts again and RESTORE is pressed once more. That second RESTORE ends "Firmware restored successfully"
// with the backup's speed dials on the unit, whether the first one had taken or not.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "app/simulation.h"
#include "core/app/device_caption.h"
#include "core/firmware/settings_archive.h"
#include "core/link/hid_discovery.h"
#include "core/link/recognition.h"
#include "tests/core/app/update_rig.h"
#include "tests/core/link/recognition_rig.h"

using namespace zt;

namespace restore_retry_test {

using SpeedDials = std::array<std::string, 3>;
const SpeedDials kBackedUp{"+4930123456", "0301234567", "112"};
const SpeedDials kSavedLater{"+3312345678", "999", "*31#"};

// The HID layer of the simulated bus, through which the unit leaves once it has given its k-th answer (a read that
// returns a report), for every one of its USB devices, and is back after a while.
class LeavingHid final : public platform::IHid {
  public:
    LeavingHid(sim::SimUsbBus& bus, std::chrono::milliseconds away) : bus_(bus), away_(away) {}

    // From 1; 0: the unit stays.
    void leaveAfter(int answer) {
        leaveAfter_ = answer;
        answers_ = 0;
    }
    int answers() const { return answers_; }

    std::vector<platform::HidDeviceInfo> enumerate(std::uint16_t vendorId = 0, std::uint16_t productId = 0) override {
        return bus_.enumerate(vendorId, productId);
    }
    platform::HidOpenResult openDevice(const std::string& path) override {
        auto opened = bus_.openDevice(path);
        if (!opened) return opened;
        return {std::make_unique<Handle>(*this, std::move(opened.handle)), {}};
    }

  private:
    class Handle final : public platform::IHidDevice {
      public:
        Handle(LeavingHid& owner, platform::HidHandle inner) : owner_(owner), inner_(std::move(inner)) {}
        int write(std::span<const std::uint8_t> data) override { return inner_->write(data); }
        int setFeatureReport(std::span<const std::uint8_t> data) override { return inner_->setFeatureReport(data); }
        int read(std::span<std::uint8_t> data, int timeoutMs) override {
            return owner_.answered(inner_->read(data, timeoutMs));
        }
        int getInputReport(std::span<std::uint8_t> data) override {
            return owner_.answered(inner_->getInputReport(data));
        }
        int getFeatureReport(std::span<std::uint8_t> data) override {
            return owner_.answered(inner_->getFeatureReport(data));
        }

      private:
        LeavingHid& owner_;
        platform::HidHandle inner_;
    };

    int answered(int n) {
        if (n > 0 && ++answers_ == leaveAfter_) {
            for (int device = 0; device < bus_.deviceCount(); ++device) bus_.unplugFor(device, away_);
        }
        return n;
    }

    sim::SimUsbBus& bus_;
    const std::chrono::milliseconds away_;
    std::atomic<int> leaveAfter_{0};
    std::atomic<int> answers_{0};
};

// One run of the walk on the simulated product at its newest firmware.
class RestoreWalk {
  public:
    static constexpr std::uint16_t kVendor = test::UpdateRig::kVendor;
    // Longer than every wait of an update for a device that is away: the first restore ends without it.
    static constexpr auto kAway = std::chrono::minutes(5);

    explicit RestoreWalk(std::uint16_t productId)
        : productId_(productId),
          rig_(productId),
          older_(sim::NewestFirmwareOf(productId)),
          newer_(simulation::NextFirmware(older_)),
          parts_(simulation::AddSimulatedDevice(rig_.sim, kVendor, {productId, older_},
                                                {std::chrono::milliseconds(3000), rig_.dir.path() / "work"})),
          leaving_(rig_.sim.bus(), kAway) {
        rig_.rewire(leaving_, rig_.sim.bus(), rig_.sim.dfu());
    }

    // Speed dials saved, the update to the newer firmware, other speed dials saved on it.
    void updateWithSavedSpeedDials() {
        saveSpeedDials(kBackedUp);
        rig_.state.m_nPage = app::kFirmwareUpdatePage;
        update(simulation::BuildUpdateFile(productId_, newer_));
        ASSERT_EQ(rig_.statusLine(), success(app::kFirmwareUpdatePage));
        ASSERT_EQ(recognise(), link::kRecognized);
        ASSERT_EQ(version(), newer_);
        saveSpeedDials(kSavedLater);
    }

    // RESTORE, the unit leaving after its answer leaveAfter (0: never); then the write-back recognition that a
    // restore which took hands over to. The answers the unit gave.
    int restore(int leaveAfter) {
        enterRestorePage();
        leaving_.leaveAfter(leaveAfter);
        update(simulation::BuildUpdateFile(productId_, older_));
        result_ = rig_.statusLine();
        toldVersionAt_ = leaving_.answers();
        if (rig_.host.recognitionPage == app::kRestorePage) (void)recognise(&backup_, app::kRestorePage);
        const int answers = leaving_.answers();
        leaving_.leaveAfter(0);
        return answers;
    }
    // What the status line said when the restore ended (before its write-back).
    const std::string& restoreResult() const { return result_; }
    // The answers the unit had given when the restore ended: the last of them, in a restore not cut, tells its
    // version.
    int toldVersionAt() const { return toldVersionAt_; }

    // The unit is back; the program starts again and recognises it.
    void restart() {
        rig_.sim.clock().sleep(kAway + std::chrono::seconds(1));
        rig_.state.CloseDeviceHandles();
        rig_.state.m_data = {};
        rig_.state.m_bRecognized = 0;
        rig_.state.m_nProductId = productId_;
        rig_.state.m_nUsbProductId = 0;
        rig_.makeSession();
        rig_.updateStatus.Reset(firmware::StatusReset::kServerCheck);
        rig_.restoreStatus.Reset(firmware::StatusReset::kRestore);
        ASSERT_EQ(recognise(), link::kRecognized);
    }

    // What the header shows of the firmware, and what it shows once the unit, back, is recognised afresh.
    std::string shownVersion() const {
        return app::MakeDeviceCaption(true, rig_.state.m_nUsbProductId, rig_.state.m_data, 0).version;
    }
    std::string runningVersion() {
        rig_.sim.clock().sleep(kAway + std::chrono::seconds(1));
        app::TovixState fresh;
        fresh.m_nProductId = productId_;
        test::RecordingWindow window;
        test::RecordingPage page;
        test::FixedDfuRoad dfu;
        link::RecognitionContext context{fresh, window, page, rig_.sim.bus(), rig_.sim.clock(), dfu, kVendor, {}, {}};
        if (link::RecognizeDevice(context, {}, nullptr, 0) != link::kRecognized) return "not recognised";
        return app::MakeDeviceCaption(true, fresh.m_nUsbProductId, fresh.m_data, 0).version;
    }

    sim::SimFirmware version() const { return {rig_.state.m_data.m_nFwMajor, rig_.state.m_data.m_nFwMinor}; }
    SpeedDials speedDials() const { return rig_.state.m_data.m_strSpeedDial; }
    sim::SimFirmware older() const { return older_; }
    std::string statusLine() const { return rig_.statusLine(); }
    std::string success(int page) const {
        return text::GetStatusSuccess(page, rig_.state.m_nUsbProductId, 0);
    }

  private:
    int recognise(const device::CDeviceData* write = nullptr, app::RecognitionTarget target = {}) {
        link::RecognitionContext context{rig_.state, rig_.window, page_, leaving_, rig_.sim.clock(), dfu_, kVendor,
                                         {},         {}};
        return link::RecognizeDevice(context, target, write, 0);
    }
    void saveSpeedDials(const SpeedDials& numbers) {
        ASSERT_EQ(recognise(), link::kRecognized);
        device::CDeviceData edited = rig_.state.m_data;
        edited.m_strSpeedDial = numbers;
        ASSERT_EQ(recognise(&edited), link::kRecognized);
        ASSERT_EQ(speedDials(), numbers);
    }
    // The restore page as its load leaves it: the archive read, its version in the page's record.
    void enterRestorePage() {
        rig_.state.m_nPage = app::kRestorePage;
        ASSERT_TRUE(firmware::LoadSettingsArchive(rig_.dataFolder(), productId_, backup_));
        rig_.restoreStatus.Update([&](firmware::FirmwareStatusFields& f) {
            f.m_nMajor = backup_.m_nFwMajor;
            f.m_nMinor = backup_.m_nFwMinor;
        });
    }
    void update(const std::vector<std::uint8_t>& file) {
        rig_.host.recognitionPage = 0;
        rig_.state.m_bBusy = 1;
        rig_.start(rig_.writeFile("firmware.img", file));
        EXPECT_TRUE(rig_.run(900));
    }

    const std::uint16_t productId_;
    test::UpdateRig rig_;
    const sim::SimFirmware older_, newer_;
    const simulation::SimulatedParts parts_;
    LeavingHid leaving_;
    test::RecordingPage page_;
    test::FixedDfuRoad dfu_;
    device::CDeviceData backup_;
    std::string result_;
    int toldVersionAt_ = 0;
};

}  // namespace restore_retry_test

TEST(RestoreRetry, ARestoreCutAfterAnyAnswerIsFinishedByTheNextRestore) {
    using namespace restore_retry_test;
    // A paired headset, a QCC headset with its 65-byte Quov module, an Airoha headset.
    for (const std::uint16_t productId : {0x4210, 0x6500, 0x6804}) {
        SCOPED_TRACE(testing::Message() << "product 0x" << std::hex << productId);
        int answers = 0, toldVersionAt = 0;
        {
            RestoreWalk clean(productId);
            clean.updateWithSavedSpeedDials();
            answers = clean.restore(0);
            toldVersionAt = clean.toldVersionAt();
            ASSERT_EQ(clean.restoreResult(), clean.success(app::kRestorePage));
            ASSERT_EQ(clean.version(), clean.older());
            ASSERT_EQ(clean.speedDials(), kBackedUp);
        }
        ASSERT_GT(answers, 5);
        for (int k = 1; k <= answers; ++k) {
            SCOPED_TRACE(testing::Message() << "the unit leaves after answer " << std::dec << k << " of " << answers);
            RestoreWalk walk(productId);
            walk.updateWithSavedSpeedDials();
            if (testing::Test::HasFatalFailure()) return;
            walk.restore(k);
            // Once the unit has told its version, the header shows it, whatever followed.
            if (k >= toldVersionAt) {
                const std::string shown = walk.shownVersion();
                EXPECT_EQ(shown, walk.runningVersion()) << "the header after the cut restore";
            }
            walk.restart();
            walk.restore(0);
            EXPECT_EQ(walk.restoreResult(), walk.success(app::kRestorePage));
            EXPECT_EQ(walk.version(), walk.older());
            EXPECT_EQ(walk.speedDials(), kBackedUp);
        }
    }
}
