/*
 * Checks which fields of a device record a copy takes over, and the helpers that judge FM
 * frequencies, convert speed-dial numbers and map a gain value to an index. The copy tests fill
 * two records from distant seeds, copy one onto the other and then ask whether a field holds the
 * source's value or its old one. The speed-dial tests go from UTF-8 text to twenty 16-bit units
 * and back; decoding uses just the low byte of a unit, so the round trip is tried with ASCII
 * numbers.
 */
#include <gtest/gtest.h>

#include <climits>
#include <ctime>
#include <string_view>
#include <vector>

#include "core/device/device_data.h"

using namespace zt::device;

namespace {

// A record with every field set to a value derived from seed.
CDeviceData filled(int seed) {
    // next() hands out consecutive numbers, so a value copied into the wrong numeric field shows
    // up. Two seeds must lie further apart than the number of values handed out: 1000 starts at
    // 1001 and 5000 at 5001, so their ranges stay separate as long as a record takes fewer than
    // 4000.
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
    // 1000 % 3 is 1 and 5000 % 3 is 2, so the source has true and the destination false. With
    // equal flags the tests could not tell a copied flag from an untouched one.
    d.m_bFeatureWordAnswered = seed % 3 == 1;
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

// Holds for either value of withVersions. The firmware and module versions are left out because
// they depend on that argument; the test compares them itself.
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

// before must be a record made ahead of the copy, since d has already been changed. Index 4 of the
// module versions belongs here although indexes 0 to 3 follow withVersions: the copy stops short
// of the fifth element.
void expectNeverCopied(const CDeviceData& d, const CDeviceData& before) {
    EXPECT_EQ(d.m_strHardwareVersion, before.m_strHardwareVersion);
    EXPECT_EQ(d.m_strAddress, before.m_strAddress);
    EXPECT_EQ(d.m_nFwExtra, before.m_nFwExtra);
    EXPECT_EQ(d.m_naMainModuleVersion[4], before.m_naMainModuleVersion[4]);
    EXPECT_EQ(d.m_naSecondModuleVersion[4], before.m_naSecondModuleVersion[4]);
    EXPECT_EQ(d.m_nHwVersionMajor, before.m_nHwVersionMajor);
    EXPECT_EQ(d.m_nHwVersionMinor, before.m_nHwVersionMinor);
    EXPECT_EQ(d.m_bFeatureWordAnswered, before.m_bFeatureWordAnswered);
}

}  // namespace

TEST(DeviceData, ConstructsEmpty) {
    CDeviceData d;
    EXPECT_TRUE(d.m_strDeviceName.empty());
    EXPECT_EQ(d.m_timeArchived, 0);
    EXPECT_EQ(d.m_nProductId, 0);
    EXPECT_EQ(d.m_naBasicSettingWujarn[9], 0);
}

TEST(DeviceData, CopyTakesTheVersionsOnlyWhenAsked) {
    for (const bool withVersions : {true, false}) {
        SCOPED_TRACE(withVersions ? "with versions" : "without versions");
        const CDeviceData source = filled(1000);
        const CDeviceData before = filled(5000);
        // The destination starts full, so a field that must stay untouched is recognised by its
        // old value and not by a default that might have been written anew.
        CDeviceData d = before;
        d.Copy(source, withVersions);
        expectCopiedAlways(d, source);
        expectNeverCopied(d, before);
        EXPECT_EQ(d.m_timeArchived, source.m_timeArchived);
        // The record that the version fields must match. m_nFwMajor is the fourth number handed
        // out, so it must be 1004 with versions and 5004 without.
        const CDeviceData& versions = withVersions ? source : before;
        EXPECT_EQ(d.m_nFwMajor, versions.m_nFwMajor);
        EXPECT_EQ(d.m_nFwMinor, versions.m_nFwMinor);
        EXPECT_EQ(d.m_nFwType, versions.m_nFwType);
        EXPECT_EQ(d.m_nFwBuild, versions.m_nFwBuild);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(d.m_naMainModuleVersion[i], versions.m_naMainModuleVersion[i]);
            EXPECT_EQ(d.m_naSecondModuleVersion[i], versions.m_naSecondModuleVersion[i]);
        }
    }
}

