#pragma once
// What a run makes beside the files it works on and removes again when it ends: temporary files
// (AtomicFileWriter's ".<name>.zarn-tessivar-XXXXXX") and private folders ("<prefix>XXXXXX", the prefix carrying
// the program's name). A run that is killed cannot remove them, so a later start does. A start takes only names of
// these forms: a name of the same shape without the program's name in it (the user's ".notes.backup", another
// tool's ".<name>.XXXXXX" that it may still be writing without a lock) is not this program's to remove.
//
// Which run is still going: the run holds an exclusive lock (flock) on each such file or folder for as long as it
// uses it. The system drops a process's locks when it ends, however it ends, so an entry whose lock can be taken
// belongs to no run still going, in this program or in a second one running at the same time. A file system
// without locks keeps every entry: nothing there is taken for a leftover.
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace zt::support {

// Takes this run's lock on fd, the file or folder just made at path. false when the entry at path is no longer
// the one fd refers to (a later start's removal took it between its making and the lock): the caller makes another.
[[nodiscard]] bool HoldNewEntry(int fd, const std::filesystem::path& path);

// A private folder "<parent>/<prefix>XXXXXX" (mode 0700) that this run holds; removed with its contents when
// the object goes.
class HeldFolder {
  public:
    HeldFolder() = default;
    ~HeldFolder() { Remove(); }
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;

    // Makes the folder (parent must exist); false and *error (when given) says why.
    [[nodiscard]] bool Make(const std::filesystem::path& parent, std::string_view prefix,
                            std::string* error = nullptr);
    void Remove();
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    int fd_ = -1;
};

// A kind of entry a run leaves: a regular file or a folder whose name ours() takes.
struct LeftoverKind {
    bool folder = false;
    bool (*ours)(std::string_view name) = nullptr;
};

// ".<name>.zarn-tessivar-XXXXXX": the name (a template for mkstemp) of an AtomicFileWriter's temporary file for
// a file of that name.
std::string TemporaryFileTemplate(std::string_view name);
// A name that TemporaryFileTemplate's template gives.
bool IsTemporaryFileName(std::string_view name);
// "<prefix>XXXXXX": the name of a HeldFolder made with prefix.
bool IsHeldFolderName(std::string_view name, std::string_view prefix);

// Removes the entries directly in folder that one of kinds takes (a file or folder as its kind says, never a
// link) and that no run holds. Returns how many were removed.
int RemoveLeftoversOfEndedRuns(const std::filesystem::path& folder, std::span<const LeftoverKind> kinds);

}  // namespace zt::support
