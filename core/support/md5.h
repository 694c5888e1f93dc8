#pragma once
// The MD5 message digest of RFC 1321, computed incrementally. Used to check firmware data against the digests
// stored in containers; it is an integrity check, not a security feature.
#include <array>
#include <cstddef>
#include <cstdint>

namespace zt::support {

struct MD5Context {
    std::uint32_t state[4];  // chaining words A, B, C, D
    std::uint32_t count[2];  // message length in bits, low word first
    std::uint8_t buffer[64];  // bytes of a partial block
};

using MD5Digest = std::array<std::uint8_t, 16>;

void MD5Init(MD5Context& context);
// Any number of calls with any lengths, 0 included.
void MD5Update(MD5Context& context, const void* data, std::uint32_t length);
// Pads, writes the digest and wipes the context; MD5Init it again before reuse.
void MD5Final(std::uint8_t digest[16], MD5Context& context);
// The compression function over one block of 16 little-endian words.
void MD5Transform(std::uint32_t state[4], const std::uint32_t block[16]);

// The digest of one whole buffer (of any size).
MD5Digest MD5Of(const void* data, std::size_t length);

}  // namespace zt::support
