// USB hardware-id texts ("USB\VID_0A12&PID_4D10&REV_0100").
#include "core/device/usb_product_ids.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto ids = zt::device::ParseUsbHardwareId(zt::fuzz::asText(data, size));
    if (ids) {
        // 0x10000 is one above the largest 16-bit id, so the marker can't be mistaken for a real
        // 0xFFFF.
        zt::fuzz::require(ids->vendorId >= 0 && ids->vendorId <= 0x10000, "vendor id within 16 bits or the marker");
        zt::fuzz::require(ids->productId >= 0 && ids->productId <= 0x10000, "product id within 16 bits or the marker");
        // The answer is dropped: the call only has to cope with every id the parser lets through,
        // the marker included.
        zt::device::IsAcceptedUsbProductId(ids->productId);
    }
    return 0;
}
