#include <gtest/gtest.h>

#include "core/device/backup_failure.h"

using zt::device::RestartsUpdateAfterBackupFailure;

TEST(BackupFailure, RestartPerProduct) {
    struct Case {
        int id;
        bool restarts;
    } cases[] = {
        {0x3020, true},  // the action camera: hold, then restart
        {0x3010, true},  {0x4D10, true},  {0x4D05, true},  {0x2010, true},  {0x2030, false},  // first of the list
        {0x6900, false},  // last of the list
        {0x4D06, false}, {0x5345, false}, {0x5510, false}, {0x6815, false}, {0x6814, true},  // between two listed ids
        {0x0000, true},  {0x13030, true},  // not cut to 16 bits
        {-1, true},
    };
    for (const Case& c : cases) EXPECT_EQ(RestartsUpdateAfterBackupFailure(c.id), c.restarts) << std::hex << c.id;
}

TEST(BackupFailure, ListHoldsEveryNoRestartProduct) {
    int noRestart = 0;
    for (int id = 0; id <= 0xFFFF; ++id) noRestart += RestartsUpdateAfterBackupFailure(id) ? 0 : 1;
    EXPECT_EQ(noRestart, 183);
}
