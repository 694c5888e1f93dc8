// The camera's firmware through its memory card, on a simulated headset and camera: the copy, the power cycle,
// the re-check, and the faults, each ending with its text and with no file of ours on the card that failed its
// check.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>

#include "core/app/camera_firmware.h"
#include "core/support/files.h"
#include "core/text/firmware_texts.h"
#include "core/text/general_texts.h"
#include "sim/drive_cameras.h"
#include "sim/hid_products.h"
#include "sim/sim_platform.h"
#include "tests/core/app/dfu_update_rig.h"
#include "tests/support/temp_dir.h"

using namespace zt;
namespace fs = std::filesystem;
using End = app::CameraStepResult::End;

namespace {

constexpr int kProduct = 0x5570;

struct CameraRig {
    test::TempDir dir;
    sim::SimPlatform sim;
    sim::SimProduct headset;
    std::shared_ptr<sim::SimDriveCamera> camera;
    platform::HidHandle handle;
    std::atomic<bool> stop{false};
    std::vector<std::uint8_t> image = std::vector<std::uint8_t>(3000, 0x5A);
    const app::CameraImageFiles& files = *app::FindCameraImageFiles(kProduct);

    explicit CameraRig(std::string version = "1.0", std::string versionOfImage = "2.0") {
        headset = sim::addSimulatedProduct(sim.bus(), kProduct, static_cast<std::uint16_t>(test::kMakerVendorId));
        camera = sim::plugCamera(sim, *headset.main,
                                 {dir.path() / "card", files.versionFile, version, files.imageFile, versionOfImage});
        handle = sim.bus().open(sim::SimUsbBus::interfacePath(headset.device, 0));
    }
    app::CameraStepResult run(int major = 2, int minor = 0) {
        app::CameraBlock block{image, major, minor, support::MD5Of(image.data(), image.size())};
        app::CameraStepLinks links{handle.get(), sim.removableDrives(), sim.clock(), stop};
        return app::UpdateCameraFirmware(links, block, files);
    }
    fs::path card(const char* name) const { return dir.path() / "card" / name; }
    bool ourFilesGone() const { return !fs::exists(card(files.imageFile)) && !fs::exists(card(files.stagingFile)); }
};

std::string English(const app::CameraStepResult& r) { return r.text ? r.text(0) : std::string(); }

}  // namespace

TEST(CameraFirmware, AnOutdatedCameraTakesTheImageAndEndsSwitchedOff) {
    CameraRig rig;
    // A staging file of an earlier attempt goes first.
    fs::create_directories(rig.card("").parent_path());
    std::ofstream(rig.card(rig.files.stagingFile)) << "left over";
    const auto r = rig.run();
    EXPECT_EQ(r.end, End::Continue) << English(r);
    EXPECT_EQ(rig.camera->flashes(), 1);
    EXPECT_FALSE(rig.camera->on());
    EXPECT_TRUE(rig.ourFilesGone());
    EXPECT_EQ(app::ReadCameraVersionFile(rig.card(rig.files.versionFile))->major, 2);
}

TEST(CameraFirmware, ACurrentCameraGetsNothingAndIsSwitchedOff) {
    CameraRig rig("2.0");
    const auto r = rig.run();
    EXPECT_EQ(r.end, End::Continue);
    EXPECT_EQ(rig.camera->flashes(), 0);
    EXPECT_FALSE(rig.camera->on());
    EXPECT_TRUE(rig.ourFilesGone());
}

