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

#include "app/firmware_files.h"

namespace zt::test {

// The program's simulation builds its DFU files the same way.
using simulation::dfuFile;
using simulation::firmwareImage;
using simulation::jamCrc;
using simulation::SuffixFields;
using simulation::taggedDfuFile;

inline void writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace zt::test
