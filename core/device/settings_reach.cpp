/*
 * Answers two questions about products whose settings are reached differently from the rest:
 * whether the settings pages are out of reach with the unit's firmware, and whether speed dial is
 * the sole page. Both public functions look the product up by id in one sorted table through find
 * and then judge by the row's reach. A product without a row counts as having its settings list,
 * so both answer false for it.
 */
#include "core/device/settings_reach.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace zt::device {

namespace {

enum class SettingsReach : std::uint8_t {
    kNone,  // no settings page
    kFromFirmware,  // the settings pages from firmware major.minor on
    kSpeedDialOnly,  // the speed-dial page only
};

struct SettingsReachRow {
    int id;
    SettingsReach reach;
    int major, minor;  // kFromFirmware
    const char* name;
};

// Sorted by id; a product in no row shows its settings list.
constexpr SettingsReachRow kRows[] = {
    {0x3010, SettingsReach::kNone, 0, 0, "Plenvarik"},
    {0x3020, SettingsReach::kNone, 0, 0, "JORVA"},
    {0x3500, SettingsReach::kFromFirmware, 2, 2, "+Quov"},
    {0x3550, SettingsReach::kNone, 0, 0, "+Quov Universal"},
    {0x3560, SettingsReach::kFromFirmware, 1, 1, "QuovPort Blue"},
    {0x3570, SettingsReach::kFromFirmware, 1, 1, "QuovPort Red"},
    {0x4111, SettingsReach::kSpeedDialOnly, 0, 0, "Vrim Audio MARQUO"},
    {0x4112, SettingsReach::kSpeedDialOnly, 0, 0, "Vrim! Audio Marquo2.0"},
    {0x5310, SettingsReach::kNone, 0, 0, "QIVO"},
    {0x5320, SettingsReach::kNone, 0, 0, "Marvoqin for Jessor-Kalvrond"},
    {0x5330, SettingsReach::kNone, 0, 0, "Marvoqin for Drosk Velquarn"},
    {0x5345, SettingsReach::kNone, 0, 0, "OZVE"},
    {0x6460, SettingsReach::kSpeedDialOnly, 0, 0, "Oskvar Tuqvel"},
    {0x6461, SettingsReach::kSpeedDialOnly, 0, 0, "Oskvar Tuqvel"},
    {0x6480, SettingsReach::kSpeedDialOnly, 0, 0, "Oskvar Zewmar"},
    {0x6481, SettingsReach::kSpeedDialOnly, 0, 0, "Oskvar Zewmar"},
    {0x6490, SettingsReach::kSpeedDialOnly, 0, 0, "Oskvar Xudrin"},
    {0x6491, SettingsReach::kSpeedDialOnly, 0, 0, "Oskvar Xudrin"},
    {0x6600, SettingsReach::kSpeedDialOnly, 0, 0, "Vozrand"},
    {0x6610, SettingsReach::kSpeedDialOnly, 0, 0, "WOLQ"},
    {0x6700, SettingsReach::kSpeedDialOnly, 0, 0, "Qofrane1-Lite"},
};

// find does a binary search, which needs the rows in ascending id order; a row put in the wrong
// place stops the build here. Two rows with the same id would pass this check, and find would
// return the first of them.
static_assert(std::is_sorted(std::begin(kRows), std::end(kRows),
                             [](const SettingsReachRow& a, const SettingsReachRow& b) { return a.id < b.id; }));

const SettingsReachRow* find(int nProductId) {
    // lower_bound gives the first row whose id is not below nProductId, which may be another
    // product's row or the end: 0x3510 lands on 0x3550, and the comparison below turns that into
    // nullptr.
    const auto* row = std::lower_bound(std::begin(kRows), std::end(kRows), nProductId,
                                       [](const SettingsReachRow& r, int id) { return r.id < id; });
    return row != std::end(kRows) && row->id == nProductId ? row : nullptr;
}

}  // namespace

bool SettingsPagesUnavailable(int nProductId, const CDeviceData& data) {
    const SettingsReachRow* row = find(nProductId);
    if (row == nullptr) return false;
    switch (row->reach) {
        case SettingsReach::kNone: return true;
        // The named version itself is enough: 0x3500 has no settings pages at 2.1 and has them
        // from 2.2 on.
        case SettingsReach::kFromFirmware: return data.CompareFirmwareVersion(row->major, row->minor) < 0;
        case SettingsReach::kSpeedDialOnly: return false;
    }
    return false;
}

bool OffersSpeedDialOnly(int nProductId) {
    const SettingsReachRow* row = find(nProductId);
    return row != nullptr && row->reach == SettingsReach::kSpeedDialOnly;
}

}  // namespace zt::device
