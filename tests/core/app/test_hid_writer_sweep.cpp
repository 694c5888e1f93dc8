// Fault sweeps over whole HID updates, one product of each writer: every exchange of the update faulted in turn
// (a lost answer, a failed write or read, an unplug, a garbled or short answer). Each run ends with the window free
// and the handles back with it, either with the device updated or with the writer's failure text; then the device
// is plugged in again and the next attempt updates it.
#include <gtest/gtest.h>

#include "core/app/camera_firmware.h"
#include "core/device/update_products.h"
#include "core/text/status_texts.h"
#include "sim/drive_cameras.h"
#include "sim/voice_chip_target.h"
#include "tests/core/app/transfer_rig.h"
#include "tests/support/fault_sweep.h"

using namespace zt;

namespace {

constexpr int kRunSeconds = 600;

struct WriterCase {
    const char* name;
    std::uint16_t productId;
    // The container's images, with the version the headset's own images boot into (the update brings 4.2; its
    // entries name no version).
    std::function<std::vector<test::ContainerImage>(std::uint8_t major, std::uint8_t minor)> images;
    // Changes the built container (the QCC-based Quov headsets locate the module's image in the header).
    void (*patch)(std::vector<std::uint8_t>&) = nullptr;
};

class HidWriterSweep final : public test::SweepCase {
  public:
    // backWithOldVersion: the device takes the whole update and boots into the version it ran before.
    explicit HidWriterSweep(WriterCase c, bool backWithOldVersion = false)
        : case_(std::move(c)), backWithOldVersion_(backWithOldVersion) {}

    void setUp(test::FaultInjector& injector) override {
        injector_ = &injector;
        rig_ = std::make_unique<test::UpdateRig>(case_.productId);
        product_ = sim::addSimulatedProduct(rig_->sim.bus(), case_.productId, test::UpdateRig::kVendor);
        sim::setSimulatedFirmware(product_, {1, 1});
        if (product_.airoha) {
            airoha_ = std::make_unique<sim::SimAirohaTarget>(product_.airoha);
        } else if (sim::GetSimProductKind(case_.productId) == sim::SimProductKind::QuovCommand) {
            // The headset's own interface takes the blocks; the module behind it has its own target.
            blocks_ = std::make_unique<sim::SimBlockTarget>(std::vector{product_.main});
            module_ = std::make_unique<sim::SimQuovModuleTarget>(product_);
            // The Kuzmarl family's voice chip sits behind the module.
            if (device::GetUpdatePath(case_.productId) == device::UpdatePath::KuzmarlFamily) {
                voice_ = std::make_unique<sim::SimVoiceChipTarget>(product_, *module_);
                // Its camera models have a camera behind the headset, its firmware taken from its memory card.
                if (const app::CameraImageFiles* files = app::FindCameraImageFiles(case_.productId))
                    camera_ = sim::plugCamera(
                        rig_->sim, *product_.main,
                        {rig_->dir.path() / "card", files->versionFile, "1.0", files->imageFile, "4.2"});
            }
        } else {
            std::vector<std::shared_ptr<sim::SimCommandDevice>> interfaces{product_.main};
            // A Quov module is not the product's second interface.
            if (product_.second && sim::GetSimProductKind(case_.productId) != sim::SimProductKind::QuovModule65)
                interfaces.push_back(product_.second);
            blocks_ = std::make_unique<sim::SimBlockTarget>(interfaces);
        }
        // A chip behind the headset: recognition leaves the Airoha chip open; the 65-byte module opens on command.
        if (product_.airohaModule) {
            chip_ = std::make_unique<sim::SimAirohaTarget>(product_.airohaModule);
            product_.airohaModule->unplugFor(std::chrono::milliseconds(0));
        } else if (sim::GetSimProductKind(case_.productId) == sim::SimProductKind::QuovModule65) {
            blocks_->setHeadsetReadyAfterPolls(1 << 30);
            module65_ = std::make_unique<sim::SimQuovModule65Target>(product_);
        }
        hid_ = std::make_unique<test::FaultyHid>(rig_->sim.bus(), injector, rig_->sim.clock(), [this] {
            for (const auto& hid : interfaces()) hid->unplug();
        });
        rig_->rewire(*hid_, rig_->sim.bus(), rig_->sim.dfu());
        EXPECT_TRUE(link::FindHidDevice(rig_->state, *hid_, test::UpdateRig::kVendor));
        images_ = backWithOldVersion_ ? case_.images(1, 1) : case_.images(4, 2);
        auto bytes = test::buildContainer({"SWEEP", case_.productId, images_});
        if (case_.patch) case_.patch(bytes);
        file_ = rig_->writeFile("firmware.img", bytes);
        start_ = rig_->sim.clock().now();
    }
    void run() override {
        rig_->start(file_);
        EXPECT_TRUE(rig_->run(kRunSeconds));
    }
    platform::IClock::duration elapsed() override { return rig_->sim.clock().now() - start_; }
    platform::IClock::duration bound() override { return std::chrono::seconds(kRunSeconds + 60); }
    bool busy() override { return rig_->state.m_bBusy != 0; }
    std::vector<std::filesystem::path> storedFolders() override { return {}; }
    void tearDown() override {
        rig_.reset();
        hid_.reset();
        airoha_.reset();
        blocks_.reset();
        chip_.reset();
        module65_.reset();
        voice_.reset();
        module_.reset();
        camera_.reset();
    }

