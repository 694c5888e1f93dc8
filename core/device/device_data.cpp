#include "core/device/device_data.h"

namespace zt::device {

void CDeviceData::SetupCapabilities(int nProductId, int nMajor, int nMinor) {
    *this = CDeviceData{};
    m_nProductId = nProductId;
    m_nFwMajor = nMajor;
    m_nFwMinor = nMinor;
}

}  // namespace zt::device
