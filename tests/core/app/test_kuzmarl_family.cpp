// The Kuzmarl family from UPDATE to the headset back with its new firmware, on the simulator: the Quov module, the
// voice processor behind it, the headset's blocks and language; the voice processor's failures; the runs made
// again while the voice-prompt storage is not mounted, with the device held by one side at a time.
#include <gtest/gtest.h>

#include <fstream>

#include "core/app/camera_firmware.h"
#include "core/support/files.h"

#include "core/app/transfer/hid_writers.h"
#include "core/text/status_texts.h"
#include "sim/drive_cameras.h"
#include "sim/voice_chip_target.h"
#include "tests/core/app/transfer_rig.h"

using namespace zt;

namespace {

std::vector<std::uint8_t> ModuleImage() { return sim::MakeSimFirmwareImage({1, 1, 4, 2, 0}, 59, 3); }
std::vector<std::uint8_t> VoiceImage() { return sim::MakeSimFirmwareImage({7, 7, 7}, 130, 5); }

struct KuzmarlRig : test::UpdateRig {
    sim::SimProduct product;
    std::unique_ptr<sim::SimBlockTarget> headset;
    std::unique_ptr<sim::SimQuovModuleTarget> module;
    std::unique_ptr<sim::SimVoiceChipTarget> voice;
    explicit KuzmarlRig(int productId) : UpdateRig(productId) {
        product = sim::addSimulatedProduct(sim.bus(), static_cast<std::uint16_t>(productId), kVendor);
        sim::setSimulatedFirmware(product, {1, 1});
        headset = std::make_unique<sim::SimBlockTarget>(std::vector{product.main});
        module = std::make_unique<sim::SimQuovModuleTarget>(product);
        voice = std::make_unique<sim::SimVoiceChipTarget>(product, *module);
        EXPECT_TRUE(link::FindHidDevice(state, world->hid, kVendor));
    }
    // Bluetooth blocks 0 (firmware 2.0) and 1, the module's image in block 2, the voice processor's in block 3.
    std::string container(int blocks = 4) {
        test::ContainerDef layout{"ZT TEST CONTAINER",
                                  state.m_nProductId.load(),
                                  {{0, 3, test::BlockImage(2, 0, 1500), {}},
                                   {1, 4, test::BlockImage(9, 9, 40), {}},
                                   {2, 0, ModuleImage(), {}},
                                   {3, 0, VoiceImage(), {}}}};
        layout.images.resize(static_cast<std::size_t>(blocks));
        return writeFile("firmware.img", test::buildContainer(layout));
    }
    int headsetCommands(std::uint8_t command) const {
        const auto c = product.main->commands();
        return static_cast<int>(std::count(c.begin(), c.end(), command));
    }
    // Again, as the user does after a failure: the device is there, recognition opened it.
    void again(const std::string& file) {
        if (!state.m_hDevice) {
            ASSERT_TRUE(link::FindHidDevice(state, world->hid, kVendor));
        }
        window.boxes.clear();
        state.m_bBusy = 1;
        start(file);
        ASSERT_TRUE(run(900));
    }
};

TEST(KuzmarlFamily, AHeadsetTakesTheModuleTheVoiceChipThenItsBlocksAndComesBackWithItsLanguage) {
    KuzmarlRig rig(0x3132);
    rig.state.m_strFirmwareLanguage = "German";
    rig.start(rig.container());
    ASSERT_TRUE(rig.run(900));
    EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, 0, 0));
    EXPECT_EQ(rig.module->image(), ModuleImage());
    EXPECT_EQ(rig.voice->image(), VoiceImage());
    EXPECT_EQ(rig.voice->erases(), 1);
    const auto blocks = rig.headset->blocks();
    ASSERT_EQ(blocks.size(), 2u) << "neither the module's nor the chip's image goes to the headset";
    EXPECT_EQ(blocks.at(3), test::BlockImage(2, 0, 1500));
    EXPECT_EQ(rig.headset->finishes(), 1);
    EXPECT_EQ(test::ReportedVersion(rig.state.m_hDevice.get()), std::make_pair(2, 0));
    std::optional<int> language;
    for (const auto& report : rig.product.main->written())
        if (report.size() > 11 && report[1] == link::COMMAND_SET_ITEM) language = report[11] & 0x1F;
    EXPECT_EQ(language, 4);
    EXPECT_EQ(rig.headsetCommands(link::COMMAND_GET_VP_MOUNT_STATUS), 0) << "only two models ask";
}

