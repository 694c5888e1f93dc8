// Backup rows of the intercoms 0x3118, 0x3136 and 0x3142, on single bits of basic words 0 and 1 and three word
// getters. 0x3130 keeps no basic settings in its backups: its list stays empty.
#include "core/settings/backup_builders.h"

namespace zt::settings {

using namespace backup;

void AddWordIntercomBackups(BackupTable& table) {
    const BitRows c;
    table.Add({0x3136}, {c.unitLanguage, c.voicePrompt, c.sidetone, c.fmGuide, c.blendVolume, c.blendSensitivity});
    table.Add({0x3118}, {c.unitLanguage, c.audioBoost, c.voxPhone, c.hdIntercom, c.voicePrompt, c.hush, c.fmGuide,
                         c.voxLevel, c.blendVolume, c.blendSensitivity});
    // 0x3142 keeps Sorvane Blend Volume Management as an off-bit, and its microphone sensitivity in the bits the
    // others use for the intercom's blend sensitivity; its settings list reads both the same way.
    BackupRow microphone = c.blendSensitivity;
    microphone.label = &t::MicrophoneSensitivityTable;
    table.Add({0x3142}, {c.unitLanguage, c.sidetone, c.fmGuide, OffOn(t::SorvaneBlendVolumeManagementTable, Bits(1, 6)),
                         microphone});
}

}  // namespace zt::settings
