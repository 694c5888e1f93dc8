#pragma once
// What every fuzz target defines: libFuzzer's entry point, called once per input. The same source is linked either
// with libFuzzer (clang) or with replay_main.cpp, which feeds it the files of a corpus folder.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace zt::fuzz {

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A property every input must keep. A broken one aborts, which libFuzzer records as a crash with its input and
// which fails the corpus replay.
inline void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz property broken: %s\n", what);
        std::abort();
    }
}

}  // namespace zt::fuzz
