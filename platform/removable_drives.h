#pragma once
#include <filesystem>
#include <vector>

namespace zt::platform {

// The mounted file systems of removable drives (memory cards, USB sticks, cameras that show up as a drive).
class IRemovableDrives {
  public:
    virtual ~IRemovableDrives() = default;
    // The mount point of each, each once; empty when there is none or the list cannot be read.
    virtual std::vector<std::filesystem::path> mountPoints() = 0;
};

}  // namespace zt::platform
