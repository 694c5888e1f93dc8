#pragma once
// The recognition routine: finds the connected device, reads it into the main window's record and hands the
// wizard on, or tells the user why nothing was recognised. It probes HID first and then the chip vendor's DFU
// channel (IDfuRoad).
#include <array>
#include <cstdint>
#include <string>

#include "core/device/device_data.h"
#include "core/window/main_state.h"
#include "core/window/main_window.h"
#include "core/window/pages.h"
#include "platform/clock.h"
#include "platform/hid.h"
#include "platform/shell.h"

namespace zt::link {

enum RecognitionResult : int {
    kRecognized = 0,
    kRecognizedDfu = 1,  // on the DFU channel, to be treated as in DFU mode
    kNoDevice = 2,
    kUnsupportedProduct = 3,  // the DFU-channel unit is another product than the one looked for
    kUsbIdsWritten = 4,  // the unit's USB ids were written; it must be recognised again
    kFewerDevices = 5,  // the USB scan found fewer of the maker's devices than expected
    kMoreDevices = 6,
    kFewerDfuDevices = 7,  // the DFU enumeration matched fewer devices than the USB scan found
    kMoreDfuDevices = 8,
    kDeviceMixDiffers = 9,  // application- and DFU-mode units differ between the two scans
    kCameraFileMissing = 10,
};
// The result in words for the trace ("no device", "more DFU devices", ...); "result N" for another value.
std::string RecognitionResultText(int result);

// What the routine asks of the recognition page.
class IRecognitionPage {
  public:
    virtual ~IRecognitionPage() = default;
    // Shows the connection instructions of the UI language.
    virtual void ShowInstructionPage() = 0;
    // nVariant 1 begins the instructions with unplugging the USB cable.
    virtual void ResetPage(int nVariant) = 0;
    // Stops the page's search for the two-module unit.
    virtual void KillDualDeviceTimer() = 0;
};

struct RecognitionContext;

// The DFU-channel road, taken when HID finds nothing. It closes the HID handles, recognises a unit of the chip
// vendor's family (writing pDataToWrite when given) and reports what both of its scans counted.
struct DfuRoadOutcome {
    int result = kNoDevice;
    int usbCount = 0;  // the maker's devices counted on USB
    std::array<int, 2> usbIds{};  // the USB product ids of the first two of them
    int dfuMatched = 0;  // devices the DFU enumeration matched
    int dfuApplicationUnits = 0;  // of those, units that answered on the BCCMD transport
    int dfuDfuModeUnits = 0;  // and units that did not
    bool modulesDisagree = false;  // the two modules of a two-module unit disagree
    int failedWrites = 0;  // writes of the record handed over that failed
};
class IDfuRoad {
  public:
    virtual ~IDfuRoad() = default;
    virtual DfuRoadOutcome Recognize(RecognitionContext& context, const device::CDeviceData* pDataToWrite) = 0;
};
// The road over the chip vendor's DFU channel is DfuChannelRoad (core/link/dfu/dfu_recognition.h).

struct RecognitionContext {
    app::TovixState& state;
    app::IMainWindow& window;
    IRecognitionPage& page;
    platform::IHid& hid;
    platform::IClock& clock;
    IDfuRoad& dfu;
    std::uint16_t vendorId;
    std::string supportEmailAddress;
    std::string partnerDownloadUrl;
    // Set by RecognizeDevice for a run that follows a write: the device recognised before it, the only one into
    // which a road writes the record handed to it.
    const device::CDeviceData* recognisedBefore = nullptr;
};

// The whole run, handing over to target once the device is recognised. bUserRequest shows the failures that only
// a user request shows.
int RecognizeDevice(RecognitionContext& context, app::RecognitionTarget target, const device::CDeviceData* pDataToWrite,
                    int bUserRequest);

// The count check after the DFU road (results 0 or 1 in, the result out).
int CheckUnitCounts(const DfuRoadOutcome& outcome, int nProductId, int nResult);

}  // namespace zt::link
