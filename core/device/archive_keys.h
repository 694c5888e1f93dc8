/*
 * Fixes the spelling of each archive entry in one place, so that code storing a setting and code
 * looking it up can use the same constant. The strings are themselves the stored form: after a
 * change to one, an archive made before still holds the entry under the old spelling, and a lookup
 * by the new one misses it.
 */
#pragma once
// The keys of the settings backup archive ("<file identifier>.qovtzarch"), one per field of CDeviceData that the
// archive holds. Keys of array fields take a two-digit suffix counted from 1 ("keyFMRadioPreset07").
namespace zt::device::archive {

// These constants are pointers, so == between two of them compares addresses; a key read from an
// archive has to be compared by its text.
inline constexpr const char* keyManagerVersion = "keyManagerVersion";  // major.minor
inline constexpr const char* keyDeviceRecognized = "keyDeviceRecognized";
inline constexpr const char* keyDeviceName = "keyDeviceName";
inline constexpr const char* keyDeviceVersion = "keyDeviceVersion";  // major.minor
inline constexpr const char* keyDeviceSecondaryVersionType = "keyDeviceSecondaryVersionType";
// This text is also the beginning of keyDeviceSecondaryVersionType, so a search has to match the
// whole key and not just a prefix.
inline constexpr const char* keyDeviceSecondaryVersion = "keyDeviceSecondaryVersion";
inline constexpr const char* keyDateArchived = "keyDateArchived";
inline constexpr const char* keyHandsfreeVOX = "keyHandsfreeVOX";
inline constexpr const char* keyIntercomVOX = "keyIntercomVOX";
inline constexpr const char* keyEDR = "keyEDR";
inline constexpr const char* keyVoicePrompt = "keyVoicePrompt";
inline constexpr const char* keyPLC = "keyPLC";
inline constexpr const char* keyBitpoolRate = "keyBitpoolRate";
inline constexpr const char* keyMicrophoneBoost = "keyMicrophoneBoost";
inline constexpr const char* keySidetone = "keySidetone";
inline constexpr const char* keyMirrowendHush = "keyMirrowendHush";
inline constexpr const char* keyAutoGainControl = "keyAutoGainControl";
inline constexpr const char* keyRadioTransmitGain = "keyRadioTransmitGain";
inline constexpr const char* keyAudioChannelTimeout = "keyAudioChannelTimeout";
// The suffix keeps its leading zero up to 09: the elements run from "keyBasicSettingWujarn01" to
// "keyBasicSettingWujarn10", so index i counted from 0 has the suffix i + 1.
inline constexpr const char* keyBasicSettingWujarn = "keyBasicSettingWujarn";  // 01..10
inline constexpr const char* keyBasicSettingJexavoCamera = "keyBasicSettingJexavoCamera";  // 01..04
inline constexpr const char* keyBasicSettingZandrelVOXSensitivity = "keyBasicSettingZandrelVOXSensitivity";  // 01..02
inline constexpr const char* keyBasicSettingJovrakSmartVolumeControl =
    "keyBasicSettingJovrakSmartVolumeControl";  // 01..02
inline constexpr const char* keyAudioBoost = "keyAudioBoost";
inline constexpr const char* keyAutoStartRecording = "keyAutoStartRecording";
inline constexpr const char* keyHDIntercom = "keyHDIntercom";
inline constexpr const char* keyFMStationGuide = "keyFMStationGuide";
inline constexpr const char* keyHDVoice = "keyHDVoice";
inline constexpr const char* keyAudioSourcePriority = "keyAudioSourcePriority";
inline constexpr const char* keySorvaneBlend = "keySorvaneBlend";
inline constexpr const char* keyKestlynDorrow = "keyKestlynDorrow";
inline constexpr const char* keyAutoOnOff = "keyAutoOnOff";
inline constexpr const char* keyFMRadioRegion = "keyFMRadioRegion";
inline constexpr const char* keyFMRadioMagicCode = "keyFMRadioMagicCode";
inline constexpr const char* keyFMRadioCurrentFrequency = "keyFMRadioCurrentFrequency";
inline constexpr const char* keyFMRadioCurrentPreset = "keyFMRadioCurrentPreset";
// The base of ten keys, unlike keyFMRadioCurrentPreset above, which is used without a suffix.
inline constexpr const char* keyFMRadioPreset = "keyFMRadioPreset";  // 01..10
inline constexpr const char* keyFMRadioRDS = "keyFMRadioRDS";
// The third and last element is "keySpeedDial03"; a longer array needs its range here extended
// too.
inline constexpr const char* keySpeedDial = "keySpeedDial";  // 01..03

}  // namespace zt::device::archive
