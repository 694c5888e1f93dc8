#pragma once
// The reports of the firmware transfer: data chunks in the three report forms and the CRC commands that guard
// them. A builder sets only the bytes it names, so a writer that reuses one report across commands keeps the
// bytes that no command names (the device ignores them); a writer that wants a clean report clears it first.
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/link/hid_transport.h"

namespace zt::link {

inline constexpr std::size_t kChunkDataAt = 4;
// The largest chunk of each form: the report less its four leading bytes.
inline constexpr std::size_t kMaxChunk = kCommandReportSize - kChunkDataAt;  // 1019
inline constexpr std::size_t kMaxChunk65 = kReport65Size - kChunkDataAt;  // 61
inline constexpr std::size_t kMaxChunkAiroha = kAirohaReportSize - kChunkDataAt;  // 58
// The Quov module and the voice chip behind it take chunks of the Airoha form's size in 1023-byte reports.
inline constexpr std::size_t kModuleChunk = kMaxChunkAiroha;

// Airoha commands of the firmware transfer (byte 2 of the 62-byte report).
inline constexpr std::uint8_t AIROHA_BLOCK_START = 5;
inline constexpr std::uint8_t AIROHA_BLOCK_DATA = 6;
inline constexpr std::uint8_t AIROHA_DFU_FINISH = 8;
inline constexpr std::uint8_t AIROHA_GET_DFU_RESULT = 10;
inline constexpr std::uint8_t AIROHA_VERIFY_ALL = 91;

// The length of the chunk that starts at offset of a total-byte image.
constexpr std::size_t ChunkLength(std::size_t total, std::size_t offset, std::size_t maxChunk) {
    return offset >= total ? 0 : (total - offset < maxChunk ? total - offset : maxChunk);
}

// A data chunk of the 1023-byte or 65-byte form: report id 1, the command (6, or 14 for the QCC writers' last
// chunk), the length most significant byte first in bytes 2-3, the data from byte 4. The chunk must fit.
void PutDataChunk(std::span<std::uint8_t> report, std::uint8_t command, std::span<const std::uint8_t> chunk);
// A data chunk of the Airoha form: command 6 in byte 2, the length in byte 3, the data from byte 4.
void PutAirohaDataChunk(AirohaReport& report, std::span<const std::uint8_t> chunk);
// Commands 90 and 91 of the 1023-byte form: payload length 2 in bytes 2-3, the CRC low byte first in bytes 4-5.
void PutCrcCommand(CommandReport& report, std::uint8_t command, std::uint16_t crc);
// Command 91 of the Airoha form: byte 3 = 0, byte 4 = 2, the CRC low byte first in bytes 5-6.
void PutAirohaVerifyAll(AirohaReport& report, std::uint16_t crc);
// The CRC an Airoha device computed over the chunk it took: answer payload bytes 4-5, low byte first.
std::uint16_t AirohaEchoedCrc(const AirohaReport& answer);

}  // namespace zt::link
