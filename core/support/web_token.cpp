/*
 * Builds the token in stages: random bytes fix the layout and filler of a plain buffer, the data
 * bytes are dropped into it, and the buffer is encrypted in place and turned into text. The build
 * draws its randomness through the RandomSource passed in, and a failed draw or encryption ends it
 * without a token.
 */
#include "core/support/web_token.h"

#include <mbedtls/des.h>
#include <mbedtls/platform_util.h>

#include <random>
#include <vector>

#include "core/support/text_codecs.h"

namespace zt::support {

namespace {

// A uniform value in [0, n) for n up to 256, by rejection so that no value is favoured.
std::optional<std::uint32_t> uniformBelow(std::uint32_t n, const RandomSource& random) {
    // For n = 253 the limit is 253, so bytes 253 to 255 are drawn again; for n = 256 each byte is
    // accepted.
    const std::uint32_t limit = 256 - 256 % n;
    for (;;) {
        std::uint8_t b;
        if (!random(std::span(&b, 1))) return std::nullopt;
        if (b < limit) return b % n;
    }
}

}  // namespace

bool SystemRandomBytes(std::span<std::uint8_t> out) {
    try {
        // Opening or reading the device may throw; the catch turns that into false, and out may
        // then be partly filled.
        std::random_device device("/dev/urandom");
        for (std::size_t i = 0; i < out.size();) {
            const unsigned value = device();
            for (int k = 0; k < 4 && i < out.size(); ++k) out[i++] = static_cast<std::uint8_t>(value >> (8 * k));
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool TripleDesEcbEncrypt(const TokenKeys& keys, std::span<std::uint8_t> data) {
    if (data.size() % 8 != 0) return false;
    unsigned char key[24];
    std::copy(keys.first.begin(), keys.first.end(), key);
    std::copy(keys.second.begin(), keys.second.end(), key + 8);
    std::copy(keys.third.begin(), keys.third.end(), key + 16);
    mbedtls_des3_context ctx;
    mbedtls_des3_init(&ctx);
    bool ok = mbedtls_des3_set3key_enc(&ctx, key) == 0;
    for (std::size_t i = 0; ok && i < data.size(); i += 8)
        ok = mbedtls_des3_crypt_ecb(&ctx, data.data() + i, data.data() + i) == 0;
    mbedtls_des3_free(&ctx);
    // A plain memset of a buffer that is not read again may be optimised away, leaving the keys on
    // the stack.
    mbedtls_platform_zeroize(key, sizeof key);
    return ok;
}

std::optional<std::vector<std::uint8_t>> MakeTokenPlainBuffer(const std::array<std::uint8_t, 10>& data,
                                                              const RandomSource& random) {
    // d stays within 3 to 255: at 0 (a wrapped 256) the data would land on the header bytes.
    const auto d0 = uniformBelow(253, random);
    const auto p0 = uniformBelow(256, random);
    if (!d0 || !p0) return std::nullopt;
    const std::uint8_t d = static_cast<std::uint8_t>(*d0 + 3);
    std::uint8_t p = static_cast<std::uint8_t>(*p0);

    // The last data byte lies at d + 169 at most, so it fits even when p is 0. With d = 10 and p =
    // 5, the 185 bytes grow by 7 to 192 and p becomes 12.
    std::size_t size = std::size_t(d) + p + 170;
    if (size % 8 != 0) {
        const std::size_t missing = 8 - size % 8;
        size += missing;
        p = static_cast<std::uint8_t>(p + missing);
    }
    std::vector<std::uint8_t> buf(size);
    if (!random(buf)) return std::nullopt;

    // The filler must be in place by now, as the offsets are taken from it. The result is at most
    // d - 3, so p and d land before the data area at d.
    buf[0] = static_cast<std::uint8_t>(buf[0] % (d - 2));
    buf[buf[0] + 1] = p;
    buf[buf[0] + 2] = d;
    for (int k = 0; k < 10; ++k) {
        const std::size_t base = std::size_t(d) + 17 * k;
        // With d = 10 and k = 2 the base is 44; a filler byte of 0x35 there gives offset 5 + 1, so
        // data[7] goes to 50.
        buf[base + buf[base] % 16 + 1] = data[9 - k];
    }
    return buf;
}

std::optional<std::string> MakeEncryptedToken(const std::array<std::uint8_t, 10>& data, const TokenKeys& keys,
                                              const RandomSource& random) {
    auto buf = MakeTokenPlainBuffer(data, random);
    if (!buf) return std::nullopt;
    const bool ok = TripleDesEcbEncrypt(keys, *buf);
    if (!ok) {
        // On success the ciphertext has already replaced the plain bytes in place.
        mbedtls_platform_zeroize(buf->data(), buf->size());
        return std::nullopt;
    }
    return UrlEncode(Base64EncodeAlloc(*buf));
}

}  // namespace zt::support
