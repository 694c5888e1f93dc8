#pragma once
// The transfer of the largest group of HID headsets (the camera group): for the camera headsets first the camera's
// firmware through its memory card, then the Bluetooth blocks of the container over HID (the camera headsets
// stop before their camera block, block 2), for two products the voice-prompt language, the finish command (after
// the press-and-hold wait for the products that need it) and the wait while the device restarts.
#include <string>

#include "core/app/transfer_thread.h"
#include "platform/removable_drives.h"

namespace zt::app {

// What the group's transfer needs beyond its job (which owns the device's two handles for the run).
struct CameraGroupLinks {
    platform::IRemovableDrives& drives;
    std::string firmwareLanguage;  // English name of the voice-prompt language chosen for the update
};

// The products that are told to finish at once, without the press-and-hold wait.
bool IsDirectFinishCameraGroupProduct(int nProductId);

TransferBody MakeCameraGroupBody(CameraGroupLinks links);

}  // namespace zt::app
