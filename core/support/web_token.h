#pragma once
// The web token: ten data bytes hidden at random places in a buffer of random length and random filler,
// encrypted with three-key triple DES (ECB) and handed out as URL-encoded base64.
//
// Plain buffer layout (size a multiple of 8, 176 to 680 bytes): byte 0 = h (below d - 2); byte h + 1 = p; byte
// h + 2 = d (3 to 255); data byte k (of the ten, in reverse order) at d + 17k + (byte at d + 17k mod 16) + 1.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zt::support {

// The three DES keys in order: encrypt with the first, decrypt with the second, encrypt with the third. They are a
// setting of whoever builds tokens; never log them or store them in the clear.
struct TokenKeys {
    std::array<std::uint8_t, 8> first{}, second{}, third{};
};

// Fills the span with random bytes; false when no randomness is to be had.
using RandomSource = std::function<bool(std::span<std::uint8_t>)>;

// The system's secure random source.
bool SystemRandomBytes(std::span<std::uint8_t> out);

// DES-EDE3 in ECB mode, in place; the length must be a multiple of 8. False on a bad length or a library error.
bool TripleDesEcbEncrypt(const TokenKeys& keys, std::span<std::uint8_t> data);

// The URL-safe token text, or nothing when randomness or the cipher failed.
std::optional<std::string> MakeEncryptedToken(const std::array<std::uint8_t, 10>& data, const TokenKeys& keys,
                                              const RandomSource& random = SystemRandomBytes);

// The plain buffer before encryption (exposed for the tests of its layout).
std::optional<std::vector<std::uint8_t>> MakeTokenPlainBuffer(const std::array<std::uint8_t, 10>& data,
                                                              const RandomSource& random);

}  // namespace zt::support
