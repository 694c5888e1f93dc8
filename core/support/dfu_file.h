#pragma once
// The USB DFU 1.1 file: an image followed by a suffix of at least 16 bytes (release, product, vendor, the DFU
// version 0x0100, "UFD", the suffix length, then the CRC-32 of every byte before it, CCrc32 started from
// 0xFFFFFFFF). Both DFU engines check their files with it.
#include <cstdint>
#include <cstdio>
#include <string>

namespace zt::support {

enum class DfuFileCheck {
    kOk,
    kReadFailed,  // the file could not be read
    kTooShort,  // shorter than a suffix
    kSuffixInvalid,  // no "UFD" signature, another DFU version, or a suffix length beyond the file
    kCrcIncorrect,
};

// Checks the open file from its start; on kOk imageSize is the length of the image ahead of the suffix and the
// file stands at its start again.
DfuFileCheck CheckDfuFileSuffix(std::FILE* file, std::uint64_t& imageSize);
// The same for the file at path (kReadFailed when it cannot be opened).
DfuFileCheck CheckDfuFileSuffix(const std::string& path);

}  // namespace zt::support
