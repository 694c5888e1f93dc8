/*
 * Answers a headset's camera commands and acts them out on a folder that stands for the card.
 * handle() picks a switch or the state query by the report's second byte, and switchTo() then
 * mounts or unmounts the folder and plays the flashing. The setters change flags under the same
 * mutex, so a new failure or behaviour applies from the next report on.
 */
#include "sim/drive_cameras.h"

#include <fstream>

namespace zt::sim {

namespace fs = std::filesystem;

SimDriveCamera::SimDriveCamera(FakeRemovableDrives& drives, DriveCameraSetup setup)
    : drives_(drives), setup_(std::move(setup)) {
    // versionFile may lie in a subfolder, and an ofstream creates no folders, so the path has to
    // exist before the write.
    const fs::path file = setup_.card / setup_.versionFile;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << setup_.version << "\n";
}

bool SimDriveCamera::on() const {
    std::lock_guard guard(mutex_);
    return on_;
}

int SimDriveCamera::flashes() const {
    std::lock_guard guard(mutex_);
    return flashes_;
}

void SimDriveCamera::setStateQueryFails(bool fails) {
    std::lock_guard guard(mutex_);
    queryFails_ = fails;
}

void SimDriveCamera::setSwitchFails(std::uint8_t command, bool fails) {
    std::lock_guard guard(mutex_);
    (command == 32 ? onFails_ : offFails_) = fails;
}

void SimDriveCamera::setKeepsImage(bool keeps) {
    std::lock_guard guard(mutex_);
    keepsImage_ = keeps;
}

void SimDriveCamera::setStateShown(std::optional<bool> on) {
    std::lock_guard guard(mutex_);
    stateShown_ = on;
}

// Needs mutex_ held, as handle() does. Repeating the current state does nothing, so a second on
// command neither mounts nor flashes again.
void SimDriveCamera::switchTo(bool on) {
    if (on == on_) return;
    on_ = on;
    if (!on) {
        drives_.unmount(setup_.card);
        return;
    }
    const fs::path image = setup_.card / setup_.imageFile;
    std::error_code ec;
    if (!setup_.versionOfImage.empty() && fs::is_regular_file(image, ec)) {
        std::ofstream(setup_.card / setup_.versionFile) << setup_.versionOfImage << "\n";
        // An image left on the card is taken again at the next switch-on: one more off and on
        // brings flashes_ from 1 to 2.
        if (!keepsImage_) fs::remove(image, ec);
        ++flashes_;
    }
    // Mounting comes last, so whoever reacts to the new drive already finds the version file
    // rewritten.
    drives_.mount(setup_.card);
}

std::optional<SimCommandDevice::Answer> SimDriveCamera::handle(std::span<const std::uint8_t> report) {
    std::lock_guard guard(mutex_);
    switch (report[1]) {
        case 32:
            // A failing switch returns before switchTo(), so the power state and the card stay as
            // they were.
            if (onFails_) return SimCommandDevice::Answer{2, {}};
            switchTo(true);
            return SimCommandDevice::Answer{0, {}};
        case 33:
            if (offFails_) return SimCommandDevice::Answer{2, {}};
            switchTo(false);
            return SimCommandDevice::Answer{0, {}};
        default:
            if (queryFails_) return SimCommandDevice::Answer{2, {}};
            return SimCommandDevice::Answer{0, {static_cast<std::uint8_t>(stateShown_.value_or(on_) ? 1 : 0)}};
    }
}

std::shared_ptr<SimDriveCamera> plugCamera(SimPlatform& sim, SimCommandDevice& headset, DriveCameraSetup setup) {
    auto camera = std::make_shared<SimDriveCamera>(sim.removableDrives(), std::move(setup));
    // Each handler shares ownership of the camera, which refers to the drives of sim, so sim must
    // outlive these handlers.
    for (std::uint8_t command : {32, 33, 34})
        headset.setHandler(command, [camera](std::span<const std::uint8_t> r) { return camera->handle(r); });
    return camera;
}

}  // namespace zt::sim
