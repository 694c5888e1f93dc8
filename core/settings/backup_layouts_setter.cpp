// Backup rows of 0x4210, the 0x4310 .. 0x4610 group, 0x2030, 0x4410 and 0x4430: every value is read through the
// getters of the record's setting words.
#include "core/settings/backup_builders.h"

namespace zt::settings {

using namespace backup;

namespace {

struct SetterBackupRows {
    BackupRow tandelwise = OnOff(t::TandelwiseTable, Get(&D::GetTandelwise));
    // The level 1 .. 10 shown as the sensitivity 10 .. 1.
    BackupRow sensitivity =
        Number(t::IntercomSorvaneBlendSensitivityTable, Get(&D::GetIntercomSorvaneBlendLevel), 11, -1);
    BackupRow navigation = OnOff(t::NavigationAppSupportTable, Get(&D::GetNavigationAppSupport));
    // These products keep Sorvane Blend Volume Management in the bit that 0x4210 uses for Navigation App Support;
    // the settings list stores it there too.
    BackupRow volumeManagement = OnOff(t::SorvaneBlendVolumeManagementTable, Get(&D::GetNavigationAppSupport));
    BackupRow audioBoost = OnOff(t::AudioBoostTable, Get(&D::GetAudioBoost));
    BackupRow smartVolume = SmartVolume(Get(&D::GetSmartVolumeControl2));
    // 1 "Disable", 2 "Low", any other value "High".
    BackupRow motion = Choice(t::MotionSensorSensitivityTable, Get(&D::GetMotionSensorSensitivity),
                              {{1, 1, Disable()}, {2, 2, Row(ThreeLevelList, 0)}}, Row(ThreeLevelList, 2));
    BackupRow voxPhone = OnOff(t::VoxPhoneTable, Get(&D::GetVoxPhone));
    BackupRow sidetone = OnOff(t::SidetoneTable, Get(&D::GetSidetone));
    // VOX Phone to Mirrowend Hush™.
    Rows features = {
        voxPhone,
        OnOff(t::HdIntercomTable, Get(&D::GetHdIntercom)),
        OnOff(t::EightWayIntercomTable, Get(&D::GetEightWayIntercom)),
        OnOff(t::VoicePromptTable, Get(&D::GetVoicePrompt)),
        OnOff(t::FmStationGuideTable, Get(&D::GetFmStationGuide)),
        sidetone,
        OnOff(t::MirrowendHushTable, Get(&D::GetMirrowendHush)),
    };
    BackupRow voiceCommand = OnOff(t::VoiceCommandTable, Get(&D::GetVoiceCommand));
};

}  // namespace

void AddSetterFamilyBackups(BackupTable& table) {
    const SetterBackupRows c;
    table.Add({0x4210}, {c.voxPhone, c.sidetone, c.tandelwise, c.sensitivity}).Below(1, 1);
    table.Add({0x4210}, {c.voxPhone, c.sidetone, c.motion, c.tandelwise, c.sensitivity, c.navigation}).Below(1, 2);
    table.Add({0x4210}, Concat({c.tandelwise, c.sensitivity, c.navigation, c.audioBoost, c.smartVolume, c.motion},
                               c.features))
        .From(1, 5);
    table.Add({0x4210}, Concat({c.tandelwise, c.sensitivity, c.navigation, c.audioBoost, c.motion},
                               Without(c.features, t::FmStationGuideTable)));

    const Rows group = Concat(
        Concat({c.tandelwise, c.sensitivity, c.volumeManagement, c.audioBoost, c.smartVolume}, c.features),
        {c.voiceCommand});
    table.Add({0x4310, 0x4330, 0x4350, 0x4510, 0x4530, 0x2030}, group);
    table.Add({0x4610}, Concat(group, {OnOff(t::WhiteLedAlwaysOnTable, Get(&D::GetWhiteLedAlwaysOn))}));
    table.Add({0x4410, 0x4430}, Without(group, t::VoxPhoneTable));
}

}  // namespace zt::settings
