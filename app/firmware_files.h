#pragma once
// Firmware files as the simulator's devices take them, built by the program's simulation and by the tests: the
// maker's container (a header, N items and N blocks that describe the same N images, then the images in order,
// every digest correct) and the chip vendor's DFU files (an image and a USB DFU 1.1 suffix).
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/device/product_catalogue.h"
#include "core/support/md5.h"

namespace zt::simulation {

struct ContainerImage {
    std::int32_t type = 0;
    std::int32_t id = 0;
    std::vector<std::uint8_t> data;
    std::array<std::int32_t, 5> version{};
};

struct ContainerDef {
    std::string headerText = "ZT TEST CONTAINER";  // at most 24 bytes, zero-padded
    std::int32_t modelId = 0;
    std::vector<ContainerImage> images;
};

inline void putInt32(std::vector<std::uint8_t>& bytes, std::size_t at, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(u >> (8 * i));
}

inline std::size_t containerItemAt(std::size_t i) { return 36 + 32 * i; }
inline std::size_t containerBlockAt(std::size_t count, std::size_t i) { return 36 + 32 * count + 312 * i; }

inline std::vector<std::uint8_t> buildContainer(const ContainerDef& layout) {
    const std::size_t n = layout.images.size();
    std::vector<std::uint8_t> bytes(36 + 344 * n, 0);
    std::memcpy(bytes.data(), layout.headerText.data(), std::min<std::size_t>(layout.headerText.size(), 24));
    putInt32(bytes, 28, layout.modelId);
    putInt32(bytes, 32, static_cast<std::int32_t>(n));
    for (std::size_t i = 0; i < n; ++i) {
        const ContainerImage& image = layout.images[i];
        const auto offset = static_cast<std::int32_t>(bytes.size());
        const auto length = static_cast<std::int32_t>(image.data.size());
        const support::MD5Digest digest = support::MD5Of(image.data.data(), image.data.size());
        for (const std::size_t at : {containerItemAt(i), containerBlockAt(n, i)}) {
            putInt32(bytes, at, image.type);
            putInt32(bytes, at + 4, image.id);
            putInt32(bytes, at + 8, offset);
            putInt32(bytes, at + 12, length);
        }
        std::memcpy(&bytes[containerItemAt(i) + 16], digest.data(), 16);
        for (std::size_t v = 0; v < 5; ++v) putInt32(bytes, containerBlockAt(n, i) + 16 + 4 * v, image.version[v]);
        std::memcpy(&bytes[containerBlockAt(n, i) + 296], digest.data(), 16);
        bytes.insert(bytes.end(), image.data.begin(), image.data.end());
    }
    return bytes;
}

// Points header bytes 8-15 of a built container at the data of item entry (where the QCC-based Quov headsets
// look for their module's image).
inline void PointHeaderAtItem(std::vector<std::uint8_t>& bytes, std::size_t entry) {
    std::copy_n(bytes.begin() + static_cast<long>(containerItemAt(entry) + 8), 8, bytes.begin() + 8);
}

// n bytes counting up from seed.
inline std::vector<std::uint8_t> testImage(std::size_t n, std::uint8_t seed) {
    std::vector<std::uint8_t> data(n);
    for (std::size_t i = 0; i < n; ++i) data[i] = static_cast<std::uint8_t>(seed + i);
    return data;
}

// CRC-32/JAMCRC computed bit by bit (the DFU suffix's CRC).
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

}  // namespace zt::simulation
