#include "core/app/navigation.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include "core/app/pages.h"

namespace zt::app {

namespace {

bool isOneOf(int id, std::initializer_list<int> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Products that offer no settings page at all.
constexpr std::initializer_list<int> kNoSettingsProducts = {0x5310, 0x5320, 0x5330, 0x3550, 0x3010, 0x3020, 0x5345};

// Products whose settings pages need a minimum firmware: (product, major, minor).
struct MinimumFirmware {
    int productId;
    int major;
    int minor;
};
constexpr MinimumFirmware kSettingsFirmware[] = {{0x3560, 1, 1}, {0x3570, 1, 1}, {0x3500, 2, 2}};

constexpr std::initializer_list<int> kSpeedDialOnlyProducts = {0x4111, 0x4112, 0x6461, 0x6700, 0x6481, 0x6491,
                                                               0x6600, 0x6610, 0x6460, 0x6480, 0x6490};

bool settingsUnavailable(int nProductId, const device::CDeviceData& data) {
    if (isOneOf(nProductId, kNoSettingsProducts)) return true;
    for (const auto& m : kSettingsFirmware)
        if (m.productId == nProductId) return data.CompareFirmwareVersion(m.major, m.minor) < 0;
    return false;
}

}  // namespace

bool LeadsToWelcomeAfterUpdate(int nProductId, int nUsbProductId, const device::CDeviceData& data,
                               bool bConsiderUsbId) {
    if (bConsiderUsbId && nUsbProductId >= 0x8000) return true;
    return settingsUnavailable(nProductId, data);
}

bool HasSpeedDialOnly(int nProductId) { return isOneOf(nProductId, kSpeedDialOnlyProducts); }

int NextPageAfterUpdate(int nProductId, int nUsbProductId, const device::CDeviceData& data) {
    if (LeadsToWelcomeAfterUpdate(nProductId, nUsbProductId, data)) return kWelcomePage;
    return HasSpeedDialOnly(nProductId) ? kSpeedDialPage : kSettingsPage;
}

int SettingsTabPage(int nProductId, const device::CDeviceData& data) {
    if (settingsUnavailable(nProductId, data)) return kNoPage;
    return HasSpeedDialOnly(nProductId) ? kSpeedDialPage : kSettingsPage;
}

}  // namespace zt::app
