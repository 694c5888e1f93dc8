/*
 * Checks the help texts of the settings, mostly by walking HelpTextCatalogue(), which pairs a name
 * with a getter, so that a new help text is covered as soon as it is listed there. The tables
 * below hold the known exceptions: languages that show the English text, and templates whose
 * placeholder count differs from English. A translation that changes either must change the table
 * with it. Later tests fill the templates through FillHelpText and GetFilledHelpText and pin
 * single texts exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <set>

#include "core/text/text.h"
#include "tests/core/text/text_checks.h"

using namespace zt::text;
using zt::text::testing::HasStrayPercent;

namespace {

// English, index 0, is left out because it is the text the others are compared with.
const std::set<int> kAll = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
const std::set<int> kCzechPolish = {kCzech, kPolish};
const std::set<int> kAsianAndLast = {kJapanese, kKorean, kRussian, kChinese, kFinnish, kCzech, kPolish};

// The languages that show the English text of a getter; every other slot has a text of its own.
const std::map<std::string, std::set<int>>& SameAsEnglish() {
    // The keys are catalogue names and are matched whole, so a name spelled differently here
    // counts as not listed.
    static const std::map<std::string, std::set<int>> same = {
        {"GetInfoTandelwiseShort", kAsianAndLast},    {"GetInfoSpeakerAccessory", kAll},
        {"GetInfoVoxSensitivityShort", kCzechPolish}, {"GetInfoKestlynDorrow", kAsianAndLast},
        {"GetInfoAutoOnOff", kCzechPolish},           {"GetInfoAutoOff", kCzechPolish},
        {"GetInfoSimpleUserInterface", kAll},         {"GetInfoEssConfiguration", kCzechPolish},
        {"GetInfoEssSensitivity", kCzechPolish},      {"GetInfoMicGain", kAll},
    };
    return same;
}

// Placeholders of a template in a language, where it differs from the English template.
int ExpectedPlaceholders(const std::string& name, int language, int english) {
    // In these texts only the languages of kAsianAndLast use placeholders; the others, English
    // included, have none. GetInfoVoxIntercom is expected to have 2 in Russian and 0 in German.
    static const std::map<std::string, int> namedThroughPlaceholder = {
        {"GetInfoMirrowendHush", 1}, {"GetInfoAudioBoost", 1}, {"GetInfoHdIntercom", 1}, {"GetInfoVoxIntercom", 2}};
    const auto it = namedThroughPlaceholder.find(name);
    if (it != namedThroughPlaceholder.end()) return kAsianAndLast.count(language) ? it->second : 0;
    // Finnish has exactly one placeholder in this text, whatever the English count is.
    if (name == "GetInfoNavigationAppSupport" && language == kFinnish) return 1;
    return english;
}

}  // namespace

TEST(SettingHelp, CatalogueHoldsEveryGetter) {
    std::set<std::string> help;
    std::set<std::string> names;
    for (const auto& entry : HelpTextCatalogue()) {
        // insert() reports false for a name already present, so a duplicate entry is named in the
        // failure.
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        const std::string name = entry.name;
        // Whatever follows a space in the name is cut off, so the two video mode entries become
        // one element of the set. That is how 71 entries give 70 getters; without a space, find()
        // returns npos and the whole name is kept.
        if (name.rfind("GetInfo", 0) == 0) help.insert(name.substr(0, name.find(' ')));
    }
    EXPECT_EQ(HelpTextCatalogue().size(), 74u);  // 3 page texts, 70 help getters, the video mode twice
    EXPECT_EQ(help.size(), 70u);
    // The lookup goes by the address of the getter. The std::string makes the check compare the
    // characters of the name rather than two pointers.
    EXPECT_EQ(FindHelpText(&GetInfoTandelwise)->name, std::string("GetInfoTandelwise"));
    // A getter that is not in the catalogue gives null, so a caller has to test the result before
    // using it.
    EXPECT_EQ(FindHelpText(&GetTextOk), nullptr);
}

TEST(SettingHelp, EverySlotIsFilledAndOutOfRangeGivesEnglish) {
    for (const auto& entry : HelpTextCatalogue()) {
        const std::string english = entry.get(kEnglish);
        for (int language = 0; language < kLanguageCount; ++language) {
            const std::string text = entry.get(language);
            EXPECT_FALSE(text.empty()) << entry.name << " " << language;
            // A help text opens with its title in brackets and a line break, as in
            // "[MicGain]\nMicGain". The page texts have no such title and are exempt.
            if (std::string_view(entry.name).rfind("GetInfo", 0) == 0) {
                EXPECT_EQ(text.front(), '[') << entry.name << " " << language;
                EXPECT_NE(text.find("]\n"), std::string::npos) << entry.name << " " << language;
            }
        }
        for (int language : {-1, 13, 100}) EXPECT_EQ(entry.get(language), english) << entry.name;
    }
}

TEST(SettingHelp, OnlyTheListedLanguagesShowTheEnglishText) {
    for (const auto& entry : HelpTextCatalogue()) {
        const std::string english = entry.get(kEnglish);
        const auto it = SameAsEnglish().find(entry.name);
        for (int language = 1; language < kLanguageCount; ++language) {
            const bool listed = it != SameAsEnglish().end() && it->second.count(language);
            // The check works both ways: an unlisted language showing English fails, and so does a
            // listed one that has since been given its own translation.
            EXPECT_EQ(entry.get(language) == english, listed) << entry.name << " language " << language;
        }
    }
}

TEST(SettingHelp, PlaceholdersMatchEnglishAndAreAllFilled) {
    for (const auto& entry : HelpTextCatalogue()) {
        // The count is taken from the unfilled English template and is the expected value unless
        // ExpectedPlaceholders knows an exception.
        const int english = CountPlaceholders(entry.get(kEnglish));
        for (int language = 0; language < kLanguageCount; ++language) {
            const std::string text = entry.get(language);
            EXPECT_EQ(CountPlaceholders(text), ExpectedPlaceholders(entry.name, language, english))
                << entry.name << " language " << language;
            EXPECT_FALSE(HasStrayPercent(text)) << entry.name << " language " << language;
            const std::string filled = FillHelpText(entry, language, "Zarn Plenvarik");
            // No percent sign at all may remain, so a help text meant to show one would also fail
            // here.
            EXPECT_EQ(filled.find('%'), std::string::npos) << entry.name << " language " << language;
        }
    }
}

TEST(SettingHelp, CallerArgumentsByGetter) {
    // The caller's argument is the product name, which this text places in the middle of its
    // sentence.
    EXPECT_EQ(GetFilledHelpText(&GetInfoMotionSensorSensitivity, kEnglish, "Zarn X1"),
              "[Motion Sensor Sensitivity]\nThis setting determines the sensitivity when you double tap on the surface "
              "of the Zarn X1 to enter the voice command mode.");
    const std::string navigation = GetFilledHelpText(&GetInfoNavigationAppSupport, kEnglish, "");
    // The body must start right after the title line. The position after the first line break is
    // compared, so the phrase occurring only further down would not pass.
    EXPECT_EQ(navigation.find("When Tandelwise™ is enabled"), navigation.find('\n') + 1);
    EXPECT_NE(navigation.find("Tandelwise™ must be enabled to use this feature."), std::string::npos);
    const std::string tandelwise = GetFilledHelpText(&GetInfoTandelwise, kGerman, "");
    // The caller passes nothing here: the radio caption comes from the table, in the same language
    // as the help text.
    EXPECT_NE(tandelwise.find(FmRadioTable[kGerman]), std::string::npos);
    const std::string vox = GetFilledHelpText(&GetInfoVoxIntercom, kRussian, "");
    EXPECT_NE(vox.find(VoxIntercomTable[kRussian]), std::string::npos);
    // Index 20 is out of range and gives English. The text comes back as the plain getter returns
    // it, so the unused argument leaves no trace.
    EXPECT_EQ(GetFilledHelpText(&GetInfoSidetone, 20, "x"), GetInfoSidetone(kEnglish));
}

TEST(SettingHelp, EnhancedDataRateCarriesTheSupportAddressUnparsed) {
    // The address contains "%s" and "%d" on purpose: if it were put in before the placeholders are
    // filled, or used as a format, it would come out changed.
    const std::string address = "help%s%d@example.com";
    for (int language = 0; language < kLanguageCount; ++language) {
        const std::string text = GetInfoEnhancedDataRate(language, address);
        EXPECT_NE(text.find("(help%s%d@example.com)"), std::string::npos) << language;
        // The catalogue holds the same text, with a stand-in for the address.
        const auto entry = std::find_if(HelpTextCatalogue().begin(), HelpTextCatalogue().end(), [](const auto& e) {
            return std::string_view(e.name) == "GetInfoEnhancedDataRate";
        });
        // This stops the test before the end iterator could be dereferenced below.
        ASSERT_NE(entry, HelpTextCatalogue().end());
        const std::string shown = entry->get(language);
        const std::size_t at = text.find(address);
        EXPECT_EQ(shown.substr(0, at), text.substr(0, at)) << language;
        EXPECT_EQ(shown.substr(shown.size() - (text.size() - at - address.size())), text.substr(at + address.size()))
            << language;
    }
    EXPECT_EQ(GetInfoEnhancedDataRate(kEnglish, address),
              "[Enhanced Data Rate]\nIt is highly recommended to enable this option unless there are any Bluetooth "
              "compatibility problems. If there are such problems, please contact technical support "
              "(help%s%d@example.com) to disable the EDR setting.\n");
}

TEST(SettingHelp, FixedTexts) {
    // One step past both ends, so the fallback is covered too.
    for (int language = -1; language <= kLanguageCount; ++language) {
        EXPECT_EQ(GetInfoSpeakerAccessory(language), "[Speaker Accessory]\n");
        EXPECT_EQ(GetInfoMicGain(language), "[MicGain]\nMicGain");
        EXPECT_EQ(GetInfoSimpleUserInterface(language), "[Simple User Interface]\nSimple User Interface.");
    }
    // These five languages share one text that differs from the English getter's. Czech and Polish
    // are missing because they show the English text, as kCzechPolish records in SameAsEnglish().
    for (int language : {kJapanese, kKorean, kRussian, kChinese, kFinnish}) {
        EXPECT_EQ(GetInfoEssConfiguration(language), "[ESSStatusInfo]\nESSStatusInfo");
        EXPECT_EQ(GetInfoEssSensitivity(language), "[ESSSensitivity]\nESSSensitivityInfo");
        EXPECT_EQ(GetInfoAutoOnOff(language),
                  "[Auto On-Off]\nIf the helmet does no move for more than 60 seconds, "
                  "the Julovek system goes into “deep sleep” mode.");
        EXPECT_EQ(GetInfoAutoOff(language),
                  "[Auto Off]\nIf the helmet does no move for more than 60 seconds, the "
                  "Julovek system goes into “deep sleep” mode.");
    }
    EXPECT_EQ(GetInfoHdIntercom(kEnglish),
              "[HD Intercom]\nIf enabled, this function turns the audio quality of the "
              "coupled  intercom from standard to HD (High Definition)");
    // 12 is the length of the expected ending, line break included. A text shorter than that would
    // make substr() throw and fail the test.
    EXPECT_EQ(GetInfoVoxSensitivityPhone(kEnglish).substr(GetInfoVoxSensitivityPhone(kEnglish).size() - 12),
              "\nDefault: 3.");
    // The trailing space is part of the text, so trimming it is a visible change here.
    EXPECT_EQ(GetInfoBluetoothIntercomTandelwise(kEnglish).back(), ' ');
    EXPECT_EQ(GetTextRestartNote(kEnglish), "NOTE: Changes will be applied after device restarts.");
}

TEST(SettingHelp, SecondsRangeAndVideoModeVariants) {
    EXPECT_EQ(GetTextSecondsRange(kEnglish), "seconds (3 ~ 60)");
    for (int language = 0; language < kLanguageCount; ++language) {
        // Only the word for seconds is translated; the range is the same everywhere and follows
        // after one space.
        EXPECT_EQ(GetTextSecondsRange(language), GetTextSeconds(language) + " (3 ~ 60)");
        // The flag chooses between two texts, and both need their own translation. In English,
        // only the text for true mentions loop recording.
        EXPECT_NE(GetInfoVideoMode(language, false), GetInfoVideoMode(language, true));
    }
    EXPECT_NE(GetInfoVideoMode(kEnglish, true).find("loop recording mode"), std::string::npos);
    EXPECT_EQ(GetInfoVideoMode(kEnglish, false).find("loop recording"), std::string::npos);
}
