#include "core/link/dfu/removable_drive_files.h"

#include <algorithm>
#include <string>

namespace zt::link {

namespace {

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

std::optional<std::filesystem::path> FindFileOnRemovableDrive(platform::IRemovableDrives& drives,
                                                              std::string_view fileName) {
    for (const std::filesystem::path& root : drives.mountPoints()) {
        std::error_code ec;
        std::filesystem::directory_iterator it(root, ec);
        for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
            if (!sameNameIgnoringCase(it->path().filename().string(), fileName)) continue;
            std::error_code typeError;
            if (it->is_regular_file(typeError)) return it->path();
        }
    }
    return std::nullopt;
}

}  // namespace zt::link
