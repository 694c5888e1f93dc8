#include "core/link/dfu/removable_drive_files.h"
#include "core/support/text_codecs.h"

#include <algorithm>
#include <string>

namespace zt::link {

std::optional<std::filesystem::path> FindFileOnRemovableDrive(platform::IRemovableDrives& drives,
                                                              std::string_view fileName) {
    for (const std::filesystem::path& root : drives.mountPoints()) {
        std::error_code ec;
        std::filesystem::directory_iterator it(root, ec);
        for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
            if (!support::EqualsIgnoringAsciiCase(it->path().filename().string(), fileName)) continue;
            std::error_code typeError;
            if (it->is_regular_file(typeError)) return it->path();
        }
    }
    return std::nullopt;
}

}  // namespace zt::link
