#pragma once
// Test helpers: every field of a device record by a short name, a record filled with sentinels, and a way to
// state expected field values as "NAME=value" lists.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/device/device_data.h"

namespace zt::device::test {

// The numeric fields of a record by name: the feature values by their usual abbreviations, W0..W9, C0..C3, Z0, Z1,
// J0, J1, the FM group, the firmware version and the product id.
inline std::vector<std::pair<std::string, int*>> numericFields(CDeviceData& d) {
    std::vector<std::pair<std::string, int*>> f = {
        {"PID", &d.m_nProductId},
        {"FWMAJ", &d.m_nFwMajor},
        {"FWMIN", &d.m_nFwMinor},
        {"FWTYPE", &d.m_nFwType},
        {"FWBUILD", &d.m_nFwBuild},
        {"HF", &d.m_nHandsfreeVOX},
        {"IC", &d.m_nIntercomVOX},
        {"EDR", &d.m_nEDR},
        {"VP", &d.m_nVoicePrompt},
        {"PLC", &d.m_nPLC},
        {"BR", &d.m_nBitpoolRate},
        {"MB", &d.m_nMicrophoneBoost},
        {"ST", &d.m_nSidetone},
        {"MH", &d.m_nMirrowendHush},
        {"AGC", &d.m_nAutoGainControl},
        {"TG", &d.m_nRadioTransmitGain},
        {"ACT", &d.m_nAudioChannelTimeout},
        {"AB", &d.m_nAudioBoost},
        {"ASR", &d.m_nAutoStartRecording},
        {"HDI", &d.m_nHDIntercom},
        {"FSG", &d.m_nFMStationGuide},
        {"HDV", &d.m_nHDVoice},
        {"ASP", &d.m_nAudioSourcePriority},
        {"SB", &d.m_nSorvaneBlend},
        {"KD", &d.m_nKestlynDorrow},
        {"AOO", &d.m_nAutoOnOff},
        {"REGION", &d.m_nFMRadioRegion},
        {"MAGIC", &d.m_nFMRadioMagicCode},
        {"FREQ", &d.m_nFMRadioCurrentFrequency},
        {"PRESET", &d.m_nFMRadioCurrentPreset},
        {"RDS", &d.m_nFMRadioRDS},
    };
    for (int i = 0; i < 10; ++i) f.emplace_back("W" + std::to_string(i), &d.m_naBasicSettingWujarn[i]);
    for (int i = 0; i < 4; ++i) f.emplace_back("C" + std::to_string(i), &d.m_naBasicSettingJexavoCamera[i]);
    for (int i = 0; i < 2; ++i) f.emplace_back("Z" + std::to_string(i), &d.m_naBasicSettingZandrelVOXSensitivity[i]);
    for (int i = 0; i < 2; ++i) f.emplace_back("J" + std::to_string(i), &d.m_naBasicSettingJovrakSmartVolumeControl[i]);
    for (int i = 0; i < 10; ++i) f.emplace_back("P" + std::to_string(i + 1), &d.m_naFMRadioPreset[i]);
    for (int i = 0; i < 7; ++i) f.emplace_back("R" + std::to_string(i), &d.m_naReserved[i]);
    return f;
}

// Every numeric field a distinct value that no default uses, and three speed-dial numbers.
inline CDeviceData sentinelRecord() {
    CDeviceData d;
    int v = 7001;
    for (auto& [name, p] : numericFields(d)) *p = v++;
    d.m_strSpeedDial = {"111", "222", "333"};
    return d;
}

// Applies "NAME=value NAME=value ..." (values decimal or 0x hex) to a record.
inline void assign(CDeviceData& d, const std::string& list) {
    std::istringstream in(list);
    std::string item;
    auto fields = numericFields(d);
    while (in >> item) {
        const auto eq = item.find('=');
        ASSERT_NE(eq, std::string::npos) << item;
        const std::string name = item.substr(0, eq);
        const int value = static_cast<int>(std::stol(item.substr(eq + 1), nullptr, 0));
        bool found = false;
        for (auto& [n, p] : fields)
            if (n == name) *p = value, found = true;
        ASSERT_TRUE(found) << "no field " << name;
    }
}

// The fields in which two records differ, as "NAME: actual != expected".
inline std::string differences(CDeviceData actual, CDeviceData expected) {
    std::string out;
    auto a = numericFields(actual);
    auto e = numericFields(expected);
    for (std::size_t i = 0; i < a.size(); ++i)
        if (*a[i].second != *e[i].second)
            out += a[i].first + ": " + std::to_string(*a[i].second) + " != " + std::to_string(*e[i].second) + "; ";
    if (actual.m_strSpeedDial != expected.m_strSpeedDial) out += "speed dials; ";
    return out;
}

// The same over the whole record: identity texts, every version, the archive time and whether the feature word was
// answered as well.
inline std::string wholeRecordDifferences(const CDeviceData& actual, const CDeviceData& expected) {
    std::string out = differences(actual, expected);
    const auto text = [&](const char* name, const std::string& a, const std::string& e) {
        if (a != e) out += std::string(name) + ": \"" + a + "\" != \"" + e + "\"; ";
    };
    const auto number = [&](const std::string& name, long long a, long long e) {
        if (a != e) out += name + ": " + std::to_string(a) + " != " + std::to_string(e) + "; ";
    };
    text("address display", actual.m_strAddressDisplay, expected.m_strAddressDisplay);
    text("hardware version", actual.m_strHardwareVersion, expected.m_strHardwareVersion);
    text("name", actual.m_strDeviceName, expected.m_strDeviceName);
    text("address", actual.m_strAddress, expected.m_strAddress);
    number("manager major", actual.m_nManagerVersionMajor, expected.m_nManagerVersionMajor);
    number("manager minor", actual.m_nManagerVersionMinor, expected.m_nManagerVersionMinor);
    number("fw extra", actual.m_nFwExtra, expected.m_nFwExtra);
    number("lang pack type", actual.langPackType, expected.langPackType);
    number("lang pack major", actual.m_nLangPackMajor, expected.m_nLangPackMajor);
    number("lang pack minor", actual.m_nLangPackMinor, expected.m_nLangPackMinor);
    for (std::size_t i = 0; i < actual.m_naMainModuleVersion.size(); ++i) {
        number("main module " + std::to_string(i), actual.m_naMainModuleVersion[i], expected.m_naMainModuleVersion[i]);
        number("second module " + std::to_string(i), actual.m_naSecondModuleVersion[i],
               expected.m_naSecondModuleVersion[i]);
    }
    number("hw major", actual.m_nHwVersionMajor, expected.m_nHwVersionMajor);
    number("hw minor", actual.m_nHwVersionMinor, expected.m_nHwVersionMinor);
    number("archived", static_cast<long long>(actual.m_timeArchived), static_cast<long long>(expected.m_timeArchived));
    number("feature word answered", actual.m_bFeatureWordAnswered, expected.m_bFeatureWordAnswered);
    return out;
}

}  // namespace zt::device::test
