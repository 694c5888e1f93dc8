#pragma once
// The address text recognition stores for simulated units of the chip vendor's family, for rigs that record a unit
// as recognised without running recognition.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/link/dfu/ps_keys.h"
#include "sim/sim_dfu_channel.h"

namespace zt::test {

// The display text recognition stores for the units on the DFU channel: one unit's, or both modules' joined (the
// empty text for a unit without the address key).
inline std::string RecordedDfuAddress(const std::vector<std::shared_ptr<sim::SimDfuUnit>>& units) {
    std::vector<std::string> texts;
    for (const auto& u : units) {
        const std::vector<std::uint8_t> key = u->key(0x0001);
        texts.push_back(key.size() < 8
                            ? std::string()
                            : link::FormatBdAddress(std::span<const std::uint8_t, 8>(key.data(), 8)).display);
    }
    return texts.size() == 2 ? link::JoinModuleAddresses(texts[0], texts[1]) : texts.at(0);
}

}  // namespace zt::test
