/*
 * Turns a device's three ids into one text of 30 characters, which fits the 40-byte buffer.
 */
#include "platform/usb_devices.h"

#include <cstdio>

namespace zt::platform {

std::string hardwareIdText(const UsbDeviceInfo& device) {
    char text[40];
    std::snprintf(text, sizeof text, "USB\\VID_%04X&PID_%04X&REV_%04X", device.vendorId, device.productId,
                  device.revision);
    return text;
}

}  // namespace zt::platform
