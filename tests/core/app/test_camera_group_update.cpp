// A camera headset's update end to end on the simulator: the camera's image through its memory card, then the
// Bluetooth blocks over HID, the finish and the device's return; and the camera's faults, each ending with its
// text, the window free and no image left on the card but a verified one after the camera's power cycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "core/app/camera_firmware.h"
#include "core/app/camera_group_update.h"
#include "core/app/diagnostic_log.h"
#include "core/link/hid_discovery.h"
#include "core/link/hid_transport.h"
#include "core/support/files.h"
#include "core/text/general_texts.h"
#include "sim/drive_cameras.h"
#include "core/support/trace.h"
#include "sim/hid_products.h"
#include "tests/core/app/transfer_rig.h"
#include "tests/core/app/update_rig.h"
#include "tests/support/trace_steps.h"

// Its own namespace: the test files of this folder compile as one unit.
namespace test_camera_group_update {

using namespace zt;
namespace fs = std::filesystem;

namespace {

constexpr int kProduct = 0x5570;  // a camera headset that finishes without the press-and-hold wait

struct CameraGroupRig : test::UpdateRig {
    sim::SimProduct headset;
    std::shared_ptr<sim::SimDriveCamera> camera;
    const app::CameraImageFiles& files = *app::FindCameraImageFiles(kProduct);
    std::vector<std::uint8_t> bluetooth = std::vector<std::uint8_t>(1500, 0xB1);
    std::vector<std::uint8_t> prompts = std::vector<std::uint8_t>(300, 0xA5);
    std::vector<std::uint8_t> image = std::vector<std::uint8_t>(4000, 0x5C);

    explicit CameraGroupRig(std::string versionOfImage = "2.0")
        : UpdateRig(kProduct, app::kFirmwareUpdatePage, kProduct),
          headset(sim::addSimulatedProduct(sim.bus(), kProduct, kVendor)) {
        camera = sim::plugCamera(sim, *headset.main,
                                 {dir.path() / "card", files.versionFile, "1.0", files.imageFile, versionOfImage});
        EXPECT_TRUE(link::FindHidDevice(state, sim.bus(), kVendor));
    }
    void startUpdate() {
        test::ContainerDef layout{"ZT TEST CONTAINER", kProduct, {}};
        layout.images.push_back({0, 0x11, bluetooth, {}});
        layout.images.push_back({2, 0x12, prompts, {}});
        test::ContainerImage cameraImage{3, 0x13, image, {}};
        cameraImage.version = {2, 0, 0, 0, 0};
        layout.images.push_back(cameraImage);
        start(writeFile("camera.img", test::buildContainer(layout)));
    }
    // The ids of the blocks the headset was sent, in order.
    std::vector<int> startedBlocks() const {
        std::vector<int> ids;
        for (const auto& r : headset.main->written())
            if (r.size() > 2 && r[1] == link::COMMAND_START_BLOCK) ids.push_back(r[2]);
        return ids;
    }
    bool ourFilesGone() const {
        return !fs::exists(dir.path() / "card" / files.imageFile) && !fs::exists(dir.path() / "card" / files.stagingFile);
    }
};

}  // namespace

TEST(CameraGroupUpdate, TheCameraTakesItsImageAndTheHeadsetItsBluetoothBlocks) {
    CameraGroupRig rig;
    rig.startUpdate();
    ASSERT_TRUE(rig.run(900));
    EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(app::kFirmwareUpdatePage, kProduct, 0));
    EXPECT_EQ(rig.camera->flashes(), 1);
    EXPECT_FALSE(rig.camera->on());
    // Blocks 0 and 1 over HID; the camera block is not.
    EXPECT_EQ(rig.startedBlocks(), (std::vector<int>{0x11, 0x12}));
    const auto commands = rig.headset.main->commands();
    EXPECT_NE(std::find(commands.begin(), commands.end(), link::COMMAND_FINISH), commands.end());
    EXPECT_TRUE(rig.ourFilesGone());
    // Each report of the blocks is cleared before it is filled: the last chunk of block 0 (1500 = 1019 + 481
    // bytes) has nothing of the first chunk after its data, and the end has nothing after its command.
    std::vector<link::CommandReport> chunks, ends;
    for (const auto& r : rig.headset.main->written()) {
        link::CommandReport copy{};
        std::copy_n(r.begin(), std::min(r.size(), copy.size()), copy.begin());
        if (r.size() > 1 && r[1] == link::COMMAND_DATA_CHUNK) chunks.push_back(copy);
        if (r.size() > 1 && r[1] == link::COMMAND_END_BLOCK) ends.push_back(copy);
    }
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ((std::array{chunks[1][2], chunks[1][3]}), (std::array<std::uint8_t, 2>{0x01, 0xE1}));
    EXPECT_TRUE(std::all_of(chunks[1].begin() + 4 + 481, chunks[1].end(), [](std::uint8_t b) { return b == 0; }));
    ASSERT_EQ(ends.size(), 2u);
    for (const auto& end : ends)
        EXPECT_TRUE(std::all_of(end.begin() + 2, end.end(), [](std::uint8_t b) { return b == 0; }));
}

