#pragma once
// The server's program update index "Software": lines "ZarnTessivarForWindows:v4.5:Setup.exe" (version and
// installer file) and "ZarnTessivarForWindows:2" (build number), among lines of other products.
#include <string>
#include <string_view>

namespace zt::app {

constexpr const char* kUpdateProductKey = "ZarnTessivarForWindows";
// The index's name in the server's 64-bit download folder.
constexpr const char* kUpdateIndexName = "Software";
// This program's version.
constexpr int kProgramMajor = 4;
constexpr int kProgramMinor = 4;
constexpr int kProgramBuild = 0;

struct UpdateIndex {
    int major = kProgramMajor;
    int minor = kProgramMinor;
    int build = kProgramBuild;
    bool versionLineFound = false;  // this program's own version line was read
    // The third field of this program's version line; without that line, the third field of the last line read
    // with two colons (or empty).
    std::string file;
};

// Reads the index text (it ends at the first zero byte). The parse ends at the line after this program's version
// line at the latest.
UpdateIndex ParseUpdateIndex(std::string_view text);

// True when major.minor.build is newer than this program's 4.4.0 (signed comparisons).
bool IsNewerVersion(int major, int minor, int build);

// A file name that may become a local file name and one segment of an address: not empty, not "." or "..", no
// '/' or '\\', no control characters.
bool IsPlainFileName(std::string_view name);

// True when the index offers an update: this program's own version line, newer than this program, naming a plain
// file name.
bool ShouldOfferUpdate(const UpdateIndex& index);

}  // namespace zt::app
