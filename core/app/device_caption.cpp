#include "core/app/device_caption.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "core/device/product_pictures.h"
#include "core/device/versions.h"
#include "core/text/general_texts.h"

namespace zt::app {

namespace {

bool isOneOf(int id, std::initializer_list<int> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Products that report their firmware as the main module's version.
constexpr std::initializer_list<int> kMainModuleVersionProducts = {
    0x4210, 0x4310, 0x4350, 0x4330, 0x4430, 0x4510, 0x4530, 0x4610, 0x2030, 0x4410, 0x3116, 0x3118,
    0x3136, 0x3130, 0x3142, 0x3124, 0x3126, 0x3144, 0x3152, 0x3128, 0x3127, 0x5552, 0x6510, 0x5553,
    0x6500, 0x3150, 0x3170, 0x3134, 0x3162, 0x3900, 0x3260, 0x3264, 0x3132, 0x3210, 0x3218, 0x3221,
    0x3214, 0x3217, 0x3212, 0x3216, 0x3211, 0x3215, 0x3232, 0x3240, 0x3156, 0x3213, 0x3148, 0x3154,
    0x3320, 0x3110, 0x3146, 0x3140, 0x3500, 0x3550, 0x3560, 0x3570, 0x3540, 0x3112, 0x3114};

// Two-module products whose second module's version is shown when it differs.
constexpr std::initializer_list<int> kTwoModuleProducts = {0x4210, 0x4310, 0x4350, 0x4330, 0x4430,
                                                           0x4510, 0x4530, 0x4610, 0x2030, 0x4410};

bool isQuovPair(int id) { return id == 0x5345 || id == 0x5346; }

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
    if (nProductId == 0x3020) return format("v%d.%d.%d.%d", type, build, major, minor);
    if (type == 1) return build == 0 ? format("v%d.%drc", major, minor) : format("v%d.%drc%d", major, minor, build);
    if (type == 2 && (build != 0 || (bTypeTwoException && isQuovPair(nProductId))))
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
    if (nUsbProductId >= 0x8000) {
        caption.name = pick(text::FirmwareCaptionTable);
        caption.version = pick(text::ManagementCaptionTable);
        return caption;
    }
    const int id = data.m_nProductId;
    caption.pictureId = device::GetProductPictureId(id);
    int major = data.m_nFwMajor, minor = data.m_nFwMinor, type = data.m_nFwType, build = data.m_nFwBuild;
    const auto& main = data.m_naMainModuleVersion;
    const auto& second = data.m_naSecondModuleVersion;
    if (isOneOf(id, kMainModuleVersionProducts)) {
        major = main[0], minor = main[1], type = main[2], build = main[3];
    } else if (isQuovPair(id)) {
        major = main[0], minor = main[1], type = 2, build = main[3];
    }
    caption.name = nameLine(data);
    caption.version = FormatVersion(id, major, minor, type, build);
    if (isOneOf(id, kTwoModuleProducts)) {
        if (device::CompareVersion4(main[0], main[1], main[2], main[3], second[0], second[1], second[2], second[3],
                                    false) != 0)
            caption.version += " / " + FormatVersion(id, second[0], second[1], second[2], second[3], false);
    } else if (isQuovPair(id)) {
        if (device::CompareVersion4(main[0], main[1], 2, main[3], second[0], second[1], 2, second[3], false) != 0)
            caption.version += " / " + format("v%d.%d.%d", second[0], second[1], second[3]);
    }
    return caption;
}

}  // namespace zt::app
