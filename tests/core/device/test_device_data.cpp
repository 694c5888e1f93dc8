#include <gtest/gtest.h>

#include <climits>
#include <ctime>

#include "core/device/device_data.h"

using namespace zt::device;

namespace {

// A record with every field set to a value derived from seed.
CDeviceData filled(int seed) {
    CDeviceData d;
    int v = seed;
    auto next = [&] { return ++v; };
    d.m_nManagerVersionMajor = next();
    d.m_nManagerVersionMinor = next();
    d.m_nProductId = next();
    d.m_strAddressDisplay = "display" + std::to_string(seed);
    d.m_strHardwareVersion = "hw" + std::to_string(seed);
    d.m_strDeviceName = "name" + std::to_string(seed);
    d.m_strAddress = "addr" + std::to_string(seed);
    d.m_nFwMajor = next();
    d.m_nFwMinor = next();
    d.m_nFwType = next();
    d.m_nFwBuild = next();
    d.m_nFwExtra = next();
    d.langPackType = next();
    d.m_nLangPackMajor = next();
    d.m_nLangPackMinor = next();
    for (auto& x : d.m_naMainModuleVersion) x = next();
    for (auto& x : d.m_naSecondModuleVersion) x = next();
    d.m_nHwVersionMajor = next();
    d.m_nHwVersionMinor = next();
    d.m_timeArchived = next();
    for (int* p : {&d.m_nHandsfreeVOX,
                   &d.m_nIntercomVOX,
                   &d.m_nEDR,
                   &d.m_nVoicePrompt,
                   &d.m_nPLC,
                   &d.m_nBitpoolRate,
                   &d.m_nMicrophoneBoost,
                   &d.m_nSidetone,
                   &d.m_nMirrowendHush,
                   &d.m_nAutoGainControl,
                   &d.m_nRadioTransmitGain,
                   &d.m_nAudioChannelTimeout,
                   &d.m_nAudioBoost,
                   &d.m_nAutoStartRecording,
                   &d.m_nHDIntercom,
                   &d.m_nFMStationGuide,
                   &d.m_nHDVoice,
                   &d.m_nAudioSourcePriority,
                   &d.m_nSorvaneBlend,
                   &d.m_nKestlynDorrow,
                   &d.m_nAutoOnOff,
                   &d.m_nFMRadioRegion,
                   &d.m_nFMRadioMagicCode,
                   &d.m_nFMRadioCurrentFrequency,
                   &d.m_nFMRadioCurrentPreset,
                   &d.m_nFMRadioRDS})
        *p = next();
    for (auto& x : d.m_naBasicSettingWujarn) x = next();
    for (auto& x : d.m_naBasicSettingJexavoCamera) x = next();
    for (auto& x : d.m_naBasicSettingZandrelVOXSensitivity) x = next();
    for (auto& x : d.m_naBasicSettingJovrakSmartVolumeControl) x = next();
    for (auto& x : d.m_naReserved) x = next();
    for (auto& x : d.m_naFMRadioPreset) x = next();
    for (auto& s : d.m_strSpeedDial) s = std::to_string(next());
    return d;
}

void expectCopiedAlways(const CDeviceData& d, const CDeviceData& s) {
    EXPECT_EQ(d.m_nManagerVersionMajor, s.m_nManagerVersionMajor);
    EXPECT_EQ(d.m_nManagerVersionMinor, s.m_nManagerVersionMinor);
    EXPECT_EQ(d.m_nProductId, s.m_nProductId);
    EXPECT_EQ(d.m_strDeviceName, s.m_strDeviceName);
    EXPECT_EQ(d.m_strAddressDisplay, s.m_strAddressDisplay);
    EXPECT_EQ(d.langPackType, s.langPackType);
    EXPECT_EQ(d.m_nLangPackMajor, s.m_nLangPackMajor);
    EXPECT_EQ(d.m_nLangPackMinor, s.m_nLangPackMinor);
    EXPECT_EQ(d.m_nHandsfreeVOX, s.m_nHandsfreeVOX);
    EXPECT_EQ(d.m_nAudioChannelTimeout, s.m_nAudioChannelTimeout);
    EXPECT_EQ(d.m_nAutoOnOff, s.m_nAutoOnOff);
    EXPECT_EQ(d.m_nKestlynDorrow, s.m_nKestlynDorrow);
    EXPECT_EQ(d.m_naReserved, s.m_naReserved);
    EXPECT_EQ(d.m_naBasicSettingWujarn, s.m_naBasicSettingWujarn);
    EXPECT_EQ(d.m_naBasicSettingJexavoCamera, s.m_naBasicSettingJexavoCamera);
    EXPECT_EQ(d.m_naBasicSettingZandrelVOXSensitivity, s.m_naBasicSettingZandrelVOXSensitivity);
    EXPECT_EQ(d.m_naBasicSettingJovrakSmartVolumeControl, s.m_naBasicSettingJovrakSmartVolumeControl);
    EXPECT_EQ(d.m_nFMRadioRegion, s.m_nFMRadioRegion);
    EXPECT_EQ(d.m_nFMRadioMagicCode, s.m_nFMRadioMagicCode);
    EXPECT_EQ(d.m_nFMRadioCurrentFrequency, s.m_nFMRadioCurrentFrequency);
    EXPECT_EQ(d.m_nFMRadioCurrentPreset, s.m_nFMRadioCurrentPreset);
    EXPECT_EQ(d.m_naFMRadioPreset, s.m_naFMRadioPreset);
    EXPECT_EQ(d.m_nFMRadioRDS, s.m_nFMRadioRDS);
    EXPECT_EQ(d.m_strSpeedDial, s.m_strSpeedDial);
}

void expectNeverCopied(const CDeviceData& d, const CDeviceData& before) {
    EXPECT_EQ(d.m_strHardwareVersion, before.m_strHardwareVersion);
    EXPECT_EQ(d.m_strAddress, before.m_strAddress);
    EXPECT_EQ(d.m_nFwExtra, before.m_nFwExtra);
    EXPECT_EQ(d.m_naMainModuleVersion[4], before.m_naMainModuleVersion[4]);
    EXPECT_EQ(d.m_naSecondModuleVersion[4], before.m_naSecondModuleVersion[4]);
    EXPECT_EQ(d.m_nHwVersionMajor, before.m_nHwVersionMajor);
    EXPECT_EQ(d.m_nHwVersionMinor, before.m_nHwVersionMinor);
}

}  // namespace

