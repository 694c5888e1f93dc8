/*
 * Picks the folder the program keeps its data in, and reads and writes whole files.
 * processDataFolder gathers the executable's folder and the environment and hands them to
 * dataFolder, which decides from its arguments and the state of the disk. Neither makes the
 * folder, so ensureFolder has to run before a file is written there. The file operations report
 * failure through their result, false or nullopt.
 */
#include "core/app/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace zt::app {

namespace fs = std::filesystem;

// A writable IMG folder beside the program wins, then an absolute XDG path, then home, then the
// temporary folder. With no such folder beside it, a relative XDG value and home /home/u, the
// result is /home/u/.local/share/zarn-tessivar/IMG.
fs::path dataFolder(const fs::path& executableDir, const std::string& xdgDataHome, const std::string& home) {
    if (!executableDir.empty()) {
        const fs::path beside = executableDir / "IMG";
        std::error_code ec;
        if (fs::is_directory(beside, ec) && ::access(beside.c_str(), W_OK | X_OK) == 0) return beside;
    }
    fs::path base;
    if (!xdgDataHome.empty() && fs::path(xdgDataHome).is_absolute())
        base = xdgDataHome;
    else if (!home.empty())
        base = fs::path(home) / ".local" / "share";
    else
        base = fs::temp_directory_path();
    return base / "zarn-tessivar" / "IMG";
}

fs::path executableFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return exe.parent_path();
}

fs::path processDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    return dataFolder(executableFolder(), xdg ? xdg : "", home ? home : "");
}

bool ensureFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The disk is asked because create_directories also returns false when the folder was already
    // there.
    return fs::is_directory(folder, ec);
}

bool writeFileAtomically(const fs::path& path, std::string_view content) {
    // The temporary file goes into the target's own folder: rename replaces a file atomically only
    // within one file system.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::string templ = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(templ.data());
    if (fd < 0) return false;
    bool ok = true;
    const char* p = content.data();
    size_t left = content.size();
    while (ok && left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        // write may take just a part: after 4 of 10 bytes, p moves on by 4 and left is 6.
        p += n;
        left -= static_cast<size_t>(n);
    }
    // Readable by the user and the group like a file the user saved; mkstemp makes it 0600.
    if (ok) ok = ::fchmod(fd, 0644) == 0;
    // The bytes are flushed before the rename, so the final name is not given to contents still
    // waiting to be written.
    if (ok) ok = ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    if (ok) ok = ::rename(templ.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(templ.c_str());
    return ok;
}

std::optional<std::string> readWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file sets the fail bit of text, not of in, so it comes back as an empty string and
    // not as nullopt.
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

}  // namespace zt::app
