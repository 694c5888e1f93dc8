// Page 5's two forms: which products get the fixed controls and which the settings list, where each group of the
// fixed form sits per product and firmware, what its buttons store, the time-out bound, what DEFAULT keeps of the
// device, and the list's column widths.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "core/settings/default_adjustments.h"
#include "core/settings/fixed_controls.h"

using namespace zt;
using namespace zt::settings;
using device::CDeviceData;
using G = FixedGroup;

namespace {

CDeviceData firmware(int major, int minor) {
    CDeviceData d;
    d.m_nFwMajor = major;
    d.m_nFwMinor = minor;
    return d;
}

const char* groupName(G g) {
    static const char* const names[] = {"VoxPhone", "VoxIntercom", "Edr",           "Note",
                                        "Plc",      "A2dp",        "MicBoost",      "Sidetone",
                                        "Hush",     "Agc",         "Gain",          "Timeout",
                                        "Restart"};
    return names[static_cast<int>(g)];
}

std::string describeSet(GroupSet s) {
    std::string out;
    for (int i = 0; i < kFixedGroupCount; ++i)
        if (s.Has(static_cast<G>(i))) out += std::string(out.empty() ? "" : " ") + groupName(static_cast<G>(i));
    return out;
}

// "R/m: Group@row ..." in placement order.
std::string describe(const FixedControlsLayout& l) {
    std::ostringstream o;
    o << l.grid.rowCount << '/' << l.grid.margin << ':';
    for (const GroupPlacement& p : l.placements) o << ' ' << groupName(p.group) << '@' << p.row;
    return o.str();
}

// The products of the fixed form, as the product table lists them.
const std::set<int> kFixed = {0x4D10, 0x4D30, 0x4D40, 0x4D20, 0x4D50, 0x5010, 0x5060, 0x5061, 0x5030, 0x5080,
                              0x5040, 0x5050, 0x6000, 0x4D21, 0x4D75, 0x5011, 0x5020, 0x5070, 0x4040, 0x2020,
                              0x6110, 0x6111, 0x6120, 0x6121, 0x4110, 0x4111, 0x4112, 0x4113, 0x4120, 0x6420,
                              0x6470, 0x6460, 0x6480, 0x6490, 0x6440, 0x6450, 0x6430, 0x4D05, 0x4D35, 0x4D55,
                              0x4D15, 0x4D45, 0x4D65, 0x4D16, 0x4D06, 0x4D86, 0x4D76, 0x4D85, 0x4020, 0x2310,
                              0x2010, 0x2011, 0x2110, 0x2210, 0x4030, 0x4010, 0x4021, 0x2120, 0x5210};

}  // namespace

TEST(FixedControls, TheFiftyNineOlderProductsGetTheFixedFormAndTheListProductsTheList) {
    EXPECT_EQ(kFixed.size(), 59u);
    const auto fixed = FixedControlProducts();
    EXPECT_EQ(std::set<int>(fixed.begin(), fixed.end()), kFixed);
    for (int id : kFixed) EXPECT_EQ(FindPageForm(id), PageForm::kFixedControls) << std::hex << id;

    const auto list = SettingsListProducts();
    // The list form names 175 ids once each (ranges such as 0x3210 to 0x3218 counted id by id), none of them
    // also a fixed-form product.
    EXPECT_EQ(list.size(), 175u);
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
    EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), 175u);
    for (int id : list) {
        EXPECT_EQ(kFixed.count(id), 0u) << std::hex << id;
        EXPECT_EQ(FindPageForm(id), PageForm::kSettingsList) << std::hex << id;
    }
    for (int id : {0x3211, 0x3215, 0x3217, 0x5442, 0x5592, 0x5622, 0x6802, 0x6900, 0x2030, 0x4210})
        EXPECT_EQ(FindPageForm(id), PageForm::kSettingsList) << std::hex << id;
    // Ids no form names show only DEFAULT and CANCEL.
    for (int id : {0, 0x5345, 0x5320, 0x5330, 0x3550, 0x3219, 0x6806, 0xFFFF})
        EXPECT_EQ(FindPageForm(id), PageForm::kNone) << std::hex << id;
}

