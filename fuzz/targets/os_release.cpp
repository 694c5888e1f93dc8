// The distribution's name from an os-release file.
#include <string>

#include "core/app/diagnostic_log.h"
#include "fuzz/fuzz_target.h"

// Checks that the parsed name has no line break and is no longer than the text, so empty input
// must give an empty name.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name = zt::app::ParseOsReleaseName(zt::fuzz::asText(data, size));
    zt::fuzz::require(name.find('\n') == std::string::npos, "the name is one line");
    zt::fuzz::require(name.size() <= size, "the name comes from the text");
    return 0;
}