TEST(CameraGroupUpdate, ABluetoothBlockThatFailsEndsTheUpdateWithoutACodeAndNothingOnTheCard) {
    // The camera has taken its image; then a step of block 0 fails on the headset.
    struct Case {
        const char* name;
        std::function<void(sim::SimCommandDevice&)> arrange;
    } cases[] = {
        {"start", [](sim::SimCommandDevice& d) { d.setStatus(link::COMMAND_START_BLOCK, 2); }},
        {"chunk write",
         [](sim::SimCommandDevice& d) {
             d.setAfterCommand(link::COMMAND_START_BLOCK, [&d] { d.failNextWrites(1); });
         }},
        {"chunk answer", [](sim::SimCommandDevice& d) { d.setStatus(link::COMMAND_DATA_CHUNK, 2); }},
        {"end", [](sim::SimCommandDevice& d) { d.setStatus(link::COMMAND_END_BLOCK, 2); }},
    };
    for (Case& c : cases) {
        CameraGroupRig rig;
        c.arrange(*rig.headset.main);
        rig.startUpdate();
        ASSERT_TRUE(rig.run(900)) << c.name;
        EXPECT_EQ(rig.statusLine(), text::GetStatusFailure(app::kFirmwareUpdatePage, kProduct, 0) + ". " +
                                        text::GetTextCannotGetStatus(0))
            << c.name;
        EXPECT_EQ(rig.fields().m_nFailureKind, firmware::kNoFailure) << c.name;
        EXPECT_EQ(rig.camera->flashes(), 1) << c.name;
        EXPECT_EQ(rig.startedBlocks(), (std::vector<int>{0x11})) << c.name;
        const auto commands = rig.headset.main->commands();
        EXPECT_EQ(std::find(commands.begin(), commands.end(), link::COMMAND_FINISH), commands.end()) << c.name;
        EXPECT_TRUE(rig.ourFilesGone()) << c.name;
    }
}

TEST(CameraGroupUpdate, TheCamerasFaultsEndTheUpdateBeforeAnyBluetoothBlock) {
    const std::string tryAgain = ". " + text::GetTextTryAgain(0) + ".";
    struct Case {
        const char* name;
        std::function<void(CameraGroupRig&)> arrange;
        std::string detail;
        std::string versionOfImage = "2.0";
        bool imageStays = false;  // the image that was read back whole, left for the camera
    } cases[] = {
        {"no drive", [](CameraGroupRig& r) { fs::remove_all(r.dir.path() / "card"); }, text::GetTextCheckSdCard(0)},
        {"a full drive", [](CameraGroupRig&) { support::SetWriteSpaceLimitForTests(100); },
         text::GetTextCannotGetStatus(0) + " [2][0]" + tryAgain},
        {"a camera that never takes the image", [](CameraGroupRig&) {},
         text::GetTextCameraUpdateFailed(0) + " [2][2]" + tryAgain, "", true},
        {"a camera that keeps its image and never shows off after the re-check",
         [](CameraGroupRig& r) {
             r.camera->setKeepsImage(true);
             r.headset.main->setAfterCommand(link::COMMAND_CAMERA_OFF, [&r, offs = 0]() mutable {
                 if (++offs == 2) r.camera->setStateShown(true);
             });
         },
         text::GetTextCannotGetStatus(0) + " [4][5]" + tryAgain, "2.0", true},
    };
    for (Case& c : cases) {
        CameraGroupRig rig(c.versionOfImage);
        c.arrange(rig);
        rig.startUpdate();
        const bool freed = rig.run(1800);
        support::SetWriteSpaceLimitForTests(std::nullopt);
        ASSERT_TRUE(freed) << c.name;
        EXPECT_EQ(rig.statusLine(), text::GetStatusFailure(app::kFirmwareUpdatePage, kProduct, 0) + ". " + c.detail)
            << c.name;
        EXPECT_EQ(rig.fields().m_nFailureKind, firmware::kFailed) << c.name;
        EXPECT_TRUE(rig.startedBlocks().empty()) << c.name;
        EXPECT_FALSE(fs::exists(rig.dir.path() / "card" / rig.files.stagingFile)) << c.name;
        EXPECT_EQ(fs::exists(rig.dir.path() / "card" / rig.files.imageFile), c.imageStays) << c.name;
    }
}

