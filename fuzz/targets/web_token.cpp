// The web token's plain buffer, with the input as its random source: whatever the random bytes, the ten data bytes
// sit where the layout puts them and the buffer keeps its size rules.
#include <algorithm>
#include <array>
#include <span>

#include "core/support/web_token.h"
#include "fuzz/fuzz_target.h"

using zt::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 10) return 0;
    std::array<std::uint8_t, 10> token{};
    std::copy(data, data + 10, token.begin());
    std::span<const std::uint8_t> rest(data + 10, size - 10);
    const zt::support::RandomSource random = [&](std::span<std::uint8_t> out) {
        if (out.size() > rest.size()) return false;
        std::copy_n(rest.begin(), out.size(), out.begin());
        rest = rest.subspan(out.size());
        return true;
    };
    const auto buf = zt::support::MakeTokenPlainBuffer(token, random);
    if (!buf) return 0;
    require(buf->size() % 8 == 0 && buf->size() >= 176 && buf->size() <= 680, "buffer size");
    const std::size_t h = (*buf)[0];
    const std::size_t d = (*buf)[h + 2];
    require(d >= 3 && h < d - 2, "header before the data");
    for (std::size_t k = 0; k < 10; ++k) {
        const std::size_t base = d + 17 * k;
        require(base + (*buf)[base] % 16 + 1 < buf->size(), "data inside the buffer");
        require((*buf)[base + (*buf)[base] % 16 + 1] == token[9 - k], "data byte where the layout puts it");
    }
    return 0;
}
