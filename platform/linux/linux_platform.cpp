#include "platform/linux/linux_platform.h"

namespace zt::platform {

Platform LinuxPlatform::platform() { return {clock_, hid_, usb_, timeZone_, shell_, https_, dfu_, removableDrives_,
            serialPorts_, flashLoader_}; }

}  // namespace zt::platform
