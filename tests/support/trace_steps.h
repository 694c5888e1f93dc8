#pragma once
// Checks on the trace lines an operation wrote: each step is found, in the order given, as part of a line.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace zt::test {

inline std::string JoinedLines(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) {
        all += "\n  ";
        all += line;
    }
    return all;
}

// Every step is part of a line, each on a line after the one before.
inline testing::AssertionResult TracedInOrder(const std::vector<std::string>& lines,
                                              const std::vector<std::string>& steps) {
    auto at = lines.begin();
    for (const std::string& step : steps) {
        while (at != lines.end() && at->find(step) == std::string::npos) ++at;
        if (at == lines.end())
            return testing::AssertionFailure()
                   << "no trace of \"" << step << "\" in order; the lines:" << JoinedLines(lines);
        ++at;
    }
    return testing::AssertionSuccess();
}

// No line holds text.
inline testing::AssertionResult NotTraced(const std::vector<std::string>& lines, std::string_view text) {
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos)
            return testing::AssertionFailure() << "\"" << text << "\" traced; the lines:" << JoinedLines(lines);
    return testing::AssertionSuccess();
}

}  // namespace zt::test
