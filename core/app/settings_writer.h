#pragma once
// Writing an edited record's settings to the connected device, the work behind SAVE on the settings pages. The
// steps here are shared by the settings, FM-radio and speed-dial writers: confirming that the device on the HID
// link is still the one recognised, asking whether it takes settings now, and the road over the chip vendor's DFU
// channel for units without a HID command link. Each step returns whether it succeeded and leaves the main
// window's record and the page alone; the page shows the outcome (its EndSaveSuccess or EndSaveFailure). Every
// failure is written to the diagnostic trace with the step that failed.
#include <cstdint>
#include <functional>

#include "core/device/device_data.h"
#include "core/link/dfu/ps_keys.h"
#include "core/link/settings_write_table.h"
#include "core/window/main_state.h"
#include "platform/clock.h"
#include "platform/dfu_channel.h"
#include "platform/hid.h"
#include "platform/usb_devices.h"

namespace zt::app {

// The world a write works in. The HID exchanges use the main window's handles in state; hid is only searched.
struct SettingsWriterContext {
    TovixState& state;
    platform::IHid& hid;
    platform::IClock& clock;
    platform::IDfuChannel& dfu;
    platform::IUsbDeviceList& usb;
    std::uint16_t vendorId;  // the maker's USB vendor id
};

// The kinds of ConfirmHidDevice.
enum ConfirmKind : int {
    kConfirmBothModules = 1,  // both handles against the two module versions
    kConfirmFirstModule = 2,  // the first handle against the first module version
    kConfirmFirmware = 3,  // the first handle against the record's firmware version
};

// True when the HID search finds the recognised product (the interfaces it opens are closed again at once) and
// the version that the handle(s) of nKind report is the one recorded. A version exchange that fails counts as
// version 1.0.0.0.
[[nodiscard]] bool ConfirmHidDevice(SettingsWriterContext& context, int nKind);
// True when the device answers the headset-status request on the first handle with state 0.
[[nodiscard]] bool CheckHeadsetStatus(SettingsWriterContext& context);

// The key writes of one page for one accepted unit; false when a write failed.
using WriteKeys = std::function<bool(link::PsKeyStore& keys)>;
// The DFU-channel road: the USB devices present must be those recorded at recognition; every listed unit that
// passes the DFU device filter (at most one, two for product 0x5310) is connected, must report the recorded product
// and firmware version, and must give the address recognition read: the recorded address text, which for product
// 0x5310 joins both modules' texts, in either order. Only when all of them pass is each given writeKeys, on a
// connection that finds the same address again. True when at least one unit was written and every key write
// succeeded; a unit that does not connect is passed over, so a 0x5310 module that does not connect leaves the
// address unconfirmed and nothing written. False for a product that is not of the DFU family.
[[nodiscard]] bool WriteViaDfuLibrary(SettingsWriterContext& context, const WriteKeys& writeKeys);

// The check of a settings-table row (link/settings_write_table.h).
[[nodiscard]] bool RunSaveCheck(SettingsWriterContext& context, link::SaveCheck check);
// The reports of the product's row with the edited record's words, without the check: true when every exchange
// succeeded; the first failure ends the write. False for a product without a row.
[[nodiscard]] bool SendBasicSettingReports(SettingsWriterContext& context, const device::CDeviceData& edited);
// The whole write of the settings page: the check and the reports of the product's row, or the DFU-channel road
// with PsKeyStore::WriteChangedBasicSettings.
[[nodiscard]] bool WriteBasicSettings(SettingsWriterContext& context, const device::CDeviceData& edited);

}  // namespace zt::app
