// Backup rows of the intercom 0x3110, on single bits of its basic words, and of the channel units 0x35xx.
#include "core/settings/backup_builders.h"

namespace zt::settings {

using namespace backup;

void AddChannelUnitBackups(BackupTable& table) {
    const Rows a15 = {
        OffOn(t::AudioBoostTable, Bits(0, 10)),
        OnOff(t::VoxPhoneTable, Bits(0, 0)),
        OnOff(t::VoxIntercomTable, Bits(0, 1)),
        OnOff(t::HdIntercomTable, Bits(0, 11)),
        OffOn(t::VoicePromptTable, Bits(0, 3)),
        OnOff(t::HighQualityA2dpTable, Bits(0, 5)),
        OnOff(t::SidetoneTable, Bits(0, 8)),
        OffOn(t::MirrowendHushTable, Bits(0, 9)),
        OnOff(t::FmStationGuideTable, Bits(0, 12)),
        OnOff(t::GuestModeTable, Bits(0, 15)),
        // The code 0 has no level; the row shows the first, "Level 1".
        TenLevels(t::VoxSensitivityTable, Get(&D::GetVoxSensitivity)),
        SmartVolume(Get(&D::GetSmartVolumeControl)),
        OnOff(t::SorvaneBlendVolumeManagementTable, Bits(1, 6)),
        Number(t::IntercomSorvaneBlendSensitivityTable, Get(&D::GetIntercomSorvaneBlendSensitivity), 0, 1),
        OnOff(t::VoiceCommandTable, Bits(1, 10)),
    };
    Rows b16 = a15;
    b16.insert(b16.begin() + 3, OnOff(t::BluetoothIntercomTandelwiseTable, Bits(1, 11)));
    const Rows l17 = Concat({Language(t::UnitLanguageTable, Get(&D::GetHeadsetLanguage))}, b16);
    const Rows u16 = Without(l17, t::GuestModeTable);
    const BackupRow equalizer = Indexed(t::AudioEqualizerTable, Get(&D::GetAudioEqualizer2), FiveBandEqualizerList, 0);
    const Rows e18 =
        Concat(Without(u16, t::AudioBoostTable), {a15[0], OnOff(t::HdSpeakerAccessoryTable, Bits(3, 10)), equalizer});
    table.Add({0x3110}, a15).Below(1, 1);
    table.Add({0x3110}, b16).Below(2, 1);
    table.Add({0x3110}, l17).Below(3, 0);
    table.Add({0x3110}, u16).Below(3, 1);
    table.Add({0x3110}, Without(e18, t::FmStationGuideTable)).FmHidden();
    table.Add({0x3110}, e18);

    // The channel is stored one above the number shown; the volume 1 .. 5 as 8 .. 12, "3" for any other word.
    const BackupRow channel = Number(t::ChannelTable, Get(&D::GetChannel), -1, 1);
    BackupRow volume = Indexed(t::VolumeTable, Get(&D::GetVolume), VolumeList, 8);
    volume.otherwise = Row(VolumeList, 2);
    // Older firmware keeps no channel in the backup: those backups have no rows.
    table.Add({0x3560}, {channel, volume}).From(1, 1);
    table.Add({0x3570}, {channel}).From(1, 1);
    table.Add({0x3500}, {channel}).From(2, 2);
    table.Add({0x3540}, {channel});
}

}  // namespace zt::settings
