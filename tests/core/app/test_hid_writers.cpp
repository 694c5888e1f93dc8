// The HID writers from UPDATE to the device back with its new firmware, on the simulator, and the frame's
// outcomes of their steps.
#include <gtest/gtest.h>

#include "core/app/settings_writer.h"
#include "core/app/transfer/hid_writers.h"
#include "core/firmware/settings_archive.h"
#include "core/link/transfer_commands.h"
#include "core/text/general_texts.h"
#include "core/text/main_window_texts.h"
#include "core/text/status_texts.h"
#include "tests/core/app/transfer_rig.h"
#include "tests/core/app/two_chip_rig.h"

using namespace zt;
using device::UpdatePath;

namespace {

// A whole update of a product of the HID search, through the dispatcher, the progress tick and the finish timer.
struct HidUpdateRig : test::UpdateRig {
    sim::SimProduct product;
    explicit HidUpdateRig(int productId, int page = app::kFirmwareUpdatePage) : UpdateRig(productId, page) {
        product = sim::addSimulatedProduct(sim.bus(), static_cast<std::uint16_t>(productId), kVendor);
        sim::setSimulatedFirmware(product, {1, 1});
        EXPECT_TRUE(link::FindHidDevice(state, world->hid, kVendor));
    }
    std::string containerOf(std::vector<test::ContainerImage> images, int modelId = 0) {
        test::ContainerDef layout{"ZT TEST CONTAINER", modelId ? modelId : state.m_nProductId.load(),
                                  std::move(images)};
        const auto bytes = test::buildContainer(layout);
        return writeFile("firmware.img", bytes);
    }
};

TEST(HidWriters, ADownloadModeDeviceTakesEveryBlockAndComesBackWithTheNewVersion) {
    HidUpdateRig rig(0x5410);
    sim::SimBlockTarget target({rig.product.main});
    // Two blocks on the first interface (1020 bytes: two chunks) and an empty one.
    const auto image = test::BlockImage(1, 2, 1020, 7);
    const auto second = test::BlockImage(1, 2, 300, 9);
    rig.start(rig.containerOf({{0, 3, image, {}}, {2, 4, second, {}}, {0, 5, {}, {}}}));
    ASSERT_TRUE(rig.run(400));
    EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, 0, 0));
    EXPECT_EQ(rig.host.recognitionPage, app::kFirmwareUpdatePage);
    EXPECT_EQ(target.finishes(), 1);
    EXPECT_EQ(target.restartsIntoNewFirmware(), 1);
    EXPECT_EQ(test::ReportedVersion(rig.state.m_hDevice.get()), std::make_pair(1, 2));
    // The chunks: start with the id, 1019 + 1 bytes, end; then the next blocks; the ready poll; the finish.
    std::vector<std::uint8_t> commands;
    for (const auto c : rig.product.main->commands())
        if (c != link::COMMAND_GET_VER && c != link::COMMAND_ENTER_DNLD_MODE) commands.push_back(c);
    const std::vector<std::uint8_t> head{5, 6, 6, 7, 5, 6, 7, 5, 7, 13};
    ASSERT_GE(commands.size(), head.size() + 1);
    EXPECT_EQ(std::vector<std::uint8_t>(commands.begin(), commands.begin() + 10), head);
    EXPECT_EQ(commands.back(), 8);
}

TEST(HidWriters, TheDownloadModeProductsOutsideTheSearchWriteTheirBlocksWithTheStateSetDirectly) {
    // Types 0 and 2 go to the first interface, 1 and 3 to the second; only a type-0 block makes the finish due.
    struct Row {
        std::vector<int> types;
        int onFirst, onSecond;
        bool finish;
    } rows[] = {{{0, 1}, 1, 1, true}, {{1, 3}, 0, 2, false}, {{2}, 1, 0, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.types.size());
        test::FrameRig rig(0x6010, UpdatePath::DownloadMode);
        auto first = std::make_shared<sim::SimCommandDevice>();
        auto second = std::make_shared<sim::SimCommandDevice>();
        rig.sim.bus().addDevice({test::kMakerVendorId, 0x6010, 0x0100}, {first});
        rig.sim.bus().addDevice({test::kMakerVendorId, 0x6011, 0x0100}, {second});
        sim::SimBlockTarget target({first, second});
        rig.openHandles(0x6010, 0x6011);
        std::vector<test::ContainerImage> images;
        for (std::size_t i = 0; i < row.types.size(); ++i)
            images.push_back({row.types[i], int(i), test::BlockImage(2, 0, 50), {}});
        const auto start = rig.sim.clock().now();
        const auto f = rig.run(rig.writeContainer({"X", 0x6010, images}));
        EXPECT_EQ(f.m_bDone, 0) << f.m_strText[0];
        EXPECT_EQ(f.m_nState, firmware::kStateDeviceExpected);
        EXPECT_EQ(f.m_bHoldPrompt, 1);
        EXPECT_EQ(rig.finishTimerStarts, 1);
        EXPECT_EQ(target.blocks(0).size(), std::size_t(row.onFirst));
        EXPECT_EQ(target.blocks(1).size(), std::size_t(row.onSecond));
        EXPECT_EQ(target.finishes(0), row.finish ? 1 : 0);
        EXPECT_GE(rig.sim.clock().now() - start, std::chrono::seconds(65)) << "the restart is waited for";
        // The ready poll went to the first interface in every case.
        const auto cmds = first->commands();
        EXPECT_NE(std::find(cmds.begin(), cmds.end(), link::COMMAND_13), cmds.end());
    }
}