// A fault ends the step with its text. The card keeps no staging file, and no image unless it is the one that was
// read back whole and the fault came after the camera's power cycle: that image stays for the camera.
TEST(CameraFirmware, EachFaultEndsWithItsTextAndOnlyAVerifiedImageStaysOnTheCard) {
    const std::string tryAgain = ". " + text::GetTextTryAgain(0) + ".";
    const std::string cannot = text::GetTextCannotGetStatus(0);
    const std::string failed = text::GetTextCameraUpdateFailed(0);
    // A camera that leaves the image on its card when it flashes; from its second switch of this kind (the one of
    // the power cycle for 32, the one after the re-check for 33) on it does as act says.
    auto fromSecond = [](std::uint8_t command, std::function<void(CameraRig&)> act) {
        return [command, act](CameraRig& r) {
            r.camera->setKeepsImage(true);
            r.headset.main->setAfterCommand(command, [&r, act, n = 0]() mutable {
                if (++n == 2) act(r);
            });
        };
    };
    struct Case {
        const char* name;
        std::function<void(CameraRig&)> arrange;
        std::string text;
        std::string versionOfImage = "2.0";
        bool imageStays = false;
    } cases[] = {
        {"no card", [](CameraRig& r) { fs::remove_all(r.dir.path() / "card"); }, text::GetTextCheckSdCard(0)},
        {"a full card", [](CameraRig&) { support::SetWriteSpaceLimitForTests(1000); }, cannot + " [2][0]" + tryAgain},
        {"an image of that name already there",
         [](CameraRig& r) { std::ofstream(r.card(r.files.imageFile)) << "someone else's"; },
         failed + " [2][1]" + tryAgain, ""},
        {"a camera that never takes the image", [](CameraRig&) {}, failed + " [2][2]" + tryAgain, "", true},
        {"the power state never answers", [](CameraRig& r) { r.camera->setStateQueryFails(true); },
         cannot + " [4][1]" + tryAgain},
        {"the camera does not switch off", [](CameraRig& r) { r.camera->setSwitchFails(33, true); },
         cannot + " [0][0]" + tryAgain},
        // After the power cycle.
        {"the card does not come back",
         fromSecond(32, [](CameraRig& r) { r.sim.removableDrives().unmount(r.dir.path() / "card"); }),
         failed + " [2][3]" + tryAgain, "2.0", true},
        {"the camera does not switch off after the re-check",
         fromSecond(32, [](CameraRig& r) { r.camera->setSwitchFails(33, true); }), cannot + " [3][4]" + tryAgain,
         "2.0", true},
        {"the power state stops answering and the camera does not switch off",
         fromSecond(32,
                    [](CameraRig& r) {
                        r.camera->setStateQueryFails(true);
                        r.camera->setSwitchFails(33, true);
                    }),
         cannot + " [3][2]" + tryAgain, "2.0", true},
        {"the camera shows off before it is switched off",
         fromSecond(32, [](CameraRig& r) { r.camera->setStateShown(false); }), cannot + " [4][4]" + tryAgain, "2.0",
         true},
        {"the camera never shows off", fromSecond(33, [](CameraRig& r) { r.camera->setStateShown(true); }),
         cannot + " [4][5]" + tryAgain, "2.0", true},
    };
    for (Case& c : cases) {
        CameraRig rig("1.0", c.versionOfImage);
        c.arrange(rig);
        const auto r = rig.run();
        support::SetWriteSpaceLimitForTests(std::nullopt);
        EXPECT_EQ(r.end, End::Failed) << c.name;
        EXPECT_EQ(English(r), c.text) << c.name << " (" << r.trace << ")";
        EXPECT_FALSE(fs::exists(rig.card(rig.files.stagingFile))) << c.name;
        if (c.imageStays) {
            EXPECT_EQ(support::readWholeFile(rig.card(rig.files.imageFile), nullptr, 1 << 20),
                      std::string(rig.image.begin(), rig.image.end()))
                << c.name;
        } else {
            EXPECT_FALSE(fs::exists(rig.card(rig.files.imageFile))) << c.name;
        }
    }
}

TEST(CameraFirmware, AStopEndsTheStepAndTakesTheImageBack) {
    CameraRig rig;
    // Stopped while the camera is being switched off after the copy: the image is on the card by then.
    rig.camera->setStateQueryFails(false);
    rig.headset.main->setAfterCommand(33, [&] { rig.stop = true; });
    const auto r = rig.run();
    EXPECT_EQ(r.end, End::Stopped);
    EXPECT_TRUE(rig.ourFilesGone());
}

TEST(CameraFirmware, VersionFileTextGivesMajorAndMinor) {
    test::TempDir dir;
    struct Case {
        const char* text;
        int major, minor;
    } cases[] = {{"1.2.3", 1, 2}, {"7", 7, 0}, {"1.\n2.5\r\n", 1, 2}, {"v3.4", 0, 4}, {"", 0, 0},
                 // Each number as the C library reads one: blanks before it, a sign, digits up to anything else,
                 // held at the int range.
                 {" 3.04 ", 3, 4}, {"\t+2. -1", 2, -1}, {"2.5 .7", 2, 5}, {"- 1.+ 2", 0, 0},
                 {"99999999999.1", INT_MAX, 1}, {"1.-99999999999", 1, INT_MIN}};
    for (const Case& c : cases) {
        std::ofstream(dir.path() / "version.conf", std::ios::trunc) << c.text;
        const auto v = app::ReadCameraVersionFile(dir.path() / "version.conf");
        ASSERT_TRUE(v) << c.text;
        EXPECT_EQ(v->major, c.major) << c.text;
        EXPECT_EQ(v->minor, c.minor) << c.text;
    }
    EXPECT_EQ(app::ReadCameraVersionFile(dir.path() / "absent"), std::nullopt);
}
