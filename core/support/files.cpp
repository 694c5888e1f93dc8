/*
 * Writes files so that a failure is reported and a half-written one does not pass for a finished
 * one, and reads regular files under a size limit. AtomicFileWriter goes open, write, commit: the
 * data collects in a temporary file beside the target, which is renamed over it at the end. The
 * verified path creates a new file, flushes it, reads it back through readWholeFile and, for
 * staged writes, renames it. Failures travel through errno into a message, so the order of cleanup
 * and reporting matters throughout. Test hooks kept in globals can imitate a full, slow or
 * read-only drive.
 */
#include "core/support/files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>

#include "core/support/leftovers.h"

namespace zt::support {

namespace fs = std::filesystem;

namespace {

// How many times open() makes a temporary file when the one it had just made was taken as a leftover.
constexpr int kMakeTemporaryTries = 4;

// The test seam of a full drive, for each kind of write: the bytes one new file may take (negative for no limit),
// and whether the process ends there.
struct WriteSpaceLimit {
    std::atomic<long long> bytes{-1};
    std::atomic<bool> killed{false};

    // How many of wanted more bytes a file that holds written may take.
    std::size_t Room(std::size_t written, std::size_t wanted) const {
        // With a limit of 10 and 8 bytes written, a request for 5 gets 2; once 10 are written it
        // gets 0, which the callers answer with Reached.
        const long long limit = bytes.load();
        if (limit < 0) return wanted;
        const auto left = static_cast<std::size_t>(limit) > written ? static_cast<std::size_t>(limit) - written : 0;
        return std::min(wanted, left);
    }
    // A write has reached the limit: the process ends when it is to, else the write fails as on a full drive.
    void Reached() const {
        // _exit runs no destructors, so the file being written stays on disk as it would after a
        // kill.
        if (killed) ::_exit(kKilledInWriteExitCode);
        errno = ENOSPC;
    }
};
WriteSpaceLimit g_writeSpaceLimits[2];
WriteSpaceLimit& LimitOf(LimitedWrites writes) { return g_writeSpaceLimits[writes == LimitedWrites::kAtomic ? 1 : 0]; }
// The test seam of a slow drive: called once each flush of writeNewFileVerified has returned.
std::atomic<void (*)()> g_afterFlush{nullptr};

void afterFlush() {
    if (void (*hook)() = g_afterFlush.load()) hook();
}

// The test seam of a read-only folder.
std::mutex g_readOnlyMutex;
std::optional<fs::path> g_readOnlyFolder;

}  // namespace

// Sets errno as a real refusal by the system would, so callers build their message the same way in
// both cases. Only direct children of the folder match, not deeper entries.
bool inReadOnlyFolder(const fs::path& entry) {
    std::lock_guard lock(g_readOnlyMutex);
    if (!g_readOnlyFolder || entry.parent_path() != *g_readOnlyFolder) return false;
    errno = EROFS;
    return true;
}

void SetAfterFlushHookForTests(void (*hook)()) { g_afterFlush = hook; }

void SetReadOnlyFolderForTests(std::optional<fs::path> folder) {
    std::lock_guard lock(g_readOnlyMutex);
    g_readOnlyFolder = std::move(folder);
}

bool removeFile(const fs::path& path, std::string* error) {
    // A file that is already absent counts as removed. When the read-only check refuses, unlink is
    // not called and errno still holds EROFS for the message.
    if (!inReadOnlyFolder(path) && (::unlink(path.c_str()) == 0 || errno == ENOENT)) return true;
    if (error) *error = "remove " + path.string() + ": " + std::strerror(errno);
    return false;
}

void SetWriteSpaceLimitForTests(std::optional<std::size_t> bytes, bool killed, LimitedWrites writes) {
    WriteSpaceLimit& limit = LimitOf(writes);
    // killed is stored ahead of bytes, so a writer that sees the new limit also sees what to do on
    // reaching it.
    limit.killed = killed;
    limit.bytes = bytes ? static_cast<long long>(*bytes) : -1;
}

bool renameNoReplace(const fs::path& from, const fs::path& to, std::string* error) {
    // The kernel checks for an existing target and renames in one step, so no other process can
    // create the target in between; an existing one fails with EEXIST.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (error) *error = "rename " + from.string() + " to " + to.string() + ": " + std::strerror(errno);
    return false;
}

fs::path dataFolder(const fs::path& executableDir, const std::string& xdgDataHome, const std::string& home) {
    if (!executableDir.empty()) {
        const fs::path beside = executableDir / "IMG";
        std::error_code ec;
        // The folder beside the program is used only if it already exists and this user may create
        // entries in it; it is not created here.
        if (fs::is_directory(beside, ec) && ::access(beside.c_str(), W_OK | X_OK) == 0) return beside;
    }
    fs::path base;
    // A relative XDG_DATA_HOME is passed over. With it unset and HOME at /home/user, the result
    // lies under /home/user/.local/share.
    if (!xdgDataHome.empty() && fs::path(xdgDataHome).is_absolute()) base = xdgDataHome;
    else if (!home.empty()) base = fs::path(home) / ".local" / "share";
    else base = fs::temp_directory_path();
    return base / "zarn-tessivar" / "IMG";
}

fs::path executableFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // An empty path makes dataFolder skip the folder beside the program.
    if (ec) return {};
    return exe.parent_path();
}

