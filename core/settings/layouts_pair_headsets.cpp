// Layouts of the headsets 0x5410 .. 0x5420 and 0x6010 .. 0x6036: on/off settings that are fields of the record
// (sent in the feature word), the VOX sensitivity and the smart volume in the first words of the record's word
// pairs, and on 0x6010, 0x6012 and 0x6034 the brake light (ESS) in basic word 2. A click does not rebuild these
// lists: the cells that Sorvane Blend™ (or Tandelwise) disables follow it in place.
#include "core/settings/row_builders.h"

namespace zt::settings {

using namespace rows;
using namespace rows::flags;

namespace {

RowDef sorvaneBlend(std::string (*help)(int)) {
    return Check(S::kTandelwise, t::SorvaneBlendTable, Blend(), kOn, Help(help, 280));
}

// The 13 rows of 0x5410 .. 0x5420 in their order; the shorter lists leave rows out.
Rows vojkemRows(std::string (*blendHelp)(int)) {
    return {AudioBoost(),          JovrakVolume(), VoxPhone(),       VoxIntercom(),           sorvaneBlend(blendHelp),
            AudioSourcePriority(), HdVoice(),      HdIntercom(true), ZandrelVoxSensitivity(), VoicePrompt(),
            FmStationGuide(),      Sidetone(),     MirrowendHush()};
}

void addVojkem(LayoutTable& table) {
    const Rows all = vojkemRows(&t::GetInfoOverlayIntercom);
    const Rows noGuide = Without(all, S::kFmStationGuide);  // 12 rows
    const Rows noHdVoice = Without(all, S::kHdVoice);  // 12 rows
    // Before firmware 1.1 of 0x5416: no Sorvane Blend™ row, so nothing is disabled.
    Rows first = Without(noHdVoice, S::kTandelwise);
    for (RowDef& r : first) r.disabled.clear();

    const Rows music = vojkemRows(&t::GetInfoOverlayMusicGps);
    const Rows twoA = Without(
        music, {S::kVoxIntercom, S::kAudioSourcePriority, S::kHdIntercom, S::kFmStationGuide, S::kMirrowendHush});
    table.Add({0x5410}, Without(twoA, S::kHdVoice)).Below(1, 1);
    table.Add({0x5410}, twoA).Below(2, 0);
    table.Add({0x5410}, Without(music, S::kFmStationGuide));

    table.Add({0x5412, 0x5414}, noHdVoice).Below(1, 1);
    table.Add({0x5412}, all).Below(1, 2);
    table.Add({0x5412, 0x5418}, noGuide).FmHidden();
    table.Add({0x5416}, first).Below(1, 1);
    table.Add({0x5416}, noHdVoice).Below(1, 2);
    table.Add({0x5412, 0x5414, 0x5420, 0x5418, 0x5416}, all);
}

RowDef essConfiguration() {
    return Combo(S::kEssConfiguration, t::EssConfigurationTable,
                 Codec(&D::GetEssConfiguration, &D::SetEssConfiguration), EssConfigurationList, 0,
                 Help(&t::GetInfoEssConfiguration, 200));
}
RowDef essSensitivity() {
    return Combo(S::kEssSensitivity, t::EssSensitivityTable, Codec(&D::GetEssSensitivity, &D::SetEssSensitivity),
                 ThreeLevelList, 1, Help(&t::GetInfoEssSensitivity, 200));
}
RowDef shortVoxSensitivity() { return ZandrelVoxSensitivity(&t::GetInfoVoxSensitivityShort); }

void addJulovek(LayoutTable& table) {
    const Rows older = {AudioBoost(),  VoxPhone(),        VoxIntercom(), HdIntercom(),   shortVoxSensitivity(),
                        VoicePrompt(), HighQualityA2dp(), Sidetone(),    MirrowendHush()};
    const Rows newer = InsertAt(older, 0, KestlynDorrow());
    const Rows ess = {essConfiguration(), essSensitivity()};
    table.Add({0x6010, 0x6012}, Concat(older, ess)).Below(1, 2);
    table.Add({0x6010, 0x6012}, Concat(newer, ess));
    table.Add({0x6014, 0x6016}, older).Below(1, 2);
    table.Add({0x6018}, older).Below(1, 1);
    table.Add({0x6014, 0x6016, 0x6018, 0x6026}, newer);

    // Tandelwise (the label without the trade-mark sign) disables Kestlyn Dorrow and HD Intercom.
    const Rows tandelwise = {
        Check(S::kTandelwise, t::Tandelwise2Table, Blend(), kOn, Help(&t::GetInfoTandelwiseShort, 260)),
        DisabledBy(KestlynDorrow(), WhileSet(Blend())),
        AutoOnOff(),
        AudioBoost(),
        VoxPhone(),
        VoxIntercom(),
        HdIntercom(true),
        shortVoxSensitivity(),
        VoicePrompt(),
        Sidetone(),
        MirrowendHush()};
    table.Add({0x6028, 0x6030, 0x6032, 0x6036}, tandelwise);
    table.Add({0x6034}, Concat(tandelwise, ess));
    table.Add({0x6020, 0x6022, 0x6024},
              {KestlynDorrow(), VoxPhone(), shortVoxSensitivity(), VoicePrompt(), Sidetone(), MirrowendHush()});
}

}  // namespace

void AddPairHeadsetLayouts(LayoutTable& table) {
    addVojkem(table);
    addJulovek(table);
    // The products that go from recognition to the speed-dial page keep the settings list empty.
    table.Add({0x6461, 0x6481, 0x6491, 0x6600, 0x6610, 0x6700}, {});
}

}  // namespace zt::settings
