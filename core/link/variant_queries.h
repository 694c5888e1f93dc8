#pragma once
// Hardware variants that share a product id, told apart by asking the device over HID or by the lower 24 bits
// of its Bluetooth device address.
#include <string_view>

#include "core/device/feature_states.h"
#include "platform/hid.h"

namespace zt::link {

// FM radio shown (3) or hidden (4): read from the hardware version of the products whose second hardware
// generation has no FM radio. 3 on any failure.
device::FmRadioState GetFmRadioState(int nProductId, platform::IHidDevice* device);
// 0, 1 (the partner's edition), 2, 6 or 7 for products 0x4210, 0x3110 and 0x5570; 0 for the others and on failure.
int GetHardwareVariant(int nProductId, platform::IHidDevice* device);
// The hardware and edition byte (item 5), asked twice at most; 0 when neither answer came.
int GetHidHardwareByte(platform::IHidDevice* device);

// The first six characters of an address text read as a hexadecimal number, stopping at the first character
// that is not a hex digit; 0 for a text without one.
unsigned ParseLowerAddress(std::string_view lowerAddress);
// True when the unit is of the newer hardware generation: the address is above the product's threshold.
bool IsNewHardwareByBdAddress(int nProductId, std::string_view lowerAddress);
// Product 0x5060 inside its address range.
bool IsBdAddressInRange(int nProductId, std::string_view lowerAddress);
// Inside one of twelve known address ranges, whatever the product.
bool IsBdAddressInKnownRanges(std::string_view lowerAddress);
// Product 0x4210 inside the partner's range or the golden-sample range.
bool IsPartnerEditionAddress(int nProductId, std::string_view lowerAddress);

}  // namespace zt::link
