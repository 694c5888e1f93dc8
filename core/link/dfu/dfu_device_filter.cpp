#include "core/link/dfu/dfu_device_filter.h"

#include <algorithm>
#include <array>

#include "core/device/update_products.h"
#include "core/device/usb_product_ids.h"

namespace zt::link {

namespace {

// The application ids of the products updated through the DFU library, in ascending order.
constexpr std::array<int, 41> kUpdateApplicationIds{
    0x3010, 0x3020, 0x4010, 0x4020, 0x4021, 0x4030, 0x4040, 0x4110, 0x4113, 0x4120, 0x4D05,
    0x4D10, 0x4D15, 0x4D20, 0x4D21, 0x4D30, 0x4D35, 0x4D40, 0x4D45, 0x4D50, 0x4D55, 0x4D65,
    0x4D75, 0x4D85, 0x5010, 0x5011, 0x5020, 0x5030, 0x5040, 0x5050, 0x5060, 0x5061, 0x5070,
    0x5080, 0x5210, 0x5310, 0x6420, 0x6430, 0x6440, 0x6450, 0x6470};
static_assert(std::is_sorted(kUpdateApplicationIds.begin(), kUpdateApplicationIds.end()));

using device::kChipVendorDefaultProductId;
using device::kUnprovisionedProductId;

}  // namespace

DfuPathIds DfuDeviceFilter::IdsOf(const std::string& path) { return ParseDfuPathIds(Device::Canonicalise(path, true)); }

bool DfuDeviceFilter::IsUpdateProductId(int nProductId) {
    if (nProductId == kChipVendorDefaultProductId || nProductId == kUnprovisionedProductId) return true;
    if (nProductId <= 0 || nProductId > 0xFFFF) return false;
    const int application = nProductId & ~device::kDfuTwinBit;
    return std::binary_search(kUpdateApplicationIds.begin(), kUpdateApplicationIds.end(), application) ||
           device::IsDfuModeProductUsbId(nProductId);
}

bool DfuDeviceFilter::Accepts(const DfuPathIds& ids) const {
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
