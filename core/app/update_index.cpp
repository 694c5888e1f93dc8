/*
 * Reads a line-based text index and tells whether it offers a release newer than the running
 * program. ParseUpdateIndex cuts each line at its first two colons, takes version and build from
 * the lines of kUpdateProductKey, and ShouldOfferUpdate judges the result against the program's
 * own numbers. Text without digits counts as 0 instead of raising an error, so the version line's
 * flag, not the numbers, tells whether the product was listed.
 */
#include "core/app/update_index.h"

#include <climits>

namespace zt::app {

namespace {

std::string_view trim(std::string_view s) {
    const char* ws = " \t\r\n";
    const auto first = s.find_first_not_of(ws);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(ws) - first + 1);
}

// The leading decimal number after white space, with an optional sign, as the C library's atoi reads it (clamped
// to the int range); 0 without digits.
int leadingNumber(std::string_view s) {
    size_t i = 0;
    while (i < s.size() &&
           (s[i] == ' ' || s[i] == '\t' || s[i] == '\r' || s[i] == '\n' || s[i] == '\v' || s[i] == '\f'))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    long long value = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        value = value * 10 + (s[i] - '0');
        // Holding the value at INT_MAX + 1 keeps the next multiplication by ten within long long
        // however many digits follow, and still lets a minus sign reach INT_MIN.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    return static_cast<int>(value);
}

// Splits s at its first ':' when that is not the first character.
bool splitAtColon(std::string_view s, std::string_view& before, std::string_view& after) {
    const auto colon = s.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    before = s.substr(0, colon);
    after = s.substr(colon + 1);
    return true;
}

}  // namespace

UpdateIndex ParseUpdateIndex(std::string_view text) {
    if (const auto zero = text.find('\0'); zero != std::string_view::npos) text = text.substr(0, zero);
    UpdateIndex result;
    std::string_view remaining = text;
    while (!remaining.empty()) {
        const auto lf = remaining.find('\n');
        if (lf == 0) {
            if (remaining.size() < 2) break;
            remaining.remove_prefix(1);
            continue;
        }
        std::string_view line;
        if (lf == std::string_view::npos) {
            line = remaining;
            remaining = {};
        } else {
            line = remaining.substr(0, lf);
            remaining = remaining.substr(lf + 1);
        }

        std::string_view name, rest, versionField, third;
        int splits = 0;
        if (splitAtColon(line, name, rest)) {
            splits = 1;
            name = trim(name);
            if (splitAtColon(rest, versionField, third)) {
                splits = 2;
                // Other products' lines also set the file until ours is found. Our version line
                // overwrites it, because the flag is set only further down, and later lines
                // cannot.
                if (!result.versionLineFound) result.file = std::string(trim(third));
            }
        }
        const bool ours = splits > 0 && name == kUpdateProductKey;

        if (splits == 1) {
            if (ours) result.build = leadingNumber(rest);
            // The build line may come before the version line or right after it, empty lines
            // aside. Whatever else follows the version line ends the search, even a line holding
            // just a carriage return.
            if (result.versionLineFound) break;
        } else if (splits == 2) {
            if (ours && result.versionLineFound) break;
            if (ours) {
                result.versionLineFound = true;
                std::string_view version = trim(versionField);
                if (!version.empty()) version.remove_prefix(1);  // the 'v', whatever character it is
                // "v1.25" gives 1 and 25, but "1.25" has lost its 1 by now, starts with the dot
                // and gives 0 and 0.
                const auto dot = version.find('.');
                if (dot == std::string_view::npos || dot == 0) {
                    result.major = 0;
                    result.minor = 0;
                } else {
                    result.major = leadingNumber(trim(version.substr(0, dot)));
                    result.minor = leadingNumber(trim(version.substr(dot + 1)));
                }
            } else if (result.versionLineFound) {
                break;
            }
        } else if (result.versionLineFound) {
            break;
        }
    }
    return result;
}

bool IsNewerVersion(int major, int minor, int build) {
    // A later part counts only when those before it are equal, so the running version itself is
    // not newer.
    if (major != kProgramMajor) return major > kProgramMajor;
    if (minor != kProgramMinor) return minor > kProgramMinor;
    return build > kProgramBuild;
}

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // As unsigned char, bytes from 0x80 up, as in UTF-8 names, do not turn negative and fail the
    // control character test.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\') return false;
    return true;
}

bool ShouldOfferUpdate(const UpdateIndex& index) {
    return index.versionLineFound && IsNewerVersion(index.major, index.minor, index.build) &&
           IsPlainFileName(index.file);
}

}  // namespace zt::app
