#include "core/firmware/newer_firmware.h"

#include <algorithm>
#include <array>


namespace zt::firmware {

namespace {

constexpr int kFourPartProduct = 0x3020;
constexpr int kAddressRangeProduct = 0x5060;
constexpr int kReleaseCandidate = 1;
constexpr int kPatch = 2;

constexpr auto kBuildNumberProducts = [] {
    std::array<int, 91> ids{
        0x3110, 0x3146, 0x3140, 0x3112, 0x3114, 0x3116, 0x3118, 0x3136, 0x3130, 0x3142, 0x3128, 0x3124, 0x3126,
        0x3144, 0x3152, 0x3127, 0x5552, 0x5553, 0x6510, 0x6800, 0x6805, 0x6812, 0x6804, 0x6810, 0x6815, 0x6811,
        0x6801, 0x6802, 0x6803, 0x6500, 0x3150, 0x6461, 0x6700, 0x6481, 0x6491, 0x6600, 0x6610, 0x4D16, 0x5590,
        0x6900, 0x3350, 0x3360, 0x3370, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444, 0x5445, 0x3085, 0x5595, 0x5591,
        0x5592, 0x5593, 0x5594, 0x4023, 0x6322, 0x3052, 0x3082, 0x3072, 0x6038, 0x6039, 0x3340, 0x3341, 0x3400,
        0x4D06, 0x4D76, 0x4D86, 0x3170, 0x3134, 0x3162, 0x3900, 0x3260, 0x3264, 0x3132, 0x3210, 0x3218, 0x3221,
        0x3214, 0x3217, 0x3212, 0x3216, 0x3211, 0x3215, 0x3232, 0x3240, 0x3156, 0x3213, 0x3148, 0x3154, 0x3320};
    std::sort(ids.begin(), ids.end());
    return ids;
}();

}  // namespace

bool HasFirmwareBuildNumbers(int nProductId) {
    return std::binary_search(kBuildNumberProducts.begin(), kBuildNumberProducts.end(), nProductId);
}

bool IsNewFirmwareAvailable(int nProductId, const device::CDeviceData& device, const FirmwareStatusFields& latest,
                            std::optional<bool> unitInAddressRange) {
    const bool known = latest.m_nMajor != 0 || latest.m_nMinor != 0 || latest.m_nType != 0 || latest.m_nBuild != 0;
    if (!known || latest.m_strServerFile.empty()) return false;

    if (nProductId == kFourPartProduct)
        return device.CompareFirmwareVersion4(latest.m_nMajor, latest.m_nMinor, latest.m_nType, latest.m_nBuild) < 0;

    const int c = device.CompareFirmwareVersion(latest.m_nMajor, latest.m_nMinor);
    const int type = device.m_nFwType;
    const bool olderBuild = device.m_nFwBuild < latest.m_nBuild;
    if (nProductId == kAddressRangeProduct) {
        if (!unitInAddressRange) return false;
        if (*unitInAddressRange) return true;
    } else if (HasFirmwareBuildNumbers(nProductId)) {
        if (type == kReleaseCandidate) return c <= 0;
        if (type == kPatch) return c < 0 || (c == 0 && olderBuild);
        return c < 0 || (c == 0 && latest.m_nBuild > 0);
    }
    if (type == kReleaseCandidate) return c <= 0;
    return c < 0 || (c == 0 && olderBuild);
}

}  // namespace zt::firmware
