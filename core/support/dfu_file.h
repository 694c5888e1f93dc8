#pragma once
// The USB DFU 1.1 file: an image followed by a suffix of at least 16 bytes (release, product, vendor, the DFU
// version 0x0100, "UFD", the suffix length, then the CRC-32 of every byte before it, CCrc32 started from
// 0xFFFFFFFF). Both DFU engines check their files with it.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zt::support {

// The little-endian fields of DFU files and DFU reports, and a read of exactly n bytes.
inline std::uint16_t DfuLe16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }
inline std::uint32_t DfuLe32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
inline bool DfuReadExact(std::FILE* file, std::uint8_t* out, std::size_t n) {
    return std::fread(out, 1, n, file) == n;
}

enum class DfuFileCheck {
    kOk,
    kReadFailed,  // the file could not be read
    kTooShort,  // shorter than a suffix
    kSuffixInvalid,  // no "UFD" signature, another DFU version, or a suffix length beyond the file
    kCrcIncorrect,
};

// The firmware file at path as a stream, or nullptr when it is not a regular file of at most kMaxFirmwareFileSize
// bytes (see RegularFile): a FIFO or a device is never waited on.
std::FILE* OpenFirmwareFile(const std::string& path);

// The whole firmware file at path, read once (see RegularFile: a regular file of at most kMaxFirmwareFileSize
// bytes, never waited on); nullopt when it is refused or cannot be read, and then *failure (when given) says why.
// The checks of a download run on these bytes, and these bytes are what is sent.
std::optional<std::vector<std::uint8_t>> ReadFirmwareFile(const std::string& path, std::string* failure = nullptr);

// Checks the open file from its start; on kOk imageSize is the length of the image ahead of the suffix and the
// file stands at its start again.
DfuFileCheck CheckDfuFileSuffix(std::FILE* file, std::uint64_t& imageSize);
// The same for a file held in memory.
DfuFileCheck CheckDfuFileSuffix(std::span<const std::uint8_t> file, std::uint64_t& imageSize);

}  // namespace zt::support
