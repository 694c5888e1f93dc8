#pragma once
// The simulated device a newcomer tries the program on: the simulator's product at the firmware asked for, whose
// settings hold the product's factory defaults at that firmware, so that its whole settings list shows.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/support/leftovers.h"
#include "sim/sim_platform.h"

namespace zt::simulation {

// Whether the simulator can put a product where the program's recognition looks for it: on the HID search's list
// (a HID family, a pair, the two modules of 0x5345), or a unit of the chip vendor's DFU channel (the camera 0x3020
// with its drive). A catalogue product on neither road is one the program never recognises, real or simulated.
bool CanSimulate(std::uint16_t productId);
// The catalogue's products the simulator cannot put on a road, in id order.
std::vector<std::uint16_t> UnsimulatedProducts();
// The one line the program prints when it is asked to simulate productId and cannot: which ids it cannot
// simulate, and why.
std::string CannotSimulateLine(std::uint16_t productId);

// Puts the device on sim at its firmware: a product of the chip vendor's DFU family as a unit on that channel (both
// modules of 0x5310; the camera 0x3020, which reports 1.2, with driveRoot mounted as its drive holding its file),
// any other as the simulator builds the product's HID family (addSimulatedProduct), reporting the product's name.
void AddSimulatedDevice(sim::SimPlatform& sim, std::uint16_t vendorId, const sim::SimulatedDevice& device,
                        const std::optional<std::filesystem::path>& driveRoot);

// Writes the factory defaults of the product at the firmware (CDeviceData::SetupCapabilities; a drop-down setting
// without one, such as a channel, gets its first item) into the simulated device on sim, the way the program
// writes a record during a recognition, on a virtual clock of its own; false when no device of the product was
// recognised.
bool LoadProductDefaults(sim::SimPlatform& sim, std::uint16_t vendorId, std::uint16_t productId,
                         sim::SimFirmware firmware);

// Removes the camera drive folders ("zarn-tessivar-drive-<pid>-XXXXXX") under base that runs which have ended
// left behind, a run killed before it could remove its own; a run holds its folder's lock while it goes
// (core/support/leftovers.h). Returns how many were removed.
int RemoveDriveFoldersOfEndedRuns(const std::filesystem::path& base);

// The interactive simulation: the device on the simulated bus (or on the chip vendor's DFU channel for that
// family), in real time, with its defaults loaded. The camera 0x3020 gets a removable drive holding its file, a
// temporary folder that is removed with the simulation (or, should the run be killed, by the next run that
// makes one).
class Simulation {
  public:
    Simulation(const sim::SimulatedDevice& device, std::uint16_t vendorId);
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    sim::SimPlatform& platform() { return *platform_; }

  private:
    support::HeldFolder drive_;
    std::unique_ptr<sim::SimPlatform> platform_;
};

}  // namespace zt::simulation
