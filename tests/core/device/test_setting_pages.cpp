#include <gtest/gtest.h>

#include <set>

#include "core/device/product_table.h"
#include "core/device/setting_pages.h"

using namespace zt::device;

namespace {

struct Pages {
    int count;
    std::array<int, 3> kinds;
};

Pages pagesOf(int id, int major, int minor, int fmState, std::array<int, 3> before = {9, 9, 9}) {
    int count = 7, sel = 7;
    GetSettingPages(id, major, minor, count, before, sel, FmRadioState(fmState));
    EXPECT_EQ(sel, 0);
    return {count, before};
}

}  // namespace

TEST(SettingPages, PerProductAndVersion) {
    struct Case {
        int id, major, minor, fmState;
        int count;
        std::array<int, 3> kinds;  // 9: left as it was
    } cases[] = {
        {0x2010, 1, 0, 3, 1, {1, 9, 9}},  {0x5624, 1, 0, 3, 1, {1, 9, 9}}, {0x2020, 1, 0, 3, 2, {1, 2, 9}},
        {0x6804, 1, 0, 4, 2, {1, 2, 9}},  {0x5510, 1, 0, 4, 3, {1, 2, 3}}, {0x4210, 1, 0, 3, 3, {1, 2, 3}},
        {0x4210, 1, 0, 4, 2, {1, 2, 9}},  {0x4210, 1, 0, 0, 3, {1, 2, 3}},  // any state but 4 shows FM
        {0x3150, 1, 0, 4, 1, {1, 9, 9}},  {0x3150, 1, 0, 3, 2, {1, 3, 9}}, {0x3142, 1, 0, 4, 2, {1, 3, 9}},
        {0x6460, 1, 0, 3, 1, {2, 9, 9}},  {0x4D05, 1, 2, 3, 1, {1, 9, 9}}, {0x4D05, 1, 3, 3, 2, {1, 2, 9}},
        {0x4D10, 4, 2, 3, 1, {1, 9, 9}},  {0x4D10, 4, 3, 3, 2, {1, 2, 9}}, {0x4D10, 5, 0, 3, 2, {1, 2, 9}},
        {0x4D15, 1, 2, 3, 2, {1, 3, 9}},  {0x4D15, 2, 0, 3, 3, {1, 2, 3}}, {0x5050, 4, 2, 3, 2, {1, 3, 9}},
        {0x5050, 4, 10, 3, 3, {1, 2, 3}}, {0x3082, 1, 0, 3, 0, {0, 0, 0}}, {0x6801, 1, 0, 3, 0, {0, 0, 0}},
        {0x1234, 1, 0, 3, 0, {0, 0, 0}},  {0, 0, 0, 0, 0, {0, 0, 0}},
        // The Airoha units whose recognition reads no speed dial offer no speed-dial page to save.
        {0x6810, 1, 0, 3, 1, {1, 9, 9}},  {0x6812, 1, 0, 4, 1, {1, 9, 9}}, {0x6811, 1, 0, 3, 2, {1, 2, 9}},
    };
    for (const auto& c : cases) {
        const Pages p = pagesOf(c.id, c.major, c.minor, c.fmState);
        EXPECT_EQ(p.count, c.count) << std::hex << c.id << std::dec << " " << c.major << "." << c.minor;
        EXPECT_EQ(p.kinds, c.kinds) << std::hex << c.id << std::dec << " " << c.major << "." << c.minor;
    }
}

TEST(SettingPages, ClearSettingPages) {
    int count = 3, sel = 2;
    std::array<int, 3> kinds{1, 2, 3};
    ClearSettingPages(count, kinds, sel);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(sel, 0);
    EXPECT_EQ(kinds, (std::array<int, 3>{0, 0, 0}));
}

TEST(SettingPages, TwelveRulesOverTheCatalogue) {
    std::set<PagesRule> rules;
    int withPages = 0;
    for (const auto& p : Products()) {
        rules.insert(p.pages);
        withPages += p.pages != PagesRule::None;
    }
    EXPECT_EQ(rules.size(), 12u);
    EXPECT_EQ(withPages, 212);
}
