// The newer-firmware test behind the notice, by product kind, firmware type and build.
#include "core/firmware/newer_firmware.h"

#include <gtest/gtest.h>

using namespace zt;

// In these cases type 0 is a plain release, 1 a release candidate and 2 a patch. A release
// candidate gives way to the release of the same version, while a patch at the same version is
// offered the server's file only if the builds differ: 1 against 3 is offered, 3 against 3 is not.
TEST(NewerFirmware, ComparesByProductKindTypeAndBuild) {
    constexpr int kPlain = 0x4D10;  // no build numbers
    constexpr int kBuilds = 0x3110;  // on the build-number list
    struct Case {
        const char* name;
        int productId;
        std::array<int, 4> device;  // major, minor, type, build
        std::array<int, 4> latest;  // major, minor, type, build
        // Empty means the range could not be read, and then a 0x5060 unit is offered nothing, even
        // with an older version. In the range it is offered the same version too; outside it the
        // versions are compared as usual.
        std::optional<bool> inRange;
        // An empty name stands for a server list without a file for the product, which rules out
        // an offer whatever the versions say.
        const char* file;
        bool expected;
    } cases[] = {
        {"older minor", kPlain, {1, 1, 0, 0}, {1, 2, 0, 0}, {}, "f.img", true},
        {"same release", kPlain, {1, 2, 0, 0}, {1, 2, 0, 0}, {}, "f.img", false},
        {"newer on the device", kPlain, {2, 0, 0, 0}, {1, 9, 0, 0}, {}, "f.img", false},
        {"release candidate of the same version", kPlain, {1, 2, 1, 4}, {1, 2, 0, 0}, {}, "f.img", true},
        {"patch with an older build", kPlain, {1, 2, 2, 1}, {1, 2, 0, 3}, {}, "f.img", true},
        {"patch with the same build", kPlain, {1, 2, 2, 3}, {1, 2, 0, 3}, {}, "f.img", false},
        {"build list: plain release, server build", kBuilds, {1, 2, 0, 5}, {1, 2, 0, 1}, {}, "f.img", true},
        {"build list: plain release, no server build", kBuilds, {1, 2, 0, 0}, {1, 2, 0, 0}, {}, "f.img", false},
        {"build list: patch, same build", kBuilds, {1, 2, 2, 1}, {1, 2, 0, 1}, {}, "f.img", false},
        {"camera: four parts, type.build first", 0x3020, {5, 0, 2, 1}, {0, 5, 2, 2}, {}, "f.img", true},
        {"camera: same four parts", 0x3020, {0, 5, 2, 1}, {0, 5, 2, 1}, {}, "f.img", false},
        {"0x5060 in the range, same version", 0x5060, {1, 2, 0, 0}, {1, 2, 0, 0}, true, "f.img", true},
        {"0x5060 outside the range, older", 0x5060, {1, 1, 0, 0}, {1, 2, 0, 0}, false, "f.img", true},
        {"0x5060 outside the range, same", 0x5060, {1, 2, 0, 0}, {1, 2, 0, 0}, false, "f.img", false},
        {"0x5060 not read", 0x5060, {1, 1, 0, 0}, {1, 2, 0, 0}, {}, "f.img", false},
        // Only a known version with a file is ever offered.
        {"0x5060 in the range, not on the list", 0x5060, {1, 2, 0, 0}, {0, 0, 0, 0}, true, "", false},
        {"release candidate 0.0 against no version", kPlain, {0, 0, 1, 0}, {0, 0, 0, 0}, {}, "", false},
        {"version without a file", kPlain, {1, 1, 0, 0}, {1, 2, 0, 0}, {}, "", false},
    };
    for (const auto& c : cases) {
        device::CDeviceData data;
        data.m_nProductId = c.productId;
        data.m_nFwMajor = c.device[0];
        data.m_nFwMinor = c.device[1];
        data.m_nFwType = c.device[2];
        data.m_nFwBuild = c.device[3];
        firmware::FirmwareStatusFields latest;
        latest.m_nMajor = c.latest[0];
        latest.m_nMinor = c.latest[1];
        latest.m_nType = c.latest[2];
        latest.m_nBuild = c.latest[3];
        latest.m_strServerFile = c.file;
        EXPECT_EQ(firmware::IsNewFirmwareAvailable(c.productId, data, latest, c.inRange), c.expected) << c.name;
    }
}