// ---- normal mode: the plain writer and the paired model ----

TEST(HidWriters, APlainDeviceTakesItsBlocksOnBothInterfacesWithAFinishOnEach) {
    HidUpdateRig rig(0x4310);
    ASSERT_TRUE(rig.product.second);
    sim::SimBlockTarget target({rig.product.main, rig.product.second});
    rig.start(rig.containerOf({{0, 1, test::BlockImage(1, 3, 2100), {}}, {1, 2, test::BlockImage(1, 3, 40), {}}}));
    ASSERT_TRUE(rig.run(200));
    EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, 0, 0));
    EXPECT_EQ(target.finishes(0), 1);
    EXPECT_EQ(target.finishes(1), 1);
    EXPECT_EQ(test::ReportedVersion(rig.state.m_hDevice.get()), std::make_pair(1, 3));
    EXPECT_EQ(target.blocks(0).at(1), test::BlockImage(1, 3, 2100));
}

TEST(HidWriters, TheModelOfAPlainOrPairedContainerMustFit) {
    struct Row {
        int productId;
        std::string header;
        int modelId;
        bool passes;
    } rows[] = {
        {0x4310, "PLAIN", 0x4310, true},
        {0x4310, "PLAIN", 0x4410, false},  // another product of the same writer
        {0x4210, "PAIRED", 0x4220, true},
        {0x4210, "PAIRED", 0x4310, false},
        {0x4210, "PAIRED", 0, false},
        {0x4210, std::string("AB\0CD", 5), 0x4310, false},  // stray bytes after the name
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << row.productId << " model " << row.modelId);
        const auto path = row.productId == 0x4210 ? UpdatePath::Versioned : UpdatePath::Plain;
        test::FrameRig rig(row.productId, path);
        rig.job.body = [](app::TransferJob&) { return app::TransferSucceeded(); };
        rig.job.preCheck = {};
        test::ContainerDef layout{row.header, row.modelId, {{0, 0, test::BlockImage(1, 0, 20), {}}}};
        const auto f = rig.run(rig.writeContainer(layout));
        if (row.passes) {
            EXPECT_EQ(f.m_nState, firmware::kStateDeviceExpected);
        } else {
            EXPECT_EQ(f.m_bDone, 1);
            EXPECT_EQ(rig.text(), text::GetStatusFailure(3, 0, 0) + ". " + text::GetTextFirmwareCorrupted(0));
        }
    }
}

TEST(HidWriters, ThePairedModelReadsTheVersionInTheFileName) {
    struct Row {
        const char* name;
        bool found;
        int major, minor, secondary;
    } rows[] = {
        {"/x/Wujarn_v1.7.4.img", true, 1, 7, 4}, {"C:\\img\\Wujarn_v1.7.5-fr.img", true, 1, 7, 5},
        {"Wujarn_v1.8.0_kr.img", true, 1, 8, 0}, {"Wujarn_v1.7.4-1.img", true, 1, 7, 4},
        {"Wujarn_v2.img", false, 0, 0, 0},       {"Wujarn1.6.img", true, 0, 6, 0},
        {"Wujarn_v1.7.img", true, 1, 7, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto v = app::transfer::VersionInFileName(row.name);
        ASSERT_EQ(v.has_value(), row.found);
        if (!v) continue;
        EXPECT_EQ(v->major, row.major);
        EXPECT_EQ(v->minor, row.minor);
        EXPECT_EQ(v->secondary, row.secondary);
    }
}

TEST(HidWriters, ThePairedModelRefusesOldFirmwareForTheHardwareThatNeedsItAndWhenItCannotTell) {
    struct Row {
        std::optional<std::uint16_t> hardware;  // nothing: the item cannot be read
        const char* file;
        bool refused;
    } rows[] = {
        {0x1B, "Wujarn_v1.7.4.img", true},
        {0x10, "Wujarn_v1.7.4.img", true},
        {0x1B, "Wujarn_v1.7.5.img", false},
        {0x20, "Wujarn_v1.7.4.img", false},
        {std::nullopt, "Wujarn_v1.7.4.img", true},
        {std::nullopt, "Wujarn_v1.8.0.img", false},
        {0x1B, "Wujarn.img", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        test::FrameRig rig(0x4210, UpdatePath::Versioned);
        auto device = std::make_shared<sim::SimCommandDevice>();
        rig.sim.bus().addDevice({test::kMakerVendorId, 0x4210, 0x0100}, {device});
        if (row.hardware) device->setItem(link::ITEM_HARDWARE_EDITION, {*row.hardware});
        else device->setItemReadStatus(link::ITEM_HARDWARE_EDITION, 2);
        rig.openHandles(0x4210);
        rig.job.body = [](app::TransferJob&) { return app::TransferSucceeded(); };
        const auto f = rig.run(rig.writeContainer({"PAIRED", 0x4210, {}}, row.file));
        if (row.refused) {
            EXPECT_EQ(f.m_nState, firmware::kStateStarted) << "refused before the container is read";
            EXPECT_EQ(f.m_nFailureKind, firmware::kFailed);
            EXPECT_EQ(rig.text(), text::GetTextFirmwareNotSupportedWujarnUzamel(0) + ".[0]");
        } else {
            EXPECT_EQ(f.m_nState, firmware::kStateDeviceExpected) << rig.text();
        }
    }
}

// ---- Airoha ----

TEST(HidWriters, AnAirohaDeviceTakesEachBlockWithItsCrcAndRestartsIntoIt) {
    HidUpdateRig rig(0x6800);
    ASSERT_TRUE(rig.product.airoha);
    sim::SimAirohaTarget target(rig.product.airoha);
    rig.product.airoha->setVersion(1, {3, 1, 0, 0, 7});
    // Block 1 already runs its version and is skipped; block 0 has 59 bytes (58 + 1); block 2 is always written.
    rig.start(rig.containerOf({{0, 1, test::AirohaImage(0, {2, 0, 0, 0, 1}, 59), {2, 0, 0, 0, 1}},
                               {1, 1, test::AirohaImage(1, {3, 1, 0, 0, 7}, 80), {3, 1, 0, 0, 7}},
                               {2, 0, test::AirohaImage(2, {1, 0, 0, 0, 0}, 130), {}}}));
    ASSERT_TRUE(rig.run(400));
    EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, 0, 0));
    EXPECT_EQ(target.restarts(), 2);
    EXPECT_EQ(target.chunksTaken(), 2 + 3);
    EXPECT_EQ(target.images().count(1), 0u);
    // Recognition reads the new version of the firmware block.
    link::AirohaReport report = link::MakeAirohaReport(link::AIROHA_GET_VERSION, 0);
    link::AirohaReport answer{};
    ASSERT_TRUE(link::ExecuteAirohaCommand(rig.state.m_hDevice.get(), report, answer, rig.sim.clock()));
    EXPECT_EQ(answer[4], 2);
    EXPECT_EQ(answer[8], 1);
}

