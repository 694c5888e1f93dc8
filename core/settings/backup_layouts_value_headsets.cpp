// Backup rows of the headsets 0x5622 .. 0x5624, 0x6400, 0x5710, 0x5910, 0x5920, 0x5524, 0x5536, 0x5522 and 0x6210
// and of the bicycle helmets 0x3030 .. 0x3060: every value is one of the record's feature values, with the VOX
// sensitivity and the smart volume in the first words of the record's two word pairs. From firmware 2.0 the
// Sorvane Blend value shows as "Tandelwise™".
#include "core/settings/backup_builders.h"

namespace zt::settings {

using namespace backup;

namespace {

// 0x5622, 0x5623 and 0x5624 grow with the firmware: the VOX sensitivity from 1.1, Tandelwise™ from 2.0.
void addJovrak(BackupTable& table, const FieldRows& c) {
    const Rows f = {c.audioBoost, c.voxPhone, c.voxIntercom, c.hdIntercom, c.voicePrompt, c.a2dp, c.sidetone, c.hush};
    table.Add({0x5623}, f).Below(1, 1);
    table
        .Add({0x5623}, {c.audioBoost, c.voxPhone, c.voxIntercom, c.hdIntercom, c.voxThreeLevels, c.voicePrompt, c.a2dp,
                        c.sidetone, c.hush})
        .Below(2, 0);
    table.Add({0x5623}, {c.audioBoost, c.voxPhone, c.voxIntercom, c.tandelwise, c.sourcePriority, c.hdVoice,
                         c.hdIntercom, c.voxThreeLevels, c.voicePrompt, c.sidetone, c.hush});

    const std::vector<int> pair = {0x5622, 0x5624};
    table
        .Add(pair,
             {c.audioBoost, c.jovrakVolume, c.voxPhone, c.voxIntercom, c.hdIntercom, c.voicePrompt, c.a2dp, c.hush})
        .Below(1, 1);
    table
        .Add(pair, {c.audioBoost, c.jovrakVolume, c.voxPhone, c.voxIntercom, c.hdIntercom, c.voxThreeLevels,
                    c.voicePrompt, c.a2dp, c.hush})
        .Below(2, 0);
    const Rows l = {c.audioBoost, c.jovrakVolume, c.voxPhone,       c.voxIntercom, c.tandelwise, c.sourcePriority,
                    c.hdVoice,    c.hdIntercom,   c.voxThreeLevels, c.voicePrompt, c.fmGuide,    c.hush};
    table.Add({0x5622}, l);
    table.Add({0x5624}, Without(Without(l, t::TandelwiseTable), t::FmStationGuideTable));
    // 0x6400: the rows of 0x5622 from firmware 2.0 without the smart volume, at every firmware.
    table.Add({0x6400}, Without(l, t::SmartVolumeControlTable));
}

void addVarnquel(BackupTable& table, const FieldRows& c) {
    const Rows f = {c.audioBoost, c.voxPhone, c.voxIntercom, c.hdIntercom, c.voicePrompt, c.a2dp, c.sidetone, c.hush};
    Rows g = f;
    g.insert(g.begin() + 5, c.fmGuide);
    table.Add({0x5710}, f).Below(1, 2);
    table.Add({0x5910, 0x5920}, f).Below(1, 1);
    table.Add({0x5710, 0x5910, 0x5920}, g);

    const Rows o = {c.audioBoost, c.voicePrompt, c.fmGuide, c.a2dp, c.hush};
    table.Add({0x5524}, Without(o, t::FmStationGuideTable)).Below(1, 1);
    table.Add({0x5524}, o).Below(2, 0);
    table.Add({0x5524}, {c.audioBoost, c.tandelwise, c.sourcePriority, c.hdVoice, c.voicePrompt, c.fmGuide, c.hush});
    table.Add({0x5536, 0x5522}, o);

    table.Add({0x6210}, Without(g, t::SidetoneTable)).Below(2, 0);
    table.Add({0x6210}, {c.audioBoost, c.voxPhone, c.voxIntercom, c.tandelwise, c.sourcePriority, c.hdVoice,
                         c.hdIntercom, c.voicePrompt, c.fmGuide, c.hush});
}

// Voice Prompt, FM Station Guide and Mirrowend Hush™; 0x3032 and 0x3050 drop FM Station Guide while the connected
// device's FM radio is hidden, and backups of 0x3050 from firmware 1.4 have no Mirrowend Hush™.
void addBicycleHelmets(BackupTable& table, const FieldRows& c) {
    const Rows q = {c.voicePrompt, c.fmGuide, c.hush};
    const Rows noGuide = Without(q, t::FmStationGuideTable);
    table.Add({0x3030, 0x3040, 0x3060}, q);
    table.Add({0x3032}, noGuide).FmHidden();
    table.Add({0x3032}, q);
    table.Add({0x3050}, noGuide).FmHidden().Below(1, 4);
    table.Add({0x3050}, Without(noGuide, t::MirrowendHushTable)).FmHidden();
    table.Add({0x3050}, q).Below(1, 4);
    table.Add({0x3050}, Without(q, t::MirrowendHushTable));
}

}  // namespace

void AddValueHeadsetBackups(BackupTable& table) {
    const FieldRows c;
    addJovrak(table, c);
    addVarnquel(table, c);
    addBicycleHelmets(table, c);
}

}  // namespace zt::settings
