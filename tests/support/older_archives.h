#pragma once
// A settings backup archive as older writers made it, before this program added camera words 3 and 4 and the four
// keys after keyHDVoice: the same lines less those. For the tests, the fuzz target and its seeds.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace zt::test {

inline constexpr std::array<std::string_view, 6> kKeysOlderArchivesLack = {
    "keyBasicSettingJexavoCamera03", "keyBasicSettingJexavoCamera04", "keyAudioSourcePriority",
    "keySorvaneBlend",               "keyKestlynDorrow",              "keyAutoOnOff"};

// Whether an archive line (key=value with its line end) is one older archives lack.
inline bool IsLineOlderArchivesLack(std::string_view line) {
    const std::string_view key = line.substr(0, line.find('='));
    return std::find(kKeysOlderArchivesLack.begin(), kKeysOlderArchivesLack.end(), key) !=
           kKeysOlderArchivesLack.end();
}

inline std::string OlderArchiveForm(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size() - 1) + 1;
        const std::string_view line = text.substr(at, end - at);
        if (!IsLineOlderArchivesLack(line)) out += line;
        at = end;
    }
    return out;
}

}  // namespace zt::test