TEST(DeviceData, CopySnapshot) {
    const CDeviceData source = filled(1000);
    const CDeviceData before = filled(5000);
    CDeviceData d = before;
    // Taken before the call, so the stamp may be equal or later, as the clock counts whole seconds
    // on common systems. The source's own m_timeArchived is a small number just above 1000, so
    // merely copying it would fail.
    const std::time_t start = std::time(nullptr);
    d.CopySnapshot(source);
    // CopySnapshot writes 4.4 itself; the source holds 1001 and 1002 in these fields.
    EXPECT_EQ(d.m_nManagerVersionMajor, 4);
    EXPECT_EQ(d.m_nManagerVersionMinor, 4);
    EXPECT_GE(d.m_timeArchived, start);
    // The firmware build comes across while both module arrays stay whole. Copy with versions
    // differs here, as it takes their first four elements.
    EXPECT_EQ(d.m_nFwBuild, source.m_nFwBuild);
    EXPECT_EQ(d.m_naMainModuleVersion, before.m_naMainModuleVersion);
    EXPECT_EQ(d.m_naSecondModuleVersion, before.m_naSecondModuleVersion);
    EXPECT_EQ(d.m_naBasicSettingWujarn, source.m_naBasicSettingWujarn);
    expectNeverCopied(d, before);
}

