#pragma once
// The values the program treats as settings rather than code: where the maker's servers are, which USB vendor id
// is the maker's, where support is reached. Each has a built-in default and can be overridden by the optional
// file "ZarnTessivar.settings" (key=value lines) in the data folder.
// They are loaded once at start-up and handed to the code that needs them.
#include <cstdint>
#include <filesystem>
#include <string>

namespace zt::support {

struct ProgramSettings {
    std::uint16_t makerVendorId;
    std::string firmwareServerHost;  // host name only, reached over HTTPS on the standard port
    std::string mirrorHost;  // the regional mirror of the same folders
    std::string supportEmailAddress;
    std::string webSiteUrl;
    // Limits of every server transfer: the time allowed to connect, and the floor of a running transfer: one that
    // receives fewer than stallMinimumBytesPerSecond on average over stallTimeoutSeconds is abandoned, however
    // steadily it trickles.
    int connectTimeoutSeconds;
    int stallTimeoutSeconds;
    int stallMinimumBytesPerSecond;
    // The total time one transfer may take, however steadily data arrives: a small file fetched into memory (the
    // update index, server lists, signatures), and a file saved to disk (an installer, a firmware container).
    int totalTimeoutSeconds;
    int fileTotalTimeoutSeconds;
    // A PEM file with the maker's public key, against which a downloaded program installer's detached signature
    // is checked before the installer is started; empty: no installer is ever started.
    std::string installerPublicKeyFile;
    // The partner's download page, to which the recognition sends owners of the partner's edition of a headset.
    std::string partnerDownloadUrl;
    // The CAN unit's USB serial bridge ("canBridgeUsbId", vendor:product in hex; an FTDI bridge by default), the
    // loader that flashes the CAN module through it (empty: stm32flash, looked up on PATH at start; a path that
    // is not absolute is refused when the loader is to run) and the longest time one loader run may take.
    std::uint16_t canBridgeVendorId;
    std::uint16_t canBridgeProductId;
    std::string canLoaderPath;
    int canLoaderTimeoutSeconds;

    static ProgramSettings defaults();
};

// The CAN unit's flash loader, looked up on PATH when canLoaderPath is empty.
constexpr const char* kDefaultCanLoaderName = "stm32flash";

constexpr const char* kProgramSettingsFileName = "ZarnTessivar.settings";

// Applies the key=value lines of text over base. Unknown keys, lines without '=' and values that do not parse
// (a vendor id that is not 1 to 4 hex digits, an empty host, a time-out outside 1 to 600 seconds, or 1 to
// 86400 for fileTotalTimeoutSeconds and 1 to 3600 for canLoaderTimeoutSeconds, a floor outside 1 to 1048576 bytes a
// second, a bridge id that is not two such vendor ids joined by ':') leave the field as it was.
ProgramSettings parseProgramSettings(const std::string& text, ProgramSettings base = ProgramSettings::defaults());

// The defaults, overridden by the settings file in folder when there is one. failure, when given, receives why the
// file was not read (it is missing, not a regular file, too large).
ProgramSettings loadProgramSettings(const std::filesystem::path& folder, std::string* failure = nullptr);

}  // namespace zt::support
