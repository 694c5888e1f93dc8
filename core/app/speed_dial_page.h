#pragma once
// What the speed-dial page knows without its widgets: the characters a number may hold and its length.
#include <string>
#include <string_view>

namespace zt::app {

inline constexpr std::u16string_view kSpeedDialCharacters = u"0123456789#*+";
inline constexpr int kSpeedDialMaxLength = 20;

// An edit's text after the filter, with the selection to show (positions in UTF-16 units, as the edit counts).
struct SpeedDialInput {
    std::u16string text;
    int selStart = 0;
    int selEnd = 0;
    bool changed = false;  // the text had to be changed: the edit shows the new text and selection
};
// Keeps the characters of kSpeedDialCharacters in order and the first kSpeedDialMaxLength of them. A position
// moves back by the characters dropped before it, so the caret stays where a refused character was typed.
SpeedDialInput FilterSpeedDialInput(std::u16string_view text, int selStart, int selEnd);

}  // namespace zt::app
