// Layouts of the products whose settings are the on/off setters and codecs of their setting words (0x4210, the
// 0x4310 .. 0x4610 group, 0x2030, 0x4410 and 0x4430). Tandelwise™ frees the rows that follow it.
#include "core/settings/row_builders.h"

namespace zt::settings {

using namespace rows;

namespace {

// The rows that the setter-family layouts share.
struct SetterRows {
    // Built on the same getter and setter as the Tandelwise row, so the rows carrying this rule
    // follow that check box. It stands first because default member initialisers run in
    // declaration order and sensitivity needs it.
    DisableRule whileNoTandelwise = WhileClear(Codec(&D::GetTandelwise, &D::SetTandelwise));
    RowDef tandelwise = Check(S::kTandelwise, t::TandelwiseTable, Codec(&D::GetTandelwise, &D::SetTandelwise), kOn,
                              Help(&t::GetInfoTandelwise, 260));
    RowDef sensitivity = DisabledBy(Combo(S::kIntercomSorvaneBlendSensitivity, t::IntercomSorvaneBlendSensitivityTable,
                                          Codec(&D::GetIntercomSorvaneBlendLevel, &D::SetIntercomSorvaneBlendLevel),
                                          TenLevelList, 10, Help(&t::GetInfoIntercomOverlaySensitivity, 240), -1),
                                    whileNoTandelwise);
    // Named as well as listed in features, because tables kA and kB show this row and sidetone
    // without the rest. Both must stay declared above features, whose initialiser uses them.
    RowDef voxPhone = Check(S::kVoxPhone, t::VoxPhoneTable, Codec(&D::GetVoxPhone, &D::SetVoxPhone), kOn,
                            Help(&t::GetInfoVoxPhone, 150));
    RowDef sidetone = Check(S::kSidetone, t::SidetoneTable, Codec(&D::GetSidetone, &D::SetSidetone), kOn,
                            Help(&t::GetInfoSidetone, 160));
    // Kept out of features because kE and kF wrap this row in disable rules, while kC, kD and
    // table K take it plain.
    RowDef boostPlain = Check(S::kAudioBoost, t::AudioBoostTable, Codec(&D::GetAudioBoost, &D::SetAudioBoost), kOn,
                              Help(&t::GetInfoAudioBoost, 150));
    RowDef volume = Combo(S::kSmartVolumeControl, t::SmartVolumeControlTable,
                          Codec(&D::GetSmartVolumeControl2, &D::SetSmartVolumeControl2), FourStepVolumeList, 0,
                          Help(&t::GetInfoSmartVolumeControl, 170));
    // VOX Phone to Mirrowend Hush™.
    Rows features = {
        voxPhone,
        Check(S::kHdIntercom, t::HdIntercomTable, Codec(&D::GetHdIntercom, &D::SetHdIntercom), kOn,
              Help(&t::GetInfoHdIntercom, 160)),
        Check(S::kEightWayIntercom, t::EightWayIntercomTable, Codec(&D::GetEightWayIntercom, &D::SetEightWayIntercom),
              kOn, Help(&t::GetInfoEightWayIntercom, 190)),
        Check(S::kVoicePrompt, t::VoicePromptTable, Codec(&D::GetVoicePrompt, &D::SetVoicePrompt), kOn,
              Help(&t::GetInfoVoicePrompt, 130)),
        Check(S::kFmStationGuide, t::FmStationGuideTable, Codec(&D::GetFmStationGuide, &D::SetFmStationGuide), kOn,
              Help(&t::GetInfoFmStationGuide, 190)),
        sidetone,
        Check(S::kMirrowendHush, t::MirrowendHushTable, Codec(&D::GetMirrowendHush, &D::SetMirrowendHush), kOn,
              Help(&t::GetInfoMirrowendHush, 160)),
    };
};

// One row set per firmware stage of 0x4210, paired with versions in add4210. Every variant goes
// through kA below 1.1, kB below 1.2 and kC below 1.5. Then variant 1 takes kD below 2.5 and kE
// from there on; the others take kD below 2.0 patch build 3 and after that kF or a cut of it.
enum class Rows4210 { kA, kB, kC, kD, kE, kF };
std::vector<RowDef> rows4210(Rows4210 table) {
    const SetterRows c;
    const RowDef &tandelwise = c.tandelwise, &sensitivity = c.sensitivity, &voxPhone = c.voxPhone,
                 &sidetone = c.sidetone, &boostPlain = c.boostPlain, &volume = c.volume;
    const Rows& features = c.features;
    const RowDef navigation = DisabledBy(Check(S::kNavigationAppSupport, t::NavigationAppSupportTable,
                                               Codec(&D::GetNavigationAppSupport, &D::SetNavigationAppSupport), kOn,
                                               Help(&t::GetInfoNavigationAppSupport, 190)),
                                         c.whileNoTandelwise);
    const RowDef motion = Combo(S::kMotionSensorSensitivity, t::MotionSensorSensitivityTable,
                                Codec(&D::GetMotionSensorSensitivity, &D::SetMotionSensorSensitivity), MotionSensorList,
                                1, Help(&t::GetInfoMotionSensorSensitivity, 170));
    switch (table) {
        case Rows4210::kA: return {voxPhone, sidetone, tandelwise, sensitivity};
        case Rows4210::kB: return {voxPhone, sidetone, motion, tandelwise, sensitivity, navigation};
        case Rows4210::kC:
            // Seven shared features less FM Station Guide, so eleven rows in all; Smart Volume
            // Control is missing too and comes with kD.
            return Concat({tandelwise, sensitivity, navigation, boostPlain, motion},
                          Without(features, S::kFmStationGuide));
        case Rows4210::kD: return Concat({tandelwise, sensitivity, navigation, boostPlain, volume, motion}, features);
        case Rows4210::kE: {
            // One binding serves the Speakers combo and both rules around it. While it is set,
            // Audio Boost is disabled and the equalizer is free; while it is clear, it is the
            // other way round, so the two are not usable together.
            const Binding speakers3 = Codec(&D::GetSpeakers3, &D::SetSpeakers3);
            return Concat(Concat({tandelwise, sensitivity, navigation, volume, motion}, features),
                          {DisabledBy(boostPlain, WhileSet(speakers3)),
                           Combo(S::kSpeakers, t::SpeakersTable, speakers3, PartnerSpeakerList, 0,
                                 Help(&t::GetInfoSpeakers, 160)),
                           DisabledBy(Combo(S::kAudioEqualizer, t::AudioEqualizerTable,
                                            Codec(&D::GetAudioEqualizer5, &D::SetAudioEqualizer5), MusicEqualizerList,
                                            0, Help(&t::GetInfoAudioEqualizerMusic, 270)),
                                      WhileClear(speakers3))});
        }
        case Rows4210::kF: {
            // Plays the part that speakers3 has in kE: the check box writes it, Audio Boost is
            // disabled while it is set and the equalizer while it is clear. Sharing one binding
            // keeps the three rows in step.
            const Binding accessory = Codec(&D::GetHdSpeakerAccessory2, &D::SetHdSpeakerAccessory2);
            return Concat(
                Concat({tandelwise, sensitivity, navigation, volume, DisabledBy(motion, WhileAsHidden())}, features),
                {DisabledBy(boostPlain, {WhileSet(accessory, 0), Always(2), Always(7)}),
                 WithEffect(DisabledBy(Check(S::kHdSpeakerAccessory, t::HdSpeakerAccessoryTable, accessory, kOn,
                                             Help(&t::GetInfoHdSpeakerAccessory, 160)),
                                       {Always(2), Always(7)}),
                            Effect::kSwitchAudioBoostOff),
                 DisabledBy(Combo(S::kAudioEqualizer, t::AudioEqualizerTable,
                                  Codec(&D::GetAudioEqualizer5, &D::SetAudioEqualizer5), FiveBandEqualizerList, 0,
                                  Help(&t::GetInfoAudioEqualizerMusic, 270)),
                            WhileClear(accessory))});
        }
    }
    return {};
}

// Table K of the 0x4310 group: Sorvane Blend Volume Management is stored through Navigation App Support's setter.
Rows tableK() {
    const SetterRows c;
    // Row order follows kD without the motion sensor row and with Voice Command added at the end,
    // thirteen rows in all. Because the third row uses Navigation App Support's codec, a layout
    // holding both rows would have them change one value.
    return Concat(Concat({c.tandelwise, c.sensitivity,
                          DisabledBy(Check(S::kSorvaneBlendVolumeManagement, t::SorvaneBlendVolumeManagementTable,
                                           Codec(&D::GetNavigationAppSupport, &D::SetNavigationAppSupport), kOn,
                                           Help(&t::GetInfoOverlayVolumeManagement, 220)),
                                     c.whileNoTandelwise),
                          c.boostPlain, c.volume},
                         c.features),
                  {Check(S::kVoiceCommand, t::VoiceCommandTable, Codec(&D::GetVoiceCommand, &D::SetVoiceCommand), kOn,
                         Help(&t::GetInfoVoiceCommand, 180))});
}

// Entries run from the narrowest condition to the widest and rely on the first match being taken.
// Variant 1 on firmware 1.3 fails the bounds 1.1 and 1.2 and lands on kC through the bound 1.5. An
// entry moved below a wider one would be out of reach.
void add4210(LayoutTable& table) {
    // The partner edition (hardware variant 1).
    table.Add({0x4210}, rows4210(Rows4210::kA)).Variant(1).Below(1, 1);
    table.Add({0x4210}, rows4210(Rows4210::kB)).Variant(1).Below(1, 2);
    table.Add({0x4210}, rows4210(Rows4210::kC)).Variant(1).Below(1, 5);
    table.Add({0x4210}, rows4210(Rows4210::kD)).Variant(1).Below(2, 5);
    // No version bound: takes variant 1 from 2.5 on and keeps it from reaching the entries for the
    // other variants.
    table.Add({0x4210}, rows4210(Rows4210::kE)).Variant(1);
    // Every other variant.
    table.Add({0x4210}, rows4210(Rows4210::kA)).Below(1, 1);
    table.Add({0x4210}, rows4210(Rows4210::kB)).Below(1, 2);
    table.Add({0x4210}, rows4210(Rows4210::kC)).Below(1, 5);
    table.Add({0x4210}, rows4210(Rows4210::kD)).Below4(2, 0, 2, 3);  // below 2.0 patch build 3
    const Rows f = rows4210(Rows4210::kF);
    // Below 2.2 the list is the same whatever is hidden, and the motion row is only disabled by
    // its WhileAsHidden rule. From 2.2 on the entries below drop rows instead, one entry for each
    // pairing of the FM and AS conditions; the last is left for neither being hidden.
    table.Add({0x4210}, f).Below(2, 2);
    table.Add({0x4210}, Without(f, S::kFmStationGuide)).FmHidden().AsHidden(false);
    table.Add({0x4210}, Without(Without(f, S::kMotionSensorSensitivity), S::kFmStationGuide)).FmHidden().AsHidden();
    table.Add({0x4210}, Without(f, S::kMotionSensorSensitivity)).FmHidden(false).AsHidden();
    table.Add({0x4210}, f);
}

}  // namespace

void AddSetterFamilyLayouts(LayoutTable& table) {
    add4210(table);
    // Built once and used three times: as it stands, with one row appended for 0x4610, and with
    // VOX Phone taken out for 0x4410 and 0x4430.
    const Rows k = tableK();
    table.Add({0x4310, 0x4350, 0x4330, 0x4510, 0x4530, 0x2030}, k);
    table.Add({0x4610}, Concat(k, {Check(S::kWhiteLedAlwaysOn, t::WhiteLedAlwaysOnTable,
                                         Codec(&D::GetWhiteLedAlwaysOn, &D::SetWhiteLedAlwaysOn), kOn,
                                         Help(&t::GetInfoWhiteLedAlwaysOn, 180))}));
    table.Add({0x4410, 0x4430}, Without(k, S::kVoxPhone));
}

}  // namespace zt::settings
