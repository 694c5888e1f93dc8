/*
 * Accepts a firmware file only when its closing DFU suffix is well formed and the CRC stored there
 * matches the bytes ahead of it. Two overloads, one over a stream and one over memory, share the
 * field check and the CRC start value, so both apply the same rules. The fields come first, as
 * they need only the last 16 bytes; the pass over the whole file follows. imageSize is written
 * only on success.
 */
#include "core/support/dfu_file.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/support/crc32.h"
#include "core/support/files.h"

namespace zt::support {

namespace {

constexpr std::size_t kSuffixLength = 16;
constexpr std::uint16_t kDfuVersion = 0x0100;
// The file is read for its CRC in pieces of this size.
constexpr std::size_t kCrcChunkBytes = 64 * 1024;

// The suffix's own fields, given its last kSuffixLength bytes and the file's size; on kOk suffixLength is the
// length it gives itself.
DfuFileCheck checkSuffixFields(const std::uint8_t* suffix, std::uint64_t size, std::uint8_t& suffixLength) {
    // Counted from the start of the 16 bytes, the version sits at 6, "UFD" at 8, the length at 11
    // and the CRC at 12.
    const std::uint16_t dfuVersion = DfuLe16(suffix + 6);
    suffixLength = suffix[11];
    // A longer suffix passes, since these fields still lie in the last 16 bytes; one longer than
    // the file would make size - suffixLength wrap around.
    if (suffixLength < kSuffixLength || suffixLength > size || std::memcmp(suffix + 8, "UFD", 3) != 0 ||
        dfuVersion != kDfuVersion)
        return DfuFileCheck::kSuffixInvalid;
    return DfuFileCheck::kOk;
}

CCrc32 startedCrc() {
    CCrc32 crc;
    crc.SetValue(0xFFFFFFFF);
    return crc;
}

}  // namespace

std::FILE* OpenFirmwareFile(const std::string& path) {
    RegularFile file;
    if (!file.open(path, kMaxFirmwareFileSize)) return nullptr;
    // On success the stream takes the descriptor over, so the destructor of file has nothing left
    // to close.
    return file.releaseAsStream();
}

DfuFileCheck CheckDfuFileSuffix(std::FILE* file, std::uint64_t& imageSize) {
    if (std::fseek(file, 0, SEEK_END) != 0) return DfuFileCheck::kReadFailed;
    const long end = std::ftell(file);
    if (end < 0) return DfuFileCheck::kReadFailed;
    const std::uint64_t size = static_cast<std::uint64_t>(end);
    if (size < kSuffixLength) return DfuFileCheck::kTooShort;

    std::uint8_t suffix[kSuffixLength];
    if (std::fseek(file, static_cast<long>(size - kSuffixLength), SEEK_SET) != 0 ||
        !DfuReadExact(file, suffix, kSuffixLength))
        return DfuFileCheck::kReadFailed;
    std::uint8_t suffixLength = 0;
    if (const DfuFileCheck fields = checkSuffixFields(suffix, size, suffixLength); fields != DfuFileCheck::kOk)
        return fields;

    if (std::fseek(file, 0, SEEK_SET) != 0) return DfuFileCheck::kReadFailed;
    CCrc32 crc = startedCrc();
    std::vector<std::uint8_t> chunk(kCrcChunkBytes);
    // The last 4 bytes hold the CRC itself and stay out: a file of 100000 bytes is summed over
    // 99996, in pieces of 65536 and 34460.
    for (std::uint64_t left = size - 4; left > 0;) {
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, chunk.size()));
        if (!DfuReadExact(file, chunk.data(), n)) return DfuFileCheck::kReadFailed;
        crc.Update(chunk.data(), n);
        left -= n;
    }
    // A zero-length Update is how the running value is read.
    if (crc.Update(nullptr, 0) != DfuLe32(suffix + 12)) return DfuFileCheck::kCrcIncorrect;
    if (std::fseek(file, 0, SEEK_SET) != 0) return DfuFileCheck::kReadFailed;
    imageSize = size - suffixLength;
    return DfuFileCheck::kOk;
}

DfuFileCheck CheckDfuFileSuffix(std::span<const std::uint8_t> file, std::uint64_t& imageSize) {
    if (file.size() < kSuffixLength) return DfuFileCheck::kTooShort;
    const std::uint8_t* suffix = file.data() + file.size() - kSuffixLength;
    std::uint8_t suffixLength = 0;
    if (const DfuFileCheck fields = checkSuffixFields(suffix, file.size(), suffixLength); fields != DfuFileCheck::kOk)
        return fields;
    CCrc32 crc = startedCrc();
    crc.Update(file.data(), file.size() - 4);
    if (crc.Update(nullptr, 0) != DfuLe32(suffix + 12)) return DfuFileCheck::kCrcIncorrect;
    imageSize = file.size() - suffixLength;
    return DfuFileCheck::kOk;
}

std::optional<std::vector<std::uint8_t>> ReadFirmwareFile(const std::string& path, std::string* failure) {
    const auto text = readWholeFile(path, failure, kMaxFirmwareFileSize);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

}  // namespace zt::support
