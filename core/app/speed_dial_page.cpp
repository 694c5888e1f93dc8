/*
 * Drops characters that are not allowed from speed-dial text, cuts the rest to the maximum length
 * and moves the selection to match.
 */
#include "core/app/speed_dial_page.h"

#include <algorithm>

namespace zt::app {

SpeedDialInput FilterSpeedDialInput(std::u16string_view text, int selStart, int selEnd) {
    SpeedDialInput result;
    const auto clampPos = [&](int pos) { return std::clamp(pos, 0, static_cast<int>(text.size())); };
    const int start = clampPos(selStart);
    const int end = clampPos(selEnd);
    // Each end moves back by the characters dropped before it: if the second of five is dropped, a
    // caret at 4 lands on 3.
    int keptBeforeStart = 0;
    int keptBeforeEnd = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool keep = kSpeedDialCharacters.find(text[i]) != std::u16string_view::npos;
        if (!keep) {
            result.changed = true;
            continue;
        }
        result.text.push_back(text[i]);
        if (static_cast<int>(i) < start) ++keptBeforeStart;
        if (static_cast<int>(i) < end) ++keptBeforeEnd;
    }
    if (static_cast<int>(result.text.size()) > kSpeedDialMaxLength) {
        result.text.resize(kSpeedDialMaxLength);
        result.changed = true;
    }
    // The cut may have removed text the selection pointed into.
    result.selStart = std::min(keptBeforeStart, kSpeedDialMaxLength);
    result.selEnd = std::min(keptBeforeEnd, kSpeedDialMaxLength);
    return result;
}

}  // namespace zt::app
