#pragma once
// The wizard's per-product routing: where NEXT leads from the firmware pages, what the DEVICE SETTING tab opens,
// and which found product counts as the one the user is looking for.
#include "core/device/device_data.h"
#include "core/device/target_variants.h"

namespace zt::app {

// True when NEXT on the firmware update or restore page leads back to the welcome page: a unit in
// firmware-management mode (by its USB product id; only when bConsiderUsbId), a product without settings
// pages, or a firmware too old for them. The same rule captions NEXT and disables the settings tab there.
bool LeadsToWelcomeAfterUpdate(int nProductId, int nUsbProductId, const device::CDeviceData& data,
                               bool bConsiderUsbId = true);

// True for the products whose settings are only speed-dial numbers.
bool HasSpeedDialOnly(int nProductId);

// The Page NEXT on the firmware update or restore page enters: welcome, settings or speed dial.
int NextPageAfterUpdate(int nProductId, int nUsbProductId, const device::CDeviceData& data);

// The Page the DEVICE SETTING tab enters: kNoPage (nothing), settings or speed dial.
int SettingsTabPage(int nProductId, const device::CDeviceData& data);

using device::IsTargetProduct;

}  // namespace zt::app
