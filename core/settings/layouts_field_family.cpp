// Layouts of the headsets whose on/off settings are fields of the record, sent to the device in the feature
// word. Where a layout shows Tandelwise™, Audio Source Priority, HD Voice and HD Intercom are disabled while it
// is on.
#include "core/settings/row_builders.h"

namespace zt::settings {

using namespace rows;
using namespace rows::flags;

namespace {

// Differs from headsetLanguage in both label and help text; the default list has eleven languages.
RowDef unitLanguage(ComboItems items = ElevenLanguageList) {
    return Language(t::UnitLanguageTable, &t::GetInfoUnitLanguage, items);
}
RowDef headsetLanguage() { return Language(t::HeadsetLanguageTable, &t::GetInfoHeadsetLanguageVoiceCommand); }

// The rows of the 0x33xx and 0x559x headsets; withEqualizer puts the equalizer first.
Rows blendRows(bool withEqualizer) {
    // The result has nine rows, ten with the equalizer, as BlendGroup contributes four. Callers
    // cut it by count with First, so adding or moving a row here means checking those counts.
    Rows r = Concat({VoxPhone(), VoxIntercom()}, BlendGroup());
    r = Concat(r, {headsetLanguage(), VoicePrompt(), FmStationGuide()});
    return withEqualizer ? InsertAt(r, 0, Equalizer3()) : r;
}

// 0x5424 .. 0x5434, 0x5426, 0x5520, 0x6112, 0x6114: VOX sensitivity and smart volume in the word pairs.
void addZandrelHeadsets(LayoutTable& table) {
    // Seven rows: three plus the four of BlendGroup. The insertion positions below count on this.
    const Rows head = Concat({AudioBoost(), VoxPhone(), VoxIntercom()}, BlendGroup());
    const Rows p = Concat(head, {ZandrelVoxSensitivity(), JovrakVolume(), VoicePrompt(), Sidetone(), MirrowendHush()});
    // Positions count from 0: seven rows of head, VOX sensitivity, volume and Voice Prompt fill 0
    // to 9, so 10 puts FM Station Guide right after Voice Prompt.
    const Rows pf = InsertAt(p, 10, FmStationGuide());
    // The entry for a hidden FM radio must come before the plain one. The plain entry does not
    // test the FM state and would otherwise match first, showing the FM row in both cases. The
    // same pairing recurs throughout this file.
    table.Add({0x5426}, p).FmHidden();
    table.Add({0x5426}, pf);
    const std::vector<int> group = {0x5424, 0x5434, 0x5430, 0x5432, 0x5428};
    // The language row goes in after the FM row has been placed; the other way round, position 10
    // would fall one row too early.
    table.Add(group, InsertAt(p, 0, unitLanguage())).FmHidden();
    table.Add(group, InsertAt(pf, 0, unitLanguage()));

    const Rows q1 = {AudioBoost(),  VoxPhone(),        VoxIntercom(), ZandrelVoxSensitivity(),
                     VoicePrompt(), HighQualityA2dp(), Sidetone(),    MirrowendHush()};
    // Position 3 is right after VOX Intercom, which moves every later row of q1 down by one.
    const Rows q2 = InsertAt(q1, 3, HdIntercom());
    const Rows q4 = Concat(head, {ZandrelVoxSensitivity(), VoicePrompt(), Sidetone(), MirrowendHush()});
    // Without the volume row of p, the place after Voice Prompt is 9 instead of 10.
    const Rows q5 = InsertAt(q4, 9, FmStationGuide());
    // Firmware 1.0 gets q1, 1.1 and 1.2 get q2, and 1.3 up to 2.0 adds the FM row at 6, between
    // Voice Prompt and High Quality A2DP. The FM state is tested only from 2.0.
    table.Add({0x5520}, q1).Below(1, 1);
    table.Add({0x5520}, q2).Below(1, 3);
    table.Add({0x5520}, InsertAt(q2, 6, FmStationGuide())).Below(2, 0);
    table.Add({0x5520}, q4).FmHidden();
    table.Add({0x5520}, q5);
    table.Add({0x6112}, q5);
    table.Add({0x6114}, Replace(q1, S::kHighQualityA2dp, FmStationGuide()));
}

// 0x3300, 0x5534, 0x5590: a language or equalizer combo first.
void addLanguageHeadsets(LayoutTable& table) {
    const Rows blend = Concat({VoxPhone(), VoxIntercom()}, BlendGroup());
    table.Add({0x3300},
              Concat(Concat({unitLanguage(), Equalizer3()}, blend), {VoicePrompt(), Sidetone(), MirrowendHush()}));
    // Equalizer, two VOX rows, four blend rows, language and Voice Prompt make nine rows, followed
    // by Sidetone and Mirrowend Hush. Hence 9 both as the insertion point for 0x5534 and as the
    // cut for 0x5590.
    const Rows s =
        Concat(Concat({Equalizer3()}, blend), {headsetLanguage(), VoicePrompt(), Sidetone(), MirrowendHush()});
    table.Add({0x5534}, s).FmHidden();
    table.Add({0x5534}, InsertAt(s, 9, FmStationGuide()));
    table.Add({0x5590}, First(s, 9)).FmHidden();
    // 0x5590 ends with FM Station Guide, since the cut at nine has dropped Sidetone and Mirrowend
    // Hush.
    table.Add({0x5590}, Concat(First(s, 9), {FmStationGuide()}));
}

// 0x3340 and 0x3341: the language list follows the recognised device's language pack; HD Speaker Accessory
// (basic word 1 bit 13, 0x3340 only) frees the equalizer, Advanced features is bit 12.
void addUnitLanguageHeadsets(LayoutTable& table) {
    const Binding accessory = Bits(1, 13);
    // The three packs cover each value but kAny, so a device's pack selects exactly one entry. A
    // value added to LangPack needs a line here too, or its devices match no layout.
    const std::pair<LangPack, ComboItems> packs[] = {
        {LangPack::k0, LanguagePack0List}, {LangPack::k1, LanguagePack1List}, {LangPack::kOther, OtherPackList}};
    for (const auto& [pack, list] : packs) {
        // Built anew for each pack because the language list is part of the row itself.
        const Rows rows3340 =
            Concat(Concat({Check(S::kHdSpeakerAccessory, t::HdSpeakerAccessoryTable, accessory, kOn,
                                 Help(&t::GetInfoHdSpeakerAccessory, 180)),
                           DisabledBy(Equalizer3(), WhileClear(accessory)), VoxPhone(), VoxIntercom()},
                          BlendGroup()),
                   {Language(t::UnitLanguageTable, &t::GetInfoHeadsetLanguageVoiceCommand, list), VoicePrompt(),
                    Check(S::kAdvancedFeatures, t::AdvancedFeaturesTable, Bits(1, 12), kOn,
                          Help(&t::GetInfoAdvancedFeatures, 240))});
        table.Add({0x3340}, rows3340).Pack(pack);
        table.Add({0x3341}, Without(rows3340, S::kHdSpeakerAccessory)).Pack(pack);
    }
}

// 0x3400 .. 0x3085 and 0x6310 .. 0x6340, 0x3070, 0x3080: short lists.
void addShortLists(LayoutTable& table) {
    // The base for the two entries below, which only drop the equalizer; a change here reaches all
    // of these products.
    const Rows r3400 = {Equalizer3(), VoxPhone(), HdVoice(), HdIntercom(true), headsetLanguage(), VoicePrompt()};
    table.Add({0x3400}, r3400);
    table.Add({0x4023, 0x6322}, Without(r3400, S::kAudioEqualizer));
    table.Add({0x3052, 0x3072, 0x3082}, Without(r3400, S::kAudioEqualizer));
    table.Add({0x6038, 0x6039}, {AudioBoost(), HdIntercom(true), Sidetone(), MirrowendHush(), KestlynDorrow(),
                                 Check(S::kAutoOff, t::AutoOffTable, Bits(1, 11), kOn, Help(&t::GetInfoAutoOff, 180)),
                                 Check(S::kSimpleUserInterface, t::SimpleUserInterfaceTable, Bits(1, 10), kOn,
                                       Help(&t::GetInfoSimpleUserInterface, 130)),
                                 VoxPhone(), ZandrelVoxSensitivity(&t::GetInfoVoxSensitivityShort), VoicePrompt(),
                                 Combo(S::kHeadsetLanguage, t::HeadsetLanguageTable, Bits(1, 4, 4), EightLanguageList,
                                       0, Help(&t::GetInfoUnitLanguage, 180))});
    table.Add({0x3085}, {headsetLanguage(), VoicePrompt()});

    const Rows r6310 = {unitLanguage(), VoicePrompt()};
    table.Add({0x6310, 0x6340}, r6310);
    table.Add({0x3080}, Concat(r6310, {Sidetone()}));
    // With the FM radio hidden the list equals that of 0x3080; otherwise FM Station Guide stands
    // before Sidetone.
    table.Add({0x3070}, Concat(r6310, {Sidetone()})).FmHidden();
    table.Add({0x3070}, Concat(r6310, {FmStationGuide(), Sidetone()}));
    table.Add({0x6320, 0x6335, 0x6330},
              {unitLanguage(), VoxPhone(), HdVoice(false), HdIntercom(), VoicePrompt(), MirrowendHush()});
}

// 0x5526, 0x5720, 0x5610 .. 0x5621, 0x5530, 0x5532, 0x5550: lists that start with Audio Boost and grow with the
// firmware.
void addAudioBoostHeadsets(LayoutTable& table) {
    const Rows vox = {AudioBoost(), VoxPhone(), VoxIntercom()};
    const Rows c = Concat(vox, {HdIntercom(), ZandrelVoxSensitivity(), VoicePrompt(), FmStationGuide(),
                                HighQualityA2dp(), Sidetone(), MirrowendHush()});
    const Rows d = Concat(Concat(vox, BlendGroup()),
                          {ZandrelVoxSensitivity(), VoicePrompt(), FmStationGuide(), Sidetone(), MirrowendHush()});
    const Rows e = Concat(vox, {VoicePrompt(), HighQualityA2dp(), Sidetone(), MirrowendHush()});
    // Position 3 follows the three rows of vox, so HD Intercom lands just before Voice Prompt.
    const Rows f = InsertAt(e, 3, HdIntercom());
    const Rows g = Concat(Concat(vox, BlendGroup()), {VoicePrompt(), FmStationGuide(), Sidetone(), MirrowendHush()});
    const Rows h = Concat(vox, {HdVoice(false), HdIntercom(), VoicePrompt(), FmStationGuide(), HighQualityA2dp(),
                                Sidetone(), MirrowendHush()});
    table.Add({0x5526}, c).Below(2, 0);
    table.Add({0x5526}, d);
    table.Add({0x5720}, c);
    const std::vector<int> group = {0x5610, 0x5611, 0x5612, 0x5620, 0x5621};
    table.Add(group, e).Below(1, 1);
    table.Add(group, f).Below(2, 0);
    table.Add(group, g);
    table.Add({0x5530}, f).Below(1, 4);
    table.Add({0x5530}, h).Below(2, 0);
    // Firmware 2.0 takes g whatever the FM state, because this entry comes before the FM test.
    // From 2.1 on, the next two entries decide by that state.
    table.Add({0x5530}, g).Below(2, 1);
    table.Add({0x5530}, Without(g, S::kFmStationGuide)).FmHidden();
    table.Add({0x5530}, g);
    table.Add({0x5532}, h);
    const Rows i = {AudioBoost(), HdIntercom(), VoicePrompt(), FmStationGuide(), HighQualityA2dp(), MirrowendHush()};
    table.Add({0x5550}, i).Below(1, 2);
    table.Add({0x5550}, Without(i, S::kHdIntercom)).Below(2, 0);
    table.Add({0x5550}, {AudioBoost(), Tandelwise(), AudioSourcePriority(), HdVoice(), VoicePrompt(), FmStationGuide(),
                         MirrowendHush()});
}

// 0x5580, 0x5570, 0x5576: HD Speaker Accessory (basic word 1 bit 9) switches Audio Boost off and disables it,
// and frees the equalizer. For 0x5570 the hardware variant 2 locks both check boxes.
void addAccessoryHeadsets(LayoutTable& table) {
    const Rows l = {AudioBoost(),     VoxPhone(),        VoxIntercom(), HdIntercom(),   VoicePrompt(),
                    FmStationGuide(), HighQualityA2dp(), Sidetone(),    MirrowendHush()};
    // Leaves Audio Boost out on purpose of position: g puts it first, while the accessory layouts
    // append it after Mirrowend Hush with a disabling condition. Including it here would show it
    // twice.
    const Rows audio = Concat(Concat({VoxPhone(), VoxIntercom()}, BlendGroup()),
                              {VoicePrompt(), FmStationGuide(), Sidetone(), MirrowendHush()});
    const Rows g = InsertAt(audio, 0, AudioBoost());
    const Binding accessory = Codec(&D::GetHdSpeakerAccessory, &D::SetHdSpeakerAccessory);
    // The effect is part of the row, so every layout that reuses hdsa also switches Audio Boost
    // off.
    const RowDef hdsa = WithEffect(Check(S::kHdSpeakerAccessory, t::HdSpeakerAccessoryTable, accessory, kOn,
                                         Help(&t::GetInfoHdSpeakerAccessory, 160)),
                                   Effect::kSwitchAudioBoostOff);
    const RowDef equalizer = DisabledBy(Equalizer3(), WhileClear(accessory));
    const Rows m5580 = Concat(audio, {DisabledBy(AudioBoost(), WhileSet(accessory)), hdsa, equalizer});
    // Always(2) is the lock for hardware variant 2, added to both check boxes. The equalizer has
    // no such lock and depends on the accessory setting alone.
    const Rows m5570 = Concat(
        audio, {DisabledBy(AudioBoost(), {WhileSet(accessory, 0), Always(2)}), DisabledBy(hdsa, Always(2)), equalizer});
    // Firmware 1.9 gets l, 2.0 up to 2.5 gets g, and the accessory rows begin at 2.6. For 0x5570
    // they begin at 1.4.
    table.Add({0x5580}, l).Below(2, 0);
    table.Add({0x5580}, g).Below(2, 6);
    table.Add({0x5580}, m5580);
    table.Add({0x5570}, g).Below(1, 4);
    table.Add({0x5570}, Without(m5570, S::kFmStationGuide)).FmHidden();
    table.Add({0x5570}, m5570);
    table.Add({0x5576},
              InsertAt(g, 0,
                       Check(S::kAutoStartRecording, t::AutoStartRecordingTable, Field(&D::m_nAutoStartRecording), kOff,
                             Help(&t::GetInfoAutoStartRecording, 160))));
}

// Takes prefixes of two lists that differ only by the leading equalizer, so the same cut is one
// higher in b: First(a, 8) and First(b, 9) both end at Voice Prompt and drop just FM Station
// Guide.
void addBlendHeadsets(LayoutTable& table) {
    const Rows a = blendRows(false);
    const Rows b = blendRows(true);
    table.Add({0x3350, 0x3360}, First(a, 8));
    table.Add({0x3370}, a);
    // 0x5595: the equalizer rows without the language row and FM Station Guide.
    table.Add({0x5595}, Concat(First(b, 7), {VoicePrompt()}));
    // 0x6900 and 0x5440 .. 0x5445 show the rows of 0x5591 and 0x5593.
    const std::vector<int> equalizerFirst = {0x5591, 0x5593, 0x6900, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444, 0x5445};
    table.Add(equalizerFirst, First(b, 9)).FmHidden();
    table.Add(equalizerFirst, b);
    table.Add({0x5592, 0x5594}, First(a, 8)).FmHidden();
    table.Add({0x5592, 0x5594}, a);
}

}  // namespace

// No product occurs in more than one of these functions, so their order does not affect which
// layout is found. The order of entries inside each function does. A product added to two of them
// would take the earlier match.
void AddFieldFamilyLayouts(LayoutTable& table) {
    addZandrelHeadsets(table);
    addLanguageHeadsets(table);
    addShortLists(table);
    addBlendHeadsets(table);
    addUnitLanguageHeadsets(table);
    addAudioBoostHeadsets(table);
    addAccessoryHeadsets(table);
}

}  // namespace zt::settings
