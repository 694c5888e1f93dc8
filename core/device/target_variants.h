#pragma once
// Which found product counts as the one the user is looking for: the product itself, or a later edition of it
// that enumerates with an id of its own.

namespace zt::device {

// True when a recognised product nProductId is the target product nTargetId, or one of its known variants.
bool IsTargetProduct(int nTargetId, int nProductId);

}  // namespace zt::device