    void checkClean() override {
        EXPECT_EQ(rig_->statusLine(), text::GetStatusSuccess(3, 0, 0));
        EXPECT_TRUE(updated());
    }
    void checkBackWithOldVersion() {
        EXPECT_EQ(rig_->statusLine(),
                  text::GetStatusFailure(3, 0, 0) + ". " + text::GetTextCannotUpdateFirmware(0));
        EXPECT_EQ(rig_->host.recognitionPage, 0);
        EXPECT_FALSE(rig_->state.m_bBusy);
    }
    void checkFaulted(test::Fault fault, int, const test::FaultInjector::Exchange&) override {
        auto& rig = *rig_;
        if (rig.host.recognitionPage != 0) {
            EXPECT_TRUE(updated()) << "success only for a device that runs its new firmware";
        } else {
            EXPECT_EQ(rig.statusLine().rfind(text::GetStatusFailure(3, 0, 0) + ". ", 0), 0u) << rig.statusLine();
            ASSERT_FALSE(rig.window.statuses.empty());
            EXPECT_TRUE(rig.window.statuses.back().second) << "a failure draws as one";
        }
        EXPECT_FALSE(rig.session->transfer.Joinable());
        if (rig.host.welcome) return;
        // A device still there is the window's to use again (one that restarts after the fault is not).
        const bool present = !rig.sim.bus().enumerate(test::UpdateRig::kVendor, case_.productId).empty();
        if (fault != test::Fault::Unplug && present) {
            EXPECT_TRUE(rig.state.m_hDevice) << "the handles are back with the window";
        }
        // The next attempt, on a device plugged in again: the handles are the window's, and it updates.
        injector_->reset();
        for (const auto& hid : interfaces()) hid->replug();
        rig.sim.clock().sleepMs(10000);
        // Recognition opens the device anew.
        rig.state.CloseDeviceHandles();
        ASSERT_TRUE(link::FindHidDevice(rig.state, *hid_, test::UpdateRig::kVendor)) << "the device is back";
        // Recognition reads the version it runs now (a fault after the finish may have left it updated).
        if (!airoha_) {
            const auto [major, minor] = test::ReportedVersion(rig.state.m_hDevice.get());
            rig.state.m_data.m_nFwMajor = major;
            rig.state.m_data.m_nFwMinor = minor;
        }
        rig.host.recognitionPage = 0;
        rig.state.m_bBusy = 1;
        rig.start(file_);
        ASSERT_TRUE(rig.run(kRunSeconds));
        EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, 0, 0)) << "the next attempt succeeds";
        EXPECT_TRUE(updated());
    }

  private:
    std::vector<std::shared_ptr<sim::SimHidDevice>> interfaces() const {
        std::vector<std::shared_ptr<sim::SimHidDevice>> all;
        for (std::shared_ptr<sim::SimHidDevice> hid :
             {std::shared_ptr<sim::SimHidDevice>(product_.main), std::shared_ptr<sim::SimHidDevice>(product_.second),
              std::shared_ptr<sim::SimHidDevice>(product_.airoha),
              std::shared_ptr<sim::SimHidDevice>(product_.airohaModule)})
            if (hid) all.push_back(hid);
        return all;
    }
    bool updated() {
        if (airoha_) return airoha_->images().count(0) == 1;
        // Both chips run their new images.
        if (chip_) return chip_->restarts() >= 1 && blocks_->restartsIntoNewFirmware(0) >= 1;
        if (module65_) return module65_->restarts() >= 1 && blocks_->restartsIntoNewFirmware(0) >= 1;
        if (voice_ && voice_->image().empty()) return false;
        if (camera_ && camera_->flashes() == 0) return false;
        if (module_) return blocks_->restartsIntoNewFirmware(0) >= 1 && !module_->image().empty();
        return tookEveryImage() &&
               blocks_->restartsIntoNewFirmware(0) + (product_.second ? blocks_->restartsIntoNewFirmware(1) : 0) >= 1;
    }
    // Each image of the container reached its interface whole, byte for byte: a device that boots a block with a
    // chunk missing has not taken its firmware, whatever version it then reports.
    bool tookEveryImage() const {
        for (const test::ContainerImage& image : images_) {
            const auto blocks = blocks_->blocks(static_cast<std::size_t>(image.type));
            const auto block = blocks.find(image.id);
            if (block == blocks.end() || block->second != image.data) return false;
        }
        return true;
    }

    WriterCase case_;
    bool backWithOldVersion_ = false;
    test::FaultInjector* injector_ = nullptr;
    std::unique_ptr<test::UpdateRig> rig_;
    sim::SimProduct product_;
    std::unique_ptr<sim::SimAirohaTarget> airoha_;
    std::unique_ptr<sim::SimBlockTarget> blocks_;
    std::unique_ptr<sim::SimAirohaTarget> chip_;
    std::unique_ptr<sim::SimQuovModule65Target> module65_;
    std::unique_ptr<sim::SimQuovModuleTarget> module_;
    std::unique_ptr<sim::SimVoiceChipTarget> voice_;
    std::shared_ptr<sim::SimDriveCamera> camera_;
    std::unique_ptr<test::FaultyHid> hid_;
    std::vector<test::ContainerImage> images_;
    std::string file_;
    platform::IClock::time_point start_{};
};

