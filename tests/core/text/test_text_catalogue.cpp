// Checks over every getter that takes only the UI language.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/text/text.h"
#include "tests/core/text/text_checks.h"

// Its own namespace: the test files of this folder compile as one unit.
namespace test_text_catalogue {

using namespace zt::text;
using zt::text::testing::HasStrayPercent;

namespace {

// Slot 0, the English text itself, is left out, since the loops that use this set start at
// language 1.
const std::set<int> kAllLanguages = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// The languages whose text is the English text, by getter; every other slot must differ from English.
const std::map<std::string, std::set<int>>& SameAsEnglish() {
    // The key must match entry.name exactly. A getter without an entry may hold the English text
    // in no other slot, and GetTextOk leaves out 5, so its slot 5 must differ.
    static const std::map<std::string, std::set<int>> same = {
        {"GetTextOk", {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12}},
        {"GetTextNo", {kItalian, kSpanish}},
        {"GetTextUpdate", {kGerman}},
        {"GetTextFirmwareWord", {kGerman, kItalian, kSpanish, kDutch}},
        {"GetTextVersion", {kFrench, kGerman}},
        {"GetRightsLineText", kAllLanguages},
        {"GetProductTitle", kAllLanguages},
        {"GetTextDownload", {kItalian}},
        {"GetTextFirmwareFileFilter", kAllLanguages},
    };
    return same;
}

}  // namespace

TEST(TextCatalogue, EverySlotIsFilledAndOutOfRangeGivesEnglish) {
    for (const auto& entry : TextGetterCatalogue()) {
        const std::string english = entry.get(kEnglish);
        for (int language = 0; language < kLanguageCount; ++language)
            EXPECT_FALSE(entry.get(language).empty()) << entry.name << " language " << language;
        // The slots run from 0 to 12, so 13 is the first value past the end; a getter falls back
        // to English there and for negatives.
        for (int language : {-1, 13, 100, -100}) EXPECT_EQ(entry.get(language), english) << entry.name;
    }
}

TEST(TextCatalogue, OnlyTheListedSlotsHoldTheEnglishText) {
    for (const auto& entry : TextGetterCatalogue()) {
        const std::string english = entry.get(kEnglish);
        const auto it = SameAsEnglish().find(entry.name);
        for (int language = 1; language < kLanguageCount; ++language) {
            // The end() test comes first, because a getter without an entry has no set to look
            // into.
            const bool listed = it != SameAsEnglish().end() && it->second.count(language);
            // The comparison works both ways: a translated slot that is still listed fails as much
            // as an unlisted English one.
            EXPECT_EQ(entry.get(language) == english, listed) << entry.name << " language " << language;
        }
    }
}

TEST(TextCatalogue, EveryLanguageHasTheEnglishPlaceholders) {
    for (const auto& entry : TextGetterCatalogue()) {
        // HasStrayPercent passes only %s and %%, so a conversion such as %Y would fail it.
        if (std::string_view(entry.name) == "GetTextDateTimeFormat") continue;  // a strftime pattern
        const int english = CountPlaceholders(entry.get(kEnglish));
        for (int language = 0; language < kLanguageCount; ++language) {
            const std::string text = entry.get(language);
            EXPECT_EQ(CountPlaceholders(text), english) << entry.name << " language " << language;
            EXPECT_FALSE(HasStrayPercent(text)) << entry.name << " language " << language;
        }
    }
}

}  // namespace test_text_catalogue
