#pragma once
// The writers of the FM-radio and speed-dial pages in the save frame of the settings writer: the rows of
// link/page_writers.h, run with the frame's checks, the main window's HID handles and the DFU-channel road.
#include "core/app/settings_writer.h"
#include "core/device/device_data.h"
#include "core/link/page_writers.h"

namespace zt::app {

// The exchanges of a page writer in this context.
link::PageWriteSteps MakePageWriteSteps(SettingsWriterContext& context);
// The FM-radio page's write of the edited record; false when a check, an exchange or a key write failed.
[[nodiscard]] bool WriteFmRadioSettings(SettingsWriterContext& context, const device::CDeviceData& edited);
// The speed-dial page's write of the edited record's three numbers.
[[nodiscard]] bool WriteSpeedDialSettings(SettingsWriterContext& context, const device::CDeviceData& edited);

}  // namespace zt::app
