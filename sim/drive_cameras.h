#pragma once
// Cameras of camera headsets that take their firmware from their memory card. The camera sits behind the
// headset's command interface (32 on, 33 off, 34 its power state in byte 3); while it is on, its card is mounted
// as a removable drive holding its version file. Switched on with an image file in the card's root, it flashes
// itself: the version file shows the image's version and the image is gone.
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "sim/hid_models.h"
#include "sim/sim_platform.h"

namespace zt::sim {

struct DriveCameraSetup {
    std::filesystem::path card;  // the folder that stands for the card's root
    std::string versionFile;  // from the root, "MISC/version.conf"
    std::string version = "1.0";
    std::string imageFile;  // in the root
    std::string versionOfImage = "2.0";  // what an image brings; empty: the camera never takes the image
};

class SimDriveCamera {
  public:
    SimDriveCamera(FakeRemovableDrives& drives, DriveCameraSetup setup);

    bool on() const;
    // How often the camera flashed itself from an image.
    int flashes() const;
    // The state query fails (status 2) from now on, or answers again.
    void setStateQueryFails(bool fails);
    // Switch commands fail from now on, or work again.
    void setSwitchFails(std::uint8_t command, bool fails);
    // From now on the camera leaves the image on the card when it flashes itself from it.
    void setKeepsImage(bool keeps);
    // From now on the state query answers this power state whatever the camera's is; nothing: the camera's own.
    void setStateShown(std::optional<bool> on);
    const DriveCameraSetup& setup() const { return setup_; }

    std::optional<SimCommandDevice::Answer> handle(std::span<const std::uint8_t> report);

  private:
    void switchTo(bool on);

    FakeRemovableDrives& drives_;
    const DriveCameraSetup setup_;
    mutable std::mutex mutex_;
    bool on_ = false;
    int flashes_ = 0;
    bool queryFails_ = false;
    bool onFails_ = false;
    bool offFails_ = false;
    bool keepsImage_ = false;
    std::optional<bool> stateShown_;
};

// The camera behind the headset's interface, switched off, its version file on the card.
std::shared_ptr<SimDriveCamera> plugCamera(SimPlatform& sim, SimCommandDevice& headset, DriveCameraSetup setup);

}  // namespace zt::sim
