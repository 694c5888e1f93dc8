#pragma once
// The simulated device a newcomer tries the program on: the simulator's product at the firmware asked for, whose
// settings hold the product's factory defaults at that firmware, so that its whole settings list shows.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/support/leftovers.h"
#include "app/simulated_firmware.h"
#include "sim/sim_platform.h"
#include "sim/simulated_server.h"

namespace zt::simulation {

// Whether the simulator can put a product where the program's recognition looks for it and finds it as itself: on
// the HID search's list (a HID family, a pair, the two modules of 0x5345), or a unit of the chip vendor's DFU
// channel (the camera 0x3020 with its drive). A catalogue product on neither road is one the program never
// recognises, real or simulated; one that the HID search reports as another product (0x3072 and 0x3082, taken for
// 0x3052) is recognised, offered firmware and checked as that other product, whose own simulation shows it.
bool CanSimulate(std::uint16_t productId);
// The catalogue's products the simulator does not simulate, in id order.
std::vector<std::uint16_t> UnsimulatedProducts();
// The one line the program prints when it is asked to simulate productId and cannot: why, and for a product on no
// road which other ids are on none either.
std::string CannotSimulateLine(std::uint16_t productId);

// What stands for the simulated device on the simulated world: its HID product with the targets of its update
// path, or its units on the chip vendor's DFU channel. The targets answer for the device's interfaces for as long
// as this lives.
struct SimulatedParts {
    std::unique_ptr<SimulatedHidProduct> hid;
    std::vector<std::shared_ptr<sim::SimDfuUnit>> units;
};

// Puts the device on sim at its firmware: a product of the chip vendor's DFU family as a unit on that channel (both
// modules of 0x5310; the camera 0x3020, which reports 1.2, with the work folder mounted as its drive holding its
// file), any other as the simulator builds the product's HID family with the firmware targets of its update path
// (AddHidProductWithTargets), reporting the product's name. Every device comes back from an update with the
// version of the file it took.
[[nodiscard]] SimulatedParts AddSimulatedDevice(sim::SimPlatform& sim, std::uint16_t vendorId,
                                                const sim::SimulatedDevice& device,
                                                const UpdateTargetOptions& options);

// The command-line switch that writes a firmware file for the simulated device instead of running the window.
constexpr const char* kWriteContainerSwitch = "--write-sim-container";
// Writes to path the file an update of the simulated device takes (BuildUpdateFile), one version newer than the
// firmware the simulation of device reports (the camera 0x3020 reports 1.2 whatever was asked); false with the
// reason when the product is not updated by the simulator or the file cannot be written.
bool WriteUpdateFile(const sim::SimulatedDevice& device, const std::filesystem::path& path, std::string* error);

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

// The maker's server as the simulated device finds it: its firmware list offers the version after the one the
// device runs (NextFirmware), in the form the device takes (BuildUpdateFile), and its revision list holds the
// version the device runs now, which a restore after that update asks for; its program update index offers no
// newer program. The files lie under the server's download folder: "Firmware", "Revisions", "fw/<file>",
// "rev/<file>" and "x64/Software".
void FillSimulatedServer(sim::SimulatedServer& server, const sim::SimulatedDevice& device);

// How the interactive simulation runs: in real time for a user, on a virtual clock for a test of the program's
// simulation; a restarting device is away for restartDelay.
struct SimulationOptions {
    sim::SimPlatform::ClockKind clock = sim::SimPlatform::ClockKind::Steady;
    std::chrono::milliseconds restartDelay{2000};
    // A failure to show: the device vanishes during an update (a HID device after a few chunks of its transfer,
    // an Airoha engine and a unit of the DFU channel by never coming back from their restart).
    bool vanishDuringUpdate = false;
};

// The environment variable that turns a failure of the simulation on, and the value that asks for the device to
// vanish during an update.
constexpr const char* kSimulateFaultEnvironmentVariable = "ZARN_TESSIVAR_SIMULATE_FAULT";
constexpr const char* kVanishFault = "vanish";

// Makes the simulated device vanish during its next update (SimulationOptions::vanishDuringUpdate).
void MakeDeviceVanishDuringUpdate(SimulatedParts& parts);

// The interactive simulation: the device on the simulated bus (or on the chip vendor's DFU channel for that
// family) with the firmware targets of its update path, with its defaults loaded. A temporary folder of the run
// stands for the hardware kept on files (a camera's drive or card, the two-module unit's serial port); it is
// removed with the simulation (or, should the run be killed, by the next run that makes one).
class Simulation {
  public:
    Simulation(const sim::SimulatedDevice& device, std::uint16_t vendorId, SimulationOptions options = {});
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    sim::SimPlatform& platform() { return *platform_; }
    const sim::SimulatedDevice& device() const { return device_; }
    SimulatedParts& parts() { return parts_; }
    // The maker's server of the simulation (FillSimulatedServer), on the simulation's clock.
    sim::SimulatedServer& server() { return *server_; }

  private:
    sim::SimulatedDevice device_;
    support::HeldFolder drive_;
    std::unique_ptr<sim::SimPlatform> platform_;
    SimulatedParts parts_;
    std::unique_ptr<sim::SimulatedServer> server_;
};

}  // namespace zt::simulation
