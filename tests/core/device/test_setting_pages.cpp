/*
 * Checks which setting pages a product offers for its id, firmware version and FM radio state, and
 * in what order. pagesOf fills the outputs of GetSettingPages with marker values first, so the
 * table test can tell a written entry from one left alone. The other tests cover the reset of
 * those outputs and the number of page rules the product catalogue uses.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/device/product_table.h"
#include "core/device/setting_pages.h"

using namespace zt::device;

namespace {

constexpr SettingPageKind B = SettingPageKind::kBasic, S = SettingPageKind::kSpeedDial, F = SettingPageKind::kFmRadio,
                          N = SettingPageKind::kNone;
constexpr SettingPageKind X{9};  // an entry left as it was
constexpr FmRadioState kShown = FmRadioState::kShown, kHidden = FmRadioState::kHidden, kUnread = FmRadioState::kUnread;

struct Pages {
    int count;
    SettingPageKinds kinds;
};

// The call fills the by-value copy in before, which is then handed back. count and sel start at 7,
// a value no case expects, so an output left unset fails the test.
Pages pagesOf(int id, int major, int minor, FmRadioState fmState, SettingPageKinds before = {X, X, X}) {
    int count = 7, sel = 7;
    GetSettingPages(id, major, minor, count, before, sel, fmState);
    EXPECT_EQ(sel, 0);
    return {count, before};
}

}  // namespace

TEST(SettingPages, PerProductAndVersion) {
    // A product with pages writes the first count entries and leaves the rest as X; one without
    // pages writes kNone to all three. Versions compare as numbers, major first: 0x4D10 has speed
    // dial from 4.3, so 5.0 has it too, and 0x5050 at 4.10 ranks above 4.2.
    struct Case {
        int id, major, minor;
        FmRadioState fmState;
        int count;
        SettingPageKinds kinds;
    } cases[] = {
        {0x2010, 1, 0, kShown, 1, {B, X, X}},
        {0x5624, 1, 0, kShown, 1, {B, X, X}},
        {0x2020, 1, 0, kShown, 2, {B, S, X}},
        {0x6804, 1, 0, kHidden, 2, {B, S, X}},
        {0x5510, 1, 0, kHidden, 3, {B, S, F}},
        {0x4210, 1, 0, kShown, 3, {B, S, F}},
        {0x4210, 1, 0, kHidden, 2, {B, S, X}},
        {0x4210, 1, 0, kUnread, 3, {B, S, F}},  // any state but hidden shows FM
        {0x3150, 1, 0, kHidden, 1, {B, X, X}},
        {0x3150, 1, 0, kShown, 2, {B, F, X}},
        {0x3142, 1, 0, kHidden, 2, {B, F, X}},
        {0x6460, 1, 0, kShown, 1, {S, X, X}},
        {0x4D05, 1, 2, kShown, 1, {B, X, X}},
        {0x4D05, 1, 3, kShown, 2, {B, S, X}},
        {0x4D10, 4, 2, kShown, 1, {B, X, X}},
        {0x4D10, 4, 3, kShown, 2, {B, S, X}},
        {0x4D10, 5, 0, kShown, 2, {B, S, X}},
        {0x4D15, 1, 2, kShown, 2, {B, F, X}},
        {0x4D15, 2, 0, kShown, 3, {B, S, F}},
        {0x5050, 4, 2, kShown, 2, {B, F, X}},
        {0x5050, 4, 10, kShown, 3, {B, S, F}},
        {0x3082, 1, 0, kShown, 0, {N, N, N}},
        {0x6801, 1, 0, kShown, 0, {N, N, N}},
        {0x1234, 1, 0, kShown, 0, {N, N, N}},
        {0, 0, 0, kUnread, 0, {N, N, N}},
        // The Airoha units whose recognition reads no speed dial offer no speed-dial page to save.
        {0x6810, 1, 0, kShown, 1, {B, X, X}},
        {0x6812, 1, 0, kHidden, 1, {B, X, X}},
        {0x6811, 1, 0, kShown, 2, {B, S, X}},
    };
    for (const auto& c : cases) {
        const Pages p = pagesOf(c.id, c.major, c.minor, c.fmState);
        EXPECT_EQ(p.count, c.count) << std::hex << c.id << std::dec << " " << c.major << "." << c.minor;
        EXPECT_EQ(p.kinds, c.kinds) << std::hex << c.id << std::dec << " " << c.major << "." << c.minor;
    }
}

TEST(SettingPages, ClearSettingPages) {
    // Starts from a full set with the last page selected, so all three outputs have to change.
    int count = 3, sel = 2;
    SettingPageKinds kinds{B, S, F};
    ClearSettingPages(count, kinds, sel);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(sel, 0);
    EXPECT_EQ(kinds, (SettingPageKinds{N, N, N}));
}

TEST(SettingPages, TwelveRulesOverTheCatalogue) {
    std::set<PagesRule> rules;
    int withPages = 0;
    for (const auto& p : Products()) {
        // None takes a place in the set too if a product has it, while withPages leaves it out.
        rules.insert(p.pages);
        withPages += p.pages != PagesRule::None;
    }
    EXPECT_EQ(rules.size(), 12u);
    EXPECT_EQ(withPages, 212);
}
