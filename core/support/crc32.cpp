/*
 * Runs the reflected CRC-32 byte by byte over a table built at compile time, keeping the register
 * in the object so that successive Update calls act as one over the joined bytes.
 */
#include "core/support/crc32.h"

#include <array>

namespace zt::support {

namespace {

constexpr std::array<std::uint32_t, 256> makeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t v = n;
        for (int k = 0; k < 8; ++k) v = (v & 1) ? (v >> 1) ^ 0xEDB88320u : v >> 1;
        table[n] = v;
    }
    return table;
}

constexpr auto kTable = makeTable();

}  // namespace

std::uint32_t CCrc32::Update(const void* data, std::size_t length) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    std::uint32_t v = value_;
    for (std::size_t i = 0; i < length; ++i) v = (v >> 8) ^ kTable[(v ^ p[i]) & 0xFF];
    value_ = v;
    return v;
}

}  // namespace zt::support
