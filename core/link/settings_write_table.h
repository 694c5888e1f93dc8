#pragma once
// What the settings page sends to each product when the user saves its basic settings: the check that comes
// first, and the reports (HID items, or the Airoha setting block) with the words of the edited record. A product
// in no row has no HID command link for its settings; its settings go to the persistent-store keys over the chip
// vendor's DFU channel.
#include <cstdint>

#include "core/device/device_data.h"
#include "core/link/recognition_tables.h"
#include "core/window/main_state.h"
#include "platform/clock.h"

namespace zt::link {

// The check made before the reports are sent.
enum class SaveCheck : std::uint8_t {
    None,
    BothModules,  // both handles report the two module versions the recognition read
    FirstModule,  // the first handle reports the first module version
    Firmware,  // the first handle reports the record's firmware version
    HeadsetStatus,  // the device's state allows settings to be written
};

struct SettingsWriteRow {
    Products products;
    SaveCheck check;
    WriteScript steps;  // firmware windows are those of the main window's record
};

// The row of a product; nullptr for a product whose settings are written over the DFU channel.
const SettingsWriteRow* FindSettingsWriteRow(int nProductId);

// What a run of a write script did.
struct WriteScriptResult {
    int items = 0;  // the item writes and Airoha block writes the device took (commits are not counted)
    int failed = 0;  // the exchanges that failed
};

// Sends a write script's steps with the record's words on the state's handles (step handle 1 or 2), each step
// whose firmware window admits versionOf's version. With bStopAtFailure the first failed exchange ends the run and
// nothing after it is sent.
WriteScriptResult RunWriteScript(app::TovixState& state, platform::IClock& clock, const WriteScript& script,
                                 const device::CDeviceData& record, const device::CDeviceData& versionOf,
                                 bool bStopAtFailure);

}  // namespace zt::link
