// Layouts of the helmet headsets 0x3148 and 0x3154, the Z-VEK intercoms 0x3320, 0x3310 and 0x3330 and the short
// intercoms 0x3118, 0x3136, 0x3142 and 0x3130: check boxes on single bits of basic words 0, 1, 3 and 4, a
// language combo first. Their list is rebuilt after every check-box change.
#include "core/settings/row_builders.h"

namespace zt::settings {

using namespace rows;
using namespace rows::bits;

namespace {

RowDef unitLanguage(ComboItems items = ElevenLanguageList) {
    return HeadsetLanguage(t::UnitLanguageTable, &t::GetInfoUnitLanguage, items);
}
RowDef equalizer() {
    return Combo(S::kAudioEqualizer, t::AudioEqualizerTable, Codec(&D::GetAudioEqualizer, &D::SetAudioEqualizer),
                 FiveBandEqualizerList, 0, Help(&t::GetInfoAudioEqualizer, 270));
}
RowDef advancedFeatures() {
    return Check(S::kAdvancedFeatures, t::AdvancedFeaturesTable, Bits(1, 12), kOn,
                 Help(&t::GetInfoAdvancedFeatures, 240));
}

// From VOX Phone to the blend sensitivity; withAssistant adds Voice Assistant (basic word 4 bit 8) after HD Voice.
Rows intercomRows(bool withAssistant) {
    Rows r = {VoxPhone(), VoxIntercom(), ExclusiveBluetoothTandelwise(), ExclusiveHdIntercom(), ExclusiveHdVoice()};
    if (withAssistant) r.push_back(VoiceAssistant());
    return Concat(r, {VoicePrompt(), Sidetone(), MirrowendHush(), FmStationGuide(), VoxSensitivity(),
                      SmartVolumeControl(), BlendVolumeManagement(), BlendSensitivity()});
}

void addHelmetHeadsets(LayoutTable& table) {
    table.Add({0x3148, 0x3154}, Concat({unitLanguage(), equalizer(), AudioBoost()}, intercomRows(true)));
}

// The Z-VEK intercoms offer the languages of the recognised device's language pack; on 0x3310 and 0x3330 HD
// Speaker Accessory (basic word 1 bit 13) frees the equalizer.
void addZvekIntercoms(LayoutTable& table) {
    const std::pair<LangPack, ComboItems> packs[] = {
        {LangPack::k0, LanguagePack0List}, {LangPack::k1, LanguagePack1List}, {LangPack::kOther, OtherPackList}};
    const Binding accessory = Bits(1, 13);
    for (const auto& [pack, list] : packs) {
        const Rows tail = Concat(intercomRows(false), {advancedFeatures()});
        table.Add({0x3320}, Concat({unitLanguage(list), equalizer()}, tail)).Pack(pack);
        table
            .Add({0x3310, 0x3330}, Concat({unitLanguage(list),
                                           Check(S::kHdSpeakerAccessory, t::HdSpeakerAccessoryTable, accessory, kOn,
                                                 Help(&t::GetInfoHdSpeakerAccessory, 180)),
                                           DisabledBy(equalizer(), WhileClear(accessory))},
                                          tail))
            .Pack(pack);
    }
}

void addShortIntercoms(LayoutTable& table) {
    table.Add({0x3118}, {unitLanguage(), AudioBoost(), VoxPhone(), HdIntercom(), VoicePrompt(), MirrowendHush(),
                         FmStationGuide(), VoxSensitivity(), BlendVolumeManagement(), BlendSensitivity()});
    table.Add({0x3136}, {unitLanguage(), VoicePrompt(), Sidetone(), FmStationGuide(), BlendVolumeManagement(),
                         BlendSensitivity()});
    // 0x3142: basic word 1 bit 6 is an off-bit here, and bits 7-9 are the microphone sensitivity.
    RowDef volumeOff = BlendVolumeManagement();
    volumeOff.offSense = kOff;
    table.Add({0x3142}, {unitLanguage(), Sidetone(), FmStationGuide(), volumeOff,
                         Combo(S::kMicrophoneSensitivity, t::MicrophoneSensitivityTable,
                               Codec(&D::GetIntercomSorvaneBlendSensitivity, &D::SetIntercomSorvaneBlendSensitivity),
                               FiveLevelList, 1, Help(&t::GetInfoMicrophoneSensitivity, 240))});
    table.Add({0x3130}, {});  // no settings in the list
}

}  // namespace

void AddQuovHeadsetLayouts(LayoutTable& table) {
    addHelmetHeadsets(table);
    addZvekIntercoms(table);
    addShortIntercoms(table);
}

}  // namespace zt::settings
