// End-to-end runs of the recognition routine against simulated products, on the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/device/product_catalogue.h"
#include "core/firmware/settings_archive.h"
#include "core/link/hid_discovery.h"
#include "core/link/hid_recognition.h"
#include "core/link/hid_transport.h"
#include "core/link/recognition_tables.h"
#include "core/link/unit_identity.h"
#include "core/text/general_texts.h"
#include "core/text/recognition_texts.h"
#include "core/text/status_texts.h"
#include "sim/dfu_scenarios.h"
#include "tests/core/link/recognition_rig.h"

using namespace zt;
using namespace zt::link;
using test::RecognitionRig;

namespace {

std::vector<std::uint8_t> commands(const sim::SimCommandDevice& d) { return d.commands(); }

bool sent(const sim::SimCommandDevice& d, std::uint8_t command, std::uint8_t parameter) {
    for (const auto& r : d.written())
        if (r.size() > 2 && r[1] == command && r[2] == parameter) return true;
    return false;
}

// ---- one product of every group ----

TEST(Recognition, AGenericProductIsReadIntoTheRecord) {
    RecognitionRig rig;
    auto p = rig.add(0x5530);
    EXPECT_EQ(rig.recognize(), kRecognized);
    const auto& s = rig.state;
    const auto& d = s.m_data;
    EXPECT_EQ(s.m_nProductId.load(), 0x5530);
    EXPECT_TRUE(s.m_hDevice);
    EXPECT_FALSE(s.m_hDevice2);
    EXPECT_EQ(s.m_bRecognized, 1);
    EXPECT_EQ(s.m_nUsbProductId.load(), 0x5530);
    EXPECT_EQ(s.m_bBusy.load(), 0);
    EXPECT_EQ(d.m_nManagerVersionMajor, 4);
    EXPECT_EQ(d.m_nProductId, 0x5530);
    EXPECT_EQ(d.m_strDeviceName, "Zarn 5530");
    EXPECT_EQ(d.m_nFwMajor, 1);
    EXPECT_EQ(d.m_nFwMinor, 2);
    EXPECT_EQ(d.langPackType, 1);
    EXPECT_EQ(d.m_strAddress, "001B2C3D5530");
    EXPECT_EQ(d.m_strAddressDisplay, "001B2C[3D5530]");
    // Feature word 0x1C21: bits 0, 5, 10, 11, 12.
    EXPECT_EQ(d.m_nHandsfreeVOX, 1);
    EXPECT_EQ(d.m_nBitpoolRate, 1);
    EXPECT_EQ(d.m_nAudioBoost, 1);
    EXPECT_EQ(d.m_nHDIntercom, 1);
    EXPECT_EQ(d.m_nFMStationGuide, 1);
    EXPECT_EQ(d.m_nIntercomVOX, 0);
    EXPECT_EQ(d.m_nSorvaneBlend, 0);
    EXPECT_EQ(d.m_nFMRadioMagicCode, 0x66E9);
    EXPECT_EQ(d.m_nFMRadioCurrentFrequency, 9000);
    EXPECT_EQ(d.m_naFMRadioPreset[0], 8750);
    EXPECT_EQ(d.m_strSpeedDial[0], "0123456789");
    EXPECT_EQ(d.m_strSpeedDial[1], "5550100");
    EXPECT_EQ(d.m_strSpeedDial[2], "");
    EXPECT_GT(s.m_nSettingPageCount, 0);
    // Hand-over: the firmware page, the recognised text followed by the ready text of page 3.
    EXPECT_EQ(rig.window.pagesEntered, std::vector<int>{3});
    EXPECT_EQ(rig.status(), text::FillPlaceholders(text::GetStatusSuccess(2, 0, 0), {text::GetStatusReady(3, 0, 0)}));
    EXPECT_EQ(rig.status(2), text::FillPlaceholders(text::GetStatusSuccess(2, 0, 2), {text::GetStatusReady(3, 0, 2)}));
    EXPECT_FALSE(rig.window.statuses.back().second);
    EXPECT_EQ(rig.window.statuses.front().first, "On recognizing device.");
    EXPECT_TRUE(rig.window.boxes.empty());
    EXPECT_GE(rig.page.kills, 1);
    EXPECT_EQ(rig.dfu.calls, 0);
}

TEST(Recognition, APairFillsBothHandlesAndKeepsTheOlderModule) {
    RecognitionRig rig;
    auto p = rig.add(0x4210);
    p.main->setVersion({2, 1, 0, 0, 0, 0, 0, 0});
    p.second->setVersion({2, 0, 0, 0, 0, 0, 0, 0});
    p.second->setByte3(COMMAND_GET_FM_RADIO_STATE, 0);
    p.second->setItem(ITEM_BASIC_WORDS, {5, 3, 0xED20, 2});
    EXPECT_EQ(rig.recognize(), kRecognized);
    const auto& d = rig.state.m_data;
    EXPECT_EQ(rig.state.m_nProductId.load(), 0x4210);
    EXPECT_TRUE(rig.state.m_hDevice2);
    EXPECT_EQ(d.m_nFwMajor, 2);
    EXPECT_EQ(d.m_nFwMinor, 0);
    EXPECT_EQ(d.m_naMainModuleVersion[1], 1);
    EXPECT_EQ(rig.state.m_eFmRadioState, device::FmRadioState::kHidden);  // command 26 on the second interface
    EXPECT_EQ(d.m_strAddressDisplay, "001B2C[3D4210] _ 001B2C[3D4220]");
    EXPECT_EQ(d.m_strHardwareVersion, "   |   H/W v1.0");
    EXPECT_EQ(d.m_naBasicSettingWujarn[2], 0xED20);  // item 4 of the second interface
    EXPECT_EQ(d.m_strDeviceName, "Zarn 4220");  // item 29 of the second interface
    EXPECT_TRUE(sent(*p.second, COMMAND_GET_ITEM, ITEM_FM_RADIO));
    // The two-interface group never decodes a feature word.
    EXPECT_EQ(d.m_nHandsfreeVOX, 0);
}

TEST(Recognition, AQccProductPassesItsPreCheckAndReadsItsOwnItems) {
    RecognitionRig rig;
    auto p = rig.add(0x3072);
    EXPECT_EQ(rig.recognize(), kRecognized);
    EXPECT_EQ(rig.state.m_nProductId.load(), 0x3052);  // normalised
    EXPECT_EQ(rig.state.m_nUsbProductId.load(), 0x3052);
    EXPECT_EQ(commands(*p.main).front(), COMMAND_GET_HEADSET_STATUS);
    EXPECT_TRUE(sent(*p.main, COMMAND_GET_ITEM, ITEM_DEVICE_NAME_QCC));
    EXPECT_TRUE(sent(*p.main, COMMAND_GET_ITEM, ITEM_BASIC_WORDS_QCC));
    EXPECT_TRUE(sent(*p.main, COMMAND_GET_ITEM, ITEM_FM_RADIO_QCC));
    EXPECT_TRUE(sent(*p.main, COMMAND_GET_ITEM, ITEM_SPEED_DIAL_QCC_1));
    EXPECT_EQ(rig.state.m_data.m_naBasicSettingWujarn[1], 0x0583);
}

TEST(Recognition, AnAirohaProductIsReadThroughTheAirohaEngine) {
    RecognitionRig rig;
    auto p = rig.add(0x6800);
    p.airoha->setChunkSizes({7, 30});
    EXPECT_EQ(rig.recognize(), kRecognized);
    const auto& d = rig.state.m_data;
    EXPECT_EQ(d.m_strDeviceName, "Zarn 6800");
    EXPECT_EQ(d.m_nFwMajor, 1);
    EXPECT_EQ(d.m_nFwMinor, 2);
    EXPECT_EQ(d.langPackType, 3);
    EXPECT_EQ(d.m_strAddress, "001B2C3D6800");
    EXPECT_EQ(d.m_naBasicSettingWujarn[0], 3);
    EXPECT_EQ(d.m_naBasicSettingWujarn[1], 0x2200);
    EXPECT_EQ(d.m_strSpeedDial[0], "0123456789");
    EXPECT_EQ(d.m_nFMRadioMagicCode, 0);
}

TEST(Recognition, The65ByteModuleIsOpenedAfterItsModeCommand) {
    RecognitionRig rig;
    auto p = rig.add(0x6510);
    p.second->setVersion({3, 4, 0, 0, 0, 0, 0, 0});
    const auto before = rig.sim.clock().now();
    EXPECT_EQ(rig.recognize(), kRecognized);
    const auto& d = rig.state.m_data;
    EXPECT_EQ(d.m_naSecondModuleVersion[0], 3);
    EXPECT_EQ(d.m_naSecondModuleVersion[1], 4);
    EXPECT_EQ(d.m_strAddressDisplay, "001B2C[3D6510] _ 001B2C[3D6511]");
    EXPECT_EQ(p.second->written().front().size(), kReport65Size);
    EXPECT_EQ(p.second->commands(), (std::vector<std::uint8_t>{0, 1, 0, 2}));
    EXPECT_TRUE(sent(*p.main, COMMAND_QUOV_NORMAL_MODE, 0));
    EXPECT_GE(rig.sim.clock().now() - before, std::chrono::seconds(2));
}

TEST(Recognition, ADroqvaneUnitOpensItsAirohaModuleAfterTwoModeCommands) {
    RecognitionRig rig;
    auto p = rig.add(0x5552);
    EXPECT_EQ(rig.recognize(), kRecognized);
    const auto cmds = commands(*p.main);
    EXPECT_EQ(std::count(cmds.begin(), cmds.end(), COMMAND_QUOV_DFU_MODE), 2);
    EXPECT_EQ(rig.state.m_data.m_naSecondModuleVersion[0], 2);
    EXPECT_EQ(rig.state.m_data.m_naSecondModuleVersion[1], 1);
}

TEST(Recognition, AV2QuovUnitEnablesItsModule) {
    RecognitionRig rig;
    auto p = rig.add(0x3210);
    EXPECT_EQ(rig.recognize(), kRecognized);
    EXPECT_TRUE(sent(*p.main, COMMAND_QUOV_ENABLE, 0));
    EXPECT_EQ(rig.state.m_data.m_naSecondModuleVersion[0], 2);
    EXPECT_EQ(rig.state.m_nRecognizedSpeakers, 8);  // the Kuzmarl family keeps its speakers setting
}

TEST(Recognition, AQuovModuleUnitReadsVersionAndAddressOfItsModule) {
    RecognitionRig rig;
    auto p = rig.add(0x3110);
    p.second->setVersion({1, 7, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(rig.recognize(), kRecognized);
    EXPECT_EQ(rig.state.m_data.m_naSecondModuleVersion[1], 7);
    EXPECT_EQ(rig.state.m_data.m_strAddressDisplay, "001B2C[3D3110] _ 001B2C[3D3120]");
    EXPECT_EQ(rig.state.m_nHardwareVariant, 0);
}

TEST(Recognition, TheTwoModuleUnitIsReadOnItsTwoHandles) {
    RecognitionRig rig;
    auto p = rig.add(0x5345);
    p.main->setVersion({1, 2, 3, 4, 0, 0, 0, 0});
    p.second->setStatus(COMMAND_GET_VER, 2);
    ASSERT_TRUE(FindDualHidDevice(rig.state, rig.sim.bus(), test::kTestVendor));
    EXPECT_EQ(rig.state.m_data.m_nFwType, 2);
    EXPECT_EQ(rig.state.m_data.m_nFwBuild, 3);
    EXPECT_EQ(rig.state.m_data.m_nFwExtra, 4);
    EXPECT_EQ(rig.state.m_data.m_naSecondModuleVersion[0], 1);  // the fallback of a failed answer
    rig.state.m_nProductId = 0x5345;
    ReadDeviceOverHid(rig.context, nullptr);
    const auto& d = rig.state.m_data;
    EXPECT_EQ(d.m_strDeviceName, "OZVE");
    EXPECT_EQ(d.m_nFwMajor, 1);
    EXPECT_EQ(d.m_nFwMinor, 0);  // the older module
    EXPECT_EQ(d.m_naMainModuleVersion[1], 2);
    EXPECT_TRUE(sent(*p.main, COMMAND_USB_HOLD, 0));
    EXPECT_EQ(d.m_strAddressDisplay, "001B2C[3D5345] _ 001B2C[3D5346]");
    EXPECT_EQ(d.m_nFMRadioMagicCode, 0);  // no FM block
}

TEST(Recognition, TheTwoModuleUnitIsFoundByTheRoutineItself) {
    // The welcome page's NEXT leaves 0x4D10 as the product looked for; the unit replaces it.
    struct Case {
        const char* name;
        std::vector<std::uint16_t> modules;  // in the order the bus lists them
        int result;
        int productId;
    };
    const Case cases[] = {
        {"both modules", {0x5345, 0x5346}, kRecognized, 0x5345},
        {"second module listed first", {0x5346, 0x5345}, kRecognized, 0x5345},
        {"one module alone", {0x5345}, kNoDevice, 0x4D10},
        {"two interfaces of the other kind", {0xD340, 0xD340}, kNoDevice, 0x4D10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecognitionRig rig;
        std::vector<std::shared_ptr<sim::SimCommandDevice>> modules;
        for (std::uint16_t id : c.modules) {
            auto m = std::make_shared<sim::SimCommandDevice>();
            m->setVersion({1, 1, 7, 0, 0, 0, 0, 0});
            m->setAddress({0x00, 0x1B, 0x2C, 0x3D, static_cast<std::uint8_t>(id >> 8), static_cast<std::uint8_t>(id)});
            rig.sim.bus().addDevice({test::kTestVendor, id, 0x0100}, {m});
            modules.push_back(m);
        }
        rig.state.m_nProductId = 0x4D10;
        EXPECT_EQ(rig.recognize(), c.result);
        EXPECT_EQ(rig.state.m_nProductId.load(), c.productId);
        if (c.result != kRecognized) {
            EXPECT_FALSE(rig.state.m_hDevice);
            EXPECT_FALSE(rig.state.m_hDevice2);
            if (c.modules.front() == 0xD340) {
                for (const auto& m : modules) EXPECT_TRUE(m->written().empty());
            }
            continue;
        }
        const auto& d = rig.state.m_data;
        EXPECT_EQ(rig.state.m_bRecognized, 1);
        EXPECT_EQ(rig.state.m_nUsbProductId.load(), 0x5345);
        EXPECT_EQ(d.m_nProductId, 0x5345);
        EXPECT_EQ(d.m_strDeviceName, "OZVE");
        EXPECT_EQ(d.m_nFwMajor, 1);
        EXPECT_EQ(d.m_nFwMinor, 1);
        EXPECT_EQ(d.m_nFwType, 2);
        EXPECT_EQ(d.m_nFwBuild, 7);
        EXPECT_EQ(rig.window.pagesEntered, std::vector<int>{3});
    }
}

// ---- failures ----

TEST(Recognition, NoDeviceIsToldInEveryLanguage) {
    RecognitionRig rig;
    EXPECT_EQ(rig.recognize(), kNoDevice);
    for (int l = 0; l < text::kLanguageCount; ++l)
        EXPECT_EQ(rig.status(l),
                  text::FillPlaceholders("%s. %s", {text::GetStatusFailure(2, 0, l), text::GetTextCannotOpenUsb(l)}));
    EXPECT_TRUE(rig.window.statuses.back().second);
    EXPECT_TRUE(rig.window.pagesGone.empty());
    EXPECT_EQ(rig.dfu.calls, 1);
    EXPECT_EQ(rig.state.m_bBusy.load(), 0);
}

TEST(Recognition, AProductTheSearchDoesNotKnowIsNotTakenOverHid) {
    RecognitionRig rig;
    auto p = rig.add(0x4D10);
    rig.state.m_nProductId = 0x4D10;
    EXPECT_EQ(rig.recognize(), kNoDevice);
    EXPECT_TRUE(p.main->written().empty());
    EXPECT_EQ(rig.state.m_nProductId.load(), 0x4D10);  // the product looked for stays
}

TEST(Recognition, NoPreCheckIsSentWhenTheSearchFoundNothing) {
    RecognitionRig rig;
    rig.state.m_nProductId = 0x4D16;
    EXPECT_EQ(rig.recognize(), kNoDevice);
    EXPECT_EQ(rig.state.m_nProductId.load(), 0x4D16);
}

TEST(Recognition, APreCheckThatDropsTheDeviceTakesTheDfuRoad) {
    struct Case {
        std::uint16_t product;
        std::uint8_t byte3;
        bool kept;
    } cases[] = {{0x4D16, 0, false}, {0x4D16, 1, true}, {0x6510, 1, false}, {0x3052, 0, true}};
    for (const Case& c : cases) {
        RecognitionRig rig;
        auto p = rig.add(c.product);
        p.main->setByte3(COMMAND_GET_HEADSET_STATUS, c.byte3);
        const int result = rig.recognize();
        EXPECT_EQ(result, c.kept ? kRecognized : kNoDevice) << std::hex << c.product;
        EXPECT_EQ(rig.dfu.calls, c.kept ? 0 : 1);
        if (!c.kept) {
            EXPECT_EQ(rig.state.m_nProductId.load(), 0);
            EXPECT_FALSE(rig.state.m_hDevice);
        }
    }
}

TEST(Recognition, AModuleThatNeverAppearsCostsTwentyAttempts) {
    RecognitionRig rig;
    auto p = rig.add(0x6510, sim::ModuleArrival::Never);
    const auto before = rig.sim.clock().now();
    EXPECT_EQ(rig.recognize(), kRecognized);
    const auto& d = rig.state.m_data;
    EXPECT_EQ(d.m_naSecondModuleVersion, (std::array<int, 5>{1, 0, 0, 0, 0}));
    EXPECT_EQ(d.m_strAddressDisplay, "001B2C[3D6510] _ ");
    EXPECT_TRUE(p.second->written().empty());
    // 2 s after the mode command, then twenty 1-s pauses for the version and twenty for the address.
    EXPECT_GE(rig.sim.clock().now() - before, std::chrono::seconds(42));
}

// A device that lets one read time out is taken as gone: nothing more is sent to it, the run ends as a failure
// after that one time-out, and the stand-in values of the reads it did not answer are never reported as the device.
TEST(Recognition, ADeviceThatFallsSilentIsNotRecognisedAfterOneTimeOut) {
    constexpr int kNotAnswered = -1;
    const struct Case {
        std::uint16_t product;
        int inProgressOnce;  // the command answered "in progress" once before the device falls silent; -1: silent
    } cases[] = {
        {0x5530, kNotAnswered},  // silent from the start
        {0x5530, COMMAND_GET_VER},        {0x5530, COMMAND_GET_ITEM},  // once the versions have been read
        {0x4210, COMMAND_GET_BD_ADDRESS},  // a product of two devices
        {0x6800, kNotAnswered},  // the Airoha form, polled for its answers
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.product) + " " + std::to_string(c.inProgressOnce));
        RecognitionRig rig;
        auto p = rig.add(c.product);
        sim::SimCommandDevice* main = p.main.get();
        if (c.inProgressOnce == kNotAnswered) {
            if (main) main->setSilent(true);
            else p.airoha->setSilent(true);
        } else {
            main->setHandler(static_cast<std::uint8_t>(c.inProgressOnce), [main](std::span<const std::uint8_t>) {
                main->setSilent(true);
                return std::optional(sim::SimCommandDevice::Answer{STATUS_CMD_IN_PROGRESS, {}});
            });
        }
        const auto before = rig.sim.clock().now();
        EXPECT_EQ(rig.recognize(), kNoDevice);
        EXPECT_LE(rig.sim.clock().now() - before, std::chrono::milliseconds(10'000 + 100));
        EXPECT_EQ(rig.state.m_bRecognized, 0);
        EXPECT_EQ(rig.state.m_bBusy.load(), 0);
        EXPECT_FALSE(rig.state.m_hDevice);
        EXPECT_TRUE(rig.window.statuses.back().second) << "a failure is shown as an alert";
        // The unanswered request was the last one the device was sent.
        if (main && c.inProgressOnce != kNotAnswered) {
            ASSERT_FALSE(main->written().empty());
            EXPECT_EQ(main->written().back()[1], c.inProgressOnce);
        } else if (main) {
            EXPECT_EQ(main->written().size(), 1u);
        }
    }
}

// A device that answers every command with a bare three-byte "OK" has told nothing: every read fails and the
// record keeps the values that stand for reads that failed, never zeros taken for the device's own.
TEST(Recognition, ThreeByteAnswersAreFailedReads) {
    RecognitionRig rig;
    auto p = rig.add(0x5530);
    p.main->script([](std::span<const std::uint8_t>) { return true; }, {{0x01, 0x00, STATUS_CMD_COMPLETED_OK}});
    rig.recognize();
    const auto& d = rig.state.m_data;
    EXPECT_EQ(d.m_nFwMajor, 1);
    EXPECT_EQ(d.m_nFwMinor, 0);
    EXPECT_NE(d.m_strAddress, "000000000000");
    EXPECT_EQ(d.m_strAddressDisplay, "");
    EXPECT_EQ(d.m_strDeviceName, device::GetProductName(0x5530, false));
    EXPECT_EQ(d.m_nFMRadioMagicCode, 0x56E9);
}

TEST(Recognition, AnOverlongWordCountNeverRunsPastTheAnswer) {
    RecognitionRig rig;
    auto p = rig.add(0x5530);
    p.main->setHandler(COMMAND_GET_ITEM, [](std::span<const std::uint8_t> report) {
        sim::SimCommandDevice::Answer a;
        a.data.assign(64, 'A');
        a.data[1] = 250;  // byte 4: more words than the report holds
        if (report[2] == ITEM_DEVICE_NAME) a.data[3] = 0;
        return std::optional(a);
    });
    EXPECT_EQ(rig.recognize(), kRecognized);
    EXPECT_EQ(rig.state.m_data.m_strDeviceName, std::string(30, 'A'));
    EXPECT_EQ(rig.state.m_data.m_naBasicSettingWujarn.size(), 10u);
}

// ---- the partner's edition ----

TEST(Recognition, ThePartnersEditionIsRefused) {
    RecognitionRig rig;
    auto p = rig.add(0x4210);
    p.main->setItem(ITEM_HARDWARE_EDITION, {27});
    EXPECT_EQ(rig.recognize(), kRecognized);
    ASSERT_EQ(rig.window.boxes.size(), 1u);
    EXPECT_NE(rig.window.boxes[0].text.find("https://partner.example/download"), std::string::npos);
    EXPECT_EQ(rig.window.boxes[0].picture, 1);
    EXPECT_EQ(rig.window.boxes[0].width, 540);
    EXPECT_EQ(rig.window.pagesGone, std::vector<int>{1});
    EXPECT_EQ(rig.state.m_bRecognized, 0);
    EXPECT_FALSE(rig.state.m_hDevice);
    EXPECT_TRUE(rig.window.pagesEntered.empty());
}

TEST(Recognition, APartnerAddressIsMarkedOnBothInterfacesBeforeTheRefusal) {
    RecognitionRig rig;
    auto p = rig.add(0x4210);
    p.main->setAddress({0x00, 0x1B, 0x2C, 0x2E, 0x90, 0x60});  // inside the golden-sample range
    EXPECT_EQ(rig.recognize(), kRecognized);
    EXPECT_EQ(p.main->item(ITEM_HARDWARE_EDITION), std::vector<std::uint16_t>{11});
    EXPECT_EQ(p.second->item(ITEM_HARDWARE_EDITION), std::vector<std::uint16_t>{11});
    EXPECT_EQ(rig.window.boxes.size(), 1u);
}

// ---- hand-over and result handling ----

TEST(Recognition, HandOverToATargetPage) {
    RecognitionRig rig;
    rig.add(0x5530);
    EXPECT_EQ(rig.recognize(5), kRecognized);
    EXPECT_EQ(rig.window.pagesEntered, std::vector<int>{5});
    EXPECT_EQ(rig.status(), "Device setting saved successfully");

    RecognitionRig other;
    other.add(0x5530);
    other.state.m_strStatus[0] = "kept";
    EXPECT_EQ(other.recognize(app::RecognitionTarget::GoTo(app::kFirmwareUpdatePage)), kRecognized);
    EXPECT_EQ(other.window.pagesGone, std::vector<int>{3});
    EXPECT_EQ(other.status(), "On recognizing device.");  // below 0x8000 the status is left as it was
}

TEST(Recognition, ResultsOfTheDfuRoadAreToldAsTheirTableSays) {
    struct Case {
        int result;
        int bUser;
        std::size_t boxes;
        bool welcome;
        const char* statusPart;
    } cases[] = {
        {kUsbIdsWritten, 1, 1, false, "Device activated. "},
        {kUsbIdsWritten, 0, 0, false, "On recognizing device."},
        {kFewerDevices, 1, 1, true, "less USB interface(s)"},
        {kMoreDfuDevices, 1, 1, true, "more USB interface(s) [2]"},
        {kMoreDevices, 0, 0, false, "On recognizing device."},
        {kDeviceMixDiffers, 0, 1, true, "odd USB interface(s)"},
        {kCameraFileMissing, 0, 0, false, "Check your SD Card."},
        {kUnsupportedProduct, 0, 1, true, "On recognizing device."},
    };
    for (const Case& c : cases) {
        RecognitionRig rig;
        rig.dfu.outcome.result = c.result;
        rig.state.m_nProductId = 0x4D10;
        EXPECT_EQ(rig.recognize(0, nullptr, c.bUser), c.result);
        EXPECT_EQ(rig.window.boxes.size(), c.boxes) << c.result;
        EXPECT_EQ(rig.window.pagesGone == std::vector<int>{1}, c.welcome) << c.result;
        EXPECT_NE(rig.status().find(c.statusPart), std::string::npos) << c.result << ": " << rig.status();
    }
}

TEST(Recognition, TheFailureBoxesOfferMailToSupport) {
    RecognitionRig rig;
    rig.dfu.outcome.result = kFewerDevices;
    rig.window.answer = app::IDCANCEL;
    rig.recognize();
    ASSERT_EQ(rig.window.boxes.size(), 1u);
    const auto& box = rig.window.boxes[0];
    EXPECT_EQ(box.cancelCaption, "SEND Email");
    EXPECT_NE(box.text.find("USB interface(s) less than expected is(are) obtained."), std::string::npos);
    EXPECT_NE(box.text.find("(support@zarn-tessivar.example)"), std::string::npos);
    // The window opens the mail, so that an address no program opens is offered for copying.
    EXPECT_EQ(rig.window.mails, std::vector<std::string>{"support@zarn-tessivar.example"});
    EXPECT_TRUE(rig.sim.shell().opened().empty());
}

TEST(Recognition, TheActivatedUnitGetsTheUnplugInstructions) {
    RecognitionRig rig;
    rig.dfu.outcome.result = kUsbIdsWritten;
    rig.recognize();
    EXPECT_EQ(rig.page.resets, std::vector<int>{1});
    ASSERT_EQ(rig.window.boxes.size(), 1u);
    EXPECT_NE(rig.window.boxes[0].text.find("1. Unplug the USB cable from PC."), std::string::npos);
    EXPECT_NE(rig.window.boxes[0].text.find("4. Press the [NEXT >] button."), std::string::npos);
}

TEST(Recognition, AnotherProductIsNamedInTheBox) {
    RecognitionRig rig;
    rig.dfu.outcome.result = kUnsupportedProduct;
    rig.state.m_nProductId = 0x6510;
    rig.recognize();
    ASSERT_EQ(rig.window.boxes.size(), 1u);
    EXPECT_NE(rig.window.boxes[0].text.find(device::GetProductName(0x6510, false)), std::string::npos);
}

TEST(CountCheck, TheTwoScansMustAgree) {
    struct Case {
        int product;
        DfuRoadOutcome o;
        int expected;
    } cases[] = {
        {0x4D10, {kRecognized, 1, {0x4D10, 0}, 1, 1, 0, false}, kRecognized},
        {0x4D10, {kRecognized, 0, {0, 0}, 0, 0, 0, false}, kFewerDevices},
        {0x4D10, {kRecognized, 2, {0x4D10, 0x4D10}, 2, 2, 0, false}, kMoreDevices},
        {0x5310, {kRecognized, 2, {0x5310, 0x5310}, 2, 2, 0, false}, kRecognized},
        {0x5310, {kRecognized, 1, {0x5310, 0}, 1, 1, 0, false}, kFewerDevices},
        {0x4D10, {kRecognized, 1, {0x4D10, 0}, 0, 0, 0, false}, kFewerDfuDevices},
        {0x4D10, {kRecognizedDfu, 1, {0xCD10, 0}, 2, 0, 1, false}, kMoreDfuDevices},
        {0x4D10, {kRecognizedDfu, 1, {0xCD10, 0}, 1, 1, 0, false}, kDeviceMixDiffers},
        {0x5310, {kRecognizedDfu, 2, {0x5310, 0xD310}, 2, 2, 0, true}, kRecognizedDfu},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckUnitCounts(c.o, c.product, c.o.result), c.expected);
}

// ---- the record write ----

TEST(RecordWrite, TheWujarnWriteCountsByFirmware) {
    RecognitionRig rig;
    auto p = rig.add(0x4210);
    device::CDeviceData record;
    record.m_nFwMajor = 1;
    record.m_nFwMinor = 0;
    for (int k = 0; k < 10; ++k) record.m_naBasicSettingWujarn[static_cast<std::size_t>(k)] = 0x0100 + k;
    EXPECT_EQ(rig.recognize(4, &record), kRecognized);
    const auto written = p.second->written();
    auto it = std::find_if(written.begin(), written.end(), [](const auto& r) { return r[1] == 4 && r[2] == 4; });
    ASSERT_NE(it, written.end());
    const auto& r = *it;
    EXPECT_EQ(r[3], 3);
    EXPECT_EQ(r[4], 0x01);  // word 0, high byte first
    EXPECT_EQ(r[5], 0x00);
    EXPECT_EQ(r[8], 0x01);  // word 2
    EXPECT_EQ(r[9], 0x02);
    EXPECT_EQ(r[10], 0x03);  // word 3 placed, not swapped
    EXPECT_EQ(r[11], 0x01);
    EXPECT_EQ(rig.status(), "Firmware restored successfully");
    // An empty speed-dial number goes with count 0 in this family.
    auto sd = std::find_if(written.begin(), written.end(), [](const auto& w) { return w[1] == 4 && w[2] == 92; });
    EXPECT_EQ(sd, written.end());
    const auto mainWritten = p.main->written();
    sd = std::find_if(mainWritten.begin(), mainWritten.end(), [](const auto& w) { return w[1] == 4 && w[2] == 92; });
    ASSERT_NE(sd, mainWritten.end());
    EXPECT_EQ((*sd)[3], 0);
}

TEST(RecordWrite, CommitsFollowTheirItemsAndFmCarriesTheProductMagic) {
    RecognitionRig rig;
    auto p = rig.add(0x5562);
    p.main->requireCommit(ITEM_BASIC_WORDS);
    device::CDeviceData record;
    record.m_nProductId = 0x5562;
    record.m_nFMRadioMagicCode = 0x1111;
    record.m_nFMRadioCurrentFrequency = 9100;
    ASSERT_EQ(rig.recognize(4, &record), kRecognized);
    std::vector<std::pair<int, int>> writes;
    for (const auto& r : p.main->written())
        if (r[1] == 4 || r[1] == 17) writes.emplace_back(r[1], r[2]);
    const std::vector<std::pair<int, int>> expected = {{4, 4}, {17, 4}, {4, 21}, {17, 21}};
    EXPECT_EQ(writes, expected);
    EXPECT_EQ(p.main->commits(ITEM_BASIC_WORDS), 1);
    EXPECT_EQ(p.main->item(ITEM_FM_RADIO)->at(0), 0x56E9);
    EXPECT_EQ(p.main->item(ITEM_FM_RADIO)->at(1), 9100);
}

TEST(RecordWrite, SpeedDialPlusSendsAnEmptyNumberAsOneZeroWord) {
    RecognitionRig rig;
    auto p = rig.add(0x5530);
    device::CDeviceData record;
    record.m_strSpeedDial = {"112", "", ""};
    ASSERT_EQ(rig.recognize(4, &record), kRecognized);
    EXPECT_EQ(p.main->item(ITEM_SPEED_DIAL_3), std::vector<std::uint16_t>{0});
    bool found = false;
    for (const auto& r : p.main->written())
        if (r[1] == 4 && r[2] == ITEM_SPEED_DIAL_3) {
            found = true;
            EXPECT_EQ(r[3], 1);
        }
    EXPECT_TRUE(found);
}

TEST(RecordWrite, AFailedWriteIsNotReportedAsSuccess) {
    RecognitionRig rig;
    auto p = rig.add(0x5530);
    p.main->setHandler(COMMAND_SET_ITEM, [](std::span<const std::uint8_t>) {
        return std::optional(sim::SimCommandDevice::Answer{2, {}});
    });
    device::CDeviceData record;
    EXPECT_EQ(rig.recognize(4, &record), kRecognized);
    EXPECT_EQ(rig.status(), "Failed to restore firmware");
    EXPECT_TRUE(rig.window.statuses.back().second);
    // Every one of the product's writes (item 4, the FM block, three speed-dial numbers) is counted.
    EXPECT_EQ(WriteRecordOverHid(rig.context, record), 5);
}

TEST(RecordWrite, ScriptsFollowTheFirmwareOfTheRecord) {
    struct Case {
        std::uint16_t product;
        int major, minor;
        std::vector<int> items;
    } cases[] = {
        {0x5510, 1, 9, {4, 7, 21, 90, 91, 92}},
        {0x5510, 2, 0, {4, 7, 28, 21, 90, 91, 92}},
        {0x3210, 1, 1, {}},
        {0x3210, 1, 0, {4}},
        {0x6020, 1, 0, {4, 18, 90, 91, 92}},
    };
    for (const Case& c : cases) {
        std::vector<int> items;
        for (const WriteStep& step : GetWriteScript(c.product)) {
            const bool from = !(step.fromMajor || step.fromMinor) ||
                              (c.major > step.fromMajor || (c.major == step.fromMajor && c.minor >= step.fromMinor));
            const bool below = !(step.belowMajor || step.belowMinor) ||
                               (c.major < step.belowMajor || (c.major == step.belowMajor && c.minor < step.belowMinor));
            if (!from || !below) continue;
            if (step.op == WriteOp::SetItem || step.op == WriteOp::FmBlock) items.push_back(step.item);
            if (step.op == WriteOp::SpeedDialPlus || step.op == WriteOp::SpeedDial)
                items.insert(items.end(), {90, 91, 92});
        }
        EXPECT_EQ(items, c.items) << std::hex << c.product << " " << c.major << "." << c.minor;
    }
}

// ---- settings read ----

TEST(SettingsRead, WujarnFailureWordsFollowTheFirmware) {
    for (auto [minor, w2, w3] : {std::tuple{0, 0xEC00, 7}, std::tuple{6, 0xED20, 2}}) {
        RecognitionRig rig;
        auto p = rig.add(0x4210);
        p.main->setVersion({1, static_cast<std::uint8_t>(minor), 0, 0, 0, 0, 0, 0});
        p.second->setVersion({1, static_cast<std::uint8_t>(minor), 0, 0, 0, 0, 0, 0});
        p.second->setItemReadStatus(ITEM_BASIC_WORDS, 2);
        rig.state.m_data.m_naBasicSettingWujarn[3] = 7;
        rig.state.m_data.m_naBasicSettingWujarn[5] = 9;
        // The read itself, which keeps the words the failure row does not name (a recognition starts its record
        // afresh before it).
        rig.readDirect(p);
        const auto& w = rig.state.m_data.m_naBasicSettingWujarn;
        EXPECT_EQ(w[0], 5);
        EXPECT_EQ(w[1], 3);
        EXPECT_EQ(w[2], w2);
        EXPECT_EQ(w[3], w3);
        EXPECT_EQ(w[5], minor == 6 ? 0 : 9);
    }
}

// A failed read of the setting words leaves the failure words of the product's row, every one of them, and keeps the
// words the row does not name as they were.
TEST(SettingsRead, AFailedReadLeavesTheRowsFailureWords) {
    constexpr int K = -1;  // kept from the record before
    const struct Case {
        std::uint16_t product;
        std::array<int, 10> words;
    } cases[] = {
        {0x2030, {5, 3, 0xED21, 2, 0, 0, 0, 0, 0, 0}},
        {0x4310, {5, 3, 0xED21, 2, 0, 0, 0, 0, 0, 0}},
        {0x4610, {5, 3, 0xED21, 2, 0, 0, 0, 0, 0, 0}},
        {0x3110, {0x1C21, 0x0583, K, 0x0020, K, K, K, K, K, K}},
        {0x3112, {0x1C21, 0x0583, 0x0066, 0x0020, K, K, K, K, K, K}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        RecognitionRig rig;
        auto p = rig.add(c.product);
        const auto& row = GetSettingsReadRow(c.product);
        sim::SimCommandDevice& reader = row.handle == 2 && p.second ? *p.second : *p.main;
        reader.setItemReadStatus(ITEM_BASIC_WORDS, 2);
        rig.state.m_data.m_naBasicSettingWujarn.fill(0x77);
        rig.readDirect(p);
        const auto& w = rig.state.m_data.m_naBasicSettingWujarn;
        for (std::size_t k = 0; k < w.size(); ++k) EXPECT_EQ(w[k], c.words[k] == K ? 0x77 : c.words[k]) << "word " << k;
    }
}

TEST(SettingsRead, FeatureWordsByProduct) {
    struct Case {
        std::uint16_t product;
        std::uint16_t word0;
        int device::CDeviceData::*field;
        int expected;
    } cases[] = {
        {0x5530, 0x8001, &device::CDeviceData::m_nSorvaneBlend, 1},
        {0x5530, 0x8001, &device::CDeviceData::m_nHDIntercom, 0},
        {0x6036, 0xFFFF, &device::CDeviceData::m_nEDR, 0},
        {0x6036, 0xFFFF, &device::CDeviceData::m_nBitpoolRate, 0},
        {0x6036, 0xFFFF, &device::CDeviceData::m_nAutoOnOff, 1},
        {0x6036, 0xFFFF, &device::CDeviceData::m_nKestlynDorrow, 1},
        {0x6036, 0xFFFF, &device::CDeviceData::m_nHDVoice, 0},
    };
    for (const Case& c : cases) {
        RecognitionRig rig;
        auto p = rig.add(c.product);
        p.main->setItem(ITEM_BASIC_WORDS, {c.word0, 0});
        rig.readDirect(p);
        EXPECT_EQ(rig.state.m_data.*(c.field), c.expected) << std::hex << c.product;
    }
    RecognitionRig both;
    auto p = both.add(0x6038);
    p.main->setItem(ITEM_BASIC_WORDS_QCC, {0x4000, 0x0042});
    both.readDirect(p);
    EXPECT_EQ(both.state.m_data.m_nAudioSourcePriority, 1);
    EXPECT_EQ(both.state.m_data.m_nKestlynDorrow, 1);
    EXPECT_EQ(both.state.m_data.m_naBasicSettingWujarn[1], 0x0042);
}

TEST(SettingsRead, SixPresetProductsKeepTheirLastPresets) {
    RecognitionRig rig;
    auto p = rig.add(0x6010);
    p.main->setItem(ITEM_FM_RADIO, {0x56E9, 9000, 1, 8800, 8900, 9000, 9100, 9200, 9300, 1, 2});
    rig.state.m_data.m_naFMRadioPreset[8] = 4242;
    rig.readDirect(p);
    const auto& d = rig.state.m_data;
    EXPECT_EQ(d.m_naFMRadioPreset[5], 9300);
    EXPECT_EQ(d.m_naFMRadioPreset[8], 4242);
    EXPECT_EQ(d.m_nFMRadioRDS, 1);
    EXPECT_EQ(d.m_nFMRadioRegion, 2);
}

// What takes the place of the device recognised before a write's read-back.
enum Swap { kNone, kOtherUnit, kOtherProduct, kAddressRefused, kAddressUnanswered };

// One device of a product plugged in alone: a HID product, or a unit on the DFU channel with the road over it.
struct RecognisedAlone {
    RecognitionRig rig;
    test::DfuChannelRecognition dfu{rig.sim, rig.state, rig.window, rig.page, test::kTestVendor};
    link::RecognitionContext& context;
    std::shared_ptr<sim::SimDfuUnit> unit;
    sim::SimProduct product;

    RecognisedAlone(std::uint16_t productId, bool overDfu) : context(overDfu ? dfu.context : rig.context) {
        if (overDfu) unit = sim::plugApplicationUnit(rig.sim, test::kTestVendor, productId, 4, 3);
        else product = rig.add(productId);
        rig.state.m_nProductId = productId;
    }
};

// The recognition that follows a write (SAVE, an update, a restore) reads back the device written. Another one in its
// place (another unit of the product, or another product) is not told saved or updated: the run says that another
// device is there, and the window keeps the record and product of the device written. The device written, read
// back, is told as before.
TEST(Recognition, TheReadBackAfterAWriteTellsAnotherDeviceInThePlaceOfTheOneWritten) {
    struct Case {
        const char* name;
        std::uint16_t productId;
        bool dfu;
        Swap swap;
        int page;  // the page the read-back hands over to
    } cases[] = {
        {"HID, the device written", 0x5410, false, kNone, 5},
        {"HID, another unit after SAVE", 0x5410, false, kOtherUnit, 5},
        {"HID, another product after an update", 0x5410, false, kOtherProduct, 3},
        {"DFU, the unit written", 0x4D10, true, kNone, 5},
        {"DFU, another unit after SAVE", 0x4D10, true, kOtherUnit, 5},
        {"DFU, another unit after a restore", 0x4D10, true, kOtherUnit, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecognisedAlone d(c.productId, c.dfu);
        RecognitionRig& rig = d.rig;
        link::RecognitionContext& context = d.context;
        ASSERT_EQ(link::RecognizeDevice(context, {}, nullptr, 1), kRecognized);
        const device::CDeviceData written = rig.state.m_data;
        ASSERT_FALSE(written.m_strAddressDisplay.empty());

        if (c.swap == kOtherUnit && c.dfu) {
            sim::replaceWithAnotherUnit(rig.sim, d.unit, 0x654321);
        } else if (c.swap != kNone) {
            rig.sim.bus().unplug(d.product.device);
            const auto other = rig.add(c.swap == kOtherProduct ? 0x5530 : c.productId);
            other.main->setAddress({0x00, 0x0B, 0x5B, 0x65, 0x43, 0x21});
        }
        rig.window.boxes.clear();
        rig.state.m_nPage = c.page;
        const int result = link::RecognizeDevice(context, c.page, nullptr, 0);
        const std::string told = text::GetStatusSuccess(c.page, rig.state.m_nUsbProductId, 0);
        if (c.swap == kNone) {
            EXPECT_EQ(result, kRecognized);
            EXPECT_EQ(rig.status(), told);
            continue;
        }
        EXPECT_NE(result, kRecognized);
        EXPECT_NE(rig.status(), told);
        EXPECT_EQ(rig.window.boxes.size(), 1u);
        for (const app::MessageBoxRequest& box : rig.window.boxes)
            EXPECT_NE(box.text.find(device::GetProductName(c.productId, false)), std::string::npos) << box.text;
        EXPECT_EQ(rig.state.m_nProductId, c.productId);
        EXPECT_EQ(rig.state.m_data.m_strAddressDisplay, written.m_strAddressDisplay);
        EXPECT_EQ(rig.state.m_data.m_nProductId, written.m_nProductId);
    }
}

// The recognition after a write (an update, a restore, SAVE) tells the device written by the address it answers. A
// request that it refuses once is asked again; one that it refuses every time tells nothing, so that a device whose
// address was not read is told by its product, and one whose second interface gave no address by the first. Only an
// address that differs tells another device.
TEST(Recognition, AnAddressRequestRefusedAfterAWriteDoesNotTellAnotherDevice) {
    enum Refusal { kOnce, kEveryTime };
    struct Case {
        const char* name;
        std::uint16_t productId;
        bool secondInterface;  // the request refused is the second interface's
        Refusal refusal;
        bool otherUnit;  // another unit of the product, with addresses of its own, is in the place of the one written
    } cases[] = {
        {"the device written, one refusal", 0x5410, false, kOnce, false},
        {"the device written, one refusal on the second interface", 0x2030, true, kOnce, false},
        {"the device written, one refusal on the second interface", 0x4610, true, kOnce, false},
        {"the device written, refused every time", 0x5410, false, kEveryTime, false},
        {"the device written, the second interface refuses every time", 0x2030, true, kEveryTime, false},
        {"another unit, one refusal", 0x5410, false, kOnce, true},
        {"another unit, its second interface refuses every time", 0x4610, true, kEveryTime, true},
    };
    const struct {
        const char* name;
        int page;
        bool restore;  // the backup's settings are written back
    } writes[] = {{"update", app::kFirmwareUpdatePage, false},
                  {"restore", app::kRestorePage, true},
                  {"SAVE", app::kSettingsPage, false}};
    for (const Case& c : cases) {
        for (const auto& w : writes) {
            SCOPED_TRACE(testing::Message() << c.name << ", 0x" << std::hex << c.productId << ", " << w.name);
            RecognitionRig rig;
            sim::SimProduct product = rig.add(c.productId);
            ASSERT_EQ(rig.recognize(), kRecognized);
            const device::CDeviceData written = rig.state.m_data;
            ASSERT_FALSE(written.m_strAddressDisplay.empty());

            if (c.otherUnit) {
                rig.sim.bus().unplug(product.device);
                product = rig.add(c.productId);
                product.main->setAddress({0x00, 0x0B, 0x5B, 0x65, 0x43, 0x21});
                if (product.second) product.second->setAddress({0x00, 0x0B, 0x5B, 0x65, 0x43, 0x22});
            }
            sim::SimCommandDevice& refusing = c.secondInterface ? *product.second : *product.main;
            if (c.refusal == kOnce) refusing.refuseNext(COMMAND_GET_BD_ADDRESS, 1);
            else refusing.setStatus(COMMAND_GET_BD_ADDRESS, 2);

            rig.window.boxes.clear();
            rig.state.m_nPage = w.page;
            const int result = rig.recognize(w.page, w.restore ? &written : nullptr, 0);
            const std::string told = text::GetStatusSuccess(w.page, rig.state.m_nUsbProductId, 0);
            if (c.otherUnit) {
                EXPECT_EQ(result, kUnsupportedProduct);
                EXPECT_NE(rig.status(), told);
                ASSERT_EQ(rig.window.boxes.size(), 1u);
                EXPECT_EQ(
                    rig.window.boxes[0].text,
                    text::FillPlaceholders(text::GetTextOtherDevice(0), {device::GetProductName(c.productId, false)}));
                EXPECT_EQ(rig.state.m_data.m_strAddressDisplay, written.m_strAddressDisplay);
                continue;
            }
            EXPECT_EQ(result, kRecognized);
            EXPECT_EQ(rig.status(), told);
            EXPECT_TRUE(rig.window.boxes.empty());
            EXPECT_EQ(rig.state.m_bRecognized, 1);
            if (c.refusal == kOnce) {
                EXPECT_EQ(rig.state.m_data.m_strAddressDisplay, written.m_strAddressDisplay);
            }
        }
    }
}

// A record read over HID after a write is told by the addresses both records know: an address not read (the text
// empty, or a half of a pair's joined text) tells nothing; with none known on both sides, the product tells.
TEST(UnitIdentity, AHidDeviceIsToldByTheAddressesBothRecordsKnow) {
    constexpr const char* kOne = "001B2C[3D5410]";
    constexpr const char* kPair = "001B2C[3D2030] _ 001B2C[3D2031]";
    struct Case {
        const char* name;
        int recordedProduct;
        const char* recorded;
        int foundProduct;
        const char* found;
        bool same;
    } cases[] = {
        {"the address read", 0x5410, kOne, 0x5410, kOne, true},
        {"another address", 0x5410, kOne, 0x5410, "000B5B[654321]", false},
        {"no address read, the product", 0x5410, kOne, 0x5410, "", true},
        {"no address read, another product", 0x5410, kOne, 0x5530, "", false},
        {"none recorded, the product", 0x5410, "", 0x5410, kOne, true},
        {"the first half read", 0x2030, kPair, 0x2030, "001B2C[3D2030] _ ", true},
        {"the second half read", 0x2030, kPair, 0x2030, " _ 001B2C[3D2031]", true},
        {"the first half differs", 0x2030, kPair, 0x2030, "000B5B[654321] _ ", false},
        {"the second half differs", 0x2030, kPair, 0x2030, " _ 000B5B[654321]", false},
        {"no half read, the product", 0x2030, kPair, 0x2030, " _ ", true},
        {"a half recorded, both read", 0x2030, "001B2C[3D2030] _ ", 0x2030, kPair, true},
        {"a half recorded that differs", 0x2030, "001B2C[3D2030] _ ", 0x2030, "000B5B[654321] _ 001B2C[3D2031]", false},
        {"halves known on one side each", 0x2030, "001B2C[3D2030] _ ", 0x2030, " _ 000B5B[654321]", true},
        {"one device in the place of a pair", 0x2030, kPair, 0x5410, "001B2C[3D2030]", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        device::CDeviceData recognised;
        recognised.m_nProductId = c.recordedProduct;
        recognised.m_strAddressDisplay = c.recorded;
        device::CDeviceData found;
        found.m_nProductId = c.foundProduct;
        found.m_strAddressDisplay = c.found;
        EXPECT_EQ(IsRecognisedHidDevice(recognised, found), c.same);
    }
}

// The address request of the finish wait is sent again while the device refuses it, within the bound of one
// request; a device that refuses it throughout cannot tell its address and is judged by its product, one that does
// not answer it is no answer, and one that answers another address is another unit.
TEST(UnitIdentity, AHidAddressRequestRefusedIsSentAgainWithinItsBound) {
    enum Fault { kRefusedOnce, kRefusedEveryTime, kUnanswered, kGone, kAnotherAddressAfterARefusal };
    struct Case {
        const char* name;
        std::uint16_t productId;
        Fault fault;
        UnitMatch match;
    } cases[] = {
        {"refused once", 0x5410, kRefusedOnce, UnitMatch::kSame},
        {"refused once, Airoha", 0x6800, kRefusedOnce, UnitMatch::kSame},
        {"refused every time", 0x5410, kRefusedEveryTime, UnitMatch::kSame},
        {"refused every time, Airoha", 0x6800, kRefusedEveryTime, UnitMatch::kSame},
        {"not answered", 0x5410, kUnanswered, UnitMatch::kNoAnswer},
        {"gone", 0x5410, kGone, UnitMatch::kNoAnswer},
        {"another address after a refusal", 0x5410, kAnotherAddressAfterARefusal, UnitMatch::kOther},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecognitionRig rig;
        const sim::SimProduct p = rig.add(c.productId);
        ASSERT_EQ(rig.recognize(), kRecognized);
        const device::CDeviceData record = rig.state.m_data;
        ASSERT_FALSE(record.m_strAddress.empty());
        rig.state.CloseDeviceHandles();
        if (p.main) p.main->clearRecord();

        // The simulated product's own address, or another one.
        std::vector<std::uint8_t> answered{0x00, 0x1B, 0x2C, 0x3D};
        answered.push_back(static_cast<std::uint8_t>(c.productId >> 8));
        answered.push_back(static_cast<std::uint8_t>(c.productId));
        if (c.fault == kAnotherAddressAfterARefusal) answered = {0x00, 0x0B, 0x5B, 0x65, 0x43, 0x21};
        auto requests = std::make_shared<int>(0);
        const int refusals = c.fault == kRefusedEveryTime ? 1000 : 1;
        const auto handler = [requests, refusals,
                              answered](std::span<const std::uint8_t>) -> std::optional<sim::SimCommandDevice::Answer> {
            if ((*requests)++ < refusals) return sim::SimCommandDevice::Answer{2, {}};
            return sim::SimCommandDevice::Answer{0, answered};
        };
        if (p.airoha) p.airoha->setHandler(AIROHA_GET_BD_ADDRESS, handler);
        else if (c.fault == kUnanswered) p.main->setUnanswered(COMMAND_GET_BD_ADDRESS);
        else p.main->setHandler(COMMAND_GET_BD_ADDRESS, handler);

        platform::HidHandle device = rig.sim.bus().open(sim::SimUsbBus::interfacePath(p.device, 0));
        ASSERT_TRUE(device);
        if (c.fault == kGone) rig.sim.bus().unplug(p.device);
        const std::atomic<bool> stop{false};
        const auto before = rig.sim.clock().now();
        EXPECT_EQ(MatchHidUnit(device.get(), c.productId, c.productId, record, rig.sim.clock(), &stop), c.match);
        const auto waited = rig.sim.clock().now() - before;
        if (c.fault == kUnanswered) {
            // Not asked again: the one request had its bound.
            const auto sent = commands(*p.main);
            EXPECT_EQ(std::count(sent.begin(), sent.end(), COMMAND_GET_BD_ADDRESS), 1);
        } else if (c.fault == kGone) {
            EXPECT_EQ(waited, platform::IClock::duration::zero());
        } else {
            EXPECT_EQ(*requests, c.fault == kRefusedEveryTime ? kAddressRequestBound / kAddressRetryPause : 2);
            EXPECT_LE(waited, kAddressRequestBound);
        }
    }
}

// Address texts as recognition stores them on the DFU channel: a unit's and another's, two modules' and both joined.
namespace recorded_dfu_addresses {
constexpr const char* kA = "000B5B[123456]";
constexpr const char* kB = "000B5B[123457]";
constexpr const char* kFirst = "000B5B[200000]";
constexpr const char* kSecond = "000B5B[200001]";
constexpr const char* kBoth = "000B5B[200000] _ 000B5B[200001]";
// The module in DFU mode listed first by the channel: its empty text joined with the other's.
constexpr const char* kSecondAlone = " _ 000B5B[200001]";
}  // namespace recorded_dfu_addresses

// A unit read on the DFU channel, before a write to it, is of the device recognised by its product and address; a
// module of the two-module unit by its own address being one of those that recognition stored. What the record does
// not know is not compared: a unit recognised in DFU mode told no address; one that refused the key tells none.
TEST(UnitIdentity, AUnitIsOfTheDeviceRecognisedByItsProductAndItsOwnAddress) {
    using namespace recorded_dfu_addresses;
    struct Case {
        const char* name;
        int recordedProduct;
        const char* recordedAddress;
        int recordedUsbId;
        bool module;
        DfuUnitIdentity unit;
        bool recorded;
    } cases[] = {
        {"the unit recognised", 0x4D10, kA, 0x4D10, false, {0x4D10, kA}, true},
        {"another unit", 0x4D10, kA, 0x4D10, false, {0x4D10, kB}, false},
        {"a unit without the address key, recognised so", 0x4D10, "", 0x4D10, false, {0x4D10, ""}, true},
        {"a unit with an address where recognition read none", 0x4D10, "", 0x4D10, false, {0x4D10, kB}, false},
        {"a unit recognised in DFU mode", 0x4D10, "", 0xCD10, false, {0x4D10, kB}, true},
        {"the first module", 0x5310, kBoth, 0x5310, true, {0x5310, kFirst}, true},
        {"the second module", 0x5310, kBoth, 0x5310, true, {0x5310, kSecond}, true},
        {"another module", 0x5310, kBoth, 0x5310, true, {0x5310, kB}, false},
        {"another product", 0x5310, kBoth, 0x5310, true, {0x4D10, kFirst}, false},
        {"the module recognised beside one in DFU mode", 0x5310, kFirst, 0x5310, true, {0x5310, kFirst}, true},
        {"another module beside one in DFU mode", 0x5310, kFirst, 0x5310, true, {0x5310, kB}, false},
        {"the module behind one in DFU mode", 0x5310, kSecondAlone, 0xD310, true, {0x5310, kSecond}, true},
        {"no address behind one in DFU mode", 0x5310, kSecondAlone, 0xD310, true, {0x5310, ""}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        device::CDeviceData record;
        record.m_nProductId = c.recordedProduct;
        record.m_strAddressDisplay = c.recordedAddress;
        EXPECT_EQ(IsRecordedDfuUnit(c.unit, c.module, record, c.recordedUsbId), c.recorded);
    }
}

// The units read on the DFU channel against the record: every unit of a one-unit product on its own (of two plugged
// at once, each), both modules of the two-module unit together; of the two-module unit recognised with one module in
// DFU mode, the module recognised among those that answer. No unit read is no answer.
TEST(UnitIdentity, TheUnitsOnTheDfuChannelAreJudgedAgainstWhatTheRecordKnows) {
    using namespace recorded_dfu_addresses;
    using enum UnitMatch;
    struct Case {
        const char* name;
        int recordedProduct;
        const char* recordedAddress;
        int recordedUsbId;
        std::vector<DfuUnitIdentity> units;
        UnitMatch match;
    } cases[] = {
        {"the unit recognised", 0x4D10, kA, 0x4D10, {{0x4D10, kA}}, kSame},
        {"another unit", 0x4D10, kA, 0x4D10, {{0x4D10, kB}}, kOther},
        {"the unit recognised, then another", 0x4D10, kA, 0x4D10, {{0x4D10, kA}, {0x4D10, kB}}, kOther},
        {"another, then the unit recognised", 0x4D10, kA, 0x4D10, {{0x4D10, kB}, {0x4D10, kA}}, kOther},
        {"another product", 0x4D10, kA, 0x4D10, {{0x4D20, kA}}, kOther},
        {"no address, recognised so", 0x4D10, "", 0x4D10, {{0x4D10, ""}}, kSame},
        {"an address where recognition read none", 0x4D10, "", 0x4D10, {{0x4D10, kB}}, kOther},
        {"recognised in DFU mode, back with an address", 0x4D10, "", 0xCD10, {{0x4D10, kB}}, kSame},
        {"updated in its DFU mode: by its product", 0x6022, kA, 0x6022, {{0x6022, kB}}, kSame},
        {"both modules, the other way round", 0x5310, kBoth, 0x5310, {{0x5310, kSecond}, {0x5310, kFirst}}, kSame},
        {"one module replaced", 0x5310, kBoth, 0x5310, {{0x5310, kFirst}, {0x5310, kB}}, kOther},
        {"one module of a unit recognised with both", 0x5310, kBoth, 0x5310, {{0x5310, kFirst}}, kOther},
        {"one in DFU mode: the other alone answers", 0x5310, kFirst, 0x5310, {{0x5310, kFirst}}, kSame},
        {"one in DFU mode: both back", 0x5310, kFirst, 0xD310, {{0x5310, kSecond}, {0x5310, kFirst}}, kSame},
        {"one in DFU mode: neither is recorded", 0x5310, kFirst, 0x5310, {{0x5310, kSecond}, {0x5310, kB}}, kOther},
        {"one in DFU mode: another module alone", 0x5310, kFirst, 0x5310, {{0x5310, kB}}, kOther},
        {"no module's address (DFU mode)", 0x5310, "", 0xD310, {{0x5310, kSecond}, {0x5310, kFirst}}, kSame},
        {"one in DFU mode first: both back",
         0x5310,
         kSecondAlone,
         0xD310,
         {{0x5310, kFirst}, {0x5310, kSecond}},
         kSame},
        {"one in DFU mode first: the other alone", 0x5310, kSecondAlone, 0xD310, {{0x5310, kSecond}}, kSame},
        {"one in DFU mode first: another module",
         0x5310,
         kSecondAlone,
         0xD310,
         {{0x5310, kFirst}, {0x5310, kB}},
         kOther},
        {"one in DFU mode, under its DFU-mode id: another", 0x5310, kFirst, 0xD310, {{0x5310, kB}}, kOther},
        {"no unit read", 0x4D10, kA, 0x4D10, {}, kNoAnswer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        device::CDeviceData record;
        record.m_nProductId = c.recordedProduct;
        record.m_strAddressDisplay = c.recordedAddress;
        EXPECT_EQ(MatchDfuUnits(c.units, c.recordedProduct == 0x5310, record, c.recordedUsbId), c.match);
    }
}

// The module of the two-module unit that an update waits for, among the units that answer: by who it told it was
// as the update began; one that told nothing then (in its DFU mode) as a unit other than the other module.
TEST(UnitIdentity, TheModuleAnUpdateAwaitsIsFoundByWhoItToldItWas) {
    using namespace recorded_dfu_addresses;
    using Module = std::optional<DfuUnitIdentity>;
    const DfuUnitIdentity first{0x5310, kFirst};
    const DfuUnitIdentity second{0x5310, kSecond};
    struct Case {
        const char* name;
        std::vector<DfuUnitIdentity> units;
        Module awaited, other;
        bool answers;
    } cases[] = {
        {"the module, listed second", {second, first}, first, std::nullopt, true},
        {"only the other module", {second}, first, second, false},
        {"another unit in its place", {{0x5310, kB}}, first, std::nullopt, false},
        {"one in DFU mode then: back beside the other", {second, first}, std::nullopt, second, true},
        {"one in DFU mode then: only the other answers", {second}, std::nullopt, second, false},
        {"neither told an address", {{0x5310, ""}}, DfuUnitIdentity{0x5310, ""}, std::nullopt, true},
        {"no unit answers", {}, std::nullopt, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ModuleAnswers(c.units, c.awaited, c.other), c.answers);
    }
}

// The interfaces of a simulated HID product: command interfaces and Airoha engines (its own or the chip behind it).
std::vector<std::shared_ptr<sim::SimHidDevice>> ProductInterfaces(const sim::SimProduct& p) {
    std::vector<std::shared_ptr<sim::SimHidDevice>> all;
    for (const std::shared_ptr<sim::SimHidDevice>& d :
         {std::shared_ptr<sim::SimHidDevice>(p.main), std::shared_ptr<sim::SimHidDevice>(p.second),
          std::shared_ptr<sim::SimHidDevice>(p.airoha), std::shared_ptr<sim::SimHidDevice>(p.airohaModule)})
        if (d) all.push_back(d);
    return all;
}

// The settings that a restore writes back while it recognises the device go only into the device recognised before
// it: over HID its address is read and matched before anything is written. Another unit of the product or another
// product plugged in its place keeps its settings, and the read-back tells another device; a device that does not
// answer when asked for its address is not written and not told restored; the device recognised gets them, also
// when it refuses to tell its address (it is judged by its product).
TEST(Recognition, TheSettingsWrittenBackAfterARestoreGoOnlyIntoTheDeviceRecognised) {
    struct Case {
        const char* name;
        std::uint16_t productId;
        bool dfu;
        Swap swap;
    } cases[] = {
        {"DFU, the unit recognised", 0x4D10, true, kNone},
        {"DFU, another unit of the product", 0x4D10, true, kOtherUnit},
        {"HID, the device recognised", 0x5410, false, kNone},
        {"HID, another product", 0x5410, false, kOtherProduct},
        {"HID, another unit of 0x5410", 0x5410, false, kOtherUnit},
        {"HID, the device recognised refuses its address", 0x5410, false, kAddressRefused},
        {"HID, the device recognised does not answer its address request", 0x5410, false, kAddressUnanswered},
        {"HID, the device recognised, 0x4210", 0x4210, false, kNone},
        {"HID, another unit of 0x4210", 0x4210, false, kOtherUnit},
        {"HID, the device recognised, 0x6800", 0x6800, false, kNone},
        {"HID, another unit of 0x6800", 0x6800, false, kOtherUnit},
        {"HID, the device recognised, 0x5553", 0x5553, false, kNone},
        {"HID, another unit of 0x5553", 0x5553, false, kOtherUnit},
    };
    // Item sets on the command interfaces, block writes on the Airoha engines.
    const auto settingsWrites = [](const sim::SimProduct& product) {
        long n = 0;
        for (const auto& device : ProductInterfaces(product)) {
            const bool airoha = std::dynamic_pointer_cast<sim::SimAirohaDevice>(device) != nullptr;
            for (const auto& r : device->written())
                n += airoha ? r.size() > 2 && r[2] == AIROHA_WRITE_BLOCK : r.size() > 1 && r[1] == COMMAND_SET_ITEM;
        }
        return n;
    };
    const std::array<std::uint8_t, 6> another{0x00, 0x0B, 0x5B, 0x65, 0x43, 0x21};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecognisedAlone d(c.productId, c.dfu);
        RecognitionRig& rig = d.rig;
        link::RecognitionContext& context = d.context;
        ASSERT_EQ(link::RecognizeDevice(context, {}, nullptr, 1), kRecognized);
        // The restore's backup of the device, read from its archive: settings other than those it holds now.
        device::CDeviceData edited = rig.state.m_data;
        edited.m_nIntercomVOX = edited.m_nIntercomVOX ? 0 : 1;
        edited.m_strSpeedDial = {"911", "", ""};
        const device::CDeviceData backup = firmware::ParseSettingsArchive(firmware::FormatSettingsArchive(edited, 0));

        std::shared_ptr<sim::SimDfuUnit> other;
        sim::SimProduct otherProduct;
        if (c.swap == kOtherUnit && c.dfu) {
            // (An address of the older hardware, whose recognition writes no keys of its own.)
            other = sim::replaceWithAnotherUnit(rig.sim, d.unit, 0x123457);
        } else if (c.swap == kOtherUnit || c.swap == kOtherProduct) {
            // The wait for the device after the restore found the one in place anew.
            rig.state.CloseDeviceHandles();
            rig.sim.bus().unplug(d.product.device);
            if (d.product.secondDevice >= 0) rig.sim.bus().unplug(d.product.secondDevice);
            otherProduct = rig.add(c.swap == kOtherProduct ? 0x5530 : c.productId);
            if (c.swap == kOtherUnit) {
                if (otherProduct.main) otherProduct.main->setAddress(another);
                if (otherProduct.airoha) otherProduct.airoha->setAddress(another);
            }
        } else if (c.swap == kAddressRefused) {
            d.product.main->setStatus(COMMAND_GET_BD_ADDRESS, 2);
        } else if (c.swap == kAddressUnanswered) {
            d.product.main->setUnanswered(COMMAND_GET_BD_ADDRESS);
        }
        const auto otherKeys = other ? other->store() : decltype(other->store()){};
        if (d.unit) d.unit->clearWrites();
        for (const auto& device : ProductInterfaces(d.product)) device->clearRecord();
        rig.window.boxes.clear();
        rig.state.m_nPage = app::kRestorePage;
        const int result = link::RecognizeDevice(context, app::kRestorePage, &backup, 0);
        const std::string told = text::GetStatusSuccess(app::kRestorePage, rig.state.m_nUsbProductId, 0);
        if (c.swap == kNone || c.swap == kAddressRefused) {
            EXPECT_EQ(result, kRecognized);
            EXPECT_EQ(rig.status(), told);
            if (d.unit) {
                EXPECT_FALSE(d.unit->writes().empty());
            } else {
                EXPECT_GT(settingsWrites(d.product), 0);
            }
            continue;
        }
        EXPECT_NE(rig.status(), told);
        if (c.swap == kAddressUnanswered) {
            EXPECT_EQ(settingsWrites(d.product), 0);
            continue;
        }
        if (other) {
            EXPECT_TRUE(other->writes().empty());
            EXPECT_EQ(other->store(), otherKeys);
        } else {
            EXPECT_EQ(settingsWrites(otherProduct), 0);
        }
        EXPECT_NE(result, kRecognized);
        ASSERT_EQ(rig.window.boxes.size(), 1u);
        EXPECT_NE(rig.window.boxes[0].text.find(device::GetProductName(c.productId, false)), std::string::npos);
    }
}

}  // namespace

// The module behind the unit recognised, which a transfer opens by the module's product id, is the one that tells
// the address recognition read from it, wherever it is listed; a module recognition read no address from is the
// unit's only while no other module listed could be.
TEST(UnitIdentity, TheModuleOfTheUnitRecognisedIsTheOneThatTellsItsAddressOrTheOnlyOneListed) {
    struct Case {
        const char* name;
        std::uint16_t productId;
        bool otherModuleListed;
        UnitMatch match;
    } cases[] = {
        {"Quov module, another unit's listed before it", 0x3110, true, UnitMatch::kSame},
        {"65-byte Quov module, another unit's listed before it", 0x3150, true, UnitMatch::kSame},
        {"Airoha chip, the only one listed", 0x3210, false, UnitMatch::kSame},
        {"Airoha chip, another unit's listed too", 0x3210, true, UnitMatch::kOther},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecognitionRig rig;
        const sim::SimProduct p = rig.add(c.productId);
        ASSERT_EQ(rig.recognize(), kRecognized);
        const device::CDeviceData record = rig.state.m_data;
        rig.state.CloseDeviceHandles();
        const int moduleId = GetQuovModuleProductId(c.productId);
        // The unit's module, listed anew after another unit's, which gives another address.
        const sim::SimProduct other = rig.add(c.productId);
        const std::array<std::uint8_t, 6> another{0x00, 0x0B, 0x5B, 0x65, 0x43, 0x21};
        if (other.second) other.second->setAddress(another);
        if (other.airohaModule) other.airohaModule->setAddress(another);
        if (c.otherModuleListed) rig.sim.bus().interfaceAt(other.secondDevice, 0)->unplugFor(std::chrono::seconds(0));
        const int relisted = rig.sim.bus().reenumerate(p.secondDevice, std::chrono::seconds(0));
        rig.sim.bus().interfaceAt(relisted, 0)->unplugFor(std::chrono::seconds(0));
        rig.sim.clock().sleep(std::chrono::milliseconds(1));

        const std::atomic<bool> stop{false};
        UnitHandle module =
            OpenModuleOfRecognisedUnit(rig.sim.bus(), test::kTestVendor, moduleId, record, rig.sim.clock(), &stop);
        EXPECT_EQ(module.match, c.match);
        EXPECT_EQ(module.handle != nullptr, c.match == UnitMatch::kSame);
        if (!module.handle) continue;
        // The handle is the unit's module: what goes through it reaches that module.
        const std::uint8_t probe[2] = {1, COMMAND_NOP};
        const std::size_t before = (p.second ? p.second->written().size() : p.airohaModule->written().size());
        EXPECT_GT(module.handle->write(probe), 0);
        EXPECT_EQ(p.second ? p.second->written().size() : p.airohaModule->written().size(), before + 1);
    }
}

// A module that answers but refuses to tell its address is taken only while no other module listed could be the
// unit's: where another module listed after it tells the address recognition read from the unit's module, that one
// is taken, and what goes through the handle reaches it, not the module that refused.
TEST(UnitIdentity, AModuleThatRefusesItsAddressIsPassedOverForTheOneThatTellsTheUnitsAddress) {
    struct Case {
        const char* name;
        std::uint16_t productId;
    } cases[] = {
        {"Quov module", 0x3110},
        {"65-byte Quov module", 0x3150},
        {"65-byte module of 0x6500", 0x6500},
        {"65-byte module of 0x6510", 0x6510},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecognitionRig rig;
        const sim::SimProduct p = rig.add(c.productId);
        ASSERT_EQ(rig.recognize(), kRecognized);
        const device::CDeviceData record = rig.state.m_data;
        ASSERT_NE(record.m_strAddressDisplay.find(" _ 001B2C["), std::string::npos) << "the module's address read";
        rig.state.CloseDeviceHandles();
        const int moduleId = GetQuovModuleProductId(c.productId);
        // Another unit's module, listed first, answers but refuses every address request.
        const sim::SimProduct other = rig.add(c.productId);
        ASSERT_TRUE(other.second);
        other.second->setStatus(COMMAND_GET_BD_ADDRESS, 2);
        rig.sim.bus().interfaceAt(other.secondDevice, 0)->unplugFor(std::chrono::seconds(0));
        // The unit's module, listed anew after it.
        const int relisted = rig.sim.bus().reenumerate(p.secondDevice, std::chrono::seconds(0));
        rig.sim.bus().interfaceAt(relisted, 0)->unplugFor(std::chrono::seconds(0));
        rig.sim.clock().sleep(std::chrono::milliseconds(1));
        ASSERT_EQ(FindHidDevicePaths(rig.sim.bus(), test::kTestVendor, moduleId).size(), 2u);

        const std::atomic<bool> stop{false};
        UnitHandle module =
            OpenModuleOfRecognisedUnit(rig.sim.bus(), test::kTestVendor, moduleId, record, rig.sim.clock(), &stop);
        EXPECT_EQ(module.match, UnitMatch::kSame);
        ASSERT_TRUE(module.handle);
        const std::uint8_t probe[2] = {1, COMMAND_NOP};
        const std::size_t ownBefore = p.second->written().size();
        const std::size_t otherBefore = other.second->written().size();
        EXPECT_GT(module.handle->write(probe), 0);
        EXPECT_EQ(p.second->written().size(), ownBefore + 1) << "the handle is not the unit's module";
        EXPECT_EQ(other.second->written().size(), otherBefore) << "the module that refused its address was taken";
    }
}
