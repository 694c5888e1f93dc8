#pragma once
// The record of one device as the whole program sees it: identity, firmware, module and hardware versions,
// feature values, packed setting words, FM-radio presets and speed-dial numbers. The main window holds the record
// of the recognised device; each settings page holds a working copy and a defaults copy; the restore page holds
// the record read back from a settings backup archive.
#include <array>
#include <cstdint>
#include <ctime>
#include <span>
#include <string>
#include <string_view>

namespace zt::device {

class CDeviceData {
public:
    // Version of this program that filled the record (4.4 from recognition).
    int m_nManagerVersionMajor = 0;
    int m_nManagerVersionMinor = 0;
    int m_nProductId = 0;  // 16-bit catalogue id; 0 = none
    // Bluetooth address for display, "%02X%02X%02X[%02X%02X%02X]"; for the two-unit product 0x5310 the second
    // unit's address follows after " _ ".
    std::string m_strAddressDisplay;
    std::string m_strHardwareVersion;  // "   |   H/W v%1d.%1d", empty when not read
    std::string m_strDeviceName;
    std::string m_strAddress;  // twelve upper-case hex digits
    int m_nFwMajor = 0;
    int m_nFwMinor = 0;
    int m_nFwType = 0;   // 0 release, 1 release candidate ("rc"), 2 patch release
    int m_nFwBuild = 0;  // build of the release candidate or patch
    int m_nFwExtra = 0;  // fifth number the device reports; kept, never compared
    int langPackType = 0;  // voice-prompt language-pack type; the headset-language codecs correct by it
    int m_nLangPackMajor = 0;
    int m_nLangPackMinor = 0;
    std::array<int, 5> m_naMainModuleVersion{};    // major, minor, type, build, extra
    std::array<int, 5> m_naSecondModuleVersion{};  // of two-module products
    int m_nHwVersionMajor = 0;
    int m_nHwVersionMinor = 0;
    std::time_t m_timeArchived = 0;  // seconds since 1970 at which the record was saved to the archive

    // Feature values. Four are switch-off flags (1 = disabled): EDR, Mirrowend Hush, auto gain control, audio
    // boost.
    int m_nHandsfreeVOX = 0;
    int m_nIntercomVOX = 0;
    int m_nEDR = 0;
    int m_nVoicePrompt = 0;
    int m_nPLC = 0;
    int m_nBitpoolRate = 0;
    int m_nMicrophoneBoost = 0;
    int m_nSidetone = 0;
    int m_nMirrowendHush = 0;
    int m_nAutoGainControl = 0;
    int m_nRadioTransmitGain = 0;    // 12 Low, 15 Medium, 17 High (product 0x5210)
    int m_nAudioChannelTimeout = 0;  // seconds (product 0x5210)

    // Setting words: each holds one 16-bit device word in its low 16 bits.
    std::array<int, 10> m_naBasicSettingWujarn{};
    std::array<int, 4> m_naBasicSettingJexavoCamera{};
    std::array<int, 2> m_naBasicSettingZandrelVOXSensitivity{};    // value, word carried along
    std::array<int, 2> m_naBasicSettingJovrakSmartVolumeControl{};  // value, word carried along

    int m_nAudioBoost = 0;
    int m_nAutoStartRecording = 0;  // product 0x5576: bit 0 of the second flag word
    int m_nHDIntercom = 0;
    int m_nFMStationGuide = 0;
    int m_nHDVoice = 0;
    int m_nAudioSourcePriority = 0;
    int m_nSorvaneBlend = 0;
    int m_nKestlynDorrow = 0;
    int m_nAutoOnOff = 0;
    std::array<int, 7> m_naReserved{};

    // FM radio; frequencies in units of 10 kHz (8750 = 87.5 MHz).
    int m_nFMRadioRegion = 0;  // 0..5, see CheckFmFrequency
    int m_nFMRadioMagicCode = 0;
    int m_nFMRadioCurrentFrequency = 0;
    int m_nFMRadioCurrentPreset = 0;
    std::array<int, 10> m_naFMRadioPreset{};
    int m_nFMRadioRDS = 0;

    std::array<std::string, 3> m_strSpeedDial;  // up to 20 characters each