fs::path processDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return dataFolder(executableFolder(), xdg ? xdg : "", home ? home : "");
}

bool ensureFolder(const fs::path& folder, std::string* error) {
    std::error_code created;
    fs::create_directories(folder, created);
    std::error_code checked;
    // The check on the folder decides, not the result of creating it, so a folder that was there
    // before or that another process made meanwhile is a success.
    if (fs::is_directory(folder, checked)) return true;
    if (error) *error = "create folder " + folder.string() + ": " + (created ? created.message() : "not a folder");
    return false;
}

AtomicFileWriter::~AtomicFileWriter() { discard(); }

// Reads errno, so it has to run before any cleanup call that could change it. The failed_ mark
// makes later writes refuse and commit throw the temporary file away.
bool AtomicFileWriter::fail(const char* step, const std::string& file) {
    error_ = std::string(step) + " " + file + ": " + std::strerror(errno);
    failed_ = true;
    return false;
}

bool AtomicFileWriter::open(const fs::path& target) {
    discard();
    // The temporary file goes into the target's own folder because rename cannot move a file
    // between file systems.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    error_.clear();
    std::string templ;
    for (int attempt = 0; attempt < kMakeTemporaryTries && fd_ < 0; ++attempt) {
        templ = (folder / TemporaryFileTemplate(target.filename().string())).string();
        const int fd = inReadOnlyFolder(templ) ? -1 : ::mkostemp(templ.data(), O_CLOEXEC);
        if (fd < 0) return fail("create a temporary file in", folder.string());
        // The duplicate shares the open file description of fd. It keeps that description open
        // after commit closes fd_, until the rename or removal is done.
        const int lockFd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        if (lockFd < 0) {
            const int why = errno;
            ::unlink(templ.c_str());
            ::close(fd);
            // unlink and close may overwrite errno, so the cause is put back before fail reads it.
            errno = why;
            return fail("hold a temporary file in", folder.string());
        }
        if (HoldNewEntry(fd, templ)) {
            fd_ = fd;
            lockFd_ = lockFd;
            break;
        }
        // The removal of an ended run's leftovers took it as it was made: it is gone, another name is made.
        ::close(lockFd);
        ::close(fd);
    }
    if (fd_ < 0) {
        // Reached when every try lost its file; no system call failed last, so errno is given a
        // value for the message.
        errno = EEXIST;
        return fail("create a temporary file in", folder.string());
    }
    target_ = target;
    temporary_ = std::move(templ);
    failed_ = false;
    written_ = 0;
    return true;
}

