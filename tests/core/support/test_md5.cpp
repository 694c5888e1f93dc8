/*
 * Checks the MD5 code against the test strings of RFC 1321 and against OpenSSL, which serves as
 * the reference for random data. The context is used in a fixed order: MD5Init, any number of
 * MD5Update calls, then MD5Final, which writes the digest and clears the context. Further tests
 * cover input in pieces, the carry in the bit counter and that clearing.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/support/md5.h"
#include "tests/support/openssl_md5.h"

using namespace zt::support;

namespace {

std::string hex(const std::uint8_t* d, std::size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (std::size_t i = 0; i < n; ++i) {
        // The high half of the byte comes first, as in the usual way to write a digest.
        s += digits[d[i] >> 4];
        s += digits[d[i] & 15];
    }
    return s;
}

std::string md5Hex(const std::string& text) {
    MD5Context c;
    MD5Init(c);
    MD5Update(c, text.data(), static_cast<std::uint32_t>(text.size()));
    std::uint8_t d[16];
    MD5Final(d, c);
    return hex(d, 16);
}

std::vector<std::uint8_t> randomBytes(std::size_t n, unsigned seed) {
    // A fixed seed gives the same bytes on each run, so a failing length can be reproduced.
    std::mt19937 gen(seed);
    std::vector<std::uint8_t> v(n);
    for (auto& b : v) b = static_cast<std::uint8_t>(gen());
    return v;
}

}  // namespace

TEST(Md5, Rfc1321TestSuite) {
    struct {
        const char* message;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) EXPECT_EQ(md5Hex(c.message), c.digest) << '"' << c.message << '"';
}

TEST(Md5, MatchesOpenSslAtEveryBoundary) {
    // Padding adds one marker byte and an 8-byte bit count. 55 bytes fill a 64-byte block exactly
    // (55 + 1 + 8), while 56 push the count into a further block; 119 and 120 are the same pair
    // one block later.
    std::vector<std::size_t> lengths = {0, 1, 2, 3, 55, 56, 57, 63, 64, 65, 119, 120, 127, 128, 129, 1000, 4095, 4096};
    for (std::size_t blocks : {2, 17, 1000}) {
        lengths.push_back(64 * blocks - 9);  // the last block just fits the bit count
        lengths.push_back(64 * blocks - 8);  // it just does not
        lengths.push_back(64 * blocks);
    }
    lengths.push_back(5 * 1024 * 1024 + 13);
    unsigned seed = 1;
    for (std::size_t n : lengths) {
        const auto data = randomBytes(n, seed++);
        EXPECT_EQ(MD5Of(data.data(), n), zt::test::opensslMd5(data.data(), n)) << "length " << n;
    }
}

TEST(Md5, PiecesOfAnySizeGiveTheSameDigest) {
    const auto data = randomBytes(10000, 99);
    const auto whole = zt::test::opensslMd5(data.data(), data.size());
    for (std::size_t piece : {1, 7, 55, 56, 63, 64, 65, 127, 4096}) {
        MD5Context c;
        MD5Init(c);
        for (std::size_t i = 0; i < data.size(); i += piece) {
            // The last piece may be shorter: 10,000 bytes in pieces of 7 leave 4.
            const std::size_t n = std::min(piece, data.size() - i);
            MD5Update(c, data.data() + i, static_cast<std::uint32_t>(n));
            // An empty update with a null pointer between the pieces must leave the digest
            // unchanged.
            MD5Update(c, nullptr, 0);
        }
        MD5Digest d;
        MD5Final(d.data(), c);
        EXPECT_EQ(d, whole) << "pieces of " << piece;
    }
}

TEST(Md5, BitCountCarriesIntoHighWord) {
    MD5Context c;
    MD5Init(c);
    c.count[0] = 0xFFFFFE00;  // 2^32 bits minus 64 bytes' worth, block-aligned
    std::uint8_t block[100] = {};
    MD5Update(c, block, 100);
    // 100 bytes are 800 bits. 512 of them bring the low word to 2^32, where it wraps to 0 and
    // carries 1 into the high word; the other 288 remain.
    EXPECT_EQ(c.count[0], 100u * 8 - 0x200);
    EXPECT_EQ(c.count[1], 1u);
}

TEST(Md5, FinalWipesTheContext) {
    MD5Context c;
    MD5Init(c);
    MD5Update(c, "abc", 3);
    std::uint8_t d[16];
    MD5Final(d, c);
    const MD5Context zero{};
    // Comparing the raw bytes covers the buffered input too, where "abc" would otherwise remain.
    EXPECT_EQ(std::memcmp(&c, &zero, sizeof c), 0);
}