// The voice processor: what it may refuse and still end in the update, and what fails the update with its code
// before the headset's blocks are written; the next attempt then succeeds.
TEST(KuzmarlFamily, AVoiceChipThatDoesNotTakeItsImageFailsTheUpdateBeforeTheHeadsetIsWritten) {
    struct Row {
        const char* what;
        std::function<void(KuzmarlRig&)> arrange;
        const char* code;  // nullptr: the update succeeds
    } rows[] = {
        {"erase refused", [](KuzmarlRig& r) { r.voice->failNext(5); }, nullptr},
        {"a chunk check refused once", [](KuzmarlRig& r) { r.voice->failNext(90); }, nullptr},
        {"image check refused five times", [](KuzmarlRig& r) { r.voice->failNext(91, 5); }, nullptr},
        // A pass that breaks off after the chip took part of the image: the chip says yes to the CRC of that part
        // and to any firmware check, yet only a whole pass counts, so the next one writes the image.
        {"a pass broken off, with a chip that takes the part",
         [](KuzmarlRig& r) {
             r.voice->setCheckAnswer(1);
             auto checks = std::make_shared<int>(0);
             r.voice->setBeforeCommand(90, [&r, checks] {
                 if (++*checks == 2) r.voice->failNext(90);
             });
         },
         nullptr},
        {"image check refused six times", [](KuzmarlRig& r) { r.voice->failNext(91, 6); }, "[15][50]"},
        {"a chunk never answered", [](KuzmarlRig& r) { r.voice->silenceNext(6, 6); }, "[15][50]"},
        {"firmware check unanswered", [](KuzmarlRig& r) { r.voice->silenceNext(71); }, "[16][50]"},
        {"firmware check says not updated", [](KuzmarlRig& r) { r.voice->setCheckAnswer(0); }, "[16][50]"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        KuzmarlRig rig(0x3132);
        row.arrange(rig);
        const auto file = rig.container();
        rig.start(file);
        ASSERT_TRUE(rig.run(900)) << "the window is free again";
        if (!row.code) {
            EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, 0, 0));
            EXPECT_EQ(rig.voice->image(), VoiceImage());
            continue;
        }
        EXPECT_EQ(rig.statusLine(), test::FailedWith(row.code));
        EXPECT_EQ(rig.fields().m_bDone, 1);
        EXPECT_TRUE(rig.headset->blocks().empty());
        rig.voice->setCheckAnswer(std::nullopt);
        rig.again(file);
        EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, 0, 0));
        EXPECT_EQ(rig.voice->image(), VoiceImage());
    }
}

// Another unit of the product beside the headset checked, answering its own address, and listed before it once the
// headset restarts after its blocks: the headset found again is the one checked, which takes its language (and is
// asked whether its voice-prompt storage is mounted), while the other unit is only asked its address.
TEST(KuzmarlFamily, AnotherUnitListedBeforeTheHeadsetFoundAgainTakesNothing) {
    for (const int productId : {0x3132, 0x3148}) {
        SCOPED_TRACE(productId);
        KuzmarlRig rig(productId);
        rig.state.m_strFirmwareLanguage = "German";
        // Recognition read the unit's address: the simulator's own.
        char address[16];
        std::snprintf(address, sizeof address, "001B2C3D%04X", static_cast<unsigned>(productId));
        rig.state.m_data.m_strAddress = address;
        const sim::SimProduct other =
            sim::addSimulatedProduct(rig.sim.bus(), static_cast<std::uint16_t>(productId), rig.kVendor);
        sim::setSimulatedFirmware(other, {1, 1});
        other.main->setAddress({0x00, 0x0B, 0x5B, 0x65, 0x43, 0x21});
        // As it restarts after its finish, the headset checked is listed anew, after the other unit.
        rig.headset->setBeforeCommand(link::COMMAND_FINISH, [&bus = rig.sim.bus(), device = rig.product.device] {
            (void)bus.reenumerate(device, std::chrono::milliseconds(1000));
        });
        rig.start(rig.container());
        ASSERT_TRUE(rig.run(900));
        EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, 0, 0));
        EXPECT_EQ(rig.headset->finishes(), 1);
        EXPECT_EQ(rig.module->image(), ModuleImage());
        EXPECT_EQ(rig.headsetCommands(link::COMMAND_SET_ITEM), 1) << "the headset checked took its language";
        for (const std::uint8_t command : other.main->commands())
            EXPECT_EQ(command, link::COMMAND_GET_BD_ADDRESS) << "the unit beside took command " << int{command};
        EXPECT_TRUE(other.second->written().empty()) << "the module of the unit beside was written";
    }
}

