// Backup rows of the headsets 0x5410 .. 0x5420 and 0x6010 .. 0x6026 and the one-row lists of 0x5560, 0x5562, 0x5564
// and 0x4050: feature values of the record, the VOX sensitivity and the smart volume in the first words of its
// word pairs, the brake light (ESS) of 0x6010 and 0x6012. 0x5416, 0x6010, 0x6012, 0x6014 and 0x6016 choose their
// rows by the firmware of the connected device, the others by the backup's.
#include "core/settings/backup_builders.h"

namespace zt::settings {

using namespace backup;

namespace {

void addVojkem(BackupTable& table, const FieldRows& c) {
    const Rows a = {c.audioBoost,     c.jovrakVolume, c.voxPhone,   c.voxIntercom, c.sorvaneBlend,
                    c.sourcePriority, c.hdVoice,      c.hdIntercom, c.voxLevel,    c.voicePrompt,
                    c.fmGuide,        c.sidetone,     c.hush};
    const Rows b = Without(a, t::FmStationGuideTable);
    const Rows noHdVoice = Without(a, t::HdVoiceTable);
    const Rows e = {c.audioBoost, c.jovrakVolume, c.voxPhone,    c.sorvaneBlend,
                    c.hdVoice,    c.voxLevel,     c.voicePrompt, c.sidetone};

    table.Add({0x5560, 0x5562}, {c.fmGuide});
    table.Add({0x5564, 0x4050}, {c.unitLanguage});
    table.Add({0x5410}, Without(e, t::HdVoiceTable)).Below(1, 1);
    table.Add({0x5410}, b).From(2, 0);
    table.Add({0x5410}, e);
    table.Add({0x5412, 0x5414}, noHdVoice).Below(1, 1);
    table.Add({0x5412}, b).From(1, 2).FmHidden();
    table.Add({0x5418}, b).FmHidden();
    table.Add({0x5416}, Without(noHdVoice, t::SorvaneBlendTable)).Below(1, 1).OfConnectedDevice();
    table.Add({0x5416}, noHdVoice).Below(1, 2).OfConnectedDevice();
    table.Add({0x5412, 0x5414, 0x5420, 0x5418, 0x5416}, a);
}

// Kestlyn Dorrow came with firmware 1.2 of the connected device; 0x6026 always shows it.
void addJulovek(BackupTable& table, const FieldRows& c) {
    const Rows l = {c.kestlyn,  c.audioBoost,  c.voxPhone, c.voxIntercom, c.hdIntercom,
                    c.voxLevel, c.voicePrompt, c.a2dp,     c.sidetone,    c.hush};
    const Rows j = Concat(l, {c.essConfiguration, c.essSensitivity});
    table.Add({0x6010, 0x6012}, j).From(1, 2).OfConnectedDevice();
    table.Add({0x6010, 0x6012}, Without(j, t::KestlynDorrowTable));
    table.Add({0x6014, 0x6016}, l).From(1, 2).OfConnectedDevice();
    table.Add({0x6014, 0x6016}, Without(l, t::KestlynDorrowTable));
    table.Add({0x6026}, l);
}

}  // namespace

void AddBlendHeadsetBackups(BackupTable& table) {
    const FieldRows c;
    addVojkem(table, c);
    addJulovek(table, c);
}

}  // namespace zt::settings
