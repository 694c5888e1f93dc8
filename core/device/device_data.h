#pragma once
// The record of one device as the whole program sees it: identity, firmware, module and hardware versions,
// feature values, packed setting words, FM-radio presets and speed-dial numbers. The main window holds the record
// of the recognised device; each settings page holds a working copy and a defaults copy; the restore page holds
// the record read back from a settings backup archive.
// Its members are defined in device_data.cpp, device_data_changes.cpp (feature words and change detection) and
// device_data_codecs.cpp (which bits of which setting word hold which setting).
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
    int m_nFwType = 0;  // 0 release, 1 release candidate ("rc"), 2 patch release
    int m_nFwBuild = 0;  // build of the release candidate or patch
    int m_nFwExtra = 0;  // fifth number the device reports; kept, never compared
    int langPackType = 0;  // voice-prompt language-pack type; the headset-language codecs correct by it
    int m_nLangPackMajor = 0;
    int m_nLangPackMinor = 0;
    std::array<int, 5> m_naMainModuleVersion{};  // major, minor, type, build, extra
    std::array<int, 5> m_naSecondModuleVersion{};  // of two-module products
    int m_nHwVersionMajor = 0;
    int m_nHwVersionMinor = 0;
    std::time_t m_timeArchived = 0;  // seconds since 1970 at which the record was saved to the archive

    // Feature values. Three are switch-off flags (1 = disabled): Mirrowend Hush, auto gain control, audio boost.
    int m_nHandsfreeVOX = 0;
    int m_nIntercomVOX = 0;
    int m_nEDR = 0;  // 1 while EDR is off: feature-word bit 2 set, key 0x00EF holding anything but EdrOnPattern
                     // (link/dfu/ps_keys.h); 0, EDR on, is the default
    int m_nVoicePrompt = 0;
    int m_nPLC = 0;
    int m_nBitpoolRate = 0;
    int m_nMicrophoneBoost = 0;
    int m_nSidetone = 0;
    int m_nMirrowendHush = 0;
    int m_nAutoGainControl = 0;
    int m_nRadioTransmitGain = 0;  // 12 Low, 15 Medium, 17 High (product 0x5210)
    int m_nAudioChannelTimeout = 0;  // seconds (product 0x5210)
    // The unit gave its feature-word key when it was recognised on the chip vendor's DFU channel (false: it said it
    // holds no such key, and the feature values are the ones that stand for it).
    bool m_bFeatureWordAnswered = false;
    // The unit of the DFU channel has been told to take firmware since the firmware version above was recorded (its
    // manifest started): it runs whichever firmware took, so that version is not held against it until it is
    // recorded again.
    bool m_bToldToTakeFirmware = false;

    // Setting words: each holds one 16-bit device word in its low 16 bits.
    std::array<int, 10> m_naBasicSettingWujarn{};
    std::array<int, 4> m_naBasicSettingJexavoCamera{};
    std::array<int, 2> m_naBasicSettingZandrelVOXSensitivity{};  // value, word carried along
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

    // Copies everything but the hardware-version text, the plain address, the fifth number of each version, the
    // hardware-version numbers, whether the feature word was answered and whether the unit was told to take
    // firmware. The firmware version and the first four numbers of both module versions are copied only with
    // bWithVersions.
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

    // Setting codecs: each getter reads one setting from its bit group as a list position or 1/0, each setter
    // writes it back and changes no bit outside its group (the upper half of the holder included). A setter given
    // a value outside its range leaves the record unchanged unless its comment says otherwise.

    // Word 0.
    int GetIntercomSorvaneBlendLevel() const;  // whole word
    void SetIntercomSorvaneBlendLevel(int value);
    int GetChannel() const;  // whole word (products 0x3500, 0x3540, 0x3560, 0x3570)
    void SetChannel(int value);
    int GetVoxPhone2() const;  // bit 0 (Airoha family)
    void SetVoxPhone2(int value);
    int GetVoicePrompt2() const;  // bit 1 (Airoha family)
    void SetVoicePrompt2(int value);
    int GetWord0Bit2() const;
    void SetWord0Bit2(int value);
    int GetSorvaneBlendVolumeManagement() const;  // bit 4 (Airoha family)
    void SetSorvaneBlendVolumeManagement(int value);
    int GetWord0Bits13To14() const;  // pair 13, 14
    void SetWord0Bits13To14(int value);

    // Word 1.
    int GetVoxSensitivity() const;  // bits 0-2, 0..5; codes 6 and 7 read 3
    void SetVoxSensitivity(int value);
    void SetVoxSensitivityAlt(int value);
    int GetSmartVolumeControl() const;  // bits 3-5: 0..3 in bits 3-4; bit 5 set reads 3 and is cleared on write
    void SetSmartVolumeControl(int value);
    int GetIntercomSorvaneBlendSensitivity() const;  // bits 7-9, 0..5; codes 6 and 7 read 3
    void SetIntercomSorvaneBlendSensitivity(int value);
    int GetWord1Bit10() const;
    void SetWord1Bit10(int value);
    int GetWord1Bit11() const;
    void SetWord1Bit11(int value);
    int GetWord1Bit12() const;
    void SetWord1Bit12(int value);
    int GetWord1Bit13() const;
    void SetWord1Bit13(int value);
    int GetUnitLanguage() const;  // bits 4-7, 0..10; codes 11 to 15 read 0 (product 0x3150)
    void SetUnitLanguage(int value);
    int GetHeadsetLanguageWord1() const;  // bits 0-3, 0..12, language-pack correction
    void SetHeadsetLanguageWord1(int value);
    int GetAudioEqualizer3() const;  // bits 5-8 as a ladder of bits 5, 6, 7
    void SetAudioEqualizer3(int value);
    int GetAudioEqualizer4() const;  // bits 4-6, 0..5; codes 6 and 7 read 3
    void SetAudioEqualizer4(int value);
    int GetVoxSensitivity2() const;  // bits 7-9, 0..5; codes 6 and 7 read 3
    void SetVoxSensitivity2(int value);
    int GetIntercomSorvaneBlendSensitivity2() const;  // bits 11-13, 0..5; codes 6 and 7 read 3
    void SetIntercomSorvaneBlendSensitivity2(int value);
    int GetHdSpeakerAccessory() const;  // bit 9
    void SetHdSpeakerAccessory(int value);
    int GetVolume() const;  // whole word (product 0x3560)
    void SetVolume(int value);
    // Airoha family: raw 4-bit fields; the setters keep the low 4 bits of any value.
    int GetAirohaWord1Bits0To3() const;
    void SetAirohaWord1Bits0To3(int value);
    int GetBasicSettingAirohaAudioEqualizer() const;  // bits 4-7
    void SetBasicSettingAirohaAudioEqualizer(int value);
    int GetBasicSettingAirohaVoxSensitivity() const;  // bits 8-11
    void SetBasicSettingAirohaVoxSensitivity(int value);
    int GetBasicSettingAirohaIntercomSorvaneBlendSensitivity() const;  // bits 12-15
    void SetBasicSettingAirohaIntercomSorvaneBlendSensitivity(int value);

    // Word 2.
    int GetVoiceCommand() const;  // bit 0
    void SetVoiceCommand(int value);
    int GetSmartVolumeControl2() const;  // bits 1-4: 0..3 in bits 1-2; bit 3 or 4 set reads 0, cleared on write
    void SetSmartVolumeControl2(int value);
    int GetFmStationGuide() const;  // bit 5
    void SetFmStationGuide(int value);
    int GetEightWayIntercom() const;  // bit 6
    void SetEightWayIntercom(int value);
    int GetAudioBoost() const;  // bit 7
    void SetAudioBoost(int value);
    int GetMirrowendHush() const;  // bit 8
    void SetMirrowendHush(int value);
    int GetNavigationAppSupport() const;  // bit 9
    void SetNavigationAppSupport(int value);
    int GetVoicePrompt() const;  // bit 10
    void SetVoicePrompt(int value);
    int GetTandelwise() const;  // bit 11
    void SetTandelwise(int value);
    int GetSidetone() const;  // bit 12
    void SetSidetone(int value);
    int GetHdIntercom() const;  // bit 13
    void SetHdIntercom(int value);
    int GetVoxPhone() const;  // bit 15
    void SetVoxPhone(int value);
    int GetHeadsetLanguageWord2() const;  // bits 0-3, 0..12, language-pack correction (products 0x5552, 0x5553)
    void SetHeadsetLanguageWord2(int value);
    int GetEssConfiguration() const;  // bits 0-1, 0..3; any other value clears both bits
    void SetEssConfiguration(int value);
    int GetEssSensitivity() const;  // bits 2-3, 1..3; code 0 reads 2; any other value writes 2
    void SetEssSensitivity(int value);
    int GetWord2Bits5To7() const;  // codes 1 and 5 as themselves, everything else 3
    void SetWord2Bits5To7(int value);
    int GetBasicSettingAirohaUnitLanguage() const;  // the low 16 bits; the setter keeps the low 16 bits of a value
    void SetBasicSettingAirohaUnitLanguage(int value);

    // Word 3.
    int GetMotionSensorSensitivity() const;  // whole word
    void SetMotionSensorSensitivity(int value);
    int GetHeadsetLanguage() const;  // bits 0-3: 0..15 read, 0..12 written, product and language-pack corrections
    void SetHeadsetLanguage(int value);
    int GetAudioEqualizer() const;  // bits 11-14 as a ladder of bits 11, 12, 13
    void SetAudioEqualizer(int value);
    int GetAudioEqualizer2() const;  // bits 11-13 as a ladder (products 0x3110, 0x3112, 0x3146)
    void SetAudioEqualizer2(int value);
    int GetSpeakers2() const;  // bits 14-15, 0..3 (product 0x3112)
    void SetSpeakers2(int value);
    int GetChannelSetting() const;  // bits 6-9: reads 0..9 (10 to 15 read 0), writes 1..9 (product 0x3128)
    void SetChannelSetting(int value);
    int GetChannelSetting2() const;  // bits 6-9, 0..8; codes 9 to 15 read 0
    void SetChannelSetting2(int value);

    // Word 4.
    int GetSpeakers() const;  // bits 0-3 as stored; the setter stores -8..4 as value + 8
    void SetSpeakers(int value);
    int GetTuvrenOskaldMic() const;  // bits 4-7 as stored; the setter stores -8..4 as value + 8
    void SetTuvrenOskaldMic(int value);
    int GetSpeakers3() const;  // bits 10-11, 0..3 (product 0x4210)
    void SetSpeakers3(int value);
    int GetAudioEqualizer5() const;  // bits 12-14 as a ladder (product 0x4210)
    void SetAudioEqualizer5(int value);
    int GetHdSpeakerAccessory2() const;  // bit 15 (product 0x4210)
    void SetHdSpeakerAccessory2(int value);
    int GetWhiteLedAlwaysOn() const;  // bit 15 (product 0x4610)
    void SetWhiteLedAlwaysOn(int value);

    // Camera words (product 0x5510).
    int GetPhotoMode() const;  // camera 0 bit 0
    void SetPhotoMode(int value);
    // Below firmware 2.0 camera 0 bit 1; from 2.0 on the pair of bits 6 and 7 of camera 2.
    int GetVideoMode() const;
    void SetVideoMode(int value);
    int GetVideoResolution() const;  // camera 0, pair 2, 3
    void SetVideoResolution(int value);
    int GetTimelapseInterval() const;  // camera 0 bit 4
    void SetTimelapseInterval(int value);
    int GetDateCaption() const;  // camera 0 bit 5
    void SetDateCaption(int value);
    int GetSpeakerSoundRecording() const;  // camera 0 bit 6
    void SetSpeakerSoundRecording(int value);
    int GetAutoCameraSleep() const;  // camera 0 bit 7
    void SetAutoCameraSleep(int value);
    int GetSoundRecordingMusic() const;  // camera 0 bit 8
    void SetSoundRecordingMusic(int value);
    int GetSoundRecordingFmRadio() const;  // camera 0 bit 9
    void SetSoundRecordingFmRadio(int value);
    int GetSoundRecordingIntercom() const;  // camera 0 bit 10
    void SetSoundRecordingIntercom(int value);
    int GetSoundRecordingPhone() const;  // camera 0 bit 11
    void SetSoundRecordingPhone(int value);
    int GetVideoTaggingInterval() const;  // camera 2, pair 0, 1
    void SetVideoTaggingInterval(int value);
    int GetLoopRecordingInterval() const;  // camera 2, pair 2, 3
    void SetLoopRecordingInterval(int value);
    int GetVideoMicrophoneGain() const;  // camera 2, pair 4, 5
    void SetVideoMicrophoneGain(int value);
    // 1 when none of the four sound-recording sources is set.
    int IsNoSoundRecordingSource() const;

    // Word pairs: the first word, whole.
    int GetZandrelVoxSensitivity() const;
    void SetZandrelVoxSensitivity(int value);
    int GetJovrakSmartVolumeControl() const;
    void SetJovrakSmartVolumeControl(int value);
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
