#pragma once
// What core asks of a save-file dialog.
#include <functional>
#include <optional>
#include <string>

namespace zt::app {

struct SaveFileRequest {
    std::string initialFolder;
    std::string defaultName;
    std::string filterDescription;
    std::string filterPattern;
};

// Shows a save-file dialog (overwrite prompt, the folder must exist) and gives the chosen full path, or nothing
// when the user cancels.
using AskSavePathFn = std::function<std::optional<std::string>(const SaveFileRequest&)>;

// The folder part of path, up to and including its last '/'; empty when it has none.
inline std::string FolderPart(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace zt::app
