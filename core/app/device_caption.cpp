/*
 * Builds the name and version lines shown for a device. Two cases end early with fixed texts: no
 * recognised device and firmware-management mode. Otherwise the version numbers come from the
 * record or, for some products, from its main module, and a second module's version is appended
 * only when it differs.
 */
#include "core/app/device_caption.h"

#include <algorithm>
#include <cstdio>

#include "core/device/product_picture_ids.h"
#include "core/device/product_table.h"
#include "core/device/update_products.h"
#include "core/device/usb_product_ids.h"
#include "core/device/versions.h"
#include "core/text/general_texts.h"

namespace zt::app {

namespace {

// Arguments beyond the placeholders in fmt are ignored, so one helper serves versions of two,
// three and four parts.
std::string format(const char* fmt, int a, int b, int c = 0, int d = 0) {
    char text[64];
    std::snprintf(text, sizeof text, fmt, a, b, c, d);
    return text;
}

// A name like "Zarn 50S 1.2" loses its version: the part before the last blank, when it holds a '.' and a blank.
std::string nameLine(const device::CDeviceData& data) {
    if (data.m_nProductId == 0x4112) return "Vrim! Audio Marquo2.0";
    const std::string& name = data.m_strDeviceName;
    if (name.find('.') != std::string::npos && name.find(' ') != std::string::npos)
        return name.substr(0, name.rfind(' '));
    return name;
}

}  // namespace

std::string FormatVersion(int nProductId, int major, int minor, int type, int build, bool bTypeTwoException) {
    if (device::ProductHas(nProductId, device::kFourPartVersion))
        return format("v%d.%d.%d.%d", type, build, major, minor);
    if (type == 1) return build == 0 ? format("v%d.%drc", major, minor) : format("v%d.%drc%d", major, minor, build);
    // A build of 0 is normally left out of a type 2 version. With bTypeTwoException a two-module
    // product still shows it: 1.2 with build 0 gives "v1.2.0", not "v1.2".
    if (type == 2 && (build != 0 || (bTypeTwoException && device::IsTwoModuleProduct(nProductId))))
        return format("v%d.%d.%d", major, minor, build);
    return format("v%d.%d", major, minor);
}

DeviceCaption MakeDeviceCaption(bool bRecognized, int nUsbProductId, const device::CDeviceData& data, int nLanguage) {
    DeviceCaption caption;
    const auto pick = [&](const text::LocalizedTextTable& table) { return text::PickText(table, nLanguage); };
    if (!bRecognized) {
        caption.name = pick(text::NoDeviceCaptionTable);
        caption.version = pick(text::RecognizedCaptionTable);
        return caption;
    }
    if (device::InFirmwareManagementMode(nUsbProductId)) {
        caption.name = pick(text::FirmwareCaptionTable);
        caption.version = pick(text::ManagementCaptionTable);
        return caption;
    }
    const int id = data.m_nProductId;
    caption.pictureId = device::GetProductPictureId(id);
    int major = data.m_nFwMajor, minor = data.m_nFwMinor, type = data.m_nFwType, build = data.m_nFwBuild;
    const auto& main = data.m_naMainModuleVersion;
    const auto& second = data.m_naSecondModuleVersion;
    if (device::ProductHas(id, device::kMainModuleVersionShown)) {
        major = main[0], minor = main[1], type = main[2], build = main[3];
    } else if (device::IsTwoModuleProduct(id)) {
        // The type is fixed at 2 whatever the module reports, so FormatVersion, whose exception is
        // on by default, shows three parts even for build 0.
        major = main[0], minor = main[1], type = 2, build = main[3];
    }
    caption.name = nameLine(data);
    caption.version = FormatVersion(id, major, minor, type, build);
    if (device::ProductHas(id, device::kTwoModuleVersions)) {
        if (device::CompareVersion4(main[0], main[1], main[2], main[3], second[0], second[1], second[2], second[3],
                                    false) != 0)
            caption.version += " / " + FormatVersion(id, second[0], second[1], second[2], second[3], false);
    } else if (device::IsTwoModuleProduct(id)) {
        // Type 2 stands on both sides so that a difference in the reported types alone does not
        // bring up the second version.
        if (device::CompareVersion4(main[0], main[1], 2, main[3], second[0], second[1], 2, second[3], false) != 0)
            caption.version += " / " + format("v%d.%d.%d", second[0], second[1], second[3]);
    }
    return caption;
}

}  // namespace zt::app
