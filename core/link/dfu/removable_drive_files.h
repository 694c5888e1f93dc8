#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/removable_drives.h"

namespace zt::link {

// The first removable drive, in the platform's order, whose root folder holds a regular file of that name (letter
// case ignored, as the drives' FAT file systems do); the file's path, or nothing. Sub-folders are not searched.
std::optional<std::filesystem::path> FindFileOnRemovableDrive(platform::IRemovableDrives& drives,
                                                              std::string_view fileName);

// A file of a camera's drive, given by its path from the drive's root ("MISC/version.conf").
struct DriveFile {
    std::filesystem::path root;  // the drive's mount point
    std::filesystem::path file;  // the file itself, below root
};
// The first removable drive, in the platform's order, that holds relativePath below its root: each part matched
// with the letter case ignored, every folder on the way a real folder and the file a regular file, none of them a
// symbolic link, so that the path never leads off the drive. A path that is empty, absolute or has a "." or ".."
// part finds nothing.
std::optional<DriveFile> FindPathOnRemovableDrive(platform::IRemovableDrives& drives, std::string_view relativePath);
// The same below one drive's root.
std::optional<std::filesystem::path> FindPathBelow(const std::filesystem::path& root, std::string_view relativePath);

}  // namespace zt::link
