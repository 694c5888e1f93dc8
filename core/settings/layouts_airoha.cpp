// Layouts of the headsets built on Airoha chips (0x6800 .. 0x6815): every row reads its value through a getter
// of that chip family's word layout; every check box is on while its bit is set, every combo shows the value as
// its index.
#include "core/settings/row_builders.h"

namespace zt::settings {

using namespace rows;

namespace {

RowDef language(const t::LocalizedTextTable& label, ComboItems items) {
    return Combo(&label == &t::UnitLanguageTable ? S::kUnitLanguage : S::kHeadsetLanguage, label,
                 Codec(&D::GetBasicSettingAirohaUnitLanguage, &D::SetBasicSettingAirohaUnitLanguage), items, 0,
                 Help(&t::GetInfoHeadsetLanguage, 180));
}
RowDef voxPhone() {
    return Check(S::kVoxPhone, t::VoxPhoneTable, Codec(&D::GetVoxPhone2, &D::SetVoxPhone2), kOn,
                 Help(&t::GetInfoVoxPhone, 150));
}
RowDef voicePrompt() {
    return Check(S::kVoicePrompt, t::VoicePromptTable, Codec(&D::GetVoicePrompt2, &D::SetVoicePrompt2), kOn,
                 Help(&t::GetInfoVoicePrompt, 130));
}
RowDef equalizer() {
    return Combo(S::kAudioEqualizer, t::AudioEqualizerTable,
                 Codec(&D::GetBasicSettingAirohaAudioEqualizer, &D::SetBasicSettingAirohaAudioEqualizer),
                 FiveBandEqualizerList, 0, Help(&t::GetInfoAudioEqualizer, 270));
}
Rows sensitivityRows() {
    return {Combo(S::kVoxSensitivity, t::VoxSensitivityTable,
                  Codec(&D::GetBasicSettingAirohaVoxSensitivity, &D::SetBasicSettingAirohaVoxSensitivity),
                  FiveLevelList, 0, Help(&t::GetInfoVoxSensitivityPhone, 180)),
            Check(S::kSorvaneBlendVolumeManagement, t::SorvaneBlendVolumeManagementTable,
                  Codec(&D::GetSorvaneBlendVolumeManagement, &D::SetSorvaneBlendVolumeManagement), kOn,
                  Help(&t::GetInfoOverlayVolumeManagement, 220)),
            Combo(S::kIntercomSorvaneBlendSensitivity, t::IntercomSorvaneBlendSensitivityTable,
                  Codec(&D::GetBasicSettingAirohaIntercomSorvaneBlendSensitivity,
                        &D::SetBasicSettingAirohaIntercomSorvaneBlendSensitivity),
                  FiveLevelList, 0, Help(&t::GetInfoIntercomOverlaySensitivity5, 240))};
}
// Audio Equalizer, VOX Phone, Voice Prompt and the sensitivity rows under a language row.
Rows fullRows(RowDef languageRow) {
    return Concat({languageRow, equalizer(), voxPhone(), voicePrompt()}, sensitivityRows());
}

}  // namespace

void AddAirohaLayouts(LayoutTable& table) {
    const RowDef headset = language(t::HeadsetLanguageTable, ElevenLanguageList);
    table.Add({0x6801, 0x6805, 0x6802, 0x6803, 0x6815}, {headset, voicePrompt()});
    table.Add({0x6804, 0x6812}, Concat({headset, voxPhone(), voicePrompt()}, sensitivityRows()));
    table.Add({0x6800, 0x6810}, fullRows(headset));
    // 0x6811: the language list follows the recognised device's language pack.
    table.Add({0x6811}, fullRows(language(t::UnitLanguageTable, LanguagePack0List))).Pack(LangPack::k0);
    table.Add({0x6811}, fullRows(language(t::UnitLanguageTable, LanguagePack1List))).Pack(LangPack::k1);
    table.Add({0x6811}, fullRows(language(t::UnitLanguageTable, OtherPackList))).Pack(LangPack::kOther);
}

}  // namespace zt::settings