// Each step of the camera's and of the headset's leaves its line: the camera on, its drive found with its version,
// the image copied and read back, off and on again, the re-check, off; the blocks, the finish, the restart, the
// device back. A failed step leaves its reason, and the end what the user read.
TEST(CameraGroupUpdate, EachStepIsTracedAndAFailureSaysWhy) {
    const std::string failed = "\"" + text::GetStatusFailure(app::kFirmwareUpdatePage, kProduct, 0) + ". ";
    struct Case {
        const char* name;
        std::function<void(CameraGroupRig&)> arrange;
        std::vector<std::string> steps;
    } cases[] = {
        {"updated", [](CameraGroupRig&) {},
         {"camera step: COMMAND_CAMERA_ON OK", "camera step: the camera reports it is on",
          "/card/MISC/version.conf tells 1.0, the image is 2.0",
          "/card/AmbaSysFW_JexavoUzamel.bin and read back, 4000 bytes", "camera step: COMMAND_CAMERA_OFF OK",
          "camera step: COMMAND_CAMERA_ON OK", "/card/MISC/version.conf tells 2.0",
          "camera step: COMMAND_CAMERA_OFF OK", "camera step: the camera reports it is off", "camera step done",
          "block 0: 1500 bytes written", "block 1: 300 bytes written", "COMMAND_FINISH OK", "the device restarts",
          "transfer done: the device restarts", "back with the new firmware"}},
        {"no drive", [](CameraGroupRig& r) { fs::remove_all(r.dir.path() / "card"); },
         {"camera step: COMMAND_CAMERA_ON OK", "camera step failed: no removable drive holds MISC/version.conf",
          "failed: " + failed + text::GetTextCheckSdCard(0) + "\""}},
        {"a full drive", [](CameraGroupRig&) { support::SetWriteSpaceLimitForTests(100); },
         {"camera step: drive found, ", "camera step failed [2][0]: ",
          "failed: " + failed + text::GetTextCannotGetStatus(0) + " [2][0]. " + text::GetTextTryAgain(0) + ".\""}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        CameraGroupRig rig;
        c.arrange(rig);
        support::TraceCapture trace;
        rig.startUpdate();
        const bool freed = rig.run(1800);
        support::SetWriteSpaceLimitForTests(std::nullopt);
        ASSERT_TRUE(freed);
        const auto lines = trace.Lines(support::TraceArea::Update);
        EXPECT_TRUE(test::TracedInOrder(lines, c.steps));
        if (std::string_view(c.name) == "updated") {
            EXPECT_TRUE(test::NotTraced(lines, "failed"));
        }
    }
}

TEST(CameraGroupUpdate, ACameraHeadsetsContainerNeedsItsCameraBlock) {
    CameraGroupRig rig;
    test::ContainerDef layout{
        "ZT TEST CONTAINER", kProduct, {{0, 0x11, rig.bluetooth, {}}, {2, 0x12, rig.prompts, {}}}};
    rig.start(rig.writeFile("camera.img", test::buildContainer(layout)));
    ASSERT_TRUE(rig.run(60));
    EXPECT_EQ(rig.statusLine(), firmware::ComposeFailureTexts(app::kFirmwareUpdatePage, kProduct,
                                                              text::GetTextFirmwareCorrupted)[0]);
    EXPECT_FALSE(rig.camera->on());
}

namespace {

// A headset of the group without a camera, run in the thread's frame alone: the device's first interface takes
// the blocks and answers the ready poll.
struct GroupHeadsetRig : test::FrameRig {
    sim::SimProduct product;
    std::unique_ptr<sim::SimBlockTarget> target;
    int languageNotSet = 0;
    std::atomic<bool> stop{false};
    explicit GroupHeadsetRig(int productId) : FrameRig(productId, device::UpdatePath::CameraGroup) {
        job.stop = &stop;
        product = sim::addSimulatedProduct(sim.bus(), static_cast<std::uint16_t>(productId), test::kMakerVendorId);
        target = std::make_unique<sim::SimBlockTarget>(std::vector{product.main});
        job.body = app::MakeCameraGroupBody({sim.removableDrives(), "German"});
        job.voicePromptLanguageNotSet = [this] { ++languageNotSet; };
        openHandles(productId);
    }
    firmware::FirmwareStatusFields update() {
        return run(writeContainer({"ZT TEST CONTAINER", job.nProductId, {{0, 0x11, test::BlockImage(2, 0, 50), {}}}}));
    }
    long commands(std::uint8_t command) const {
        const auto c = product.main->commands();
        return std::count(c.begin(), c.end(), command);
    }
};

}  // namespace

// The press-and-hold wait asks every 500 ms: a device that says "not yet" for five minutes, or whose answers fail
// for two, ends the update as failed without its finish; one that never answers, each exchange taking its whole
// read time-out, within the same five minutes on the clock and one exchange more.
TEST(CameraGroupUpdate, TheReadyPollIsBoundedAndEndsWithAFailure) {
    constexpr int kProductWithHoldWait = 0x5520;
    constexpr auto kFiveMinutes = std::chrono::minutes(5);
    const auto oneExchange = std::chrono::milliseconds(link::HidExchangeLimits{}.readTimeoutMs);
    struct Row {
        const char* what;
        int notYet;  // answers of "not yet" before the ready one
        bool answersFail;
        bool silent;  // no answer at all
        bool ready;
        long polls;  // 0: as many as fit in the time
    } rows[] = {{"ready at the last poll", 599, false, false, true, 600},
                {"not ready in five minutes", 600, false, false, false, 600},
                {"answers that fail", 0, true, false, false, 240},
                {"no answer at all", 0, false, true, false, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        GroupHeadsetRig rig(kProductWithHoldWait);
        ASSERT_FALSE(app::IsDirectFinishCameraGroupProduct(kProductWithHoldWait));
        auto asked = std::make_shared<int>(0);
        if (row.silent) {
            rig.product.main->setUnanswered(link::COMMAND_13);
        } else {
            rig.product.main->setHandler(link::COMMAND_13, [asked, row](std::span<const std::uint8_t>) {
                const bool ready = (*asked)++ >= row.notYet;
                return std::optional(sim::SimCommandDevice::Answer{std::uint8_t(row.answersFail ? 2 : 0),
                                                                   {std::uint8_t(ready ? 1 : 0)}});
            });
        }
        const auto start = rig.sim.clock().now();
        const auto f = rig.update();
        const auto took = rig.sim.clock().now() - start;
        if (row.polls) {
            EXPECT_EQ(rig.commands(link::COMMAND_13), row.polls);
            EXPECT_GE(took, std::chrono::milliseconds((row.polls - 1) * 500));
        } else {
            EXPECT_GE(took, kFiveMinutes - oneExchange - std::chrono::milliseconds(500));
        }
        if (row.ready) {
            EXPECT_EQ(f.m_bDone, 0);
            EXPECT_EQ(rig.finishTimerStarts, 1);
            EXPECT_EQ(rig.target->finishes(), 1);
        } else {
            EXPECT_LE(took, kFiveMinutes + oneExchange);
            EXPECT_EQ(f.m_bDone, 1);
            EXPECT_EQ(rig.text(), text::GetStatusFailure(3, 0, 0) + ". " + text::GetTextCannotGetStatus(0));
            EXPECT_EQ(f.m_nFailureKind, firmware::kFailed);
            EXPECT_EQ(rig.target->finishes(), 0) << "no finish for a device that never said it was ready";
        }
    }
}

// Why the wait ended is in the diagnostic log the user sends to the maker's support.
TEST(CameraGroupUpdate, AReadyWaitThatEndsLeavesItsReasonInTheDiagnosticLog) {
    support::TraceLog trace;
    support::ITraceSink* const before = support::SetTraceSink(&trace);
    GroupHeadsetRig rig(0x5520);
    rig.product.main->setHandler(link::COMMAND_13, [](std::span<const std::uint8_t>) {
        return std::optional(sim::SimCommandDevice::Answer{0, {0}});
    });
    const auto f = rig.update();
    support::SetTraceSink(before);
    EXPECT_EQ(f.m_bDone, 1);
    const std::string log = app::DiagnosticLogText(app::TovixState{}, "", std::nullopt, rig.sim.bus(), &trace);
    const auto section = log.find("\n[Trace]\n");
    ASSERT_NE(section, std::string::npos) << log;
    EXPECT_NE(log.find("\nupdate: COMMAND_GET_READY: not ready after 600 polls\n", section), std::string::npos) << log;
}

// The two products told their voice-prompt language after the blocks: one that refuses it still ends its update,
// and the window is told, which says so in the result box.
TEST(CameraGroupUpdate, ARefusedVoicePromptLanguageIsToldToTheWindow) {
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused);
        GroupHeadsetRig rig(0x3310);
        if (refused) rig.product.main->setItemReadStatus(link::ITEM_BASIC_WORDS, 2);
        support::TraceCapture trace;
        const auto f = rig.update();
        EXPECT_EQ(f.m_bDone, 0);
        EXPECT_EQ(rig.finishTimerStarts, 1);
        EXPECT_EQ(rig.languageNotSet, refused ? 1 : 0);
        const auto lines = trace.Lines(support::TraceArea::Update);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "voice-prompt language not set: configuration item\n"),
                  refused ? 1 : 0);
    }
}

}  // namespace test_camera_group_update
