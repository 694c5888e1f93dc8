#pragma once
// Which devices of the chip vendor's DFU family are on USB right now.
#include <optional>
#include <span>
#include <string_view>

#include "core/support/usb_id_ranges.h"
#include "platform/usb_devices.h"

namespace zt::device {

using support::InApplicationMode;
using support::InFirmwareManagementMode;
using support::kChipVendorDefaultProductId;
using support::kDfuTwinBit;
using support::kUnprovisionedProductId;

// The chip vendor's USB vendor id; its DFU-family devices may also carry the maker's id.
inline constexpr int kChipVendorUsbId = 0x0A12;

struct UsbIds {
    int vendorId;
    int productId;
};

// The vendor and product id of a hardware-id text ("USB\VID_0A12&PID_4D10&REV_0100", any letter case). Only the
// first id of the text (up to its first zero character) is read; nullopt when it lacks "VID_" or "PID_" followed
// by a hexadecimal number.
std::optional<UsbIds> ParseUsbHardwareId(std::string_view text);

// True for the product ids looked for on USB: every DFU-family id and its twin, 0x0001 and 0xFFFF.
bool IsAcceptedUsbProductId(int nProductId);

// Counts the present devices with the chip vendor's or the maker's vendor id (makerVendorId) and an accepted
// product id, and
// stores the product ids (as read, a twin stays a twin) of the first ids.size() of them in list order. The count
// can exceed ids.size(); 0 when the device list cannot be obtained.
int EnumerateUsbProductIds(platform::IUsbDeviceList& devices, int makerVendorId, std::span<int> ids);
// The same with another test of the product ids.
int EnumerateUsbProductIds(platform::IUsbDeviceList& devices, int makerVendorId, std::span<int> ids,
                           bool (*accepted)(int nProductId));

}  // namespace zt::device
