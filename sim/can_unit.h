#pragma once
// The two-module CAN unit on the simulated bus as a whole: its two modules (0x5345 and 0x5346) on one hub, 0x5346
// the rider, and its USB serial bridge beside them on the same hub, whose serial port is a file that tells the
// stand-in flash loader what to do (see sim/tools/fake_flash_loader.cpp).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "sim/hid_products.h"
#include "sim/sim_platform.h"

namespace zt::sim {

// How the unit lists its modules each time it is back from its CAN controller's boot loader: as before, or the
// other way round (both modules found again, the one listed second now first).
enum class ModuleOrderAfterLoader { Same, Swapped };

// The unit's USB ports and its bridge's ids.
inline constexpr const char* kCanUnitHubPort = "1-4";
inline constexpr std::uint16_t kCanBridgeVendorId = 0x0403;
inline constexpr std::uint16_t kCanBridgeProductId = 0x6001;

struct SimCanUnit {
    SimProduct modules;  // its bus numbers are those the unit was plugged in with
    std::filesystem::path port;  // the bridge's port

    // What the loader does on the port: "ok", "fail", "hang", "fail-after-write", "verify-mismatch", "no-done".
    void setLoaderBehaviour(const std::string& behaviour) const;
    // The image the loader wrote into the CAN controller; nothing before it did.
    std::optional<std::string> flashedImage() const;
    // The loader's arguments of its last run, one a line; empty before any.
    std::string loaderArguments() const;
};

// Plugs the unit in; its bridge's port is made in portFolder. Without the bridge only the modules are there.
SimCanUnit plugCanUnit(SimPlatform& sim, std::uint16_t vendorId, const std::filesystem::path& portFolder,
                       bool withBridge = true, ModuleOrderAfterLoader order = ModuleOrderAfterLoader::Same);

}  // namespace zt::sim
