#pragma once
// key=value text files: the configuration file, the program settings and the settings backup archive share the
// same line rules.
#include <functional>
#include <string>

namespace zt::support {

// Blanks, tabs, CR and LF removed from both ends.
std::string trimWhiteSpace(const std::string& s);

// Calls fn(key, value) for each line of text (lines end with LF; a CR before it is white space). The key is the
// part before the first '=', the value what follows it (it may contain '='); both are trimmed. Lines without '='
// or with an empty key are skipped.
void forEachKeyValue(const std::string& text, const std::function<void(const std::string&, const std::string&)>& fn);

}  // namespace zt::support
