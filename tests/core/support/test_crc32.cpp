#include <gtest/gtest.h>

#include <string>

#include "core/support/crc32.h"

using namespace zt::support;

TEST(Crc32, JamCrcCheckValueAndPieces) {
    const std::string check = "123456789";
    CCrc32 crc;
    crc.SetValue(0xFFFFFFFF);
    // CRC-32/JAMCRC check value, i.e. the bitwise NOT of the CRC-32 check value 0xCBF43926.
    EXPECT_EQ(crc.Update(check.data(), check.size()), 0x340BC6D9u);
    EXPECT_EQ(crc.Update(nullptr, 0), 0x340BC6D9u);

    CCrc32 pieces;
    pieces.SetValue(0xFFFFFFFF);
    pieces.Update(check.data(), 4);
    EXPECT_EQ(pieces.Update(check.data() + 4, 5), 0x340BC6D9u);
}