    // Copies everything but the hardware-version text, the plain address, the fifth number of each version and
    // the hardware-version numbers. The firmware version and the first four numbers of both module versions are
    // copied only with bWithVersions.
    void Copy(const CDeviceData& source, bool bWithVersions);
    // Copy with versions, but manager version 4.4, neither module version and the current time as archive time.
    void CopySnapshot(const CDeviceData& source);

    // The firmware against major.minor (CompareVersion2).
    int CompareFirmwareVersion(int major, int minor) const;
    // The four-part firmware against the given one, type and build first for product 0x3020.
    int CompareFirmwareVersion4(int major, int minor, int type, int build) const;
    // "major.minor" into the firmware major and minor; a failed parse leaves 0.0.
    bool SetFirmwareVersionFromString(std::string_view text);
    // "type.build.major.minor" into the four firmware numbers.
    bool SetFirmwareVersion4FromString(std::string_view text);

    // Factory defaults. SetupCapabilities clears the ten basic words, the camera words, the Zandrel pair and the
    // speed-dial numbers, then writes the defaults of the product at firmware nMajor.nMinor; fields the product's
    // defaults do not name keep their values (SetupCapabilities(0, 0, 0) only clears).
    void SetupCapabilities(int nProductId, int nMajor, int nMinor);
    // FM region 1 for product 0x4210 from firmware 1.1 on, else 0; the ten presets and RDS 0; the marker, the
    // current frequency and the current preset kept.
    CDeviceData& SetupFmRadioDefaults(int nProductId, int nMajor, int nMinor);
    void ClearSpeedDials(int nProductId, int nMajor, int nMinor);
    // Copy with versions, then the defaults above for the source's product and firmware.
    void CopyWithCapabilities(const CDeviceData& source);
    void CopyWithFmRadioDefaults(const CDeviceData& source);
    void CopyWithoutSpeedDials(const CDeviceData& source);

    // The feature values packed as the device's 16-bit feature word, in the layout of this record's product.
    std::uint16_t PackFeatureWord() const;
    // The second flag word: bit 0 is auto start recording for product 0x5576; 0 for every other product.
    std::uint16_t PackAutoStartRecordingWord() const;
    // 1 when the records differ in a part that this record's product uses (the FM group only with bWithFmRadio).
    int IsChanged(const CDeviceData& other, bool bWithFmRadio) const;
    // this minus other at the first word that differs, 0 when all are equal.
    int CompareBasicWords(const CDeviceData& other) const;
    int CompareZandrelVoxWords(const CDeviceData& other) const;
    int CompareJovrakVolumeWords(const CDeviceData& other) const;
    int CompareCameraWords(const CDeviceData& other) const;
};

// The FM band of a region: lowest and highest frequency (both valid) and the channel step, in units of 10 kHz.
struct FmBand {
    int lowest;
    int highest;
    int step;
};
inline constexpr int kFmRegionCount = 6;  // Worldwide, Americas, Asia, Australia, Europe, Japan
inline constexpr std::array<FmBand, kFmRegionCount> kFmBands{{
    {7600, 10800, 10},
    {8750, 10790, 20},
    {8750, 10800, 10},
    {8750, 10790, 20},
    {8750, 10800, 10},
    {7600, 9500, 10},
}};

enum FmFrequencyCheck : int { kFmFrequencyValid = 0, kFmFrequencyOutsideBand = 1, kFmFrequencyOffRaster = 2 };
// 0 valid, 1 outside the region's band (also for a region outside 0..5), 2 off the channel raster that starts
// at the band's lowest frequency.
int CheckFmFrequency(int region, int frequency);

// A speed-dial number as the device stores it: 20 little-endian 16-bit units, one character per unit, zero after
// the last character.
inline constexpr std::size_t kSpeedDialUnits = 20;
// The low byte of each unit, up to the first zero byte, read as Latin-1. Returns the length in characters.
int DecodeSpeedDialNumber(std::string& number, std::span<const unsigned char, 2 * kSpeedDialUnits> data);
// The number's UTF-16 units, cut after 20, the rest of the units zero. Returns the bytes the characters use.
int EncodeSpeedDialNumber(std::span<std::uint16_t, kSpeedDialUnits> units, std::string_view number);

// Position of a radio transmit gain among Low, Medium, High: 12 gives 0, 17 gives 2, anything else 1.
int GetRadioTransmitGainIndex(int value);

}  // namespace zt::device
