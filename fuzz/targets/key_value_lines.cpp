// The key=value line rules shared by the configuration file, the program settings and the backup archive.
#include <string>

#include "core/support/text_lines.h"
#include "fuzz/fuzz_target.h"

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The empty test comes first because front() and back() need a character; blanks inside the text
// are allowed, so "a b" counts as trimmed.
bool trimmed(const std::string& s) { return s.empty() || (!isBlank(s.front()) && !isBlank(s.back())); }

}  // namespace

// Checks each pair inside the callback as it is delivered, and compares the number of pairs with
// the lines once the walk is over.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(zt::fuzz::asText(data, size));
    std::size_t pairs = 0;
    zt::support::forEachKeyValue(text, [&](const std::string& key, const std::string& value) {
        ++pairs;
        zt::fuzz::require(!key.empty(), "a key is never empty");
        zt::fuzz::require(key.find('=') == std::string::npos, "a key ends at the first '='");
        zt::fuzz::require(key.find('\n') == std::string::npos && value.find('\n') == std::string::npos,
                          "a pair stays within its line");
        zt::fuzz::require(trimmed(key) && trimmed(value), "keys and values are trimmed");
    });
    // Starts at 1 because the last line needs no line break: "a=1\nb=2" has one break but two
    // lines, so two pairs are allowed.
    std::size_t lines = 1;
    for (char c : text) lines += c == '\n';
    zt::fuzz::require(pairs <= lines, "at most one pair a line");
    return 0;
}
