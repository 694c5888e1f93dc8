#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/removable_drives.h"

namespace zt::platform {

// Removable drives as Linux shows them: the mounts of /proc/self/mountinfo whose block device (found by its
// major:minor number under /sys/dev/block) is a disk, or a partition of a disk, with the removable flag set.
class LinuxRemovableDrives final : public IRemovableDrives {
  public:
    explicit LinuxRemovableDrives(std::filesystem::path mountinfo = "/proc/self/mountinfo",
                                  std::filesystem::path sysDevBlock = "/sys/dev/block");

    // In the order of the mount table.
    std::vector<std::filesystem::path> mountPoints() override;

  private:
    bool isRemovable(const std::string& majorMinor) const;

    std::filesystem::path mountinfo_;
    std::filesystem::path sysDevBlock_;
};

// One line of a mountinfo table.
struct MountEntry {
    std::string majorMinor;  // "8:17"
    std::filesystem::path mountPoint;
};

// The entries of mountinfo text; malformed lines are skipped. Mount points have their octal escapes ("\040" for a
// blank) undone.
std::vector<MountEntry> parseMountinfo(std::string_view text);

}  // namespace zt::platform