bool AtomicFileWriter::write(std::string_view data) {
    // After a failed write the earlier error_ is kept, so the first cause is the one reported.
    if (fd_ < 0 || failed_) {
        if (error_.empty()) error_ = "write: no file open";
        return false;
    }
    const char* p = data.data();
    size_t left = data.size();
    const WriteSpaceLimit& limit = LimitOf(LimitedWrites::kAtomic);
    while (left > 0) {
        const std::size_t room = limit.Room(written_, left);
        if (room == 0) {
            limit.Reached();
            return fail("write", temporary_);
        }
        // The system may take fewer bytes than asked, so the loop advances by n and asks again for
        // the rest.
        const ssize_t n = ::write(fd_, p, room);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail("write", temporary_);
        if (n == 0) {
            // A zero result sets no errno, so the message is built here and not through fail.
            error_ = "write " + temporary_ + ": nothing was written";
            failed_ = true;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
        written_ += static_cast<size_t>(n);
    }
    return true;
}

// Ends the writer's hold on the file whatever the outcome: the temporary file either becomes the
// target or is removed. Each step runs only while ok holds, which keeps the first error, except
// that the descriptor is closed in any case.
bool AtomicFileWriter::commit() {
    if (fd_ < 0) {
        if (error_.empty()) error_ = "commit: no file open";
        return false;
    }
    bool ok = !failed_;
    // Readable by the user and the group like a file the user saved; mkstemp makes it 0600.
    if (ok && ::fchmod(fd_, 0644) != 0) ok = fail("set the permissions of", temporary_);
    // The data is flushed before the rename, so that a crash afterwards does not leave the
    // target's name on content that never reached the drive.
    if (ok && ::fsync(fd_) != 0) ok = fail("flush", temporary_);
    if (::close(fd_) != 0 && ok) ok = fail("close", temporary_);
    // From here on discard, and with it the destructor, finds nothing to do.
    fd_ = -1;
    if (ok && ::rename(temporary_.c_str(), target_.c_str()) != 0) ok = fail("rename over", target_.string());
    if (!ok) ::unlink(temporary_.c_str());
    ::close(lockFd_);
    lockFd_ = -1;
    temporary_.clear();
    return ok;
}

// Leaves error_ alone, so the reason for a failure can still be read afterwards.
void AtomicFileWriter::discard() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    ::unlink(temporary_.c_str());
    ::close(lockFd_);
    lockFd_ = -1;
    temporary_.clear();
}

bool writeFileAtomically(const fs::path& path, std::string_view content, std::string* error) {
    AtomicFileWriter writer;
    // If open or write fails, commit is skipped and the writer's destructor removes the temporary
    // file; the old content at path stays as it was.
    if (writer.open(path) && writer.write(content) && writer.commit()) return true;
    if (error) *error = writer.error();
    return false;
}

bool writeNewFileVerified(const fs::path& path, std::string_view content, std::string* error,
                          const std::atomic<bool>* stop) {
    auto fail = [&](const char* step, bool created) {
        if (error) *error = std::string(step) + " " + path.string() + ": " + std::strerror(errno);
        // created is false only when the open itself failed. With O_EXCL that may mean the path
        // belongs to an existing file, which must not be deleted.
        if (created) ::unlink(path.c_str());
        return false;
    };
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return fail("create", false);
    // A stop is looked at before every step that may wait on the drive: each write, each flush and the read-back.
    const auto stopped = [&](const char* step, bool open) {
        // Without a stop flag this is never true. With one set, the partial file is removed and
        // the error reads as ECANCELED.
        if (!stop || !*stop) return false;
        if (open) ::close(fd);
        errno = ECANCELED;
        (void)fail(step, true);
        return true;
    };
    const char* p = content.data();
    std::size_t left = content.size();
    const WriteSpaceLimit& limit = LimitOf(LimitedWrites::kVerified);
    while (left > 0) {
        if (stopped("write", true)) return false;
        const std::size_t room = limit.Room(content.size() - left, left);
        if (room == 0) {
            limit.Reached();
            ::close(fd);
            // The close before it may have changed errno, so the cause is set again for the
            // message.
            errno = ENOSPC;
            return fail("write", true);
        }
        // With a stop flag the data goes out in pieces of at most kVerifiedWriteChunk, so a stop
        // is noticed between them; without one the whole rest is offered at once.
        const std::size_t chunk = std::min({left, room, stop ? kVerifiedWriteChunk : left});
        const ssize_t n = ::write(fd, p, chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            ::close(fd);
            return fail("write", true);
        }
        // Flushed chunk by chunk, the last flush below has little left to wait for.
        if (stop) {
            if (stopped("flush", true)) return false;
            if (::fdatasync(fd) != 0) {
                ::close(fd);
                return fail("flush", true);
            }
            afterFlush();
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (stopped("flush", true)) return false;
    // Without a stop flag this is the only flush. With one it also covers the metadata that
    // fdatasync may leave out.
    if (::fsync(fd) != 0) {
        ::close(fd);
        return fail("flush", true);
    }
    afterFlush();
    if (::close(fd) != 0) return fail("close", true);
    // The descriptor is closed by now, so the helper is told not to close it again.
    if (stopped("read back", false)) return false;
    std::string why;
    // The extra byte lets a file one byte too long be read and found different: for 10 bytes of
    // content, 11 are read and compared, while 12 are refused as too large.
    const auto back = readWholeFile(path, &why, content.size() + 1);
    if (!back || *back != content) {
        errno = EIO;
        if (error) *error = "read back " + path.string() + ": " + (back ? "the bytes differ" : why);
        ::unlink(path.c_str());
        return false;
    }
    return true;
}

// kNotWritten means the content never got as far as the rename, kNotRenamed that it was written
// and verified but the rename failed. In both cases the target is left as it was.
StagedWrite writeStagedFile(const fs::path& staging, const fs::path& target, std::string_view content,
                            std::string* error, const StagedWriteOptions& options) {
    if (!writeNewFileVerified(staging, content, error, options.stop)) return StagedWrite::kNotWritten;
    // A stop that came while the last chunk was flushed or read back: the device is not given the file.
    if (options.stop && *options.stop) {
        ::unlink(staging.c_str());
        if (error) *error = "write " + staging.string() + ": stopped before its rename";
        return StagedWrite::kNotWritten;
    }
    if (!options.replaceTarget) {
        if (renameNoReplace(staging, target, error)) return StagedWrite::kWritten;
    } else if (::rename(staging.c_str(), target.c_str()) == 0) {
        return StagedWrite::kWritten;
    } else if (error) {
        *error = "rename " + staging.string() + " over " + target.string() + ": " + std::strerror(errno);
    }
    ::unlink(staging.c_str());
    return StagedWrite::kNotRenamed;
}

namespace {

std::string systemText(int error) { return std::error_code(error, std::generic_category()).message(); }

}  // namespace

RegularFile::~RegularFile() {
    if (fd_ >= 0) ::close(fd_);
}

// The source gives up its descriptor, so only one of the two objects closes it.
RegularFile::RegularFile(RegularFile&& other) noexcept : fd_(other.fd_), size_(other.size_) { other.fd_ = -1; }

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
    // Without this check, assigning an object to itself would close the descriptor it goes on
    // using.
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        size_ = other.size_;
        other.fd_ = -1;
    }
    return *this;
}

