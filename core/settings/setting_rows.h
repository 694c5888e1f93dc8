#pragma once
// The rows of the device-settings list as data. One entry per row says what the row shows and where its value
// lives; the list builder reads a row's value through the entry, and the list's choice and click handlers write
// through the same entry, so a row's label, its reading and its writing cannot drift apart. A layout is the row
// list of one product, firmware range and device state; layouts are matched in table order, first match wins.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/device/device_data.h"
#include "core/device/feature_states.h"
#include "core/text/localized.h"

namespace zt::settings {

using device::AsState;
using device::CDeviceData;
using device::FmRadioState;

// Where a row's value lives in the record.
struct Binding {
    enum Kind : std::uint8_t {
        kNone,
        kField,  // an int field of the record
        kBits,  // bits [shift, shift + width) of a basic setting word
        kCodec,  // a getter and the setter that pairs with it
        kValues,  // a setter given one fixed value per check state (read back through the getter)
    };
    Kind kind = kNone;
    int CDeviceData::*field = nullptr;
    int word = 0;
    int shift = 0;
    int width = 1;
    int (CDeviceData::*get)() const = nullptr;
    void (CDeviceData::*set)(int) = nullptr;
    int enableValue = 1;  // kValues: what Enable stores
    int disableValue = 0;  // kValues: what Disable stores
    // kValues: the check box shows "Enable" while the value read equals readEnable (when not -1), else while it
    // differs from readDisable.
    int readEnable = -1;
    int readDisable = -1;

