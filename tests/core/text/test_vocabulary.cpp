/*
 * Checks the localized tables slot by slot, a slot being one row in one language.
 * VocabularyTables() supplies a name, a row count and a text accessor for each table, and the
 * loops over it check the dimensions, the filled slots and the slots that equal English. For the
 * last of these Listed looks the slot up in SameAsEnglish, so a changed translation may need a
 * change of that list too. The remaining tests pin single texts and compare the tables with the
 * help texts and setting page names that must agree with them.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/text/text.h"
#include "tests/core/text/text_checks.h"

// Its own namespace: the test files of this folder compile as one unit.
namespace test_vocabulary {

using namespace zt::text;

namespace {

const std::set<int> kAll = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
// In these languages the row reads "ESS Sensitivity" as in English; EssTextsOfTheSevenLanguages
// goes through the same seven.
const std::set<int> kEssOwnEnglish = {kJapanese, kKorean, kRussian, kChinese, kFinnish, kCzech, kPolish};

// Slots that hold the English text, by table (every row) or by "table[row]". Every other slot must differ.
const std::map<std::string, std::set<int>>& SameAsEnglish() {
    // A plain name covers each row of the table, a name with an index one row. Each key may stand
    // here once: a map keeps only one of two equal keys, and the languages of the other would be
    // lost.
    static const std::map<std::string, std::set<int>> same = {
        // English in every language.
        {"EdrTable", kAll},
        {"MirrowendHushTable", kAll},
        {"MicGainTable", kAll},
        {"TandelwiseTable", kAll},
        {"SorvaneBlendTable", kAll},
        {"KestlynDorrowTable", kAll},
        {"AutoOnOffTable", kAll},
        {"AutoOffTable", kAll},
        {"SimpleUserInterfaceTable", kAll},
        {"UiLayerNormalTable", kAll},
        {"UiLayerAdvanceTable", kAll},
        {"JesKalAudioS1SpkrsTable", kAll},
        {"Tandelwise2Table", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"EssSensitivityTable", kEssOwnEnglish},
        {"VoicePromptLanguageTable[22]", kAll},
        // English wording kept as the translation.
        {"HdVoiceTable", {kGerman, kItalian, kKorean, kRussian, kChinese}},
        {"PlcTable", {kGerman, kItalian, kFinnish}},
        {"HighQualityA2dpTable", {kPolish}},
        {"VoiceAssistantTable", {kFinnish}},
        {"BassBoostTable", {kGerman}},
        {"TrebleBoostTable", {kGerman}},
        // Words that are the same in the language.
        {"VolumeTable", {kFrench, kItalian, kDutch}},
        {"IntercomTable", {kFrench, kGerman, kDutch}},
        {"SoundRecordingIntercomTable", {kFrench, kGerman, kDutch}},
        {"RegionTable", {kGerman, kPolish}},
        {"DateTable", {kFrench}},
        {"Interval1MinTable", {kFrench, kItalian, kSpanish, kDutch, kFinnish, kCzech, kPolish}},
        {"Video1080p30fpsTable", {2, 3, 4, 5, 6, 7, 10, 11, 12}},
        {"Video720p60fpsTable", {2, 3, 4, 5, 6, 7, 10, 11, 12}},
        {"Video720p30fpsTable", {2, 3, 4, 5, 6, 7, 10, 11, 12}},
        {"FmRegionTable[2]", {kItalian, kSpanish}},
        {"FmRegionTable[3]", {kItalian, kSpanish, kFinnish, kPolish}},
        {"FmRegionTable[4]", {kFrench}},
        {"FmRegionTable[5]", {kGerman, kDutch}},
        // Channel numbers are the same text everywhere; only the bracketed word of row 0 is translated.
        {"ChannelCommon0Table[1]", kAll},
        {"ChannelCommon0Table[2]", kAll},
        {"ChannelCommon0Table[3]", kAll},
        {"ChannelCommon0Table[4]", kAll},
        {"ChannelCommon0Table[5]", kAll},
        {"ChannelCommon1Table[1]", kAll},
        {"ChannelCommon1Table[2]", kAll},
        {"ChannelCommon1Table[3]", kAll},
        {"ChannelCommon1Table[4]", kAll},
        {"ChannelCommon1Table[5]", kAll},
        {"ChannelCommon1Table[6]", kAll},
        {"ChannelCommon1Table[7]", kAll},
        {"ChannelCommon1Table[8]", kAll},
    };
    return same;
}

// Tells whether the slot may hold the English text. For FmRegionTable, row 5, kGerman it first
// finds no "FmRegionTable", then finds "FmRegionTable[5]" with kGerman in its set and returns
// true.
bool Listed(const VocabularyTableEntry& table, int row, int language) {
    const std::string name(table.name);
    for (const std::string& key : {name, name + "[" + std::to_string(row) + "]"}) {
        const auto it = SameAsEnglish().find(key);
        // A key that is found without the language does not end the search, so the two keys add
        // up.
        if (it != SameAsEnglish().end() && it->second.count(language)) return true;
    }
    return false;
}

// Reads a single-row table. The result is a std::string, so the checks compare characters and not
// pointers. The cast turns a negative language into a huge index, so callers keep to 0 up to
// kLanguageCount - 1.
std::string Text(const LocalizedTextTable& table, int language) { return table[static_cast<size_t>(language)]; }

}  // namespace

TEST(Vocabulary, TableDimensions) {
    const auto tables = VocabularyTables();
    ASSERT_EQ(tables.size(), 118u);
    int singles = 0, strings = 0;
    std::multiset<int> optionRows;
    std::set<std::string_view> names;
    for (const auto& table : tables) {
        // The names are the keys of SameAsEnglish, so two tables with one name would share their
        // exceptions.
        EXPECT_TRUE(names.insert(table.name).second) << table.name;
        if (table.rows == 1) ++singles;
        else optionRows.insert(table.rows);
        // The 112 single rows and the 57 option rows (3 + 6 + 10 + 6 + 9 + 23) make 169, and 169
        // rows in 13 languages make the 2197 strings expected below.
        strings += table.rows * kLanguageCount;
    }
    EXPECT_EQ(singles, 112);
    EXPECT_EQ(optionRows, (std::multiset<int>{3, 6, 10, 6, 9, 23}));
    EXPECT_EQ(strings, 2197);
}

TEST(Vocabulary, EverySlotIsFilledAndHoldsNoPercentSign) {
    for (const auto& table : VocabularyTables())
        for (int language = 0; language < kLanguageCount; ++language)
            for (int row = 0; row < table.rows; ++row) {
                const std::string_view text = table.text(language, row);
                EXPECT_FALSE(text.empty()) << table.name << "[" << row << "] language " << language;
                // Stricter than the rule for the getters: here even %s and %% are refused.
                EXPECT_EQ(text.find('%'), std::string_view::npos) << table.name << " language " << language;
            }
}

TEST(Vocabulary, OnlyTheListedSlotsHoldTheEnglishText) {
    for (const auto& table : VocabularyTables())
        for (int row = 0; row < table.rows; ++row) {
            const std::string_view english = table.text(kEnglish, row);
            // Both directions count: a listed slot must equal English, an unlisted one must not. A
            // misspelt key in the list shows up only through the slots it fails to cover.
            for (int language = 1; language < kLanguageCount; ++language)
                EXPECT_EQ(english == table.text(language, row), Listed(table, row, language))
                    << table.name << "[" << row << "] language " << language << ": " << table.text(language, row);
        }
}

TEST(Vocabulary, OptionRowsInEnglish) {
    EXPECT_STREQ(LowMediumHighTable[kEnglish][0], "Low");
    EXPECT_STREQ(LowMediumHighTable[kEnglish][2], "High");
    EXPECT_STREQ(FmRegionTable[kEnglish][5], "Japan");
    // Rows count from 0, so row 9 is level 10; likewise ChannelCommon1Table starts at channel 1
    // and its row 8 is "CH 9".
    EXPECT_STREQ(LevelTable[kEnglish][9], "Level 10");
    EXPECT_STREQ(ChannelCommon0Table[kEnglish][0], "CH 0 (Common)");
    EXPECT_STREQ(ChannelCommon1Table[kEnglish][8], "CH 9");
    // The order is the row order. With a name too few the array would end in a null pointer, and
    // EXPECT_STREQ would fail on that row.
    const char* voicePrompt[23] = {"English",
                                   "French",
                                   "Spanish",
                                   "Italian",
                                   "German",
                                   "Dutch",
                                   "Russian",
                                   "Chinese",
                                   "Korean",
                                   "Japanese",
                                   "Finnish",
                                   "Czech",
                                   "Brazilian Portuguese",
                                   "Danish",
                                   "Norwegian",
                                   "Swedish",
                                   "Polish",
                                   "Turkish",
                                   "Hungarian",
                                   "European Portuguese",
                                   "Hebrew",
                                   "Greek",
                                   "Slovene"};
    for (int row = 0; row < 23; ++row) EXPECT_STREQ(VoicePromptLanguageTable[kEnglish][row], voicePrompt[row]);
    for (int language = 0; language < kLanguageCount; ++language) {
        EXPECT_STREQ(VoicePromptLanguageTable[language][22], "Slovene");
        // rfind with position 0 can match only at the start, so this tests the prefix and leaves
        // the translated bracketed word open.
        EXPECT_EQ(std::string(ChannelCommon1Table[language][0]).rfind("CH 1", 0), 0u) << language;
    }
}

TEST(Vocabulary, FixedSlots) {
    EXPECT_EQ(Text(MirrowendHushTable, kEnglish), "Mirrowend Hush™");
    EXPECT_EQ(Text(BluetoothIntercomTandelwiseTable, kEnglish), "Bluetooth Intercom Tandelwise™");
    EXPECT_EQ(Text(SoundRecordingMusicTable, kEnglish), "▶ Music");
    EXPECT_EQ(Text(BassBoostTable, kGerman), "Bass Boost");
    EXPECT_EQ(Text(BassBoost2Table, kGerman), "Bassboost");
    EXPECT_EQ(Text(MoreTable, kEnglish), "More...");
    for (int language : {kFrench, kDutch, kRussian}) {
        const std::string edr = Text(EdrEnhancedDataRateTable, language);
        // Compares the last three bytes with three full stops. A text under three bytes would make
        // the position wrap round and substr throw.
        EXPECT_EQ(edr.substr(edr.size() - 3), "...") << language;
    }
    EXPECT_EQ(Text(TrebleBoostTable, kFrench), "Accentuation des aigus");
    EXPECT_EQ(Text(TrebleBoost2Table, kFrench), "Amplification des aigus");
    for (int language = 0; language < kLanguageCount; ++language) {
        if (language != kEnglish) {
            EXPECT_NE(Text(BassBoostTable, language), Text(BassBoost2Table, language));
        }
        EXPECT_NE(Text(BluetoothIntercomTandelwiseTable, language).find("Tandelwise™"), std::string::npos);
        for (const auto* table : {&SoundRecordingMusicTable, &SoundRecordingFmRadioTable, &SoundRecordingIntercomTable,
                                  &SoundRecordingPhoneTable})
            EXPECT_EQ(Text(*table, language).rfind("▶ ", 0), 0u) << language;
    }
}

// Each equalizer help names "Treble Boost" in French as the list it explains does: the five-band list and the music
// list have a French name each.
TEST(Vocabulary, EqualizerHelpsNameTrebleBoostAsTheirListDoes) {
    // Adding the verb makes the match cover the name as the subject of its sentence. "Accentuation
    // des aigus augmente" must occur here, "Amplification des aigus augmente" in the two music
    // helps, so renaming a table entry means editing the help as well.
    EXPECT_NE(GetInfoAudioEqualizer(kFrench).find(Text(TrebleBoostTable, kFrench) + " augmente"), std::string::npos);
    for (const std::string& help : {GetInfoAudioEqualizerMusic(kFrench), GetInfoAudioEqualizerMusic2(kFrench)})
        EXPECT_NE(help.find(Text(TrebleBoost2Table, kFrench) + " augmente"), std::string::npos) << help;
}

TEST(Vocabulary, EssTextsOfTheSevenLanguages) {
    for (int language : {kJapanese, kKorean, kRussian, kChinese, kFinnish, kCzech, kPolish}) {
        EXPECT_EQ(Text(EssConfigurationTable, language), "ESS STATUS");
        EXPECT_EQ(Text(EssLightTable, language), "ESS ON");
        EXPECT_EQ(Text(HeadlightEssTable, language), "Position Light + ESS ON");
        EXPECT_EQ(Text(FlashingLightEssTable, language), "Fog Light + ESS ON");
        // These rows differ from the English slot although they are English words, which is why
        // DisabledFunctionTable has no entry in SameAsEnglish.
        EXPECT_EQ(Text(DisabledFunctionTable, language), "ESS OFF");
        EXPECT_EQ(Text(EssSensitivityTable, language), "ESS Sensitivity");
    }
    EXPECT_EQ(Text(DisabledFunctionTable, kEnglish), "Disabled function.");
}

TEST(Vocabulary, SettingPageNames) {
    EXPECT_EQ(GetSettingPageName(1, kEnglish), "Basic");
    EXPECT_EQ(GetSettingPageName(2, kEnglish), "Speed Dial");
    EXPECT_EQ(GetSettingPageName(3, kEnglish), "FM Radio");
    EXPECT_EQ(GetSettingPageName(3, kGerman), Text(FmRadioTable, kGerman));
    EXPECT_EQ(GetSettingPageName(2, kPolish), Text(SpeedDialTable, kPolish));
    for (int page : {0, 4, -1}) EXPECT_EQ(GetSettingPageName(page, kEnglish), "");
    // Unlike the getters of the catalogue, which fall back to English, this one answers a bad
    // language with an empty text.
    for (int language : {-1, 13}) EXPECT_EQ(GetSettingPageName(1, language), "");
}

}  // namespace test_vocabulary
