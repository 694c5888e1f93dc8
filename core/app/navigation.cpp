/*
 * Chooses the page that follows from the product and its recorded data. NEXT and the settings tab
 * share the SettingsPagesUnavailable test, but where it holds NEXT goes to the welcome page and
 * the tab nowhere.
 */
#include "core/app/navigation.h"

#include "core/device/settings_reach.h"
#include "core/device/usb_product_ids.h"
#include "core/window/pages.h"

namespace zt::app {

bool LeadsToWelcomeAfterUpdate(int nProductId, int nUsbProductId, const device::CDeviceData& data,
                               bool bConsiderUsbId) {
    if (bConsiderUsbId && device::InFirmwareManagementMode(nUsbProductId)) return true;
    return device::SettingsPagesUnavailable(nProductId, data);
}

bool HasSpeedDialOnly(int nProductId) { return device::OffersSpeedDialOnly(nProductId); }

int NextPageAfterUpdate(int nProductId, int nUsbProductId, const device::CDeviceData& data) {
    // The USB id counts here by default, so a unit in firmware-management mode goes to welcome
    // whatever its record says.
    if (LeadsToWelcomeAfterUpdate(nProductId, nUsbProductId, data)) return kWelcomePage;
    return HasSpeedDialOnly(nProductId) ? kSpeedDialPage : kSettingsPage;
}

int SettingsTabPage(int nProductId, const device::CDeviceData& data) {
    if (device::SettingsPagesUnavailable(nProductId, data)) return kNoPage;
    return HasSpeedDialOnly(nProductId) ? kSpeedDialPage : kSettingsPage;
}

}  // namespace zt::app
