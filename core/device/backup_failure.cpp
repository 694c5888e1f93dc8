/*
 * Answers from a single product-table flag, inverted: a product that carries it gets false.
 */
#include "core/device/backup_failure.h"

#include "core/device/product_table.h"

namespace zt::device {

bool RestartsUpdateAfterBackupFailure(int nProductId) {
    return !ProductHas(nProductId, kNoUpdateRestartAfterBackupFailure);
}

}  // namespace zt::device
