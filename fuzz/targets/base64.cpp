// Base64 text in both byte orders: the strict decoder, the lenient bounded one, and the encoder's round trip.
// In the reversed order a short final group keeps only the bits that fall into its written digits (one byte
// always gives "AA=="), so the round trips are checked there for whole groups only.
#include <array>
#include <string>
#include <vector>

#include "core/support/text_codecs.h"
#include "fuzz/fuzz_target.h"

using namespace zt::support;

namespace {

void checkOrder(std::uint32_t order, std::string_view text, const std::uint8_t* data, std::size_t size) {
    SetBase64ByteOrder(order);
    std::vector<std::uint8_t> decoded;
    const bool reversed = order != 0;
    if (Base64Decode(text, decoded)) {
        if (reversed && decoded.size() % 3 != 0) return;
        std::string again(4 * ((decoded.size() + 2) / 3), '\0');
        Base64Encode(decoded.data(), again.data(), decoded.size());
        std::vector<std::uint8_t> twice;
        zt::fuzz::require(Base64Decode(again, twice) && twice == decoded, "decoded bytes encode back to themselves");
    } else {
        zt::fuzz::require(decoded.empty(), "a refused text leaves nothing decoded");
    }

    // The input's bytes as data: encoding then decoding gives them back.
    if (reversed && size % 3 != 0) return;
    std::string encoded(4 * ((size + 2) / 3), '\0');
    Base64Encode(data, encoded.data(), size);
    std::vector<std::uint8_t> back;
    zt::fuzz::require(Base64Decode(encoded, back) && back == std::vector<std::uint8_t>(data, data + size),
                      "encoded bytes decode to themselves");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = zt::fuzz::asText(data, size);
    checkOrder(0, text, data, size);
    checkOrder(1, text, data, size);
    SetBase64ByteOrder(0);

    std::array<std::uint8_t, 16> small{};
    zt::fuzz::require(Base64DecodeBounded(text, small) <= small.size(), "the bounded decoder keeps its bound");
    std::vector<std::uint8_t> none;
    zt::fuzz::require(Base64DecodeBounded(text, none) == 0, "nothing is written into no room");

    std::vector<std::uint8_t> strict;
    if (Base64Decode(text, strict)) {
        std::vector<std::uint8_t> lenient(strict.size() + 4);
        lenient.resize(Base64DecodeBounded(text, lenient));
        zt::fuzz::require(lenient == strict, "the lenient decoder agrees with the strict one on valid text");
    }
    zt::fuzz::require(Base64EncodeAlloc({data, size}).size() == 4 * ((size + 2) / 3), "encoded length");
    return 0;
}