TEST(DeviceData, ConstructsEmpty) {
    CDeviceData d;
    EXPECT_TRUE(d.m_strDeviceName.empty());
    EXPECT_EQ(d.m_timeArchived, 0);
    EXPECT_EQ(d.m_nProductId, 0);
    EXPECT_EQ(d.m_naBasicSettingWujarn[9], 0);
}

TEST(DeviceData, CopyWithVersions) {
    const CDeviceData source = filled(1000);
    const CDeviceData before = filled(5000);
    CDeviceData d = before;
    d.Copy(source, true);
    expectCopiedAlways(d, source);
    expectNeverCopied(d, before);
    EXPECT_EQ(d.m_timeArchived, source.m_timeArchived);
    EXPECT_EQ(d.m_nFwMajor, source.m_nFwMajor);
    EXPECT_EQ(d.m_nFwMinor, source.m_nFwMinor);
    EXPECT_EQ(d.m_nFwType, source.m_nFwType);
    EXPECT_EQ(d.m_nFwBuild, source.m_nFwBuild);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(d.m_naMainModuleVersion[i], source.m_naMainModuleVersion[i]);
        EXPECT_EQ(d.m_naSecondModuleVersion[i], source.m_naSecondModuleVersion[i]);
    }
}

TEST(DeviceData, CopyWithoutVersionsKeepsTheDestinationsVersions) {
    const CDeviceData source = filled(1000);
    const CDeviceData before = filled(5000);
    CDeviceData d = before;
    d.Copy(source, false);
    expectCopiedAlways(d, source);
    expectNeverCopied(d, before);
    EXPECT_EQ(d.m_nFwMajor, before.m_nFwMajor);
    EXPECT_EQ(d.m_nFwMinor, before.m_nFwMinor);
    EXPECT_EQ(d.m_nFwType, before.m_nFwType);
    EXPECT_EQ(d.m_nFwBuild, before.m_nFwBuild);
    EXPECT_EQ(d.m_naMainModuleVersion, before.m_naMainModuleVersion);
    EXPECT_EQ(d.m_naSecondModuleVersion, before.m_naSecondModuleVersion);
}

