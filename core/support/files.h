#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zt::support {

// The program's data folder ("IMG"): the folder IMG beside the executable when it exists and is writable (a
// portable install), else $XDG_DATA_HOME/zarn-tessivar/IMG (by default ~/.local/share/zarn-tessivar/IMG).
// xdgDataHome and home are the environment's values (empty when unset). The folder is not created here.
std::filesystem::path dataFolder(const std::filesystem::path& executableDir, const std::string& xdgDataHome,
                                 const std::string& home);

// dataFolder() for this process, from /proc/self/exe and the environment.
std::filesystem::path processDataFolder();

// The folder of this process's executable; empty when it cannot be read.
std::filesystem::path executableFolder();

// Creates folder (and its parents) when missing; false when it cannot, and then *error (when given) says why.
[[nodiscard]] bool ensureFolder(const std::filesystem::path& folder, std::string* error = nullptr);

// A file written piece by piece under a temporary name in the target's folder (".<name>.zarn-tessivar-XXXXXX")
// and renamed over the target only by commit(), so that the target never holds a partial file. A writer that is
// destroyed without a successful commit removes its temporary file; the writer holds the file's lock until then, so
// that the temporary file of a killed run is told from one still being written (leftovers.h).
class AtomicFileWriter {
  public:
    AtomicFileWriter() = default;
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Creates the temporary file; false when it cannot be created (the folder is missing or not writable).
    [[nodiscard]] bool open(const std::filesystem::path& target);
    [[nodiscard]] bool write(std::string_view data);
    // Flushes to disk and renames over the target; false (and the temporary file removed) when anything failed.
    [[nodiscard]] bool commit();
    // Removes the temporary file.
    void discard();
    // The temporary file's path while it is open (what has been written can be read there before commit());
    // empty otherwise.
    const std::string& temporaryPath() const { return temporary_; }
    // After a failure: the step that failed, the file and the system's text; empty while nothing failed.
    const std::string& error() const { return error_; }

  private:
    int fd_ = -1;
    int lockFd_ = -1;  // keeps the lock on the temporary file from the close before the rename until after it
    bool failed_ = false;
    std::size_t written_ = 0;  // bytes written to the temporary file
    std::filesystem::path target_;
    std::string temporary_;
    std::string error_;

    bool fail(const char* step, const std::string& file);
};

// Writes content to path through a temporary file in the same folder, flushed to disk and then renamed over path,
// so that a failed write leaves the file that was there untouched. false when anything failed (the temporary file
// is removed again), and then *error (when given) says which step failed and why.
[[nodiscard]] bool writeFileAtomically(const std::filesystem::path& path, std::string_view content,
                                       std::string* error = nullptr);

// Creates path as a new regular file (never through a link, never over a file that is there), writes content,
// flushes it to disk and reads it back: true only when the file holds exactly content. A file this call created
// and could not complete is removed again. For a file that must reach a device's drive whole (a camera's firmware
// image); *error (when given) says which step failed and why. With stop, content goes out in chunks of
// kVerifiedWriteChunk, each flushed before the next, and the write is given up (the file removed) at the first
// step after stop is set (the stop is looked at before each write, each flush and the read-back): a slow drive
// keeps the caller's stop waiting for the one write or flush under way at most.
inline constexpr std::size_t kVerifiedWriteChunk = std::size_t{1} << 20;
[[nodiscard]] bool writeNewFileVerified(const std::filesystem::path& path, std::string_view content,
                                        std::string* error = nullptr, const std::atomic<bool>* stop = nullptr);

// A file opened for reading as every file the program takes from outside is: only a regular file (also through a
// link), opened without blocking so that a FIFO or a device never holds the caller, its size taken from fstat and
// checked against a bound before anything is read.
class RegularFile {
  public:
    RegularFile() = default;
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;

