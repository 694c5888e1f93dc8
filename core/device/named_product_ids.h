#pragma once
// Lists of product ids that a product fact names, each id with its product's name beside it, so that a list reads
// as the products it means and a check can hold every id against the product table.
#include <algorithm>
#include <span>

namespace zt::device {

struct NamedProductId {
    int id;
    const char* name;  // the product's display name
};

// A list under the name of the fact it holds.
struct NamedProductList {
    const char* fact;
    std::span<const NamedProductId> ids;
};

constexpr bool ListHolds(std::span<const NamedProductId> ids, int nProductId) {
    return std::any_of(ids.begin(), ids.end(), [&](const NamedProductId& n) { return n.id == nProductId; });
}

}  // namespace zt::device
