// Device bytes made into UTF-8 text: the filter of well-formed sequences, the Latin-1 conversion, and the two
// forms of percent-encoding.
#include <string>

#include "core/support/text_codecs.h"
#include "fuzz/fuzz_target.h"

namespace {

// Bytes that never occur in well-formed UTF-8.
bool neverInUtf8(unsigned char c) { return c == 0xC0 || c == 0xC1 || c >= 0xF5; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zt::support;
    const auto bytes = zt::fuzz::asText(data, size);

    const std::string kept = KeepValidUtf8(bytes);
    zt::fuzz::require(kept.size() <= bytes.size(), "the filter only drops bytes");
    zt::fuzz::require(KeepValidUtf8(kept) == kept, "what the filter keeps passes it again unchanged");
    for (char c : kept) zt::fuzz::require(!neverInUtf8(static_cast<unsigned char>(c)), "no byte UTF-8 never uses");
    std::size_t at = 0;  // kept is a subsequence of the input
    for (char c : kept) {
        at = bytes.find(c, at);
        zt::fuzz::require(at != std::string::npos, "the kept bytes stand in the input in order");
        ++at;
    }

    const std::string latin = Latin1ToUtf8(bytes);
    std::size_t high = 0;
    for (char c : bytes) high += static_cast<unsigned char>(c) >= 0x80 ? 1 : 0;
    zt::fuzz::require(latin.size() == bytes.size() + high, "a byte from 0x80 up becomes two");
    zt::fuzz::require(KeepValidUtf8(latin) == latin, "the Latin-1 conversion writes well-formed UTF-8");

    const std::string escaped = UrlEncode(bytes, UrlTilde::Escape);
    std::string tildes = UrlEncode(bytes, UrlTilde::KeepTilde);
    std::string back;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped.compare(i, 3, "%7E") == 0) {
            back += '~';
            i += 2;
        } else {
            back += escaped[i];
        }
    }
    zt::fuzz::require(back == tildes, "the two encodings differ only in the tilde");
    return 0;
}
