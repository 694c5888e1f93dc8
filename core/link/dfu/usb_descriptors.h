#pragma once
// The interfaces of a USB configuration descriptor, as far as the chip vendor's units need them: the HCI
// interface (class 0xE0) with its interrupt endpoint for BCCMD, and the DFU interface (class 0xFE, subclass 1;
// protocol 1 in the application, 2 in DFU mode) with its DFU functional descriptor (USB DFU 1.1, 4.1.3).
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zt::link {

inline constexpr std::uint8_t kUsbClassWireless = 0xE0;
inline constexpr std::uint8_t kUsbClassApplicationSpecific = 0xFE;
inline constexpr std::uint8_t kUsbSubclassDfu = 0x01;
inline constexpr std::uint8_t kDfuProtocolRuntime = 0x01;
inline constexpr std::uint8_t kDfuProtocolDfuMode = 0x02;

// bmAttributes of the DFU functional descriptor.
inline constexpr std::uint8_t kDfuCanDownload = 0x01;
inline constexpr std::uint8_t kDfuCanUpload = 0x02;
inline constexpr std::uint8_t kDfuManifestationTolerant = 0x04;
inline constexpr std::uint8_t kDfuWillDetach = 0x08;

struct DfuFunctional {
    std::uint8_t attributes = 0;
    std::uint16_t detachTimeoutMs = 0;
    std::uint16_t transferSize = 0;
    std::uint16_t dfuVersion = 0x0100;  // bcdDFUVersion; 1.0 descriptors (7 bytes) lack it

    bool operator==(const DfuFunctional&) const = default;
};

struct UsbEndpoint {
    std::uint8_t address = 0;
    std::uint8_t attributes = 0;  // transfer type in bits 0-1 (3 = interrupt)
    std::uint16_t maxPacketSize = 0;

    bool operator==(const UsbEndpoint&) const = default;
};

struct UsbInterface {
    std::uint8_t number = 0;
    std::uint8_t alternate = 0;
    std::uint8_t interfaceClass = 0;
    std::uint8_t subclass = 0;
    std::uint8_t protocol = 0;
    std::vector<UsbEndpoint> endpoints;
    std::optional<DfuFunctional> dfu;  // the DFU functional descriptor behind a DFU interface

    bool isDfu() const { return interfaceClass == kUsbClassApplicationSpecific && subclass == kUsbSubclassDfu; }
    bool operator==(const UsbInterface&) const = default;
};

// The interfaces of a configuration descriptor in their order. Descriptors are walked by their length bytes; the
// walk stops at a length below 2 or beyond the bytes, keeping what was read before. Short interface, endpoint or
// functional descriptors are passed over.
std::vector<UsbInterface> ParseConfigurationInterfaces(std::span<const std::uint8_t> bytes);

// The first DFU interface (alternate setting 0) with a functional descriptor; the HCI interface with an
// interrupt IN endpoint.
const UsbInterface* FindDfuInterface(const std::vector<UsbInterface>& interfaces);
const UsbInterface* FindHciInterface(const std::vector<UsbInterface>& interfaces);
std::optional<UsbEndpoint> InterruptInEndpoint(const UsbInterface& interface);

}  // namespace zt::link
