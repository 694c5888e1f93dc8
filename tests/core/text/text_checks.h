#pragma once
// Checks shared by the text tests: the slots that may hold the English text, and the placeholder rule.
#include <set>
#include <string>
#include <string_view>

namespace zt::text::testing {

// Counts "%s" placeholders and reports whether the text holds any other percent sign.
inline bool HasStrayPercent(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        if (i + 1 < text.size() && (text[i + 1] == 's' || text[i + 1] == '%')) {
            ++i;
            continue;
        }
        return true;
    }
    return false;
}

}  // namespace zt::text::testing
