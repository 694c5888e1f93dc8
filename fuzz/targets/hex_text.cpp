// Hexadecimal texts ("0x1F", "#RRGGBB").
#include <string>

#include "core/support/utilities.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = zt::fuzz::asText(data, size);
    const auto value = zt::support::HexToInt(text);
    if (value && !text.empty() && text[0] != '#') {
        // Plain and "0x" forms read as the C library reads them.
        const bool prefixed = text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
        const std::string digits(text.substr(prefixed ? 2 : 0));
        zt::fuzz::require(std::stoul(digits, nullptr, 16) == *value, "the value of the digits");
    }
    return 0;
}