// Blocks 2 and 3 are taken by index: a container without them fails its check before anything is sent.
TEST(KuzmarlFamily, AContainerWithoutTheVoiceChipBlockIsCorrupted) {
    KuzmarlRig rig(0x3132);
    rig.start(rig.container(3));
    ASSERT_TRUE(rig.run(60));
    EXPECT_EQ(rig.statusLine(), firmware::ComposeFailureTexts(3, 0, text::GetTextFirmwareCorrupted)[0]);
    EXPECT_EQ(rig.headsetCommands(link::COMMAND_QUOV_ENABLE), 0);
}

// The camera models: the camera behind the headset on its memory card, block 2 its image, the module's and the
// voice chip's images in blocks 3 and 4.
struct CameraModelRig : KuzmarlRig {
    std::shared_ptr<sim::SimDriveCamera> camera;
    const app::CameraImageFiles& files;
    std::vector<std::uint8_t> image = std::vector<std::uint8_t>(3000, 0x5C);
    explicit CameraModelRig(std::string version = "1.0", std::string versionOfImage = "2.0")
        : KuzmarlRig(0x3232), files(*app::FindCameraImageFiles(0x3232)) {
        camera = sim::plugCamera(sim, *product.main,
                                 {dir.path() / "card", files.versionFile, version, files.imageFile, versionOfImage});
    }
    std::string container() {
        test::ContainerImage cameraImage{2, 0, image, {}};
        cameraImage.version = {2, 0, 0, 0, 0};
        test::ContainerDef layout{"ZT TEST CONTAINER",
                                  0x3232,
                                  {{0, 3, test::BlockImage(2, 0, 1500), {}},
                                   {1, 4, test::BlockImage(9, 9, 40), {}},
                                   cameraImage,
                                   {3, 0, ModuleImage(), {}},
                                   {4, 0, VoiceImage(), {}}}};
        return writeFile("firmware.img", test::buildContainer(layout));
    }
    std::filesystem::path card(const char* name) const { return dir.path() / "card" / name; }
    bool ourFilesGone() const {
        return !std::filesystem::exists(card(files.imageFile)) && !std::filesystem::exists(card(files.stagingFile));
    }
};

TEST(KuzmarlFamily, ACameraModelTakesTheCameraImageThenTheModuleTheVoiceChipAndItsBlocks) {
    CameraModelRig rig;
    rig.start(rig.container());
    ASSERT_TRUE(rig.run(900));
    EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, 0, 0));
    EXPECT_EQ(rig.camera->flashes(), 1);
    EXPECT_FALSE(rig.camera->on());
    EXPECT_EQ(app::ReadCameraVersionFile(rig.card(rig.files.versionFile))->major, 2);
    EXPECT_TRUE(rig.ourFilesGone());
    EXPECT_EQ(rig.module->image(), ModuleImage());
    EXPECT_EQ(rig.voice->image(), VoiceImage());
    const auto blocks = rig.headset->blocks();
    ASSERT_EQ(blocks.size(), 2u) << "neither the camera's, the module's nor the chip's image goes to the headset";
    EXPECT_EQ(blocks.at(3), test::BlockImage(2, 0, 1500));
    EXPECT_EQ(test::ReportedVersion(rig.state.m_hDevice.get()), std::make_pair(2, 0));
}