TEST(FixedControls, EachProductAndFirmwareHasItsRows) {
    struct Case {
        int product, major, minor;
        const char* rows;
    };
    const Case cases[] = {
        {0x4D10, 3, 9, "6.5/5: VoxPhone@1 VoxIntercom@2 Edr@3 Note@4 Restart@7"},
        {0x4D10, 4, 0, "7.5/5: VoxPhone@1 VoxIntercom@2 Edr@3 Note@4 Plc@5.5 Restart@7"},
        {0x4D10, 4, 1, "9.5/2: VoxPhone@1 VoxIntercom@2 Edr@3 Note@4 Plc@5.5 A2dp@6.5 MicBoost@7.5 Restart@8.5"},
        // The same firmware on a product outside the trio leaves row 7.5 empty.
        {0x4D20, 4, 1, "9.5/2: VoxPhone@1 VoxIntercom@2 Edr@3 Note@4 Plc@5.5 A2dp@6.5 Restart@8.5"},
        {0x4D30, 4, 9, "8/5: VoxPhone@1 VoxIntercom@2 Edr@3 A2dp@4 MicBoost@5 Restart@7"},
        {0x5050, 4, 9, "8/5: VoxPhone@1 VoxIntercom@2 Edr@3 A2dp@4 Restart@7"},
        {0x4D40, 5, 0, "8/5: VoxPhone@1 VoxIntercom@2 Edr@3 A2dp@4 Sidetone@5 MicBoost@6 Restart@7"},
        {0x5061, 6, 3, "8/5: VoxPhone@1 VoxIntercom@2 Edr@3 A2dp@4 Sidetone@5 Restart@7"},
        {0x6000, 1, 0, "7/5: VoxPhone@1 Edr@2 A2dp@3 Sidetone@4 Restart@7"},
        {0x4D21, 1, 0, "7/5: Sidetone@1 Restart@6"},
        {0x5011, 2, 0, "7/5: VoxPhone@1 VoxIntercom@2 Edr@3 A2dp@4 Sidetone@5 Restart@7"},
        {0x5020, 3, 0, "6.5/5: VoxPhone@1 VoxIntercom@2 Edr@3 Note@4 Restart@7"},
        {0x5070, 4, 0, "7.5/5: VoxPhone@1 VoxIntercom@2 Edr@3 Note@4 Plc@5.5 Restart@7"},
        {0x5020, 4, 1, "8.5/2: VoxPhone@1 VoxIntercom@2 Edr@3 Note@4 Plc@5.5 A2dp@6.5 Restart@7.5"},
        {0x5070, 4, 2, "7/5: VoxPhone@1 VoxIntercom@2 Edr@3 A2dp@4 Restart@7"},
        {0x4040, 1, 0, "7/5: Sidetone@1 Restart@7"},
        {0x2020, 1, 0, "7/5: VoxPhone@1 VoxIntercom@2 Edr@3 A2dp@4 Sidetone@5 Restart@7"},
        {0x2020, 1, 1, "7/5: VoxPhone@1 VoxIntercom@2 Edr@3 A2dp@4 Sidetone@5 Restart@7 Hush@6"},
        {0x6121, 1, 0, "7/5: Edr@1 A2dp@2 Sidetone@3 Hush@4 Restart@5"},
        {0x4112, 1, 0, "7/5: Edr@1 A2dp@2 Restart@7"},
        {0x4120, 1, 0, "7/5: Edr@1 A2dp@2 Sidetone@3 Hush@4 Agc@5 Restart@7"},
        {0x6450, 1, 0, "6/2: VoxPhone@1 Edr@2"},
        {0x6430, 1, 0, "6/2: VoxPhone@1"},
        {0x4D65, 1, 1, "6.5/5: VoxPhone@1 Edr@2 Note@3 Plc@4.5 Restart@7"},
        {0x4D05, 1, 2, "6/2: VoxPhone@1 Edr@2 A2dp@3 Restart@7"},
        {0x4D35, 2, 0, "6/2: VoxPhone@1 Edr@2 A2dp@3 Sidetone@4 Restart@7"},
        {0x4D86, 1, 0, "6/2: VoxPhone@1 Edr@2 A2dp@3 Sidetone@4 Restart@7"},
        {0x4D76, 1, 0, "7/2: VoxPhone@1 VoxIntercom@2 Edr@3 A2dp@4 Sidetone@5 Restart@7"},
        {0x4D85, 1, 0, "6/2: VoxPhone@1 Edr@2 A2dp@3 Sidetone@4 Restart@7"},
        {0x2210, 1, 0, "6/2: VoxPhone@1 Edr@2 A2dp@3 Restart@7"},
        {0x2120, 1, 0, "6/2: VoxPhone@1 Restart@7"},
        {0x5210, 1, 0, "4/5: Restart@7"},
    };
    for (const Case& c : cases) {
        const auto layout = FindFixedControlsLayout(c.product, firmware(c.major, c.minor));
        ASSERT_TRUE(layout) << std::hex << c.product;
        EXPECT_EQ(describe(*layout), c.rows) << std::hex << c.product << std::dec << ' ' << c.major << '.' << c.minor;
        // DEFAULT and CANCEL share the grid.
        EXPECT_EQ(FindButtonGrid(c.product, firmware(c.major, c.minor)), layout->grid);
    }
    for (int id : SettingsListProducts()) EXPECT_FALSE(FindFixedControlsLayout(id, firmware(9, 9)));
}

