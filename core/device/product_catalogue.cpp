/*
 * Fetches a product's table row and returns one of its names.
 */
#include "core/device/product_catalogue.h"

#include "core/device/product_table.h"

namespace zt::device {

std::string GetProductName(int nProductId, bool bFileName) {
    const ProductInfo* product = FindProduct(nProductId);
    // Leaves before the null pointer could be read below.
    if (product == nullptr) return {};
    return bFileName ? product->fileName : product->displayName;
}

}  // namespace zt::device
