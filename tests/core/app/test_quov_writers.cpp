// The Quov intercom headsets from UPDATE to the headset and its module back with their new firmware, on the
// simulator, and every step of the module's update failing with its code.
#include <gtest/gtest.h>

#include "core/app/transfer/hid_writers.h"
#include "core/text/status_texts.h"
#include "tests/core/app/transfer_rig.h"

using namespace zt;

namespace {

const std::array<std::uint8_t, 5> kNewModule{1, 1, 4, 2, 0};

std::vector<std::uint8_t> QuovImage(std::size_t size) {
    return sim::MakeSimFirmwareImage({kNewModule.begin(), kNewModule.end()}, size, 3);
}

struct QuovRig : test::UpdateRig {
    sim::SimProduct product;
    std::unique_ptr<sim::SimBlockTarget> headset;
    std::unique_ptr<sim::SimQuovModuleTarget> module;
    explicit QuovRig(int productId) : UpdateRig(productId) {
        product = sim::addSimulatedProduct(sim.bus(), static_cast<std::uint16_t>(productId), kVendor);
        sim::setSimulatedFirmware(product, {1, 1});
        headset = std::make_unique<sim::SimBlockTarget>(std::vector{product.main});
        module = std::make_unique<sim::SimQuovModuleTarget>(product);
        EXPECT_TRUE(link::FindHidDevice(state, world->hid, kVendor));
    }
    // Bluetooth blocks 0 (firmware 2.0 unless said) and 1, the module's image in block 2.
    std::string container(std::size_t quovSize = 59, const std::string& name = "firmware.img", int minor = 0) {
        test::ContainerDef layout{"ZT TEST CONTAINER",
                                  state.m_nProductId.load(),
                                  {{0, 3, test::BlockImage(2, minor, 1500), {}},
                                   {1, 4, test::BlockImage(9, 9, 40), {}},
                                   {2, 0, QuovImage(quovSize), {}}}};
        return writeFile(name, test::buildContainer(layout));
    }
    int moduleCommands(std::uint8_t command) const {
        const auto c = product.second->commands();
        return static_cast<int>(std::count(c.begin(), c.end(), command));
    }
};

TEST(QuovWriters, AQuovHeadsetTakesTheModuleImageThenItsOwnBlocksAndComesBackWithBoth) {
    QuovRig rig(0x3140);
    rig.start(rig.container(59));
    ASSERT_TRUE(rig.run(600));
    EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, 0, 0));
    EXPECT_EQ(rig.module->image(), QuovImage(59));
    EXPECT_EQ(rig.module->restarts(), 1);
    EXPECT_EQ(rig.module->chunksTaken(), 2) << "59 bytes: chunks of 58 and 1";
    EXPECT_EQ(rig.module->imageChecks(), 1);
    // Blocks 0 and 1 on the headset's first interface; the module's block never goes there.
    const auto blocks = rig.headset->blocks();
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks.at(3), test::BlockImage(2, 0, 1500));
    EXPECT_EQ(blocks.at(4), test::BlockImage(9, 9, 40));
    EXPECT_EQ(rig.headset->finishes(), 1);
    EXPECT_EQ(test::ReportedVersion(rig.state.m_hDevice.get()), std::make_pair(2, 0));
    // The module reports its new version once it is back.
    auto opened = link::OpenHidDevice(rig.world->hid, rig.kVendor, 0x3120);
    ASSERT_TRUE(opened);
    link::StatusResponse answer{};
    ASSERT_TRUE(link::ExecuteHidCommand(opened.handle.get(), link::MakeCommandReport(link::COMMAND_GET_VER), answer));
    EXPECT_EQ((std::array<std::uint8_t, 4>{answer[3], answer[4], answer[5], answer[6]}),
              (std::array<std::uint8_t, 4>{1, 1, 4, 2}));
}