// ---- QCC ----

TEST(HidWriters, AQccDeviceTakesItsFirstBlockEndingWithCommand14) {
    HidUpdateRig rig(0x6900);
    sim::SimBlockTarget target({rig.product.main});
    rig.start(rig.containerOf({{0, 9, test::BlockImage(2, 1, 1020), {}},
                               {0, 1, test::BlockImage(9, 9, 30), {}},
                               {0, 2, test::BlockImage(9, 9, 30), {}}}));
    ASSERT_TRUE(rig.run(400));
    EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, 0, 0));
    EXPECT_EQ(target.blocks().size(), 1u) << "only the first block is written";
    EXPECT_EQ(target.blocks().at(0), test::BlockImage(2, 1, 1020));
    EXPECT_EQ(test::ReportedVersion(rig.state.m_hDevice.get()), std::make_pair(2, 1));
    std::vector<std::uint8_t> transfer;
    for (const auto c : rig.product.main->commands())
        if (c >= 5 && c <= 14) transfer.push_back(c);
    EXPECT_EQ(transfer, (std::vector<std::uint8_t>{5, 6, 14, 7, 8, 10}));
    EXPECT_TRUE(rig.host.prompts.empty()) << "no press-and-hold prompt for this model";
}

TEST(HidWriters, APressAndHoldQccModelWaitsForTheButtonBeforeAndAfter) {
    HidUpdateRig rig(0x4D16);
    sim::SimBlockTarget target({rig.product.main});
    // The device answers its polls only once the window has shown the prompt the poll waits for.
    std::atomic<int> opened{0};
    rig.host.onOpenPrompt = [&](firmware::CFirmwareStatus&) { ++opened; };
    auto until = [&](int n) {
        return [&opened, n] { EXPECT_TRUE(test::WaitUntil([&] { return opened >= n; }, std::chrono::seconds(10))); };
    };
    target.setBeforeCommand(link::COMMAND_13, until(1));
    // The transfer starts once the window has closed the first prompt.
    target.setBeforeCommand(link::COMMAND_START_BLOCK, [&] {
        EXPECT_TRUE(test::WaitUntil([&] { return !rig.status().HasMessageBox(); }, std::chrono::seconds(10)));
    });
    target.setBeforeCommand(link::COMMAND_GET_HEADSET_STATUS, until(2));
    rig.start(rig.containerOf({{0, 0, test::BlockImage(3, 0, 100), {}}}));
    ASSERT_TRUE(rig.run(400));
    EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, 0, 0));
    ASSERT_EQ(rig.host.prompts.size(), 2u);
    EXPECT_EQ(rig.host.prompts[0].text, text::GetTextPressAndHold(0, 0x4D16));
    EXPECT_EQ(rig.host.prompts[1].text, text::GetTextPressAndHoldTwo(0, 0x4D16));
}

// ---- failures ----

TEST(HidWriters, AFailedChunkEndsWithItsCodeDrawnAsAFailureAndTheNextAttemptSucceeds) {
    HidUpdateRig rig(0x5410);
    sim::SimBlockTarget target({rig.product.main});
    target.failNext(link::COMMAND_DATA_CHUNK);
    const auto file = rig.containerOf({{0, 0, test::BlockImage(1, 2, 2000), {}}});
    rig.start(file);
    ASSERT_TRUE(rig.run(100));
    EXPECT_EQ(rig.statusLine(), test::FailedWith("[9][1]"));
    EXPECT_EQ(rig.fields().m_nFailureKind, firmware::kNoFailure);
    ASSERT_FALSE(rig.window.statuses.empty());
    EXPECT_TRUE(rig.window.statuses.back().second) << "a failure of kind 0 draws as a failure";
    ASSERT_TRUE(rig.state.m_hDevice) << "the handles are the window's again";
    EXPECT_EQ(test::ReportedVersion(rig.state.m_hDevice.get()), std::make_pair(1, 1));

    rig.state.m_bBusy = 1;
    rig.start(file);
    ASSERT_TRUE(rig.run(400));
    EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, 0, 0));
    EXPECT_EQ(test::ReportedVersion(rig.state.m_hDevice.get()), std::make_pair(1, 2));
}

