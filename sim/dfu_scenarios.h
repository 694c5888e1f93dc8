#pragma once
// Ready-made units of the chip vendor's family for tests: a unit on both the DFU channel and the USB bus with
// the same ids, its identity keys filled in, and the scenarios recognition has to tell apart.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sim/sim_platform.h"

namespace zt::sim {

// The identity keys of a unit; an empty field leaves its key out of the store (its read fails).
struct SimDfuIdentity {
    std::optional<std::uint16_t> productId;  // 0x02A3
    std::optional<std::string> name;  // 0x0108
    std::optional<std::array<std::uint8_t, 8>> address;  // 0x0001, bytes as the unit keeps them
    std::optional<std::array<std::uint8_t, 4>> firmware;  // 0x02A4: major*10+minor, 0, build, type
};
void loadIdentity(SimDfuUnit& unit, const SimDfuIdentity& identity);

// An identity of product with the given name, firmware major.minor and an address whose lower part reads
// lowerAddress (six hex digits' value).
SimDfuIdentity makeIdentity(std::uint16_t productId, std::string name, int major, int minor,
                            std::uint32_t lowerAddress = 0x123456);

// A unit with the same ids on the DFU channel and the USB bus (revision 0x0100). afterMove, when given, is called
// with the unit's new product id (0 when it left the bus) each time the bus has followed it.
std::shared_ptr<SimDfuUnit> plugDfuUnit(SimPlatform& sim, std::uint16_t vendorId, std::uint16_t productId,
                                        std::function<void(std::uint16_t productId)> afterMove = {});

// The unit leaves the DFU channel and the USB bus; with afterReads, right after its afterReads-th key read from
// now on (a read that fails counts too).
void takeOffBus(SimPlatform& sim, const std::shared_ptr<SimDfuUnit>& unit);
void takeOffBusAfterRead(SimPlatform& sim, const std::shared_ptr<SimDfuUnit>& unit, int afterReads);
// The unit leaves the DFU channel and the USB bus as the write of key arrives: that write fails as on a unit gone.
void takeOffBusAtWrite(SimPlatform& sim, const std::shared_ptr<SimDfuUnit>& unit, std::uint16_t key);
// The unit stays listed but falls silent right after its afterReads-th key read from now on (SimDfuUnit::setSilent).
void fallSilentAfterRead(const std::shared_ptr<SimDfuUnit>& unit, int afterReads);

// Another unit takes unit's place: unit leaves the DFU channel and the USB bus, and a unit with its ids and a copy
// of its store, but an address whose lower part reads lowerAddress, is plugged in (listed after the units there).
std::shared_ptr<SimDfuUnit> replaceWithAnotherUnit(SimPlatform& sim, const std::shared_ptr<SimDfuUnit>& unit,
                                                   std::uint32_t lowerAddress);
// The unit comes back at another USB path, as after a port reset: it leaves the DFU channel and the USB bus, and is
// plugged in again (listed after the units there) under another name and path, with its ids, its store and its
// update plan. The unit that stands for it from then on is returned.
std::shared_ptr<SimDfuUnit> moveToAnotherPath(SimPlatform& sim, const std::shared_ptr<SimDfuUnit>& unit);

// Scenarios; vendorId is the maker's.
// One unit in application mode of product, answering with its identity.
std::shared_ptr<SimDfuUnit> plugApplicationUnit(SimPlatform& sim, std::uint16_t vendorId, std::uint16_t productId,
                                                int major, int minor, std::string name = "QELVO");
// A unit in DFU mode: enumerates with the id plus 0x8000 and takes no connection.
std::shared_ptr<SimDfuUnit> plugDfuModeUnit(SimPlatform& sim, std::uint16_t vendorId, std::uint16_t productId);
// A unit still carrying the chip vendor's default ids 0x0A12/0x0001, whose key store says storedProductId.
std::shared_ptr<SimDfuUnit> plugUnprovisionedUnit(SimPlatform& sim, std::uint16_t storedProductId,
                                                  std::string name = "QELVO");
// The two modules of product 0x5310; the second differs in its firmware build unless modulesAlike. afterFirstMoves,
// when given, is the first module's afterMove (plugDfuUnit).
std::array<std::shared_ptr<SimDfuUnit>, 2> plugTwoModuleUnit(
    SimPlatform& sim, std::uint16_t vendorId, bool modulesAlike,
    std::function<void(std::uint16_t productId)> afterFirstMoves = {});
// The two modules of product 0x5310, alike, with the second in DFU mode: it enumerates as 0xD310 and takes no
// connection, and once updated comes back in its application with its own address. The USB bus lists the module in
// DFU mode first when dfuModeFirstOnUsb, the DFU channel when dfuModeFirstOnChannel. afterFirstMoves, when given, is
// the first module's afterMove (plugDfuUnit).
std::array<std::shared_ptr<SimDfuUnit>, 2> plugTwoModuleUnitWithOneInDfuMode(
    SimPlatform& sim, std::uint16_t vendorId, bool dfuModeFirstOnUsb, bool dfuModeFirstOnChannel = false,
    std::function<void(std::uint16_t productId)> afterFirstMoves = {});
// The 0x3020 camera; with driveRoot, that folder is mounted as a removable drive holding "jorva.bin". With an
// imageFile as well, the camera takes a file of that name in the drive's root each time it restarts into its
// application, as it flashes itself from its card: the file is gone from the drive.
std::shared_ptr<SimDfuUnit> plugCamera(SimPlatform& sim, std::uint16_t vendorId,
                                       const std::optional<std::filesystem::path>& driveRoot,
                                       const std::string& imageFile = {});

// A simulation in real time with one unit of the chip vendor's family in application mode, firmware 1.0 (both
// modules of product 0x5310).
std::unique_ptr<SimPlatform> makeInteractiveDfuSimulation(std::uint16_t productId, std::uint16_t vendorId,
                                                          std::string name);

}  // namespace zt::sim
