// The restore page's fixed rows: which rows (or the backup list) each product shows per sub-page and backed-up
// firmware, and what the rows say.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/device/setting_pages.h"
#include "core/settings/restore_layout.h"

// Its own namespace: the test files of this folder compile as one unit.
namespace test_restore_layout {

using namespace zt;
using device::CDeviceData;
using settings::FillRestoreLabels;
using settings::RestoreViewOf;

namespace {

using device::SettingPageKind;
constexpr SettingPageKind kNone = SettingPageKind::kNone, kBasic = SettingPageKind::kBasic,
                          kSpeedDial = SettingPageKind::kSpeedDial, kFm = SettingPageKind::kFmRadio;

// Only the version is set; a test that needs other backed-up settings assigns them on the returned
// record.
CDeviceData firmware(int major, int minor) {
    CDeviceData d;
    d.m_nFwMajor = major;
    d.m_nFwMinor = minor;
    return d;
}

// The visible rows as digits, "L" for the list.
std::string shown(const settings::RestoreView& v) {
    // The list mark comes before the digits, so a view with both would read "L01". An expected "L"
    // therefore also asserts that no row is visible, and "" that neither the list nor a row is.
    // One character per row works only up to ten rows.
    std::string out = v.list ? "L" : "";
    for (std::size_t i = 0; i < v.rows.size(); ++i)
        if (v.rows[i]) out += char('0' + i);
    return out;
}

// An unset text becomes "-", which keeps a row that was never filled apart from one filled with
// empty text. The row index is not checked, so it has to lie within the rows array.
std::string label(const settings::RestoreLabels& l, std::size_t row) { return l.rows[row].label.value_or("-"); }
std::string value(const settings::RestoreLabels& l, std::size_t row) { return l.rows[row].value.value_or("-"); }

}  // namespace

// The versions sit on both sides of the points where the rows change. 0x4D10 has three rows at
// 3.9, four at 4.0, six at 4.1, five at 4.3 and six again at 5.0. The case 4.10 must match 4.3 and
// not 4.1, which holds only if the minor is compared as a whole number and not as a decimal
// fraction.
TEST(RestoreLayout, RowsOrListPerProductSubPageAndBackedUpFirmware) {
    struct Case {
        int product;
        SettingPageKind kind;
        int major, minor;
        // Expected result in the form shown() builds: "0125" means rows 0, 1, 2 and 5 are visible
        // and rows 3 and 4 are hidden.
        const char* rows;
    } cases[] = {
        {0x4D10, kBasic, 3, 9, "012"},     {0x4D10, kBasic, 4, 0, "0123"},
        {0x4D10, kBasic, 4, 1, "012345"},  {0x4D10, kBasic, 4, 3, "01234"},
        {0x4D10, kBasic, 4, 10, "01234"},  {0x4D10, kBasic, 5, 0, "012345"},
        {0x5010, kBasic, 4, 1, "01234"},   {0x5010, kBasic, 4, 3, "0123"},
        {0x5010, kBasic, 5, 0, "01234"},   {0x5020, kBasic, 5, 0, "0123"},
        {0x4D05, kBasic, 1, 9, "012"},     {0x4D05, kBasic, 2, 0, "0123"},
        {0x2020, kBasic, 1, 0, "01234"},   {0x2020, kBasic, 1, 1, "012345"},
        {0x4D10, kSpeedDial, 5, 0, "012"}, {0x4D10, kFm, 5, 0, "012345"},
        {0x4D10, kNone, 5, 0, "012345"},   {0x6020, kBasic, 1, 0, "L"},
        {0x6020, kFm, 1, 0, "0125"},       {0x6020, kSpeedDial, 1, 0, "012"},
        {0x4040, kBasic, 1, 0, "0"},       {0x4040, kSpeedDial, 1, 0, "012345"},
        {0x4040, kFm, 1, 0, "012345"},     {0x2010, kSpeedDial, 1, 0, "012"},
        {0x2010, kFm, 1, 0, "012"},        {0x2120, kFm, 1, 0, "0"},
        {0x5210, kSpeedDial, 1, 0, "01"},  {0x3340, kBasic, 1, 0, "L"},
        {0x3340, kSpeedDial, 1, 0, "012"}, {0x32640, kBasic, 1, 0, "L"},
        {0x55533, kBasic, 1, 0, "L"},      {0x6812, kBasic, 1, 0, ""},
        {0x3020, kBasic, 1, 0, ""},        {0x0000, kFm, 1, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown(RestoreViewOf(c.product, c.kind, firmware(c.major, c.minor))), c.rows)
            << std::hex << c.product << std::dec << " kind " << static_cast<int>(c.kind) << " v" << c.major << "."
            << c.minor;
}

// The two tables cannot drift apart: on the basic sub-page a product shows exactly the rows its labels fill.
TEST(RestoreLayout, EveryVisibleBasicRowHasItsSetting) {
    const std::pair<int, int> versions[] = {{1, 0}, {1, 1}, {1, 2}, {1, 9}, {2, 0}, {3, 9},
                                            {4, 0}, {4, 1}, {4, 2}, {4, 3}, {5, 0}, {9, 9}};
    // Counts pairs of product and version, not distinct products: one id with basic rows at all
    // twelve versions adds twelve.
    int products = 0;
    for (int id = 0x2000; id < 0x7000; ++id) {
        for (auto [major, minor] : versions) {
            const CDeviceData b = firmware(major, minor);
            const settings::RestoreView view = RestoreViewOf(id, kBasic, b);
            // Ids that show the list or nothing have no basic rows to compare, so they are left
            // out of both the check and the count.
            if (view.list || view.RowCount() == 0) continue;
            ++products;
            const settings::RestoreLabels labels = FillRestoreLabels(id, kBasic, b, 0, 0);
            // The comparison works both ways: a visible row without a label fails, and so does a
            // hidden row that has one. A row added to one table must be added to the other for the
            // same versions.
            for (std::size_t row = 0; row < view.rows.size(); ++row)
                EXPECT_EQ(view.rows[row], labels.rows[row].label.has_value())
                    << std::hex << id << std::dec << " v" << major << "." << minor << " row " << row;
        }
    }
    // Guards against an empty pass: if the skip above dropped nearly everything, no expectation
    // would run and the test would still succeed. More than 600 pairs must have been compared.
    EXPECT_GT(products, 50 * 12);
}

// On the speed-dial and FM radio sub-pages that a backup offers, every row the page shows has its text: the
// backed-up numbers or presets, never an empty row where the rows of another sub-page stood.
TEST(RestoreLayout, EveryVisibleRowOfAnOfferedSubPageHasItsText) {
    const std::pair<int, int> versions[] = {{1, 0}, {1, 2}, {2, 0}, {3, 9}, {4, 0}, {4, 1}, {4, 3}, {5, 0}, {9, 9}};
    std::vector<int> products;
    for (int id = 0x2000; id < 0x7000; ++id) products.push_back(id);
    // These two ids lie far above the scanned range, so the loop cannot reach them and they are
    // added by hand.
    products.insert(products.end(), {0x32640, 0x55533});
    int pages = 0;
    for (int id : products) {
        for (auto [major, minor] : versions) {
            // Declared inside the version loop so that no count or page kind from the previous id
            // or version carries over.
            int count = 0, sel = 0;
            device::SettingPageKinds kinds{};
            device::GetSettingPages(id, major, minor, count, kinds, sel, device::FmRadioState::kShown);
            const CDeviceData b = firmware(major, minor);
            for (int k = 0; k < count; ++k) {
                const SettingPageKind kind = kinds[static_cast<std::size_t>(k)];
                // The basic sub-page has its own test above, with a stricter comparison.
                if (kind == kBasic) continue;
                ++pages;
                const settings::RestoreView view = RestoreViewOf(id, kind, b);
                const settings::RestoreLabels labels = FillRestoreLabels(id, kind, b, 0, 0);
                for (std::size_t row = 0; row < view.rows.size(); ++row) {
                    // Unlike the basic test this checks one direction only: text in a hidden row
                    // is accepted here. A visible row, though, needs both its label and its value.
                    if (!view.rows[row]) continue;
                    EXPECT_TRUE(labels.rows[row].label && labels.rows[row].value)
                        << std::hex << id << std::dec << " kind " << static_cast<int>(kind) << " v" << major << "."
                        << minor << " row " << row;
                }
            }
        }
    }
    // The same guard against an empty pass: over the nine versions, more than 900 offered
    // sub-pages other than the basic one must have been looked at.
    EXPECT_GT(pages, 100 * 9);
}

TEST(RestoreLayout, TheListProductsAreThoseOfTheTable) {
    const std::vector<int> list = settings::RestoreListProducts();
    // The exact size is pinned, so adding or removing a list product means changing this number
    // too.
    EXPECT_EQ(list.size(), 180u);
    for (int id : list) EXPECT_TRUE(RestoreViewOf(id, kBasic, firmware(1, 0)).list) << std::hex << id;
}

TEST(RestoreLabels, SettingRowsAndTheirSense) {
    CDeviceData b = firmware(4, 0);
    b.m_nHandsfreeVOX = 2;
    b.m_nEDR = 1;  // EDR off
    b.m_nPLC = 1;
    auto l = FillRestoreLabels(0x4D10, kBasic, b, 0, 0);
    EXPECT_EQ(label(l, 0), "VOX Phone:");
    EXPECT_EQ(value(l, 0), "Enabled");
    EXPECT_EQ(value(l, 1), "Disabled");
    EXPECT_EQ(label(l, 2), "EDR (Enhanced Data Rate):");
    EXPECT_EQ(value(l, 2), "Disabled");
    EXPECT_EQ(label(l, 3), "PLC (Packet Loss Concealment):");
    // At 4.0 this product has four rows, as in the case table, so the fifth stays unfilled.
    EXPECT_EQ(label(l, 4), "-");
    // Before 4.0 the record kept EDR the other way round.
    l = FillRestoreLabels(0x4D10, kBasic, firmware(3, 9), 0, 0);
    EXPECT_EQ(value(l, 2), "Disabled");
    // The record keeps its m_nEDR of 1 and only its version drops to 3.9. The value that read
    // "Disabled" for 0x4D10 at 4.0 must now read "Enabled" for 0x5020.
    b.m_nFwMajor = 3;
    b.m_nFwMinor = 9;
    EXPECT_EQ(value(FillRestoreLabels(0x5020, kBasic, b, 0, 0), 2), "Enabled");
    EXPECT_EQ(value(FillRestoreLabels(0x6000, kBasic, b, 0, 0), 1), "Disabled");

    // 0x4D30 on 5.0 fills six rows, Microphone Boosting last; 0x4D20 five.
    EXPECT_EQ(label(FillRestoreLabels(0x4D30, kBasic, firmware(5, 0), 0, 0), 5), "Microphone Boosting:");
    EXPECT_EQ(label(FillRestoreLabels(0x4D20, kBasic, firmware(5, 0), 0, 0), 5), "-");

    // Switch-off flags: only 1 is off.
    for (auto [stored, text] : {std::pair{1, "Disabled"}, {2, "Enabled"}, {0, "Enabled"}}) {
        // Version 1.1 matters for 0x2020: its sixth row, index 5, exists from there on, while 1.0
        // stops at index 4. Each stored value starts from a fresh record.
        CDeviceData h = firmware(1, 1);
        h.m_nMirrowendHush = stored;
        EXPECT_EQ(value(FillRestoreLabels(0x2020, kBasic, h, 0, 0), 5), text) << stored;
        h.m_nAutoGainControl = stored;
        EXPECT_EQ(value(FillRestoreLabels(0x4120, kBasic, h, 0, 0), 4), text) << stored;
        h.m_nAudioBoost = stored;
        EXPECT_EQ(value(FillRestoreLabels(0x3030, kBasic, h, 0, 0), 0), text) << stored;
    }
}

TEST(RestoreLabels, TransmitGainAndChannelTimeoutOnEverySubPage) {
    // Only 12 and 17 have names of their own; anything else, including an unset 0, falls back to
    // "Medium".
    for (auto [gain, text] : {std::pair{12, "Low"}, {17, "High"}, {15, "Medium"}, {0, "Medium"}}) {
        CDeviceData b;
        b.m_nRadioTransmitGain = gain;
        b.m_nAudioChannelTimeout = 30;
        // For 0x5210 the same two rows are filled whichever sub-page is asked for.
        for (SettingPageKind kind : {kNone, kBasic, kSpeedDial, kFm}) {
            const auto l = FillRestoreLabels(0x5210, kind, b, 0, 0);
            EXPECT_EQ(label(l, 0), "Radio Transmit Gain:");
            EXPECT_EQ(value(l, 0), text) << gain;
            // The space before the colon is part of the expected text.
            EXPECT_EQ(label(l, 1), "Audio Channel Timeout :");
            EXPECT_EQ(value(l, 1), "30 seconds");
        }
    }
}

TEST(RestoreLabels, FmRadioRows) {
    CDeviceData b = firmware(5, 0);
    b.m_nFMRadioRegion = 0;
    // Presets are stored in hundredths of a megahertz, so 8750 is 87.5 MHz, and 0 is an empty
    // slot. The array counts from 0 and the displayed numbers from 1.
    b.m_naFMRadioPreset = {10000, 8750, 0, 9999, 7600, 10810, 0, 0, 0, 10800};
    b.m_nFMRadioRDS = 1;
    for (SettingPageKind kind : {kFm, kNone}) {
        const auto l = FillRestoreLabels(0x4D10, kind, b, 0, 0);
        EXPECT_TRUE(l.presetLabels);
        // On the FM page the date row is reused for the radio region.
        EXPECT_EQ(l.dateLabel, "Radio Region:");
        EXPECT_EQ(l.dateValue, "Worldwide");
        // Ten presets share five rows, the odd one in the label and the even one in the value: row
        // 0 holds 1 and 2, row 4 holds 9 and 10. Row 5 is left for the RDS setting.
        EXPECT_EQ(label(l, 0), std::string(26, ' ') + "1: 100.0 MHz");
        // A frequency below 100 gets two more spaces after the colon, and a one-digit preset
        // number in the value a leading one.
        EXPECT_EQ(value(l, 0), " 2:   87.5 MHz");
        EXPECT_EQ(label(l, 1), std::string(26, ' ') + "3: Empty");
        // A stored value that is no frequency of the band is not set, however it would round.
        EXPECT_EQ(value(l, 1), " 4: Empty");
        // Preset 6 holds 10810, just above the 108.0 MHz that preset 10 still shows, so it counts
        // as not set.
        EXPECT_EQ(value(l, 2), " 6: Empty");
        EXPECT_EQ(label(l, 2), std::string(26, ' ') + "5:   76.0 MHz");
        EXPECT_EQ(value(l, 4), "10: 108.0 MHz");
        EXPECT_EQ(label(l, 5), "RDS AF (Alternative Frequencies):");
        EXPECT_EQ(value(l, 5), "Enabled");
    }
    b.m_nFMRadioRegion = 5;
    EXPECT_EQ(FillRestoreLabels(0x4D10, kFm, b, 0, 0).dateValue, "Japan");
    // The preset number passed here counts from 1: 10 picks the last stored value, 10800, which
    // was valid under region 0.
    EXPECT_EQ(settings::FmPresetText(b, 10, 0), "Empty") << "108.0 MHz is outside Japan's band";
    // A layout without FM rows writes none, and the basic sub-page keeps its labels right-aligned.
    EXPECT_EQ(label(FillRestoreLabels(0x6000, kFm, b, 0, 0), 0), "-");
    EXPECT_FALSE(FillRestoreLabels(0x4D10, kBasic, b, 0, 0).presetLabels);
    // A product whose basic settings are in the list shows its presets on its FM radio sub-page; without a
    // sub-page the date row stays.
    b.m_nFMRadioRegion = 0;
    EXPECT_EQ(value(FillRestoreLabels(0x5440, kFm, b, 0, 0), 0), " 2:   87.5 MHz");
    EXPECT_EQ(FillRestoreLabels(0x5440, kNone, b, 0, 0).dateLabel, "Date:");
}

TEST(RestoreLabels, SpeedDialRows) {
    CDeviceData b;
    // An empty string stands for an unused slot and is shown as "Empty"; the other two must come
    // through unchanged, signs and spaces included.
    b.m_strSpeedDial = {"+49 30 1234", "", "*31#"};
    const auto l = FillRestoreLabels(0x4D10, kSpeedDial, b, 0, 0);
    EXPECT_EQ(label(l, 0), "Speed Dial 1:");
    EXPECT_EQ(value(l, 0), "+49 30 1234");
    EXPECT_EQ(value(l, 1), "Empty");
    EXPECT_EQ(value(l, 2), "*31#");
    EXPECT_EQ(label(l, 3), "-");
    EXPECT_EQ(value(FillRestoreLabels(0x6800, kSpeedDial, b, 0, 0), 2), "*31#");
    // 0x4040 has no speed-dial rows: nothing below the date is written.
    for (const auto& row : FillRestoreLabels(0x4040, kSpeedDial, b, 0, 0).rows) EXPECT_FALSE(row.label || row.value);
}

TEST(RestoreLabels, VersionAndDateRows) {
    CDeviceData b = firmware(1, 2);
    b.m_nFwType = 3;
    b.m_nFwBuild = 7;
    struct Case {
        // The number of languages decides the form of the version row. With 0 the label is a plain
        // "Version:"; with 1 or 2 it carries the version itself and is centred.
        int product, languages;
        const char* label;
        const char* value;
        bool centred;
    } cases[] = {
        {0x4D10, 0, "Version:", "v1.2", false},       {0x4D10, 2, "Version: v1.2", "v1.2", true},
        {0x5345, 1, "Version: v1.2", "v1.2.7", true}, {0x3020, 1, "Version: v3.7.1.2", "v3.7.1.2", true},
        {0x3020, 0, "Version:", "v3.7.1.2", false},
    };
    for (const auto& c : cases) {
        const auto l = FillRestoreLabels(c.product, kBasic, b, c.languages, 0);
        EXPECT_EQ(l.versionLabel, c.label) << std::hex << c.product;
        EXPECT_EQ(l.versionValue, c.value) << std::hex << c.product;
        EXPECT_EQ(l.versionLabelCentred, c.centred) << std::hex << c.product;
    }
    b.m_timeArchived = 1700000000;
    // The last argument selects the language of the texts: 2 gives German here and 4 Japanese
    // below, while the tests above pass 0 for English.
    const auto german = FillRestoreLabels(0x4D10, kBasic, b, 0, 2);
    EXPECT_EQ(german.dateLabel, "Datum:");
    // The date's form in the language, whatever the time zone makes of the moment: '9' stands for a digit.
    const auto hasShape = [](const std::string& text, const std::string& shape) {
        // Equal lengths are required first, which also keeps the index into shape within bounds in
        // the loop.
        if (text.size() != shape.size()) return false;
        for (std::size_t i = 0; i < text.size(); ++i)
            if (shape[i] == '9' ? (text[i] < '0' || text[i] > '9') : text[i] != shape[i]) return false;
        return true;
    };
    EXPECT_TRUE(hasShape(german.dateValue, "99.99.9999 99:99:99")) << german.dateValue;
    // The language changes the order and separators as well as the words: year first with slashes
    // here, day first with dots in German.
    EXPECT_TRUE(hasShape(FillRestoreLabels(0x4D10, kBasic, b, 0, 4).dateValue, "9999/99/99 99:99:99"));
    EXPECT_EQ(FillRestoreLabels(0x4D10, kBasic, b, 0, 4).title, "バックアップファームウェア情報");
}

}  // namespace test_restore_layout
