#pragma once
// The firmware version a firmware file carries, as the device reports it once it runs that firmware, and the test
// that a device that came back from an update runs it.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace zt::firmware {

class FirmwareContainer;
struct ContainerEntry;

struct FirmwareVersion {
    int major = 0;
    int minor = 0;
    int type = 0;
    int build = 0;
    // false: the file names the major and minor version only.
    bool typeAndBuild = true;

    bool operator==(const FirmwareVersion&) const = default;
};

// A DFU file's version is the device release of its USB DFU suffix, a BCD number 0xJJMN: major JJ, minor M (N is
// not part of the versions the units report). Nothing when the file has no suffix, the release is 0xFFFF (any
// release), not a BCD number, or below 1.0.
std::optional<FirmwareVersion> DfuFileFirmwareVersion(std::span<const std::uint8_t> file);
std::optional<FirmwareVersion> DfuFileFirmwareVersion(const std::string& path);

// A block's version (major, minor, type and build); nothing when it is all zero.
std::optional<FirmwareVersion> BlockFirmwareVersion(const ContainerEntry& block);
// A container's version is that of its first block (major, minor, type and build); nothing when the container has
// no block or the block's version is all zero.
std::optional<FirmwareVersion> ContainerFirmwareVersion(const FirmwareContainer& container);

// The device that came back from an update runs the firmware expected. Where the file names a version: the same
// major and minor version, and type and build where the file names them. Where it names none: any version other
// than the one the device ran before the update (one that runs that version still has not taken the update).
bool RunsExpectedFirmware(const std::optional<FirmwareVersion>& expected, const FirmwareVersion& before,
                          const FirmwareVersion& running);

// The version a unit back from its update must run: each part the file names as the file names it, the parts it does
// not name as the program knows them otherwise (known: what it knows of the version the run is to leave; nothing
// where it knows none), where known is of the major and minor version the file names; a known version of another
// one leaves the file alone to decide. A file that names no version leaves it all to known.
std::optional<FirmwareVersion> VersionToRun(const std::optional<FirmwareVersion>& named,
                                            const std::optional<FirmwareVersion>& known);

}  // namespace zt::firmware
