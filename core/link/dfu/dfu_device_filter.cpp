/*
 * Reduces a device path to its vendor and product ids and decides from them whether an update may
 * deal with the unit. The vendor id is matched against two accepted ones, the product id against
 * placeholders and the product tables. The free functions at the end widen that id test with
 * recognition's ids and apply it to the USB device list.
 */
#include "core/link/dfu/dfu_device_filter.h"

#include "core/device/product_table.h"
#include "core/device/update_products.h"
#include "core/device/usb_product_ids.h"

namespace zt::link {

namespace {

using device::kChipVendorDefaultProductId;
using device::kUnprovisionedProductId;

}  // namespace

DfuPathIds DfuDeviceFilter::IdsOf(const std::string& path) { return ParseDfuPathIds(Device::Canonicalise(path, true)); }

bool DfuDeviceFilter::IsUpdateProductId(int nProductId) {
    if (nProductId == kChipVendorDefaultProductId || nProductId == kUnprovisionedProductId) return true;
    if (nProductId <= 0 || nProductId > 0xFFFF) return false;
    // Clearing the twin bit lets one table lookup serve both forms: 0xCD10 and 0x4D10 are both
    // looked up as 0x4D10.
    const int application = nProductId & ~device::kDfuTwinBit;
    return device::ProductHas(application, device::kUsbDfuFamily) || device::IsDfuModeProductUsbId(nProductId);
}

bool DfuDeviceFilter::Accepts(const DfuPathIds& ids) const {
    // An id missing from the path is parsed as 0, so it must fail here before it can equal a maker
    // id of 0.
    if (ids.vendorId == 0 || ids.productId == 0) return false;
    if (ids.vendorId != device::kChipVendorUsbId && ids.vendorId != makerVendorId_) return false;
    return IsUpdateProductId(ids.productId);
}

bool IsDfuUpdateUsbProductId(int nProductId) {
    return device::IsAcceptedUsbProductId(nProductId) || DfuDeviceFilter::IsUpdateProductId(nProductId);
}

int EnumerateDfuUpdateUsbProductIds(platform::IUsbDeviceList& devices, int makerVendorId, std::span<int> ids) {
    return device::EnumerateUsbProductIds(devices, makerVendorId, ids, IsDfuUpdateUsbProductId);
}

}  // namespace zt::link
