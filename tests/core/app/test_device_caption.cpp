/*
 * Checks the picture, name and version line that MakeDeviceCaption builds from a connection flag,
 * an id and a CDeviceData filled by hand, and the picture numbers GetProductPictureId gives. No
 * device or simulator is involved, so each expectation depends on the arguments alone.
 */
#include <gtest/gtest.h>

#include "core/app/device_caption.h"
#include "core/device/product_picture_ids.h"

using namespace zt;

TEST(DeviceCaption, NoDeviceAndManagementMode) {
    device::CDeviceData d;
    d.m_nProductId = 0x4D10;
    auto none = app::MakeDeviceCaption(false, 0, d, 0);
    EXPECT_EQ(none.pictureId, app::kNoDevicePicture);
    EXPECT_EQ(none.name, "No device");
    EXPECT_EQ(none.version, "recognized");
    // 0xCD10 is 0x4D10 with the bit 0x8000 set. The record still holds 0x4D10, so the id argument
    // alone selects the management caption.
    auto dfu = app::MakeDeviceCaption(true, 0xCD10, d, 0);
    EXPECT_EQ(dfu.pictureId, app::kNoDevicePicture);
    EXPECT_EQ(dfu.name, "Firmware");
    EXPECT_EQ(dfu.version, "Management");
}

TEST(DeviceCaption, VersionLineByType) {
    struct Case {
        int product, major, minor, type, build;
        const char* expected;
    } cases[] = {
        {0x4D10, 1, 2, 0, 0, "v1.2"},     {0x4D10, 1, 2, 1, 0, "v1.2rc"}, {0x4D10, 1, 2, 1, 3, "v1.2rc3"},
        {0x4D10, 1, 2, 2, 3, "v1.2.3"},   {0x4D10, 1, 2, 2, 0, "v1.2"},   {0x4D10, 1, 2, 7, 3, "v1.2"},
        {0x3020, 1, 2, 3, 4, "v3.4.1.2"},  // this product keeps its numbers type-first
    };
    // Type 1 adds "rc" and type 2 adds a dot, each followed by the build only when it is not 0; an
    // unlisted type such as 7 shows major and minor alone.
    for (const auto& c : cases) {
        device::CDeviceData d;
        d.m_nProductId = c.product;
        d.m_nFwMajor = c.major, d.m_nFwMinor = c.minor, d.m_nFwType = c.type, d.m_nFwBuild = c.build;
        EXPECT_EQ(app::MakeDeviceCaption(true, c.product, d, 0).version, c.expected);
    }
}

TEST(DeviceCaption, ModuleVersionsAndNames) {
    device::CDeviceData d;
    d.m_nProductId = 0x4210;
    d.m_nFwMajor = 9;  // ignored: this product shows its main module
    d.m_naMainModuleVersion = {2, 1, 0, 0, 0};
    d.m_naSecondModuleVersion = {2, 1, 0, 0, 0};
    d.m_strDeviceName = "Zarn 50S 1.2";
    auto c = app::MakeDeviceCaption(true, 0x4210, d, 0);
    EXPECT_EQ(c.version, "v2.1");
    EXPECT_EQ(c.name, "Zarn 50S");
    // The fields are major, minor, type, build: type 2 with build 5 gives v1.4.5. The second
    // version appears only because it differs from the first.
    d.m_naSecondModuleVersion = {1, 4, 2, 5, 0};
    EXPECT_EQ(app::MakeDeviceCaption(true, 0x4210, d, 0).version, "v2.1 / v1.4.5");

    d.m_nProductId = 0x5345;
    // This product prints the build even when it is 0, hence v1.0.0.
    d.m_naMainModuleVersion = {1, 0, 0, 0, 0};
    d.m_naSecondModuleVersion = {1, 0, 7, 0, 0};  // the type is not compared
    EXPECT_EQ(app::MakeDeviceCaption(true, 0x5345, d, 0).version, "v1.0.0");
    d.m_naSecondModuleVersion = {1, 1, 0, 2, 0};
    EXPECT_EQ(app::MakeDeviceCaption(true, 0x5345, d, 0).version, "v1.0.0 / v1.1.2");

    d.m_nProductId = 0x4D10;
    d.m_strDeviceName = "Zarn Headset";  // no '.', shown whole
    EXPECT_EQ(app::MakeDeviceCaption(true, 0x4D10, d, 0).name, "Zarn Headset");
    // The record still says "Zarn Headset", so this name comes from the product id.
    d.m_nProductId = 0x4112;
    EXPECT_EQ(app::MakeDeviceCaption(true, 0x4112, d, 0).name, "Vrim! Audio Marquo2.0");
}

TEST(ProductPictures, KnownAndUnknownProducts) {
    EXPECT_EQ(device::GetProductPictureId(0x4D10), 178);
    EXPECT_EQ(device::GetProductPictureId(0x4D05), 177);
    EXPECT_EQ(device::GetProductPictureId(0x5595), 478);
    EXPECT_EQ(device::GetProductPictureId(0x2010), 222);
    EXPECT_EQ(device::GetProductPictureId(0x1234), device::kMakerLogoPicture);
    EXPECT_EQ(device::GetProductPictureId(0), device::kMakerLogoPicture);
}
