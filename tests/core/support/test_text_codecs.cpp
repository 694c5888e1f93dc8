/*
 * Checks the conversions between bytes and text: base64 in both directions, percent-encoding,
 * Latin-1 to UTF-8, and a filter that keeps only well-formed UTF-8. Most cases are tables of input
 * and exact output, with the edges of each byte range spelled out. Base64 also depends on a
 * process-wide byte order flag, so tests that need a certain order hold a ByteOrder object, which
 * puts the flag back to 0 at the end of the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/text_codecs.h"

// Its own namespace: the test files of this folder compile as one unit.
namespace test_text_codecs {

using namespace zt::support;

namespace {

// The range form copies char by char into unsigned bytes, so "\xff" becomes 255. A plain literal
// passed in ends at its first NUL.
std::vector<std::uint8_t> bytesOf(std::string_view s) { return {s.begin(), s.end()}; }

std::string encode(std::string_view s) {
    // The encoder gets no output size, so the caller must reserve it: four characters for each
    // started group of three bytes. Four bytes give (4 + 2) / 3 * 4 = 8. The '?' is not a base64
    // character, so a place the encoder left unwritten shows in the result.
    std::string out((s.size() + 2) / 3 * 4, '?');
    Base64Encode(reinterpret_cast<const std::uint8_t*>(s.data()), out.data(), s.size());
    return out;
}

// Restores the process-wide byte order whatever a test did.
struct ByteOrder {
    explicit ByteOrder(std::uint32_t flag) { SetBase64ByteOrder(flag); }
    // Goes back to 0, not to the value found before, so these objects must not be nested. A
    // destructor also runs when an ASSERT leaves the test early.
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
        // Ten bytes are more than the longest vector needs, so here capacity never cuts the result
        // and the count must equal the full length.
        std::vector<std::uint8_t> bounded(10, 0xEE);
        EXPECT_EQ(Base64DecodeBounded(v[1], bounded), std::string_view(v[0]).size()) << v[1];
    }
}

TEST(Base64, ReversedByteOrder) {
    ByteOrder reversed(1);
    EXPECT_EQ(GetBase64ByteOrder(), 1u);
    // Each group of three bytes is reversed before encoding, so "abc" comes out as the normal
    // encoding of "cba".
    EXPECT_EQ(encode("abc"), Base64EncodeAlloc(bytesOf("cba")));  // the alloc form ignores the flag
    // A lone byte is a short group. Reversed together with its zero filler it reads 00 00 FF, so
    // both characters before the padding come from zeros and are A.
    EXPECT_EQ(encode("\xff"), "AA==");
    std::vector<std::uint8_t> decoded;
    // The decoder has to follow the same flag as the encoder. Six bytes are two full groups, so no
    // padding is involved in this round trip.
    ASSERT_TRUE(Base64Decode(encode("foobar"), decoded));
    EXPECT_EQ(decoded, bytesOf("foobar"));
}

TEST(Base64, DecodeRefusesMalformedText) {
    ByteOrder standard(0);
    // The list covers wrong lengths, a foreign character, a blank, padding at the start or inside
    // a group, data after padding, and bytes above 0x7F, which are negative where char is signed.
    for (const char* bad : {"Zm9", "Zm9vY", "Zm!v", "Z m9v", "=m9v", "Zg=v", "Zg==Zm9v", "Zm9v\xc3\xa9==", "Zg=\n"}) {
        // Filled beforehand so that the emptiness check means something: a refusal must also clear
        // old content and any groups already decoded, as with "Zm9vY".
        std::vector<std::uint8_t> out{1, 2, 3};
        EXPECT_FALSE(Base64Decode(bad, out)) << bad;
        EXPECT_TRUE(out.empty()) << bad;
    }
}

TEST(Base64, DecodeStopsAtNulAndWritesOnlyTheReportedBytes) {
    ByteOrder standard(0);
    std::vector<std::uint8_t> out;
    // The explicit length 9 takes in the NUL and the second group. Without it the view would end
    // at the NUL by itself and the test would prove nothing.
    ASSERT_TRUE(Base64Decode(std::string_view("Zm8=\0Zm9v", 9), out));
    EXPECT_EQ(out, bytesOf("fo"));  // a group with one '=' gives 2 bytes and no third
}

TEST(Base64, BoundedSkipsNoiseAndStopsAtCapacity) {
    std::vector<std::uint8_t> out(3, 0xEE);
    EXPECT_EQ(Base64DecodeBounded("Zm 9\r\nv", out), 3u);
    EXPECT_EQ(out, bytesOf("foo"));
    std::vector<std::uint8_t> two(3, 0xEE);
    // The group holds three bytes but the span only two. The group is written in part, and the
    // 0xEE behind the span shows that nothing went past its end.
    EXPECT_EQ(Base64DecodeBounded("Zm9v", std::span(two.data(), 2)), 2u);
    EXPECT_EQ(two, (std::vector<std::uint8_t>{'f', 'o', 0xEE}));
}

TEST(UrlEncode, KeepsUnreservedAndEscapesTheRest) {
    EXPECT_EQ(UrlEncode("Az09-._"), "Az09-._");
    // A blank becomes %20, not a plus sign, the hex digits are upper case, and a tilde is escaped
    // unless the caller asks to keep it.
    EXPECT_EQ(UrlEncode(" ~[+/=%"), "%20%7E%5B%2B%2F%3D%25");
    EXPECT_EQ(UrlEncode("\xc3\xa9"), "%C3%A9");
    EXPECT_EQ(UrlEncode(std::string_view("\0", 1)), "%00");
    EXPECT_EQ(UrlEncode(""), "");
}

TEST(UrlEncode, KeepsTildeOnlyWhenAsked) {
    EXPECT_EQ(UrlEncode("Setup-4.5_x~.exe", UrlTilde::KeepTilde), "Setup-4.5_x~.exe");
    EXPECT_EQ(UrlEncode("a b/c?d#%~", UrlTilde::KeepTilde), "a%20b%2Fc%3Fd%23%25~");
    EXPECT_EQ(UrlEncode("~", UrlTilde::Escape), "%7E");
}

TEST(Latin1ToUtf8, WritesEveryByteAsItsCodePoint) {
    struct Case {
        std::string_view bytes;
        std::string_view utf8;
    };
    // Bytes up to 0x7F stay as they are. 0x80 to 0xBF get C2 in front, and from 0xC0 on the lead
    // is C3 and the byte drops by 0x40, so E9 becomes C3 A9.
    const Case cases[] = {
        {"", ""},
        {"Az 09~", "Az 09~"},
        {std::string_view("a\0b", 3), std::string_view("a\0b", 3)},  // a zero byte is the caller's to cut
        {"\x7F", "\x7F"},
        {"\x80", "\xC2\x80"},
        {"Q\xE9", "Q\xC3\xA9"},
        {"\xBF\xC0", "\xC2\xBF\xC3\x80"},
        {"\xFF", "\xC3\xBF"},
    };
    for (const Case& c : cases) EXPECT_EQ(Latin1ToUtf8(c.bytes), c.utf8) << testing::PrintToString(c.bytes);
}

TEST(KeepValidUtf8, KeepsWellFormedSequencesAndDropsTheRest) {
    struct Case {
        const char* what;
        std::string_view bytes;
        std::string_view kept;
    };
    // Literals are split before a "b" because a hex escape would otherwise swallow it as another
    // digit. A bad sequence disappears with all its bytes, yet a byte that interrupts one is
    // looked at again as a possible start: E2 82 is dropped, and the C3 A9 after it stays.
    const Case cases[] = {
        {"ASCII", "Name 1", "Name 1"},
        {"two bytes, lowest", "\xC2\x80", "\xC2\x80"},
        {"two bytes", "caf\xC3\xA9", "caf\xC3\xA9"},
        {"three bytes, lowest", "\xE0\xA0\x80", "\xE0\xA0\x80"},
        {"three bytes", "\xE2\x82\xAC", "\xE2\x82\xAC"},
        {"last before the surrogates", "\xED\x9F\xBF", "\xED\x9F\xBF"},
        {"four bytes, lowest", "\xF0\x90\x80\x80", "\xF0\x90\x80\x80"},
        {"four bytes, highest", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        {"overlong two bytes C0",
         "a\xC0\xAF"
         "b",
         "ab"},
        {"overlong two bytes C1",
         "a\xC1\xBF"
         "b",
         "ab"},
        {"overlong three bytes",
         "a\xE0\x80\xAF"
         "b",
         "ab"},
        {"overlong three bytes, highest",
         "a\xE0\x9F\xBF"
         "b",
         "ab"},
        {"overlong four bytes",
         "a\xF0\x80\x80\xAF"
         "b",
         "ab"},
        {"overlong four bytes, highest",
         "a\xF0\x8F\xBF\xBF"
         "b",
         "ab"},
        {"surrogate",
         "a\xED\xA0\x80"
         "b",
         "ab"},
        {"above U+10FFFF",
         "a\xF4\x90\x80\x80"
         "b",
         "ab"},
        {"lead F5",
         "a\xF5\x80\x80\x80"
         "b",
         "ab"},
        {"stray continuation",
         "a\x80"
         "b",
         "ab"},
        {"cut at the end", "a\xE2\x82", "a"},
        {"cut by a new lead", "\xE2\x82\xC3\xA9", "\xC3\xA9"},
        {"lead FF",
         "\xFF"
         "a",
         "a"},
    };
    for (const Case& c : cases) EXPECT_EQ(KeepValidUtf8(c.bytes), c.kept) << c.what;
}

}  // namespace test_text_codecs
