// The numbers of a kernel release text.
#include "core/app/diagnostic_log.h"
#include "fuzz/fuzz_target.h"

// Starts all three numbers at -1, so the check holds only if the parser sets each one, even for
// empty text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    int major = -1, minor = -1, build = -1;
    zt::app::ParseKernelRelease(zt::fuzz::asText(data, size), major, minor, build);
    zt::fuzz::require(major >= 0 && minor >= 0 && build >= 0, "release numbers are never negative");
    return 0;
}
