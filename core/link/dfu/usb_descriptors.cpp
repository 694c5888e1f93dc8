/*
 * Turns the raw bytes of a USB configuration into a list of interfaces and picks the DFU or HCI
 * one from it. The parser walks the descriptors once, in order, and attaches endpoints and DFU
 * data to the interface last seen. The Find functions return pointers into the caller's vector,
 * which must outlive them unchanged.
 */
#include "core/link/dfu/usb_descriptors.h"

namespace zt::link {

namespace {

constexpr std::uint8_t kDescriptorInterface = 0x04;
constexpr std::uint8_t kDescriptorEndpoint = 0x05;
constexpr std::uint8_t kDescriptorDfuFunctional = 0x21;

std::uint16_t le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

}  // namespace

std::vector<UsbInterface> ParseConfigurationInterfaces(std::span<const std::uint8_t> bytes) {
    std::vector<UsbInterface> interfaces;
    bool inInterface = false;
    for (std::size_t at = 0; at + 2 <= bytes.size();) {
        const std::size_t length = bytes[at];
        // A length of 0 would never advance the loop; a descriptor running past the end stops the
        // walk, and the interfaces gathered so far are still returned.
        if (length < 2 || at + length > bytes.size()) break;
        const std::uint8_t* d = bytes.data() + at;
        switch (d[1]) {
            case kDescriptorInterface:
                // A truncated interface descriptor clears the flag, so the endpoints after it are
                // not credited to the previous interface.
                inInterface = length >= 9;
                if (inInterface) {
                    UsbInterface interface;
                    interface.number = d[2];
                    interface.alternate = d[3];
                    interface.interfaceClass = d[5];
                    interface.subclass = d[6];
                    interface.protocol = d[7];
                    interfaces.push_back(std::move(interface));
                }
                break;
            case kDescriptorEndpoint:
                if (inInterface && length >= 7) interfaces.back().endpoints.push_back({d[2], d[3], le16(d + 4)});
                break;
            case kDescriptorDfuFunctional:
                // Other classes, HID among them, also use type 0x21, hence the isDfu test; the
                // first functional descriptor of an interface wins.
                if (inInterface && length >= 7 && interfaces.back().isDfu() && !interfaces.back().dfu) {
                    DfuFunctional dfu;
                    dfu.attributes = d[2];
                    dfu.detachTimeoutMs = le16(d + 3);
                    dfu.transferSize = le16(d + 5);
                    // The 7-byte form ends before the version field, so dfuVersion then keeps its
                    // initial value.
                    if (length >= 9) dfu.dfuVersion = le16(d + 7);
                    interfaces.back().dfu = dfu;
                }
                break;
            default: break;
        }
        at += length;
    }
    return interfaces;
}

const UsbInterface* FindDfuInterface(const std::vector<UsbInterface>& interfaces) {
    for (const UsbInterface& interface : interfaces)
        if (interface.isDfu() && interface.alternate == 0 && interface.dfu) return &interface;
    return nullptr;
}

// The low two attribute bits equal to 3 mean interrupt, and address bit 7 means IN: 0x81 fits,
// 0x01 does not.
std::optional<UsbEndpoint> InterruptInEndpoint(const UsbInterface& interface) {
    for (const UsbEndpoint& endpoint : interface.endpoints)
        if ((endpoint.attributes & 0x03) == 0x03 && (endpoint.address & 0x80) != 0) return endpoint;
    return std::nullopt;
}

const UsbInterface* FindHciInterface(const std::vector<UsbInterface>& interfaces) {
    for (const UsbInterface& interface : interfaces)
        if (interface.interfaceClass == kUsbClassWireless && interface.alternate == 0 && InterruptInEndpoint(interface))
            return &interface;
    return nullptr;
}

}  // namespace zt::link
