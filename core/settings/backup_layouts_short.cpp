// Backup rows of the headsets 0x3340, 0x3341, 0x3400 and of the group that shares their feature values, and of
// the products with short setting lists: 0x30x2, 0x6038, 0x4Dx6, 0x3150, the Airoha-chip headsets 0x68xx and
// 0x6510, 0x6500, 0x5553.
#include "core/settings/backup_builders.h"

namespace zt::settings {

using namespace backup;

namespace {

// The equalizer, the feature values from VOX Phone to Voice Prompt, then FM Station Guide.
Rows groupRows(const FieldRows& f) {
    return {f.equalizer, f.voxPhone,   f.voxIntercom,     f.tandelwise,  f.sourcePriority,
            f.hdVoice,   f.hdIntercom, f.headsetLanguage, f.voicePrompt, f.fmGuide};
}

}  // namespace

void AddQccHeadsetBackups(BackupTable& table) {
    const FieldRows f;
    const BitRows b;
    // 0x6461, 0x6481, 0x6700, 0x6600, 0x6610 and 0x6491 keep no basic settings in the list.
    const Rows p11 = {b.wordOneAccessory, f.equalizer,      f.voxPhone,        f.voxIntercom,
                      f.tandelwise,       f.sourcePriority, f.hdVoice,         f.hdIntercom,
                      f.headsetLanguage,  f.voicePrompt,    b.advancedFeatures};
    table.Add({0x3340, 0x3341}, p11);
    table.Add({0x3400}, Rows(p11.begin() + 2, p11.end()));
    const std::vector<int> group = {0x5590, 0x6900, 0x3350,  0x3360, 0x3370, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444,
                                    0x5445, 0x3085, 0x55533, 0x5595, 0x5591, 0x5592, 0x5593, 0x5594, 0x4023, 0x6322};
    const Rows g10 = groupRows(f);
    // 0x5552 shows the group's rows, but keeps its equalizer in word 1 bits 4-6, HD Voice, Voice Prompt and FM
    // Station Guide in bits 13, 3 and 12 of word 0 and its language in word 2, where its settings list reads and
    // writes them: its backup shows those, not the feature values.
    Rows r5552 = g10;
    r5552[0] = Equalizer(Get(&D::GetAudioEqualizer4));
    r5552[5] = OnOff(t::HdVoiceTable, Bits(0, 13));
    r5552[7] = Language(t::HeadsetLanguageTable, Get(&D::GetHeadsetLanguageWord2));
    r5552[8] = b.voicePrompt;
    r5552[9] = b.fmGuide;
    table.Add({0x5552}, Without(r5552, t::FmStationGuideTable)).FmHidden();
    table.Add({0x5552}, r5552);
    table.Add(group, Without(g10, t::FmStationGuideTable)).FmHidden();
    table.Add(group, g10);
}

void AddShortListBackups(BackupTable& table) {
    const FieldRows f;
    const Rows a = groupRows(f);
    const std::vector<int> a3 = {0x3052, 0x3082, 0x3072};
    table.Add(a3, Without(a, t::FmStationGuideTable)).FmHidden();
    table.Add(a3, a);

    // 0x6038 and 0x6039 keep their language in bits 4-7 of word 1, in the order of their own eight-language list
    // (the settings list reads it there); an index past the list shows "English".
    table.Add({0x6038, 0x6039}, {f.audioBoost, f.kestlyn, OnOff(t::AutoOffTable, Bits(1, 11)),
                                 LanguageOf(t::HeadsetLanguageTable, Bits(1, 4, 4), EightLanguageList), f.voicePrompt});

    table.Add({0x4D16, 0x4D86, 0x4D76, 0x4D06},
              {OnOff(t::VoxPhoneTable, Bits(0, 0)), OffOn(t::EdrEnhancedDataRateTable, Bits(0, 2)),
               OnOff(t::HighQualityA2dpTable, Bits(0, 5)), OnOff(t::SidetoneTable, Bits(0, 8))});

    const BitRows b;
    table.Add({0x3150}, {Language(t::UnitLanguageTable, Get(&D::GetUnitLanguage)), b.voicePrompt, b.fmGuide});

    // The Airoha-chip headsets: the VOX level is stored from 0 ("Level 1").
    const BackupRow airohaLanguage = Language(t::HeadsetLanguageTable, Get(&D::GetBasicSettingAirohaUnitLanguage));
    const BackupRow airohaVoicePrompt = OnOff(t::VoicePromptTable, Get(&D::GetVoicePrompt2));
    table.Add({0x6800, 0x6804},
              {airohaLanguage, Equalizer(Get(&D::GetBasicSettingAirohaAudioEqualizer)),
               OnOff(t::VoxPhoneTable, Get(&D::GetVoxPhone2)), airohaVoicePrompt,
               Indexed(t::VoxSensitivityTable, Get(&D::GetBasicSettingAirohaVoxSensitivity), TenLevelList, 0),
               OnOff(t::SorvaneBlendVolumeManagementTable, Get(&D::GetSorvaneBlendVolumeManagement)),
               Number(t::IntercomSorvaneBlendSensitivityTable,
                      Get(&D::GetBasicSettingAirohaIntercomSorvaneBlendSensitivity), 0, 1)});
    table.Add({0x6801, 0x6805, 0x6810, 0x6815, 0x6811, 0x6812, 0x6802, 0x6803}, {airohaLanguage, airohaVoicePrompt});

    // The blend sensitivity is stored one below the number shown.
    table.Add({0x6510, 0x6500, 0x5553},
              {Equalizer(Get(&D::GetAudioEqualizer4)), b.voxPhone, OnOff(t::HdVoiceTable, Bits(0, 13)), b.voicePrompt,
               TenLevels(t::VoxSensitivityTable, Get(&D::GetVoxSensitivity2)),
               OnOff(t::SorvaneBlendVolumeManagementTable, Bits(1, 10)),
               Number(t::IntercomSorvaneBlendSensitivityTable, Get(&D::GetIntercomSorvaneBlendSensitivity2), 1, 1)});
}

}  // namespace zt::settings
