#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zt::platform {

// One present HID interface (a top-level collection as the OS lists it).
struct HidDeviceInfo {
    std::string path;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::uint16_t usagePage = 0;
    std::uint16_t usage = 0;
    int interfaceNumber = -1;
    std::uint16_t releaseNumber = 0;
    // The longest feature report in bytes, report id included; 0 when not known.
    std::uint16_t featureReportLength = 0;
    // The HID report descriptor of the interface's node, when the platform can read it; empty otherwise. One node
    // may hold several top-level collections (hidapi lists the node once per collection).
    std::vector<std::uint8_t> reportDescriptor;
};

// An open HID interface. Every call returns the number of bytes moved (report id included), or -1 on an error
// (the device failed or is gone). read() returns 0 when nothing arrived within the time-out; it never blocks
// longer than that.
class IHidDevice {
  public:
    virtual ~IHidDevice() = default;
    // data[0] is the report id.
    virtual int write(std::span<const std::uint8_t> data) = 0;
    virtual int read(std::span<std::uint8_t> data, int timeoutMs) = 0;
    // data[0] holds the report id to ask for on entry.
    virtual int getInputReport(std::span<std::uint8_t> data) = 0;
    virtual int setFeatureReport(std::span<const std::uint8_t> data) = 0;
    virtual int getFeatureReport(std::span<std::uint8_t> data) = 0;
};

using HidHandle = std::unique_ptr<IHidDevice>;

// What an attempt to open an interface gave: the handle, or why there is none.
struct [[nodiscard]] HidOpenResult {
    HidHandle handle;
    std::string error;  // the step that failed and the platform's own text; empty when handle is set

    explicit operator bool() const { return handle != nullptr; }
};

class IHid {
  public:
    virtual ~IHid() = default;
    // The present interfaces, each path once. vendorId/productId 0 match any.
    virtual std::vector<HidDeviceInfo> enumerate(std::uint16_t vendorId = 0, std::uint16_t productId = 0) = 0;
    // Opens the interface at path; on failure the result says why.
    virtual HidOpenResult openDevice(const std::string& path) = 0;
    // openDevice() for a caller that needs no reason: nullptr when the path cannot be opened.
    HidHandle open(const std::string& path) { return openDevice(path).handle; }
};

}  // namespace zt::platform