    int Read(const CDeviceData& d) const;
    void Write(CDeviceData& d, int value) const;
};

constexpr Binding Field(int CDeviceData::*f) {
    Binding b;
    b.kind = Binding::kField;
    b.field = f;
    return b;
}
constexpr Binding Bits(int word, int shift, int width = 1) {
    Binding b;
    b.kind = Binding::kBits;
    b.word = word;
    b.shift = shift;
    b.width = width;
    return b;
}
constexpr Binding Codec(int (CDeviceData::*get)() const, void (CDeviceData::*set)(int)) {
    Binding b;
    b.kind = Binding::kCodec;
    b.get = get;
    b.set = set;
    return b;
}
constexpr Binding Values(int (CDeviceData::*get)() const, void (CDeviceData::*set)(int), int onEnable, int onDisable,
                         int readEnable, int readDisable) {
    Binding b = Codec(get, set);
    b.kind = Binding::kValues;
    b.enableValue = onEnable;
    b.disableValue = onDisable;
    b.readEnable = readEnable;
    b.readDisable = readDisable;
    return b;
}

// The settings a row can show; they key the help texts and the follow-up rules.
enum class Setting : std::uint8_t {
    kNone,
    kVoxPhone,
    kVoxIntercom,
    kVoxSensitivity,
    kVoicePrompt,
    kHighQualityA2dp,
    kSidetone,
    kMirrowendHush,
    kAudioBoost,
    kHdIntercom,
    kFmStationGuide,
    kHdVoice,
    kGuestMode,
    kEnhancedDataRate,
    kEightWayIntercom,
    kTandelwise,
    kBluetoothIntercomTandelwise,
    kIntercomSorvaneBlendSensitivity,
    kSorvaneBlendVolumeManagement,
    kNavigationAppSupport,
    kVoiceCommand,
    kAdvancedFeatures,
    kSimpleUserInterface,
    kAutoOff,
    kHdSpeakerAccessory,
    kVoiceAssistant,
    kTuvrenOskaldMic,
    kWhiteLedAlwaysOn,
    kKestlynDorrow,
    kAutoOnOff,
    kAutoStartRecording,
    kSmartVolumeControl,
    kAudioSourcePriority,
    kAudioEqualizer,
    kSpeakers,
    kHeadsetLanguage,
    kUnitLanguage,
    kChannelSetting,
    kMicrophoneSensitivity,
    kEssConfiguration,
    kEssSensitivity,
    kMotionSensorSensitivity,
    kChannel,
    kVolume,
    kPhotoMode,
    kVideoMode,
    kVideoResolution,
    kTimelapseInterval,
    kDateCaption,
    kSpeakerSoundRecording,
    kAutoCameraSleep,
    kVideoTaggingInterval,
    kLoopRecordingInterval,
    kVideoMicrophoneGain,
    kSoundRecordingMusic,
    kSoundRecordingFmRadio,
    kSoundRecordingIntercom,
    kSoundRecordingPhone,
};

// The help box of a row's information button.
struct HelpDef {
    enum Kind : std::uint8_t { kNone, kText, kEnhancedDataRate, kVideoMode };
    Kind kind = kNone;
    std::string (*get)(int nLanguage) = nullptr;  // a help getter of core/text
    int height = 0;  // the box is 520 wide
};

// When a value cell is disabled. Alternatives are tried in order; the first whose hardware variant matches
// decides (-1 matches every variant). A row without alternatives is never disabled.
struct DisableRule {
    enum Kind : std::uint8_t {
        kNever,
        kAlways,
        kWhileSet,  // the source reads nonzero
        kWhileClear,  // the source reads 0
        kWhileEquals,  // the source reads value
        kWhileDiffers,  // the source reads anything but value
        kWhileAsHidden,
    };
    Kind kind = kNever;
    Binding source;
    int hardwareVariant = -1;
    int value = 0;
};

// What a check box does besides storing its own state (the click handler applies it; see ApplyCheckBox).
enum class Effect : std::uint8_t {
    kNone,
    // Turning it on switches the Audio Boost row of the layout off.
    kSwitchAudioBoostOff,
    // A combo choice other than the first sets the store of the layout's Audio Boost row (its bit reads 1).
    kChoiceSetsAudioBoost,
    // Turning it on clears the other members of its exclusion group and asks for a rebuild.
    kExclusive,
    // Camera: Speaker Sound Recording on with no source picks Music, FM Radio and Intercom.
    kSoundRecordingMaster,
    // Camera: the last source turned off turns Speaker Sound Recording off.
    kSoundRecordingSource,
};

enum class CellKind : std::uint8_t { kText, kCheck, kCombo };

// A combo row's items in a UI language.
using ComboItems = std::vector<std::string> (*)(int nLanguage);

// The option lists that rows share.
std::vector<std::string> FiveLevelList(int nLanguage);  // "Level 1" .. "Level 5"
std::vector<std::string> FourStepVolumeList(int nLanguage);  // "Disable", "Low", "Medium", "High"
std::vector<std::string> ThreeLevelList(int nLanguage);  // "Low", "Medium", "High"
std::vector<std::string> AudioSourceList(int nLanguage);  // "Intercom", "Music"
std::vector<std::string> FiveBandEqualizerList(int nLanguage);
std::vector<std::string> MusicEqualizerList(int nLanguage);
std::vector<std::string> ElevenLanguageList(int nLanguage);  // voice-prompt languages 0..10
std::vector<std::string> CzechElevenLanguageList(int nLanguage);  // 0..8, then Czech and Brazilian Portuguese
std::vector<std::string> LanguagePack0List(int nLanguage);  // 0..5 and 7..11
std::vector<std::string> LanguagePack1List(int nLanguage);  // English and 13..21
std::vector<std::string> OtherPackList(int nLanguage);  // Russian and 13..21
std::vector<std::string> EightLanguageList(int nLanguage);  // English, Italian, French, German, Spanish, Dutch,
    // Polish, Slovene
std::vector<std::string> NumberedChannelList(int nLanguage);  // "Channel 1" .. "Channel 9"
std::vector<std::string> VolumeList(int nLanguage);  // "1" .. "5"
std::vector<std::string> ChannelList(int nLanguage);  // "CH 1 (Common)", "CH 2" .. "CH 9"
std::vector<std::string> ThreeSpeakerList(int nLanguage);  // basic, the partner edition's, Zarn HD
std::vector<std::string> TwoSpeakerList(int nLanguage);  // "Zarn HD Speakers", "Tuvren Oskald Speakers"
std::vector<std::string> EssConfigurationList(int nLanguage);  // "ESS LIGHT" .. "Disabled function."
std::vector<std::string> TenLevelList(int nLanguage);  // "Level 1" .. "Level 10"
std::vector<std::string> MotionSensorList(int nLanguage);  // "Disable", "Low", "High"
std::vector<std::string> PartnerSpeakerList(int nLanguage);  // "Basic Speakers", the partner edition's
std::vector<std::string> PhotoModeList(int nLanguage);  // "Single Shot", "Burst Shot"
std::vector<std::string> ShortVideoModeList(int nLanguage);  // "Video Mode", "Timelapse Mode"
std::vector<std::string> LongVideoModeList(int nLanguage);  // ... and "Loop Recording Mode"
std::vector<std::string> ResolutionList(int nLanguage);
std::vector<std::string> TimelapseList(int nLanguage);  // "1 sec", "10 secs"
std::vector<std::string> IntervalList(int nLanguage);  // "1 min", "3 mins", "5 mins"

struct RowDef {
    Setting setting = Setting::kNone;
    const text::LocalizedTextTable* label = nullptr;
    CellKind cell = CellKind::kText;
    Binding binding;
    // Check rows: true when a nonzero binding shows "Disable" ticked (the off-flags and off-bits).
    bool offSense = false;
    // Combo rows: the setter is given sign * index + offset (index + 1, 10 - index, ...); the index shown is
    // sign * (value read - offset - readBias), readBias being what the setter adds itself.
    int sign = 1;
    int offset = 0;
    int readBias = 0;
    ComboItems items = nullptr;
    // While altWhen reads altValue the row shows altItems instead (the equalizer that follows the speakers).
    ComboItems altItems = nullptr;
    Binding altWhen;
    int altValue = 0;
    std::vector<DisableRule> disabled;
    HelpDef help;
    Effect effect = Effect::kNone;
    // kExclusive: the settings cleared when this one is turned on.
    std::vector<Binding> excludes;
    // The row shows no information button (the camera's sound-source rows).
    bool noInfoButton = false;
};

// The device state that chooses a layout, as recognition left it.
struct LayoutContext {
    int productId = 0;
    const CDeviceData* recognized = nullptr;  // the record as read from the device (firmware comparisons)
    int hardwareVariant = 0;
    FmRadioState fmRadioState = FmRadioState::kShown;
    AsState asState = AsState::kShown;
    int speakerType = 0;  // the Speakers value read at recognition, 0..15
    std::string supportAddress;  // the support e-mail address the Enhanced Data Rate help names
};

struct Layout {
    std::span<const RowDef> rows;
    // A check-box change that other rows depend on rebuilds the whole list from the record (the 0x31xx, 0x32xx
    // and 0x33xx intercoms and 0x3900); the other products bring their dependent cells up to date in place.
    bool rebuildAfterClick = false;
    int Find(Setting s) const;  // the row of a setting, -1 when the layout lacks it
};

// The layout of a product and state, or nullptr when the product has none.
const Layout* FindLayout(const LayoutContext& ctx);
// The developer trace line that some products' lists write while they are built from the working copy (the
// language-pack type of the recognised record, the words behind a block); nothing for the other products.
void TraceListBuild(const LayoutContext& ctx, const CDeviceData& working);

// What the builder shows for a row.
std::string CheckTextFor(const RowDef& row, const CDeviceData& d);  // "0" while Enable is ticked, else "1"
int ComboIndexFor(const RowDef& row, const CDeviceData& d);  // may lie outside the items
bool IsRowDisabled(const RowDef& row, const CDeviceData& d, const LayoutContext& ctx);
// The combo items in a language for the record, joined the way a combo cell takes them ("\n" between items).
std::string ComboItemsText(const RowDef& row, int nLanguage, const CDeviceData& d);

// Writes a combo choice through the setter that pairs with the row's getter (with the row's transform).
void StoreComboChoice(const RowDef& row, int index, CDeviceData& d);
// StoreComboChoice for a row of the layout, then what the choice does to the layout's other rows.
void ApplyComboChoice(const Layout& layout, int row, int index, CDeviceData& d);

struct ClickOutcome {
    bool stored = false;  // the row is a check box of this layout and its state was written
    bool rebuild = false;  // other rows changed their values: show the list again from the record
};
// Stores the new state of the check box in row (bEnable: "Enable" now ticked) and applies its effects.
ClickOutcome ApplyCheckBox(const Layout& layout, int row, bool bEnable, CDeviceData& d);

// The help of a row, or an empty request when the row has none.
struct HelpRequest {
    std::string text;
    int width = 520;
    int height = 0;
    bool withMail = false;  // the Enhanced Data Rate box: OK and "SEND Email"
    bool Empty() const { return text.empty(); }
};
HelpRequest HelpFor(const RowDef& row, const LayoutContext& ctx, int nLanguage);

}  // namespace zt::settings
