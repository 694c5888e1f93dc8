#pragma once
// The firmware side of a simulated product: the targets that take the transfer of the product's update path (the
// headset's blocks, the Airoha engine, the chip or module behind the headset, the voice chip, the camera on its
// card, the two-module unit's modules with their serial bridge), and the firmware files those targets take whole,
// so that an update or a restore with such a file runs to its end and the device comes back with the file's
// version. The program's simulation and the tests build both through these functions.
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sim/can_unit.h"
#include "sim/drive_cameras.h"
#include "sim/firmware_targets.h"
#include "sim/hid_products.h"
#include "sim/sim_platform.h"
#include "sim/voice_chip_target.h"

namespace zt::simulation {

// How the simulated devices behave around an update.
struct UpdateTargetOptions {
    // The time a device is away while it restarts into its new firmware.
    std::chrono::milliseconds restartDelay{3000};
    // A folder of the run for what stands for hardware on files: a camera's memory card, the two-module unit's
    // serial port. Without it, those products get no camera and no bridge.
    std::filesystem::path workFolder;
};

// The HID product and every target that takes its update; the targets act on the product's interfaces for as
// long as this lives.
struct SimulatedHidProduct {
    sim::SimProduct product;
    std::unique_ptr<sim::SimBlockTarget> blocks;  // the headset's (or both modules') block writer
    std::unique_ptr<sim::SimAirohaTarget> airoha;  // an Airoha engine, or the Airoha chip behind a headset
    std::unique_ptr<sim::SimQuovModuleTarget> quovModule;  // the 1023/67 Quov module
    std::unique_ptr<sim::SimQuovModule65Target> module65;  // the 65-byte Quov module
    std::unique_ptr<sim::SimVoiceChipTarget> voiceChip;  // the voice processor behind the Quov module
    std::shared_ptr<sim::SimDriveCamera> camera;  // the camera behind the headset, on its card
    std::optional<sim::SimCanUnit> canUnit;  // the two-module unit with its bridge
    std::shared_ptr<void> dfuModeState;  // what the DFU-mode preparation's hooks share (AddDfuModeBehaviour)
};

// Adds the HID product productId to sim's bus at firmware, named name, with the targets of its update path. The
// two-module unit 0x5345 comes with its serial bridge when options name a work folder.
std::unique_ptr<SimulatedHidProduct> AddHidProductWithTargets(sim::SimPlatform& sim, std::uint16_t vendorId,
                                                              std::uint16_t productId, sim::SimFirmware firmware,
                                                              const std::string& name,
                                                              const UpdateTargetOptions& options);

// Makes a product of the DFU-mode preparation (0x6020, 0x6022, 0x6024) behave as the real one does: told to enter
// its DFU mode, it leaves the HID bus and comes back on the chip vendor's DFU channel under the next id; once that
// unit has taken a file it is back on the HID bus with the file's version.
void AddDfuModeBehaviour(sim::SimPlatform& sim, std::uint16_t vendorId, SimulatedHidProduct& hid,
                         const std::string& name, sim::SimFirmware firmware);

// The firmware key (0x02A4) a unit of the chip vendor's family of productId reports after taking the downloaded
// DFU file: the version its suffix names, in the unit's order of bytes.
std::optional<std::array<std::uint8_t, 4>> FirmwareKeyOfDownload(std::uint16_t productId,
                                                                 const std::vector<std::uint8_t>& downloaded);

// The firmware a simulated device of productId takes whole: a container of the maker's form for the product's
// transfer path, or the chip vendor's DFU file (the camera 0x3020: its container holding one), naming firmware as
// its version (major 1-99, minor 0-9), so that the device comes back reporting it. Empty for a product the
// simulator does not update.
std::vector<std::uint8_t> BuildUpdateFile(std::uint16_t productId, sim::SimFirmware firmware);
// The file name such a file is stored under: "<product>_v<major>.<minor>.img" (".dfu" for the DFU family).
std::string UpdateFileName(std::uint16_t productId, sim::SimFirmware firmware);

// The version a firmware newer (or older) than firmware is numbered with in the simulator's files: one minor
// step up or down, within a major of 1-99 and a minor of 0-9.
sim::SimFirmware NextFirmware(sim::SimFirmware firmware);
sim::SimFirmware PreviousFirmware(sim::SimFirmware firmware);

// The stand-in for the CAN unit's flash loader built with the program: beside the executable, or where the
// program is installed (libexec/zarn-tessivar beside its bin). Nothing when it is in neither place.
std::optional<std::filesystem::path> FindFakeFlashLoader(const std::filesystem::path& executable);

}  // namespace zt::simulation
