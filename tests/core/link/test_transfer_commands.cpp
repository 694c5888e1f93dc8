/*
 * Checks how the bytes to send are cut into chunks and how chunk and CRC commands are laid out, by
 * filling reports and reading single bytes back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/link/transfer_commands.h"

using namespace zt::link;

TEST(TransferCommands, ChunkLengthsOfEachForm) {
    struct Row {
        std::size_t total, offset, max, expected;
    } rows[] = {
        {1019, 0, kMaxChunk, 1019},   {1020, 0, kMaxChunk, 1019},   {1020, 1019, kMaxChunk, 1},
        {59, 0, kMaxChunkAiroha, 58}, {59, 58, kMaxChunkAiroha, 1}, {0, 0, kMaxChunk, 0},
        {61, 0, kMaxChunk65, 61},     {10, 12, kMaxChunk, 0},
    };
    // The result is the smaller of what is left and the limit, and an offset past the end (12 of
    // 10) gives 0 instead of wrapping around.
    for (const Row& r : rows)
        EXPECT_EQ(ChunkLength(r.total, r.offset, r.max), r.expected) << r.total << "@" << r.offset;
}

TEST(TransferCommands, DataChunkPutsLengthHighByteFirstAndKeepsLaterBytes) {
    CommandReport report{};
    report.fill(0xAA);
    const std::vector<std::uint8_t> full(1019, 0x11);
    PutDataChunk(report, COMMAND_DATA_CHUNK, full);
    EXPECT_EQ(report[0], 1);
    EXPECT_EQ(report[1], COMMAND_DATA_CHUNK);
    EXPECT_EQ(report[2], 0x03);
    // 1019 is 0x03FB. The data starts at byte 4, so its last byte lands at 4 + 1018 = 1022.
    EXPECT_EQ(report[3], 0xFB);
    EXPECT_EQ(report[1022], 0x11);
    // A shorter chunk in the same report leaves the bytes after it as they were.
    const std::vector<std::uint8_t> one{0x22};
    PutDataChunk(report, 14, one);
    EXPECT_EQ(report[1], 14);
    EXPECT_EQ(report[2], 0);
    EXPECT_EQ(report[3], 1);
    EXPECT_EQ(report[4], 0x22);
    EXPECT_EQ(report[5], 0x11);
}

TEST(TransferCommands, CrcCommandsCarryTheirPayloadLengthAndTheCrcLowByteFirst) {
    CommandReport report{};
    PutCrcCommand(report, COMMAND_CRC_VERIFY_91, 0x31C3);
    EXPECT_EQ((std::vector<std::uint8_t>(report.begin(), report.begin() + 6)),
              (std::vector<std::uint8_t>{1, 91, 0, 2, 0xC3, 0x31}));

    AirohaReport airoha{};
    PutAirohaVerifyAll(airoha, 0x31C3);
    EXPECT_EQ(airoha[2], 91);
    EXPECT_EQ((std::vector<std::uint8_t>(airoha.begin() + 3, airoha.begin() + 7)),
              (std::vector<std::uint8_t>{0, 2, 0xC3, 0x31}));

    const std::vector<std::uint8_t> chunk(59, 7);
    PutAirohaDataChunk(airoha, chunk);
    EXPECT_EQ(airoha[2], AIROHA_BLOCK_DATA);
    // 59 bytes were given, and 58 is the largest chunk of this form in the table above.
    EXPECT_EQ(airoha[3], 58);

    AirohaReport answer{};
    answer[4] = 0xC3;
    answer[5] = 0x31;
    // The answer holds the CRC in bytes 4 and 5, one place earlier than the command sent, also low
    // byte first.
    EXPECT_EQ(AirohaEchoedCrc(answer), 0x31C3);
}
