// Backup rows of the intercoms that keep their settings as single bits of basic words 0, 1 and 3: the older
// ones that share the rows of 0x3110, those with speaker rows in their settings list (0x3170, 0x31xx, 0x32xx),
// the Z-VEK intercoms 0x3310 .. 0x3330 and 0x3116.
#include "core/settings/backup_builders.h"

namespace zt::settings {

using namespace backup;

void AddOlderIntercomBackups(BackupTable& table) {
    const BitRows c;
    const OlderIntercomRows r = MakeOlderIntercomRows();
    table.Add({0x3146}, r.e18);
    table.Add({0x3140}, r.u16);
    table.Add({0x3112, 0x3114}, r.a15).Below(1, 1);
    table.Add({0x3112}, r.d17).From(3, 1);
    table.Add({0x3112, 0x3114}, r.c15).From(3, 0);
    table.Add({0x3112, 0x3114}, r.b16);

    // The channel 1 .. 9; a zero or unusable channel pattern reads 0 and shows the first row, the common channel.
    const Rows h5 = {Indexed(t::ChannelSettingTable, Get(&D::GetChannelSetting), ChannelList, 1), c.voicePrompt,
                     c.sidetone, c.hush, c.fmGuide};
    table.Add({0x3128}, Without(h5, t::FmStationGuideTable)).FmHidden();
    table.Add({0x3128}, h5);
    const Rows l5 = {c.unitLanguage, c.voicePrompt, c.sidetone, c.fmGuide, c.voiceCommand};
    const Rows l4 = Without(l5, t::FmStationGuideTable);
    table.Add({0x3124, 0x3126, 0x3144}, l4).FmHidden();
    table.Add({0x3124, 0x3126, 0x3144}, l5);
    table.Add({0x3152}, l4);
    table.Add({0x3127}, r.b16);
}

void AddSpeakerIntercomBackups(BackupTable& table) {
    const BitRows c;
    auto rows = [&c](const BackupRow& language, const BackupRow& equalizer, bool fmGuide) {
        Rows out = {language,     equalizer, c.voxPhone,    c.voxIntercom, c.bluetoothTandelwise,
                    c.hdIntercom, c.hdVoice, c.voicePrompt, c.sidetone,    c.hush};
        if (fmGuide) out.push_back(c.fmGuide);
        return Concat(out, {c.voxLevel, c.smartVolume, c.blendVolume, c.blendSensitivity});
    };
    // For 0x3170 and 0x3217 the getter gives the Czech and Brazilian Portuguese codes 11 and 12 as positions 9 and
    // 10 of the Czech list, which their settings lists offer; the codes themselves show the same names.
    const BackupRow czech =
        LanguageOf(t::HeadsetLanguageTable, Get(&D::GetHeadsetLanguage), CzechElevenLanguageList,
                   {{11, 11, Row(CzechElevenLanguageList, 9)}, {12, 12, Row(CzechElevenLanguageList, 10)}});
    const BackupRow music = Equalizer(Get(&D::GetAudioEqualizer), MusicEqualizerList);
    table.Add({0x3170, 0x3217}, rows(czech, c.equalizer, true));
    // 0x3211 shows the music equalizer's names; 0x3215, whose settings list offers the five-band equalizer, its names.
    table.Add({0x3211}, rows(c.headsetLanguage, music, false));
    table.Add({0x3215}, rows(c.headsetLanguage, c.equalizer, false));
    table.Add({0x3134, 0x3162, 0x3900, 0x3260, 0x3212, 0x3216, 0x3210, 0x3218, 0x3221, 0x3214, 0x3132},
              rows(c.headsetLanguage, c.equalizer, true));
    // 0x3264 always offers the music equalizer in its settings list, as 0x3232 does.
    table.Add({0x3264, 0x32640, 0x3156, 0x3213, 0x3232, 0x3240}, rows(c.headsetLanguage, music, true));
    table.Add({0x3148, 0x3154}, rows(c.unitLanguage, c.equalizer, true));
}

void AddZvekIntercomBackups(BackupTable& table) {
    const BitRows c;
    // The language pack without Russian: 6 "Chinese" .. 10 "Czech".
    const BackupRow language = LanguageOf(t::UnitLanguageTable, Get(&D::GetHeadsetLanguage), LanguagePack0List);
    const Rows a = {language,          c.equalizer, c.voxPhone,    c.voxIntercom, c.bluetoothTandelwise,
                    c.hdIntercom,      c.hdVoice,   c.voicePrompt, c.sidetone,    c.hush,
                    c.fmGuide,         c.voxLevel,  c.smartVolume, c.blendVolume, c.blendSensitivity,
                    c.advancedFeatures};
    table.Add({0x3320}, a);
    Rows b = a;
    b.insert(b.begin() + 1, c.wordOneAccessory);
    table.Add({0x3310, 0x3330}, b);
    // 0x3116 follows the firmware of the connected device: Guest Mode went with 2.0.
    const OlderIntercomRows r = MakeOlderIntercomRows();
    table.Add({0x3116}, r.u16).From(2, 0).OfConnectedDevice();
    table.Add({0x3116}, r.l17);
}

}  // namespace zt::settings
