// Layouts of the products whose check boxes are single bits of basic words 0 and 1 read directly (0x5552,
// 0x5553, 0x6510, 0x6500) and of the channel units 0x3500 .. 0x3570 (whole words).
#include "core/settings/row_builders.h"

namespace zt::settings {

using namespace rows;

namespace {

RowDef equalizer4() {
    return Combo(S::kAudioEqualizer, t::AudioEqualizerTable, Codec(&D::GetAudioEqualizer4, &D::SetAudioEqualizer4),
                 FiveBandEqualizerList, 0, Help(&t::GetInfoAudioEqualizer, 270));
}
// Product 0x5552: every row reads and writes one store that the settings writer sends (words 0, 1 and 2), so a
// choice shows after a rebuild and reaches the device; the equalizer is kept in word 1 bits 4-6 as on 0x5553.
// With the FM radio hidden the last row is left out.
Rows rows5552() {
    return {
        equalizer4(),
        DisabledBy(Check(S::kHdVoice, t::HdVoiceTable, Bits(0, 13), kOn, Help(&t::GetInfoHdVoice, 160)),
                   WhileSet(flags::Blend())),
        Combo(S::kHeadsetLanguage, t::HeadsetLanguageTable,
              Codec(&D::GetHeadsetLanguageWord2, &D::SetHeadsetLanguageWord2), ElevenLanguageList, 0,
              Help(&t::GetInfoHeadsetLanguageVoiceCommand, 180)),
        bits::VoicePrompt(),
        bits::FmStationGuide(),
    };
}

RowDef hdVoice() { return Check(S::kHdVoice, t::HdVoiceTable, Bits(0, 13), kOn, Help(&t::GetInfoHdVoice, 160)); }

// The channel units: whole words, no information button.
RowDef channel() {
    return NoInfoButton(
        Combo(S::kChannel, t::ChannelTable, Codec(&D::GetChannel, &D::SetChannel), NumberedChannelList, 1, {}));
}

}  // namespace

void AddWordBitLayouts(LayoutTable& table) {
    const Rows r5552 = rows5552();
    table.Add({0x5552}, First(r5552, 4)).FmHidden();
    table.Add({0x5552}, r5552);
    table.Add({0x5553}, {equalizer4(), hdVoice(), bits::VoicePrompt(), bits::FmStationGuide(),
                         Combo(S::kHeadsetLanguage, t::HeadsetLanguageTable,
                               Codec(&D::GetHeadsetLanguageWord2, &D::SetHeadsetLanguageWord2), ElevenLanguageList, 0,
                               Help(&t::GetInfoHeadsetLanguageVoiceCommand, 180))});
    table.Add({0x6510, 0x6500},
              {equalizer4(), bits::VoxPhone(), hdVoice(), bits::VoicePrompt(),
               Combo(S::kVoxSensitivity, t::VoxSensitivityTable, Codec(&D::GetVoxSensitivity2, &D::SetVoxSensitivity2),
                     FiveLevelList, 1, Help(&t::GetInfoVoxSensitivityPhone, 180)),
               Check(S::kSorvaneBlendVolumeManagement, t::SorvaneBlendVolumeManagementTable, Bits(1, 10), kOn,
                     Help(&t::GetInfoOverlayVolumeManagement, 220)),
               Combo(S::kIntercomSorvaneBlendSensitivity, t::IntercomSorvaneBlendSensitivityTable,
                     Codec(&D::GetIntercomSorvaneBlendSensitivity2, &D::SetIntercomSorvaneBlendSensitivity2),
                     FiveLevelList, 1, Help(&t::GetInfoIntercomOverlaySensitivity5, 240))});
    table.Add({0x3560}, {channel(), NoInfoButton(Combo(S::kVolume, t::VolumeTable, Codec(&D::GetVolume, &D::SetVolume),
                                                       VolumeList, 8, {}))});
    table.Add({0x3570, 0x3540, 0x3500}, {channel()});
}

}  // namespace zt::settings
