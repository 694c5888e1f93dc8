#pragma once
// What a USB product id alone says about the unit behind it, before anything is asked of it. core/device names
// these for the rest of the program (device::kDfuTwinBit, ...); they stand here so that the texts can use them.
namespace zt::support {

// A DFU-family product id on USB: the application id, or its DFU twin with bit 15 set.
inline constexpr int kDfuTwinBit = 0x8000;
// The chip vendor's default product id, which a unit carries before the maker gives it one of its own.
inline constexpr int kChipVendorDefaultProductId = 0x0001;
// The product id of a unit that has not been provisioned yet; it takes no connection.
inline constexpr int kUnprovisionedProductId = 0xFFFF;

// From the DFU twin bit on, a unit is in firmware-management mode (in its DFU mode, or not provisioned yet): it
// offers no settings, and no backup of its firmware can be made.
constexpr bool InFirmwareManagementMode(int nUsbProductId) { return nUsbProductId >= kDfuTwinBit; }
// Below the DFU twin bit (and above 0, no id) a unit runs its application.
constexpr bool InApplicationMode(int nUsbProductId) { return nUsbProductId >= 1 && nUsbProductId < kDfuTwinBit; }

}  // namespace zt::support