// A device whose ready answers fail ends the poll after 240 of them, 500 ms apart; one that never answers, each
// exchange taking its whole read time-out, after two minutes on the clock and one exchange more.
TEST(HidWriters, TheReadyPollPausesIsBoundedAndTakesOnlyAnAnswerThatSucceeded) {
    constexpr auto kTwoMinutes = std::chrono::minutes(2);
    const auto oneExchange = std::chrono::milliseconds(link::HidExchangeLimits{}.readTimeoutMs);
    for (const bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "no answer at all" : "answers that fail");
        test::FrameRig rig(0x6010, UpdatePath::DownloadMode);
        auto device = std::make_shared<sim::SimCommandDevice>();
        rig.sim.bus().addDevice({test::kMakerVendorId, 0x6010, 0x0100}, {device});
        sim::SimBlockTarget target({device});
        if (silent) {
            device->setUnanswered(link::COMMAND_13);
        } else {
            // Every ready answer fails, and still carries a non-zero byte 3.
            device->setHandler(link::COMMAND_13, [](std::span<const std::uint8_t>) {
                return std::optional(sim::SimCommandDevice::Answer{2, {1}});
            });
        }
        rig.openHandles(0x6010);
        const auto start = rig.sim.clock().now();
        const auto f = rig.run(rig.writeContainer({"X", 0x6010, {{0, 0, test::BlockImage(2, 0, 50), {}}}}));
        const auto took = rig.sim.clock().now() - start;
        EXPECT_EQ(f.m_bDone, 1);
        EXPECT_EQ(rig.text(), test::FailedWith("[9][4]"));
        EXPECT_EQ(f.m_nFailureKind, firmware::kFailed);
        EXPECT_EQ(target.finishes(), 0) << "no finish for a device that never said it was ready";
        const auto commands = device->commands();
        const auto polls = std::count(commands.begin(), commands.end(), link::COMMAND_13);
        if (silent) {
            EXPECT_GE(took, kTwoMinutes - oneExchange);
            EXPECT_LE(took, kTwoMinutes + oneExchange + std::chrono::seconds(1));
        } else {
            EXPECT_EQ(polls, 240);
            EXPECT_GE(took, std::chrono::milliseconds(239 * 500));
        }
    }
}

TEST(HidWriters, EachAirohaStepFailsWithItsCodeAndKind) {
    struct Row {
        const char* what;
        std::function<void(sim::SimAirohaTarget&, sim::SimProduct&)> arrange;
        const char* code;
        int kind;
    } rows[] = {
        {"version", [](auto&, auto& p) { p.airoha->setStatus(1, 2); }, "[20][ai][0]", 0},
        {"start", [](auto& t, auto&) { t.failNext(5); }, "[0][ai][0]", 0},
        {"chunk", [](auto& t, auto&) { t.silenceNext(6); }, "[1][ai][0]", 0},
        {"echo", [](auto& t, auto&) { t.echoWrongCrcNext(); }, "[1][ai][0]_Write CRC Check Fail", 0},
        {"verify", [](auto& t, auto&) { t.failNext(91); }, "[1][ai][0]_Verify All Fail", 0},
        {"finish", [](auto& t, auto&) { t.failNext(8); }, "[4][ai][0]", 1},
        {"never back", [](auto& t, auto&) { t.setRestart({std::nullopt}); }, "[5][ai][0]", 1},
        {"result", [](auto& t, auto&) { t.failNext(10); }, "[6][ai][0]", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        HidUpdateRig rig(0x6800);
        sim::SimAirohaTarget target(rig.product.airoha);
        row.arrange(target, rig.product);
        rig.start(rig.containerOf({{0, 1, test::AirohaImage(0, {2, 0, 0, 0, 1}, 100), {2, 0, 0, 0, 1}}}));
        ASSERT_TRUE(rig.run(400));
        EXPECT_EQ(rig.statusLine(), test::FailedWith(row.code));
        EXPECT_EQ(rig.fields().m_nFailureKind, row.kind);
    }
}

}  // namespace