TEST(FixedControls, VisibleGroupsAreThosePlacedTheRestartNoteAndForTheRadioTheGainAndTimeOut) {
    struct Case {
        int product;
        const char* visible;
        const char* checked;
    };
    const Case cases[] = {
        // The note stays in its template position, shown, when the layout does not place it.
        {0x6420, "VoxPhone Edr Restart", "VoxPhone Edr"},
        // 0x4040 sets five pairs and shows one.
        {0x4040, "Sidetone Restart", "VoxPhone VoxIntercom Edr A2dp Sidetone"},
        {0x5210, "Gain Timeout Restart", ""},
        {0x4120, "Edr A2dp Sidetone Hush Agc Restart", "VoxPhone VoxIntercom Edr A2dp Sidetone Hush Agc"},
    };
    for (const Case& c : cases) {
        const auto layout = FindFixedControlsLayout(c.product, firmware(1, 0));
        ASSERT_TRUE(layout);
        EXPECT_EQ(describeSet(layout->visible), c.visible) << std::hex << c.product;
        EXPECT_EQ(describeSet(layout->checkStates), c.checked) << std::hex << c.product;
    }
}

TEST(FixedControls, ListProductsMoveDefaultAndCancelByTheirGrid) {
    EXPECT_EQ(FindButtonGrid(0x6461, firmware(1, 0)), (RowGrid{6, 2}));
    EXPECT_EQ(FindButtonGrid(0x5445, firmware(1, 0)), (RowGrid{6, 2}));
    EXPECT_EQ(FindButtonGrid(0x4210, firmware(1, 0)), (RowGrid{4, 5}));
    EXPECT_EQ(FindButtonGrid(0x4210, firmware(1, 1)), (RowGrid{6, 5}));
    EXPECT_EQ(FindButtonGrid(0x4210, firmware(1, 2)), (RowGrid{7, 5}));
    EXPECT_EQ(FindButtonGrid(0x3110, firmware(3, 1)), (RowGrid{7, 5}));
    EXPECT_EQ(FindButtonGrid(0x6036, firmware(1, 0)), (RowGrid{7, 5}));
    for (int id : {0x4310, 0x2030, 0x6800, 0x5552, 0x3150, 0x3500, 0x5345})
        EXPECT_FALSE(FindButtonGrid(id, firmware(1, 0))) << std::hex << id;
}

TEST(FixedControls, RowsBelowEightAreSpacedAsEightAndATallControlStartsAtItsRowsTop) {
    const int page = 282;
    // (282 - 10) / 8 = 34 px a row, a 20 px control centred in it.
    EXPECT_EQ(RowTop({6, 5}, page, 1, 20), 5 + 34 + 7);
    EXPECT_EQ(RowTop({6, 5}, page, 1, 20), RowTop({8, 5}, page, 1, 20));
    EXPECT_EQ(RowTop({4, 5}, page, 0, 20), 12);
    // A control taller than its row: no negative slack.
    EXPECT_EQ(RowTop({8, 5}, page, 1, 40), 5 + 34);
    // (282 - 4) / 9.5 = 29.26 px; row 7.5 of a 20 px control: 2 + 219.47 + 4.63, truncated.
    EXPECT_EQ(RowTop({9.5, 2}, page, 7.5, 20), 226);
    EXPECT_EQ(RowTop({9.5, 2}, page, 5.5, 16), 169);  // 2 + 160.95 + 6.63
}

