#pragma once
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zt::test {

// A fresh folder under the system's temporary folder, removed with everything in it at the end of the scope.
class TempDir {
  public:
    TempDir() {
        std::string templ = (std::filesystem::temp_directory_path() / "zt-test-XXXXXX").string();
        if (::mkdtemp(templ.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = templ;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// A file or folder held as a run still going holds its temporary file or run folder: open, with its lock taken.
class HeldEntry {
  public:
    explicit HeldEntry(const std::filesystem::path& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (fd_ < 0 || ::flock(fd_, LOCK_EX | LOCK_NB) != 0) throw std::runtime_error("cannot hold " + path.string());
    }
    ~HeldEntry() {
        if (fd_ >= 0) ::close(fd_);
    }
    HeldEntry(HeldEntry&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    HeldEntry& operator=(HeldEntry&&) = delete;

  private:
    int fd_;
};

// The names of the files in folder, sorted; none when it cannot be read.
inline std::vector<std::string> filesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace zt::test