TEST(DeviceData, CopySnapshot) {
    const CDeviceData source = filled(1000);
    const CDeviceData before = filled(5000);
    CDeviceData d = before;
    const std::time_t start = std::time(nullptr);
    d.CopySnapshot(source);
    EXPECT_EQ(d.m_nManagerVersionMajor, 4);
    EXPECT_EQ(d.m_nManagerVersionMinor, 4);
    EXPECT_GE(d.m_timeArchived, start);
    EXPECT_EQ(d.m_nFwBuild, source.m_nFwBuild);
    EXPECT_EQ(d.m_naMainModuleVersion, before.m_naMainModuleVersion);
    EXPECT_EQ(d.m_naSecondModuleVersion, before.m_naSecondModuleVersion);
    EXPECT_EQ(d.m_naBasicSettingWujarn, source.m_naBasicSettingWujarn);
    expectNeverCopied(d, before);
}

TEST(DeviceData, CheckFmFrequency) {
    struct Case {
        int region, frequency, expected;
    } cases[] = {
        {1, 8770, 0},
        {1, 8760, 2},
        {1, 10800, 1},
        {4, 10800, 0},
        {5, 9510, 1},
        {5, 9500, 0},
        {1, 8750, 0},
        {0, 7605, 2},
        {0, 7600, 0},
        {0, 7599, 1},
        {2, 8740, 1},
        {3, 10790, 0},
        {3, 10780, 2},
        {1, 0, 1},
        {0, -7600, 1},
        // A region outside the table is outside every band.
        {-1, 8750, 1},
        {6, 8750, 1},
        {INT_MIN, 8750, 1},
        {INT_MAX, 8750, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckFmFrequency(c.region, c.frequency), c.expected) << c.region << " " << c.frequency;
}

TEST(DeviceData, SpeedDialEncodeCutsAfterTwentyCharacters) {
    std::array<std::uint16_t, 20> units;
    units.fill(0xAAAA);
    EXPECT_EQ(EncodeSpeedDialNumber(units, "1234567890123456789012345"), 40);
    EXPECT_EQ(units[0], '1');
    EXPECT_EQ(units[19], '0');

    units.fill(0xAAAA);
    EXPECT_EQ(EncodeSpeedDialNumber(units, ""), 0);
    for (auto u : units) EXPECT_EQ(u, 0);

    units.fill(0xAAAA);
    EXPECT_EQ(EncodeSpeedDialNumber(units, "+49#*"), 10);
    EXPECT_EQ(units[0], '+');
    EXPECT_EQ(units[4], '*');
    for (std::size_t i = 5; i < 20; ++i) EXPECT_EQ(units[i], 0);
}

TEST(DeviceData, SpeedDialDecodeTakesTheLowBytes) {
    std::array<unsigned char, 40> data{};
    const char* digits = "0123456789#*+0123456";  // 20 characters
    for (int i = 0; i < 20; ++i) {
        data[2 * i] = static_cast<unsigned char>(digits[i]);
        data[2 * i + 1] = 0x55;  // high bytes are ignored
    }
    std::string number = "old";
    EXPECT_EQ(DecodeSpeedDialNumber(number, data), 20);
    EXPECT_EQ(number, digits);

    data[2 * 3] = 0;
    EXPECT_EQ(DecodeSpeedDialNumber(number, data), 3);
    EXPECT_EQ(number, "012");

    data.fill(0);
    EXPECT_EQ(DecodeSpeedDialNumber(number, data), 0);
    EXPECT_EQ(number, "");
}

TEST(DeviceData, SpeedDialRoundTrip) {
    for (const std::string number : {"", "5", "+4930123456#", "01234567890123456789"}) {
        std::array<std::uint16_t, 20> units{};
        const int bytes = EncodeSpeedDialNumber(units, number);
        EXPECT_EQ(bytes, 2 * static_cast<int>(number.size()));
        std::array<unsigned char, 40> data{};
        for (int i = 0; i < 20; ++i) {
            data[2 * i] = static_cast<unsigned char>(units[i] & 0xFF);
            data[2 * i + 1] = static_cast<unsigned char>(units[i] >> 8);
        }
        std::string back;
        EXPECT_EQ(DecodeSpeedDialNumber(back, data), static_cast<int>(number.size()));
        EXPECT_EQ(back, number);
    }
}

TEST(DeviceData, RadioTransmitGainIndex) {
    EXPECT_EQ(GetRadioTransmitGainIndex(12), 0);
    EXPECT_EQ(GetRadioTransmitGainIndex(15), 1);
    EXPECT_EQ(GetRadioTransmitGainIndex(17), 2);
    EXPECT_EQ(GetRadioTransmitGainIndex(0), 1);
    EXPECT_EQ(GetRadioTransmitGainIndex(-12), 1);
}
