#pragma once
// Which of the chip vendor's USB devices a firmware update over the DFU channel, and a settings save over it,
// look at: the devices whose path carries the chip vendor's vendor id or the maker's, and either a placeholder
// product id (0x0001, the vendor's default; 0xFFFF, not yet provisioned) or one of the application ids of the
// products that the DFU library updates, also with bit 15 set (the unit in DFU mode), or an id of the products
// that are put into their DFU mode first (device::IsDfuModeProductUsbId). Recognition keeps a list of its own
// (device::IsAcceptedUsbProductId).
#include <span>
#include <string>

#include "core/link/dfu/dfu_engine.h"
#include "core/link/dfu/dfu_recognition.h"
#include "platform/usb_devices.h"

namespace zt::link {

class DfuDeviceFilter {
  public:
    // makerVendorId: the maker's USB vendor id, accepted beside the chip vendor's.
    explicit DfuDeviceFilter(int makerVendorId) : makerVendorId_(makerVendorId) {}

    // The ids of a device path as the filter reads them: the path upper-cased, then the four hexadecimal digits
    // after "VID_" and after the next "PID_" (0 where they are missing).
    static DfuPathIds IdsOf(const std::string& path);
    // True for 0x0001, 0xFFFF, the application ids of the DFU-library products, with or without bit 15, and the
    // ids of the products put into their DFU mode first.
    static bool IsUpdateProductId(int nProductId);

    bool Accepts(const DfuPathIds& ids) const;
    bool Accepts(const std::string& path) const { return Accepts(IdsOf(path)); }
    int makerVendorId() const { return makerVendorId_; }

  private:
    int makerVendorId_;
};

// The USB product ids under which a unit of a DFU-library product can stand on the bus while it is updated:
// recognition's ids and the ids of DfuDeviceFilter (among them the DFU-mode ids that the preparation of products
// 0x6020, 0x6022 and 0x6024 records). The presence check before an update and the wait for the unit after it both
// look for these.
bool IsDfuUpdateUsbProductId(int nProductId);
// device::EnumerateUsbProductIds with IsDfuUpdateUsbProductId.
int EnumerateDfuUpdateUsbProductIds(platform::IUsbDeviceList& devices, int makerVendorId, std::span<int> ids);

}  // namespace zt::link
