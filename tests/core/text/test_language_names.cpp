/*
 * Checks the table of language names in both directions: from an English name to its index, and
 * from an index to the name as written in a given interface language. The name table is longer
 * than the list of interface languages, so an index such as 21 is a valid name but not a language
 * the interface can use. The lookups fall back to English or to the given name, and the tests fix
 * which fallback applies where.
 */
#include <gtest/gtest.h>

#include "core/text/text.h"

using namespace zt::text;

TEST(LanguageNames, FindLanguageIndex) {
    struct Case {
        const char* name;
        int withDefault;
        int withoutDefault;
    } cases[] = {
        {"Slovene", 21, 21},
        {"english", 0, 0},
        {"GERMAN", 2, 2},
        {"Danish", 13, 13},
        {"Brazilian Portuguese", 0, -1},
        {"", 0, -1},
        {"Englis", 0, -1},
        {"English ", 0, -1},
        {"Deutsch", 0, -1},  // names in other languages are not keys
    };
    // The second argument chooses the answer for an unknown name: 1 gives index 0, English, and 0
    // gives -1. Case is ignored, but the whole name must match, so "Englis" and "English " are
    // both unknown.
    for (const auto& c : cases) {
        EXPECT_EQ(FindLanguageIndex(c.name, 1), c.withDefault) << c.name;
        EXPECT_EQ(FindLanguageIndex(c.name, 0), c.withoutDefault) << c.name;
    }
    // The length of 9 takes in the zero byte and the x after it. A comparison that stopped at the
    // zero byte would see "English" and return 0.
    EXPECT_EQ(FindLanguageIndex(std::string("English\0x", 9), 0), -1);
}

TEST(LanguageNames, EnglishNamesRoundTrip) {
    // The round trip also proves the English names distinct, since a repeated name would be found
    // at only one of its indices.
    for (int index = 0; index < kLanguageNameCount; ++index)
        EXPECT_EQ(FindLanguageIndex(GetLanguageNameEnglish(index), 0), index);
    EXPECT_EQ(GetLanguageNameEnglish(22), "English");
    EXPECT_EQ(GetLanguageNameEnglish(-1), "English");
}

TEST(LanguageNames, TableCells) {
    const char* ownNames[kLanguageCount] = {"English",      "Français", "Deutsch",    "Italiano", "日本語",
                                            "한국어",       "Español",  "Nederlands", "Русский",  "中文",
                                            "Suomen kieli", "Čeština",  "Polski"};
    const char* portuguese[kLanguageCount] = {"Portuguese",
                                              "Portugais européen",
                                              "Portugiesisch (Europa)",
                                              "Portoghese europeo",
                                              "（ヨーロッパ） ポルトガル語",
                                              nullptr,
                                              "Portugués de Europa",
                                              "Portugees (Europa)",
                                              "Португальский (Европа)",
                                              "欧洲葡语",
                                              "Portugali (Eurooppa)",
                                              "Portugalština (evropská)",
                                              "Portugalski europejski"};
    for (int ui = 0; ui < kLanguageCount; ++ui) {
        // The diagonal holds each language's name for itself. It works because the names begin
        // with the interface languages in the same order.
        EXPECT_EQ(GetLanguageName(ui, ui), ownNames[ui]);
        // Korean has no expected value here, so its slot is null and is skipped.
        if (portuguese[ui]) {
            EXPECT_EQ(GetLanguageName(18, ui), portuguese[ui]) << ui;
        }
        EXPECT_EQ(GetLanguageName(21, ui), "Slovene");
        for (int index = 0; index < kLanguageNameCount; ++index) {
            EXPECT_FALSE(GetLanguageName(index, ui).empty());
            // Slovene keeps its English name in every interface language; any other name must
            // differ from the English one, which catches a cell left untranslated.
            if (ui != kEnglish && index != 21) {
                EXPECT_NE(GetLanguageName(index, ui), GetLanguageNameEnglish(index)) << index << " in " << ui;
            }
        }
    }
}

TEST(LanguageNames, Fallbacks) {
    // The two arguments fall back separately. An unknown name index gives the word for English in
    // the interface language, "Englisch" in German, while an unknown interface language gives the
    // English form of the name asked for.
    EXPECT_EQ(GetLanguageName(30, kGerman), "Englisch");
    EXPECT_EQ(GetLanguageName(22, kEnglish), "English");
    EXPECT_EQ(GetLanguageName(-1, kFrench), "Anglais");
    EXPECT_EQ(GetLanguageName(5, 13), "Korean");
    EXPECT_EQ(GetLanguageName(5, -1), "Korean");
}

TEST(LanguageNames, TranslateLanguageName) {
    EXPECT_EQ(TranslateLanguageName("Portuguese", kFrench), "Portugais européen");
    EXPECT_EQ(TranslateLanguageName("german", kFrench), "Allemand");
    // The range runs one step past both ends. "Brazilian Portuguese" is no key and comes back
    // unchanged; "Slovene" is a key, but reads the same in each language.
    for (int ui = -1; ui <= kLanguageCount; ++ui) {
        EXPECT_EQ(TranslateLanguageName("Brazilian Portuguese", ui), "Brazilian Portuguese");
        EXPECT_EQ(TranslateLanguageName("Slovene", ui), "Slovene");
    }
}
