#pragma once
// Firmware containers built for tests and seeds: a header, N items and N blocks that describe the same N images,
// then the images in order, every digest correct.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/support/md5.h"

namespace zt::test {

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

// n bytes counting up from seed.
inline std::vector<std::uint8_t> testImage(std::size_t n, std::uint8_t seed) {
    std::vector<std::uint8_t> data(n);
    for (std::size_t i = 0; i < n; ++i) data[i] = static_cast<std::uint8_t>(seed + i);
    return data;
}

}  // namespace zt::test
