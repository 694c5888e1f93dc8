/*
 * Looks a bare program name up in a PATH value, folder by folder from left to right, and stops at
 * the first regular file this process may execute.
 */
#include "platform/flash_loader.h"

#include <unistd.h>

#include <system_error>

namespace zt::platform {

std::optional<std::filesystem::path> findProgramOnPath(const std::string& name, const std::string& pathVariable) {
    // A name with a slash is a path, not a name to look up.
    if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
    std::size_t begin = 0;
    // The last piece sets end to size(), so begin becomes size() + 1 and the loop ends.
    while (begin <= pathVariable.size()) {
        std::size_t end = pathVariable.find(':', begin);
        if (end == std::string::npos) end = pathVariable.size();
        const std::filesystem::path folder = pathVariable.substr(begin, end - begin);
        begin = end + 1;
        // In "/bin::/opt" the middle piece is empty, thus not absolute, and is skipped.
        if (!folder.is_absolute()) continue;
        const std::filesystem::path candidate = folder / name;
        // With an error code, a folder that can't be examined counts as no match instead of
        // throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::nullopt;
}

}  // namespace zt::platform
