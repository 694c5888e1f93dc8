// The id lists of the update paths, the progress groups and the phase budgets name known products under their
// names, and agree with one another and with the product record.
#include <gtest/gtest.h>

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
