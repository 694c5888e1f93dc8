// Backup rows of the intercom 0x3110, on single bits of its basic words, and of the channel units 0x35xx.
#include "core/settings/backup_builders.h"

namespace zt::settings {

using namespace backup;

void AddChannelUnitBackups(BackupTable& table) {
    const OlderIntercomRows r = MakeOlderIntercomRows();
    const Rows e17 = Without(r.e18, t::FmStationGuideTable);
    table.Add({0x3110}, r.a15).Below(1, 1);
    table.Add({0x3110}, r.b16).Below(2, 1);
    table.Add({0x3110}, r.l17).Below(3, 0);
    table.Add({0x3110}, r.u16).Below(3, 1);
    table.Add({0x3110}, e17).FmHidden();
    table.Add({0x3110}, r.e18);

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
