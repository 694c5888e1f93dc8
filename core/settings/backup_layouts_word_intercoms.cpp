// Backup rows of the intercoms 0x3118, 0x3136 and 0x3142, on single bits of basic words 0 and 1 and three word
// getters. 0x3130 keeps no basic settings in its backups: its list stays empty.
#include "core/settings/backup_builders.h"

namespace zt::settings {

using namespace backup;

void AddWordIntercomBackups(BackupTable& table) {
    const BackupRow language = Language(t::UnitLanguageTable, Get(&D::GetHeadsetLanguage));
    const BackupRow voicePrompt = OffOn(t::VoicePromptTable, Bits(0, 3));
    const BackupRow sidetone = OnOff(t::SidetoneTable, Bits(0, 8));
    const BackupRow fmGuide = OnOff(t::FmStationGuideTable, Bits(0, 12));
    const BackupRow volumeManagement = OnOff(t::SorvaneBlendVolumeManagementTable, Bits(1, 6));
    auto sensitivity = [](const t::LocalizedTextTable& label) {
        return Number(label, Get(&D::GetIntercomSorvaneBlendSensitivity), 0, 1);
    };
    table.Add({0x3136}, {language, voicePrompt, sidetone, fmGuide, volumeManagement,
                         sensitivity(t::IntercomSorvaneBlendSensitivityTable)});
    table.Add({0x3118},
              {language, OffOn(t::AudioBoostTable, Bits(0, 10)), OnOff(t::VoxPhoneTable, Bits(0, 0)),
               OnOff(t::HdIntercomTable, Bits(0, 11)), voicePrompt, OffOn(t::MirrowendHushTable, Bits(0, 9)), fmGuide,
               // The code 0 has no level; the row shows the first, "Level 1".
               TenLevels(t::VoxSensitivityTable, Get(&D::GetVoxSensitivity)), volumeManagement,
               sensitivity(t::IntercomSorvaneBlendSensitivityTable)});
    // 0x3142 keeps Sorvane Blend Volume Management as an off-bit, and its microphone sensitivity in the bits the
    // others use for the intercom's blend sensitivity; its settings list reads both the same way.
    table.Add({0x3142}, {language, sidetone, fmGuide, OffOn(t::SorvaneBlendVolumeManagementTable, Bits(1, 6)),
                         sensitivity(t::MicrophoneSensitivityTable)});
}

}  // namespace zt::settings
