#pragma once
#include "platform/clock.h"
#include "platform/dfu_channel.h"
#include "platform/flash_loader.h"
#include "platform/hid.h"
#include "platform/https.h"
#include "platform/removable_drives.h"
#include "platform/serial_ports.h"
#include "platform/shell.h"
#include "platform/time_zone.h"
#include "platform/usb_devices.h"

namespace zt::platform {

// The outside world as the program sees it. The Linux implementations or the simulator stand behind it; whoever
// builds it owns the parts and outlives every user.
struct Platform {
    IClock& clock;
    IHid& hid;
    IUsbDeviceList& usb;
    ITimeZone& timeZone;
    IShell& shell;
    IHttpsClient& https;
    IDfuChannel& dfu;  // the chip vendor's DFU channel
    IRemovableDrives& removableDrives;
    ISerialPorts& serialPorts;  // the CAN unit's USB serial bridge
    IFlashLoader& flashLoader;  // the external loader that flashes the CAN module
};

}  // namespace zt::platform