    // false when path cannot be opened, is not a regular file or holds more than maxSize bytes; *failure (when
    // given) then says why.
    [[nodiscard]] bool open(const std::filesystem::path& path, std::size_t maxSize, std::string* failure = nullptr);
    bool isOpen() const { return fd_ >= 0; }
    std::uint64_t size() const { return size_; }
    int fd() const { return fd_; }
    // Exactly n bytes from offset; false when fewer are there or the read fails.
    [[nodiscard]] bool readAt(std::uint64_t offset, void* out, std::size_t n) const;
    // The file as a stdio stream that owns it from then on (this object is closed); nullptr when none is open.
    std::FILE* releaseAsStream();

  private:
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

// The most a firmware file (a container or a DFU file) may hold: far more than the largest firmware of any
// product, and little enough to hold in memory.
inline constexpr std::size_t kMaxFirmwareFileSize = std::size_t{64} << 20;

// Renames from to to (both in one file system) only when nothing of that name is there: false (EEXIST) when to
// exists, so a file already at to is never replaced. *error (when given) says why it failed.
[[nodiscard]] bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to,
                                   std::string* error = nullptr);

// A file that a device takes from its drive by name (a camera flashes itself from it): content is written as a new
// file under staging (writeNewFileVerified), then renamed to target, so that the device never finds a part of a
// file under target. By default a file already at target is kept (the rename fails); with replaceTarget the
// verified file takes its place in one rename (one that is not a file, such as a folder, still fails it). A
// staging file that could not be renamed is removed again. *error (when given) says which step failed and why.
// With stop, a write asked to stop at any time before the rename is not renamed (the staging file is removed).
enum class StagedWrite { kWritten, kNotWritten, kNotRenamed };
struct StagedWriteOptions {
    bool replaceTarget = false;
    const std::atomic<bool>* stop = nullptr;  // as for writeNewFileVerified
};
[[nodiscard]] StagedWrite writeStagedFile(const std::filesystem::path& staging, const std::filesystem::path& target,
                                          std::string_view content, std::string* error = nullptr,
                                          const StagedWriteOptions& options = {});

// Tests: from now on every file writeNewFileVerified writes (with LimitedWrites::kAtomic: every file an
// AtomicFileWriter writes) takes at most bytes bytes and then fails with "No space left on device", as on a full
// drive; nullopt lifts the limit. With killed, the process ends there instead (exit code kKilledInWriteExitCode),
// leaving what it had written, as a run killed in the middle of a write does. Each kind has its own limit.
inline constexpr int kKilledInWriteExitCode = 86;
enum class LimitedWrites { kVerified, kAtomic };
void SetWriteSpaceLimitForTests(std::optional<std::size_t> bytes, bool killed = false,
                                LimitedWrites writes = LimitedWrites::kVerified);
// Tests: hook (null for none) runs on the writing thread each time a flush of writeNewFileVerified has returned, as
// if that flush had lasted until then (a stop the hook sets came during the flush).
void SetAfterFlushHookForTests(void (*hook)());

// Removes the file at path; true when none stands there afterwards (also when there was none). *error (when
// given) says why it could not be removed.
[[nodiscard]] bool removeFile(const std::filesystem::path& path, std::string* error = nullptr);

// Tests: from now on folder stands as a read-only folder, whoever the process runs as: no AtomicFileWriter can make
// its file in it, no HeldFolder can be made in it and removeFile removes nothing from it ("Read-only file system");
// nullopt lifts it.
void SetReadOnlyFolderForTests(std::optional<std::filesystem::path> folder);
// The seam's answer for an entry about to be made or removed: true (and errno EROFS) when it lies in the folder
// that stands as read-only.
bool inReadOnlyFolder(const std::filesystem::path& entry);

// The most readWholeFile takes: the program's own small files (configuration, program settings, keys) stay far
// below it.
inline constexpr std::size_t kMaxReadFileSize = std::size_t{1} << 20;

// The whole file, or nothing when path is not a regular file (a FIFO, a device, a folder, also through a link), is
// larger than maxSize, or cannot be read. The file is opened without blocking and checked before anything is read,
// so a FIFO or a device never holds the caller. failure, when given, receives why nothing was returned.
std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::string* failure = nullptr,
                                         std::size_t maxSize = kMaxReadFileSize);

}  // namespace zt::support
