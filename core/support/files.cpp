#include "core/support/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace zt::support {

namespace fs = std::filesystem;

fs::path dataFolder(const fs::path& executableDir, const std::string& xdgDataHome, const std::string& home) {
    if (!executableDir.empty()) {
        const fs::path beside = executableDir / "IMG";
        std::error_code ec;
        if (fs::is_directory(beside, ec) && ::access(beside.c_str(), W_OK | X_OK) == 0) return beside;
    }
    fs::path base;
    if (!xdgDataHome.empty() && fs::path(xdgDataHome).is_absolute()) base = xdgDataHome;
    else if (!home.empty()) base = fs::path(home) / ".local" / "share";
    else base = fs::temp_directory_path();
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
    return dataFolder(executableFolder(), xdg ? xdg : "", home ? home : "");
}

bool ensureFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    return fs::is_directory(folder, ec);
}

AtomicFileWriter::~AtomicFileWriter() { discard(); }

bool AtomicFileWriter::open(const fs::path& target) {
    discard();
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string templ = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    fd_ = ::mkstemp(templ.data());
    if (fd_ < 0) return false;
    target_ = target;
    temporary_ = std::move(templ);
    failed_ = false;
    return true;
}

bool AtomicFileWriter::write(std::string_view data) {
    if (fd_ < 0 || failed_) return false;
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd_, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failed_ = true;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

bool AtomicFileWriter::commit() {
    if (fd_ < 0) return false;
    bool ok = !failed_;
    // Readable by the user and the group like a file the user saved; mkstemp makes it 0600.
    if (ok) ok = ::fchmod(fd_, 0644) == 0;
    if (ok) ok = ::fsync(fd_) == 0;
    if (::close(fd_) != 0) ok = false;
    fd_ = -1;
    if (ok) ok = ::rename(temporary_.c_str(), target_.c_str()) == 0;
    if (!ok) ::unlink(temporary_.c_str());
    temporary_.clear();
    return ok;
}

void AtomicFileWriter::discard() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    ::unlink(temporary_.c_str());
    temporary_.clear();
}

bool writeFileAtomically(const fs::path& path, std::string_view content) {
    AtomicFileWriter writer;
    return writer.open(path) && writer.write(content) && writer.commit();
}

std::optional<std::string> readWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

}  // namespace zt::support