// A module that does not tell its version (its answer fails, or never comes) takes the plain chunks.
TEST(QuovWriters, TheModuleVersionChoosesWhetherEachChunkIsChecked) {
    enum class Told { Yes, Failed, Silent };
    struct Row {
        std::array<std::uint8_t, 5> version;
        bool checked;
        Told told = Told::Yes;
    } rows[] = {{{1, 0, 2, 1, 0}, true},
                {{2, 0, 0, 0, 0}, true},
                {{1, 0, 2, 0, 0}, false},
                {{1, 0, 1, 9, 0}, false},
                {{0, 9, 9, 9, 0}, false},
                {{1, 0, 2, 0, 0}, false, Told::Failed},
                {{1, 0, 2, 0, 0}, false, Told::Silent},
                {{1, 0, 2, 1, 0}, false, Told::Failed}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << int(row.version[2]) << "." << int(row.version[3]) << " told "
                                        << static_cast<int>(row.told));
        QuovRig rig(0x3140);
        rig.module->setVersion(row.version);
        if (row.told == Told::Failed) rig.module->failNext(link::COMMAND_GET_VER);
        if (row.told == Told::Silent) rig.module->silenceNext(link::COMMAND_GET_VER);
        rig.start(rig.container(116));
        ASSERT_TRUE(rig.run(600));
        EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, 0, 0));
        EXPECT_EQ(rig.module->image(), QuovImage(116));
        EXPECT_EQ(rig.moduleCommands(link::COMMAND_CRC_VERIFY_90), row.checked ? 2 : 0);
        EXPECT_EQ(rig.moduleCommands(link::COMMAND_CRC_VERIFY_91), row.checked ? 1 : 0);
    }
}

TEST(QuovWriters, AChunkFailingItsCheckIsSentAgainAPauseApartAndNoMoreThanFiveTimes) {
    for (const int mangled : {4, 5}) {
        SCOPED_TRACE(mangled);
        QuovRig rig(0x3140);
        rig.module->mangleNextChunks(mangled);
        rig.start(rig.container(59));
        ASSERT_TRUE(rig.run(600));
        if (mangled < app::transfer::kQuovChunkAttempts) {
            EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, 0, 0));
            EXPECT_EQ(rig.module->image(), QuovImage(59));
        } else {
            EXPECT_EQ(rig.statusLine(), test::FailedWith("[10][2]"));
            EXPECT_EQ(rig.moduleCommands(link::COMMAND_DATA_CHUNK), 5);
            EXPECT_TRUE(rig.module->image().empty());
        }
    }
}

// Each step of the module's update fails with its code and kind, sends nothing after, leaves the window free;
// the next attempt, with the fault gone, succeeds.
TEST(QuovWriters, EachModuleStepFailsWithItsCodeAndTheNextAttemptSucceeds) {
    struct Row {
        const char* what;
        std::function<void(QuovRig&)> arrange;
        const char* code;
        int kind;
        std::function<void(QuovRig&)> mend;
    } rows[] = {
        {"enable", [](QuovRig& r) { r.product.main->setStatus(80, 2); }, "[6]", 1,
         [](QuovRig& r) { r.product.main->setStatus(80, 0); }},
        {"never there", [](QuovRig& r) { r.module->setArrival(std::nullopt); }, "[7]", 1,
         [](QuovRig& r) { r.module->setArrival(std::chrono::milliseconds(0)); }},
        {"start", [](QuovRig& r) { r.module->failNext(5); }, "[8]", 0, {}},
        {"chunk unanswered", [](QuovRig& r) { r.module->silenceNext(6); }, "[10][2]", 0, {}},
        {"image check six times", [](QuovRig& r) { r.module->failNext(91, 6); }, "[10][3]", 0, {}},
        {"end", [](QuovRig& r) { r.module->failNext(7); }, "[11]", 0, {}},
        {"finish", [](QuovRig& r) { r.module->failNext(8); }, "[12]", 1, {}},
        {"never back", [](QuovRig& r) { r.module->setArrivalAfterRestart(std::nullopt); }, "[14]", 1,
         [](QuovRig& r) { r.module->setArrivalAfterRestart(std::chrono::milliseconds(0)); }},
        {"headset block start", [](QuovRig& r) { r.headset->failNext(5); }, "[0]", 0, {}},
        {"headset finish", [](QuovRig& r) { r.headset->failNext(8); }, "[4]", 1, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QuovRig rig(0x3140);
        row.arrange(rig);
        const auto file = rig.container(59);
        rig.start(file);
        ASSERT_TRUE(rig.run(600)) << "the window is free again";
        EXPECT_EQ(rig.statusLine(), test::FailedWith(row.code));
        EXPECT_EQ(rig.fields().m_nFailureKind, row.kind);
        EXPECT_EQ(rig.fields().m_bDone, 1);

        if (row.mend) row.mend(rig);
        if (!rig.state.m_hDevice) {
            ASSERT_TRUE(link::FindHidDevice(rig.state, rig.world->hid, rig.kVendor));
        }
        rig.state.m_bBusy = 1;
        rig.start(file);
        ASSERT_TRUE(rig.run(600));
        EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, 0, 0));
        EXPECT_EQ(rig.module->image(), QuovImage(59));
    }
}