namespace {

// ---- the version the device comes back with ----

// An update counts only when the device comes back running the version of what was written, read the way
// recognition reads it for the family: back with its old version (the image did not boot), or silent about its
// version, the update fails.
TEST(HidWriters, TheUpdateCountsOnlyWhenTheDeviceRunsTheWrittenVersion) {
    const std::string failed = text::GetStatusFailure(3, 0, 0) + ". ";
    // An image whose last byte is changed does not check, and the device stays on its old firmware.
    auto broken = [](std::vector<std::uint8_t> image) {
        image.back() ^= 0xFF;
        return image;
    };
    struct Row {
        const char* name;
        int productId;
        test::ContainerImage block;
        bool silentAfterFinish;
        std::string text;
    } rows[] = {
        {"download mode, new version",
         0x5410,
         {0, 0, test::BlockImage(1, 2, 300), {1, 2, 0, 0, 0}},
         false,
         text::GetStatusSuccess(3, 0, 0)},
        {"download mode, old version",
         0x5410,
         {0, 0, broken(test::BlockImage(1, 2, 300)), {1, 2, 0, 0, 0}},
         false,
         failed + text::GetTextCannotUpdateFirmware(0)},
        {"download mode, no version told",
         0x5410,
         {0, 0, test::BlockImage(1, 2, 300), {1, 2, 0, 0, 0}},
         true,
         failed + text::GetTextCannotGetDevice(0)},
        {"qcc, old version",
         0x6900,
         {0, 0, broken(test::BlockImage(2, 1, 300)), {2, 1, 0, 0, 0}},
         false,
         failed + text::GetTextCannotUpdateFirmware(0)},
        {"airoha, new version",
         0x6800,
         {0, 0, test::AirohaImage(0, {2, 0, 0, 0, 1}, 100), {2, 0, 0, 0, 1}},
         false,
         text::GetStatusSuccess(3, 0, 0)},
        {"airoha, old version",
         0x6800,
         {0, 0, broken(test::AirohaImage(0, {2, 0, 0, 0, 1}, 100)), {2, 0, 0, 0, 1}},
         false,
         failed + text::GetTextCannotUpdateFirmware(0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HidUpdateRig rig(row.productId);
        std::unique_ptr<sim::SimAirohaTarget> airoha;
        std::unique_ptr<sim::SimBlockTarget> blocks;
        if (rig.product.airoha) {
            airoha = std::make_unique<sim::SimAirohaTarget>(rig.product.airoha);
        } else {
            blocks = std::make_unique<sim::SimBlockTarget>(
                std::vector<std::shared_ptr<sim::SimCommandDevice>>{rig.product.main});
            if (row.silentAfterFinish) {
                // Held weakly: the device keeps its own hook, and a strong hold would keep it alive for ever.
                std::weak_ptr<sim::SimCommandDevice> main = rig.product.main;
                rig.product.main->setAfterCommand(link::COMMAND_FINISH, [main] {
                    if (auto device = main.lock()) device->setStatus(link::COMMAND_GET_VER, 2);
                });
            }
        }
        rig.start(rig.containerOf({row.block}));
        ASSERT_TRUE(rig.run(400));
        EXPECT_EQ(rig.statusLine(), row.text);
        const bool success = row.text == text::GetStatusSuccess(3, 0, 0);
        EXPECT_EQ(rig.host.recognitionPage, success ? app::kFirmwareUpdatePage : 0);
        EXPECT_FALSE(rig.state.m_bBusy) << "the window is free again";
    }
}

// ---- the unit written is the one recognised ----

// What a unit of a HID product took of a firmware transfer: blocks on its command interface, images on its Airoha
// engine or the Airoha chip behind it.
struct TransferTaken {
    std::unique_ptr<sim::SimBlockTarget> blocks;
    std::unique_ptr<sim::SimAirohaTarget> airoha;
    explicit TransferTaken(const sim::SimProduct& p) {
        if (p.main) blocks = std::make_unique<sim::SimBlockTarget>(std::vector{p.main});
        if (p.main && p.airohaModule) blocks->setHeadsetReadyAfterPolls(1 << 30);  // the headset is idle
        if (p.airoha || p.airohaModule)
            airoha = std::make_unique<sim::SimAirohaTarget>(p.airoha ? p.airoha : p.airohaModule);
    }
    bool any() const {
        return (blocks && (!blocks->blocks().empty() || blocks->finishes() > 0)) ||
               (airoha && (!airoha->images().empty() || airoha->chunksTaken() > 0));
    }
};

// Before an update's backup and transfer, and before a restore's transfer, the device in place is asked whether it is
// the unit recognised (its address, where recognition read one). Another unit of the product put in its place while
// the box before the update waits, or (on the download-mode road) while the unit restarts into download mode, is
// told as the wrong device and takes nothing: no firmware, and no backup over the recognised unit's. A unit that
// does not answer when asked for its address is not known as the one recognised, nor told as another: it is not
// found. The unit recognised, still in place, is updated, also when it refuses to tell its address (it cannot tell
// it, and is judged by its product). The writers that open a handle of their own take only the unit checked: one
// put in its place once it was checked is told as the wrong device before anything is written, and one beside it
// all along, listed before it once it restarts, keeps its firmware while the unit recognised is updated. Two
// Airoha chips listed behind the headset cannot be told apart: neither takes anything.
TEST(HidWriters, AnotherUnitOfTheProductInThePlaceOfTheOneRecognisedTakesNoFirmwareAndNoBackup) {
    enum Swap {
        kNone,
        kAtTheOffer,
        kDuringTheRestart,
        kAddressRefused,
        kAddressUnanswered,
        kAtTheWritersOpen,
        kBesideAllAlong,
        kTwoChipsListed
    };
    struct Row {
        const char* name;
        int productId;
        int page;
        Swap swap;
    } rows[] = {
        {"0x5410, another unit at the offer", 0x5410, app::kFirmwareUpdatePage, kAtTheOffer},
        {"0x5410, another unit at RESTORE", 0x5410, app::kRestorePage, kAtTheOffer},
        {"0x5410, another unit while the unit restarts into download mode", 0x5410, app::kFirmwareUpdatePage,
         kDuringTheRestart},
        {"0x5410, the unit recognised", 0x5410, app::kFirmwareUpdatePage, kNone},
        {"0x5410, the unit recognised refuses its address", 0x5410, app::kFirmwareUpdatePage, kAddressRefused},
        {"0x5410, the unit recognised does not answer its address request", 0x5410, app::kFirmwareUpdatePage,
         kAddressUnanswered},
        {"0x5410, the unit recognised at RESTORE", 0x5410, app::kRestorePage, kNone},
        {"0x5553, another unit at the offer", 0x5553, app::kFirmwareUpdatePage, kAtTheOffer},
        {"0x5553, another unit at RESTORE", 0x5553, app::kRestorePage, kAtTheOffer},
        {"0x5553, the unit recognised", 0x5553, app::kFirmwareUpdatePage, kNone},
        {"0x6800, another unit at the offer", 0x6800, app::kFirmwareUpdatePage, kAtTheOffer},
        {"0x6800, another unit at RESTORE", 0x6800, app::kRestorePage, kAtTheOffer},
        {"0x6800, the unit recognised", 0x6800, app::kFirmwareUpdatePage, kNone},
        {"0x6800, the unit recognised at RESTORE", 0x6800, app::kRestorePage, kNone},
        {"0x6800, another unit when the writer opens its handle", 0x6800, app::kFirmwareUpdatePage, kAtTheWritersOpen},
        {"0x6800, another unit when the writer opens its handle at RESTORE", 0x6800, app::kRestorePage,
         kAtTheWritersOpen},
        {"0x6900, another unit when the writer opens its handle", 0x6900, app::kFirmwareUpdatePage, kAtTheWritersOpen},
        {"0x6900, another unit when the writer opens its handle at RESTORE", 0x6900, app::kRestorePage,
         kAtTheWritersOpen},
        {"0x6800, another unit beside it all along", 0x6800, app::kFirmwareUpdatePage, kBesideAllAlong},
        {"0x6800, another unit beside it all along at RESTORE", 0x6800, app::kRestorePage, kBesideAllAlong},
        {"0x6900, another unit beside it all along", 0x6900, app::kFirmwareUpdatePage, kBesideAllAlong},
        {"0x6900, another unit beside it all along at RESTORE", 0x6900, app::kRestorePage, kBesideAllAlong},
        {"0x5553, another unit beside it all along", 0x5553, app::kFirmwareUpdatePage, kBesideAllAlong},
        {"0x5553, another unit's chip listed too", 0x5553, app::kFirmwareUpdatePage, kTwoChipsListed},
        {"0x6900, the unit recognised", 0x6900, app::kFirmwareUpdatePage, kNone},
    };
    const std::array<std::uint8_t, 6> another{0x00, 0x0B, 0x5B, 0x65, 0x43, 0x21};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The headset with the Airoha chip behind it is recognised as the wizard does it, which opens the chip.
        std::unique_ptr<test::TwoChipRig> twoChip;
        std::unique_ptr<HidUpdateRig> hid;
        if (row.productId == 0x5553) {
            twoChip = std::make_unique<test::TwoChipRig>(row.productId);
            // (The unit's own targets below take the transfer.)
            twoChip->headset.reset();
            twoChip->chip.reset();
        } else {
            hid = std::make_unique<HidUpdateRig>(row.productId);
        }
        test::UpdateRig& rig = hid ? static_cast<test::UpdateRig&>(*hid) : *twoChip;
        const sim::SimProduct recognised = hid ? hid->product : twoChip->product;
        rig.state.m_nPage = row.page;
        // Recognition read the unit's address: the simulator's own.
        char address[16];
        std::snprintf(address, sizeof address, "001B2C3D%04X", static_cast<unsigned>(row.productId));
        rig.state.m_data.m_strAddress = address;
        const TransferTaken own(recognised);

        std::vector<test::ContainerImage> images;
        if (row.productId == 0x5410) images = {{0, 0, test::BlockImage(1, 2, 300), {1, 2, 0, 0, 0}}};
        if (row.productId == 0x6800) images = {{0, 0, test::AirohaImage(0, {2, 0, 0, 0, 1}, 100), {2, 0, 0, 0, 1}}};
        if (row.productId == 0x6900) images = {{0, 0, test::BlockImage(2, 1, 300), {2, 1, 0, 0, 0}}};
        if (row.productId == 0x5553)
            images = {{0, 0, test::BlockImage(4, 2, 1020), {4, 2, 0, 0, 0}},
                      {5, 0, test::AirohaImage(0, {3, 3, 0, 0, 1}, 130), {}}};
        const std::string file = rig.writeFile(
            "firmware.img", test::buildContainer({"ZT TEST CONTAINER", row.productId, std::move(images)}));

        std::unique_ptr<TransferTaken> other;
        if (row.swap == kAddressRefused) recognised.main->setStatus(link::COMMAND_GET_BD_ADDRESS, 2);
        if (row.swap == kAddressUnanswered) recognised.main->setUnanswered(link::COMMAND_GET_BD_ADDRESS);
        if (row.swap != kNone && row.swap != kAddressRefused && row.swap != kAddressUnanswered) {
            if (row.swap == kAtTheOffer) {
                rig.sim.bus().unplug(recognised.device);
                if (recognised.secondDevice >= 0) rig.sim.bus().unplug(recognised.secondDevice);
            } else if (row.swap == kDuringTheRestart) {
                // The unit told to enter download mode leaves the bus and never comes back.
                std::weak_ptr<sim::SimCommandDevice> main = recognised.main;
                recognised.main->setAfterCommand(link::COMMAND_ENTER_DNLD_MODE, [main] {
                    if (auto device = main.lock()) device->restartAfterAnswer(std::nullopt);
                });
            }
            // Another unit of the product, with the same firmware and another address.
            const sim::SimProduct unit = sim::addSimulatedProduct(
                rig.sim.bus(), static_cast<std::uint16_t>(row.productId), test::kMakerVendorId);
            sim::setSimulatedFirmware(unit, {1, 1});
            if (unit.main) unit.main->setAddress(another);
            if (unit.airoha) unit.airoha->setAddress(another);
            if (unit.airohaModule && row.swap != kBesideAllAlong)
                unit.airohaModule->unplugFor(std::chrono::milliseconds(0));
            // (During the restart it shows up only once the unit recognised has gone.)
            if (row.swap == kDuringTheRestart) unit.main->unplugFor(std::chrono::milliseconds(1000));
            other = std::make_unique<TransferTaken>(unit);
            const std::shared_ptr<sim::SimHidDevice> interfaceOf =
                unit.main ? std::shared_ptr<sim::SimHidDevice>(unit.main) : unit.airoha;
            const std::shared_ptr<sim::SimHidDevice> recognisedInterface =
                recognised.main ? std::shared_ptr<sim::SimHidDevice>(recognised.main) : recognised.airoha;
            if (row.swap == kAtTheWritersOpen) {
                // The unit checked answers the check and leaves for good; the other shows up in its place.
                interfaceOf->unplug();
                const std::weak_ptr<sim::SimHidDevice> gone = recognisedInterface;
                const std::weak_ptr<sim::SimHidDevice> comes = interfaceOf;
                const std::uint8_t request = link::COMMAND_GET_BD_ADDRESS;
                const std::vector<std::uint8_t> told{0x00,
                                                     0x1B,
                                                     0x2C,
                                                     0x3D,
                                                     static_cast<std::uint8_t>(row.productId >> 8),
                                                     static_cast<std::uint8_t>(row.productId & 0xFF)};
                const auto swapAfterTelling = [gone, comes, told](std::span<const std::uint8_t>) {
                    if (auto g = gone.lock()) g->restartAfterAnswer(std::nullopt);
                    if (auto c = comes.lock()) c->unplugFor(std::chrono::milliseconds(0));
                    return std::optional<sim::SimCommandDevice::Answer>(sim::SimCommandDevice::Answer{0, told});
                };
                if (recognised.main) recognised.main->setHandler(request, swapAfterTelling);
                else recognised.airoha->setHandler(link::AIROHA_GET_BD_ADDRESS, swapAfterTelling);
            }
            if (row.swap == kBesideAllAlong) {
                // Once it restarts after the finish, the unit recognised is listed after the other.
                const auto relist = [&bus = rig.sim.bus(), device = recognised.device] {
                    (void)bus.reenumerate(device, std::chrono::milliseconds(1000));
                };
                if (own.blocks) own.blocks->setBeforeCommand(link::COMMAND_FINISH, relist);
                else own.airoha->setBeforeCommand(link::AIROHA_DFU_FINISH, relist);
            }
            if (row.swap == kTwoChipsListed) unit.main->unplug();
        }

        rig.start(file);
        ASSERT_TRUE(rig.run(900));
        const auto archive = rig.dataFolder() / firmware::SettingsArchiveFileName(row.productId);
        if (row.swap == kNone || row.swap == kAddressRefused || row.swap == kBesideAllAlong) {
            EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(row.page, 0, 0));
            EXPECT_TRUE(own.any());
            EXPECT_EQ(std::filesystem::exists(archive), row.page == app::kFirmwareUpdatePage);
            if (other) {
                EXPECT_FALSE(other->any()) << "the unit beside took firmware";
            }
            continue;
        }
        if (row.swap == kAddressUnanswered) {
            EXPECT_EQ(rig.statusLine(),
                      text::GetStatusFailure(row.page, 0, 0) + ". " + text::GetTextCannotGetDevice(0));
            EXPECT_EQ(rig.fields().m_nFailureKind, firmware::kFailed);
            EXPECT_FALSE(own.any());
            EXPECT_FALSE(std::filesystem::exists(archive));
            continue;
        }
        EXPECT_EQ(rig.statusLine(),
                  text::GetStatusFailure(row.page, 0, 0) + ". " + text::GetTextNotRecognizedDevice(0));
        EXPECT_EQ(rig.fields().m_nFailureKind, firmware::kDeviceMissing);
        EXPECT_FALSE(other->any()) << "the other unit took firmware";
        if (row.swap == kTwoChipsListed) {
            EXPECT_FALSE(own.any()) << "a chip that may be another unit's took firmware";
        }
        // (A unit swapped once it was checked had its backup made: it is the unit recognised's.)
        if (row.swap != kAtTheWritersOpen && row.swap != kTwoChipsListed) {
            EXPECT_FALSE(std::filesystem::exists(archive)) << "a backup was written for the update of another unit";
        }
        EXPECT_EQ(rig.host.recognitionPage, 0);
    }
}

// An update that fails with only another unit of the product left on the bus leaves the window no handle onto that
// unit: a SAVE after it writes nothing into it. The writer's own open meets only the other unit (the unit checked
// left once it answered the check), or the unit updated never comes back from its restart while the other one
// answers the finish wait.
TEST(HidWriters, AfterAnUpdateThatMetAnotherUnitASaveWritesNothingIntoIt) {
    enum Meets { kAtTheWritersOpen, kGoneAfterItsRestart };
    struct Row {
        const char* name;
        int productId;
        Meets meets;
        std::function<std::string()> failure;
    } rows[] = {
        {"0x6900, the writer's open finds only another unit", 0x6900, kAtTheWritersOpen,
         [] { return text::GetTextNotRecognizedDevice(0); }},
        {"0x5410, only another unit answers the finish wait", 0x5410, kGoneAfterItsRestart,
         [] { return text::GetTextCannotGetDevice(0); }},
        {"0x6900, the writer's open after the restart finds only another unit", 0x6900, kGoneAfterItsRestart,
         [] { return text::GetTextNotRecognizedDevice(0); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HidUpdateRig rig(row.productId);
        char address[16];
        std::snprintf(address, sizeof address, "001B2C3D%04X", static_cast<unsigned>(row.productId));
        rig.state.m_data.m_strAddress = address;
        sim::SimBlockTarget own({rig.product.main});
        const std::string file =
            row.productId == 0x5410
                ? rig.containerOf({{0, 0, test::BlockImage(1, 2, 300), {1, 2, 0, 0, 0}}})
                : rig.containerOf({{0, 0, test::BlockImage(2, 1, 300), {2, 1, 0, 0, 0}}});
        // Another unit of the product at the same firmware, listed after the unit recognised.
        const sim::SimProduct other =
            sim::addSimulatedProduct(rig.sim.bus(), static_cast<std::uint16_t>(row.productId), rig.kVendor);
        sim::setSimulatedFirmware(other, {1, 1});
        other.main->setAddress({0x00, 0x0B, 0x5B, 0x65, 0x43, 0x21});
        if (row.meets == kAtTheWritersOpen) {
            // The unit checked answers the check and leaves for good.
            const std::weak_ptr<sim::SimCommandDevice> gone = rig.product.main;
            const std::vector<std::uint8_t> told{0x00, 0x1B, 0x2C, 0x3D, static_cast<std::uint8_t>(row.productId >> 8),
                                                 static_cast<std::uint8_t>(row.productId & 0xFF)};
            rig.product.main->setHandler(link::COMMAND_GET_BD_ADDRESS, [gone, told](std::span<const std::uint8_t>) {
                if (auto g = gone.lock()) g->restartAfterAnswer(std::nullopt);
                return std::optional<sim::SimCommandDevice::Answer>(sim::SimCommandDevice::Answer{0, told});
            });
        } else {
            own.setRestart({std::nullopt});
        }
        rig.start(file);
        ASSERT_TRUE(rig.run(900));
        EXPECT_EQ(rig.statusLine(), text::GetStatusFailure(rig.state.m_nPage, 0, 0) + ". " + row.failure());
        for (const std::uint8_t command : other.main->commands())
            EXPECT_EQ(command, link::COMMAND_GET_BD_ADDRESS) << "the other unit took command " << int{command};

        // SAVE, with the settings the window shows.
        const std::vector<std::uint8_t> before = other.main->commands();
        app::SettingsWriterContext writer{rig.state, rig.sim.bus(), rig.sim.clock(),
                                          rig.sim.dfu(), rig.sim.bus(), rig.kVendor};
        (void)app::WriteBasicSettings(writer, rig.state.m_data);
        const std::vector<std::uint8_t> after = other.main->commands();
        EXPECT_EQ(std::count(after.begin(), after.end(), link::COMMAND_SET_ITEM),
                  std::count(before.begin(), before.end(), link::COMMAND_SET_ITEM))
            << "the SAVE wrote into the other unit";
    }
}

// After an update that failed, the unit recognised, alone on the bus and silent to the address request from the
// writer's open on, is the one the window keeps a handle onto: a SAVE then writes into it.
TEST(HidWriters, AfterAFailedUpdateTheLoneUnitSilentToItsAddressTakesTheSave) {
    HidUpdateRig rig(0x6900);
    rig.state.m_data.m_strAddress = "001B2C3D6900";
    sim::SimBlockTarget own({rig.product.main});
    // The check before the transfer is answered; then the unit answers no address request.
    auto asked = std::make_shared<int>(0);
    rig.product.main->setHandler(link::COMMAND_GET_BD_ADDRESS, [asked](std::span<const std::uint8_t>) {
        if (++*asked > 1) return std::optional<sim::SimCommandDevice::Answer>();
        return std::optional<sim::SimCommandDevice::Answer>(
            sim::SimCommandDevice::Answer{0, {0x00, 0x1B, 0x2C, 0x3D, 0x69, 0x00}});
    });
    // The block's start is never answered: the transfer fails.
    const std::weak_ptr<sim::SimCommandDevice> main = rig.product.main;
    own.setBeforeCommand(link::COMMAND_START_BLOCK, [main] {
        if (auto m = main.lock()) m->failNextReads(1);
    });
    rig.start(rig.containerOf({{0, 0, test::BlockImage(2, 1, 300), {2, 1, 0, 0, 0}}}));
    ASSERT_TRUE(rig.run(900));
    ASSERT_NE(rig.statusLine(), text::GetStatusSuccess(3, 0, 0));
    ASSERT_TRUE(rig.state.m_hDevice) << "the window keeps no handle onto the unit recognised";

    const auto sets = [&] {
        const std::vector<std::uint8_t> commands = rig.product.main->commands();
        return std::count(commands.begin(), commands.end(), link::COMMAND_SET_ITEM);
    };
    const auto before = sets();
    app::SettingsWriterContext writer{rig.state, rig.sim.bus(), rig.sim.clock(),
                                      rig.sim.dfu(), rig.sim.bus(), rig.kVendor};
    (void)app::WriteBasicSettings(writer, rig.state.m_data);
    EXPECT_GT(sets(), before) << "the SAVE wrote nothing into the unit recognised";
}

}  // namespace
