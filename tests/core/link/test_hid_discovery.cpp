/*
 * Checks how HID devices are searched for, opened, queried and written to, using a simulated USB
 * bus in place of hardware. A bus test first attaches simulated devices, then runs a search that
 * fills either the program state or a set of slots. To learn which interface a handle belongs to,
 * a test sends a command through it and looks at which device recorded a report. The variant and
 * voice-prompt tests skip the search and open the attached device by its path, so the device has
 * to be added before it is opened. The table and address tests need no device, and the last test
 * compares the simulator's product kinds with the recognition tables.
 */
#include <gtest/gtest.h>

#include "core/link/hid_discovery.h"
#include "core/link/hid_transport.h"
#include "core/link/recognition_tables.h"
#include "core/link/variant_queries.h"
#include "core/link/voice_prompt_language.h"
#include "sim/hid_products.h"
#include "sim/sim_platform.h"

using namespace zt;
using namespace zt::link;

namespace {

constexpr std::uint16_t kVendor = 0x2F7A;

// Each test gets its own bus and state, so a search starts with product id 0 and empty handles.
// The pointer that add returns is shared with the bus, which lets a test change answers or read
// recorded reports after the search has opened the device.
struct Bus : ::testing::Test {
    sim::SimPlatform sim;
    app::TovixState state;
    std::shared_ptr<sim::SimCommandDevice> add(std::uint16_t pid, std::uint16_t page = 0xFF00, std::uint16_t usage = 1,
                                               std::uint16_t vendor = kVendor) {
        auto d = std::make_shared<sim::SimCommandDevice>(1023, 67, page, usage);
        sim.bus().addDevice({vendor, pid, 0x0100}, {d});
        return d;
    }
    bool find() { return FindHidDevice(state, sim.bus(), kVendor); }
};

TEST(HidTreatment, TheTableIdsKeepTheirTreatmentsAndTheHidRoadsOwnIdsAreLenient) {
    // Indexed by the numeric value of the treatment, so the array must have a slot for each
    // enumerator; a sixth treatment would need a larger array.
    int counts[5] = {};
    for (int id = 0; id <= 0xFFFF; ++id) ++counts[static_cast<int>(GetHidTreatment(id))];
    EXPECT_EQ(counts[static_cast<int>(HidTreatment::Strict)], 38);
    // The table's 87 ids and the 47 single-interface ids that only the HID road's own list names.
    EXPECT_EQ(counts[static_cast<int>(HidTreatment::Lenient)], 87 + 47);
    EXPECT_EQ(counts[static_cast<int>(HidTreatment::Pair)], 16);
    EXPECT_EQ(counts[static_cast<int>(HidTreatment::TwoInterfaces)], 2);
    // Several ids fold into one: 0x3072 and 0x3082 both become 0x3052, while the nearby 0x3085
    // stays itself.
    EXPECT_EQ(NormaliseHidProductId(0x3072), 0x3052);
    EXPECT_EQ(NormaliseHidProductId(0x3082), 0x3052);
    EXPECT_EQ(NormaliseHidProductId(0x3085), 0x3085);
    EXPECT_EQ(NormaliseHidProductId(0x4320), 0x4310);
    EXPECT_EQ(GetPairPartner(0x4210), 0x4220);
    // 0x4610 has two interfaces under a single id, so there is no partner id and the answer is 0.
    EXPECT_EQ(GetPairPartner(0x4610), 0);
}

// Every product the HID road recognises can be found by the search: the ids whose USB id the road keeps, each
// with a record (the two-module unit has a search of its own; the modules 0x5600 and 0x5601 have no record, so
// nothing could name them).
TEST(HidTreatment, EveryProductOfTheHidRoadIsSearched) {
    for (int id = 0; id <= 0xFFFF; ++id) {
        if (GetHidUsbProductId(id) < 0) continue;
        const bool searched = GetHidTreatment(id) != HidTreatment::None;
        if (id == 0x5345 || id == 0x5600 || id == 0x5601) EXPECT_FALSE(searched) << std::hex << id;
        else EXPECT_TRUE(searched) << std::hex << id;
    }
    for (int id : {0x2030, 0x4610}) EXPECT_EQ(GetHidTreatment(id), HidTreatment::TwoInterfaces) << std::hex << id;
}

TEST_F(Bus, APairIsCompleteOnlyWithBothHalves) {
    // The second half is attached first on purpose: the result must follow the ids and not the
    // order on the bus.
    auto second = add(0x4320);
    auto first = add(0x4310);
    ASSERT_TRUE(find());
    EXPECT_EQ(state.m_nProductId.load(), 0x4310);
    // Each slot holds the interface of its own id.
    CommandReport r = MakeCommandReport(COMMAND_GET_VER);
    StatusResponse a{};
    EXPECT_TRUE(ExecuteHidCommand(state.m_hDevice.get(), r, a));
    EXPECT_EQ(first->written().size(), 1u);
    EXPECT_TRUE(second->written().empty());
}

// A failed search can leave m_hDevice open. A set handle is therefore no proof of success; the
// return value and the product id, still 0 here, are.
TEST_F(Bus, AHalfPairIsNotFoundAndStaysOpen) {
    add(0x4210);
    EXPECT_FALSE(find());
    EXPECT_TRUE(state.m_hDevice);
    EXPECT_EQ(state.m_nProductId.load(), 0);
}

TEST_F(Bus, CallerOrderPutsTheSecondIdFirstExceptForTheWujarnPair) {
    auto a = add(0x4310);
    auto b = add(0x4320);
    HidSearchSlots slots;
    // With false as the third argument, slot 0 receives 0x4320 although 0x4310 was attached first.
    // The reported product id is still 0x4310, so the slot order and the reported id are
    // independent.
    ASSERT_TRUE(FindHidDevice(sim.bus(), kVendor, false, slots));
    EXPECT_EQ(slots.nProductId, 0x4310);
    CommandReport r = MakeCommandReport(COMMAND_GET_VER);
    StatusResponse ans{};
    EXPECT_TRUE(ExecuteHidCommand(slots.handles[0].get(), r, ans));
    EXPECT_EQ(b->written().size(), 1u);
}

TEST_F(Bus, CapabilityChecksByTreatment) {
    // This device stays on the bus during the second search, which has to pass over it and go on
    // to 0x5530.
    add(0x6800, 0xFF01, 1);  // strict, another collection
    EXPECT_FALSE(find());
    add(0x5530, 0, 0);  // lenient, capabilities unreadable: taken
    EXPECT_TRUE(find());
    EXPECT_EQ(state.m_nProductId.load(), 0x5530);
}

TEST_F(Bus, ProductsOnlyTheHidRoadNamedAreFoundLeniently) {
    struct Case {
        std::uint16_t id;
        std::uint16_t page, usage;
        bool found;
    };
    // Page and usage 0 stand for capabilities that cannot be read, and such products are still
    // accepted. A readable but different page is refused, as 0x3340 with 0xFF01 shows. 0x5600 is
    // refused even with the usual page, because the search has no treatment for it.
    const Case cases[] = {
        {0x3112, 0xFF00, 1, true}, {0x5522, 0, 0, true},       {0x6010, 0, 0, true},       {0x6020, 0xFF00, 1, true},
        {0x6811, 0, 0, true},      {0x3340, 0xFF01, 1, false}, {0x5600, 0xFF00, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A new bus and state for each case; on a shared bus, a device from an earlier case could
        // be found in place of the one under test.
        sim::SimPlatform fresh;
        app::TovixState s;
        fresh.bus().addDevice({kVendor, c.id, 0x0100},
                              {std::make_shared<sim::SimCommandDevice>(1023, 67, c.page, c.usage)});
        EXPECT_EQ(FindHidDevice(s, fresh.bus(), kVendor), c.found);
        EXPECT_EQ(s.m_nProductId.load(), c.found ? c.id : 0);
    }
}

TEST_F(Bus, AProductWithTwoInterfacesOfItsIdOpensBothInListOrder) {
    // Both values must give the same order: the flag that selects the slot order for a pair has no
    // effect on two interfaces of one id.
    for (const bool mainWindow : {true, false}) {
        SCOPED_TRACE(mainWindow);
        sim::SimPlatform fresh;
        auto first = std::make_shared<sim::SimCommandDevice>(1023, 67, 0, 0);  // no capability check
        auto second = std::make_shared<sim::SimCommandDevice>(1023, 67, 0xFF01, 1);
        fresh.bus().addDevice({kVendor, 0x4610, 0x0100}, {first, second});
        HidSearchSlots slots;
        ASSERT_TRUE(FindHidDevice(fresh.bus(), kVendor, mainWindow, slots));
        EXPECT_EQ(slots.nProductId, 0x4610);
        CommandReport r = MakeCommandReport(COMMAND_GET_VER);
        StatusResponse a{};
        (void)ExecuteHidCommand(slots.handles[1].get(), r, a);
        EXPECT_TRUE(first->written().empty());
        EXPECT_EQ(second->written().size(), 1u);
    }
}

// The first handle stays open and the second stays empty, so the missing interface shows in
// m_hDevice2 while the product id remains 0.
TEST_F(Bus, OneInterfaceOfATwoInterfaceProductIsNotFoundAndStaysOpen) {
    add(0x2030);
    EXPECT_FALSE(find());
    EXPECT_TRUE(state.m_hDevice);
    EXPECT_FALSE(state.m_hDevice2);
    EXPECT_EQ(state.m_nProductId.load(), 0);
}

TEST_F(Bus, AnotherVendorIsIgnored) {
    add(0x5530, 0xFF00, 1, 0x1234);
    EXPECT_FALSE(find());
    // Unlike the half pair, a device of another vendor is not even left open.
    EXPECT_FALSE(state.m_hDevice);
}

TEST_F(Bus, TheTwoModuleSearchAsksBothModules) {
    auto m1 = add(0x5345);
    auto m2 = add(0x5346);
    m1->setVersion({1, 2, 3, 4, 0, 0, 0, 0});
    // A refused version request does not end the search. The bytes 1, 2, 3, 4 set above are not
    // used, and 1.0 appears in the state instead.
    m1->setStatus(COMMAND_GET_VER, 2);  // the first module's version stands at 1.0
    m2->setVersion({5, 6, 7, 8, 0, 0, 0, 0});
    ASSERT_TRUE(FindDualHidDevice(state, sim.bus(), kVendor));
    EXPECT_EQ(state.m_data.m_nFwMajor, 1);
    EXPECT_EQ(state.m_data.m_nFwMinor, 0);
    EXPECT_EQ(state.m_data.m_nFwType, 2);
    EXPECT_EQ(state.m_data.m_naMainModuleVersion, (std::array<int, 5>{1, 0, 2, 0, 0}));
    // The version bytes 5, 6, 7, 8 are split around a 2 in the middle: the first two come before
    // it and the other two after it.
    EXPECT_EQ(state.m_data.m_naSecondModuleVersion, (std::array<int, 5>{5, 6, 2, 7, 8}));
    // The hold command follows the version request on both modules, including the one whose
    // version request failed.
    EXPECT_EQ(m1->commands(), (std::vector<std::uint8_t>{COMMAND_GET_VER, COMMAND_USB_HOLD}));
    EXPECT_EQ(m2->commands(), (std::vector<std::uint8_t>{COMMAND_GET_VER, COMMAND_USB_HOLD}));
}

TEST_F(Bus, D340ModulesAreOpenedAndLeftAlone) {
    auto a = add(0xD340);
    auto b = add(0xD340);
    ASSERT_TRUE(FindDualHidDevice(state, sim.bus(), kVendor));
    EXPECT_TRUE(a->written().empty());
    EXPECT_TRUE(b->written().empty());
    // The last argument caps the count: two devices are attached, so a limit of 1 gives 1 and a
    // limit of 5 gives 2.
    EXPECT_EQ(CountHidDevices(sim.bus(), kVendor, 1), 1);
    EXPECT_EQ(CountHidDevices(sim.bus(), kVendor, 5), 2);
}

// ---- variant queries and classifiers ----

TEST(AddressClassifiers, ThresholdsAndRanges) {
    // The threshold itself counts as new hardware: 2C9BD1 is below it and 2C9BD2 is on it. The
    // same check answers false for 0x4D11 whatever the address, here even FFFFFF.
    EXPECT_FALSE(IsNewHardwareByBdAddress(0x4D10, "2C9BD1"));
    EXPECT_TRUE(IsNewHardwareByBdAddress(0x4D10, "2C9BD2"));
    EXPECT_TRUE(IsNewHardwareByBdAddress(0x4D10, "2C9BD2FFFF"));  // the first six characters count
    EXPECT_FALSE(IsNewHardwareByBdAddress(0x4D11, "FFFFFF"));
    EXPECT_TRUE(IsBdAddressInRange(0x5060, "3323F1"));
    EXPECT_TRUE(IsBdAddressInRange(0x5060, "333584"));
    EXPECT_FALSE(IsBdAddressInRange(0x5060, "333585"));
    EXPECT_FALSE(IsBdAddressInRange(0x5061, "3323F1"));
    EXPECT_TRUE(IsPartnerEditionAddress(0x4210, "2E9060"));
    EXPECT_FALSE(IsPartnerEditionAddress(0x4210, "2E90BB"));
    EXPECT_FALSE(IsPartnerEditionAddress(0x4310, "2E9060"));
    EXPECT_TRUE(IsBdAddressInKnownRanges("75B1F9"));
    EXPECT_FALSE(IsBdAddressInKnownRanges("75B1FA"));
    // Parsing stops at the first character that is not a hex digit, so "1Gz" gives 1 and text
    // without a leading digit gives 0.
    EXPECT_EQ(ParseLowerAddress("zz"), 0u);
    EXPECT_EQ(ParseLowerAddress("1Gz"), 1u);
}

TEST_F(Bus, HardwareVariantOfTheWujarn) {
    struct Case {
        std::uint16_t major, minor;
        int expected;
    } cases[] = {{1, 1, 7}, {0, 1, 6}, {1, 0, 2}, {0, 0, 0}, {1, 2, 2}};
    auto d = add(0x4210);
    auto h = sim.bus().open(sim::SimUsbBus::interfacePath(0, 0));
    d->setItem(ITEM_HARDWARE_EDITION, {16});
    for (const Case& c : cases) {
        d->setItem(ITEM_VOX_18, {c.major, c.minor});
        EXPECT_EQ(GetHardwareVariant(0x4210, h.get()), c.expected) << c.major << "." << c.minor;
    }
    // The item still holds 1.2 from the last case, which gave 2 under edition 16. The result 1
    // shows that edition 27 decides without regard to it.
    d->setItem(ITEM_HARDWARE_EDITION, {27});
    EXPECT_EQ(GetHardwareVariant(0x4210, h.get()), 1);
    EXPECT_EQ(GetHardwareVariant(0x5530, h.get()), 0);
    EXPECT_EQ(GetHardwareVariant(0x4210, nullptr), 0);
}

TEST_F(Bus, FmRadioStateAndHardwareByte) {
    auto d = add(0x3050);
    auto h = sim.bus().open(sim::SimUsbBus::interfacePath(0, 0));
    d->setItem(ITEM_HARDWARE_VERSION, {2, 0, 0});
    EXPECT_EQ(GetFmRadioState(0x3050, h.get()), device::FmRadioState::kShown);  // three words
    // Only the number of words changes, not the leading values: two words hide the radio on
    // 0x3050, while 0x5530 shows it with the same answer.
    d->setItem(ITEM_HARDWARE_VERSION, {2, 0});
    EXPECT_EQ(GetFmRadioState(0x3050, h.get()), device::FmRadioState::kHidden);
    EXPECT_EQ(GetFmRadioState(0x5530, h.get()), device::FmRadioState::kShown);
    d->setItem(ITEM_HARDWARE_EDITION, {0x1B});
    // One failed write is made good by a second attempt. Two failures use up the attempts and give
    // 0, so 0 can also mean that the byte could not be read.
    d->failNextWrites(1);
    EXPECT_EQ(GetHidHardwareByte(h.get()), 0x1B);
    d->failNextWrites(2);
    EXPECT_EQ(GetHidHardwareByte(h.get()), 0);
}

// ---- voice-prompt language ----

struct VoicePrompt : Bus {
    std::shared_ptr<sim::SimCommandDevice> dev;
    // Declared in the derived fixture, so the handle is destroyed before the simulated platform
    // that the base holds.
    platform::HidHandle h;
    void SetUp() override {
        dev = add(0x5530);
        h = sim.bus().open(sim::SimUsbBus::interfacePath(0, 0));
    }
    // The configuration item with a format byte and a language byte; byte3 goes into the answer byte that an item
    // answer leaves unused.
    void item(std::uint8_t format, std::uint8_t language, std::uint8_t byte3 = 0) {
        // The handler ignores the request, so it gives this answer for whichever item is asked
        // for. The values are captured by copy because the handler outlives this call. Index i of
        // data is answer byte i + 3, which puts byte 12 at index 9.
        dev->setHandler(COMMAND_GET_ITEM, [format, language, byte3](std::span<const std::uint8_t>) {
            sim::SimCommandDevice::Answer a;
            a.data.assign(64, 0);
            a.data[0] = byte3;   // byte 3
            a.data[1] = format;  // byte 4
            a.data[9] = language;  // byte 12
            return std::optional(a);
        });
    }
    // Reads count as written reports too, so this is the write-back only when that was the last
    // command sent. It needs at least one earlier report, since back() on an empty list is
    // undefined.
    sim::Report written() { return dev->written().back(); }
};

TEST_F(VoicePrompt, FormatsAndLanguageBits) {
    item(2, 0xE3);
    // 0x25 cut to five bits is 0x05; joined to the upper bits 0xE0 of the old 0xE3 it gives 0xE5,
    // which already contains 0x20.
    ASSERT_TRUE(SetVoicePromptLanguage(h.get(), 0x25));
    auto w = written();
    EXPECT_EQ(w[1], COMMAND_SET_ITEM);
    EXPECT_EQ(w[3], 4);  // format 2 written back as 4
    EXPECT_EQ(w[11], 0xE5 | 0x20);  // upper bits kept, code cut to five bits, bit 0x20 set
    item(5, 0x00);
    ASSERT_TRUE(SetVoicePromptLanguagePrasken(h.get(), 9));
    EXPECT_EQ(written()[3], 5);
    // Starting from language byte 0x00, the code 9 is stored as it is, with no 0x20 added.
    EXPECT_EQ(written()[11], 9);
    for (std::uint8_t format : {0, 1, 3}) {
        item(format, 0);
        EXPECT_FALSE(SetVoicePromptLanguageZvek(h.get(), 1));
    }
    // The setters differ in the formats they accept: format 4 is refused by the Prasken one and
    // taken by the Zvek one.
    item(4, 0);
    EXPECT_FALSE(SetVoicePromptLanguagePrasken(h.get(), 1));
    EXPECT_TRUE(SetVoicePromptLanguageZvek(h.get(), 1));
}

// The write names the configuration item itself: the device keeps the language in that item, and the answer's
// unused byte 3 (the simulated device leaves it 0) changes nothing that is sent.
TEST_F(VoicePrompt, TheWriteGoesToTheConfigurationItem) {
    constexpr std::uint8_t kItem = ITEM_BASIC_WORDS;
    // Five words, the language in the low byte of the fourth (answer byte 12).
    dev->setItem(kItem, {0x1C21, 0x0583, 0x0020, 0x00E2, 0x0008});
    for (auto set : {SetVoicePromptLanguage, SetVoicePromptLanguageZvek, SetVoicePromptLanguagePrasken}) {
        ASSERT_TRUE(set(h.get(), 6));
        EXPECT_EQ(written()[2], kItem);
        // Only the low five bits of the fourth word change, 0x00E2 to 0x00E6; the other four words
        // must come back untouched, as the whole item is rewritten.
        EXPECT_EQ(dev->item(kItem), (std::vector<std::uint16_t>{0x1C21, 0x0583, 0x0020, 0x00E6, 0x0008}));
        EXPECT_EQ(ReadVoicePromptLanguage(h.get()), 6);
        EXPECT_FALSE(dev->item(0).has_value());
        // Put the old language back, or the next setter would find 6 already stored and could pass
        // without changing anything.
        dev->setItem(kItem, {0x1C21, 0x0583, 0x0020, 0x00E2, 0x0008});
    }
    std::vector<sim::Report> reports;
    // The first pass, with byte 3 at 0, supplies the reference report; the later passes must send
    // exactly the same bytes.
    for (const int byte3 : {0, int{kItem}, 0xA5}) {
        item(5, 0x02, static_cast<std::uint8_t>(byte3));
        ASSERT_TRUE(SetVoicePromptLanguage(h.get(), 6)) << byte3;
        reports.push_back(written());
        EXPECT_EQ(reports.back()[2], kItem) << byte3;
        EXPECT_EQ(reports.back(), reports.front()) << byte3;
    }
}

TEST_F(VoicePrompt, ReadReportsTheExchange) {
    item(4, 0xE7);
    EXPECT_EQ(ReadVoicePromptLanguage(h.get()), 7);
    // A single failed write is enough for -1, unlike the hardware byte, which survives one. The -1
    // keeps a failure apart from language code 0.
    dev->failNextWrites(1);
    EXPECT_EQ(ReadVoicePromptLanguage(h.get()), -1);
    EXPECT_EQ(ReadVoicePromptLanguage(nullptr), -1);
}

TEST_F(VoicePrompt, AFailedWriteBackFails) {
    item(4, 0);
    // The read still succeeds with an accepted format, so the false result can come only from the
    // refused write-back.
    dev->setStatus(COMMAND_SET_ITEM, 2);
    EXPECT_FALSE(SetVoicePromptLanguage(h.get(), 3));
}

// ---- the simulator builds what the program expects ----

TEST(SimulatedProducts, EveryGroupIsBuiltAsTheRecognitionReadsIt) {
    for (int id = 0x2000; id <= 0x6FFF; ++id) {
        const auto pid = static_cast<std::uint16_t>(id);
        const sim::SimProductKind kind = sim::GetSimProductKind(pid);
        switch (GetProductGroup(id)) {
            case ProductGroup::Airoha: EXPECT_EQ(kind, sim::SimProductKind::Airoha) << std::hex << id; break;
            case ProductGroup::Module65:
                EXPECT_EQ(kind, sim::SimProductKind::QuovModule65) << std::hex << id;
                EXPECT_EQ(sim::GetSimSecondProductId(pid), GetQuovModuleProductId(id));
                break;
            case ProductGroup::Droqvane:
            case ProductGroup::V2Quov: EXPECT_EQ(kind, sim::SimProductKind::QuovAiroha) << std::hex << id; break;
            case ProductGroup::QuovModule: EXPECT_EQ(kind, sim::SimProductKind::QuovCommand) << std::hex << id; break;
            case ProductGroup::TwoModule: EXPECT_EQ(kind, sim::SimProductKind::TwoModule) << std::hex << id; break;
            case ProductGroup::TwoInterface:
                // One recognition group covers both layouts, a pair of ids and two interfaces of
                // one id, so the treatment decides which kind is expected.
                EXPECT_EQ(kind, GetHidTreatment(id) == HidTreatment::Pair ? sim::SimProductKind::Pair
                                                                          : sim::SimProductKind::TwoInterfaces)
                    << std::hex << id;
                break;
            default: break;
        }
        // Partners are compared from the first id of a pair only: 0x4320 normalises to 0x4310 and
        // is skipped, while 0x4310 is checked.
        if (GetHidTreatment(id) == HidTreatment::Pair && NormaliseHidProductId(id) == id) {
            EXPECT_EQ(sim::GetSimSecondProductId(pid), GetPairPartner(id)) << std::hex << id;
        }
    }
}

}  // namespace
