/*
 * Declares the constant text tables of the settings screens and two ways to reach them besides
 * direct indexing. A reader that knows its table takes table[language], or table[language][row]
 * for options, after making sure that the indexes are in range. GetSettingPageName does that check
 * itself for sub-page names. VocabularyTables lists the tables as uniform entries, so that code
 * can walk them without knowing each type.
 */
#pragma once
// The vocabulary of the settings screens: names of the device settings, the texts of their choices and a few page
// captions, one text (or one row of option texts) per UI language. Readers index a table directly with a
// language 0..12 (and a row 0..N-1); the tables have no fallback of their own and never change.
// The tables are defined in vocabulary.cpp, vocabulary_settings.cpp and vocabulary_media.cpp.
#include <span>
#include <string>
#include <string_view>

#include "core/text/localized.h"

namespace zt::text {

// The extern matters: a const object at namespace scope is otherwise local to its source file, and
// each definition would then be invisible to the other files.
extern const LocalizedTextTable VoxPhoneTable;
extern const LocalizedTextTable VoxIntercomTable;
extern const LocalizedTextTable VoxSensitivityTable;
extern const LocalizedTextTable EdrEnhancedDataRateTable;
extern const LocalizedTextTable EdrTable;
extern const LocalizedTextTable VoicePromptTable;
extern const LocalizedTextTable PlcTable;
extern const LocalizedTextTable HighQualityA2dpTable;
extern const LocalizedTextTable MicrophoneBoostingTable;
extern const LocalizedTextTable SidetoneTable;
extern const LocalizedTextTable MirrowendHushTable;
extern const LocalizedTextTable AutoGainControlTable;
extern const LocalizedTextTable RadioTransmitGainTable;
extern const LocalizedTextTable AudioChannelTimeoutTable;
extern const LocalizedTextTable AudioBoostTable;
extern const LocalizedTextTable MicrophoneSensitivityTable;
extern const LocalizedTextTable MicGainTable;
extern const LocalizedTextTable HdVoiceTable;
extern const LocalizedTextTable SmartVolumeControlTable;
extern const LocalizedTextTable VolumeTable;
extern const LocalizedTextTable WhiteLedAlwaysOnTable;
extern const LocalizedTextTable MotionSensorSensitivityTable;
extern const LocalizedTextTable HdIntercomTable;
extern const LocalizedTextTable EightWayIntercomTable;
extern const LocalizedTextTable TandelwiseTable;
extern const LocalizedTextTable Tandelwise2Table;
extern const LocalizedTextTable BluetoothIntercomTandelwiseTable;
extern const LocalizedTextTable SorvaneBlendTable;
extern const LocalizedTextTable IntercomSorvaneBlendSensitivityTable;
extern const LocalizedTextTable SorvaneBlendVolumeManagementTable;
extern const LocalizedTextTable NavigationAppSupportTable;
extern const LocalizedTextTable KestlynDorrowTable;
extern const LocalizedTextTable AudioSourcePriorityTable;
extern const LocalizedTextTable IntercomTable;
extern const LocalizedTextTable MusicTable;
extern const LocalizedTextTable GuestModeTable;
extern const LocalizedTextTable ChannelSelectTable;
extern const LocalizedTextTable ChannelSettingTable;
extern const LocalizedTextTable ChannelTable;
extern const LocalizedTextTable VoiceCommandTable;
extern const LocalizedTextTable VoiceAssistantTable;
extern const LocalizedTextTable AutoOnOffTable;
extern const LocalizedTextTable AutoOffTable;
extern const LocalizedTextTable SimpleUserInterfaceTable;
extern const LocalizedTextTable AdvancedFeaturesTable;
extern const LocalizedTextTable UiLayerNormalTable;
extern const LocalizedTextTable UiLayerAdvanceTable;
extern const LocalizedTextTable HeadsetLanguageTable;
extern const LocalizedTextTable UnitLanguageTable;
extern const LocalizedTextTable HdSpeakerAccessoryTable;
extern const LocalizedTextTable SpeakersTable;
extern const LocalizedTextTable BasicSpeakersTable;
extern const LocalizedTextTable ZarnHdSpeakersTable;
extern const LocalizedTextTable TuvrenOskaldSpeakersTable;
extern const LocalizedTextTable JesKalAudioS1SpkrsTable;
extern const LocalizedTextTable TuvrenOskaldMicTable;
extern const LocalizedTextTable AudioEqualizerTable;
extern const LocalizedTextTable OffTable;
extern const LocalizedTextTable BalanceTable;
extern const LocalizedTextTable BassBoostTable;
extern const LocalizedTextTable MidBoostTable;
extern const LocalizedTextTable TrebleBoostTable;
extern const LocalizedTextTable MusicBalanceTable;
extern const LocalizedTextTable MusicEnhancedTable;
extern const LocalizedTextTable VoiceTable;
extern const LocalizedTextTable BassBoost2Table;
extern const LocalizedTextTable TrebleBoost2Table;
// Serves also as the name of settings sub-page 3, so a changed text shows up in
// GetSettingPageName.
extern const LocalizedTextTable FmRadioTable;
extern const LocalizedTextTable FmRadioPresetsTable;
extern const LocalizedTextTable PresetsTable;
// The longer caption, which names the radio; RegionTable holds the bare word for region.
extern const LocalizedTextTable RadioRegionTable;
extern const LocalizedTextTable RegionTable;
extern const LocalizedTextTable RdsAfTable;
extern const LocalizedTextTable FmStationGuideTable;
// Name of settings sub-page 1 in GetSettingPageName.
extern const LocalizedTextTable BasicTable;
// Name of settings sub-page 2 in GetSettingPageName.
extern const LocalizedTextTable SpeedDialTable;
// Holds the visible word "Empty" in each language, not empty strings.
extern const LocalizedTextTable EmptyTable;
extern const LocalizedTextTable MoreTable;
extern const LocalizedTextTable DateTable;
extern const LocalizedTextTable AutoStartRecordingTable;
extern const LocalizedTextTable PhotoModeTable;
extern const LocalizedTextTable SingleShotTable;
extern const LocalizedTextTable BurstShotTable;
extern const LocalizedTextTable VideoModeTable;
extern const LocalizedTextTable TimelapseModeTable;
extern const LocalizedTextTable LoopRecordingModeTable;
extern const LocalizedTextTable VideoResolutionTable;
// The frame-rate unit is part of the text and differs in French, Russian and Chinese, so a choice
// should be recognised by its table or position and not by comparing with the English text.
extern const LocalizedTextTable Video1080p30fpsTable;
extern const LocalizedTextTable Video720p60fpsTable;
extern const LocalizedTextTable Video720p30fpsTable;
extern const LocalizedTextTable TimelapseIntervalTable;
extern const LocalizedTextTable Interval1SecTable;
extern const LocalizedTextTable Interval10SecsTable;
extern const LocalizedTextTable LoopRecordingIntervalTable;
extern const LocalizedTextTable VideoTaggingIntervalTable;
extern const LocalizedTextTable Interval1MinTable;
extern const LocalizedTextTable Interval3MinsTable;
extern const LocalizedTextTable Interval5MinsTable;
extern const LocalizedTextTable VideoMicrophoneGainTable;
extern const LocalizedTextTable DateCaptionTable;
extern const LocalizedTextTable SpeakerSoundRecordingTable;
// This and the next three texts already begin with a "▶" and a space, so a reader adds no marker
// of its own.
extern const LocalizedTextTable SoundRecordingMusicTable;
extern const LocalizedTextTable SoundRecordingFmRadioTable;
extern const LocalizedTextTable SoundRecordingIntercomTable;
extern const LocalizedTextTable SoundRecordingPhoneTable;
extern const LocalizedTextTable AutoCameraSleepTable;
extern const LocalizedTextTable EssConfigurationTable;
extern const LocalizedTextTable EssLightTable;
extern const LocalizedTextTable HeadlightEssTable;
extern const LocalizedTextTable FlashingLightEssTable;
// Despite its general name it fits only the ESS setting: seven languages hold "ESS OFF" here.
extern const LocalizedTextTable DisabledFunctionTable;
extern const LocalizedTextTable EssSensitivityTable;

// Option tables: table[language][row].
extern const LocalizedOptionTable<3> LowMediumHighTable;
// The row is the FM region value itself, from 0 "Worldwide" to 5 "Japan".
extern const LocalizedOptionTable<6> FmRegionTable;
// Rows count from 0 but the texts from 1: row 0 is "Level 1" and row 9 is "Level 10".
extern const LocalizedOptionTable<10> LevelTable;
// Row and channel number agree: row 3 is "CH 3".
extern const LocalizedOptionTable<6> ChannelCommon0Table;
// The channels start at 1, so row 3 is "CH 4". Swapping this table with ChannelCommon0Table would
// shift every channel by one.
extern const LocalizedOptionTable<9> ChannelCommon1Table;
// The first index is the language of the user interface, the second the prompt language being
// named: [1][4] is "Allemand", French for German.
extern const LocalizedOptionTable<23> VoicePromptLanguageTable;

// The name of a settings sub-page in a UI language, by the number of its kind (device::SettingPageKind): 1
// "Basic", 2 "Speed Dial" or 3 "FM Radio" in English. Any other number, and any language outside 0..12, give the
// empty text.
std::string GetSettingPageName(int kind, int language);

// Every vocabulary table, so that checks can run over all of them.
struct VocabularyTableEntry {
    // The table's C++ identifier, such as "FmRegionTable", for messages about a table; it is not a
    // text for the screen.
    std::string_view name;
    int rows;  // 1 for a single-text table
    // Does not check its arguments. A loop over an entry must stop at rows; for a single-text
    // table the row has no effect.
    const char* (*text)(int language, int row);  // language 0..12, row 0..rows-1
};
// The entries stay owned by the vocabulary and are read-only; the caller gets a view and frees
// nothing.
std::span<const VocabularyTableEntry> VocabularyTables();

}  // namespace zt::text
