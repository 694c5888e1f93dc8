/*
 * Looks up names of settings sub-pages and gives a uniform view of the vocabulary tables, whose
 * texts are defined elsewhere. GetSettingPageName checks its arguments itself and picks one of
 * three tables. The rest builds a constant list in which single-text and option tables look alike:
 * a template instance per table hides its shape behind one function type taking a language and a
 * row. VocabularyTables hands out that list, and its users read texts through the stored function
 * pointers, which check no ranges.
 */
#include "core/text/vocabulary.h"

namespace zt::text {

// Returns a new string, so the caller never holds a pointer into a table. Kind 3 with language 2
// gives "UKW-Radio".
std::string GetSettingPageName(int kind, int language) {
    // Both range tests must come before the indexing: a negative language cast to size_t would
    // become a huge index. An unknown language gives the empty text here, not English.
    if (language < 0 || language >= kLanguageCount) return {};
    // The position is the kind minus one, so a new kind needs its table in the right place and a
    // higher upper limit in the test below.
    static constexpr const LocalizedTextTable* kNames[] = {&BasicTable, &SpeedDialTable, &FmRadioTable};
    if (kind < 1 || kind > 3) return {};
    return (*kNames[kind - 1])[static_cast<std::size_t>(language)];
}

namespace {

// The table is a template argument, so each instance is a plain function without captured state.
// The unnamed row parameter is ignored and exists only to match the signature of OptionText.
template <const LocalizedTextTable& Table>
const char* SingleText(int language, int) {
    return Table[static_cast<std::size_t>(language)];
}

template <std::size_t N, const LocalizedOptionTable<N>& Table>
const char* OptionText(int language, int row) {
    // Language selects the list, then row the option. Neither index is checked.
    return Table[static_cast<std::size_t>(language)][static_cast<std::size_t>(row)];
}

#define ZT_SINGLE(Name) \
    { #Name, 1, &SingleText < Name> }
// N must equal the table's declared row count, because the template takes a
// LocalizedOptionTable<N>; a wrong number does not compile.
#define ZT_OPTIONS(Name, N) \
    { #Name, N, &OptionText < N, Name> }

// Nothing collects the tables automatically, so a table added to the header needs a line here too.
// Only addresses are stored, which lets the list be constexpr although the texts live in other
// source files.
constexpr VocabularyTableEntry kTables[] = {
    ZT_SINGLE(VoxPhoneTable),
    ZT_SINGLE(VoxIntercomTable),
    ZT_SINGLE(VoxSensitivityTable),
    ZT_SINGLE(EdrEnhancedDataRateTable),
    ZT_SINGLE(EdrTable),
    ZT_SINGLE(VoicePromptTable),
    ZT_SINGLE(PlcTable),
    ZT_SINGLE(HighQualityA2dpTable),
    ZT_SINGLE(MicrophoneBoostingTable),
    ZT_SINGLE(SidetoneTable),
    ZT_SINGLE(MirrowendHushTable),
    ZT_SINGLE(AutoGainControlTable),
    ZT_SINGLE(RadioTransmitGainTable),
    ZT_SINGLE(AudioChannelTimeoutTable),
    ZT_SINGLE(AudioBoostTable),
    ZT_SINGLE(MicrophoneSensitivityTable),
    ZT_SINGLE(MicGainTable),
    ZT_SINGLE(HdVoiceTable),
    ZT_SINGLE(SmartVolumeControlTable),
    ZT_SINGLE(VolumeTable),
    ZT_SINGLE(WhiteLedAlwaysOnTable),
    ZT_SINGLE(MotionSensorSensitivityTable),
    ZT_SINGLE(HdIntercomTable),
    ZT_SINGLE(EightWayIntercomTable),
    ZT_SINGLE(TandelwiseTable),
    ZT_SINGLE(Tandelwise2Table),
    ZT_SINGLE(BluetoothIntercomTandelwiseTable),
    ZT_SINGLE(SorvaneBlendTable),
    ZT_SINGLE(IntercomSorvaneBlendSensitivityTable),
    ZT_SINGLE(SorvaneBlendVolumeManagementTable),
    ZT_SINGLE(NavigationAppSupportTable),
    ZT_SINGLE(KestlynDorrowTable),
    ZT_SINGLE(AudioSourcePriorityTable),
    ZT_SINGLE(IntercomTable),
    ZT_SINGLE(MusicTable),
    ZT_SINGLE(GuestModeTable),
    ZT_SINGLE(ChannelSelectTable),
    ZT_SINGLE(ChannelSettingTable),
    ZT_SINGLE(ChannelTable),
    ZT_SINGLE(VoiceCommandTable),
    ZT_SINGLE(VoiceAssistantTable),
    ZT_SINGLE(AutoOnOffTable),
    ZT_SINGLE(AutoOffTable),
    ZT_SINGLE(SimpleUserInterfaceTable),
    ZT_SINGLE(AdvancedFeaturesTable),
    ZT_SINGLE(UiLayerNormalTable),
    ZT_SINGLE(UiLayerAdvanceTable),
    ZT_SINGLE(HeadsetLanguageTable),
    ZT_SINGLE(UnitLanguageTable),
    ZT_SINGLE(HdSpeakerAccessoryTable),
    ZT_SINGLE(SpeakersTable),
    ZT_SINGLE(BasicSpeakersTable),
    ZT_SINGLE(ZarnHdSpeakersTable),
    ZT_SINGLE(TuvrenOskaldSpeakersTable),
    ZT_SINGLE(JesKalAudioS1SpkrsTable),
    ZT_SINGLE(TuvrenOskaldMicTable),
    ZT_SINGLE(AudioEqualizerTable),
    ZT_SINGLE(OffTable),
    ZT_SINGLE(BalanceTable),
    ZT_SINGLE(BassBoostTable),
    ZT_SINGLE(MidBoostTable),
    ZT_SINGLE(TrebleBoostTable),
    ZT_SINGLE(MusicBalanceTable),
    ZT_SINGLE(MusicEnhancedTable),
    ZT_SINGLE(VoiceTable),
    ZT_SINGLE(BassBoost2Table),
    ZT_SINGLE(TrebleBoost2Table),
    ZT_SINGLE(FmRadioTable),
    ZT_SINGLE(FmRadioPresetsTable),
    ZT_SINGLE(PresetsTable),
    ZT_SINGLE(RadioRegionTable),
    ZT_SINGLE(RegionTable),
    ZT_SINGLE(RdsAfTable),
    ZT_SINGLE(FmStationGuideTable),
    ZT_SINGLE(BasicTable),
    ZT_SINGLE(SpeedDialTable),
    ZT_SINGLE(EmptyTable),
    ZT_SINGLE(MoreTable),
    ZT_SINGLE(DateTable),
    ZT_SINGLE(AutoStartRecordingTable),
    ZT_SINGLE(PhotoModeTable),
    ZT_SINGLE(SingleShotTable),
    ZT_SINGLE(BurstShotTable),
    ZT_SINGLE(VideoModeTable),
    ZT_SINGLE(TimelapseModeTable),
    ZT_SINGLE(LoopRecordingModeTable),
    ZT_SINGLE(VideoResolutionTable),
    ZT_SINGLE(Video1080p30fpsTable),
    ZT_SINGLE(Video720p60fpsTable),
    ZT_SINGLE(Video720p30fpsTable),
    ZT_SINGLE(TimelapseIntervalTable),
    ZT_SINGLE(Interval1SecTable),
    ZT_SINGLE(Interval10SecsTable),
    ZT_SINGLE(LoopRecordingIntervalTable),
    ZT_SINGLE(VideoTaggingIntervalTable),
    ZT_SINGLE(Interval1MinTable),
    ZT_SINGLE(Interval3MinsTable),
    ZT_SINGLE(Interval5MinsTable),
    ZT_SINGLE(VideoMicrophoneGainTable),
    ZT_SINGLE(DateCaptionTable),
    ZT_SINGLE(SpeakerSoundRecordingTable),
    ZT_SINGLE(SoundRecordingMusicTable),
    ZT_SINGLE(SoundRecordingFmRadioTable),
    ZT_SINGLE(SoundRecordingIntercomTable),
    ZT_SINGLE(SoundRecordingPhoneTable),
    ZT_SINGLE(AutoCameraSleepTable),
    ZT_SINGLE(EssConfigurationTable),
    ZT_SINGLE(EssLightTable),
    ZT_SINGLE(HeadlightEssTable),
    ZT_SINGLE(FlashingLightEssTable),
    ZT_SINGLE(DisabledFunctionTable),
    ZT_SINGLE(EssSensitivityTable),
    ZT_OPTIONS(LowMediumHighTable, 3),
    ZT_OPTIONS(FmRegionTable, 6),
    ZT_OPTIONS(LevelTable, 10),
    ZT_OPTIONS(ChannelCommon0Table, 6),
    ZT_OPTIONS(ChannelCommon1Table, 9),
    ZT_OPTIONS(VoicePromptLanguageTable, 23),
};

#undef ZT_SINGLE
#undef ZT_OPTIONS

}  // namespace

// The span refers to a constant with static lifetime and so stays valid for the whole run.
std::span<const VocabularyTableEntry> VocabularyTables() { return kTables; }

}  // namespace zt::text
