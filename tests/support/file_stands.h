#pragma once
// What can stand where the program expects one of its small files: a regular file, one at or past the size limit,
// a FIFO, a link to an endless device, a folder, or nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/support/files.h"

namespace zt::test {

enum class Stand { Regular, AtTheLimit, TooLarge, Fifo, LinkToDevZero, Folder, Missing };

// Makes stand at file (whose folder exists). Regular holds a configuration line of 27 bytes.
inline void makeStand(Stand stand, const std::filesystem::path& file) {
    switch (stand) {
        case Stand::Regular: std::ofstream(file, std::ios::binary) << "keyManagerLanguage=Polish\r\n"; break;
        case Stand::AtTheLimit:
            std::ofstream(file, std::ios::binary) << std::string(support::kMaxReadFileSize, 'x');
            break;
        case Stand::TooLarge:
            std::ofstream(file, std::ios::binary) << std::string(support::kMaxReadFileSize + 1, 'x');
            break;
        case Stand::Fifo: ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); break;
        case Stand::LinkToDevZero: std::filesystem::create_symlink("/dev/zero", file); break;
        case Stand::Folder: std::filesystem::create_directory(file); break;
        case Stand::Missing: break;
    }
}

}  // namespace zt::test
