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

}  // namespace zt::link
