/*
 * Reads vendor and product ids out of hardware-id texts and counts the present USB devices that
 * pass both a vendor test and a product test. Each device's text is parsed, then matched by
 * vendor, then by the accepted function, which defaults to a product table lookup. Nothing is kept
 * between calls.
 */
#include "core/device/usb_product_ids.h"

#include <vector>

#include "core/device/product_table.h"

namespace zt::device {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The hexadecimal number right after the first occurrence of tag; an id too long for 16 bits reads as 0x10000,
// which no table holds.
std::optional<int> numberAfter(std::string_view text, std::string_view tag) {
    const auto at = text.find(tag);
    if (at == std::string_view::npos) return std::nullopt;
    std::size_t i = at + tag.size();
    if (i >= text.size() || hexDigit(text[i]) < 0) return std::nullopt;
    int value = 0;
    for (; i < text.size() && hexDigit(text[i]) >= 0; ++i) {
        value = value * 16 + hexDigit(text[i]);
        // The cap is applied again at each digit, so a long id cannot overflow: "12345" reaches
        // 0x1234, then 0x12345, which becomes 0x10000 and stays there.
        if (value > 0xFFFF) value = 0x10000;
    }
    return value;
}

}  // namespace

std::optional<UsbIds> ParseUsbHardwareId(std::string_view text) {
    const auto end = text.find('\0');
    if (end != std::string_view::npos) text = text.substr(0, end);
    std::string first(text);
    // The tags and hexDigit know capitals only, so "vid_0a12" must become "VID_0A12" first.
    for (char& c : first) c = upper(c);
    const auto vendor = numberAfter(first, "VID_");
    if (!vendor) return std::nullopt;
    const auto product = numberAfter(first, "PID_");
    if (!product) return std::nullopt;
    return UsbIds{*vendor, *product};
}

bool IsAcceptedUsbProductId(int nProductId) {
    if (nProductId == kChipVendorDefaultProductId || nProductId == kUnprovisionedProductId) return true;
    if (nProductId < 0 || nProductId > 0xFFFF) return false;
    // The table is asked for the id without its twin bit, so a twin passes exactly when its base
    // id does.
    const ProductInfo* product = FindProduct(nProductId & ~kDfuTwinBit);
    return product != nullptr && product->Has(kUsbDfuFamily);
}

int EnumerateUsbProductIds(platform::IUsbDeviceList& devices, int makerVendorId, std::span<int> ids) {
    return EnumerateUsbProductIds(devices, makerVendorId, ids, IsAcceptedUsbProductId);
}

int EnumerateUsbProductIds(platform::IUsbDeviceList& devices, int makerVendorId, std::span<int> ids,
                           bool (*accepted)(int nProductId)) {
    std::vector<platform::UsbDeviceInfo> present;
    if (!devices.list(present)) return 0;
    int count = 0;
    for (const auto& device : present) {
        const auto parsed = ParseUsbHardwareId(platform::hardwareIdText(device));
        if (!parsed) continue;
        if (parsed->vendorId != kChipVendorUsbId && parsed->vendorId != makerVendorId) continue;
        if (!accepted(parsed->productId)) continue;
        // With an empty span nothing is stored and the call only counts.
        if (static_cast<std::size_t>(count) < ids.size()) ids[static_cast<std::size_t>(count)] = parsed->productId;
        ++count;
    }
    return count;
}

}  // namespace zt::device
