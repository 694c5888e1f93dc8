// The few texts the main window's frame needs before the full 13-language tables are in place.
#include "core/text/text.h"

namespace zt::text {

// The language index is not read; the title is the same for each value.
std::string GetProductTitle(int) { return "Zarn Tessivar"; }

std::string GetTextPageTitle(int nPage, int) {
    switch (nPage) {
    case 1: return "WELCOME";
    case 2: return "DEVICE RECOGNITION";
    case 3: return "FIRMWARE UPDATE";
    case 4: return "FIRMWARE RESTORE";
    // Pages 5 to 7 share one title, so the title alone does not tell which of them is shown.
    case 5:
    case 6:
    case 7: return "DEVICE SETTING";
    default: return "MODE NOT AVAILABLE";
    }
}

}  // namespace zt::text

#include <array>
#include <strings.h>

namespace zt::text {

namespace {
constexpr std::array<const char*, kLanguageCount> kEnglishNames = {
    "English", "French", "German", "Italian", "Japanese", "Korean", "Spanish",
    "Dutch",   "Russian", "Chinese", "Finnish", "Czech", "Polish"};
}

std::string GetLanguageNameEnglish(int nLanguage) {
    // The range check comes before the cast, where -1 would turn into a huge index.
    if (nLanguage < 0 || nLanguage >= kLanguageCount) nLanguage = 0;
    return kEnglishNames[static_cast<size_t>(nLanguage)];
}

int FindLanguageIndex(const std::string& name, int bDefaultToEnglish) {
    for (size_t i = 0; i < kEnglishNames.size(); ++i)
        if (strcasecmp(name.c_str(), kEnglishNames[i]) == 0) return static_cast<int>(i);
    // With the default on, 0 means either a match on "English" or no match; pass 0 to get -1 for
    // an unknown name.
    return bDefaultToEnglish ? 0 : -1;
}

}  // namespace zt::text
