/*
 * Pairs help-text getters with what belongs in their "%s" placeholders, and builds finished texts
 * from those pairs. GetFilledHelpText looks a getter up by its function pointer and hands the
 * entry to FillHelpText, which calls the getter and resolves both arguments in the same language
 * before substituting them. Callers that want to walk all the texts take the table itself and pass
 * its entries to FillHelpText. The table is constant, so nothing has to be set up before the first
 * call.
 */
#include "core/text/setting_help.h"

#include "core/text/vocabulary.h"

namespace zt::text {

namespace {

// The table pointer stays null because ArgumentText reads it only for kSettingName.
constexpr HelpArgument kProduct{HelpArgument::kProductName, nullptr};
// Keeps the address of the table, not a copy, so only tables with static storage can be passed.
// The constexpr catalogue enforces this, since the address must be a constant expression.
constexpr HelpArgument Setting(const LocalizedTextTable& table) { return {HelpArgument::kSettingName, &table}; }

// An entry's function pointer takes the language alone, so the firmware choice is bound here. As
// the two-argument getter does not fit FindHelpText either, this wrapper's pointer is the key for
// the entry.
std::string VideoModeBefore2(int nLanguage) { return GetInfoVideoMode(nLanguage, false); }
std::string VideoMode2OrNewer(int nLanguage) { return GetInfoVideoMode(nLanguage, true); }
// The settings page fills in the support address; the catalogue shows the text with a stand-in for it.
std::string EnhancedDataRateTemplate(int nLanguage) { return GetInfoEnhancedDataRate(nLanguage, "support"); }

// The order of the two arguments is the order of the placeholders: GetInfoTandelwise takes the
// Tandelwise name first and the FM radio name second. A name that a wording can use twice is
// listed twice, as for GetInfoVoxIntercom. A getter with placeholders that is left out of this
// table would reach the user with its raw "%s", because GetFilledHelpText then returns the text
// unfilled.
constexpr HelpTextEntry kCatalogue[] = {
    {"GetTextOnboardAudioNote", &GetTextOnboardAudioNote, {}, {}},
    {"GetTextRestartNote", &GetTextRestartNote, {}, {}},
    {"GetTextSecondsRange", &GetTextSecondsRange, {}, {}},
    {"GetInfoPacketLossConcealment", &GetInfoPacketLossConcealment, {}, {}},
    {"GetInfoHighQualityA2dp", &GetInfoHighQualityA2dp, {}, {}},
    {"GetInfoMicrophoneBoosting", &GetInfoMicrophoneBoosting, {}, {}},
    {"GetInfoSidetone", &GetInfoSidetone, {}, {}},
    {"GetInfoMirrowendHush", &GetInfoMirrowendHush, Setting(MirrowendHushTable), {}},
    {"GetInfoWhiteLedAlwaysOn", &GetInfoWhiteLedAlwaysOn, {}, {}},
    {"GetInfoAutoGainControl", &GetInfoAutoGainControl, {}, {}},
    {"GetInfoRadioTransmitGain", &GetInfoRadioTransmitGain, kProduct, kProduct},
    {"GetInfoEnhancedDataRate", &EnhancedDataRateTemplate, {}, {}},
    {"GetInfoAudioChannelTimeout", &GetInfoAudioChannelTimeout, kProduct, kProduct},
    {"GetInfoMotionSensorSensitivity", &GetInfoMotionSensorSensitivity, kProduct, {}},
    {"GetInfoNavigationAppSupport", &GetInfoNavigationAppSupport, Setting(TandelwiseTable), Setting(TandelwiseTable)},
    {"GetInfoTandelwise", &GetInfoTandelwise, Setting(TandelwiseTable), Setting(FmRadioTable)},
    {"GetInfoTandelwiseShort", &GetInfoTandelwiseShort, {}, {}},
    {"GetInfoIntercomOverlaySensitivity", &GetInfoIntercomOverlaySensitivity, Setting(TandelwiseTable), {}},
    {"GetInfoIntercomOverlaySensitivity5", &GetInfoIntercomOverlaySensitivity5, {}, {}},
    {"GetInfoVoiceAssistant", &GetInfoVoiceAssistant, {}, {}},
    {"GetInfoMicrophoneSensitivity", &GetInfoMicrophoneSensitivity, {}, {}},
    {"GetInfoAdvancedFeatures", &GetInfoAdvancedFeatures, {}, {}},
    {"GetInfoChannelSetting", &GetInfoChannelSetting, {}, {}},
    {"GetInfoChannelSelect", &GetInfoChannelSelect, {}, {}},
    {"GetInfoAudioBoost", &GetInfoAudioBoost, Setting(AudioBoostTable), {}},
    {"GetInfoSpeakerAccessory", &GetInfoSpeakerAccessory, {}, {}},
    {"GetInfoHdSpeakerAccessory", &GetInfoHdSpeakerAccessory, {}, {}},
    {"GetInfoTuvrenOskaldMic", &GetInfoTuvrenOskaldMic, {}, {}},
    {"GetInfoSpeakers", &GetInfoSpeakers, {}, {}},
    {"GetInfoAudioEqualizer", &GetInfoAudioEqualizer, {}, {}},
    {"GetInfoAudioEqualizerMusic", &GetInfoAudioEqualizerMusic, {}, {}},
    {"GetInfoAudioEqualizerMusic2", &GetInfoAudioEqualizerMusic2, {}, {}},
    {"GetInfoVoxSensitivity", &GetInfoVoxSensitivity, {}, {}},
    {"GetInfoVoxSensitivityPhone", &GetInfoVoxSensitivityPhone, {}, {}},
    {"GetInfoVoxSensitivityShort", &GetInfoVoxSensitivityShort, {}, {}},
    {"GetInfoVoxSensitivityLevels", &GetInfoVoxSensitivityLevels, {}, {}},
    {"GetInfoVoxPhone", &GetInfoVoxPhone, {}, {}},
    {"GetInfoHdIntercom", &GetInfoHdIntercom, Setting(HdIntercomTable), {}},
    {"GetInfoEightWayIntercom", &GetInfoEightWayIntercom, Setting(EightWayIntercomTable),
     Setting(EightWayIntercomTable)},
    {"GetInfoVoicePrompt", &GetInfoVoicePrompt, {}, {}},
    {"GetInfoVoxIntercom", &GetInfoVoxIntercom, Setting(VoxIntercomTable), Setting(VoxIntercomTable)},
    {"GetInfoSmartVolumeControl", &GetInfoSmartVolumeControl, {}, {}},
    {"GetInfoFmStationGuide", &GetInfoFmStationGuide, {}, {}},
    {"GetInfoHdVoice", &GetInfoHdVoice, {}, {}},
    {"GetInfoAudioSourcePriority", &GetInfoAudioSourcePriority, {}, {}},
    {"GetInfoTandelwiseIntercom", &GetInfoTandelwiseIntercom, {}, {}},
    {"GetInfoOverlayIntercom", &GetInfoOverlayIntercom, {}, {}},
    {"GetInfoOverlayMusicGps", &GetInfoOverlayMusicGps, {}, {}},
    {"GetInfoBluetoothIntercomTandelwise", &GetInfoBluetoothIntercomTandelwise, {}, {}},
    {"GetInfoKestlynDorrow", &GetInfoKestlynDorrow, {}, {}},
    {"GetInfoAutoOnOff", &GetInfoAutoOnOff, {}, {}},
    {"GetInfoAutoOff", &GetInfoAutoOff, {}, {}},
    {"GetInfoSimpleUserInterface", &GetInfoSimpleUserInterface, {}, {}},
    {"GetInfoGuestMode", &GetInfoGuestMode, {}, {}},
    {"GetInfoOverlayVolumeManagement", &GetInfoOverlayVolumeManagement, {}, {}},
    {"GetInfoVoiceCommand", &GetInfoVoiceCommand, {}, {}},
    {"GetInfoMicGain", &GetInfoMicGain, {}, {}},
    {"GetInfoHeadsetLanguageVoiceCommand", &GetInfoHeadsetLanguageVoiceCommand, {}, {}},
    {"GetInfoUnitLanguage", &GetInfoUnitLanguage, {}, {}},
    {"GetInfoHeadsetLanguage", &GetInfoHeadsetLanguage, {}, {}},
    {"GetInfoAutoStartRecording", &GetInfoAutoStartRecording, {}, {}},
    {"GetInfoPhotoMode", &GetInfoPhotoMode, {}, {}},
    {"GetInfoVideoMode (firmware before 2.0)", &VideoModeBefore2, {}, {}},
    {"GetInfoVideoMode (firmware 2.0 or newer)", &VideoMode2OrNewer, {}, {}},
    {"GetInfoVideoResolution", &GetInfoVideoResolution, {}, {}},
    {"GetInfoTimelapseInterval", &GetInfoTimelapseInterval, {}, {}},
    {"GetInfoVideoTaggingInterval", &GetInfoVideoTaggingInterval, {}, {}},
    {"GetInfoLoopRecordingInterval", &GetInfoLoopRecordingInterval, {}, {}},
    {"GetInfoVideoMicrophoneGain", &GetInfoVideoMicrophoneGain, {}, {}},
    {"GetInfoDateCaption", &GetInfoDateCaption, {}, {}},
    {"GetInfoSpeakerSoundRecording", &GetInfoSpeakerSoundRecording, Setting(SpeakerSoundRecordingTable),
     Setting(SpeakerSoundRecordingTable)},
    {"GetInfoAutoCameraSleep", &GetInfoAutoCameraSleep, Setting(AutoCameraSleepTable), Setting(AutoCameraSleepTable)},
    {"GetInfoEssConfiguration", &GetInfoEssConfiguration, {}, {}},
    {"GetInfoEssSensitivity", &GetInfoEssSensitivity, {}, {}},
};

// Returns a view, not a copy: for a product name it points into the caller's storage, so it must
// be used while productName is still alive.
std::string_view ArgumentText(const HelpArgument& argument, int nLanguage, std::string_view productName) {
    switch (argument.kind) {
        case HelpArgument::kProductName: return productName;
        case HelpArgument::kSettingName:
            // The range is checked before the cast, since a negative index would otherwise become
            // a huge std::size_t. With languages 0..12, both -1 and 13 select entry 0, English,
            // which matches the fallback of the getters. The getters that stop at language 10 take
            // no arguments here, so their English fallback is not mixed with a name in language 11
            // or 12.
            return (*argument.table)[static_cast<std::size_t>(nLanguage >= 0 && nLanguage < kLanguageCount ? nLanguage
                                                                                                           : 0)];
        case HelpArgument::kNone: break;
    }
    // An empty view for kNone still occupies its place in the argument list, so the other argument
    // keeps its position.
    return {};
}

}  // namespace

// The span covers the static array and stays valid for the whole run. Its length comes from the
// array, so a new entry is included without further changes.
std::span<const HelpTextEntry> HelpTextCatalogue() { return kCatalogue; }

// Compares function addresses, not names. Each getter pointer occurs once in the table, so the
// first match is the only one.
const HelpTextEntry* FindHelpText(std::string (*get)(int nLanguage)) {
    for (const auto& entry : kCatalogue)
        if (entry.get == get) return &entry;
    return nullptr;
}

std::string FillHelpText(const HelpTextEntry& entry, int nLanguage, std::string_view productName) {
    // A text without arguments is shown as it stands; the address inside the EDR text is never read again.
    if (entry.first.kind == HelpArgument::kNone && entry.second.kind == HelpArgument::kNone)
        return entry.get(nLanguage);
    // Both arguments are passed even when just one is set. For GetInfoSidetone this line is not
    // reached, while GetInfoAudioBoost passes the setting name and an empty second text. The
    // result is a string of its own, independent of the views.
    return FillPlaceholders(entry.get(nLanguage), {ArgumentText(entry.first, nLanguage, productName),
                                                   ArgumentText(entry.second, nLanguage, productName)});
}

// The getter must not be null: it would match no entry and then be called directly.
std::string GetFilledHelpText(std::string (*get)(int nLanguage), int nLanguage, std::string_view productName) {
    const HelpTextEntry* entry = FindHelpText(get);
    return entry ? FillHelpText(*entry, nLanguage, productName) : get(nLanguage);
}

}  // namespace zt::text
