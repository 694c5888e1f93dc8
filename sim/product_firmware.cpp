/*
 * Looks up the firmware version a simulated product reports in a table sorted by product id, and
 * parses a version given as text. Both yield a SimFirmware, whose default of 1.0 stands for
 * products without a table entry.
 */
#include "sim/product_firmware.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace zt::sim {

namespace {

struct Entry {
    std::uint16_t productId;
    std::uint8_t major;
    std::uint8_t minor;
};

// Sorted by product id. The versions are the latest firmware limits of the settings lists, the factory defaults,
// the setting pages and the settings writes of each product; a product not listed has none.
constexpr Entry kNewest[] = {
    {0x3110, 3, 1}, {0x3112, 3, 3}, {0x3114, 3, 0}, {0x3132, 1, 1}, {0x3134, 1, 1}, {0x3210, 1, 1}, {0x3211, 1, 1},
    {0x3212, 1, 1}, {0x3214, 1, 1}, {0x3215, 1, 1}, {0x3216, 1, 1}, {0x3217, 1, 1}, {0x3218, 1, 1}, {0x3221, 1, 1},
    {0x3264, 1, 1}, {0x3500, 2, 2}, {0x3560, 1, 1}, {0x3570, 1, 1}, {0x4210, 2, 5}, {0x4D05, 1, 3}, {0x4D10, 4, 3},
    {0x4D15, 1, 3}, {0x4D20, 4, 3}, {0x4D30, 4, 3}, {0x4D35, 1, 3}, {0x4D40, 4, 3}, {0x4D45, 1, 3}, {0x4D50, 4, 3},
    {0x4D55, 1, 3}, {0x4D65, 1, 3}, {0x5010, 4, 3}, {0x5020, 4, 3}, {0x5030, 4, 3}, {0x5040, 4, 3}, {0x5050, 4, 3},
    {0x5060, 4, 3}, {0x5061, 4, 3}, {0x5070, 4, 3}, {0x5080, 4, 3}, {0x5410, 2, 0}, {0x5510, 3, 0}, {0x5520, 2, 0},
    {0x5526, 2, 0}, {0x5530, 2, 1}, {0x5550, 2, 0}, {0x5570, 1, 4}, {0x5580, 2, 6}, {0x5610, 2, 0}, {0x5611, 2, 0},
    {0x5612, 2, 0}, {0x5620, 2, 0}, {0x5621, 2, 0}, {0x5622, 1, 1}, {0x5623, 1, 1}, {0x5624, 1, 1}, {0x5710, 1, 2},
};

// The binary search in NewestFirmwareOf() depends on this order, so a row inserted in the wrong
// place stops the build.
static_assert(std::is_sorted(std::begin(kNewest), std::end(kNewest),
                             [](const Entry& a, const Entry& b) { return a.productId < b.productId; }));

// One to three digits with a value up to 255: "007" gives 7, while "256", "-1" and "+1" are
// refused. from_chars stops at the first character it cannot use, so the end check is what rejects
// "1a".
std::optional<int> versionNumber(std::string_view text) {
    if (text.empty() || text.size() > 3) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > 255) return std::nullopt;
    return value;
}

}  // namespace

SimFirmware NewestFirmwareOf(std::uint16_t productId) {
    const auto it = std::lower_bound(std::begin(kNewest), std::end(kNewest), productId,
                                     [](const Entry& e, std::uint16_t id) { return e.productId < id; });
    // lower_bound gives the first id not below the one asked for: 0x4210 is found and gives 2.5,
    // while 0x4211 lands on 0x4D05 and falls back to 1.0.
    if (it == std::end(kNewest) || it->productId != productId) return {};
    return {it->major, it->minor};
}

// Splits at the first point, so "1.2.3" leaves "2.3" as the minor part, which versionNumber()
// refuses.
std::optional<SimFirmware> ParseSimFirmware(std::string_view text) {
    const auto point = text.find('.');
    if (point == std::string_view::npos) return std::nullopt;
    const auto major = versionNumber(text.substr(0, point));
    const auto minor = versionNumber(text.substr(point + 1));
    if (!major || !minor) return std::nullopt;
    return SimFirmware{*major, *minor};
}

}  // namespace zt::sim
