/*
 * Checks the lookups that turn a language tag, an index or an English name into a voice prompt
 * code, and what they give for unlisted input. A tag takes two steps, first to an index and then
 * through MapVoicePromptLanguageIndex to a code, while a name reaches its code in one lookup.
 */
#include <gtest/gtest.h>

#include "core/firmware/voice_prompt_codes.h"

using namespace zt::firmware;

// A tag and the English name of the same language must reach the same device code: the file-name path and the
// chosen-language path address the same headsets.
TEST(VoicePromptCodes, TagsAndNamesShareOneCodeSpace) {
    struct Case {
        const char* tag;
        int index;
        const char* name;
        // Index and code differ in most rows, so a skipped mapping step shows: "de" gives index 2,
        // which maps to 4, the code of German.
        int code;
    } cases[] = {
        {"fr", 1, "French", 1},  {"de", 2, "German", 4},    {"it", 3, "Italian", 3}, {"jp", 4, "Japanese", 9},
        {"kr", 5, "Korean", 8},  {"es", 6, "Spanish", 2},   {"dc", 7, "Dutch", 5},   {"rs", 8, "Russian", 6},
        {"cn", 9, "Chinese", 7}, {"fn", 10, "Finnish", 10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetVoicePromptLanguageCodeByIsoCode(c.tag), c.index) << c.tag;
        EXPECT_EQ(MapVoicePromptLanguageIndex(c.index), c.code) << c.tag;
        EXPECT_EQ(GetVoicePromptLanguageCodeByName(c.name), c.code) << c.name;
        EXPECT_EQ(GetVoicePromptLanguageCodeByNameEx(c.name), c.code) << c.name;
    }
}

TEST(VoicePromptCodes, UnlistedInputsGiveTheDefault) {
    for (const char* tag : {"", "FR", "ja", "ko", "en", "fra", "f"})
        EXPECT_EQ(GetVoicePromptLanguageCodeByIsoCode(tag), 0) << tag;
    // Valid indexes run from 1 to 10, so 0 and 11 probe just outside both ends.
    for (int n : {0, -1, 11, 1000}) EXPECT_EQ(MapVoicePromptLanguageIndex(n), 0) << n;
    // Czech gives 0 here but 11 from the Ex lookup.
    for (const char* name : {"french", "FRENCH", "Czech", "English", "", "Danish"})
        EXPECT_EQ(GetVoicePromptLanguageCodeByName(name), 0) << name;
}

TEST(VoicePromptCodes, LongerListAddsCzechAndASecondSet) {
    // Codes 1 to 9 are used twice: Danish and French both give 1, so a code alone does not name
    // the language.
    struct Case {
        const char* name;
        int code;
    } cases[] = {{"Czech", 11},  {"Danish", 1},    {"Norwegian", 2},  {"Swedish", 3}, {"Polish", 4},
                 {"Turkish", 5}, {"Hungarian", 6}, {"Portuguese", 7}, {"Hebrew", 8},  {"Greek", 9},
                 {"French", 1},  {"czech", 0},     {"English", 0},    {"", 0}};
    for (const auto& c : cases) EXPECT_EQ(GetVoicePromptLanguageCodeByNameEx(c.name), c.code) << c.name;
}
