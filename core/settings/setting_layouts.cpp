// The layout table: its conditions, its order and the lookup by product and device state.
#include <algorithm>

#include "core/device/versions.h"
#include "core/settings/layout_table.h"

namespace zt::settings {

// The result is negative when the firmware is older than the bound, 0 when equal and positive when
// newer. A two-part bound looks at major and minor only.
int VersionBound::Compare(const CDeviceData& fw) const {
    if (!fourPart) return fw.CompareFirmwareVersion(major, minor);
    return device::CompareVersion4(fw.m_nFwMajor, fw.m_nFwMinor, fw.m_nFwType, fw.m_nFwBuild, major, minor, type, build,
                                   false);
}

// All conditions must hold, and one left at its unset value accepts any device. The firmware band
// includes its lower end and excludes its upper: from 1.2 below 2.0 takes 1.2 but not 2.0.
bool LayoutEntry::Matches(const LayoutContext& ctx) const {
    if (std::find(products.begin(), products.end(), ctx.productId) == products.end()) return false;
    const CDeviceData none;
    // Without a recognized device, the version and language-pack conditions are tested against a
    // default record.
    const CDeviceData& fw = ctx.recognized ? *ctx.recognized : none;
    if (from.Set() && from.Compare(fw) < 0) return false;
    if (below.Set() && below.Compare(fw) >= 0) return false;
    if (fmHidden >= 0 && (ctx.fmRadioState == FmRadioState::kHidden) != (fmHidden == 1)) return false;
    if (asHidden >= 0 && (ctx.asState == AsState::kHidden) != (asHidden == 1)) return false;
    if (hardwareVariant >= 0 && ctx.hardwareVariant != hardwareVariant) return false;
    if (speakersHigh >= 0 && (ctx.speakerType >= 8) != (speakersHigh == 1)) return false;
    switch (langPack) {
        case LangPack::kAny: break;
        case LangPack::k0:
        case LangPack::k1:
            // The enumerator's number is compared directly, so it must equal the pack type.
            if (fw.langPackType != int(langPack)) return false;
            break;
        case LangPack::kOther:
            if (fw.langPackType == 0 || fw.langPackType == 1) return false;
            break;
    }
    return true;
}

// Set conditions on the returned entry before the next Add, which may move the entries and leave
// the reference dangling.
LayoutEntry& LayoutTable::Add(std::vector<int> products, std::vector<RowDef> rows) {
    LayoutEntry& e = m_entries.emplace_back();
    e.products = std::move(products);
    e.rows = std::move(rows);
    return e;
}

// The mask keeps the high byte, so 0x3341 counts as 0x3300, while 0x3900 must match exactly.
bool RebuildsWholeList(int productId) {
    const int family = productId & 0xFF00;
    return family == 0x3100 || family == 0x3200 || family == 0x3300 || productId == 0x3900;
}

namespace {

// The order of these calls matters: FindLayout takes the first entry that matches.
std::vector<LayoutEntry> buildTable() {
    LayoutTable table;
    AddSetterFamilyLayouts(table);
    AddFieldFamilyLayouts(table);
    AddCameraLayouts(table);
    AddWordBitLayouts(table);
    AddAirohaLayouts(table);
    AddQuovLayouts(table);
    AddQuovHeadsetLayouts(table);
    AddFlagHeadsetLayouts(table);
    AddPairHeadsetLayouts(table);
    std::vector<LayoutEntry> entries = std::move(table.Entries());
    for (LayoutEntry& e : entries) {
        // Copied only now, after the Add functions have finished editing their entries.
        e.layout.rows = e.rows;
        e.layout.rebuildAfterClick = std::any_of(e.products.begin(), e.products.end(), RebuildsWholeList);
    }
    return entries;
}

const std::vector<LayoutEntry>& layoutTable() {
    // Built once on first use and never changed, so pointers from FindLayout stay valid.
    static const std::vector<LayoutEntry> table = buildTable();
    return table;
}

}  // namespace

std::span<const LayoutEntry> AllLayouts() { return layoutTable(); }

const Layout* FindLayout(const LayoutContext& ctx) {
    for (const LayoutEntry& e : layoutTable())
        if (e.Matches(ctx)) return &e.layout;
    return nullptr;
}

}  // namespace zt::settings