bool RegularFile::open(const fs::path& path, std::size_t maxSize, std::string* failure) {
    auto fail = [&](std::string why) {
        if (failure) *failure = std::move(why);
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        size_ = 0;
        return false;
    };
    if (fd_ >= 0) ::close(fd_);
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer, and O_NOCTTY keeps a terminal
    // from becoming the controlling one.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0) return fail(systemText(errno));
    struct stat info {};
    // The type and size are asked of the open descriptor, not the path, so they belong to the very
    // file that will be read even if the path is replaced meanwhile.
    if (::fstat(fd_, &info) != 0) return fail(systemText(errno));
    if (!S_ISREG(info.st_mode)) return fail("not a regular file");
    if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > maxSize)
        return fail("larger than " + std::to_string(maxSize) + " bytes");
    size_ = static_cast<std::uint64_t>(info.st_size);
    return true;
}

bool RegularFile::readAt(std::uint64_t offset, void* out, std::size_t n) const {
    if (fd_ < 0) return false;
    auto* p = static_cast<char*>(out);
    while (n > 0) {
        const ssize_t got = ::pread(fd_, p, n, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR) continue;
        // The file ending before n bytes are read is a failure too; out may then be partly filled.
        if (got <= 0) return false;
        p += got;
        n -= static_cast<std::size_t>(got);
        offset += static_cast<std::uint64_t>(got);
    }
    return true;
}

std::FILE* RegularFile::releaseAsStream() {
    if (fd_ < 0) return nullptr;
    std::FILE* stream = ::fdopen(fd_, "rb");
    // fdopen leaves the descriptor open when it fails, so this object still owns it and closes it
    // later.
    if (!stream) return nullptr;
    fd_ = -1;
    return stream;
}

std::optional<std::string> readWholeFile(const fs::path& path, std::string* failure, std::size_t maxSize) {
    auto fail = [&](std::string why) -> std::optional<std::string> {
        if (failure) *failure = std::move(why);
        return std::nullopt;
    };
    RegularFile file;
    if (!file.open(path, maxSize, failure)) return std::nullopt;
    // Room for one byte more than the size shows a file that grew while it was read.
    std::string text(static_cast<std::size_t>(file.size()) + 1, '\0');
    std::size_t got = 0;
    for (;;) {
        if (got == text.size()) {
            // With a limit of 100 and a size of 10, the buffer starts at 11 and grows to 22, 44,
            // 88 and then 101; filling all 101 proves the file is over the limit.
            if (got > maxSize) return fail("larger than " + std::to_string(maxSize) + " bytes");
            text.resize(std::min(maxSize + 1, got * 2));
        }
        const ssize_t n = ::pread(file.fd(), text.data() + got, text.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(systemText(errno));
        // Only a read of 0 bytes marks the end, so a file that shrank after open gives the shorter
        // text, cut to got below.
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    text.resize(got);
    return text;
}

}  // namespace zt::support
