/*
 * Scans a small constant table for the DFU tag ids that may stand in for a product's own, and
 * defines the ids of the partner's edition.
 */
#include "core/device/dfu_editions.h"

#include <array>

#include "core/device/usb_product_ids.h"

namespace zt::device {

namespace {

struct AlternateTags {
    int product;
    const char* name;
    std::array<int, 2> tags;  // 0 ends the list
};

constexpr AlternateTags kAlternateTags[] = {
    {0x4D05, "TIRQ", {0x4D35}},    {0x4D55, "TIRQ", {0x4D35}},           {0x4D10, "QELVO", {0x4D30}},
    {0x4D40, "QELVO", {0x4D30}},   {0x4D45, "TIRQ-FM", {0x4D15}},        {0x4D65, "TIRQ-FM", {0x4D15}},
    {0x4D50, "QELVOR", {0x4D20}},  {0x5010, "DREVLO", {0x5061, 0x5060}}, {0x5060, "DREVLO", {0x5061, 0x5060}},
    {0x5020, "DREVLOS", {0x5070}}, {0x5030, "DREVLOH", {0x5080}},        {0x5050, "DREVLOH-FM", {0x5040}},
};

}  // namespace

std::span<const int> AlternateDfuTagIds(int nProductId) {
    for (const AlternateTags& row : kAlternateTags) {
        if (row.product != nProductId) continue;
        // The first tag counts as present, so only the second is tested: 0x4D05 yields just
        // 0x4D35, while 0x5010 yields 0x5061, then 0x5060.
        const std::size_t count = row.tags[1] != 0 ? 2 : 1;
        // The span points into the static table, so it stays valid after the return.
        return {row.tags.data(), count};
    }
    return {};
}

// DREVLO (0x5060) becomes Vrim Audio DREVLO (0x5011).
const PartnerEdition kPartnerEdition{0x5060, 0x5011, 0x5011 | kDfuTwinBit, "Vrim Audio DREVLO"};

}  // namespace zt::device
