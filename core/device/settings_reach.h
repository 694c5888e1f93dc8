#pragma once
// Where a product's settings are reached from the DEVICE SETTING tab and after an update: most products show their
// settings list; some have no settings page at all, some only from a firmware on, and some only the speed-dial
// page.
#include "core/device/device_data.h"

namespace zt::device {

// True when the product shows no settings page for the firmware in data.
bool SettingsPagesUnavailable(int nProductId, const CDeviceData& data);
// True for the products whose only settings page is the speed dial.
bool OffersSpeedDialOnly(int nProductId);

}  // namespace zt::device
