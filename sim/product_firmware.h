#pragma once
// The firmware a simulated product reports unless told otherwise: the newest version at which the program treats
// the product differently from older firmware (another settings list, other defaults, other setting pages, other
// writes), so that a simulated device shows everything the program offers for it.
#include <cstdint>
#include <optional>
#include <string_view>

namespace zt::sim {

struct SimFirmware {
    int major = 1;
    int minor = 0;
    friend bool operator==(const SimFirmware&, const SimFirmware&) = default;
};

// The product's newest distinguished version; 1.0 for a product that every firmware treats alike.
SimFirmware NewestFirmwareOf(std::uint16_t productId);

// "major.minor" as two decimal numbers of 0..255 (the version bytes a device reports); nothing for anything else.
std::optional<SimFirmware> ParseSimFirmware(std::string_view text);

}  // namespace zt::sim