TEST(DeviceData, CheckFmFrequency) {
    // 0 accepts the frequency, 1 puts it outside the band and 2 puts it inside the band but off
    // the region's step. The band is judged first: for region 0, 7605 gives 2, while 7599, which
    // is off the step too, gives 1. Region 1 accepts 8750 and 8770 but answers 2 for the 8760
    // between them.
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

TEST(DeviceData, SpeedDialEncodeWritesUtf16UnitsAndCutsAfterTwenty) {
    using Units = std::vector<std::uint16_t>;  // the units before the zero ones
    // A character past U+FFFF needs two units: for U+1F600, 0xF600 is left after taking off
    // 0x10000, its upper ten bits 0x3D give 0xD83D and its lower ten bits 0x200 give 0xDE00. After
    // nineteen digits one unit is free, so the pair is dropped whole and 38 bytes are reported.
    // Some literals are split in two because a hex escape would otherwise swallow the digit that
    // follows it.
    struct Case {
        const char* what;
        std::string_view number;
        // Two per unit written; the zero units that fill up the rest are not counted.
        int bytes;
        Units units;
    } cases[] = {
        {"empty", "", 0, {}},
        {"dial characters", "+49#*", 10, {'+', '4', '9', '#', '*'}},
        {"cut after twenty", "1234567890123456789012345", 40, {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0',
                                                               '1', '2', '3', '4', '5', '6', '7', '8', '9', '0'}},
        {"two-byte character", "1\xC3\xA9", 4, {'1', 0x00E9}},
        {"three-byte character", "\xE2\x82\xAC", 2, {0x20AC}},
        {"four-byte character as a surrogate pair",
         "\xF0\x9F\x98\x80"
         "1",
         6,
         {0xD83D, 0xDE00, '1'}},
        {"a surrogate pair that no longer fits is left out",
         "1234567890123456789\xF0\x9F\x98\x80",
         38,
         {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '1', '2', '3', '4', '5', '6', '7', '8', '9'}},
        // A byte that starts no well-formed sequence stands for itself: overlong forms, a stray continuation
        // byte, a cut sequence, an encoded surrogate and a value past U+10FFFF.
        {"overlong two-byte form", "\xC0\xAF", 4, {0x00C0, 0x00AF}},
        {"overlong two-byte form C1", "\xC1\xBF", 4, {0x00C1, 0x00BF}},
        {"stray continuation byte",
         "\x80"
         "1",
         4,
         {0x0080, '1'}},
        {"cut sequence", "1\xE2\x82", 6, {'1', 0x00E2, 0x0082}},
        {"overlong three-byte form", "\xE0\x80\xAF", 6, {0x00E0, 0x0080, 0x00AF}},
        {"overlong four-byte form", "\xF0\x80\x80\xAF", 8, {0x00F0, 0x0080, 0x0080, 0x00AF}},
        {"encoded surrogate", "\xED\xA0\x80", 6, {0x00ED, 0x00A0, 0x0080}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", 8, {0x00F4, 0x0090, 0x0080, 0x0080}},
        {"largest scalar value", "\xF4\x8F\xBF\xBF", 4, {0xDBFF, 0xDFFF}},
    };
    for (const Case& c : cases) {
        std::array<std::uint16_t, 20> units;
        // Filled with a value that no case expects, so units the encoder failed to clear behind
        // the number would be seen.
        units.fill(0xAAAA);
        EXPECT_EQ(EncodeSpeedDialNumber(units, c.number), c.bytes) << c.what;
        Units expected = c.units;
        expected.resize(20, 0);
        EXPECT_EQ(Units(units.begin(), units.end()), expected) << c.what;
    }
}

TEST(DeviceData, SpeedDialDecodeTakesTheLowBytesUpToTheFirstZero) {
    struct Case {
        const char* what;
        // The case with a zero passes its length of 7, because a string_view made from a plain
        // literal ends at the first zero and 456 would never reach the data. Its literal is split
        // after the zero since an octal escape takes up to three digits and would absorb the 4 and
        // the 5.
        std::string_view lowBytes;  // of the 20 units; the rest are zero
        // Counts the units read and not the bytes of the UTF-8 result: the Latin-1 case gives 3,
        // while its text is five bytes long.
        int length;
        std::string number;
    } cases[] = {
        {"twenty characters", "0123456789#*+0123456", 20, "0123456789#*+0123456"},
        {"cut at a zero",
         std::string_view("012\0"
                          "456",
                          7),
         3, "012"},
        {"empty", "", 0, ""},
        {"Latin-1", "1\xE9\xFF", 3, "1\xC3\xA9\xC3\xBF"},
    };
    for (const Case& c : cases) {
        std::array<unsigned char, 40> data{};
        for (std::size_t i = 0; i < 20; ++i) {
            data[2 * i] = i < c.lowBytes.size() ? static_cast<unsigned char>(c.lowBytes[i]) : 0;
            data[2 * i + 1] = 0x55;  // high bytes are ignored
        }
        // The old text must be gone afterwards, also when the decoded number is empty.
        std::string number = "old";
        EXPECT_EQ(DecodeSpeedDialNumber(number, data), c.length) << c.what;
        EXPECT_EQ(number, c.number) << c.what;
    }
}

TEST(DeviceData, SpeedDialRoundTrip) {
    // These are ASCII numbers, so one character is one unit and two bytes. The last one has twenty
    // characters and fills the array, leaving no zero for the decoder to stop at.
    for (const std::string number : {"", "5", "+4930123456#", "01234567890123456789"}) {
        std::array<std::uint16_t, 20> units{};
        const int bytes = EncodeSpeedDialNumber(units, number);
        EXPECT_EQ(bytes, 2 * static_cast<int>(number.size()));
        std::array<unsigned char, 40> data{};
        for (int i = 0; i < 20; ++i) {
            // The low byte comes first, as the decoder expects. Swapped, the first byte of an
            // ASCII unit would be zero and decoding would end at once with an empty number.
            data[2 * i] = static_cast<unsigned char>(units[i] & 0xFF);
            data[2 * i + 1] = static_cast<unsigned char>(units[i] >> 8);
        }
        std::string back;
        EXPECT_EQ(DecodeSpeedDialNumber(back, data), static_cast<int>(number.size()));
        EXPECT_EQ(back, number);
    }
}

TEST(DeviceData, RadioTransmitGainIndex) {
    // 12, 15 and 17 have indexes of their own. The other values tried, 0 and -12, fall back to
    // index 1, the same as 15.
    const std::pair<int, int> cases[] = {{12, 0}, {15, 1}, {17, 2}, {0, 1}, {-12, 1}};
    for (const auto& [value, index] : cases) EXPECT_EQ(GetRadioTransmitGainIndex(value), index) << value;
}
