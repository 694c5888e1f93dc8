/*
 * Splits text into lines and hands each trimmed key and value to a callback in text order, so
 * repeated keys arrive repeatedly.
 */
#include "core/support/text_lines.h"

namespace zt::support {

std::string trimWhiteSpace(const std::string& s) {
    const char* ws = " \t\r\n";
    const auto first = s.find_first_not_of(ws);
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(ws);
    return s.substr(first, last - first + 1);
}

void forEachKeyValue(const std::string& text, const std::function<void(const std::string&, const std::string&)>& fn) {
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        // A last line without LF ends at the end of the text; pos then moves past it and the loop
        // stops.
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        const size_t eq = line.find('=');
        if (eq == std::string::npos || eq == 0) continue;
        const std::string key = trimWhiteSpace(line.substr(0, eq));
        if (key.empty()) continue;
        fn(key, trimWhiteSpace(line.substr(eq + 1)));
    }
}

}  // namespace zt::support
