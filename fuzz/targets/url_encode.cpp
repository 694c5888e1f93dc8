// Percent-encoding of texts that go into an address.
#include <string>

#include "core/support/text_codecs.h"
#include "fuzz/fuzz_target.h"

namespace {

// '~' is not in this set, so UrlEncode called without a UrlTilde argument has to write it as %7E
// to pass.
bool isUnreserved(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '.' ||
           c == '_';
}

// Returns -1 for anything but 0-9 and A-F, lower-case digits included: "%2F" gives 2 and 15, while
// "%2f" fails the check in the caller.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = zt::fuzz::asText(data, size);
    const std::string encoded = zt::support::UrlEncode(text);
    std::string decoded;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        const auto c = static_cast<unsigned char>(encoded[i]);
        if (c == '%') {
            // Checked before the digits are read: a text ending in "%4" has i + 2 equal to its
            // size and stops here.
            zt::fuzz::require(i + 2 < encoded.size(), "an escape has two digits");
            const int hi = hexValue(encoded[i + 1]), lo = hexValue(encoded[i + 2]);
            zt::fuzz::require(hi >= 0 && lo >= 0, "escapes use upper-case hexadecimal digits");
            // For "%2F" this is 2 << 4 | 15 = 47, the '/' character.
            decoded += static_cast<char>(hi << 4 | lo);
            // Skips the two digits; the loop's own ++i steps past the '%'.
            i += 2;
        } else {
            zt::fuzz::require(isUnreserved(c), "only unreserved characters stand as they are");
            decoded += static_cast<char>(c);
        }
    }
    zt::fuzz::require(decoded == text, "the encoded text decodes to the original");
    return 0;
}
