#pragma once
// CRC-16/XMODEM, the check the maker's devices compute over firmware chunks and whole blocks: polynomial 0x1021,
// most significant bit first, no reflection and no final XOR. Started from 0, the nine ASCII digits "123456789"
// give 0x31C3. The CRC of a buffer a continued over a buffer b equals the CRC of a followed by b.
#include <cstddef>
#include <cstdint>
#include <span>

namespace zt::support {

// The CRC from crc over the bytes; an empty buffer returns crc unchanged.
std::uint16_t Crc16XmodemUpdate(std::uint16_t crc, std::span<const std::uint8_t> bytes);
inline std::uint16_t Crc16Xmodem(std::span<const std::uint8_t> bytes) { return Crc16XmodemUpdate(0, bytes); }

}  // namespace zt::support
