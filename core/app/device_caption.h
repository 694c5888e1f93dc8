#pragma once
// The device caption of the main window: the picture, name line and version line of the recognised device.
#include <string>

#include "core/device/device_data.h"

namespace zt::app {

// The picture shown while no device is recognised or the device is in firmware-management mode.
constexpr int kNoDevicePicture = 176;

struct DeviceCaption {
    int pictureId = kNoDevicePicture;
    std::string name;
    std::string version;
};

DeviceCaption MakeDeviceCaption(bool bRecognized, int nUsbProductId, const device::CDeviceData& data, int nLanguage);

// The version text of four version numbers by the firmware type rules ("v1.2", "v1.2rc", "v1.2rc3", "v1.2.3").
std::string FormatVersion(int nProductId, int major, int minor, int type, int build, bool bTypeTwoException = true);

}  // namespace zt::app
