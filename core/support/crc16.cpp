#include "core/support/crc16.h"

#include <array>

namespace zt::support {

namespace {

// Entry i: the register after i << 8 went through eight steps of the polynomial.
constexpr std::array<std::uint16_t, 256> makeTable() {
    std::array<std::uint16_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t v = i << 8;
        for (int k = 0; k < 8; ++k) v = (v & 0x8000) ? (v << 1) ^ 0x1021 : v << 1;
        table[i] = static_cast<std::uint16_t>(v);
    }
    return table;
}

constexpr auto kTable = makeTable();

}  // namespace

std::uint16_t Crc16XmodemUpdate(std::uint16_t crc, std::span<const std::uint8_t> bytes) {
    std::uint32_t v = crc;
    for (const std::uint8_t b : bytes) v = ((v << 8) ^ kTable[((v >> 8) ^ b) & 0xFF]) & 0xFFFF;
    return static_cast<std::uint16_t>(v);
}

}  // namespace zt::support