TEST(KuzmarlFamily, ACameraModelWhoseCameraIsCurrentGoesOnWithoutACopy) {
    CameraModelRig rig("2.0");
    rig.start(rig.container());
    ASSERT_TRUE(rig.run(900));
    EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, 0, 0));
    EXPECT_EQ(rig.camera->flashes(), 0);
    EXPECT_FALSE(rig.camera->on());
    EXPECT_EQ(rig.module->image(), ModuleImage());
}

// Each fault of the camera step ends the update with its code and failure kind 1 before the module is touched,
// the window free and nothing of ours on the card; the next attempt then succeeds.
TEST(KuzmarlFamily, ACameraModelsCameraFaultsEndTheUpdateWithTheirCodes) {
    const std::string tryAgain = ". " + text::GetTextTryAgain(0) + ".";
    const std::string cannot = text::GetTextCannotGetStatus(0);
    const std::string failed = text::GetTextCameraUpdateFailed(0);
    // The nth report of command c (from 1) runs then.
    auto onNth = [](CameraModelRig& r, std::uint8_t c, int n, std::function<void()> then) {
        auto count = std::make_shared<int>(0);
        r.product.main->setAfterCommand(c, [count, n, then] {
            if (++*count == n) then();
        });
    };
    struct Case {
        const char* name;
        std::function<void(CameraModelRig&)> arrange;
        std::string text;
        std::string version = "1.0";
        std::string versionOfImage = "2.0";
    } cases[] = {
        {"not switched on", [](CameraModelRig& r) { r.camera->setSwitchFails(32, true); },
         cannot + " [50][C][0]" + tryAgain},
        {"no power state", [](CameraModelRig& r) { r.camera->setStateQueryFails(true); },
         cannot + " [50][C][1]" + tryAgain},
        {"no card", [](CameraModelRig& r) { std::filesystem::remove_all(r.dir.path() / "card"); },
         text::GetTextCheckSdCard(0)},
        {"current, not switched off", [](CameraModelRig& r) { r.camera->setSwitchFails(33, true); },
         cannot + " [50][c][2]" + tryAgain, "2.0"},
        {"a full card", [](CameraModelRig&) { support::SetWriteSpaceLimitForTests(1000); },
         cannot + " [50][c][3]" + tryAgain},
        {"an image of that name already there",
         [](CameraModelRig& r) {
             std::filesystem::create_directories(r.card("").parent_path());
             std::ofstream(r.card(r.files.imageFile)) << "someone else's";
         },
         failed + " [50][c][4]" + tryAgain, "1.0", ""},
        {"not off after the copy", [](CameraModelRig& r) { r.camera->setSwitchFails(33, true); },
         cannot + " [50][c][8]" + tryAgain},
        {"not on after the copy",
         [onNth](CameraModelRig& r) { onNth(r, 33, 1, [cam = r.camera] { cam->setSwitchFails(32, true); }); },
         cannot + " [50][c][9]" + tryAgain},
        {"the image not taken", [](CameraModelRig&) {}, failed + " [50][c][10]" + tryAgain, "1.0", ""},
        {"not off after the re-check",
         [onNth](CameraModelRig& r) { onNth(r, 32, 2, [cam = r.camera] { cam->setSwitchFails(33, true); }); },
         cannot + " [50][c][11]" + tryAgain},
        {"the card gone after the copy",
         [onNth](CameraModelRig& r) {
             onNth(r, 32, 2, [&r] { r.sim.removableDrives().unmount(r.dir.path() / "card"); });
         },
         failed + " [50][c][12]" + tryAgain},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        CameraModelRig rig(c.version, c.versionOfImage);
        c.arrange(rig);
        const std::string file = rig.container();
        rig.start(file);
        ASSERT_TRUE(rig.run(900));
        support::SetWriteSpaceLimitForTests(std::nullopt);
        EXPECT_EQ(rig.statusLine(), text::GetStatusFailure(3, 0, 0) + ". " + c.text);
        EXPECT_EQ(rig.fields().m_nFailureKind, firmware::kFailed);
        EXPECT_FALSE(rig.state.m_bBusy);
        EXPECT_TRUE(rig.ourFilesGone());
        EXPECT_TRUE(rig.module->image().empty()) << "the module is not touched after a camera fault";
        EXPECT_TRUE(rig.headset->blocks().empty());
    }
}

