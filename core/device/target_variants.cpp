#include "core/device/target_variants.h"

#include <algorithm>
#include <iterator>

namespace zt::device {

namespace {

// A found product that is a variant of the target the user chose. One way only: the target never stands in for
// its variant.
struct TargetVariant {
    int target;
    int found;
    const char* name;  // the product's name, the same for both ids
};

constexpr TargetVariant kTargetVariants[] = {
    {0x4D05, 0x4D35, "TIRQ"},    {0x4D05, 0x4D55, "TIRQ"},       {0x4D15, 0x4D45, "TIRQ-FM"},
    {0x4D15, 0x4D65, "TIRQ-FM"}, {0x5040, 0x5050, "DREVLOH-FM"}, {0x4D10, 0x4D30, "QELVO"},
    {0x4D10, 0x4D40, "QELVO"},   {0x4D20, 0x4D50, "QELVOR"},     {0x5010, 0x5060, "DREVLO"},
    {0x5010, 0x5061, "DREVLO"},  {0x5020, 0x5070, "DREVLOS"},    {0x5030, 0x5080, "DREVLOH"},
};

}  // namespace

bool IsTargetProduct(int nTargetId, int nProductId) {
    if (nProductId == nTargetId) return true;
    return std::any_of(std::begin(kTargetVariants), std::end(kTargetVariants),
                       [&](const TargetVariant& v) { return v.target == nTargetId && v.found == nProductId; });
}

}  // namespace zt::device
