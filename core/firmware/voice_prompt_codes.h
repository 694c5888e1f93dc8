#pragma once
// The voice-prompt language a device is told to use after an update, from the English name the user chose or
// from the language tag at the end of a firmware file's name. Every lookup gives 0 (the device's default,
// English) for anything it does not list; names and tags are compared case-sensitively.
//
// Device language codes: French 1, Spanish 2, Italian 3, German 4, Dutch 5, Russian 6, Chinese 7, Korean 8,
// Japanese 9, Finnish 10 (link/voice_prompt_language.h). A tag reaches the same code as the name of its
// language: the tag's index only says which language it is.
#include <string_view>

namespace zt::firmware {

// English name to device code, the ten languages above.
int GetVoicePromptLanguageCodeByName(std::string_view strName);
// The longer list of the devices with two sets of prompts: the ten above, "Czech" 11, and a second set that
// reuses the codes 1..9 (Danish 1, Norwegian 2, Swedish 3, Polish 4, Turkish 5, Hungarian 6, Portuguese 7,
// Hebrew 8, Greek 9).
int GetVoicePromptLanguageCodeByNameEx(std::string_view strName);
// The program's own two-letter tags to an index: "fr" 1, "de" 2, "it" 3, "jp" 4, "kr" 5, "es" 6, "dc" 7,
// "rs" 8, "cn" 9, "fn" 10 ("jp", "kr", "dc", "rs", "cn", "fn" are not ISO 639 codes).
int GetVoicePromptLanguageCodeByIsoCode(std::string_view strTag);
// A tag index to the device code of that tag's language ("jp", index 4, gives Japanese 9).
int MapVoicePromptLanguageIndex(int n);

}  // namespace zt::firmware