// Another unit's module listed before the headset's own, answering but refusing its address request: the module
// that tells the address recognition read from the headset's is the one updated, the other is only asked.
TEST(QuovWriters, AnotherUnitsModuleThatRefusesItsAddressTakesNothing) {
    QuovRig rig(0x3140);
    rig.state.m_data.m_strAddress = "001B2C3D3140";
    rig.state.m_data.m_strAddressDisplay = "001B2C[3D3140] _ 001B2C[3D3120]";
    const sim::SimProduct other = sim::addSimulatedProduct(rig.sim.bus(), 0x3140, rig.kVendor);
    other.main->setAddress({0x00, 0x0B, 0x5B, 0x65, 0x43, 0x21});
    other.second->setStatus(link::COMMAND_GET_BD_ADDRESS, 2);
    other.second->unplugFor(std::chrono::milliseconds(0));
    // The headset's module is listed after the other once it arrives.
    (void)rig.sim.bus().reenumerate(rig.product.secondDevice, std::chrono::milliseconds(0));
    rig.start(rig.container(59));
    ASSERT_TRUE(rig.run(600));
    EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, 0, 0));
    EXPECT_EQ(rig.module->image(), QuovImage(59));
    EXPECT_FALSE(other.second->commands().empty()) << "the other module was listed and asked";
    for (const std::uint8_t command : other.second->commands())
        EXPECT_EQ(command, link::COMMAND_GET_BD_ADDRESS) << "the other unit's module took command " << int{command};
}

TEST(QuovWriters, TheImageCheckFailingFiveTimesStillEndsInTheSixthPass) {
    QuovRig rig(0x3140);
    rig.module->failNext(91, 5);
    rig.start(rig.container(59));
    ASSERT_TRUE(rig.run(600));
    EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, 0, 0));
    EXPECT_EQ(rig.moduleCommands(link::COMMAND_CRC_VERIFY_91), 6);
    EXPECT_EQ(rig.moduleCommands(link::COMMAND_START_BLOCK), 1) << "the start is not sent again";
}

TEST(QuovWriters, AModuleThatAppearsLateIsStillFound) {
    QuovRig rig(0x3140);
    rig.module->setArrival(std::chrono::seconds(90));
    rig.module->setArrivalAfterRestart(std::chrono::seconds(90));
    rig.start(rig.container(59));
    ASSERT_TRUE(rig.run(900));
    EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, 0, 0));
}

TEST(QuovWriters, AQuovProductWithTheModuleInBlock1WritesOnlyBlock0ToTheHeadset) {
    QuovRig rig(0x3550);
    test::ContainerDef layout{
        "ZT TEST CONTAINER",
        0x3550,
        {{0, 3, test::BlockImage(2, 0, 100), {}}, {2, 0, QuovImage(70), {}}, {0, 5, test::BlockImage(7, 7, 30), {}}}};
    rig.start(rig.writeFile("firmware.img", test::buildContainer(layout)));
    ASSERT_TRUE(rig.run(600));
    EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, 0, 0));
    EXPECT_EQ(rig.module->image(), QuovImage(70));
    EXPECT_EQ(rig.headset->blocks().size(), 1u) << "block 2 is never written";
}

}  // namespace

namespace {

// A headset that leaves the bus after its transfer and never comes back: the finish wait ends, bounded, with a
// failure text and the window free; plugged in again, the next attempt updates it.
TEST(QuovWriters, AHeadsetThatNeverComesBackAfterItsTransferEndsTheWaitWithAFailure) {
    QuovRig rig(0x3140);
    const auto file = rig.container(59);
    rig.start(file);
    // Pulled as soon as the thread has handed over, before the finish timer's first look.
    bool pulled = false;
    for (int s = 0; s < 900 && rig.state.m_bBusy; ++s) {
        test::WaitUntil([&] { return rig.ThreadSettled(); }, std::chrono::milliseconds(200));
        if (!pulled && rig.fields().m_nState == firmware::kStateDeviceExpected) {
            rig.product.main->unplug();
            pulled = true;
        }
        rig.second();
    }
    ASSERT_TRUE(pulled);
    ASSERT_FALSE(rig.state.m_bBusy) << "the wait ends";
    EXPECT_EQ(rig.statusLine(), firmware::ComposeFailureTexts(3, 0, text::GetTextCannotGetDevice)[0]);
    EXPECT_EQ(rig.fields().m_nFailureKind, firmware::kFailed);
    EXPECT_EQ(rig.host.recognitionPage, 0);

    rig.product.main->replug();
    ASSERT_TRUE(link::FindHidDevice(rig.state, rig.world->hid, rig.kVendor));
    rig.state.m_bBusy = 1;
    rig.start(file);
    ASSERT_TRUE(rig.run(600));
    EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, 0, 0));
}

}  // namespace

