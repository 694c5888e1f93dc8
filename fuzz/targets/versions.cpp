// "major.minor" and "a.b.c.d" version texts from devices, files and servers.
#include "core/device/versions.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = zt::fuzz::asText(data, size);
    int major = 0, minor = 0;
    zt::device::ParseVersion2(text, major, minor);
    int a = 0, b = 0, c = 0, d = 0;
    zt::device::ParseVersion4(text, a, b, c, d);
    // The comparisons take whatever a parse gave.
    zt::device::CompareVersion2(major, minor, a, b);
    zt::device::CompareVersion3(a, b, c, major, minor, d);
    zt::device::CompareVersion4(a, b, c, d, major, minor, c, d, size % 2 == 0);
    zt::fuzz::require(zt::device::CompareVersion4(a, b, c, d, a, b, c, d, false) == 0, "a version equals itself");
    return 0;
}
