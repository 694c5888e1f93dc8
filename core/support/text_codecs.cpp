/*
 * Converts between bytes and text: base64 both ways, percent-encoding, and UTF-8 from Latin-1 or
 * damaged input. The encoders share encodeGroups, and the decoders share a table built at compile
 * time from the same alphabet. A process-wide atomic flag selects the byte order inside a base64
 * group; Base64Encode and Base64Decode load it once per call, while Base64DecodeBounded and
 * Base64EncodeAlloc use the standard order regardless.
 */
#include "core/support/text_codecs.h"

#include <algorithm>

#include <array>
#include <atomic>

namespace zt::support {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int32_t, 256> makeDecodeTable() {
    std::array<std::int32_t, 256> t{};
    // -1 marks a byte outside the alphabet. That includes '=', so the strict decoder tests for
    // padding before it looks here and the lenient one skips it.
    for (auto& v : t) v = -1;
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = i;
    return t;
}
constexpr auto kDecode = makeDecodeTable();

std::atomic<std::uint32_t> g_byteOrder{0};

void encodeGroups(const std::uint8_t* bytes, char* out, std::size_t count, bool reversed) {
    for (std::size_t i = 0; i < count; i += 3, out += 4) {
        const std::size_t n = count - i < 3 ? count - i : 3;
        const std::uint32_t b0 = bytes[i], b1 = n > 1 ? bytes[i + 1] : 0, b2 = n > 2 ? bytes[i + 2] : 0;
        // The full group 4D 61 6E gives v = 0x4D616E and the text "TWFu"; reversed, v is 0x6E614D
        // and the text "bmFN".
        const std::uint32_t v = reversed ? (b0 | b1 << 8 | b2 << 16) : (b0 << 16 | b1 << 8 | b2);
        out[0] = kAlphabet[v >> 18 & 63];
        out[1] = kAlphabet[v >> 12 & 63];
        out[2] = n > 1 ? kAlphabet[v >> 6 & 63] : '=';
        out[3] = n > 2 ? kAlphabet[v & 63] : '=';
    }
}

std::string_view upToNul(std::string_view text) {
    const auto nul = text.find('\0');
    return nul == std::string_view::npos ? text : text.substr(0, nul);
}

}  // namespace

std::uint32_t SetBase64ByteOrder(std::uint32_t flag) {
    g_byteOrder = flag;
    return flag;
}

std::uint32_t GetBase64ByteOrder() { return g_byteOrder; }

void Base64Encode(const std::uint8_t* bytes, char* out, std::size_t count) {
    encodeGroups(bytes, out, count, g_byteOrder != 0);
}

bool Base64Decode(std::string_view text, std::vector<std::uint8_t>& out) {
    out.clear();
    text = upToNul(text);
    // The empty text passes this test and decodes to no bytes with a result of true.
    if (text.size() % 4 != 0) return false;
    // Loaded once, so that a change of the flag by another thread cannot switch the order halfway
    // through a text.
    const bool reversed = g_byteOrder != 0;
    // The bytes are gathered here and moved to out at the very end, which keeps out empty when a
    // later group is refused.
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t g = 0; g < text.size(); g += 4) {
        const bool last = g + 4 == text.size();
        std::uint32_t v = 0;
        int padding = 0;
        for (int k = 0; k < 4; ++k) {
            const char ch = text[g + k];
            std::int32_t digit;
            if (ch == '=') {
                // Padding only at the end: "xy==" or "xyz=".
                if (!last || k < 2 || (k == 2 && text[g + 3] != '=')) return false;
                ++padding;
                digit = 0;
            } else {
                digit = kDecode[static_cast<unsigned char>(ch)];
                if (digit < 0) return false;
            }
            v = v << 6 | std::uint32_t(digit);
        }
        const std::uint8_t group[3] = {std::uint8_t(reversed ? v : v >> 16), std::uint8_t(v >> 8),
                                       std::uint8_t(reversed ? v >> 16 : v)};
        // Each '=' takes one byte off the group: in standard order "TQ==" gives v = 0x4D0000, and
        // only 4D is kept.
        bytes.insert(bytes.end(), group, group + 3 - padding);
    }
    out = std::move(bytes);
    return true;
}

std::size_t Base64DecodeBounded(std::string_view text, std::span<std::uint8_t> out) {
    std::size_t written = 0, index = 0;
    std::uint32_t prev = 0;
    for (char ch : upToNul(text)) {
        const std::int32_t c = kDecode[static_cast<unsigned char>(ch)];
        // A skipped character leaves prev and index alone, so a line break inside a group does not
        // disturb it.
        if (c < 0) continue;
        const std::uint32_t cur = std::uint32_t(c);
        std::uint32_t byte = 0;
        bool emit = true;
        // index is the digit's place in its group. Each digit after the first completes a byte
        // with the one before: T (19) and W (22) give 19 << 2 | 22 >> 4 = 0x4D. Surplus high bits
        // fall away in the cast below.
        switch (index) {
            case 0: emit = false; break;
            case 1: byte = prev << 2 | cur >> 4; break;
            case 2: byte = prev << 4 | cur >> 2; break;
            default: byte = prev << 6 | cur; break;
        }
        // Once out is full the remaining text is still scanned but not stored, so a result equal
        // to out.size() may mean that there was more.
        if (emit && written < out.size()) out[written++] = static_cast<std::uint8_t>(byte);
        prev = cur;
        index = (index + 1) % 4;
    }
    return written;
}

std::string Base64EncodeAlloc(std::span<const std::uint8_t> bytes) {
    // Rounded up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    encodeGroups(bytes.data(), text.data(), bytes.size(), false);
    return text;
}

std::string UrlEncode(std::string_view text, UrlTilde tilde) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        // Spelled-out ASCII ranges keep the result independent of the C locale.
        if ((b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == '-' || b == '.' ||
            b == '_' || (b == '~' && tilde == UrlTilde::KeepTilde)) {
            out += ch;
        } else {
            out += '%';
            out += hex[b >> 4];
            out += hex[b & 15];
        }
    }
    return out;
}

std::string Latin1ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            // The top two bits go into the lead byte and the low six into the second: 0xE9 becomes
            // C3 A9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string KeepValidUtf8(std::string_view bytes) {
    std::string out;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        // The lead byte sets the length; 0 stands for a byte that cannot start a sequence, namely
        // 80 to BF and F8 upwards.
        const std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // This length test comes first because the later checks read up to p[i + len - 1].
        bool ok = len != 0 && i + len <= n;
        for (std::size_t k = 1; ok && k < len; ++k) ok = (p[i + k] & 0xC0) == 0x80;
        // The shortest form only (no overlong C0/C1, E0 below A0, F0 below 90), no surrogates (ED A0 and up),
        // nothing above U+10FFFF.
        if (ok && len == 2) ok = c >= 0xC2;
        if (ok && len == 3) ok = !(c == 0xE0 && p[i + 1] < 0xA0) && !(c == 0xED && p[i + 1] >= 0xA0);
        if (ok && len == 4) ok = !(c == 0xF0 && p[i + 1] < 0x90) && !(c == 0xF4 && p[i + 1] >= 0x90) && c <= 0xF4;
        if (ok) {
            out.append(bytes, i, len);
            i += len;
        } else {
            // Only one byte is dropped before trying again, so a good character after a broken
            // start survives: E2 41 gives "A".
            ++i;
        }
    }
    return out;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace zt::support
