#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/text_codecs.h"

using namespace zt::support;

namespace {

std::vector<std::uint8_t> bytesOf(std::string_view s) { return {s.begin(), s.end()}; }

std::string encode(std::string_view s) {
    std::string out((s.size() + 2) / 3 * 4, '?');
    Base64Encode(reinterpret_cast<const std::uint8_t*>(s.data()), out.data(), s.size());
    return out;
}

// Restores the process-wide byte order whatever a test did.
struct ByteOrder {
    explicit ByteOrder(std::uint32_t flag) { SetBase64ByteOrder(flag); }
    ~ByteOrder() { SetBase64ByteOrder(0); }
};

}  // namespace

TEST(Base64, Rfc4648Vectors) {
    ByteOrder standard(0);
    const char* vectors[][2] = {{"", ""},
                                {"f", "Zg=="},
                                {"fo", "Zm8="},
                                {"foo", "Zm9v"},
                                {"foob", "Zm9vYg=="},
                                {"fooba", "Zm9vYmE="},
                                {"foobar", "Zm9vYmFy"}};
    for (const auto& v : vectors) {
        EXPECT_EQ(encode(v[0]), v[1]);
        EXPECT_EQ(Base64EncodeAlloc(bytesOf(v[0])), v[1]);
        std::vector<std::uint8_t> decoded;
        ASSERT_TRUE(Base64Decode(v[1], decoded)) << v[1];
        EXPECT_EQ(decoded, bytesOf(v[0])) << v[1];
        std::vector<std::uint8_t> bounded(10, 0xEE);
        EXPECT_EQ(Base64DecodeBounded(v[1], bounded), std::string_view(v[0]).size()) << v[1];
    }
}

TEST(Base64, ReversedByteOrder) {
    ByteOrder reversed(1);
    EXPECT_EQ(GetBase64ByteOrder(), 1u);
    EXPECT_EQ(encode("abc"), Base64EncodeAlloc(bytesOf("cba")));  // the alloc form ignores the flag
    EXPECT_EQ(encode("\xff"), "AA==");
    std::vector<std::uint8_t> decoded;
    ASSERT_TRUE(Base64Decode(encode("foobar"), decoded));
    EXPECT_EQ(decoded, bytesOf("foobar"));
}

TEST(Base64, DecodeRefusesMalformedText) {
    ByteOrder standard(0);
    for (const char* bad : {"Zm9", "Zm9vY", "Zm!v", "Z m9v", "=m9v", "Zg=v", "Zg==Zm9v", "Zm9v\xc3\xa9==", "Zg=\n"}) {
        std::vector<std::uint8_t> out{1, 2, 3};
        EXPECT_FALSE(Base64Decode(bad, out)) << bad;
        EXPECT_TRUE(out.empty()) << bad;
    }
}

TEST(Base64, DecodeStopsAtNulAndWritesOnlyTheReportedBytes) {
    ByteOrder standard(0);
    std::vector<std::uint8_t> out;
    ASSERT_TRUE(Base64Decode(std::string_view("Zm8=\0Zm9v", 9), out));
    EXPECT_EQ(out, bytesOf("fo"));  // a group with one '=' gives 2 bytes and no third
}

TEST(Base64, BoundedSkipsNoiseAndStopsAtCapacity) {
    std::vector<std::uint8_t> out(3, 0xEE);
    EXPECT_EQ(Base64DecodeBounded("Zm 9\r\nv", out), 3u);
    EXPECT_EQ(out, bytesOf("foo"));
    std::vector<std::uint8_t> two(3, 0xEE);
    EXPECT_EQ(Base64DecodeBounded("Zm9v", std::span(two.data(), 2)), 2u);
    EXPECT_EQ(two, (std::vector<std::uint8_t>{'f', 'o', 0xEE}));
}

TEST(UrlEncode, KeepsUnreservedAndEscapesTheRest) {
    EXPECT_EQ(UrlEncode("Az09-._"), "Az09-._");
    EXPECT_EQ(UrlEncode(" ~[+/=%"), "%20%7E%5B%2B%2F%3D%25");
    EXPECT_EQ(UrlEncode("\xc3\xa9"), "%C3%A9");
    EXPECT_EQ(UrlEncode(std::string_view("\0", 1)), "%00");
    EXPECT_EQ(UrlEncode(""), "");
}
