#pragma once
// Recognition over the chip vendor's DFU channel, the road the recognition routine takes when HID finds none of
// the maker's interfaces: it lists the vendor's USB devices, accepts those whose ids it knows, connects to each
// over BCCMD, reads identity and settings from persistent-store keys (writing a given record first), provisions
// a unit that still has the vendor's default ids, takes units that do not connect as units in DFU mode, and fills
// the main window's device record. It shows nothing; the routine turns its result into messages.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/app/main_state.h"
#include "core/device/device_data.h"
#include "core/link/dfu/ps_keys.h"
#include "platform/dfu_channel.h"
#include "platform/removable_drives.h"
#include "platform/usb_devices.h"

namespace zt::link {

// The file a 0x3020 camera must have in the root of one of its removable drives.
inline constexpr const char* kCameraDriveFileName = "jorva.bin";

struct DfuChannelContext {
    app::TovixState& state;
    platform::IDfuChannel& channel;
    platform::IUsbDeviceList& usb;  // the independent USB scan
    platform::IRemovableDrives& removableDrives;
    IsNewHardwareFn isNewHardware;  // the hardware-generation classifier of the units' addresses
};

// What one run came to, with the counts of both scans for the routine's count check.
struct DfuChannelRun {
    int result = 2;  // 0, 1, 3, 4, 8 or 10, or 2 when nothing was found or accepted
    int usbCount = 0;             // the maker's devices counted by the USB scan (may exceed 2)
    std::array<int, 2> usbIds{};  // the product ids of its first two, 0 where it found fewer
    int matched = 0;              // devices of the DFU list that were accepted
    int connected = 0;            // of those, units that took the BCCMD connection
    int unconnected = 0;          // and units that did not (DFU mode)
    bool modulesDisagree = false;  // the two modules of product 0x5310 differ

    bool operator==(const DfuChannelRun&) const = default;
};

// One run. Closes the main window's HID handles first; leaves the channel de-initialised on every way out. The
// k-th accepted device is paired with the k-th product id of the USB scan.
DfuChannelRun RecognizeOverDfuChannel(const DfuChannelContext& context, const device::CDeviceData* pDataToWrite);

struct DfuPathIds {
    int vendorId = 0;
    int productId = 0;

    bool operator==(const DfuPathIds&) const = default;
};
// The USB ids of an upper-cased internal path: the four hex digits after a "VID_" that does not start the path,
// and after the first "PID_" behind them (0 for an id not found; digits end at the first other character).
DfuPathIds ParseDfuPathIds(std::string_view upperPath);

// True for the maker's application product ids of the DFU family, the only ones a unit is provisioned with.
bool IsProvisionableProductId(int nProductId);

}  // namespace zt::link
