#include <gtest/gtest.h>

#include "core/app/navigation.h"

// Its own namespace: the test files of this folder compile as one unit.
namespace test_navigation {

using namespace zt;

namespace {
device::CDeviceData firmware(int major, int minor) {
    device::CDeviceData d;
    d.m_nFwMajor = major;
    d.m_nFwMinor = minor;
    return d;
}
}  // namespace

TEST(Navigation, NextFromTheFirmwarePages) {
    struct Case {
        int product, usb, major, minor;
        int next;  // page NEXT enters from page 3 or 4
        int settings;  // page the DEVICE SETTING tab enters (0 nothing)
    } cases[] =
        {
            {0x4D10, 0x4D10, 1, 0, 5, 5},
            {0x4D10, 0xCD10, 1, 0, 1, 5},  // firmware-management mode; the tab does not look at the USB id
            {0x3020, 0x3020, 9, 9, 1, 0},  // no settings pages
            {0x5345, 0x5345, 1, 0, 1, 0},
            {0x3560, 0x3560, 1, 0, 1, 0},  // settings need firmware 1.1
            {0x3560, 0x3560, 1, 1, 5, 5},
            {0x3570, 0x3570, 1, 1, 5, 5},
            {0x3500, 0x3500, 2, 1, 1, 0},  // ... and 2.2 here
            {0x3500, 0x3500, 2, 2, 5, 5},
            {0x4111, 0x4111, 1, 0, 7, 7},  // speed dial only
            {0x6490, 0x6490, 1, 0, 7, 7},
            {0x6490, 0x8001, 1, 0, 1, 7},
        };
    for (const auto& c : cases) {
        const auto data = firmware(c.major, c.minor);
        EXPECT_EQ(app::NextPageAfterUpdate(c.product, c.usb, data), c.next) << std::hex << c.product;
        EXPECT_EQ(app::SettingsTabPage(c.product, data), c.settings) << std::hex << c.product;
        EXPECT_EQ(app::LeadsToWelcomeAfterUpdate(c.product, c.usb, data), c.next == 1) << std::hex << c.product;
    }
}

TEST(Navigation, TargetProductAndItsVariants) {
    EXPECT_TRUE(app::IsTargetProduct(0x4D10, 0x4D10));
    EXPECT_TRUE(app::IsTargetProduct(0x4D10, 0x4D30));
    EXPECT_TRUE(app::IsTargetProduct(0x4D10, 0x4D40));
    EXPECT_TRUE(app::IsTargetProduct(0x5030, 0x5080));
    EXPECT_FALSE(app::IsTargetProduct(0x4D30, 0x4D10));  // pairs are one-way
    EXPECT_FALSE(app::IsTargetProduct(0x4D10, 0x4D50));
    EXPECT_FALSE(app::IsTargetProduct(0, 0x4D10));
}

}  // namespace test_navigation
