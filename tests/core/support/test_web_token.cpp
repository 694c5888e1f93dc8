/*
 * Tests the building of an encrypted web token: ten data bytes are scattered in a buffer of random
 * length, which is encrypted with triple DES, then base64-encoded and URL-encoded. Random sources
 * are passed in as functions, so a test can use a seeded generator, hand out chosen bytes or make
 * the source fail. checkLayout() finds the data again from the offsets stored in the buffer
 * itself. The full token is checked by undoing each step and comparing the result with a plain
 * buffer made from the same seed.
 */
#include <gtest/gtest.h>
#include <mbedtls/des.h>

#include <random>
#include <set>
#include <string>

#include "core/support/text_codecs.h"
#include "core/support/web_token.h"

using namespace zt::support;

namespace {

// Expects exactly 48 hex digits in upper case: nibble() would turn a lower-case letter into a
// wrong value without complaint. Byte i goes to place i % 8 of key i / 8, so byte 9 is the second
// byte of the second key.
TokenKeys keysOf(const char* hex48) {
    auto nibble = [](char c) { return std::uint8_t(c <= '9' ? c - '0' : c - 'A' + 10); };
    TokenKeys k;
    std::uint8_t* parts[3] = {k.first.data(), k.second.data(), k.third.data()};
    for (int i = 0; i < 24; ++i)
        parts[i / 8][i % 8] = std::uint8_t(nibble(hex48[2 * i]) << 4 | nibble(hex48[2 * i + 1]));
    return k;
}

std::string hexOf(std::span<const std::uint8_t> b) {
    std::string s;
    for (auto x : b) {
        s += "0123456789abcdef"[x >> 4];
        s += "0123456789abcdef"[x & 15];
    }
    return s;
}

// A reproducible stand-in for the system's random source.
RandomSource seeded(unsigned seed) {
    // Shared, so copies of the returned function go on with one sequence and do not each start
    // again from the seed.
    auto gen = std::make_shared<std::mt19937>(seed);
    return [gen](std::span<std::uint8_t> out) {
        for (auto& b : out) b = static_cast<std::uint8_t>((*gen)());
        return true;
    };
}

// Hands out the given bytes first, then zeros.
RandomSource scripted(std::vector<std::uint8_t> first) {
    auto queue = std::make_shared<std::vector<std::uint8_t>>(std::move(first));
    return [queue](std::span<std::uint8_t> out) {
        for (auto& b : out) {
            // Once the script is used up, zeros follow, so a test has to list only the first draws
            // it cares about.
            if (queue->empty()) {
                b = 0;
            } else {
                b = queue->front();
                queue->erase(queue->begin());
            }
        }
        return true;
    };
}

const std::array<std::uint8_t, 10> kData = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
const TokenKeys kNistKeys = keysOf("0123456789ABCDEF23456789ABCDEF01456789ABCDEF0123");

// Returns void because the ASSERT macros need that. A failed assertion leaves only this function,
// and the calling test goes on.
void checkLayout(const std::vector<std::uint8_t>& buf) {
    ASSERT_EQ(buf.size() % 8, 0u);
    // The bounds follow from the layout: an offset d of 3 to 255, 170 bytes of data blocks, and 0
    // to 255 bytes of filler. The smallest sum, 173, rounds up to 176, and the largest is 680.
    ASSERT_GE(buf.size(), 176u);
    ASSERT_LE(buf.size(), 680u);
    // The first byte, h, says where the two other header bytes are: the filler count p at h + 1
    // and the data offset d at h + 2.
    const unsigned h = buf[0];
    const unsigned d = buf[h + 2];
    ASSERT_GE(d, 3u);
    // Keeps both header bytes in front of the data, since h + 2 must be less than d.
    ASSERT_LT(h, d - 2);
    // The count is taken modulo 256 because rounding up can push it past a byte: d = 254 and p =
    // 255 make 679, which becomes 680 with 256 bytes of filler, stored as 0.
    EXPECT_EQ((buf.size() - d - 170) % 256, buf[h + 1]);  // p counts the filler after the data
    for (int k = 0; k < 10; ++k) {
        // Each data byte has a block of 17. The low four bits of the block's first byte choose one
        // of the 16 places after it, and the blocks hold the data in reverse order.
        const std::size_t base = d + 17 * k;
        EXPECT_EQ(buf[base + buf[base] % 16 + 1], kData[9 - k]) << "data byte " << k;
    }
}

}  // namespace