TEST(KuzmarlFamily, ACameraModelsNextAttemptAfterACameraFaultSucceeds) {
    CameraModelRig rig;
    rig.camera->setSwitchFails(33, true);
    const std::string file = rig.container();
    rig.start(file);
    ASSERT_TRUE(rig.run(900));
    ASSERT_EQ(rig.fields().m_nFailureKind, firmware::kFailed);
    ASSERT_TRUE(rig.ourFilesGone());
    rig.camera->setSwitchFails(33, false);
    rig.again(file);
    EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, 0, 0));
    EXPECT_EQ(rig.camera->flashes(), 1);
    EXPECT_EQ(rig.module->image(), ModuleImage());
    EXPECT_EQ(test::ReportedVersion(rig.state.m_hDevice.get()), std::make_pair(2, 0));
}

// The voice-prompt storage of 0x3148 not mounted: the run ends without a text and a complete new run follows 30
// seconds later, at most five in all. Between the runs the device is the thread's alone: the window opens none
// of its handles.
TEST(KuzmarlFamily, WhileTheVoicePromptStorageIsNotMountedTheUpdateIsRunAgainBoundedly) {
    for (const int notMounted : {2, 5}) {
        SCOPED_TRACE(notMounted);
        KuzmarlRig rig(0x3148);
        std::atomic<int> asked{0};
        std::atomic<int> refuse{notMounted};
        rig.product.main->setHandler(link::COMMAND_GET_VP_MOUNT_STATUS, [&](std::span<const std::uint8_t>) {
            ++asked;
            if (refuse > 0) {
                --refuse;
                return std::optional(sim::SimCommandDevice::Answer{2, {0}});
            }
            return std::optional(sim::SimCommandDevice::Answer{0, {}});
        });
        const auto file = rig.container();
        rig.start(file);
        bool windowHeldTheDevice = false;
        bool failureShownEarly = false;
        ASSERT_TRUE(rig.run(900,
                            [&] {
                                if (rig.session->transfer.Running() && (rig.state.m_hDevice || rig.state.m_hDevice2))
                                    windowHeldTheDevice = true;
                                if (rig.state.m_bBusy &&
                                    rig.statusLine().rfind(text::GetStatusFailure(3, 0, 0), 0) == 0)
                                    failureShownEarly = true;
                            }))
            << rig.statusLine() << " state " << rig.fields().m_nState << " done " << rig.fields().m_bDone;
        EXPECT_FALSE(windowHeldTheDevice) << "one owner of the device at a time";
        EXPECT_FALSE(failureShownEarly) << "a run made again shows no failure";
        if (notMounted < 5) {
            EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, 0, 0));
            EXPECT_EQ(rig.voice->image(), VoiceImage());
            // Each run starts blocks 0 and 1 early; the last one again with their data.
            EXPECT_EQ(rig.headsetCommands(link::COMMAND_START_BLOCK), 2 * (notMounted + 1) + 2);
            EXPECT_EQ(asked, notMounted + 2) << "before the module and once the headset is back";
            continue;
        }
        // Five runs, then the failure is written; the next attempt with the storage mounted succeeds.
        EXPECT_EQ(asked, 5);
        EXPECT_EQ(rig.statusLine(), test::FailedWith("[17][50]"));
        EXPECT_EQ(rig.fields().m_nFailureKind, firmware::kFailed);
        EXPECT_EQ(rig.module->restarts(), 0);
        rig.again(file);
        EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, 0, 0));
    }
}

}  // namespace
