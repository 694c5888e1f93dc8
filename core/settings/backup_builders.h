#pragma once
// Building blocks of the backup layout files: row constructors and the value mappings that families share.
#include <initializer_list>
#include <vector>

#include "core/settings/backup_rows.h"
#include "core/text/general_texts.h"
#include "core/text/vocabulary.h"

namespace zt::settings::backup {

using D = CDeviceData;
namespace t = text;
using Rows = std::vector<BackupRow>;

inline BackupText Enabled() { return {&t::GetTextEnabled}; }
inline BackupText Disabled() { return {&t::GetTextDisabled}; }
inline BackupText Disable() { return {&t::GetTextDisable}; }
inline BackupText Single(const t::LocalizedTextTable& table) { return {nullptr, &table}; }
inline BackupText Row(ComboItems list, int row) { return {nullptr, nullptr, list, row}; }

inline Binding Get(int (D::*get)() const) { return Codec(get, nullptr); }

inline BackupRow OnOff(const t::LocalizedTextTable& label, Binding b) {
    BackupRow r;
    r.label = &label;
    r.kind = BackupRow::kOnOff;
    r.value = b;
    return r;
}
inline BackupRow OffOn(const t::LocalizedTextTable& label, Binding b) {
    BackupRow r = OnOff(label, b);
    r.kind = BackupRow::kOffOn;
    return r;
}
// Each value maps to a text; every value no case names shows otherwise.
inline BackupRow Choice(const t::LocalizedTextTable& label, Binding b, std::initializer_list<BackupCase> cases,
                        BackupText otherwise) {
    BackupRow r = OnOff(label, b);
    r.kind = BackupRow::kChoice;
    r.cases.assign(cases);
    r.otherwise = otherwise;
    return r;
}
// Row value - offset of the list. A stored value that has no row shows the list's first row (as the language
// rows show "English"), never an empty value; a row may name another default in its otherwise text.
inline BackupRow Indexed(const t::LocalizedTextTable& label, Binding b, ComboItems list, int offset) {
    BackupRow r = OnOff(label, b);
    r.kind = BackupRow::kIndexed;
    r.list = list;
    r.offset = offset;
    r.otherwise = Row(list, 0);
    return r;
}
// The number base + sign * value.
inline BackupRow Number(const t::LocalizedTextTable& label, Binding b, int base, int sign) {
    BackupRow r = OnOff(label, b);
    r.kind = BackupRow::kNumber;
    r.base = base;
    r.sign = sign;
    return r;
}

inline Rows Without(Rows rows, const t::LocalizedTextTable& label) {
    std::erase_if(rows, [&label](const BackupRow& r) { return r.label == &label; });
    return rows;
}
inline Rows Concat(Rows a, const Rows& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// 0 "Disabled", 1 "Low", 2 "Medium", any other value "High".
inline BackupRow SmartVolume(Binding b) {
    return Choice(t::SmartVolumeControlTable, b,
                  {{0, 0, Disabled()}, {1, 1, Row(ThreeLevelList, 0)}, {2, 2, Row(ThreeLevelList, 1)}},
                  Row(ThreeLevelList, 2));
}
// "Level 1" .. "Level 10" for 1 .. 10.
inline BackupRow TenLevels(const t::LocalizedTextTable& label, Binding b) { return Indexed(label, b, TenLevelList, 1); }
// The voice-prompt languages 0 .. 10; any other value "English".
inline BackupRow Language(const t::LocalizedTextTable& label, Binding b) {
    return Indexed(label, b, ElevenLanguageList, 0);
}

// The rows of the headsets whose settings are the record's feature values (the integers the settings archive
// keeps under their own keys), with the word getters they share.
struct FieldRows {
    BackupRow audioBoost = OffOn(t::AudioBoostTable, Field(&D::m_nAudioBoost));
    BackupRow voxPhone = OnOff(t::VoxPhoneTable, Field(&D::m_nHandsfreeVOX));
    BackupRow voxIntercom = OnOff(t::VoxIntercomTable, Field(&D::m_nIntercomVOX));
    BackupRow tandelwise = OnOff(t::TandelwiseTable, Field(&D::m_nSorvaneBlend));
    BackupRow sorvaneBlend = OnOff(t::SorvaneBlendTable, Field(&D::m_nSorvaneBlend));
    // Intercom for 0, Music for any other value.
    BackupRow sourcePriority = Choice(t::AudioSourcePriorityTable, Field(&D::m_nAudioSourcePriority),
                                      {{0, 0, Single(t::IntercomTable)}}, Single(t::MusicTable));
    BackupRow hdVoice = OnOff(t::HdVoiceTable, Field(&D::m_nHDVoice));
    BackupRow hdIntercom = OnOff(t::HdIntercomTable, Field(&D::m_nHDIntercom));
    BackupRow voxLevel = TenLevels(t::VoxSensitivityTable, Get(&D::GetZandrelVoxSensitivity));
    // "Low", "Medium", "High" for 1 .. 3.
    BackupRow voxThreeLevels = Indexed(t::VoxSensitivityTable, Get(&D::GetZandrelVoxSensitivity), ThreeLevelList, 1);
    BackupRow voicePrompt = OffOn(t::VoicePromptTable, Field(&D::m_nVoicePrompt));
    BackupRow fmGuide = OnOff(t::FmStationGuideTable, Field(&D::m_nFMStationGuide));
    BackupRow a2dp = OnOff(t::HighQualityA2dpTable, Field(&D::m_nBitpoolRate));
    BackupRow sidetone = OnOff(t::SidetoneTable, Field(&D::m_nSidetone));
    BackupRow hush = OffOn(t::MirrowendHushTable, Field(&D::m_nMirrowendHush));
    BackupRow kestlyn = OnOff(t::KestlynDorrowTable, Field(&D::m_nKestlynDorrow));
    BackupRow unitLanguage = Language(t::UnitLanguageTable, Get(&D::GetHeadsetLanguageWord1));
    BackupRow headsetLanguage = Language(t::HeadsetLanguageTable, Get(&D::GetHeadsetLanguageWord1));
    // 0 "Off" .. 4 "Treble Boost"; any other value "Off".
    BackupRow equalizer = Indexed(t::AudioEqualizerTable, Get(&D::GetAudioEqualizer3), FiveBandEqualizerList, 0);
    BackupRow jovrakVolume = SmartVolume(Get(&D::GetJovrakSmartVolumeControl));
    // The brake light: 0 .. 3 by name, any other value "ESS LIGHT"; the sensitivity 1 .. 3, any other "Medium".
    BackupRow essConfiguration = Choice(t::EssConfigurationTable, Get(&D::GetEssConfiguration),
                                        {{0, 0, Single(t::EssLightTable)},
                                         {1, 1, Single(t::HeadlightEssTable)},
                                         {2, 2, Single(t::FlashingLightEssTable)},
                                         {3, 3, Single(t::DisabledFunctionTable)}},
                                        Single(t::EssLightTable));
    BackupRow essSensitivity =
        Choice(t::EssSensitivityTable, Get(&D::GetEssSensitivity),
               {{1, 1, Row(ThreeLevelList, 0)}, {2, 2, Row(ThreeLevelList, 1)}, {3, 3, Row(ThreeLevelList, 2)}},
               Row(ThreeLevelList, 1));
};

// The languages of a list, row by row for the values 0 .. size - 1, then the named extra values; any other value
// "English".
inline BackupRow LanguageOf(const t::LocalizedTextTable& label, Binding b, ComboItems list,
                            std::initializer_list<BackupCase> extra = {}) {
    BackupRow r = Choice(label, b, extra, Row(ElevenLanguageList, 0));
    const int count = int(list(t::kEnglish).size());
    for (int i = 0; i < count; ++i) r.cases.push_back({i, i, Row(list, i)});
    return r;
}
// 0 "Off" .. 4 "Treble Boost" of the five-band list, or 0 "Music Balance" .. 4 of the music list; any other value
// shows the first.
inline BackupRow Equalizer(Binding b, ComboItems list = FiveBandEqualizerList) {
    return Indexed(t::AudioEqualizerTable, b, list, 0);
}

// The settings of the intercoms that keep them as single bits of basic words 0, 1 and 3, with the getters of
// their multi-bit values.
struct BitRows {
    BackupRow audioBoost = OffOn(t::AudioBoostTable, Bits(0, 10));
    BackupRow voxPhone = OnOff(t::VoxPhoneTable, Bits(0, 0));
    BackupRow voxIntercom = OnOff(t::VoxIntercomTable, Bits(0, 1));
    BackupRow bluetoothTandelwise = OnOff(t::BluetoothIntercomTandelwiseTable, Bits(1, 11));
    BackupRow hdIntercom = OnOff(t::HdIntercomTable, Bits(0, 11));
    BackupRow voicePrompt = OffOn(t::VoicePromptTable, Bits(0, 3));
    BackupRow a2dp = OnOff(t::HighQualityA2dpTable, Bits(0, 5));
    BackupRow sidetone = OnOff(t::SidetoneTable, Bits(0, 8));
    BackupRow hush = OffOn(t::MirrowendHushTable, Bits(0, 9));
    BackupRow fmGuide = OnOff(t::FmStationGuideTable, Bits(0, 12));
    BackupRow guestMode = OnOff(t::GuestModeTable, Bits(0, 15));
    // The code 0 has no level; the row shows the first, "Level 1".
    BackupRow voxLevel = TenLevels(t::VoxSensitivityTable, Get(&D::GetVoxSensitivity));
    BackupRow smartVolume = SmartVolume(Get(&D::GetSmartVolumeControl));
    BackupRow blendVolume = OnOff(t::SorvaneBlendVolumeManagementTable, Bits(1, 6));
    BackupRow blendSensitivity =
        Number(t::IntercomSorvaneBlendSensitivityTable, Get(&D::GetIntercomSorvaneBlendSensitivity), 0, 1);
    BackupRow voiceCommand = OnOff(t::VoiceCommandTable, Bits(1, 10));
    BackupRow unitLanguage = Language(t::UnitLanguageTable, Get(&D::GetHeadsetLanguage));
    BackupRow headsetLanguage = Language(t::HeadsetLanguageTable, Get(&D::GetHeadsetLanguage));
    BackupRow hdVoice = OnOff(t::HdVoiceTable, Bits(3, 10));  // the newer intercoms
    BackupRow hdSpeakerAccessory = OnOff(t::HdSpeakerAccessoryTable, Bits(3, 10));  // the older intercoms
    BackupRow equalizer = Equalizer(Get(&D::GetAudioEqualizer));
    BackupRow advancedFeatures = OnOff(t::AdvancedFeaturesTable, Bits(1, 12));
    BackupRow wordOneAccessory = OnOff(t::HdSpeakerAccessoryTable, Bits(1, 13));  // the Z-VEK headsets
};

// The row lists of the older intercoms (0x3110 and its kin), by the settings their firmware added.
struct OlderIntercomRows {
    Rows a15;  // no Bluetooth Intercom Tandelwise™
    Rows b16;  // Bluetooth Intercom Tandelwise™ after VOX Intercom
    Rows c15;  // b16 without Guest Mode
    Rows l17;  // Unit Language, then b16
    Rows u16;  // Unit Language, then c15
    Rows d17;  // c15 with Audio Boost moved to the end, then HD Speaker Accessory and the equalizer
    Rows e18;  // Unit Language, then d17
};
inline OlderIntercomRows MakeOlderIntercomRows() {
    const BitRows c;
    OlderIntercomRows r;
    r.a15 = {c.audioBoost, c.voxPhone,    c.voxIntercom, c.hdIntercom,       c.voicePrompt,
             c.a2dp,       c.sidetone,    c.hush,        c.fmGuide,          c.guestMode,
             c.voxLevel,   c.smartVolume, c.blendVolume, c.blendSensitivity, c.voiceCommand};
    r.b16 = r.a15;
    r.b16.insert(r.b16.begin() + 3, c.bluetoothTandelwise);
    r.c15 = Without(r.b16, t::GuestModeTable);
    r.l17 = Concat({c.unitLanguage}, r.b16);
    r.u16 = Concat({c.unitLanguage}, r.c15);
    r.d17 = Concat(Without(r.c15, t::AudioBoostTable),
                   {c.audioBoost, c.hdSpeakerAccessory, Equalizer(Get(&D::GetAudioEqualizer2))});
    r.e18 = Concat({c.unitLanguage}, r.d17);
    return r;
}

}  // namespace zt::settings::backup
