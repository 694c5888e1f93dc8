#include "core/support/dfu_file.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "core/support/crc32.h"
#include "core/support/files.h"

namespace zt::support {

namespace {

constexpr std::size_t kSuffixLength = 16;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

std::FILE* OpenFirmwareFile(const std::string& path) {
    RegularFile file;
    if (!file.open(path, kMaxFirmwareFileSize)) return nullptr;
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
    const std::uint16_t dfuVersion = DfuLe16(suffix + 6);
    const std::uint8_t suffixLength = suffix[11];
    if (suffixLength < kSuffixLength || suffixLength > size || std::memcmp(suffix + 8, "UFD", 3) != 0 ||
        dfuVersion != 0x0100)
        return DfuFileCheck::kSuffixInvalid;

    if (std::fseek(file, 0, SEEK_SET) != 0) return DfuFileCheck::kReadFailed;
    CCrc32 crc;
    crc.SetValue(0xFFFFFFFF);
    std::vector<std::uint8_t> chunk(64 * 1024);
    for (std::uint64_t left = size - 4; left > 0;) {
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, chunk.size()));
        if (!DfuReadExact(file, chunk.data(), n)) return DfuFileCheck::kReadFailed;
        crc.Update(chunk.data(), n);
        left -= n;
    }
    if (crc.Update(nullptr, 0) != DfuLe32(suffix + 12)) return DfuFileCheck::kCrcIncorrect;
    if (std::fseek(file, 0, SEEK_SET) != 0) return DfuFileCheck::kReadFailed;
    imageSize = size - suffixLength;
    return DfuFileCheck::kOk;
}

DfuFileCheck CheckDfuFileSuffix(const std::string& path) {
    std::unique_ptr<std::FILE, FileCloser> file(OpenFirmwareFile(path));
    if (!file) return DfuFileCheck::kReadFailed;
    std::uint64_t imageSize = 0;
    return CheckDfuFileSuffix(file.get(), imageSize);
}

}  // namespace zt::support
