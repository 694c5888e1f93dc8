#pragma once
// The storage convention of every text of the program: one constant text per UI language, picked by the
// language index. Texts are UTF-8; nothing here runs at start-up.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zt::text {

constexpr int kLanguageCount = 13;

// UI language index, the order every 13-language table is written in.
enum Language : int {
    kEnglish = 0,
    kFrench = 1,
    kGerman = 2,
    kItalian = 3,
    kJapanese = 4,
    kKorean = 5,
    kSpanish = 6,
    kDutch = 7,
    kRussian = 8,
    kChinese = 9,  // simplified characters
    kFinnish = 10,
    kCzech = 11,
    kPolish = 12,
};

// One text in every UI language, element = language index. Also the shape of the single-text vocabulary tables,
// which readers index directly with a language 0..12.
using LocalizedText = std::array<const char*, kLanguageCount>;
using LocalizedTextTable = LocalizedText;

// A list of N option texts in every UI language, stored language-major: table[language][row].
template <std::size_t N>
using LocalizedOptionTable = std::array<std::array<const char*, N>, kLanguageCount>;

// The text of language nLanguage: its own slot for 1..lastLanguage, English for 0 and every other index.
std::string PickText(const LocalizedText& texts, int nLanguage, int lastLanguage = kLanguageCount - 1);

// Fills a template the way printf would for "%s" arguments, without parsing anything else: each "%s" takes the
// next argument (an empty text once they run out), "%%" becomes "%", every other character is copied, and the
// arguments are inserted as they are. Extra arguments are ignored, so a caller may pass arguments that a
// language's wording does not use. Use this, never printf, for texts and settings (a '%' in an address or a
// device name must not be read as a conversion).
std::string FillPlaceholders(std::string_view templ, std::initializer_list<std::string_view> args);

// The number of "%s" placeholders in a template ("%%" is an escaped percent sign, not a placeholder).
int CountPlaceholders(std::string_view templ);

}  // namespace zt::text
