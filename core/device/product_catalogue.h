#pragma once
#include <string>

namespace zt::device {

// The display name of a product id, or with bFileName its file identifier (the stem of its settings backup
// archive and the product field of the server's lists). Empty for an id the catalogue does not hold.
std::string GetProductName(int nProductId, bool bFileName);

}  // namespace zt::device