TEST(FixedControls, EnableAndDisableStoreTheFlagOrTheWordZeroBit) {
    struct Case {
        int product;
        G group;
        bool enable;
        int CDeviceData::*flag;  // nullptr: word 0
        int bit;  // of word 0
        int expected;  // the flag, or the bit
    };
    const Case cases[] = {
        {0x4D10, G::kVoxPhone, true, &CDeviceData::m_nHandsfreeVOX, 0, 1},
        {0x4D10, G::kVoxPhone, false, &CDeviceData::m_nHandsfreeVOX, 0, 0},
        {0x4D10, G::kVoxIntercom, true, &CDeviceData::m_nIntercomVOX, 0, 1},
        // EDR, Mirrowend Hush and Auto Gain Control hold 1 while off.
        {0x4D10, G::kEdr, true, &CDeviceData::m_nEDR, 0, 0},
        {0x4D10, G::kEdr, false, &CDeviceData::m_nEDR, 0, 1},
        {0x4D10, G::kPlc, true, &CDeviceData::m_nPLC, 0, 1},
        {0x4D10, G::kHighQualityA2dp, false, &CDeviceData::m_nBitpoolRate, 0, 0},
        {0x4D10, G::kMicrophoneBoosting, true, &CDeviceData::m_nMicrophoneBoost, 0, 1},
        {0x6000, G::kSidetone, true, &CDeviceData::m_nSidetone, 0, 1},
        {0x4120, G::kMirrowendHush, true, &CDeviceData::m_nMirrowendHush, 0, 0},
        {0x4120, G::kMirrowendHush, false, &CDeviceData::m_nMirrowendHush, 0, 1},
        {0x4120, G::kAutoGainControl, true, &CDeviceData::m_nAutoGainControl, 0, 0},
        {0x4120, G::kAutoGainControl, false, &CDeviceData::m_nAutoGainControl, 0, 1},
        // The word-0 products.
        {0x4D16, G::kVoxPhone, true, nullptr, 0, 1},
        {0x4D06, G::kEdr, true, nullptr, 2, 0},
        {0x4D86, G::kEdr, false, nullptr, 2, 1},
        {0x4D76, G::kHighQualityA2dp, false, nullptr, 5, 0},
        {0x4D76, G::kHighQualityA2dp, true, nullptr, 5, 1},
        {0x4D76, G::kSidetone, true, nullptr, 8, 1},
        {0x4D76, G::kVoxIntercom, false, nullptr, 1, 0},
        // VOX Intercom is in word 0 on 0x4D76 only.
        {0x4D16, G::kVoxIntercom, true, &CDeviceData::m_nIntercomVOX, 0, 1},
    };
    for (const Case& c : cases) {
        for (int start : {0, 1}) {
            CDeviceData d;
            d.m_naBasicSettingWujarn[0] = start ? 0xFFFF : 0;
            if (c.flag) d.*c.flag = start;
            const CDeviceData before = d;
            StoreGroupChoice(d, c.product, c.group, c.enable);
            const int got = c.flag ? d.*c.flag : (d.m_naBasicSettingWujarn[0] >> c.bit) & 1;
            EXPECT_EQ(got, c.expected) << std::hex << c.product << ' ' << groupName(c.group) << ' ' << c.enable;
            // Nothing else moves, and the pair reads back what was chosen.
            if (c.flag) EXPECT_EQ(d.m_naBasicSettingWujarn[0], before.m_naBasicSettingWujarn[0]);
            else EXPECT_EQ(d.m_naBasicSettingWujarn[0] & ~(1 << c.bit), before.m_naBasicSettingWujarn[0] & ~(1 << c.bit));
            EXPECT_EQ(IsGroupEnabled(d, c.product, c.group), c.enable);
        }
    }
}

