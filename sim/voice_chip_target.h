#pragma once
// The voice processor behind a simulated Quov module (0x3120) of a Kuzmarl-family headset: it is reached through
// the module's own interface once the module runs its firmware. The erase (start 5 with byte 2 = 1) selects it;
// then data (6) in chunks of up to 58 bytes, the chunk check (90) and the whole-image check (91) are its own, and
// the firmware check (71) answers byte 3 = 1 when it holds an image that checks, 0 otherwise. The module's own
// start (byte 2 = 0) hands the commands back to the module. Every call is safe from any thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "sim/firmware_targets.h"

namespace zt::sim {

class SimVoiceChipTarget : public SimCommandFaults {
  public:
    // module: the target of the same product's Quov module, which takes the commands the chip does not.
    SimVoiceChipTarget(const SimProduct& product, SimQuovModuleTarget& module);

    // The firmware check (71) answers this byte 3 whatever the chip holds.
    void setCheckAnswer(std::optional<std::uint8_t> byte3);

    // The image the chip accepted with its whole-image check (empty before).
    std::vector<std::uint8_t> image() const;
    int erases() const;
    int imageChecks() const;

  private:
    std::optional<SimCommandDevice::Answer> handle(std::span<const std::uint8_t> report);

    SimQuovModuleTarget& module_;
    bool selected_ = false;
    std::vector<std::uint8_t> writing_;
    std::vector<std::uint8_t> pending_;
    std::uint16_t runningCrc_ = 0;
    std::vector<std::uint8_t> image_;
    std::optional<std::uint8_t> checkAnswer_;
    int erases_ = 0;
    int imageChecks_ = 0;
};

}  // namespace zt::sim
