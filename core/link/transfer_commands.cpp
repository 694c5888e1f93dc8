/*
 * Fills in the firmware transfer's reports in place, and reads back the CRC an Airoha device
 * answers with. Lengths and CRCs are split into bytes by hand, so the layout does not depend on
 * the host's byte order.
 */
#include "core/link/transfer_commands.h"

#include <algorithm>

namespace zt::link {

void PutDataChunk(std::span<std::uint8_t> report, std::uint8_t command, std::span<const std::uint8_t> chunk) {
    // The subtraction is unsigned, so the report must hold at least kChunkDataAt bytes.
    const std::size_t n = std::min(chunk.size(), report.size() - kChunkDataAt);
    report[0] = 1;
    report[1] = command;
    // A full chunk of 1019 bytes (0x03FB) gives 0x03, then 0xFB.
    report[2] = static_cast<std::uint8_t>(n >> 8);
    report[3] = static_cast<std::uint8_t>(n & 0xFF);
    std::copy_n(chunk.begin(), n, report.begin() + kChunkDataAt);
}

void PutAirohaDataChunk(AirohaReport& report, std::span<const std::uint8_t> chunk) {
    const std::size_t n = std::min(chunk.size(), kMaxChunkAiroha);
    report[0] = 1;
    report[2] = AIROHA_BLOCK_DATA;
    report[3] = static_cast<std::uint8_t>(n);
    std::copy_n(chunk.begin(), n, report.begin() + kChunkDataAt);
}

void PutCrcCommand(CommandReport& report, std::uint8_t command, std::uint16_t crc) {
    report[0] = 1;
    report[1] = command;
    report[2] = 0;
    report[3] = 2;
    report[4] = static_cast<std::uint8_t>(crc & 0xFF);
    report[5] = static_cast<std::uint8_t>(crc >> 8);
}

void PutAirohaVerifyAll(AirohaReport& report, std::uint16_t crc) {
    report[0] = 1;
    report[2] = AIROHA_VERIFY_ALL;
    report[3] = 0;
    report[4] = 2;
    report[5] = static_cast<std::uint8_t>(crc & 0xFF);
    report[6] = static_cast<std::uint8_t>(crc >> 8);
}

// Answer bytes 0x34, 0x12 give 0x1234.
std::uint16_t AirohaEchoedCrc(const AirohaReport& answer) {
    return static_cast<std::uint16_t>(answer[kAirohaAnswerPayload] | (answer[kAirohaAnswerPayload + 1] << 8));
}

}  // namespace zt::link
