#pragma once
// Firmware images and DFU files (image + USB DFU 1.1 suffix) for the HID DFU tests.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/device/product_catalogue.h"

namespace zt::test {

// CRC-32/JAMCRC computed bit by bit, independent of the table-driven code under test.
inline std::uint32_t jamCrc(const std::uint8_t* p, std::size_t n) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (std::size_t i = 0; i < n; ++i) {
        crc ^= p[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return crc;
}

// size random bytes whose length field (offset 10) says lengthField (by default the size).
inline std::vector<std::uint8_t> firmwareImage(std::size_t size, unsigned seed = 1, long long lengthField = -1) {
    std::vector<std::uint8_t> image(size);
    std::mt19937 gen(seed);
    for (auto& b : image) b = static_cast<std::uint8_t>(gen());
    const auto length = static_cast<std::uint32_t>(lengthField < 0 ? size : lengthField);
    if (size >= 14)
        for (int i = 0; i < 4; ++i) image[10 + i] = static_cast<std::uint8_t>(length >> (8 * i));
    return image;
}

struct SuffixFields {
    std::uint16_t release = 0x0001, product = 0xFFFE, vendor = 0x0A12, dfuVersion = 0x0100;
    char signature[3] = {'U', 'F', 'D'};
    std::uint8_t length = 16;
};

inline std::vector<std::uint8_t> dfuFile(const std::vector<std::uint8_t>& image, SuffixFields s = {}) {
    std::vector<std::uint8_t> file = image;
    for (std::uint16_t v : {s.release, s.product, s.vendor, s.dfuVersion}) {
        file.push_back(static_cast<std::uint8_t>(v));
        file.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    file.insert(file.end(), s.signature, s.signature + 3);
    file.push_back(s.length);
    const std::uint32_t crc = jamCrc(file.data(), file.size());
    for (int i = 0; i < 4; ++i) file.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));
    return file;
}

inline void writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A DFU file of product (file name of the catalogue) tagged with tagId, size bytes of image before the suffix.
// release: the suffix's device release (a BCD version such as 0x0430 for 4.3; 0x0001 names none).
inline std::vector<std::uint8_t> taggedDfuFile(int nFileProductId, int nTagId, std::size_t size = 4096,
                                               unsigned seed = 7, std::uint16_t release = 0x0001) {
    std::vector<std::uint8_t> image = firmwareImage(size, seed);
    char number[8];
    std::snprintf(number, sizeof number, "%04X", static_cast<unsigned>(nTagId));
    const std::string tag = device::GetProductName(nFileProductId, true) + "#" + number;
    std::fill(image.begin() + 16, image.begin() + 64, std::uint8_t{' '});
    std::copy(tag.begin(), tag.end(), image.begin() + 16);
    SuffixFields suffix;
    suffix.release = release;
    return dfuFile(image, suffix);
}

}  // namespace zt::test
