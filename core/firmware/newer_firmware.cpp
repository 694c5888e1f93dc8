/*
 * Decides whether a device is offered the server's firmware. Incomplete status records are turned
 * away first, and four-part products are settled by one comparison. For the others, c compares
 * major.minor, and the device's firmware type, the builds and the product decide what an equal
 * version means.
 */
#include "core/firmware/newer_firmware.h"

#include "core/device/dfu_editions.h"
#include "core/device/product_table.h"

namespace zt::firmware {

namespace {

constexpr int kReleaseCandidate = 1;
constexpr int kPatch = 2;

}  // namespace

bool HasFirmwareBuildNumbers(int nProductId) { return device::ProductHas(nProductId, device::kFirmwareBuildNumbers); }

bool IsNewFirmwareAvailable(int nProductId, const device::CDeviceData& device, const FirmwareStatusFields& latest,
                            std::optional<bool> unitInAddressRange) {
    const bool known = latest.m_nMajor != 0 || latest.m_nMinor != 0 || latest.m_nType != 0 || latest.m_nBuild != 0;
    if (!known || latest.m_strServerFile.empty()) return false;

    if (device::ProductHas(nProductId, device::kFourPartVersion))
        return device.CompareFirmwareVersion4(latest.m_nMajor, latest.m_nMinor, latest.m_nType, latest.m_nBuild) < 0;

    const int c = device.CompareFirmwareVersion(latest.m_nMajor, latest.m_nMinor);
    const int type = device.m_nFwType;
    const bool olderBuild = device.m_nFwBuild < latest.m_nBuild;
    if (nProductId == device::kPartnerEdition.product) {
        if (!unitInAddressRange) return false;
        if (*unitInAddressRange) return true;
    } else if (HasFirmwareBuildNumbers(nProductId)) {
        // c is below 0 for an older device and 0 for equal major.minor, so a release candidate of
        // 1.3 is offered 1.3.
        if (type == kReleaseCandidate) return c <= 0;
        if (type == kPatch) return c < 0 || (c == 0 && olderBuild);
        return c < 0 || (c == 0 && latest.m_nBuild > 0);
    }
    // A partner unit outside the range ends up here, past the build-number rules above.
    if (type == kReleaseCandidate) return c <= 0;
    return c < 0 || (c == 0 && olderBuild);
}

}  // namespace zt::firmware