TEST(TripleDes, PublishedVectors) {
    // NIST SP 800-67 Rev. 1, the three-key example (with its own spelling of the plaintext).
    std::string text = "The qufck brown fox jump";
    // The text has 24 characters, three whole blocks, and is encrypted in place.
    std::vector<std::uint8_t> data(text.begin(), text.end());
    ASSERT_TRUE(TripleDesEcbEncrypt(kNistKeys, data));
    EXPECT_EQ(hexOf(data), "a826fd8ce53b855fcce21c8112256fe668d5c05dd9b6b900");

    // NIST SP 800-20 variable-plaintext known answer (all three keys 0101010101010101).
    std::vector<std::uint8_t> block = {0x80, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(TripleDesEcbEncrypt(keysOf("010101010101010101010101010101010101010101010101"), block));
    EXPECT_EQ(hexOf(block), "95f8a5e5dd31d900");

    // Seven bytes are no whole block. The function refuses them and adds no padding, so callers
    // must bring a multiple of 8.
    std::vector<std::uint8_t> odd(7);
    EXPECT_FALSE(TripleDesEcbEncrypt(kNistKeys, odd));
}

TEST(WebToken, PlainBufferLayout) {
    std::set<std::size_t> sizes;
    for (unsigned seed = 0; seed < 300; ++seed) {
        auto buf = MakeTokenPlainBuffer(kData, seeded(seed));
        ASSERT_TRUE(buf);
        checkLayout(*buf);
        sizes.insert(buf->size());
    }
    // Sizes are multiples of 8 from 176 to 680, which allows 64 different ones.
    EXPECT_GT(sizes.size(), 20u);  // the length really varies
}

TEST(WebToken, SmallestAndLargestOffsets) {
    // Draws: d - 3, then p, then the filler. d = 3, p = 0: size 173 rounds up to 176 and p becomes 3.
    auto small = MakeTokenPlainBuffer(kData, scripted({0, 0}));
    ASSERT_TRUE(small);
    EXPECT_EQ(small->size(), 176u);
    // With d = 3 only h = 0 is possible, so the header bytes sit at the fixed places 1 and 2.
    EXPECT_EQ((*small)[1], 3);
    EXPECT_EQ((*small)[2], 3);
    checkLayout(*small);
    // d = 255 (the largest; 256 would wrap to 0), p = 255: 680 bytes.
    auto large = MakeTokenPlainBuffer(kData, scripted({252, 255, 0xFF}));
    ASSERT_TRUE(large);
    EXPECT_EQ(large->size(), 680u);
    checkLayout(*large);
    // Bytes that would favour some values are drawn again: 253 to 255 are skipped for d.
    auto redrawn = MakeTokenPlainBuffer(kData, scripted({255, 253, 7, 0}));
    ASSERT_TRUE(redrawn);
    // The first draw that counts is 7, and 7 + 3 gives the offset 10.
    EXPECT_EQ((*redrawn)[(*redrawn)[0] + 2], 10);
}

TEST(WebToken, EncryptsEncodesAndDecryptsBack) {
    // Two generators with the same seed give the same draws, so this is the very buffer that the
    // token encrypts.
    auto plain = MakeTokenPlainBuffer(kData, seeded(42));
    auto token = MakeEncryptedToken(kData, kNistKeys, seeded(42));
    ASSERT_TRUE(plain && token);
    // URL-encoded base64: only the three characters outside the unreserved set are escaped.
    EXPECT_EQ(token->find_first_of("+/="), std::string::npos);
    // Undoes the URL-encoding. Each escape is three characters long and its replacement contains
    // no '%', so the inner loop comes to an end.
    std::string b64 = *token;
    for (auto [from, to] : {std::pair{"%2B", "+"}, {"%2F", "/"}, {"%3D", "="}})
        for (std::size_t at; (at = b64.find(from)) != std::string::npos;) b64.replace(at, 3, to);
    std::vector<std::uint8_t> cipher;
    ASSERT_TRUE(Base64Decode(b64, cipher));
    // No padding is added in encryption, so the lengths must match.
    ASSERT_EQ(cipher.size(), plain->size());

    unsigned char key[24];
    std::copy(kNistKeys.first.begin(), kNistKeys.first.end(), key);
    std::copy(kNistKeys.second.begin(), kNistKeys.second.end(), key + 8);
    std::copy(kNistKeys.third.begin(), kNistKeys.third.end(), key + 16);
    mbedtls_des3_context ctx;
    mbedtls_des3_init(&ctx);
    ASSERT_EQ(mbedtls_des3_set3key_dec(&ctx, key), 0);
    // Each block of 8 is decrypted by itself and in place, which works because ECB does not chain
    // blocks.
    for (std::size_t i = 0; i < cipher.size(); i += 8)
        ASSERT_EQ(mbedtls_des3_crypt_ecb(&ctx, cipher.data() + i, cipher.data() + i), 0);
    mbedtls_des3_free(&ctx);
    EXPECT_EQ(cipher, *plain);
}

TEST(WebToken, Base64OfTheShortestTokenHas236Characters) {
    auto buf = MakeTokenPlainBuffer(kData, scripted({0, 0}));
    ASSERT_TRUE(buf);
    // (176 + 2) / 3 * 4 = 236. This is the length before URL-encoding, which adds two characters
    // for each one it escapes.
    EXPECT_EQ(Base64EncodeAlloc(*buf).size(), 236u);
}

TEST(WebToken, FailsWithoutRandomness) {
    RandomSource none = [](std::span<std::uint8_t>) { return false; };
    // When the random source fails there must be no token at all, not one built from predictable
    // bytes.
    EXPECT_FALSE(MakeEncryptedToken(kData, kNistKeys, none));
    EXPECT_TRUE(MakeEncryptedToken(kData, kNistKeys));  // the system's source
}
