#pragma once
// What acknowledging the notice that the settings backup before a firmware update failed does per product.

namespace zt::device {

// True when the OK of the backup-failure notice starts the firmware update again from its dispatch step; false for
// the products whose transfer simply goes on once the notice is acknowledged.
bool RestartsUpdateAfterBackupFailure(int nProductId);

}  // namespace zt::device
