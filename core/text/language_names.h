#pragma once
// Names of languages: the 13 UI languages (indexes 0..12, the UI language order) and nine further voice-prompt
// languages (13..21), each written in every UI language. English names are the keys: the configuration file
// stores the UI language by its English name, and the server lists name voice-prompt languages in English.
#include <string>

#include "core/text/localized.h"

namespace zt::text {

constexpr int kLanguageNameCount = 22;

// The name of language nLanguage (0..21) written in UI language nUiLanguage (1..12, any other value English).
// A language index outside 0..21 gives that UI language's name of English.
std::string GetLanguageName(int nLanguage, int nUiLanguage);
// The English name of a language-name index ("English" for 0 and for any index outside 0..21).
std::string GetLanguageNameEnglish(int nLanguage);
// The index whose English name equals name (without regard to ASCII letter case); when none does, 0 if
// bDefaultToEnglish is non-zero, else -1.
int FindLanguageIndex(const std::string& name, int bDefaultToEnglish);
// The language with English name name, written in UI language nUiLanguage; a name not in the table comes back
// unchanged.
std::string TranslateLanguageName(const std::string& name, int nUiLanguage);

}  // namespace zt::text
