// Layout of the camera headset 0x5510: an audio part on the record's feature flags, then the camera words.
#include "core/settings/row_builders.h"

namespace zt::settings {

using namespace rows;

namespace {

// One value per firmware range of the audio part. The ranges themselves exist only in
// AddCameraLayouts, so a new value here also needs an entry there, at the right place in the
// order.
enum class Rows5510 { kP, kQ, kR, kS };
// Builds the list in two steps: the switch picks the audio rows for the firmware range, then the
// camera rows are appended in page order. The camera part depends on the range only through from2.
std::vector<RowDef> rows5510(Rows5510 table) {
    // True for kQ, kR and kS, which means firmware 2.0 and above, because kP is added only with
    // Below(2, 0).
    const bool from2 = table != Rows5510::kP;
    using namespace flags;
    Rows rows;
    switch (table) {
        case Rows5510::kP:
            rows = {AudioBoost(),      VoxPhone(), VoxIntercom(),  VoicePrompt(),
                    HighQualityA2dp(), Sidetone(), MirrowendHush()};
            break;
        case Rows5510::kQ:
            rows = {AudioBoost(),  VoxPhone(),        VoxIntercom(), HdIntercom(),
                    VoicePrompt(), HighQualityA2dp(), Sidetone(),    MirrowendHush()};
            break;
        case Rows5510::kR:
            rows = {AudioBoost(),     VoxPhone(),        VoxIntercom(), HdIntercom(),   VoicePrompt(),
                    FmStationGuide(), HighQualityA2dp(), Sidetone(),    MirrowendHush()};
            break;
        case Rows5510::kS:
            // From 3.0 the blend group follows VOX Intercom, and neither HD Intercom nor High
            // Quality A2DP has a row of its own any more.
            rows = Concat(Concat({AudioBoost(), VoxPhone(), VoxIntercom()}, BlendGroup()),
                          {VoicePrompt(), FmStationGuide(), Sidetone(), MirrowendHush()});
            break;
    }
    // Shortens the combo rows below: the getter and setter must be a matching pair of the record's
    // members, since the row both reads and stores through them.
    auto camera = [](S s, const t::LocalizedTextTable& label, int (D::*get)() const, void (D::*set)(int),
                     ComboItems items, HelpDef h) { return Combo(s, label, Codec(get, set), items, 0, h); };
    rows.push_back(camera(S::kPhotoMode, t::PhotoModeTable, &D::GetPhotoMode, &D::SetPhotoMode, PhotoModeList,
                          Help(&t::GetInfoPhotoMode, 170)));
    // The mode list grows at 2.0, so the same control offers different choices by firmware. Its
    // help is a kind of its own with no text function, unlike the Help rows around it.
    rows.push_back(camera(S::kVideoMode, t::VideoModeTable, &D::GetVideoMode, &D::SetVideoMode,
                          from2 ? LongVideoModeList : ShortVideoModeList, {HelpDef::kVideoMode, nullptr, 0}));
    rows.push_back(camera(S::kVideoResolution, t::VideoResolutionTable, &D::GetVideoResolution, &D::SetVideoResolution,
                          ResolutionList, Help(&t::GetInfoVideoResolution, 160)));
    rows.push_back(camera(S::kTimelapseInterval, t::TimelapseIntervalTable, &D::GetTimelapseInterval,
                          &D::SetTimelapseInterval, TimelapseList, Help(&t::GetInfoTimelapseInterval, 160)));
    // These three combos have no place in the kP layout, so firmware below 2.0 goes straight from
    // the time-lapse interval to the date caption.
    if (from2) {
        rows.push_back(camera(S::kVideoTaggingInterval, t::VideoTaggingIntervalTable, &D::GetVideoTaggingInterval,
                              &D::SetVideoTaggingInterval, IntervalList, Help(&t::GetInfoVideoTaggingInterval, 160)));
        rows.push_back(camera(S::kLoopRecordingInterval, t::LoopRecordingIntervalTable, &D::GetLoopRecordingInterval,
                              &D::SetLoopRecordingInterval, IntervalList, Help(&t::GetInfoLoopRecordingInterval, 160)));
        rows.push_back(camera(S::kVideoMicrophoneGain, t::VideoMicrophoneGainTable, &D::GetVideoMicrophoneGain,
                              &D::SetVideoMicrophoneGain, ThreeLevelList, Help(&t::GetInfoVideoMicrophoneGain, 160)));
    }
    rows.push_back(Check(S::kDateCaption, t::DateCaptionTable, Codec(&D::GetDateCaption, &D::SetDateCaption), kOn,
                         Help(&t::GetInfoDateCaption, 170)));
    // Kept in a variable because the four source rows below test this same binding to decide
    // whether they are enabled.
    const Binding recording = Codec(&D::GetSpeakerSoundRecording, &D::SetSpeakerSoundRecording);
    rows.push_back(WithEffect(Check(S::kSpeakerSoundRecording, t::SpeakerSoundRecordingTable, recording, kOn,
                                    Help(&t::GetInfoSpeakerSoundRecording, 190)),
                              Effect::kSoundRecordingMaster));
    // A source check box is disabled while Speaker Sound Recording is clear. The lambda holds the
    // binding by reference, so it must not outlive this function.
    auto source = [&](S s, const t::LocalizedTextTable& label, int (D::*get)() const, void (D::*set)(int)) {
        RowDef r = WithEffect(DisabledBy(Check(s, label, Codec(get, set), kOn, {}), WhileClear(recording)),
                              Effect::kSoundRecordingSource);
        // The row is built with an empty help definition, so there is no text for an information
        // button to show.
        r.noInfoButton = true;
        return r;
    };
    rows.push_back(source(S::kSoundRecordingMusic, t::SoundRecordingMusicTable, &D::GetSoundRecordingMusic,
                          &D::SetSoundRecordingMusic));
    rows.push_back(source(S::kSoundRecordingFmRadio, t::SoundRecordingFmRadioTable, &D::GetSoundRecordingFmRadio,
                          &D::SetSoundRecordingFmRadio));
    rows.push_back(source(S::kSoundRecordingIntercom, t::SoundRecordingIntercomTable, &D::GetSoundRecordingIntercom,
                          &D::SetSoundRecordingIntercom));
    rows.push_back(source(S::kSoundRecordingPhone, t::SoundRecordingPhoneTable, &D::GetSoundRecordingPhone,
                          &D::SetSoundRecordingPhone));
    rows.push_back(Check(S::kAutoCameraSleep, t::AutoCameraSleepTable,
                         Codec(&D::GetAutoCameraSleep, &D::SetAutoCameraSleep), kOn,
                         Help(&t::GetInfoAutoCameraSleep, 200)));
    return rows;
}

}  // namespace

void AddCameraLayouts(LayoutTable& table) {
    // The first match wins, so each entry's lower bound is the upper bound of the one before.
    // Firmware 2.1 fails Below(2, 0) and takes kQ through Below(2, 2); 2.2 takes kR, and 3.0 falls
    // through to kS. The unbounded entry must stay last.
    table.Add({0x5510}, rows5510(Rows5510::kP)).Below(2, 0);
    table.Add({0x5510}, rows5510(Rows5510::kQ)).Below(2, 2);
    table.Add({0x5510}, rows5510(Rows5510::kR)).Below(3, 0);
    table.Add({0x5510}, rows5510(Rows5510::kS));
}

}  // namespace zt::settings
