#pragma once
// After the transfer: the device restarts and comes back with its new firmware. The finish timer
// (IDT_UPDATE_FINISH) asks every 500 ms whether it is back; then it runs the product's second stage (the second
// chip of 0x5310, the camera image of 0x3020) and marks the record done, which the next progress tick completes.
// The reconnect timer (IDT_DEVICE_RECONNECT) waits the same way in the middle of a combined update and then clears
// the record's result so that the update can go on.
#include "core/app/update_session.h"

namespace zt::app {

// The device of the main window's product is connected again in application mode. For the products of the
// transfer threads the device handles are reopened (closed when it is not found).
bool IsDeviceBack(UpdateSession& session);

void OnUpdateFinishTimer(UpdateSession& session);
void OnDeviceReconnectTimer(UpdateSession& session);

// The camera image of 0x3020 onto the camera's drive (the first removable drive whose root holds "jorva.bin"), as
// "vorqi_100.bin" there, written anew, flushed and read back. Only then are the extracted files removed from the
// data folder; otherwise they stay.
enum class JorvaImageMove { Copied, NoDrive, CopyFailed };
JorvaImageMove MoveJorvaImage(platform::IRemovableDrives& drives, const std::filesystem::path& dataFolder);

}  // namespace zt::app
