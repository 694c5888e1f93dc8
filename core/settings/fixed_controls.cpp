/*
 * Decides which form a product's settings page takes, where the fixed form puts its controls, and
 * how each on/off group is read from and written to a device record. Layouts come from a table
 * built once, in which the first entry matching product and firmware wins, so entries with a
 * firmware limit must stand before the open one for the same product. The sorted product list
 * behind FindPageForm is derived from that table, and FindButtonGrid consults the table before its
 * own lists. Group states live either in a separate record field or, for four products, in bits of
 * basic word 0; reading and storing make the same choice between the two.
 */
#include "core/settings/fixed_controls.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace zt::settings {

namespace {

using G = FixedGroup;

GroupSet groups(std::initializer_list<G> list) {
    GroupSet s;
    for (G g : list) s.Add(g);
    return s;
}

// One row of the fixed form: products, the firmware it applies below (none: any firmware), grid, placements and
// the pairs whose check states are set. The first entry whose product and firmware match applies.
struct FixedEntry {
    std::vector<int> products;
    // A negative major means no upper limit; belowMinor is then ignored.
    int belowMajor = -1;
    int belowMinor = 0;
    RowGrid grid;
    // Row numbers may be fractional. A note at row 4 followed by a group at 5.5 has one and a half
    // rows to itself.
    std::vector<GroupPlacement> placements;
    // May name groups without a placement; those do not become visible through it.
    GroupSet checks;
    bool gainAndTimeout = false;  // 0x5210: the gain and time-out groups stay where they are
};

const std::vector<int> kMicBoostTrio = {0x4D10, 0x4D30, 0x4D40};
const std::vector<int> kFamily4D10Others = {0x4D20, 0x4D50, 0x5010, 0x5060, 0x5061,
                                            0x5030, 0x5080, 0x5040, 0x5050};
const std::vector<int> kFamily5020 = {0x5020, 0x5070};

// The first two firmware ranges of the 0x4D10 family, which 0x5020 and 0x5070 share.
void addEarly4D10(std::vector<FixedEntry>& t, const std::vector<int>& products) {
    // Adds the entries for firmware below 4.0 and then below 4.1. Because the first match wins,
    // 3.9 takes the first and 4.0 the second. The caller must add the entries for later firmware
    // after these.
    t.push_back({products, 4, 0, {6.5, 5},
                 {{G::kVoxPhone, 1}, {G::kVoxIntercom, 2}, {G::kEdr, 3}, {G::kOnboardAudioNote, 4},
                  {G::kRestartNote, 7}},
                 groups({G::kVoxIntercom, G::kVoxPhone, G::kEdr})});
    t.push_back({products, 4, 1, {7.5, 5},
                 {{G::kVoxPhone, 1}, {G::kVoxIntercom, 2}, {G::kEdr, 3}, {G::kOnboardAudioNote, 4}, {G::kPlc, 5.5},
                  {G::kRestartNote, 7}},
                 groups({G::kVoxIntercom, G::kVoxPhone, G::kEdr, G::kPlc})});
}

// The later ranges of the 0x4D10 family; the trio also has Microphone Boosting.
void addLate4D10(std::vector<FixedEntry>& t, const std::vector<int>& products, bool trio) {
    // Reached by firmware 4.1 only, since the entries from addEarly4D10 stand before it and catch
    // all lower versions.
    FixedEntry below42{products, 4, 2, {9.5, 2},
                       {{G::kVoxPhone, 1}, {G::kVoxIntercom, 2}, {G::kEdr, 3}, {G::kOnboardAudioNote, 4},
                        {G::kPlc, 5.5}, {G::kHighQualityA2dp, 6.5}},
                       groups({G::kVoxIntercom, G::kVoxPhone, G::kEdr, G::kPlc, G::kHighQualityA2dp})};
    FixedEntry below50{products, 5, 0, {8, 5},
                       {{G::kVoxPhone, 1}, {G::kVoxIntercom, 2}, {G::kEdr, 3}, {G::kHighQualityA2dp, 4}},
                       groups({G::kVoxIntercom, G::kVoxPhone, G::kEdr, G::kHighQualityA2dp})};
    // The open entry for 5.0 and later. It has no limit, so it has to be added last or it would
    // hide the other two.
    FixedEntry later{products, -1, 0, {8, 5},
                     {{G::kVoxPhone, 1}, {G::kVoxIntercom, 2}, {G::kEdr, 3}, {G::kHighQualityA2dp, 4},
                      {G::kSidetone, 5}},
                     groups({G::kVoxIntercom, G::kVoxPhone, G::kEdr, G::kHighQualityA2dp, G::kSidetone})};
    // The boosting row differs per range because it follows the last group placed there: 7.5 after
    // 6.5, 5 after 4, and 6 after 5.
    if (trio) {
        below42.placements.push_back({G::kMicrophoneBoosting, 7.5});
        below50.placements.push_back({G::kMicrophoneBoosting, 5});
        later.placements.push_back({G::kMicrophoneBoosting, 6});
        for (FixedEntry* e : {&below42, &below50, &later}) e->checks.Add(G::kMicrophoneBoosting);
    }
    // The restart note is appended after the optional boosting row, which keeps the placements in
    // top-to-bottom order with or without it.
    below42.placements.push_back({G::kRestartNote, 8.5});
    below50.placements.push_back({G::kRestartNote, 7});
    later.placements.push_back({G::kRestartNote, 7});
    t.push_back(std::move(below42));
    t.push_back(std::move(below50));
    t.push_back(std::move(later));
}

// Builds the entries in search order. Different products may stand in any order, but the entries
// of one product must run from the lowest firmware limit to the open entry. Each product here ends
// with an open entry, so a listed product finds a layout whatever its firmware.
std::vector<FixedEntry> buildFixedTable() {
    std::vector<FixedEntry> t;
    addEarly4D10(t, kMicBoostTrio);
    addLate4D10(t, kMicBoostTrio, true);
    addEarly4D10(t, kFamily4D10Others);
    addLate4D10(t, kFamily4D10Others, false);

    t.push_back({{0x6000}, -1, 0, {7, 5},
                 {{G::kVoxPhone, 1}, {G::kEdr, 2}, {G::kHighQualityA2dp, 3}, {G::kSidetone, 4}, {G::kRestartNote, 7}},
                 groups({G::kVoxPhone, G::kEdr, G::kHighQualityA2dp, G::kSidetone})});
    t.push_back({{0x4D21}, -1, 0, {7, 5}, {{G::kSidetone, 1}, {G::kRestartNote, 6}}, groups({G::kSidetone})});
    // Shared sets and row lists are copied into each entry, so changing one of them changes every
    // entry that uses it.
    const GroupSet fiveFlags =
        groups({G::kVoxIntercom, G::kVoxPhone, G::kEdr, G::kHighQualityA2dp, G::kSidetone});
    const std::vector<GroupPlacement> fiveRows = {{G::kVoxPhone, 1},         {G::kVoxIntercom, 2}, {G::kEdr, 3},
                                                  {G::kHighQualityA2dp, 4}, {G::kSidetone, 5},    {G::kRestartNote, 7}};
    t.push_back({{0x4D75, 0x5011}, -1, 0, {7, 5}, fiveRows, fiveFlags});

    addEarly4D10(t, kFamily5020);
    // Firmware 4.1 gets this entry, anything from 4.2 on the next. Unlike the 0x4D10 family there
    // is no further step at 5.0 and no sidetone row.
    t.push_back({kFamily5020, 4, 2, {8.5, 2},
                 {{G::kVoxPhone, 1}, {G::kVoxIntercom, 2}, {G::kEdr, 3}, {G::kOnboardAudioNote, 4}, {G::kPlc, 5.5},
                  {G::kHighQualityA2dp, 6.5}, {G::kRestartNote, 7.5}},
                 groups({G::kVoxIntercom, G::kVoxPhone, G::kEdr, G::kPlc, G::kHighQualityA2dp})});
    t.push_back({kFamily5020, -1, 0, {7, 5},
                 {{G::kVoxPhone, 1}, {G::kVoxIntercom, 2}, {G::kEdr, 3}, {G::kHighQualityA2dp, 4},
                  {G::kRestartNote, 7}},
                 groups({G::kVoxIntercom, G::kVoxPhone, G::kEdr, G::kHighQualityA2dp})});

    // Five check states are set, but only sidetone and the restart note are placed; visibility
    // follows the placements.
    t.push_back({{0x4040}, -1, 0, {7, 5}, {{G::kSidetone, 1}, {G::kRestartNote, 7}}, fiveFlags});
    t.push_back({{0x2020}, 1, 1, {7, 5}, fiveRows, fiveFlags});
    {
        // From firmware 1.1 on, the same rows plus Mirrowend Hush, which fits into row 6, left
        // free between sidetone at 5 and the restart note at 7.
        FixedEntry e{{0x2020}, -1, 0, {7, 5}, fiveRows, fiveFlags};
        e.placements.push_back({G::kMirrowendHush, 6});
        e.checks.Add(G::kMirrowendHush);
        t.push_back(std::move(e));
    }
    t.push_back({{0x6110, 0x6111, 0x6120, 0x6121}, -1, 0, {7, 5},
                 {{G::kEdr, 1}, {G::kHighQualityA2dp, 2}, {G::kSidetone, 3}, {G::kMirrowendHush, 4},
                  {G::kRestartNote, 5}},
                 groups({G::kEdr, G::kHighQualityA2dp, G::kSidetone, G::kMirrowendHush})});
    const GroupSet fourFlags = groups({G::kVoxIntercom, G::kVoxPhone, G::kEdr, G::kHighQualityA2dp});
    t.push_back({{0x4110, 0x4111, 0x4112, 0x4113}, -1, 0, {7, 5},
                 {{G::kEdr, 1}, {G::kHighQualityA2dp, 2}, {G::kRestartNote, 7}}, fourFlags});
    t.push_back({{0x4120}, -1, 0, {7, 5},
                 {{G::kEdr, 1}, {G::kHighQualityA2dp, 2}, {G::kSidetone, 3}, {G::kMirrowendHush, 4},
                  {G::kAutoGainControl, 5}, {G::kRestartNote, 7}},
                 groups({G::kVoxIntercom, G::kVoxPhone, G::kEdr, G::kHighQualityA2dp, G::kSidetone,
                         G::kMirrowendHush, G::kAutoGainControl})});
    t.push_back({{0x6420, 0x6470, 0x6460, 0x6480, 0x6490, 0x6440, 0x6450}, -1, 0, {6, 2},
                 {{G::kVoxPhone, 1}, {G::kEdr, 2}}, groups({G::kVoxPhone, G::kEdr})});
    t.push_back({{0x6430}, -1, 0, {6, 2}, {{G::kVoxPhone, 1}}, groups({G::kVoxPhone})});

    const std::vector<int> family4D05 = {0x4D05, 0x4D35, 0x4D55, 0x4D15, 0x4D45, 0x4D65};
    // Three ranges for this family: 1.1 takes this entry, 1.2 up to just below 2.0 the three-row
    // one, and 2.0 onwards the four-row one.
    t.push_back({family4D05, 1, 2, {6.5, 5},
                 {{G::kVoxPhone, 1}, {G::kEdr, 2}, {G::kOnboardAudioNote, 3}, {G::kPlc, 4.5}, {G::kRestartNote, 7}},
                 groups({G::kVoxIntercom, G::kVoxPhone, G::kEdr, G::kPlc})});
    const std::vector<GroupPlacement> threeRows = {
        {G::kVoxPhone, 1}, {G::kEdr, 2}, {G::kHighQualityA2dp, 3}, {G::kRestartNote, 7}};
    const std::vector<GroupPlacement> fourRows = {
        {G::kVoxPhone, 1}, {G::kEdr, 2}, {G::kHighQualityA2dp, 3}, {G::kSidetone, 4}, {G::kRestartNote, 7}};
    t.push_back({family4D05, 2, 0, {6, 2}, threeRows, fourFlags});
    t.push_back({family4D05, -1, 0, {6, 2}, fourRows, fiveFlags});

    t.push_back({{0x4D16, 0x4D06, 0x4D86}, -1, 0, {6, 2}, fourRows,
                 groups({G::kVoxPhone, G::kEdr, G::kHighQualityA2dp, G::kSidetone})});
    t.push_back({{0x4D76}, -1, 0, {7, 2}, fiveRows, fiveFlags});
    t.push_back({{0x4D85}, -1, 0, {6, 2}, fourRows, fiveFlags});
    t.push_back({{0x4020, 0x2310, 0x2010, 0x2011, 0x2110, 0x2210, 0x4030, 0x4010}, -1, 0, {6, 2}, threeRows,
                 fourFlags});
    t.push_back({{0x4021, 0x2120}, -1, 0, {6, 2}, {{G::kVoxPhone, 1}, {G::kRestartNote, 7}}, groups({G::kVoxPhone})});
    // No check states here; the final true makes FindFixedControlsLayout show the gain and
    // time-out groups without giving them a row.
    t.push_back({{0x5210}, -1, 0, {4, 5}, {{G::kRestartNote, 7}}, {}, true});
    return t;
}

// Built on first use and never changed afterwards, so the pointers findFixed returns stay valid.
const std::vector<FixedEntry>& fixedTable() {
    static const std::vector<FixedEntry> table = buildFixedTable();
    return table;
}

bool has(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Returns the first entry that lists the product and whose limit lies above the recognized
// firmware. For 0x4D10 with firmware 4.5, the limits 4.0, 4.1 and 4.2 fail and the 5.0 entry is
// returned. Null means the product is not in the table.
const FixedEntry* findFixed(int productId, const CDeviceData& recognized) {
    for (const FixedEntry& e : fixedTable()) {
        if (!has(e.products, productId)) continue;
        if (e.belowMajor < 0 || recognized.CompareFirmwareVersion(e.belowMajor, e.belowMinor) < 0) return &e;
    }
    return nullptr;
}

// A product appears once per firmware range in the table, so duplicates are dropped here. The
// ascending order is what the binary search in FindPageForm needs.
std::vector<int> sortedFixedProducts() {
    std::vector<int> ids;
    for (const FixedEntry& e : fixedTable())
        for (int id : e.products)
            if (!has(ids, id)) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The products whose page is the settings list, ascending.
constexpr auto kListProducts = std::to_array<int>({
    0x2030, 0x3030, 0x3032, 0x3040, 0x3050, 0x3052, 0x3060, 0x3070, 0x3072, 0x3080, 0x3082, 0x3085, 0x3110, 0x3112,
    0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128, 0x3130, 0x3132, 0x3134, 0x3136, 0x3140, 0x3142, 0x3144,
    0x3146, 0x3148, 0x3150, 0x3152, 0x3154, 0x3156, 0x3162, 0x3170, 0x3210, 0x3211, 0x3212, 0x3213, 0x3214, 0x3215,
    0x3216, 0x3217, 0x3218, 0x3221, 0x3232, 0x3240, 0x3260, 0x3264, 0x3300, 0x3310, 0x3320, 0x3330, 0x3340, 0x3341,
    0x3350, 0x3360, 0x3370, 0x3400, 0x3500, 0x3540, 0x3560, 0x3570, 0x3900, 0x4023, 0x4050, 0x4210, 0x4310, 0x4330,
    0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610, 0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426,
    0x5428, 0x5430, 0x5432, 0x5434, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444, 0x5445, 0x5510, 0x5520, 0x5522, 0x5524,
    0x5526, 0x5530, 0x5532, 0x5534, 0x5536, 0x5550, 0x5552, 0x5553, 0x5560, 0x5562, 0x5564, 0x5570, 0x5576, 0x5580,
    0x5590, 0x5591, 0x5592, 0x5593, 0x5594, 0x5595, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5622, 0x5623, 0x5624,
    0x5710, 0x5720, 0x5910, 0x5920, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6020, 0x6022, 0x6024, 0x6026, 0x6028,
    0x6030, 0x6032, 0x6034, 0x6036, 0x6038, 0x6039, 0x6112, 0x6114, 0x6210, 0x6310, 0x6320, 0x6322, 0x6330, 0x6335,
    0x6340, 0x6400, 0x6461, 0x6481, 0x6491, 0x6500, 0x6510, 0x6600, 0x6610, 0x6700, 0x6800, 0x6801, 0x6802, 0x6803,
    0x6804, 0x6805, 0x6810, 0x6811, 0x6812, 0x6815, 0x6900,
});

// The list products that move DEFAULT and CANCEL, by grid.
const std::vector<int> kButtonsRow0Of6x2 = {0x6461, 0x6481, 0x6700, 0x3340, 0x3341, 0x3400, 0x5590, 0x3085, 0x6900,
                                            0x3350, 0x3360, 0x3370, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444, 0x5445,
                                            0x5595, 0x5591, 0x5592, 0x5593, 0x5594, 0x4023, 0x6322, 0x3052, 0x3072,
                                            0x3082, 0x6038, 0x6039, 0x6600, 0x6610, 0x6491};
// Both button lists are unsorted and searched one by one, so new ids can go anywhere. 0x4210 is in
// neither, because its grid depends on the firmware.
const std::vector<int> kButtonsRow0Of7x5 = {
    0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5520, 0x3300, 0x5424, 0x5434, 0x5428, 0x5430, 0x5432, 0x5426, 0x6112,
    0x6114, 0x5534, 0x6310, 0x6340, 0x3070, 0x3080, 0x6320, 0x6335, 0x6330, 0x5526, 0x5720, 0x5510, 0x5580, 0x5576,
    0x5570, 0x6020, 0x6022, 0x6024, 0x6010, 0x6018, 0x6012, 0x6014, 0x6016, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034,
    0x6036, 0x5530, 0x5532, 0x5550, 0x3116, 0x3118, 0x3136, 0x3130, 0x3142, 0x3128, 0x3124, 0x3126, 0x3144, 0x3152,
    0x3127, 0x3170, 0x3134, 0x3162, 0x3900, 0x3260, 0x3264, 0x3132, 0x3210, 0x3218, 0x3221, 0x3214, 0x3217, 0x3212,
    0x3216, 0x3211, 0x3215, 0x3232, 0x3240, 0x3156, 0x3213, 0x3148, 0x3154, 0x3320, 0x3310, 0x3330, 0x3110, 0x3146,
    0x3140, 0x3112, 0x3114, 0x5710, 0x5623, 0x5622, 0x5624, 0x5524, 0x5536, 0x5522, 0x3030, 0x3032, 0x3050, 0x3060,
    0x3040, 0x6210, 0x6400, 0x5910, 0x5920};

}  // namespace

// Gives the top of a control centred within its row. With a page height of 170, margin 5, row
// count 7, row 1 and control height 14, the page is split into 8 rows of 20; the slack is 6, so
// the top is 5 + 20 + 3 = 28.
int RowTop(const RowGrid& grid, int pageHeight, double row, int controlHeight) {
    // A page is divided into at least 8 rows, so grids with a row count of 6 or 7 and the same
    // margin space their rows alike. Larger counts, such as 9.5, make the rows tighter.
    const double rows = grid.rowCount < 8 ? 8 : grid.rowCount;
    const double h = (pageHeight - 2.0 * grid.margin) / rows;
    // A control taller than its row starts at the row's top edge instead of being moved up into
    // the row above.
    const double slack = std::max(0.0, h - controlHeight);
    return static_cast<int>(std::trunc(grid.margin + h * row + slack / 2));
}

// The fixed form is tested first, so it would win for a product in both lists. Firmware plays no
// part here. Both lists must be in ascending order, or the binary searches would miss products.
PageForm FindPageForm(int productId) {
    const auto fixed = FixedControlProducts();
    if (std::binary_search(fixed.begin(), fixed.end(), productId)) return PageForm::kFixedControls;
    if (std::binary_search(kListProducts.begin(), kListProducts.end(), productId)) return PageForm::kSettingsList;
    return PageForm::kNone;
}

// The span points into a static vector that is filled once, so callers may hold on to it.
std::span<const int> FixedControlProducts() {
    static const std::vector<int> ids = sortedFixedProducts();
    return ids;
}

std::span<const int> SettingsListProducts() { return kListProducts; }

// Copies the matching entry into a layout the caller owns and works out the visible groups. An
// empty result means the product has no fixed form.
std::optional<FixedControlsLayout> FindFixedControlsLayout(int productId, const CDeviceData& recognized) {
    const FixedEntry* e = findFixed(productId, recognized);
    if (!e) return std::nullopt;
    FixedControlsLayout out;
    out.grid = e->grid;
    out.placements = e->placements;
    out.checkStates = e->checks;
    for (const GroupPlacement& p : e->placements) out.visible.Add(p.group);
    // Added for every product, since some entries, such as those for 0x6420 and 0x6430, do not
    // place the restart note. It is then visible without a row in placements.
    out.visible.Add(G::kRestartNote);
    if (e->gainAndTimeout) out.visible.Add(G::kRadioTransmitGain).Add(G::kAudioChannelTimeout);
    return out;
}

// Gives the grid for placing the page's buttons. A fixed-form product uses the grid of its own
// layout, so buttons and groups share the same rows; list products use the lists above. An empty
// result means that no grid is defined for the product.
std::optional<RowGrid> FindButtonGrid(int productId, const CDeviceData& recognized) {
    if (const FixedEntry* e = findFixed(productId, recognized)) return e->grid;
    if (has(kButtonsRow0Of6x2, productId)) return RowGrid{6, 2};
    if (productId == 0x4210) {
        // The limits are tested in rising order: firmware 1.0 gets the first grid, 1.1 the second,
        // and 1.2 or later the third.
        if (recognized.CompareFirmwareVersion(1, 1) < 0) return RowGrid{4, 5};
        if (recognized.CompareFirmwareVersion(1, 2) < 0) return RowGrid{6, 5};
        return RowGrid{7, 5};
    }
    if (has(kButtonsRow0Of7x5, productId)) return RowGrid{7, 5};
    return std::nullopt;
}

// Decides for both IsGroupEnabled and StoreGroupChoice where a group's state lives. The same four
// products have their word 0 bits set by AdjustDefaultsForProduct, so a change to this list
// concerns that table too.
bool KeepsFlagsInWord0(int productId) {
    return productId == 0x4D16 || productId == 0x4D06 || productId == 0x4D76 || productId == 0x4D86;
}

namespace {

// The bit of basic word 0 that holds a group for the word-0 products (-1: none), and whether a set bit means off.
struct Word0Bit {
    // A negative value sends the caller to the separate record field instead.
    int bit;
    bool setMeansOff;
};

// The bit numbers and the reversed sense of EDR match the bits that AdjustDefaultsForProduct
// writes for these products, so the two must change together.
Word0Bit word0Bit(int productId, G group) {
    switch (group) {
        case G::kVoxPhone: return {0, false};
        // Only 0x4D76 has a bit for this group; the other three products fall back to the
        // m_nIntercomVOX field.
        case G::kVoxIntercom: return {productId == 0x4D76 ? 1 : -1, false};
        case G::kEdr: return {2, true};
        case G::kHighQualityA2dp: return {5, false};
        case G::kSidetone: return {8, false};
        default: return {-1, false};
    }
}

// Maps a group to its record field. As a template it serves both callers: a const record yields a
// pointer to const for reading, a mutable one a pointer that can be written through. Groups
// without an on/off state, such as the restart note, yield null.
template <class Record>
auto flagOf(Record& d, G group) -> decltype(&d.m_nEDR) {
    switch (group) {
        case G::kVoxPhone: return &d.m_nHandsfreeVOX;
        case G::kVoxIntercom: return &d.m_nIntercomVOX;
        case G::kEdr: return &d.m_nEDR;
        case G::kPlc: return &d.m_nPLC;
        case G::kHighQualityA2dp: return &d.m_nBitpoolRate;
        case G::kMicrophoneBoosting: return &d.m_nMicrophoneBoost;
        case G::kSidetone: return &d.m_nSidetone;
        case G::kMirrowendHush: return &d.m_nMirrowendHush;
        case G::kAutoGainControl: return &d.m_nAutoGainControl;
        default: return nullptr;
    }
}

// EDR, Mirrowend Hush and Auto Gain Control hold 1 while switched off.
bool isOffFlag(G group) { return group == G::kEdr || group == G::kMirrowendHush || group == G::kAutoGainControl; }

}  // namespace

// Reads whether a group is switched on, hiding where the state is stored and whether 1 means on or
// off. A group without a stored state counts as off.
bool IsGroupEnabled(const CDeviceData& record, int productId, FixedGroup group) {
    if (KeepsFlagsInWord0(productId)) {
        const Word0Bit b = word0Bit(productId, group);
        if (b.bit >= 0) {
            const bool set = (record.m_naBasicSettingWujarn[0] >> b.bit) & 1;
            // With word 0 at 0x0005, bits 0 and 2 are set: VOX Phone is on, while EDR is off
            // because its set bit means off.
            return set != b.setMeansOff;
        }
    }
    const int* flag = flagOf(record, group);
    if (!flag) return false;
    // Any nonzero value counts as on for an ordinary field, and as off for a reversed one.
    return isOffFlag(group) ? *flag == 0 : *flag != 0;
}

// The counterpart of IsGroupEnabled: it picks the same storage, so a stored choice reads back
// unchanged. Groups without a stored state are ignored.
void StoreGroupChoice(CDeviceData& record, int productId, FixedGroup group, bool enable) {
    if (KeepsFlagsInWord0(productId)) {
        const Word0Bit b = word0Bit(productId, group);
        if (b.bit >= 0) {
            int& word = record.m_naBasicSettingWujarn[0];
            // The bit is set when the choice and the bit's sense differ. Enabling EDR compares
            // true with true, so its bit is cleared; disabling it sets the bit.
            if (enable != b.setMeansOff) word |= 1 << b.bit;
            else word &= ~(1 << b.bit);
            // Leaves the separate field as it was; for these groups IsGroupEnabled does not look
            // at it.
            return;
        }
    }
    // Stores exactly 0 or 1: enabling sidetone writes 1, enabling EDR writes 0.
    if (int* flag = flagOf(record, group)) *flag = (enable != isOffFlag(group)) ? 1 : 0;
}

// Turns a choice index into the stored code. Index 1 and any index outside 0 to 2 give 15.
int RadioTransmitGainCode(int index) {
    switch (index) {
        case 0: return 12;
        case 2: return 17;
        default: return 15;
    }
}

// The reverse of RadioTransmitGainCode: 12, 15 and 17 give back 0, 1 and 2. Any other code reads
// as 1, so storing that index again writes 15.
int MapDeviceType(int code) {
    switch (code) {
        case 12: return 0;
        case 17: return 2;
        default: return 1;
    }
}

// Accepts one or two decimal digits and nothing else; signs, spaces and letters give an empty
// result. A leading zero is allowed, so "07" is read as 7 before the range check.
std::optional<int> ParseAudioChannelTimeout(std::string_view text) {
    // The length limit also keeps the value at 99 or less, so the sum below cannot overflow.
    if (text.empty() || text.size() > 2) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    // Both limits are themselves valid values.
    if (value < kAudioChannelTimeoutMin || value > kAudioChannelTimeoutMax) return std::nullopt;
    return value;
}

// The one exception moves 30 units from the second column to the third; the total stays 510 in
// both cases.
ListColumnWidths FindListColumnWidths(int productId, int language) {
    if (productId == 0x5510 && language == 8) return {30, 280, 200};
    return {30, 310, 170};
}

}  // namespace zt::settings
