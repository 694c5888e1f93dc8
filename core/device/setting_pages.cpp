/*
 * Turns a product's PagesRule from the product table into the list of settings sub-pages it
 * offers. GetSettingPages looks up the product, finds the rule's row in kPagesRows and takes
 * either the row's plain list or its alternative, depending on the firmware version or the FM
 * radio state. The result goes into the caller's count, kinds and selected index; nothing is kept
 * between calls.
 */
#include "core/device/setting_pages.h"

#include "core/device/product_table.h"
#include "core/device/versions.h"

namespace zt::device {

namespace {

enum class PagesCondition { Never, FirmwareNewerThan, FmShown };

// The pages offered, and the pages offered instead while the condition holds.
struct PagesRow {
    PagesRule rule;
    SettingPageKinds pages;  // kNone ends the list
    PagesCondition condition;
    int major, minor;  // for FirmwareNewerThan
    SettingPageKinds pagesIf;
};

constexpr SettingPageKind b = SettingPageKind::kBasic, s = SettingPageKind::kSpeedDial, f = SettingPageKind::kFmRadio;
constexpr PagesRow kPagesRows[] = {
    {PagesRule::None, {}, PagesCondition::Never, 0, 0, {}},
    {PagesRule::Basic, {b}, PagesCondition::Never, 0, 0, {}},
    {PagesRule::BasicSpeedDial, {b, s}, PagesCondition::Never, 0, 0, {}},
    {PagesRule::BasicSpeedDialFm, {b, s, f}, PagesCondition::Never, 0, 0, {}},
    {PagesRule::BasicSpeedDialFmUnlessFmHidden, {b, s}, PagesCondition::FmShown, 0, 0, {b, s, f}},
    {PagesRule::BasicFmUnlessFmHidden, {b}, PagesCondition::FmShown, 0, 0, {b, f}},
    {PagesRule::BasicFm, {b, f}, PagesCondition::Never, 0, 0, {}},
    {PagesRule::SpeedDialOnly, {s}, PagesCondition::Never, 0, 0, {}},
    {PagesRule::BasicSpeedDialAfter1_2, {b}, PagesCondition::FirmwareNewerThan, 1, 2, {b, s}},
    {PagesRule::BasicSpeedDialAfter4_2, {b}, PagesCondition::FirmwareNewerThan, 4, 2, {b, s}},
    {PagesRule::BasicFmSpeedDialAfter1_2, {b, f}, PagesCondition::FirmwareNewerThan, 1, 2, {b, s, f}},
    {PagesRule::BasicFmSpeedDialAfter4_2, {b, f}, PagesCondition::FirmwareNewerThan, 4, 2, {b, s, f}},
};

// A rule without a row falls back to kPagesRows[0], the None row, and its product then offers no
// pages. That row has to stay first for this to hold.
const PagesRow& rowOf(PagesRule rule) {
    for (const auto& row : kPagesRows)
        if (row.rule == rule) return row;
    return kPagesRows[0];
}

}  // namespace

void ClearSettingPages(int& nCount, SettingPageKinds& anKinds, int& nSel) {
    nCount = 0;
    anKinds = {};
    nSel = 0;
}

void GetSettingPages(int nProductId, int nMajor, int nMinor, int& nCount, SettingPageKinds& anKinds, int& nSel,
                     FmRadioState fmRadioState) {
    const ProductInfo* product = FindProduct(nProductId);
    // An id the product table does not hold is treated as PagesRule::None and so ends in
    // ClearSettingPages.
    const PagesRow& row = rowOf(product != nullptr ? product->pages : PagesRule::None);
    bool alternative = false;
    switch (row.condition) {
        case PagesCondition::Never: break;
        case PagesCondition::FirmwareNewerThan:
            // Strictly newer: under BasicSpeedDialAfter1_2, firmware 1.2 still gets the basic page
            // alone and 1.3 adds speed dial.
            alternative = CompareVersion2(nMajor, nMinor, row.major, row.minor) > 0;
            break;
        case PagesCondition::FmShown: alternative = fmRadioState != FmRadioState::kHidden; break;
    }
    const SettingPageKinds& pages = alternative ? row.pagesIf : row.pages;
    if (pages[0] == SettingPageKind::kNone) {
        ClearSettingPages(nCount, anKinds, nSel);
        return;
    }
    // Only the offered kinds are written; the entries after the count keep what they held.
    nCount = 0;
    // The array has room for three kinds, so a full list such as {b, s, f} has no kNone after it
    // and the loop ends with the array instead.
    for (SettingPageKind kind : pages) {
        if (kind == SettingPageKind::kNone) break;
        anKinds[static_cast<std::size_t>(nCount++)] = kind;
    }
    nSel = 0;
}

}  // namespace zt::device
