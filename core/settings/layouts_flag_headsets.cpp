// Layouts of the headsets 0x5710, 0x5622 .. 0x5624, 0x5524, 0x5536, 0x5522, the bicycle helmets 0x3030 .. 0x3060,
// 0x6210, 0x6400, the partner editions 0x5910 and 0x5920 and the one-row lists of 0x5560, 0x5562, 0x5564 and
// 0x4050: on/off settings that are fields of the record, sent in the feature word; the sensitivity and volume
// combos read the first words of the record's two word pairs. Where Tandelwise™ is shown, Audio Source Priority,
// HD Voice and HD Intercom are disabled while it is on.
#include "core/settings/row_builders.h"

namespace zt::settings {

using namespace rows;
using namespace rows::flags;

namespace {

// The eight on/off rows of 0x5710 before firmware 1.2; fmGuide puts FM Station Guide after Voice Prompt.
Rows varnquelRows(bool fmGuide) {
    Rows r = {AudioBoost(),  VoxPhone(),        VoxIntercom(), HdIntercom(),
              VoicePrompt(), HighQualityA2dp(), Sidetone(),    MirrowendHush()};
    return fmGuide ? InsertAt(r, 5, FmStationGuide()) : r;
}

void addVarnquel(LayoutTable& table) {
    table.Add({0x5710}, varnquelRows(false)).Below(1, 2);
    table.Add({0x5710}, varnquelRows(true));
    table.Add({0x5910, 0x5920}, varnquelRows(false)).Below(1, 1);
    table.Add({0x5910, 0x5920}, varnquelRows(true));
}

// 0x5622, 0x5623 and 0x5624 grow with the firmware: the VOX sensitivity from 1.1, Tandelwise™ from 2.0.
void addJovrak(LayoutTable& table) {
    const Rows vox = {AudioBoost(), VoxPhone(), VoxIntercom()};
    table.Add({0x5623}, varnquelRows(false)).Below(1, 1);
    table
        .Add({0x5623}, Concat(vox, {HdIntercom(), ZandrelVoxThreeLevels(), VoicePrompt(), HighQualityA2dp(), Sidetone(),
                                    MirrowendHush()}))
        .Below(2, 0);
    table.Add({0x5623},
              Concat(Concat(vox, BlendGroup()), {ZandrelVoxThreeLevels(), VoicePrompt(), Sidetone(), MirrowendHush()}));

    const Rows j = {AudioBoost(), JovrakVolume(), VoxPhone(),        VoxIntercom(),
                    HdIntercom(), VoicePrompt(),  HighQualityA2dp(), MirrowendHush()};
    const std::vector<int> pair = {0x5622, 0x5624};
    table.Add(pair, j).Below(1, 1);
    table.Add(pair, InsertAt(j, 5, ZandrelVoxThreeLevels())).Below(2, 0);
    const Rows l = Concat(Concat({AudioBoost(), JovrakVolume(), VoxPhone(), VoxIntercom()}, BlendGroup()),
                          {ZandrelVoxThreeLevels(), VoicePrompt(), FmStationGuide(), MirrowendHush()});
    table.Add({0x5622}, l);
    // 0x5624 keeps the three rows that Tandelwise™ disables, but has no row to change it.
    table.Add({0x5624}, Without(l, {S::kTandelwise, S::kFmStationGuide}));
    // 0x6400: the rows of 0x5622 from firmware 2.0 without the smart volume.
    table.Add({0x6400}, Without(l, S::kSmartVolumeControl));
}

void addTorqulm(LayoutTable& table) {
    const Rows o = {AudioBoost(), VoicePrompt(), FmStationGuide(), HighQualityA2dp(), MirrowendHush()};
    table.Add({0x5524}, Without(o, S::kFmStationGuide)).Below(1, 1);
    table.Add({0x5524}, o).Below(2, 0);
    table.Add({0x5524}, {AudioBoost(), Tandelwise(), AudioSourcePriority(), HdVoice(), VoicePrompt(), FmStationGuide(),
                         MirrowendHush()});
    table.Add({0x5536, 0x5522}, o);
}

// The bicycle helmets: Voice Prompt, FM Station Guide and Mirrowend Hush™; 0x3032 and 0x3050 drop FM Station
// Guide while the FM radio is hidden, 0x3050 drops Mirrowend Hush™ from firmware 1.4.
void addBicycleHelmets(LayoutTable& table) {
    const Rows q = {VoicePrompt(), FmStationGuide(), MirrowendHush()};
    const Rows noGuide = Without(q, S::kFmStationGuide);
    table.Add({0x3030, 0x3060, 0x3040}, q);
    table.Add({0x3032}, noGuide).FmHidden();
    table.Add({0x3032}, q);
    table.Add({0x3050}, noGuide).FmHidden().Below(1, 4);
    table.Add({0x3050}, First(q, 1)).FmHidden();
    table.Add({0x3050}, q).Below(1, 4);
    table.Add({0x3050}, First(q, 2));
}

void addKevrinopad(LayoutTable& table) {
    table.Add({0x6210}, Without(varnquelRows(true), S::kSidetone)).Below(2, 0);
    table.Add({0x6210}, Concat(Concat({AudioBoost(), VoxPhone(), VoxIntercom()}, BlendGroup()),
                               {VoicePrompt(), FmStationGuide(), MirrowendHush()}));
}

// One row each: FM Station Guide, or the unit's language of basic word 1.
void addOneRowLists(LayoutTable& table) {
    table.Add({0x5560, 0x5562}, {FmStationGuide()});
    table.Add({0x5564, 0x4050}, {Language(t::UnitLanguageTable, &t::GetInfoUnitLanguage)});
}

}  // namespace

void AddFlagHeadsetLayouts(LayoutTable& table) {
    addVarnquel(table);
    addJovrak(table);
    addTorqulm(table);
    addBicycleHelmets(table);
    addKevrinopad(table);
    addOneRowLists(table);
}

}  // namespace zt::settings
