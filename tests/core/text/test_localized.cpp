/*
 * Checks the helpers under the translated texts: one fills "%s" placeholders, one counts them, and
 * one picks the slot of a language. Filling and counting must agree on what a placeholder is, as
 * other tests count first and fill afterwards.
 */
#include <gtest/gtest.h>

#include "core/text/localized.h"

using namespace zt::text;

TEST(FillPlaceholders, FillsInOrderWithoutReadingArguments) {
    struct Case {
        const char* templ;
        std::initializer_list<std::string_view> args;
        const char* expected;
    } cases[] = {
        {"Press %s to proceed.", {"NEXT"}, "Press NEXT to proceed."},
        {"%s selected. %s", {"A", "B"}, "A selected. B"},
        {"%s and %s", {"only"}, "only and "},  // missing argument: empty
        {"no placeholder", {"unused", "x"}, "no placeholder"},  // extra arguments ignored
        {"%s", {"100% %s %d"}, "100% %s %d"},  // an argument is never parsed
        {"Ready for %%s. %s", {"X"}, "Ready for %s. X"},  // %% is one percent sign
        {"50% %d %", {}, "50% %d %"},  // any other percent sign is copied
    };
    for (const auto& c : cases) EXPECT_EQ(FillPlaceholders(c.templ, c.args), c.expected) << c.templ;
}

TEST(CountPlaceholders, CountsOnlyPlainPlaceholders) {
    EXPECT_EQ(CountPlaceholders("Ready for %s"), 1);
    // "%%s" is a percent sign followed by a plain s, so only the last "%s" counts.
    EXPECT_EQ(CountPlaceholders("Ready for %%s. %s"), 1);
    EXPECT_EQ(CountPlaceholders("%s%s"), 2);
    EXPECT_EQ(CountPlaceholders("100%"), 0);
}

TEST(PickText, OwnSlotInRangeElseEnglish) {
    constexpr LocalizedText texts = {"en", "fr", "de", "it", "ja", "ko", "es", "nl", "ru", "zh", "fi", "cs", "pl"};
    EXPECT_EQ(PickText(texts, kPolish), "pl");
    EXPECT_EQ(PickText(texts, kFrench), "fr");
    for (int language : {0, -1, 13, 100}) EXPECT_EQ(PickText(texts, language), "en") << language;
    // The third argument is the last language with a slot of its own. With Finnish (10) as the
    // limit, Czech (11) gets English although its slot is filled.
    EXPECT_EQ(PickText(texts, kFinnish, kFinnish), "fi");
    EXPECT_EQ(PickText(texts, kCzech, kFinnish), "en");
}
