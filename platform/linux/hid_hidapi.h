#pragma once
#include "platform/hid.h"

namespace zt::platform {

// HID through hidapi's hidraw backend. Interfaces of several devices may be used from several threads at once;
// the calls on one handle are taken one after another.
class HidapiHid final : public IHid {
  public:
    HidapiHid();

    std::vector<HidDeviceInfo> enumerate(std::uint16_t vendorId = 0, std::uint16_t productId = 0) override;
    HidOpenResult openDevice(const std::string& path) override;

  private:
    bool initialised_ = false;
};

// hidapi 0.13 lists a hidraw node once per top-level usage of its report descriptor. Keeps each path once, at
// the place of its first entry, with the vendor-defined usage (usage page 0xFF00, best with usage 1) where the
// path has one, since that is the collection the device search filters on; else the first entry.
std::vector<HidDeviceInfo> keepEachPathOnce(std::vector<HidDeviceInfo> entries);

// The report descriptor of the hidraw node at path ("/dev/hidrawN"), read from
// <sysfsRoot>/class/hidraw/hidrawN/device/report_descriptor; empty when path names no hidraw node, the file cannot
// be read or it is longer than the kernel's 4096 bytes.
std::vector<std::uint8_t> readHidrawReportDescriptor(const std::string& path, const std::string& sysfsRoot = "/sys");

}  // namespace zt::platform
