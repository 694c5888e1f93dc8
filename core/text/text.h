#pragma once
// All user-visible texts of the program, by UI language index (0 English ... 12 Polish; any index outside 1..12
// gives English).
#include <string>

namespace zt::text {

constexpr int kLanguageCount = 13;

// "Zarn Tessivar" in every language.
std::string GetProductTitle(int nLanguage);
// The title of wizard page nPage (1..7); "MODE NOT AVAILABLE" for any other page.
std::string GetTextPageTitle(int nPage, int nLanguage);

}  // namespace zt::text

namespace zt::text {

// The English name of a language-name index ("English" for 0).
std::string GetLanguageNameEnglish(int nLanguage);
// The index whose English name equals name (without regard to case); when none does, 0 if bDefaultToEnglish is
// non-zero, else -1.
int FindLanguageIndex(const std::string& name, int bDefaultToEnglish);

}  // namespace zt::text
