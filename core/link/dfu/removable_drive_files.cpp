/*
 * Looks for files on mounted removable drives by walking directory listings and comparing names,
 * so a hit carries the spelling stored on the drive, not the one asked for.
 * FindPathOnRemovableDrive runs FindPathBelow on one mount point after another and stops at the
 * first hit. Listing errors go into error codes, so a drive that cannot be listed counts as one
 * without the file.
 */
#include "core/link/dfu/removable_drive_files.h"
#include "core/support/text_codecs.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zt::link {

std::optional<std::filesystem::path> FindFileOnRemovableDrive(platform::IRemovableDrives& drives,
                                                              std::string_view fileName) {
    for (const std::filesystem::path& root : drives.mountPoints()) {
        std::error_code ec;
        std::filesystem::directory_iterator it(root, ec);
        for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
            if (!support::EqualsIgnoringAsciiCase(it->path().filename().string(), fileName)) continue;
            std::error_code typeError;
            // This test follows symbolic links, unlike the one in FindPathBelow; on an error it
            // gives false and the scan goes on.
            if (it->is_regular_file(typeError)) return it->path();
        }
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> FindPathBelow(const std::filesystem::path& root, std::string_view relativePath) {
    std::vector<std::string_view> parts;
    if (relativePath.empty() || relativePath.front() == '/') return std::nullopt;
    // With <= a trailing slash still yields a last, empty part: "MISC/" gives "MISC", then begin
    // is 5, equal to the size, and the empty part is refused.
    for (std::size_t begin = 0; begin <= relativePath.size();) {
        const std::size_t end = std::min(relativePath.find('/', begin), relativePath.size());
        const std::string_view part = relativePath.substr(begin, end - begin);
        if (part.empty() || part == "." || part == "..") return std::nullopt;
        parts.push_back(part);
        begin = end + 1;
    }
    std::filesystem::path at = root;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const bool last = i + 1 == parts.size();
        std::optional<std::filesystem::path> next;
        std::error_code ec;
        for (std::filesystem::directory_iterator it(at, ec); !ec && it != std::filesystem::directory_iterator();
             it.increment(ec)) {
            if (!support::EqualsIgnoringAsciiCase(it->path().filename().string(), parts[i])) continue;
            std::error_code typeError;
            const auto type = it->symlink_status(typeError).type();
            if (typeError) continue;
            // An entry of the wrong kind is passed over, since another whose name differs only in
            // case may still fit.
            if (last ? type == std::filesystem::file_type::regular : type == std::filesystem::file_type::directory) {
                next = it->path();
                break;
            }
        }
        if (!next) return std::nullopt;
        at = *next;
    }
    return at;
}

std::optional<DriveFile> FindPathOnRemovableDrive(platform::IRemovableDrives& drives, std::string_view relativePath) {
    for (const std::filesystem::path& root : drives.mountPoints())
        if (auto file = FindPathBelow(root, relativePath)) return DriveFile{root, *file};
    return std::nullopt;
}

}  // namespace zt::link