std::vector<test::ContainerImage> OneBlock(std::uint8_t major, std::uint8_t minor) {
    return {{0, 0, test::BlockImage(major, minor, 40), {}}};
}
std::vector<test::ContainerImage> KuzmarlBlocks(std::uint8_t major, std::uint8_t minor) {
    return {{0, 0, test::BlockImage(major, minor, 40), {}},
            {1, 1, test::BlockImage(major, minor, 20), {}},
            {2, 0, sim::MakeSimFirmwareImage({1, 1, 4, 2, 0}, 70, 3), {}},
            {3, 0, sim::MakeSimFirmwareImage({7, 7, 7}, 80, 5), {}}};
}
// The camera models: the camera's image in block 2 ahead of the module's and the voice chip's.
std::vector<test::ContainerImage> KuzmarlCameraBlocks(std::uint8_t major, std::uint8_t minor) {
    std::vector<test::ContainerImage> images = KuzmarlBlocks(major, minor);
    test::ContainerImage camera{2, 0, std::vector<std::uint8_t>(900, 0x5C), {}};
    camera.version = {4, 2, 0, 0, 0};
    images.insert(images.begin() + 2, camera);
    return images;
}

// The headsets with a chip behind them: the headset's blocks, then the chip's.
std::vector<test::ContainerImage> TwoChipBlocks(std::uint8_t major, std::uint8_t minor) {
    return {{0, 0, test::BlockImage(major, minor, 40), {}}, {1, 0, test::AirohaImage(0, {4, 2, 0, 0, 0}, 70), {}}};
}
std::vector<test::ContainerImage> AirohaQuovBlocks(std::uint8_t major, std::uint8_t minor) {
    return {{0, 0, test::BlockImage(major, minor, 40), {}},
            {1, 1, test::BlockImage(major, minor, 20), {}},
            {2, 0, test::AirohaImage(0, {4, 2, 0, 0, 0}, 70), {}}};
}
std::vector<test::ContainerImage> QccQuovItems(std::uint8_t major, std::uint8_t minor) {
    return {{0, 0, test::BlockImage(major, minor, 40), {}},
            {1, 0, sim::MakeSimFirmwareImage({4, 2, 0, 0, 0}, 70), {}}};
}
// Header bytes 8-15: the offset and length of item 1.
void PointHeaderAtItem1(std::vector<std::uint8_t>& bytes) {
    std::copy_n(bytes.begin() + static_cast<long>(test::containerItemAt(1) + 8), 8, bytes.begin() + 8);
}

