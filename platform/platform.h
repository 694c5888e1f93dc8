#pragma once
#include "platform/clock.h"
#include "platform/hid.h"
#include "platform/https.h"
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
};

}  // namespace zt::platform
