// Speed-dial numbers: the 40 bytes a device answers with, and the text a user types for one.
#include <array>
#include <span>
#include <string>

#include "core/device/device_data.h"
#include "fuzz/fuzz_target.h"

using namespace zt::device;
using zt::fuzz::require;

// Tests both directions: typed text is encoded first, then the leading input bytes are decoded as
// a stored number and encoded again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::array<std::uint16_t, kSpeedDialUnits> units{};
    const auto text = zt::fuzz::asText(data, size);
    const int bytes = EncodeSpeedDialNumber(units, text);
    // The encoder returns bytes, two for each 16-bit unit, while the decoder further down returns
    // characters; hence the halving here and the doubling there.
    require(bytes >= 0 && bytes <= static_cast<int>(2 * kSpeedDialUnits) && bytes % 2 == 0, "at most 20 units");
    for (std::size_t i = static_cast<std::size_t>(bytes) / 2; i < kSpeedDialUnits; ++i)
        require(units[i] == 0, "units after the number are zero");

    // The decoder takes a span of fixed size, so an input too short to fill it stops here.
    if (size < 2 * kSpeedDialUnits) return 0;
    const std::span<const unsigned char, 2 * kSpeedDialUnits> stored(data, 2 * kSpeedDialUnits);
    std::string number;
    const int length = DecodeSpeedDialNumber(number, stored);
    require(length >= 0 && length <= static_cast<int>(kSpeedDialUnits), "at most 20 characters");
    // What was read is written back as the same characters.
    std::array<std::uint16_t, kSpeedDialUnits> again{};
    require(EncodeSpeedDialNumber(again, number) == 2 * length, "the number encodes to as many units");
    // Unit i is compared with the byte at 2 * i, the first of its pair: for a length of 2, the
    // encoder must return 4 and the units match bytes 0 and 2.
    for (int i = 0; i < length; ++i)
        require(again[static_cast<std::size_t>(i)] == stored[2 * static_cast<std::size_t>(i)],
                "each character comes back as its unit");
    return 0;
}