namespace {

// Command 89 as the headset took it: how often, and the language code of the last one.
struct LanguageCommands {
    std::atomic<int> count{0};
    std::atomic<int> code{-1};
    void watch(QuovRig& rig, std::uint8_t status = 0) {
        rig.product.main->setHandler(link::COMMAND_89, [this, status](std::span<const std::uint8_t> report) {
            ++count;
            code = report[2];
            return std::optional(sim::SimCommandDevice::Answer{status, {}});
        });
    }
};

TEST(QuovLanguage, TheFileNameEndsInTheLanguageTheHeadsetIsToldByItsCode) {
    const struct {
        const char* name;
        int code;
    } rows[] = {{"FW_v2.0-fr.img", 1}, {"FW_v2.0_de.img", 4}, {"FW_v2.0_it.img", 3}, {"FW_v2.0_cn.img", 7},
                {"FW_v2.0-jp.img", 9}, {"ABC.img", 0},        {"FW_v2.0-xx.img", 0}, {"/a_de/FW.img", 0},
                {"C:\\a\\FW-kr.img", 8}, {"FW-FR.img", 0}};
    for (const auto& row : rows) EXPECT_EQ(app::transfer::VoicePromptCodeOfFileName(row.name), row.code) << row.name;

    // And what reaches the headset once it is back.
    QuovRig rig(0x3140);
    LanguageCommands commands;
    commands.watch(rig);
    rig.start(rig.container(59, "FW_v2.0_de.img"));
    ASSERT_TRUE(rig.run(600));
    EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, 0, 0));
    EXPECT_EQ(commands.count, 1);
    EXPECT_EQ(commands.code, 4);
}

// A headset that refuses its language: the update still ends as a success, nothing else is sent in its place,
// and the result box says that the language is not set.
TEST(QuovLanguage, ARefusedLanguageIsSaidInTheResultBoxAndNotReplacedByEnglish) {
    QuovRig rig(0x3140);
    LanguageCommands commands;
    commands.watch(rig, 2);
    rig.start(rig.container(59, "FW_v2.0-fr.img"));
    ASSERT_TRUE(rig.run(600));
    EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, 0, 0));
    EXPECT_EQ(commands.count, 1) << "no second command with English";
    ASSERT_FALSE(rig.window.boxes.empty());
    EXPECT_NE(rig.window.boxes.back().text.find(text::GetTextVoicePromptLanguageNotSet(0)), std::string::npos);

    // The next update of a headset that takes it says nothing of the kind.
    commands.watch(rig, 0);
    rig.window.boxes.clear();
    rig.state.m_bBusy = 1;
    rig.start(rig.container(59, "FW_v2.0-fr.img"));
    ASSERT_TRUE(rig.run(600));
    EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, 0, 0));
    EXPECT_TRUE(rig.window.boxes.empty());
}

// The language chosen on the update page, for the models that take it (0x3110 from firmware 2.1 on).
TEST(QuovLanguage, TheChosenLanguageIsSetOnTheModelsThatTakeIt) {
    const struct {
        int productId;
        int minor;  // of the new firmware 2.x
        const char* chosen;
        int expected;  // -1: left as it was
    } rows[] = {{0x3140, 0, "German", 4}, {0x3140, 0, "English", 0}, {0x3110, 0, "German", -1},
                {0x3110, 1, "Japanese", 9}, {0x3112, 0, "German", -1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.productId);
        QuovRig rig(row.productId);
        rig.state.m_strFirmwareLanguage = row.chosen;
        rig.start(rig.container(59, "firmware.img", row.minor));
        ASSERT_TRUE(rig.run(600));
        EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, 0, 0));
        // The configuration item written back, with the language code in its language byte.
        std::optional<int> written;
        for (const auto& report : rig.product.main->written())
            if (report.size() > 11 && report[1] == link::COMMAND_SET_ITEM) written = report[11] & 0x1F;
        EXPECT_EQ(written, row.expected < 0 ? std::nullopt : std::optional(row.expected));
        EXPECT_TRUE(rig.window.boxes.empty());
    }
}

}  // namespace