class HidWriterSweepTest : public testing::TestWithParam<WriterCase> {};

TEST_P(HidWriterSweepTest, EveryFaultEndsWithTheWindowFreeAndTheNextAttemptSucceeds) {
    HidWriterSweep sweep(GetParam());
    EXPECT_GT(test::RunFaultSweep(sweep), 10);
}

// The device takes the whole update and comes back with the version it ran before: the update fails.
TEST_P(HidWriterSweepTest, ADeviceBackWithItsOldVersionFailsTheUpdate) {
    HidWriterSweep sweep(GetParam(), true);
    test::FaultInjector injector;
    sweep.setUp(injector);
    sweep.run();
    sweep.checkBackWithOldVersion();
    sweep.tearDown();
}

INSTANTIATE_TEST_SUITE_P(
    Writers, HidWriterSweepTest,
    testing::Values(
        WriterCase{"DownloadMode", 0x5410, OneBlock},
        WriterCase{"Plain", 0x4310,
                   [](std::uint8_t major, std::uint8_t minor) {
                       return std::vector<test::ContainerImage>{{0, 0, test::BlockImage(major, minor, 40), {}},
                                                                {1, 1, test::BlockImage(major, minor, 20), {}}};
                   }},
        WriterCase{"Versioned", 0x4210, OneBlock}, WriterCase{"Qcc", 0x6900, OneBlock},
        WriterCase{"Airoha", 0x6800,
                   [](std::uint8_t major, std::uint8_t minor) {
                       return std::vector<test::ContainerImage>{
                           {0, 0, test::AirohaImage(0, {major, minor, 0, 0, 0}, 70), {}}};
                   }},
        // The headsets with a chip behind them.
        WriterCase{"AirohaQcc", 0x5553, TwoChipBlocks}, WriterCase{"AirohaQuov", 0x3210, AirohaQuovBlocks},
        WriterCase{"QccQuov", 0x3150, QccQuovItems, PointHeaderAtItem1},
        // The module behind the headset first (block 2), then the headset's blocks 0 and 1.
        WriterCase{"Quov", 0x3140,
                   [](std::uint8_t major, std::uint8_t minor) {
                       return std::vector<test::ContainerImage>{
                           {0, 0, test::BlockImage(major, minor, 40), {}},
                           {1, 1, test::BlockImage(major, minor, 20), {}},
                           {2, 0, sim::MakeSimFirmwareImage({1, 1, 4, 2, 0}, 70, 3), {}}};
                   }},
        // The Kuzmarl family: the module (block 2), the voice chip behind it (block 3), the headset's blocks; 0x3148
        // also asks for its voice-prompt storage before and after.
        WriterCase{"Kuzmarl", 0x3132, KuzmarlBlocks}, WriterCase{"KuzmarlMountCheck", 0x3148, KuzmarlBlocks},
        // A camera model: the camera first, through its memory card.
        WriterCase{"KuzmarlCamera", 0x3232, KuzmarlCameraBlocks}),
    [](const testing::TestParamInfo<WriterCase>& info) { return std::string(info.param.name); });

}  // namespace
