#pragma once
// The HID road of the recognition: identity and versions, the optional record write, address and hardware
// version, then the settings. Every exchange has a value that stands when it fails; only the refusal of the
// partner's edition ends the road early.
#include "core/device/device_data.h"
#include "core/link/recognition.h"
#include "core/link/recognition_tables.h"

namespace zt::link {

// The HID road on the handles and product id the search left in the state: identity, versions, the optional
// record write, address, hardware version and settings. Returns kRecognized, or kRecognized with bRefused set
// when the partner's edition was refused. failedWrites counts the writes of pDataToWrite that failed.
struct HidRoadOutcome {
    bool bRefused = false;
    int failedWrites = 0;
};
HidRoadOutcome ReadDeviceOverHid(RecognitionContext& context, const device::CDeviceData* pDataToWrite);

// Writes a record's settings to the HID device during recognition; returns the number of writes that failed.
int WriteRecordOverHid(RecognitionContext& context, const device::CDeviceData& record);

}  // namespace zt::link
