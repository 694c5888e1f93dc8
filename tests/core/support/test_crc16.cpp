/*
 * Pins down a CRC-16 that starts from 0 and can be continued piece by piece, using text or raw
 * bytes as input.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "core/support/crc16.h"

using namespace zt::support;

namespace {
// The view does not own its bytes, so the text must outlive it; string literals do.
std::span<const std::uint8_t> bytesOf(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}
}  // namespace

TEST(Crc16Xmodem, CheckValueEmptyBufferAndContinuation) {
    EXPECT_EQ(Crc16Xmodem(bytesOf("123456789")), 0x31C3);
    EXPECT_EQ(Crc16Xmodem({}), 0);
    // No input leaves the running value as it was, so empty pieces are harmless.
    EXPECT_EQ(Crc16XmodemUpdate(0x1234, {}), 0x1234);
    // Continued over the rest, the CRC of a piece is that of the whole.
    EXPECT_EQ(Crc16XmodemUpdate(Crc16Xmodem(bytesOf("1234")), bytesOf("56789")), 0x31C3);
}

// A receiver can run the CRC over data and checksum together and compare with 0. This works only
// with the high byte first.
TEST(Crc16Xmodem, DataFollowedByItsCrcHighByteFirstChecksToZero) {
    std::vector<std::uint8_t> data{0x00, 0xFF, 0x80, 0x01, 0x7E};
    const std::uint16_t crc = Crc16Xmodem(data);
    data.push_back(static_cast<std::uint8_t>(crc >> 8));
    data.push_back(static_cast<std::uint8_t>(crc));
    EXPECT_EQ(Crc16Xmodem(data), 0);
}
