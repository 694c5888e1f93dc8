#pragma once
// The record of one recognised device. This is the frame's minimal form; the full record (every field, its
// archive key, copies and comparisons) replaces it.
#include <string>

namespace zt::device {

class CDeviceData {
public:
    int m_nProductId = 0;
    std::string m_strDeviceName;
    int m_nFwMajor = 0;
    int m_nFwMinor = 0;
    int m_nFwType = 0;
    int m_nFwBuild = 0;

    // Resets the record to the factory defaults of a product (0 = no product).
    void SetupCapabilities(int nProductId, int nMajor, int nMinor);
};

}  // namespace zt::device
