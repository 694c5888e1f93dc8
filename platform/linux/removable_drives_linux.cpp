/*
 * Lists where removable drives are mounted by joining two kernel sources. mountPoints() reads the
 * mount table, parseMountinfo() turns it into device numbers and mount points, and isRemovable()
 * looks each device number up in sysfs. Whatever cannot be read or parsed is left out rather than
 * reported, so an empty list can also mean that the table was unreadable.
 */
#include "platform/linux/removable_drives_linux.h"

#include <algorithm>
#include <fstream>

namespace zt::platform {

namespace {

// A mount table of a few thousand lines is a few hundred kilobytes; a larger file is not read at all.
constexpr std::size_t kMaxMountinfoBytes = 8u << 20;

// Asks for one byte more than the limit, so a file that is too large shows itself: with a limit of
// 16, reading 17 bytes gives false. The file's size is not asked for, because files under /proc
// report 0.
bool readSmallFile(const std::filesystem::path& file, std::size_t limit, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    text.assign(limit + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text.size() <= limit;
}

// Takes "8:17" but not ":17", "8:" or "8:1:7". isRemovable() appends this text to a path, so it
// must hold nothing but digits and one colon.
bool isMajorMinor(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == text.size()) return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ':' || (c >= '0' && c <= '9'); }) &&
           text.find(':', colon + 1) == std::string_view::npos;
}

// A backslash that is not followed by three octal digits is kept as it stands.
std::string unescapeOctal(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        const auto octal = [&](std::size_t at) { return at < field.size() && field[at] >= '0' && field[at] <= '7'; };
        if (field[i] == '\\' && octal(i + 1) && octal(i + 2) && octal(i + 3)) {
            // For "\040" this is 0 * 64 + 4 * 8 + 0 = 32, a blank. Three digits can reach 511,
            // hence the mask to one byte.
            const int value = (field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0');
            out += static_cast<char>(value & 0xFF);
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

}  // namespace

std::vector<MountEntry> parseMountinfo(std::string_view text) {
    std::vector<MountEntry> entries;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        // The last line may lack its newline; begin then moves past the end of the text and the
        // loop stops.
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(begin, end - begin);
        begin = end + 1;

        // mount id, parent id, major:minor, root, mount point, options, ...
        std::vector<std::string_view> fields;
        std::size_t at = 0;
        while (at < line.size() && fields.size() < 5) {
            while (at < line.size() && line[at] == ' ') ++at;
            // Without a further blank, find gives npos, and min turns that into the end of the
            // line.
            const std::size_t stop = std::min(line.find(' ', at), line.size());
            if (stop > at) fields.push_back(line.substr(at, stop - at));
            at = stop;
        }
        if (fields.size() < 5 || !isMajorMinor(fields[2])) continue;
        // Unescaped only after the split, since a blank inside the mount point would otherwise
        // look like the end of the field.
        const std::string mountPoint = unescapeOctal(fields[4]);
        if (mountPoint.empty() || mountPoint.front() != '/') continue;
        entries.push_back({std::string(fields[2]), mountPoint});
    }
    return entries;
}

LinuxRemovableDrives::LinuxRemovableDrives(std::filesystem::path mountinfo, std::filesystem::path sysDevBlock)
    : mountinfo_(std::move(mountinfo)), sysDevBlock_(std::move(sysDevBlock)) {}

bool LinuxRemovableDrives::isRemovable(const std::string& majorMinor) const {
    std::error_code ec;
    // The entry is a link: 8:17 may lead to a folder ending in sdb/sdb1. Resolving it first makes
    // parent_path() below give the disk's folder, not sysDevBlock_.
    std::filesystem::path device = std::filesystem::canonical(sysDevBlock_ / majorMinor, ec);
    if (ec) return false;
    // A partition's folder lies inside the folder of its disk, which carries the flag.
    if (std::filesystem::exists(device / "partition", ec)) device = device.parent_path();
    std::string flag;
    if (!readSmallFile(device / "removable", 16, flag)) return false;
    return !flag.empty() && flag[0] == '1';
}

std::vector<std::filesystem::path> LinuxRemovableDrives::mountPoints() {
    std::vector<std::filesystem::path> points;
    std::string text;
    if (!readSmallFile(mountinfo_, kMaxMountinfoBytes, text)) return points;
    for (const MountEntry& entry : parseMountinfo(text)) {
        // Major 0 is the anonymous devices of virtual file systems (proc, tmpfs, ...).
        if (entry.majorMinor.starts_with("0:")) continue;
        // A place can be mounted over more than once and is listed once. Testing this before
        // isRemovable() also saves the sysfs reads.
        if (std::find(points.begin(), points.end(), entry.mountPoint) != points.end()) continue;
        if (isRemovable(entry.majorMinor)) points.push_back(entry.mountPoint);
    }
    return points;
}

}  // namespace zt::platform
