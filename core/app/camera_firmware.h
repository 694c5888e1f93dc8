#pragma once
// The camera of a camera headset takes its firmware from its memory card: switched on through the headset, it
// shows up as a removable drive that holds its version file, and it flashes itself from an image file in the
// drive's root at its next power-on. UpdateCameraFirmware brings the container's camera block there when the
// camera's version differs, power-cycles the camera, waits until the version file shows the new version and
// switches the camera off again. Every wait goes through the clock and ends early when the update is stopped.
//
// What the step wrote to the drive is removed again when it fails, so that the camera never flashes itself from a
// file that failed its check at a later power-on. Failures after the power cycle leave the image: the camera
// group's camera that still shows another version, or whose re-check or last switch-off fails, keeps the image
// that was read back whole, for its next power-on.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "core/support/md5.h"
#include "platform/clock.h"
#include "platform/hid.h"
#include "platform/removable_drives.h"

namespace zt::app {

// The names of one camera's files: the version file (a path from the drive's root), the staging name the image
// is written under and the name the camera flashes itself from (both in the root).
struct CameraImageFiles {
    int productId;
    const char* versionFile;
    const char* stagingFile;
    const char* imageFile;
};
// The entry of a camera headset; nullptr for any other product.
const CameraImageFiles* FindCameraImageFiles(int nProductId);

// The container's camera block as the step uses it.
struct CameraBlock {
    std::span<const std::uint8_t> data;
    int major = 0;
    int minor = 0;
    support::MD5Digest digest{};
};

struct CameraStepLinks {
    platform::IHidDevice* headset = nullptr;  // the headset's command interface
    platform::IRemovableDrives& drives;
    platform::IClock& clock;
    const std::atomic<bool>& stop;
};

struct CameraStepResult {
    enum class End { Continue, Failed, Stopped };
    End end = End::Continue;
    // Failed: the part of the status text after the operation's failure text and ". " ("Cannot get status [4][1].
    // Try again." or "Check your SD Card."), per language.
    std::function<std::string(int nLanguage)> text;
    std::string trace;  // what failed, for the debug trace
};

CameraStepResult UpdateCameraFirmware(CameraStepLinks& links, const CameraBlock& block, const CameraImageFiles& files);
// The same for the cameras of the Kuzmarl family's camera models: each switch one command whose failure ends the
// step, the camera's state asked once, fewer searches, longer pauses around the power cycle, the codes their own.
CameraStepResult UpdateKuzmarlCamera(CameraStepLinks& links, const CameraBlock& block, const CameraImageFiles& files);

// The camera's version file: all lines joined, major before the first '.', minor up to the second; each read as
// the C library's atoi reads a number (blanks before it, a sign, the digits; 0 without any). Nothing when the file
// cannot be read.
struct CameraVersion {
    int major = 0;
    int minor = 0;
};
std::optional<CameraVersion> ReadCameraVersionFile(const std::filesystem::path& file);

}  // namespace zt::app
