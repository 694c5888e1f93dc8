#include "core/support/leftovers.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "core/support/files.h"

namespace zt::support {

namespace fs = std::filesystem;

namespace {

// What follows the target's name in a temporary file's name, before mkstemp's six characters.
constexpr std::string_view kTemporaryFileMark = ".zarn-tessivar-";
constexpr std::size_t kTemplateTailSize = 6;

// mkstemp and mkdtemp end a name in six characters of this set.
bool isTemplateTail(std::string_view tail) {
    if (tail.size() != kTemplateTailSize) return false;
    for (const char c : tail)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

bool sameEntry(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// How many times a run makes a new entry when a removal took the one it had just made.
constexpr int kMakeTries = 4;

}  // namespace

bool HoldNewEntry(int fd, const fs::path& path) {
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Held already: a removal is taking it. Any other failure: the file system has no locks, and then no
        // removal takes anything there either.
        if (errno == EWOULDBLOCK) return false;
        return true;
    }
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 && sameEntry(held, named);
}

bool HeldFolder::Make(const fs::path& parent, std::string_view prefix, std::string* error) {
    Remove();
    for (int attempt = 0; attempt < kMakeTries; ++attempt) {
        std::string templ = (parent / (std::string(prefix) + "XXXXXX")).string();
        if (inReadOnlyFolder(templ) || ::mkdtemp(templ.data()) == nullptr) {
            if (error) *error = "create a folder in " + parent.string() + ": " + std::strerror(errno);
            return false;
        }
        const int fd = ::open(templ.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0 && HoldNewEntry(fd, templ)) {
            fd_ = fd;
            path_ = templ;
            return true;
        }
        if (fd >= 0) ::close(fd);
    }
    if (error) *error = "create a folder in " + parent.string() + ": it was removed as it was made";
    return false;
}

void HeldFolder::Remove() {
    if (!path_.empty()) {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
        path_.clear();
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

std::string TemporaryFileTemplate(std::string_view name) {
    return "." + std::string(name) + std::string(kTemporaryFileMark) + std::string(kTemplateTailSize, 'X');
}

bool IsTemporaryFileName(std::string_view name) {
    // "." + the target's name (at least one character) + the mark + six characters.
    const std::size_t tail = kTemporaryFileMark.size() + kTemplateTailSize;
    return name.size() > 1 + tail && name.front() == '.' &&
           name.substr(name.size() - tail, kTemporaryFileMark.size()) == kTemporaryFileMark &&
           isTemplateTail(name.substr(name.size() - kTemplateTailSize));
}

bool IsHeldFolderName(std::string_view name, std::string_view prefix) {
    return name.size() == prefix.size() + 6 && name.starts_with(prefix) && isTemplateTail(name.substr(prefix.size()));
}

int RemoveLeftoversOfEndedRuns(const fs::path& folder, std::span<const LeftoverKind> kinds) {
    int removed = 0;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path path = it->path();
        const std::string name = path.filename().string();
        const LeftoverKind* kind = nullptr;
        for (const LeftoverKind& k : kinds)
            if (k.ours(name)) kind = &k;
        if (kind == nullptr) continue;
        struct stat named {};
        if (::lstat(path.c_str(), &named) != 0) continue;
        if (kind->folder ? !S_ISDIR(named.st_mode) : !S_ISREG(named.st_mode)) continue;
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC |
                                                (kind->folder ? O_DIRECTORY : 0));
        if (fd < 0) continue;
        struct stat opened {};
        struct stat still {};
        // Taken only while this process holds the lock of the very entry that still has the name.
        if (::fstat(fd, &opened) == 0 && sameEntry(opened, named) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::lstat(path.c_str(), &still) == 0 && sameEntry(still, opened)) {
            bool gone = false;
            if (kind->folder) {
                // remove_all answers -1 when it stopped on something it could not remove: the folder is still there.
                std::error_code failed;
                const std::uintmax_t count = fs::remove_all(path, failed);
                gone = !failed && count > 0;
            } else {
                gone = ::unlink(path.c_str()) == 0;
            }
            if (gone) ++removed;
        }
        ::close(fd);
    }
    return removed;
}

}  // namespace zt::support
