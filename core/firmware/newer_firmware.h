#pragma once
// Whether the server's latest firmware is newer than the device's: the test behind the new-firmware notice.
#include <optional>

#include "core/device/device_data.h"
#include "core/firmware/firmware_status.h"

namespace zt::firmware {

// True for the products whose firmware is told apart by its build number even within one release.
bool HasFirmwareBuildNumbers(int nProductId);

// True when the device (its record) runs older firmware than the latest version of the status record, and that
// version is known (not 0.0.0.0) and comes with a server file, so that there is something to download.
// unitInAddressRange: for product 0x5060, whether the unit's address read over the DFU channel lies in the
// product's range (nothing when no unit could be read, and then nothing is offered); a unit inside the range is
// offered the latest firmware whatever its version.
bool IsNewFirmwareAvailable(int nProductId, const device::CDeviceData& device, const FirmwareStatusFields& latest,
                            std::optional<bool> unitInAddressRange);

}  // namespace zt::firmware
