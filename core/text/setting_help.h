#pragma once
// Help texts of the device settings (shown whole in a message box: "[Title]\n" and the explanation) and the notes
// of the device-settings page. Each getter takes the UI language and gives English for 0 and for any index outside
// its languages: 1..12 for most, 1..10 for GetInfoVoxSensitivityShort, GetInfoKestlynDorrow, GetInfoAutoOnOff,
// GetInfoAutoOff, GetInfoSimpleUserInterface, GetInfoEssConfiguration, GetInfoEssSensitivity and GetInfoMicGain.
// Templates hold "%s" placeholders that the caller fills (see HelpTextCatalogue and FillHelpText); none holds any
// other percent sign.
// The getters are defined in setting_help.cpp, the catalogue in setting_help_catalogue.cpp.
#include <span>
#include <string>
#include <string_view>

#include "core/text/localized.h"

namespace zt::text {

// Page texts.
std::string GetTextOnboardAudioNote(int nLanguage);
std::string GetTextRestartNote(int nLanguage);
// "seconds (3 ~ 60)": the word for seconds in the language, then the range of the audio-channel-timeout spin box.
std::string GetTextSecondsRange(int nLanguage);

// Help texts.
std::string GetInfoPacketLossConcealment(int nLanguage);
std::string GetInfoHighQualityA2dp(int nLanguage);
std::string GetInfoMicrophoneBoosting(int nLanguage);
std::string GetInfoSidetone(int nLanguage);
std::string GetInfoMirrowendHush(int nLanguage);
std::string GetInfoWhiteLedAlwaysOn(int nLanguage);
std::string GetInfoAutoGainControl(int nLanguage);
std::string GetInfoRadioTransmitGain(int nLanguage);
// Filled with the support e-mail address, taken as it stands.
std::string GetInfoEnhancedDataRate(int nLanguage, std::string_view supportAddress);
std::string GetInfoAudioChannelTimeout(int nLanguage);
std::string GetInfoMotionSensorSensitivity(int nLanguage);
std::string GetInfoNavigationAppSupport(int nLanguage);
std::string GetInfoTandelwise(int nLanguage);
std::string GetInfoTandelwiseShort(int nLanguage);
std::string GetInfoIntercomOverlaySensitivity(int nLanguage);
std::string GetInfoIntercomOverlaySensitivity5(int nLanguage);
std::string GetInfoVoiceAssistant(int nLanguage);
std::string GetInfoMicrophoneSensitivity(int nLanguage);
std::string GetInfoAdvancedFeatures(int nLanguage);
std::string GetInfoChannelSetting(int nLanguage);
std::string GetInfoChannelSelect(int nLanguage);
std::string GetInfoAudioBoost(int nLanguage);
std::string GetInfoSpeakerAccessory(int nLanguage);
std::string GetInfoHdSpeakerAccessory(int nLanguage);
std::string GetInfoTuvrenOskaldMic(int nLanguage);
std::string GetInfoSpeakers(int nLanguage);
std::string GetInfoAudioEqualizer(int nLanguage);
std::string GetInfoAudioEqualizerMusic(int nLanguage);
std::string GetInfoAudioEqualizerMusic2(int nLanguage);
std::string GetInfoVoxSensitivity(int nLanguage);
std::string GetInfoVoxSensitivityPhone(int nLanguage);
std::string GetInfoVoxSensitivityShort(int nLanguage);
std::string GetInfoVoxSensitivityLevels(int nLanguage);
std::string GetInfoVoxPhone(int nLanguage);
std::string GetInfoHdIntercom(int nLanguage);
std::string GetInfoEightWayIntercom(int nLanguage);
std::string GetInfoVoicePrompt(int nLanguage);
std::string GetInfoVoxIntercom(int nLanguage);
std::string GetInfoSmartVolumeControl(int nLanguage);
std::string GetInfoFmStationGuide(int nLanguage);
std::string GetInfoHdVoice(int nLanguage);
std::string GetInfoAudioSourcePriority(int nLanguage);
std::string GetInfoTandelwiseIntercom(int nLanguage);
std::string GetInfoOverlayIntercom(int nLanguage);
std::string GetInfoOverlayMusicGps(int nLanguage);
std::string GetInfoBluetoothIntercomTandelwise(int nLanguage);
std::string GetInfoKestlynDorrow(int nLanguage);
std::string GetInfoAutoOnOff(int nLanguage);
std::string GetInfoAutoOff(int nLanguage);
std::string GetInfoSimpleUserInterface(int nLanguage);
std::string GetInfoGuestMode(int nLanguage);
std::string GetInfoOverlayVolumeManagement(int nLanguage);
std::string GetInfoVoiceCommand(int nLanguage);
std::string GetInfoMicGain(int nLanguage);
std::string GetInfoHeadsetLanguageVoiceCommand(int nLanguage);
std::string GetInfoUnitLanguage(int nLanguage);
std::string GetInfoHeadsetLanguage(int nLanguage);
std::string GetInfoAutoStartRecording(int nLanguage);
std::string GetInfoPhotoMode(int nLanguage);
std::string GetInfoVideoResolution(int nLanguage);
std::string GetInfoTimelapseInterval(int nLanguage);
std::string GetInfoVideoTaggingInterval(int nLanguage);
std::string GetInfoLoopRecordingInterval(int nLanguage);
std::string GetInfoVideoMicrophoneGain(int nLanguage);
std::string GetInfoDateCaption(int nLanguage);
std::string GetInfoSpeakerSoundRecording(int nLanguage);
std::string GetInfoAutoCameraSleep(int nLanguage);
std::string GetInfoEssConfiguration(int nLanguage);
std::string GetInfoEssSensitivity(int nLanguage);
// The loop-recording variant for camera firmware 2.0 or newer, the two-mode variant before.
std::string GetInfoVideoMode(int nLanguage, bool bFirmware2OrNewer);

// What the settings page puts into one placeholder of a help text.
struct HelpArgument {
    enum Kind { kNone, kProductName, kSettingName };
    Kind kind = kNone;
    const LocalizedTextTable* table = nullptr;  // the setting name, for kSettingName
};

// A getter of the help catalogue with the arguments its placeholders take, in order. The arguments are passed
// whether or not a language's wording uses them.
struct HelpTextEntry {
    const char* name;
    std::string (*get)(int nLanguage);
    HelpArgument first;
    HelpArgument second;
};

// Every help text and page text of the settings page, GetInfoVideoMode once per variant.
std::span<const HelpTextEntry> HelpTextCatalogue();

// The entry of a getter, or nullptr when it is not in the catalogue.
const HelpTextEntry* FindHelpText(std::string (*get)(int nLanguage));

// The text of entry in nLanguage with its placeholders filled: the product's display name, or the setting's name
// in the same language (English for a language outside 0..12).
std::string FillHelpText(const HelpTextEntry& entry, int nLanguage, std::string_view productName);

// FillHelpText for the entry of getter; a getter outside the catalogue gives its text unfilled.
std::string GetFilledHelpText(std::string (*get)(int nLanguage), int nLanguage, std::string_view productName);

}  // namespace zt::text
