/*
 * Reads the version out of a firmware file, either from the suffix of a DFU file or from a
 * container's block, and decides whether a device runs it. Both readers yield a FirmwareVersion or
 * nothing; VersionToRun can complete it with what is already known, and RunsExpectedFirmware
 * compares such a result with the version a device reports.
 */
#include "core/firmware/firmware_version.h"

#include <array>

#include "core/firmware/firmware_container.h"
#include "core/support/files.h"

namespace zt::firmware {

namespace {

constexpr std::size_t kDfuSuffixLength = 16;
constexpr std::uint16_t kAnyRelease = 0xFFFF;

bool isBcdDigit(unsigned nibble) { return nibble <= 9; }

}  // namespace

std::optional<FirmwareVersion> DfuFileFirmwareVersion(std::span<const std::uint8_t> file) {
    if (file.size() < kDfuSuffixLength) return std::nullopt;
    const std::uint8_t* suffix = file.data() + file.size() - kDfuSuffixLength;
    if (suffix[8] != 'U' || suffix[9] != 'F' || suffix[10] != 'D') return std::nullopt;
    // The release is stored low byte first: bytes 0x34 0x12 give 0x1234, which becomes major 12,
    // minor 3. The last digit, 4, is checked to be decimal but not kept.
    const unsigned release = static_cast<unsigned>(suffix[0] | suffix[1] << 8);
    if (release == kAnyRelease) return std::nullopt;
    const unsigned high = release >> 12 & 0xF, low = release >> 8 & 0xF, minor = release >> 4 & 0xF;
    if (!isBcdDigit(high) || !isBcdDigit(low) || !isBcdDigit(minor) || !isBcdDigit(release & 0xF))
        return std::nullopt;
    FirmwareVersion v;
    v.major = static_cast<int>(high * 10 + low);
    v.minor = static_cast<int>(minor);
    v.typeAndBuild = false;
    if (v.major == 0) return std::nullopt;
    return v;
}

std::optional<FirmwareVersion> DfuFileFirmwareVersion(const std::string& path) {
    support::RegularFile file;
    std::array<std::uint8_t, kDfuSuffixLength> suffix{};
    // The size test comes before the subtraction, which would otherwise wrap for a file shorter
    // than the suffix. Only the last 16 bytes are read.
    if (!file.open(path, support::kMaxFirmwareFileSize) || file.size() < suffix.size() ||
        !file.readAt(file.size() - suffix.size(), suffix.data(), suffix.size()))
        return std::nullopt;
    return DfuFileFirmwareVersion(suffix);
}

std::optional<FirmwareVersion> BlockFirmwareVersion(const ContainerEntry& block) {
    const auto& parts = block.version;
    // Parts: major, minor, type, third number, build.
    FirmwareVersion v{parts[0], parts[1], parts[2], parts[4], true};
    // FirmwareVersion{} has typeAndBuild true, so v must carry true as well for an all-zero block
    // to compare equal.
    if (v == FirmwareVersion{}) return std::nullopt;
    return v;
}

std::optional<FirmwareVersion> ContainerFirmwareVersion(const FirmwareContainer& container) {
    if (container.Blocks().empty()) return std::nullopt;
    return BlockFirmwareVersion(container.Blocks().front());
}

bool RunsExpectedFirmware(const std::optional<FirmwareVersion>& expected, const FirmwareVersion& before,
                          const FirmwareVersion& running) {
    // Without an expected version, a change in any one of the four parts counts as success.
    if (!expected)
        return running.major != before.major || running.minor != before.minor || running.type != before.type ||
               running.build != before.build;
    if (expected->major != running.major || expected->minor != running.minor) return false;
    return !expected->typeAndBuild || (expected->type == running.type && expected->build == running.build);
}

std::optional<FirmwareVersion> VersionToRun(const std::optional<FirmwareVersion>& named,
                                            const std::optional<FirmwareVersion>& known) {
    if (!named) return known;
    // What is known of another release tells nothing of the build of the one the file holds.
    if (named->typeAndBuild || !known || !known->typeAndBuild || known->major != named->major ||
        known->minor != named->minor)
        return named;
    // If the file names 2.5 alone and 2.5 with type 1, build 7 is known, the result is 2.5, type
    // 1, build 7. Had 2.4 been known, 2.5 would have been returned without type and build.
    return FirmwareVersion{named->major, named->minor, known->type, known->build, true};
}

}  // namespace zt::firmware
