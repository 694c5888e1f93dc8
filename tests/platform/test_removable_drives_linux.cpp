/*
 * Checks how mounted removable drives are found on Linux. The mount table is parsed into device
 * numbers and mount points, each number is looked up under dev/block in sysfs, and the disk's
 * removable flag decides whether the mount is listed. FakeSysfs builds both the tree and the table
 * in a temporary folder, and the last test reads the real system instead.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/linux/removable_drives_linux.h"
#include "tests/support/temp_dir.h"

using namespace zt::platform;
namespace fs = std::filesystem;

namespace {

void writeFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A sysfs tree: devices/<disk>/removable, devices/<disk>/<partition>/partition, and dev/block/<maj:min> links.
struct FakeSysfs {
    // Must stay declared before devBlock, whose initializer uses it; members are initialized in
    // the order of declaration.
    zt::test::TempDir dir;
    fs::path devBlock = dir.path() / "dev" / "block";

    void disk(const std::string& name, const std::string& majorMinor, const std::string& removable) {
        writeFile(dir.path() / "devices" / name / "removable", removable);
        link(majorMinor, "devices/" + name);
    }
    // A partition gets no removable file of its own, as in sysfs. The flag has to be found in the
    // folder of the disk above it.
    void partition(const std::string& diskName, const std::string& name, const std::string& majorMinor) {
        writeFile(dir.path() / "devices" / diskName / name / "partition", "1\n");
        link(majorMinor, "devices/" + diskName + "/" + name);
    }
    // The target is relative to dev/block, so ../../devices/sdb/sdb1 leads back to the top of the
    // temporary folder and then down to the partition.
    void link(const std::string& majorMinor, const std::string& target) {
        fs::create_directories(devBlock);
        fs::create_directory_symlink("../../" + target, devBlock / majorMinor);
    }
    fs::path mountinfo(const std::string& text) {
        const fs::path file = dir.path() / "mountinfo";
        writeFile(file, text);
        return file;
    }
};

}  // namespace

TEST(Mountinfo, ParsesMountPointsAndUndoesEscapes) {
    // Three of the seven lines survive. Device numbers must be digits, since they become a file
    // name under dev/block and ../..:1 would lead out of it; a relative mount point is dropped
    // too. \040 is octal for 32, a space. The last line has no newline.
    const std::string text =
        "22 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
        "60 22 8:17 / /media/user/MY\\040CAM rw,nosuid shared:30 - vfat /dev/sdb1 rw,uid=1000\n"
        "61 22 0:45 / /run/user/1000 rw - tmpfs tmpfs rw\n"
        "garbage line\n"
        "62 22 x:y / /mnt rw - ext4 /dev/sdc1 rw\n"
        "63 22 ../..:1 / /mnt2 rw - ext4 /dev/sdc1 rw\n"
        "64 22 8:33 / relative rw - ext4 /dev/sdc1 rw";
    const auto entries = parseMountinfo(text);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].majorMinor, "8:2");
    EXPECT_EQ(entries[0].mountPoint, fs::path("/"));
    EXPECT_EQ(entries[1].majorMinor, "8:17");
    EXPECT_EQ(entries[1].mountPoint, fs::path("/media/user/MY CAM"));
    // The tmpfs line is kept: parsing does not judge devices, that is left to the sysfs lookup.
    EXPECT_EQ(entries[2].majorMinor, "0:45");
}

TEST(LinuxRemovableDrives, ListsMountsOfRemovableDisksAndTheirPartitions) {
    FakeSysfs sys;
    sys.disk("sda", "8:0", "0\n");
    sys.partition("sda", "sda2", "8:2");
    sys.disk("sdb", "8:16", "1\n");
    sys.partition("sdb", "sdb1", "8:17");
    sys.disk("sdc", "8:32", "1\n");  // a card reader's medium without partitions
    sys.disk("sdd", "8:48", "garbage");
    // 8:17 leads to sdb1, whose disk sdb says 1, so /media/cam is listed. 8:32 is a disk itself
    // and says 1 directly. 8:2 ends at sda with 0, 8:48 has a flag that is not 1, and 8:99 and
    // 0:45 have no link; none of these is listed.
    const fs::path mountinfo = sys.mountinfo(
        "22 1 8:2 / / rw - ext4 /dev/sda2 rw\n"
        "60 22 8:17 / /media/cam rw - vfat /dev/sdb1 rw\n"
        "61 22 8:32 / /media/card rw - vfat /dev/sdc rw\n"
        "62 22 8:17 / /media/cam rw - vfat /dev/sdb1 rw\n"  // mounted over itself: listed once
        "63 22 8:48 / /media/odd rw - vfat /dev/sdd rw\n"
        "64 22 8:99 / /media/unknown rw - vfat /dev/sde rw\n"
        "65 22 0:45 / /run/user/1000 rw - tmpfs tmpfs rw\n");

    LinuxRemovableDrives drives(mountinfo, sys.devBlock);
    EXPECT_EQ(drives.mountPoints(), (std::vector<fs::path>{"/media/cam", "/media/card"}));
}

TEST(LinuxRemovableDrives, UnreadableMountTableListsNothing) {
    zt::test::TempDir dir;
    LinuxRemovableDrives drives(dir.path() / "absent", dir.path());
    EXPECT_TRUE(drives.mountPoints().empty());
}

TEST(LinuxRemovableDrives, RealSystemTableCanBeRead) {
    // Whatever this machine has mounted, the real files parse without failing.
    LinuxRemovableDrives drives;
    for (const fs::path& point : drives.mountPoints()) EXPECT_TRUE(point.is_absolute());
}
