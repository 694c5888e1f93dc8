#pragma once
// What the DEFAULT button of page 5 keeps of the device: the product's defaults, except the words (voice-prompt
// language, channel, speakers and the like) that stay as the device has them, and a few values the product's
// defaults do not give.
#include "core/device/device_data.h"

namespace zt::settings {

// Adjusts defaults (the product's defaults copy) for productId with what device, the record as read from the
// device, holds. A product without adjustments leaves defaults unchanged.
void AdjustDefaultsForProduct(device::CDeviceData& defaults, const device::CDeviceData& device, int productId);

}  // namespace zt::settings
