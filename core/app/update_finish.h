#pragma once
// After the transfer: the device restarts and comes back with its new firmware. The finish timer
// (IDT_UPDATE_FINISH) asks every 500 ms whether it is back; then it runs the product's second stage (the second
// chip of 0x5310, the camera image of 0x3020) and marks the record done, which the next progress tick completes.
// The reconnect timer (IDT_DEVICE_RECONNECT) waits the same way in the middle of a combined update and then clears
// the record's result so that the update can go on.
#include <chrono>

#include "core/app/update_session.h"
#include "core/link/hid_transport.h"
#include "core/link/unit_identity.h"

namespace zt::app {

// Finish-timer ticks (500 ms each) that a device found back may stay silent about its version (or its version read
// may take), or stay away again, before the update ends as failed: the units on the DFU channel.
inline constexpr int kVersionWaitTicks = 20;
// The longest the version read of a device of the transfer threads may take: it asks the unit its address first,
// and a unit silent to that request (or refusing it throughout) holds the read for the request's whole bound before
// its version is asked, which may take an exchange's read time-out (an Airoha request polls as long).
inline constexpr std::chrono::milliseconds kHidVersionReadBound =
    link::kAddressRequestBound + std::chrono::milliseconds{link::HidExchangeLimits{}.readTimeoutMs};
static_assert(link::kAirohaMaxPolls <= link::HidExchangeLimits{}.readTimeoutMs, "Airoha polls are 1 ms apart");
// The wait of those devices: the whole of that read, and a second more for the ticks around it.
inline constexpr int kHidVersionWaitTicks = static_cast<int>((kHidVersionReadBound + std::chrono::seconds(1)) /
                                                             std::chrono::milliseconds(kUpdateFinishPeriodMs));
// kHidVersionWaitTicks for the products of the transfer threads, kVersionWaitTicks for the others.
int VersionWaitTicks(int productId);
// Finish-timer ticks the copy of the camera image of 0x3020 onto its card may take (a large image on a slow card)
// before the update ends as failed.
inline constexpr int kCameraCopyTicks = 600;

// The device of the main window's product is connected again in application mode. For the products of the
// transfer threads the device handles are reopened (closed when it is not found).
bool IsDeviceBack(UpdateSession& session);

// What the device that came back from an update runs.
enum class NewFirmwareCheck {
    kRunsNew,  // the version it is to run, or (an update whose file names none) another than before
    kOtherFirmware,  // another version, or still the one it ran before: the update did not take
    kNoAnswer,  // the device tells no version (yet)
};
// The version recognition recorded for the interface the success check reads, in the form the check reads it: the
// first HID interface's major, minor, type and fifth number for the products of the transfer threads, the unit's
// version on the DFU channel for the others. The update records it as it starts.
firmware::FirmwareVersion RecordedFirmwareVersion(const TovixState& state);
// The read of the success check, once IsDeviceBack has found the device: its firmware version, read as
// recognition reads it (the persistent-store key of each unit on the DFU channel; COMMAND_GET_VER on the first HID
// handle, which the read takes from the main window's state and gives back with its answer). It runs on a worker
// and ends between two answers once it is asked to stop.
FirmwareVersionRead::Work MakeFirmwareVersionRead(UpdateSession& session);
// The one check of every update path on what that read found: each version against the one the unit is to run
// (UpdateSession::VersionToRun: the parts the checked file names, the others as the restore's archive or the
// server's offer for the file has them) or, where there is none, against the one the device ran before the update
// (UpdateSession::VersionBefore: the start of this update, or of the update it tries again).
NewFirmwareCheck CheckDeviceRunsNewFirmware(const UpdateSession& session,
                                            const std::vector<firmware::FirmwareVersion>& running);

// Every 500 ms: once the device is back, its version is read on a worker and a later tick looks at the answer;
// once it runs the new firmware, the product's second stage (the camera image of 0x3020 is copied on a worker,
// and a later tick takes the result) or the record done with 100 percent; a device back with another version (or
// still its old one) ends the update as failed ("Cannot update firmware"); a device that tells no version yet is
// asked again. A device that stays silent, or whose read does not end, ends the update as failed after a bounded
// number of ticks ("Cannot get device"); so does a camera image copy that does not end ("Camera firmware update
// failed").
void OnUpdateFinishTimer(UpdateSession& session);
void OnDeviceReconnectTimer(UpdateSession& session);

// The camera image of 0x3020 onto the camera's drive (the first removable drive whose root holds "jorva.bin"), as
// "vorqi_100.bin" there: written under a staging name, flushed and read back, then renamed to that name, so that
// the camera never finds a part of an image under the name it flashes from. An older image under that name (one
// the camera has not taken yet) is replaced by the verified new one in that rename. Only then are the extracted
// files removed from the data folder; otherwise they stay. With stop, the copy goes in chunks and is given up
// (nothing left on the drive) at the first chunk after stop is set.
JorvaImageMove MoveJorvaImage(platform::IRemovableDrives& drives, const std::filesystem::path& dataFolder,
                              const std::atomic<bool>* stop = nullptr);

}  // namespace zt::app
