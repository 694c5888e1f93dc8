/*
 * Bundles this object's services with the DFU channel the caller passes in into one Platform.
 */
#include "platform/linux/linux_platform.h"

namespace zt::platform {

Platform LinuxPlatform::platform(IDfuChannel& dfu) {
    return {clock_, hid_, usb_, timeZone_, shell_, https_, dfu, removableDrives_, serialPorts_, flashLoader_};
}

}  // namespace zt::platform