TEST(FixedControls, TheTimeOutIsAWholeNumberOfThreeToSixtySeconds) {
    struct Case {
        const char* text;
        std::optional<int> seconds;
    };
    const Case cases[] = {{"2", std::nullopt}, {"3", 3},  {"25", 25}, {"60", 60}, {"61", std::nullopt},
                          {"", std::nullopt},  {"abc", std::nullopt}, {"0", std::nullopt}, {"-5", std::nullopt},
                          {"3a", std::nullopt}, {" 5", std::nullopt}, {"05", 5}, {"600", std::nullopt},
                          {"99999999999", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(ParseAudioChannelTimeout(c.text), c.seconds) << '"' << c.text << '"';
}

TEST(FixedControls, GainCodesAndBack) {
    EXPECT_EQ(RadioTransmitGainCode(0), 12);
    EXPECT_EQ(RadioTransmitGainCode(1), 15);
    EXPECT_EQ(RadioTransmitGainCode(2), 17);
    for (auto [code, index] : std::initializer_list<std::pair<int, int>>{{12, 0}, {15, 1}, {17, 2}, {13, 1}, {0, 1}})
        EXPECT_EQ(MapDeviceType(code), index) << code;
}

TEST(FixedControls, TheListColumnsAreWiderForValuesOnlyFor5510InRussian) {
    EXPECT_EQ(FindListColumnWidths(0x5510, 8), (ListColumnWidths{30, 280, 200}));
    EXPECT_EQ(FindListColumnWidths(0x5510, 0), (ListColumnWidths{30, 310, 170}));
    EXPECT_EQ(FindListColumnWidths(0x5510, 2), (ListColumnWidths{30, 310, 170}));
    EXPECT_EQ(FindListColumnWidths(0x3110, 8), (ListColumnWidths{30, 310, 170}));
}

// ---- DEFAULT ----

namespace {

// A device whose words are all set, and the defaults copy of its product (all clear).
struct DefaultsRig {
    CDeviceData device;
    CDeviceData defaults;
    DefaultsRig(int product, int major, int minor) {
        device = firmware(major, minor);
        device.m_nProductId = product;
        device.m_naBasicSettingWujarn.fill(0xFFFF);
        defaults = device;
        defaults.m_naBasicSettingWujarn.fill(0);
    }
    int w(int n) const { return defaults.m_naBasicSettingWujarn[std::size_t(n)]; }
};

}  // namespace

TEST(FixedControls, DefaultKeepsTheWordsOfTheDeviceItsProductNames) {
    struct Case {
        int product, major, minor;
        std::array<int, 5> words;  // words 0..4 of the defaults copy afterwards
    };
    const int all = 0xFFFF;
    const Case cases[] = {
        {0x4210, 1, 0, {0, 0, 0, 0, all}},
        {0x6803, 1, 0, {0, 0, all, 0, 0}},
        {0x3070, 1, 0, {0, all, 0, 0, 0}},
        {0x3150, 1, 0, {0, all, 0, 0, 0}},
        // Word 1 kept, third equalizer (bits 5-8) reset, bit 12 cleared.
        {0x3340, 1, 0, {0, all & ~0x01E0 & ~(1 << 12), 0, 0, 0}},
        {0x3400, 1, 0, {0, all & ~0x01E0 & ~(1 << 12), 0, 0, 0}},
        {0x5580, 1, 0, {0, all & ~0x01E0, 0, 0, 0}},
        // Third equalizer reset, bit 11 set, bit 10 cleared.
        {0x5534, 1, 0, {0, all & ~0x01E0 & ~(1 << 10), 0, 0, 0}},
        {0x5552, 1, 0, {1 << 13, all & ~0x01E0, 0, 0, 0}},
        // Equalizer (bits 11-14) reset, bit 10 set.
        {0x3170, 1, 0, {0, 0, 0, all & ~0x7800, 0}},
        {0x3320, 1, 0, {0, 0, 0, all & ~0x7800, 0}},
        {0x3148, 1, 0, {0, 0, 0, all & ~0x7800, 0}},
        {0x3240, 1, 0, {0, 0, 0, all & ~0x7800, 0}},
        // Words 3 and 4; word 0 bit 10 stays clear, word 4 bit 8 set (already).
        {0x3210, 1, 0, {0, 0, 0, all & ~0x7800, all}},
        {0x3214, 1, 0, {0, 0, 0, all & ~0x7800, all}},
        // The word-0 products: VOX Phone on, EDR on (bit 2 clear), A2DP on, sidetone off.
        {0x4D16, 1, 0, {all & ~(1 << 2) & ~(1 << 8), all, 0, 0, 0}},
        {0x4D76, 1, 0, {all & ~(1 << 1) & ~(1 << 2) & ~(1 << 8), all, 0, 0, 0}},
        // Products without an adjustment keep the defaults.
        {0x4D10, 5, 0, {0, 0, 0, 0, 0}},
        {0x3112, 2, 9, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        DefaultsRig rig(c.product, c.major, c.minor);
        AdjustDefaultsForProduct(rig.defaults, rig.device, c.product);
        for (int n = 0; n < 5; ++n)
            EXPECT_EQ(rig.w(n), c.words[std::size_t(n)]) << std::hex << c.product << " word " << n;
    }
}

TEST(FixedControls, DefaultResetsTheEqualizersAndChannelWhereTheProductAsks) {
    {
        // 0x3128: word 3 as the device has it, but channel 1.
        DefaultsRig rig(0x3128, 1, 0);
        rig.device.m_naBasicSettingWujarn[3] = 0x1234;
        AdjustDefaultsForProduct(rig.defaults, rig.device, 0x3128);
        EXPECT_EQ(rig.defaults.GetChannelSetting(), 1);
        EXPECT_EQ(rig.w(3) & ~0x03C0, 0x1234 & ~0x03C0);
    }
    for (auto [minor, reset] : {std::pair{0, false}, std::pair{1, true}}) {
        // 0x3110 resets its second equalizer from firmware 3.1 on.
        DefaultsRig rig(0x3110, 3, minor);
        rig.device.m_naBasicSettingWujarn[3] = 0;
        rig.device.SetAudioEqualizer2(2);
        ASSERT_EQ(rig.device.GetAudioEqualizer2(), 2);
        AdjustDefaultsForProduct(rig.defaults, rig.device, 0x3110);
        EXPECT_EQ(rig.defaults.GetAudioEqualizer2(), reset ? 0 : 2) << minor;
    }
    {
        DefaultsRig rig(0x3112, 3, 0);
        AdjustDefaultsForProduct(rig.defaults, rig.device, 0x3112);
        EXPECT_EQ(rig.defaults.GetAudioEqualizer2(), 0);
        EXPECT_EQ((rig.w(3) >> 10) & 1, 0);
    }
    {
        // 0x6038: word 0 from the device without the sidetone bit, sidetone off, the Zandrel VOX word 2.
        DefaultsRig rig(0x6038, 1, 0);
        rig.defaults.m_nSidetone = 1;
        AdjustDefaultsForProduct(rig.defaults, rig.device, 0x6038);
        EXPECT_EQ(rig.w(0), 0xFFFF & ~(1 << 8));
        EXPECT_EQ(rig.defaults.m_nSidetone, 0);
        EXPECT_EQ(rig.defaults.m_naBasicSettingZandrelVOXSensitivity[0], 2);
        EXPECT_EQ(rig.defaults.GetWord1Bit11(), 1);
        EXPECT_EQ(rig.defaults.GetWord1Bit10(), 0);
    }
    {
        // The speakers of 0x3215 go back to the default too.
        DefaultsRig rig(0x3215, 1, 0);
        AdjustDefaultsForProduct(rig.defaults, rig.device, 0x3215);
        EXPECT_EQ(rig.defaults.GetSpeakers(), 8);  // stored as value + 8
    }
    {
        // The EDR flag of the defaults is left as the product's defaults give it: 0, EDR on.
        DefaultsRig rig(0x4D10, 5, 0);
        AdjustDefaultsForProduct(rig.defaults, rig.device, 0x4D10);
        EXPECT_EQ(rig.defaults.m_nEDR, 0);
        EXPECT_TRUE(IsGroupEnabled(rig.defaults, 0x4D10, G::kEdr));
    }
}
