#pragma once
// Recognition over the chip vendor's DFU channel, the road the recognition routine takes when HID finds none of
// the maker's interfaces: it lists the vendor's USB devices, accepts those whose ids it knows, connects to each
// over BCCMD, reads identity and settings from persistent-store keys (writing a given record first), provisions
// a unit that still has the vendor's default ids, takes units that do not connect as units in DFU mode, and fills
// the main window's device record. It shows nothing; the routine turns its result into messages.
#include <string_view>

#include "core/device/device_data.h"
#include "core/link/recognition.h"
#include "core/window/main_state.h"
#include "platform/dfu_channel.h"
#include "platform/removable_drives.h"
#include "platform/usb_devices.h"

namespace zt::link {

// The file that one of the PC's removable drives must hold in its root while a 0x3020 camera is recognised.
inline constexpr const char* kCameraDriveFileName = "jorva.bin";

// One run. Closes the main window's HID handles first; leaves the channel de-initialised on every way out. The
// k-th accepted device is paired with the k-th product id of the independent USB scan. The result is
// kRecognized, kRecognizedDfu, kUnsupportedProduct, kUsbIdsWritten, kMoreDfuDevices or kCameraFileMissing, or
// kNoDevice when nothing was found or accepted; the routine's count check follows on the counts returned.
// makerVendorId is the maker's USB vendor id, accepted beside the chip vendor's. pDataToWrite goes into each unit
// read that is of recognisedBefore (IsRecordedDfuUnit), when given; another unit keeps its settings.
DfuRoadOutcome RecognizeOverDfuChannel(app::TovixState& state, platform::IDfuChannel& channel,
                                       platform::IUsbDeviceList& usb, platform::IRemovableDrives& removableDrives,
                                       int makerVendorId, const device::CDeviceData* pDataToWrite,
                                       const device::CDeviceData* recognisedBefore);

// The road as the recognition routine takes it, on the platform's DFU channel, USB list and removable drives.
class DfuChannelRoad final : public IDfuRoad {
  public:
    DfuChannelRoad(platform::IDfuChannel& channel, platform::IUsbDeviceList& usb,
                   platform::IRemovableDrives& removableDrives)
        : channel_(channel), usb_(usb), removableDrives_(removableDrives) {}

    DfuRoadOutcome Recognize(RecognitionContext& context, const device::CDeviceData* pDataToWrite) override;

  private:
    platform::IDfuChannel& channel_;
    platform::IUsbDeviceList& usb_;
    platform::IRemovableDrives& removableDrives_;
};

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
