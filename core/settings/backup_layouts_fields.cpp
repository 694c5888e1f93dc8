// Backup rows of the headsets whose settings are the record's feature values (the integers the settings archive
// keeps under their own keys), with a few word getters.
#include "core/settings/backup_builders.h"

namespace zt::settings {

using namespace backup;

namespace {

// Row lists are built from copies of the shared rows in c, and their order is the order of the
// rows in the list. Without finds a row by the address of its label table, so it must be given the
// very table the row was built with.
void addVoxLevelFamily(BackupTable& table, const FieldRows& c) {
    // 0x6028 .. 0x6036: row 0 is the plain "Tandelwise" label over the Sorvane Blend value.
    const Rows units = {OnOff(t::Tandelwise2Table, Field(&D::m_nSorvaneBlend)),
                        c.kestlyn,
                        OnOff(t::AutoOnOffTable, Field(&D::m_nAutoOnOff)),
                        c.audioBoost,
                        c.voxPhone,
                        c.voxIntercom,
                        c.hdIntercom,
                        c.voxLevel,
                        c.voicePrompt,
                        c.sidetone,
                        c.hush};
    table.Add({0x6028, 0x6030, 0x6032, 0x6036}, units);
    // Concat works on its own copy of units, so the brake-light rows do not reach the four
    // products above: 0x6034 gets 11 + 2 = 13 rows.
    table.Add({0x6034},
              Concat(units, {c.essConfiguration, c.essSensitivity}));
    // 0x6018 follows the firmware of the connected device: Kestlyn Dorrow came with 1.1.
    const Rows r6018 = {c.kestlyn, c.audioBoost, c.voxPhone,  c.voxIntercom, c.hdIntercom,
                        c.voxLevel, c.voicePrompt, c.a2dp, c.sidetone,  c.hush};
    // Firmware 1.1 and later gets all ten rows, anything older the nine without Kestlyn Dorrow.
    // The bounded entry stands ahead of the unbounded one for the same product; keep that order
    // here and in the families below.
    table.Add({0x6018}, r6018).From(1, 1).OfConnectedDevice();
    table.Add({0x6018}, Without(r6018, t::KestlynDorrowTable));
    table.Add({0x6020, 0x6022, 0x6024}, {c.kestlyn, c.voxPhone, c.voxLevel, c.voicePrompt, c.sidetone, c.hush});
}

// Families with a language row, and their relatives. Variants are derived from one full list by
// removing rows, so a row added to d also reaches 0x5426, while one added to i reaches only
// 0x5534.
void addLanguageFamily(BackupTable& table, const FieldRows& c) {
    const Rows d = {c.unitLanguage, c.audioBoost, c.voxPhone,    c.voxIntercom, c.tandelwise,
                    c.sourcePriority, c.hdVoice,  c.hdIntercom,  c.voxLevel,    c.jovrakVolume,
                    c.voicePrompt,  c.fmGuide,    c.sidetone,    c.hush};
    // Kept in one vector so that the entry with the FM row and the one without it cover the same
    // products.
    const std::vector<int> dProducts = {0x5424, 0x5428, 0x5430, 0x5432, 0x5434};
    // An entry marked FmHidden carries no FM Station Guide row: 13 rows here against the 14 of d.
    table.Add(dProducts, Without(d, t::FmStationGuideTable)).FmHidden();
    table.Add(dProducts, d);
    const Rows e = Without(d, t::UnitLanguageTable);
    table.Add({0x5426}, Without(e, t::FmStationGuideTable)).FmHidden();
    table.Add({0x5426}, e);
    table.Add({0x3300}, {c.unitLanguage, c.equalizer, c.voxPhone, c.voxIntercom, c.tandelwise, c.sourcePriority,
                         c.hdVoice, c.hdIntercom, c.voicePrompt, c.sidetone, c.hush});

    // The 0x5520 bounds rise from entry to entry: 1.1, 1.3, 2.0, then none. Firmware 1.2 lies
    // below both 1.3 and 2.0, so the lowest bound that fits has to come first; it gives 1.2 the
    // nine rows with HD Intercom but without the FM Station Guide.
    table.Add({0x5520}, {c.audioBoost, c.voxPhone, c.voxIntercom, c.voxLevel, c.voicePrompt, c.a2dp, c.sidetone,
                         c.hush})
        .Below(1, 1);
    table.Add({0x5520}, {c.audioBoost, c.voxPhone, c.voxIntercom, c.hdIntercom, c.voxLevel, c.voicePrompt, c.a2dp,
                         c.sidetone, c.hush})
        .Below(1, 3);
    table.Add({0x5520}, {c.audioBoost, c.voxPhone, c.voxIntercom, c.hdIntercom, c.voxLevel, c.voicePrompt,
                         c.fmGuide, c.a2dp, c.sidetone, c.hush})
        .Below(2, 0);
    // From 2.0 on, 0x5520 loses the A2DP row and gains Tandelwise, source priority and HD Voice.
    // 0x6112 has this list for any firmware.
    table.Add({0x5520, 0x6112}, {c.audioBoost, c.voxPhone, c.voxIntercom, c.tandelwise, c.sourcePriority, c.hdVoice,
                                 c.hdIntercom, c.voxLevel, c.voicePrompt, c.fmGuide, c.sidetone, c.hush});
    table.Add({0x6114},
              {c.audioBoost, c.voxPhone, c.voxIntercom, c.voxLevel, c.voicePrompt, c.fmGuide, c.sidetone, c.hush});
    // headsetLanguage reads the same word as unitLanguage and differs only in its label. This list
    // has neither Audio Boost nor a VOX level.
    const Rows i = {c.equalizer,  c.voxPhone,   c.voxIntercom,     c.tandelwise, c.sourcePriority, c.hdVoice,
                    c.hdIntercom, c.headsetLanguage, c.voicePrompt, c.fmGuide,   c.sidetone,       c.hush};
    table.Add({0x5534}, Without(i, t::FmStationGuideTable)).FmHidden();
    table.Add({0x5534}, i);
}

// Products here mostly differ by firmware steps. Lists used by more than one product are named, so
// a change to e touches 0x5526 and 0x5720, and a change to i touches the 0x56xx group and two of
// the 0x5580 entries.
void addSeparateValueFamily(BackupTable& table, const FieldRows& c) {
    table.Add({0x6310, 0x6340}, {c.unitLanguage, c.voicePrompt});
    const Rows b = {c.unitLanguage, c.voicePrompt, c.sidetone};
    table.Add({0x3080}, b);
    // The same three rows serve 0x3080 at all times and 0x3070 only while FM is hidden; otherwise
    // 0x3070 shows the FM row between the voice prompt and the sidetone.
    table.Add({0x3070}, b).FmHidden();
    table.Add({0x3070}, {c.unitLanguage, c.voicePrompt, c.fmGuide, c.sidetone});
    table.Add({0x6320, 0x6335, 0x6330}, {c.unitLanguage, c.voxPhone, c.hdVoice, c.hdIntercom, c.voicePrompt, c.hush});

    const Rows e = {c.audioBoost, c.voxPhone,    c.voxIntercom, c.hdIntercom, c.voxLevel,
                    c.voicePrompt, c.fmGuide, c.a2dp,        c.sidetone,   c.hush};
    table.Add({0x5526}, e).Below(2, 0);
    table.Add({0x5720}, e);
    // Reached by 0x5526 from firmware 2.0: the A2DP row gives way to Tandelwise, source priority
    // and HD Voice.
    table.Add({0x5526}, {c.audioBoost, c.voxPhone, c.voxIntercom, c.tandelwise, c.sourcePriority, c.hdVoice,
                         c.hdIntercom, c.voxLevel, c.voicePrompt, c.fmGuide, c.sidetone, c.hush});

    const std::vector<int> g = {0x5610, 0x5611, 0x5612, 0x5620, 0x5621};
    // Firmware 1.0 is below both 1.1 and 2.0, so this shorter list must precede the next one,
    // which adds HD Intercom. From 2.0 the group uses i.
    table.Add(g, {c.audioBoost, c.voxPhone, c.voxIntercom, c.voicePrompt, c.a2dp, c.sidetone, c.hush}).Below(1, 1);
    table.Add(g, {c.audioBoost, c.voxPhone, c.voxIntercom, c.hdIntercom, c.voicePrompt, c.a2dp, c.sidetone, c.hush})
        .Below(2, 0);
    const Rows i = {c.audioBoost, c.voxPhone,    c.voxIntercom, c.tandelwise, c.sourcePriority, c.hdVoice,
                    c.hdIntercom, c.voicePrompt, c.fmGuide,     c.sidetone,   c.hush};
    table.Add(g, i);
    table.Add({0x5580}, {c.audioBoost, c.voxPhone, c.voxIntercom, c.hdIntercom, c.voicePrompt, c.fmGuide, c.a2dp,
                         c.sidetone, c.hush})
        .Below(2, 0);
    table.Add({0x5580}, i).Below(2, 6);
    // Removing Audio Boost and appending it again moves it from the top to just behind Hush. With
    // the two new rows after it, the 11 rows of i become 13.
    table.Add({0x5580}, Concat(Without(i, t::AudioBoostTable),
                               {c.audioBoost, OnOff(t::HdSpeakerAccessoryTable, Get(&D::GetHdSpeakerAccessory)),
                                c.equalizer}));
}

// The newer list b is derived from a: Audio Boost moves behind Hush, followed by the HD speaker
// accessory and the equalizer. A row added to a therefore appears in b too, and in the entries of
// 0x5570, 0x5576 and 0x5530.
void addSpeakerAccessoryFamily(BackupTable& table, const FieldRows& c) {
    const Rows a = {c.audioBoost, c.voxPhone,    c.voxIntercom, c.tandelwise, c.sourcePriority, c.hdVoice,
                    c.hdIntercom, c.voicePrompt, c.fmGuide,     c.sidetone,   c.hush};
    const Rows b = Concat(Without(a, t::AudioBoostTable),
                          {c.audioBoost, OnOff(t::HdSpeakerAccessoryTable, Get(&D::GetHdSpeakerAccessory)),
                           c.equalizer});
    table.Add({0x5570}, a).Below(1, 4);
    table.Add({0x5570}, Without(b, t::FmStationGuideTable)).FmHidden();
    table.Add({0x5570}, b);
    // The extra row goes first, ahead of Audio Boost, and is of the OffOn kind like that row, not
    // OnOff.
    table.Add({0x5576}, Concat({OffOn(t::AutoStartRecordingTable, Field(&D::m_nAutoStartRecording))}, a));
    const Rows d = {c.audioBoost, c.voxPhone,    c.voxIntercom, c.hdVoice,  c.hdIntercom,
                    c.voicePrompt, c.fmGuide, c.a2dp,        c.sidetone, c.hush};
    // 0x5530 below 1.4 has eight rows: the ten of d less HD Voice and the FM Station Guide.
    table.Add({0x5530}, Without(Without(d, t::HdVoiceTable), t::FmStationGuideTable)).Below(1, 4);
    table.Add({0x5530}, d).Below(2, 0);
    // This entry has no FM condition and stands before the FmHidden one, so firmware 2.0 keeps the
    // FM row either way; hiding it takes effect from 2.1.
    table.Add({0x5530}, a).Below(2, 1);
    table.Add({0x5530}, Without(a, t::FmStationGuideTable)).FmHidden();
    table.Add({0x5530}, a);
    table.Add({0x5532}, d);
    const Rows e = {c.audioBoost, c.hdIntercom, c.voicePrompt, c.fmGuide, c.a2dp, c.hush};
    table.Add({0x5550}, e).Below(1, 2);
    table.Add({0x5550}, {c.audioBoost, c.tandelwise, c.sourcePriority, c.hdVoice, c.voicePrompt, c.fmGuide, c.hush})
        .From(2, 0);
    // The unbounded entry covers the middle range: firmware 1.5 is neither below 1.2 nor from 2.0,
    // and gets e without HD Intercom.
    table.Add({0x5550}, Without(e, t::HdIntercomTable));
}

}  // namespace

// The four families name no product in common, so the order of these calls does not matter; the
// order of entries inside each family does.
void AddFieldFamilyBackups(BackupTable& table) {
    const FieldRows c;
    addVoxLevelFamily(table, c);
    addLanguageFamily(table, c);
    addSeparateValueFamily(table, c);
    addSpeakerAccessoryFamily(table, c);
}

// 0x5510: the audio values, then the camera and its sound-recording sources.
void AddCameraBackups(BackupTable& table) {
    const FieldRows c;
    const BackupRow photo = Choice(t::PhotoModeTable, Get(&D::GetPhotoMode), {{0, 0, Single(t::SingleShotTable)}},
                                   Single(t::BurstShotTable));
    // The text for 0 is the row's own label. Any other value reads as time-lapse, so a stored 2
    // shows time-lapse here but loop recording in threeModes.
    const BackupRow twoModes = Choice(t::VideoModeTable, Get(&D::GetVideoMode), {{0, 0, Single(t::VideoModeTable)}},
                                      Single(t::TimelapseModeTable));
    const BackupRow threeModes =
        Choice(t::VideoModeTable, Get(&D::GetVideoMode),
               {{0, 0, Single(t::VideoModeTable)}, {1, 1, Single(t::TimelapseModeTable)}},
               Single(t::LoopRecordingModeTable));
    const BackupRow resolution =
        Choice(t::VideoResolutionTable, Get(&D::GetVideoResolution),
               {{0, 0, Single(t::Video1080p30fpsTable)}, {1, 1, Single(t::Video720p60fpsTable)}},
               Single(t::Video720p30fpsTable));
    const BackupRow timelapse = Choice(t::TimelapseIntervalTable, Get(&D::GetTimelapseInterval),
                                       {{0, 0, Single(t::Interval1SecTable)}}, Single(t::Interval10SecsTable));
    // Both interval rows share one coding: 0 is 1 minute, 1 is 3 minutes, and any other value 5
    // minutes. The getter is passed as a member pointer, so only label and source differ.
    auto interval = [](const t::LocalizedTextTable& label, int (D::*get)() const) {
        return Choice(label, Get(get), {{0, 0, Single(t::Interval1MinTable)}, {1, 1, Single(t::Interval3MinsTable)}},
                      Single(t::Interval5MinsTable));
    };
    // Levels count from 0 here, unlike the ESS sensitivity, which counts from 1: a stored 1 is the
    // second level here and the first there.
    const BackupRow gain =
        Choice(t::VideoMicrophoneGainTable, Get(&D::GetVideoMicrophoneGain),
               {{0, 0, Row(ThreeLevelList, 0)}, {1, 1, Row(ThreeLevelList, 1)}}, Row(ThreeLevelList, 2));
    const Rows recording = {
        OnOff(t::DateCaptionTable, Get(&D::GetDateCaption)),
        OnOff(t::SpeakerSoundRecordingTable, Get(&D::GetSpeakerSoundRecording)),
        OnOff(t::SoundRecordingMusicTable, Get(&D::GetSoundRecordingMusic)),
        OnOff(t::SoundRecordingFmRadioTable, Get(&D::GetSoundRecordingFmRadio)),
        OnOff(t::SoundRecordingIntercomTable, Get(&D::GetSoundRecordingIntercom)),
        OnOff(t::SoundRecordingPhoneTable, Get(&D::GetSoundRecordingPhone)),
        OnOff(t::AutoCameraSleepTable, Get(&D::GetAutoCameraSleep)),
    };
    // The camera part from firmware 2.0 on: seven rows, then the seven of recording.
    const Rows camera = Concat({photo, threeModes, resolution, timelapse,
                                interval(t::VideoTaggingIntervalTable, &D::GetVideoTaggingInterval),
                                interval(t::LoopRecordingIntervalTable, &D::GetLoopRecordingInterval), gain},
                               recording);
    // Below 2.0 there are only two video modes and no interval or gain rows: 7 + 4 + 7 = 18 rows.
    // The later entries keep the camera part whole and vary just the audio rows in front of it.
    table.Add({0x5510}, Concat({c.audioBoost, c.voxPhone, c.voxIntercom, c.voicePrompt, c.a2dp, c.sidetone, c.hush,
                                photo, twoModes, resolution, timelapse},
                               recording))
        .Below(2, 0);
    table.Add({0x5510}, Concat({c.audioBoost, c.voxPhone, c.voxIntercom, c.hdIntercom, c.voicePrompt, c.a2dp,
                                c.sidetone, c.hush},
                               camera))
        .Below(2, 2);
    table.Add({0x5510}, Concat({c.audioBoost, c.voxPhone, c.voxIntercom, c.hdIntercom, c.voicePrompt, c.fmGuide,
                                c.a2dp, c.sidetone, c.hush},
                               camera))
        .Below(3, 0);
    table.Add({0x5510}, Concat({c.audioBoost, c.voxPhone, c.voxIntercom, c.tandelwise, c.sourcePriority, c.hdVoice,
                                c.hdIntercom, c.voicePrompt, c.fmGuide, c.sidetone, c.hush},
                               camera));
}

}  // namespace zt::settings
