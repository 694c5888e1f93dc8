#include "core/firmware/voice_prompt_codes.h"

#include <array>

namespace zt::firmware {

namespace {

struct VoicePromptLanguage {
    const char* name;  // English name, as the server's firmware list and the configuration give it
    const char* tag;  // at the end of a firmware file's name
    int code;  // what the device stores
};

// In the order of the tag indexes (1 = the first row); names are looked up in the same order.
constexpr std::array<VoicePromptLanguage, 10> kLanguages{{
    {"French", "fr", 1},
    {"German", "de", 4},
    {"Italian", "it", 3},
    {"Japanese", "jp", 9},
    {"Korean", "kr", 8},
    {"Spanish", "es", 2},
    {"Dutch", "dc", 5},
    {"Russian", "rs", 6},
    {"Chinese", "cn", 7},
    {"Finnish", "fn", 10},
}};

struct NamedCode {
    const char* name;
    int code;
};

// The further names of the two-set devices.
constexpr std::array<NamedCode, 10> kMoreLanguages{{
    {"Czech", 11},
    {"Danish", 1},
    {"Norwegian", 2},
    {"Swedish", 3},
    {"Polish", 4},
    {"Turkish", 5},
    {"Hungarian", 6},
    {"Portuguese", 7},
    {"Hebrew", 8},
    {"Greek", 9},
}};

}  // namespace

int GetVoicePromptLanguageCodeByName(std::string_view strName) {
    for (const auto& l : kLanguages)
        if (strName == l.name) return l.code;
    return 0;
}

int GetVoicePromptLanguageCodeByNameEx(std::string_view strName) {
    if (const int code = GetVoicePromptLanguageCodeByName(strName)) return code;
    for (const auto& l : kMoreLanguages)
        if (strName == l.name) return l.code;
    return 0;
}

int GetVoicePromptLanguageCodeByIsoCode(std::string_view strTag) {
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        if (strTag == kLanguages[i].tag) return static_cast<int>(i) + 1;
    return 0;
}

int MapVoicePromptLanguageIndex(int n) {
    if (n < 1 || n > static_cast<int>(kLanguages.size())) return 0;
    return kLanguages[n - 1].code;
}

}  // namespace zt::firmware
