#pragma once
// Reads the Bluetooth address of the first unit of the chip vendor's DFU family on USB, over BCCMD, for the firmware
// check of product 0x5060, whose firmware is chosen by the unit's address range.
#include <optional>
#include <string>

#include "platform/dfu_channel.h"

namespace zt::link {

// The lower 24 bits of the address of the first listed unit with the chip vendor's or the maker's vendor id
// (makerVendorId) and an accepted DFU-family product id, as six upper-case hexadecimal digits; nothing when no
// such unit is listed or it cannot be connected or read. Only that first unit is tried. The channel is
// de-initialised again on every way out.
std::optional<std::string> ProbeLowerBdAddress(platform::IDfuChannel& channel, int makerVendorId);

}  // namespace zt::link
