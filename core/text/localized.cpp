/*
 * Picks a text by language and fills or counts its "%s" slots, working from the arguments and
 * constants alone.
 */
#include "core/text/localized.h"

namespace zt::text {

std::string PickText(const LocalizedText& texts, int nLanguage, int lastLanguage) {
    // The second upper bound holds even if a caller passes a lastLanguage beyond the table.
    if (nLanguage >= 1 && nLanguage <= lastLanguage && nLanguage < kLanguageCount)
        return texts[static_cast<std::size_t>(nLanguage)];
    return texts[kEnglish];
}

std::string FillPlaceholders(std::string_view templ, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(templ.size() + 32);
    auto next = args.begin();
    for (std::size_t i = 0; i < templ.size(); ++i) {
        // A '%' at the very end, or before a character other than 's' or '%', falls through and is
        // copied.
        if (templ[i] == '%' && i + 1 < templ.size()) {
            if (templ[i + 1] == 's') {
                if (next != args.end()) out.append(*next++);
                ++i;
                continue;
            }
            if (templ[i + 1] == '%') {
                out.push_back('%');
                ++i;
                continue;
            }
        }
        out.push_back(templ[i]);
    }
    return out;
}

int CountPlaceholders(std::string_view templ) {
    int count = 0;
    for (std::size_t i = 0; i + 1 < templ.size(); ++i) {
        if (templ[i] != '%') continue;
        if (templ[i + 1] == 's') ++count;
        ++i;  // "%%" and "%s" both take two characters
    }
    return count;
}

}  // namespace zt::text
