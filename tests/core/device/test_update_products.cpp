// The id lists of the update paths, the progress groups and the phase budgets name known products under their
// names, and agree with one another and with the product record.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "core/device/product_table.h"
#include "core/device/update_products.h"

using namespace zt::device;

namespace {

// The product an id of a list belongs to: its own entry; for a 20-bit catalogue id, the entry of the 16-bit id it
// extends; for the passenger module of the two-module unit, the unit's entry.
const ProductInfo* ownerOf(int id) {
    if (id == kTwoModuleSecondModuleId) return FindProduct(kTwoModuleProductId);
    if (id > 0xFFFF) return FindProduct(id >> 4);
    return FindProduct(id);
}

}  // namespace

TEST(UpdateProducts, EveryListedIdIsAKnownProductUnderItsName) {
    for (const NamedProductList& list : UpdateProductLists()) {
        EXPECT_FALSE(list.ids.empty()) << list.fact;
        std::map<int, int> seen;
        for (const NamedProductId& entry : list.ids) {
            const ProductInfo* product = ownerOf(entry.id);
            ASSERT_NE(product, nullptr) << list.fact << " " << std::hex << entry.id;
            EXPECT_EQ(std::string(entry.name), product->displayName) << list.fact << " " << std::hex << entry.id;
            EXPECT_EQ(++seen[entry.id], 1) << list.fact << " names " << std::hex << entry.id << " twice";
        }
    }
}

TEST(UpdateProducts, PathsAndGroupsAgreeWithTheProductRecord) {
    for (const ProductInfo& p : Products()) {
        const UpdatePath path = GetUpdatePath(p.id);
        // A unit of the chip vendor's DFU family is updated by the DFU library, never by a transfer thread.
        if (p.Has(kUsbDfuFamily)) {
            EXPECT_FALSE(IsThreadPath(path)) << std::hex << p.id;
        }
        // The hold prompt and the long transfer pace a transfer thread: their products are on a thread path.
        if (IsHoldPromptProduct(p.id) || IsLongTransferProduct(p.id)) {
            EXPECT_TRUE(IsThreadPath(path)) << std::hex << p.id;
        }
        EXPECT_EQ(IsPlainHidProduct(p.id), path == UpdatePath::Versioned || path == UpdatePath::Plain)
            << std::hex << p.id;
    }
}

TEST(UpdateProducts, NoIdIsOnTwoPaths) {
    // The paths are tested in order and the first match wins: an id on a second path would never reach it.
    std::map<int, std::string> pathOf;
    int lists = 0;
    for (const NamedProductList& list : UpdateProductLists()) {
        const std::string fact = list.fact;
        if (fact.size() < 5 || fact.compare(fact.size() - 4, 4, "path") != 0) continue;
        ++lists;
        for (const NamedProductId& entry : list.ids) {
            const auto [at, inserted] = pathOf.emplace(entry.id, fact);
            EXPECT_TRUE(inserted) << std::hex << entry.id << " on " << at->second << " and " << fact;
        }
    }
    EXPECT_EQ(lists, 13);
}

TEST(UpdateProducts, HoldPromptProductsAreTheTwoButtonOnesAndTheCameraGroupLessItsLoaders) {
    // The list the rule replaced: the four two-button products and the 54 one-button ones.
    constexpr int kHoldPrompt[] = {0x4D06, 0x4D16, 0x4D76, 0x4D86, 0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3070,
                                   0x3080, 0x3300, 0x3310, 0x3330, 0x4050, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432,
                                   0x5434, 0x5510, 0x5520, 0x5522, 0x5524, 0x5526, 0x5530, 0x5532, 0x5534, 0x5536,
                                   0x5550, 0x5560, 0x5562, 0x5564, 0x5570, 0x5576, 0x5580, 0x5610, 0x5611, 0x5612,
                                   0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x5710, 0x5720, 0x5910, 0x5920, 0x6112,
                                   0x6114, 0x6210, 0x6310, 0x6320, 0x6330, 0x6335, 0x6340, 0x6400};
    static_assert(std::size(kHoldPrompt) == 58);
    for (int id = 0; id <= 0xFFFF; ++id) {
        const bool listed = std::find(std::begin(kHoldPrompt), std::end(kHoldPrompt), id) != std::end(kHoldPrompt);
        EXPECT_EQ(IsHoldPromptProduct(id), listed) << std::hex << id;
    }
}
