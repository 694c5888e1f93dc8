// Layouts of the intercoms whose check boxes are single bits of basic words 0, 1, 3 and 4 (the 0x31xx and
// 0x32xx headsets). Their list is rebuilt after every check-box change, so a dependent cell always shows what
// the record now says.
#include "core/settings/row_builders.h"

namespace zt::settings {

using namespace rows;
using namespace rows::bits;

namespace {

RowDef hdIntercomUnlessBluetoothTandelwise() { return DisabledBy(HdIntercom(), WhileSet(Bits(1, 11))); }

// The older intercoms (0x3110, 0x3112, 0x3114, 0x3127, 0x3140, 0x3146): Bluetooth Intercom Tandelwise™ disables
// HD Intercom. unitLanguageHelp null leaves the language row out; guestMode adds the Guest Mode row.
Rows olderRows(std::string (*unitLanguageHelp)(int), bool guestMode) {
    Rows r;
    if (unitLanguageHelp) r.push_back(HeadsetLanguage(t::UnitLanguageTable, unitLanguageHelp));
    r = Concat(r, {AudioBoost(), VoxPhone(), VoxIntercom(), BluetoothIntercomTandelwise(),
                   hdIntercomUnlessBluetoothTandelwise(), VoicePrompt(), HighQualityA2dp(), Sidetone(), MirrowendHush(),
                   FmStationGuide()});
    if (guestMode) r.push_back(GuestMode());
    return Concat(
        r, {VoxSensitivity(), SmartVolumeControl(), BlendVolumeManagement(), BlendSensitivity(), VoiceCommand()});
}

// 0x3110 below firmware 1.1: no Bluetooth Intercom Tandelwise™, HD Intercom never disabled.
Rows firstRows() {
    return {AudioBoost(),      VoxPhone(),           VoxIntercom(),           HdIntercom(),       VoicePrompt(),
            HighQualityA2dp(), Sidetone(),           MirrowendHush(),         FmStationGuide(),   GuestMode(),
            VoxSensitivity(),  SmartVolumeControl(), BlendVolumeManagement(), BlendSensitivity(), VoiceCommand()};
}

// The rows of the newer firmware before the audio tail: the language row (when a help is given) and the
// settings from VOX Phone to Voice Command.
Rows laterRows(std::string (*unitLanguageHelp)(int)) {
    Rows r;
    if (unitLanguageHelp) r.push_back(HeadsetLanguage(t::UnitLanguageTable, unitLanguageHelp));
    return Concat(r, {VoxPhone(), VoxIntercom(), BluetoothIntercomTandelwise(), hdIntercomUnlessBluetoothTandelwise(),
                      VoicePrompt(), HighQualityA2dp(), Sidetone(), MirrowendHush(), FmStationGuide(), VoxSensitivity(),
                      SmartVolumeControl(), BlendVolumeManagement(), BlendSensitivity(), VoiceCommand()});
}

// HD Speaker Accessory (basic word 3 bit 10) between Audio Boost, which it switches off and disables, and the
// equalizer, which it frees. accessoryVariants: the variant rules of 0x3110 (0 follows the accessory, 2 always).
Rows accessoryTail(bool accessoryVariants) {
    const Binding accessory = Bits(3, 10);
    const RowDef boost = accessoryVariants ? DisabledBy(AudioBoost(), {WhileSet(accessory, 0), Always(2)})
                                           : DisabledBy(AudioBoost(), WhileSet(accessory));
    const RowDef hdsa =
        WithEffect(accessoryVariants ? DisabledBy(HdSpeakerAccessory(), Always(2)) : HdSpeakerAccessory(),
                   Effect::kSwitchAudioBoostOff);
    return {boost, hdsa,
            DisabledBy(
                Combo(S::kAudioEqualizer, t::AudioEqualizerTable, Codec(&D::GetAudioEqualizer2, &D::SetAudioEqualizer2),
                      FiveBandEqualizerList, 0, Help(&t::GetInfoAudioEqualizer, 270)),
                WhileClear(accessory))};
}

// 0x3112 from firmware 3.3: the Speakers row decides Audio Boost and the equalizer's items. Choosing a speaker
// turns the Audio Boost bit on; the row then shows it and takes no change.
Rows speakersTail() {
    const Binding speakers = Codec(&D::GetSpeakers2, &D::SetSpeakers2);
    return {DisabledBy(AudioBoost(), WhileSet(speakers)),
            WithEffect(
                Combo(S::kSpeakers, t::SpeakersTable, speakers, ThreeSpeakerList, 0, Help(&t::GetInfoSpeakers, 180)),
                Effect::kChoiceSetsAudioBoost),
            DisabledBy(ItemsWhile(Combo(S::kAudioEqualizer, t::AudioEqualizerTable,
                                        Codec(&D::GetAudioEqualizer2, &D::SetAudioEqualizer2), FiveBandEqualizerList, 0,
                                        Help(&t::GetInfoAudioEqualizerMusic, 270)),
                                  speakers, 1, MusicEqualizerList),
                       WhileClear(speakers))};
}

void addOlderIntercoms(LayoutTable& table) {
    const auto unit = &t::GetInfoUnitLanguage;
    const Rows b = olderRows(nullptr, true);
    const Rows g = olderRows(nullptr, false);
    const Rows f = Concat(laterRows(unit), accessoryTail(true));
    table.Add({0x3110}, firstRows()).Below(1, 1);
    table.Add({0x3110}, b).Below(2, 1);
    table.Add({0x3110}, olderRows(unit, true)).Below(3, 0);
    table.Add({0x3110}, olderRows(unit, false)).Below(3, 1);
    table.Add({0x3110}, Without(f, S::kFmStationGuide)).FmHidden();
    table.Add({0x3110}, f);
    table.Add({0x3146}, Concat(laterRows(&t::GetInfoHeadsetLanguage), accessoryTail(false)));
    table.Add({0x3140}, olderRows(unit, false));
    table.Add({0x3127}, b);
    // 0x3116: the older rows with the unit language; Guest Mode below firmware 2.0.
    table.Add({0x3116}, olderRows(unit, true)).Below(2, 0);
    table.Add({0x3116}, olderRows(unit, false));

    table.Add({0x3112, 0x3114}, firstRows()).Below(1, 1);
    table.Add({0x3112, 0x3114}, b).Below(3, 0);
    table.Add({0x3112}, g).Below(3, 1);
    const Rows h = Concat(laterRows(nullptr), accessoryTail(false));
    table.Add({0x3112}, h).Below(3, 3);
    table.Add({0x3112}, Concat(First(h, 14), speakersTail()));
    table.Add({0x3114}, g);
}

void addShortIntercoms(LayoutTable& table) {
    const Rows ch = {
        Combo(S::kChannelSetting, t::ChannelSettingTable, Codec(&D::GetChannelSetting, &D::SetChannelSetting),
              ChannelList, 1, Help(&t::GetInfoChannelSetting, 200)),
        VoicePrompt(), Sidetone(), MirrowendHush(), FmStationGuide()};
    table.Add({0x3128}, First(ch, 4)).FmHidden();
    table.Add({0x3128}, ch);
    const Rows lang = {HeadsetLanguage(t::UnitLanguageTable, &t::GetInfoUnitLanguage), VoicePrompt(), Sidetone(),
                       FmStationGuide(), VoiceCommand()};
    table.Add({0x3124, 0x3126, 0x3144}, Without(lang, S::kFmStationGuide)).FmHidden();
    table.Add({0x3124, 0x3126, 0x3144}, lang);
    table.Add({0x3152}, Without(lang, S::kFmStationGuide));
    const Rows unit = {Combo(S::kUnitLanguage, t::UnitLanguageTable, Codec(&D::GetUnitLanguage, &D::SetUnitLanguage),
                             ElevenLanguageList, 0, Help(&t::GetInfoUnitLanguage, 180)),
                       VoicePrompt(), FmStationGuide()};
    table.Add({0x3150}, First(unit, 2)).FmHidden();
    table.Add({0x3150}, unit);
}

// The newer intercoms. Bluetooth Intercom Tandelwise™, HD Intercom and HD Voice exclude each other: turning one
// on clears the other(s).
struct SpeakerSet {
    bool speakerRows = false;  // Tuvren Oskald Mic and Speakers (the speaker types 8 to 15)
    bool audioBoost = false;  // Audio Boost after the equalizer
    bool boostFollowsSpeakers = false;  // Audio Boost disabled while the Speakers value is 8
    bool voiceAssistant = false;
    bool fmGuide = true;
    bool bluetoothTandelwise = true;
    ComboItems languages = ElevenLanguageList;
    std::string (*languageHelp)(int) = &t::GetInfoHeadsetLanguageVoiceCommand;
    // The equalizer: its items, the Speakers value that switches it to the music list (-1 never), its help.
    ComboItems equalizerItems = FiveBandEqualizerList;
    int musicWhenSpeakers = -1;
    HelpDef equalizerHelp = Help(&t::GetInfoAudioEqualizer, 270);
};

Rows speakerRows(const SpeakerSet& s) {
    const Binding speakers = Codec(&D::GetSpeakers, &D::SetSpeakers);
    Rows r = {HeadsetLanguage(t::HeadsetLanguageTable, s.languageHelp, s.languages)};
    if (s.speakerRows) {
        r.push_back(Check(S::kTuvrenOskaldMic, t::TuvrenOskaldMicTable,
                          Values(&D::GetTuvrenOskaldMic, &D::SetTuvrenOskaldMic, 1, 0, -1, 8), kOn,
                          Help(&t::GetInfoTuvrenOskaldMic, 150)));
        RowDef speakerCombo =
            Combo(S::kSpeakers, t::SpeakersTable, speakers, TwoSpeakerList, 0, Help(&t::GetInfoSpeakers, 180));
        speakerCombo.readBias = 8;  // the setter stores the index plus 8
        r.push_back(speakerCombo);
    }
    RowDef equalizer = Combo(S::kAudioEqualizer, t::AudioEqualizerTable,
                             Codec(&D::GetAudioEqualizer, &D::SetAudioEqualizer), s.equalizerItems, 0, s.equalizerHelp);
    if (s.musicWhenSpeakers >= 0) equalizer = ItemsWhile(equalizer, speakers, s.musicWhenSpeakers, MusicEqualizerList);
    r.push_back(equalizer);
    if (s.audioBoost)
        r.push_back(s.boostFollowsSpeakers ? DisabledBy(AudioBoost(), WhileEquals(speakers, 8)) : AudioBoost());
    r = Concat(r, {VoxPhone(), VoxIntercom()});
    if (s.bluetoothTandelwise) r.push_back(ExclusiveBluetoothTandelwise());
    r = Concat(r, {ExclusiveHdIntercom(), ExclusiveHdVoice()});
    if (s.voiceAssistant) r.push_back(VoiceAssistant());
    r = Concat(r, {VoicePrompt(), Sidetone(), MirrowendHush()});
    if (s.fmGuide) r.push_back(FmStationGuide());
    return Concat(r, {VoxSensitivity(), SmartVolumeControl(), BlendVolumeManagement(), BlendSensitivity()});
}

// 0x3215: HD Speaker Accessory is the Speakers value 8; it disables Audio Boost and frees the equalizer.
Rows rows3215() {
    const Binding speakers = Codec(&D::GetSpeakers, &D::SetSpeakers);
    return {HeadsetLanguage(t::HeadsetLanguageTable, &t::GetInfoHeadsetLanguage),
            DisabledBy(AudioBoost(), WhileEquals(speakers, 8)),
            WithEffect(Check(S::kHdSpeakerAccessory, t::HdSpeakerAccessoryTable,
                             Values(&D::GetSpeakers, &D::SetSpeakers, 0, 2, 8, -1), kOn,
                             Help(&t::GetInfoHdSpeakerAccessory, 180)),
                       Effect::kSwitchAudioBoostOff),
            DisabledBy(
                Combo(S::kAudioEqualizer, t::AudioEqualizerTable, Codec(&D::GetAudioEqualizer, &D::SetAudioEqualizer),
                      FiveBandEqualizerList, 0, Help(&t::GetInfoAudioEqualizerMusic, 310)),
                WhileDiffers(speakers, 8)),
            VoxPhone(),
            VoxIntercom(),
            ExclusiveBluetoothTandelwise(false),
            DisabledBy(ExclusiveHdIntercom(), WhileSet(Bits(1, 11))),
            VoicePrompt(),
            Sidetone(),
            MirrowendHush(),
            FmStationGuide(),
            VoxSensitivity(),
            SmartVolumeControl(),
            BlendVolumeManagement(),
            BlendSensitivity()};
}

void addNewerIntercoms(LayoutTable& table) {
    const HelpDef music = Help(&t::GetInfoAudioEqualizerMusic, 310);
    // The short set follows the speakers read at recognition 0..7, the long set 8..15.
    auto shortSet = [](std::string (*help)(int)) {
        SpeakerSet s;
        s.languageHelp = help;
        s.musicWhenSpeakers = 1;
        return s;
    };
    auto longSet = [&](std::string (*help)(int)) {
        SpeakerSet s = shortSet(help);
        s.speakerRows = true;
        s.musicWhenSpeakers = 9;
        s.equalizerHelp = music;
        return s;
    };
    auto withoutGuide = [](SpeakerSet s) {
        s.fmGuide = false;
        return s;
    };
    auto withAssistant = [](SpeakerSet s) {
        s.audioBoost = true;
        s.voiceAssistant = true;
        return s;
    };
    const auto voiceCommand = &t::GetInfoHeadsetLanguageVoiceCommand;
    const auto plain = &t::GetInfoHeadsetLanguage;

    // The settings writer sends word 4 of 0x3211 and 0x3215 only from firmware 1.1 on: below it, the rows that
    // change that word (Tuvren Oskald Mic, Speakers, HD Speaker Accessory) are not offered.
    auto withoutWord4 = [](SpeakerSet s) {
        s.speakerRows = false;
        return s;
    };
    table.Add({0x3211}, speakerRows(withoutGuide(shortSet(plain)))).FmHidden().SpeakersHigh(false);
    table.Add({0x3211}, speakerRows(withoutWord4(withoutGuide(longSet(plain))))).FmHidden().SpeakersHigh().Below(1, 1);
    table.Add({0x3211}, speakerRows(withoutGuide(longSet(plain)))).FmHidden().SpeakersHigh();
    table.Add({0x3211}, speakerRows(shortSet(plain))).SpeakersHigh(false);
    table.Add({0x3211}, speakerRows(withoutWord4(longSet(plain)))).SpeakersHigh().Below(1, 1);
    table.Add({0x3211}, speakerRows(longSet(plain))).SpeakersHigh();
    table.Add({0x3215}, Without(rows3215(), S::kHdSpeakerAccessory)).Below(1, 1);
    table.Add({0x3215}, rows3215());

    const SpeakerSet f = withAssistant(shortSet(voiceCommand));
    const SpeakerSet g = withAssistant(longSet(voiceCommand));
    table.Add({0x3212, 0x3216}, speakerRows(f)).SpeakersHigh(false);
    table.Add({0x3212, 0x3216}, speakerRows(g)).SpeakersHigh();
    table.Add({0x3221}, speakerRows(g));
    SpeakerSet h = shortSet(voiceCommand);
    h.musicWhenSpeakers = -1;
    const std::vector<int> group = {0x3134, 0x3210, 0x3218, 0x3132};
    table.Add(group, speakerRows(h)).Below(1, 1);
    SpeakerSet fLater = f;
    fLater.equalizerHelp = music;
    table.Add(group, speakerRows(fLater)).SpeakersHigh(false);
    SpeakerSet gBoost = g;
    gBoost.boostFollowsSpeakers = true;
    table.Add(group, speakerRows(gBoost)).SpeakersHigh();

    SpeakerSet czech = shortSet(voiceCommand);
    czech.languages = CzechElevenLanguageList;
    table.Add({0x3217}, speakerRows(czech)).SpeakersHigh(false);
    SpeakerSet czechLong = longSet(voiceCommand);
    czechLong.languages = CzechElevenLanguageList;
    table.Add({0x3217}, speakerRows(czechLong)).SpeakersHigh();
    table.Add({0x3214}, speakerRows(shortSet(voiceCommand))).SpeakersHigh(false);
    table.Add({0x3214}, speakerRows(longSet(voiceCommand))).SpeakersHigh();

    // One row set each.
    SpeakerSet single;
    single.languages = CzechElevenLanguageList;
    table.Add({0x3170}, speakerRows(single));
    SpeakerSet b;
    b.equalizerItems = MusicEqualizerList;
    b.equalizerHelp = music;
    table.Add({0x3264, 0x3232}, speakerRows(withAssistant(b)));
    SpeakerSet a;
    a.languageHelp = plain;
    table.Add({0x3162, 0x3900}, speakerRows(a));
    SpeakerSet noBluetooth = a;
    noBluetooth.bluetoothTandelwise = false;
    table.Add({0x3260}, speakerRows(noBluetooth));
    SpeakerSet musicOnly;
    musicOnly.equalizerItems = MusicEqualizerList;
    musicOnly.equalizerHelp = Help(&t::GetInfoAudioEqualizerMusic2, 270);
    table.Add({0x3156, 0x3213, 0x3240}, speakerRows(musicOnly));
}

}  // namespace

void AddQuovLayouts(LayoutTable& table) {
    addOlderIntercoms(table);
    addShortIntercoms(table);
    addNewerIntercoms(table);
}

}  // namespace zt::settings
