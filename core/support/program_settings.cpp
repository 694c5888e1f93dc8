/*
 * Starts from built-in values and lays the recognised lines of a settings text over them.
 * loadProgramSettings reads the file and passes its text to parseProgramSettings, which splits it
 * with forEachKeyValue and picks the field by key. The number parsers write their output only on
 * success, so a rejected value leaves the earlier one in place. When a key occurs more than once,
 * the last accepted value wins.
 */
#include "core/support/program_settings.h"

#include <cctype>
#include <charconv>

#include "build_config.h"
#include "core/support/files.h"
#include "core/support/text_lines.h"

namespace zt::support {

ProgramSettings ProgramSettings::defaults() {
    // The values are matched to the fields by position, so their order has to follow the
    // declaration of ProgramSettings. Two neighbours of the same type, such as the hosts or the
    // time limits, could be swapped without a compile error.
    return ProgramSettings{
        ZT_DEFAULT_MAKER_VENDOR_ID,
        "firmware.zarn-tessivar.example",
        "mirror-cn.zarn-tessivar.example",
        "support@zarn-tessivar.example",
        "https://www.zarn-tessivar.example/",
        20,
        10,
        1024,
        60,
        3600,
        "",
        "https://www.zarn-tessivar.example/jessor-kalvrond/",
        0x0403,
        0x6001,
        "",
        180,
    };
}

namespace {

bool parseVendorId(std::string value, std::uint16_t& out) {
    // from_chars takes no 0x prefix, so it is cut off here: "0x0403" is read as 0403. A bare "0x"
    // keeps its prefix and fails below, where parsing stops at the x.
    if (value.size() > 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X')) value = value.substr(2);
    // Four hex digits at most keep the number within 16 bits, so the cast below loses nothing.
    if (value.empty() || value.size() > 4) return false;
    unsigned parsed = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), parsed, 16);
    if (ec != std::errc{} || end != value.data() + value.size()) return false;
    out = static_cast<std::uint16_t>(parsed);
    return true;
}

// A host name is letters, digits, '-' and '.'; anything else (a slash, a colon, a blank) could change what the
// addresses built from it point at.
bool isHostName(const std::string& value) {
    // 253 characters is the greatest length of a DNS name written as text.
    if (value.empty() || value.size() > 253) return false;
    for (char c : value)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.')) return false;
    return true;
}

constexpr int kMostStallFloor = 1 << 20;  // bytes a second

// A whole number from 1 to most (seconds, or bytes a second for the stall floor).
bool parseSeconds(const std::string& value, int& out, int most = 600) {
    int parsed = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    // Comparing end with the end of the text refuses trailing characters such as in "20s"; a
    // number too large for int is reported through ec.
    if (ec != std::errc{} || end != value.data() + value.size() || parsed < 1 || parsed > most) return false;
    out = parsed;
    return true;
}

}  // namespace

ProgramSettings parseProgramSettings(const std::string& text, ProgramSettings base) {
    // The callback changes base, which was passed by value, so the caller's own settings stay as
    // they were.
    forEachKeyValue(text, [&](const std::string& key, const std::string& value) {
        if (key == "makerVendorId") {
            parseVendorId(value, base.makerVendorId);
        } else if (key == "firmwareServerHost") {
            if (isHostName(value)) base.firmwareServerHost = value;
        } else if (key == "mirrorHost") {
            if (isHostName(value)) base.mirrorHost = value;
        } else if (key == "supportEmailAddress") {
            // A missing or repeated '@' is not noticed here; MakeMailtoUrl returns an empty link
            // for such an address.
            if (!value.empty() && value.find_first_of(" \t?&") == std::string::npos) base.supportEmailAddress = value;
        } else if (key == "webSiteUrl") {
            if (value.rfind("https://", 0) == 0) base.webSiteUrl = value;
        } else if (key == "connectTimeoutSeconds") {
            parseSeconds(value, base.connectTimeoutSeconds);
        } else if (key == "stallTimeoutSeconds") {
            parseSeconds(value, base.stallTimeoutSeconds);
        } else if (key == "stallMinimumBytesPerSecond") {
            parseSeconds(value, base.stallMinimumBytesPerSecond, kMostStallFloor);
        } else if (key == "totalTimeoutSeconds") {
            parseSeconds(value, base.totalTimeoutSeconds);
        } else if (key == "fileTotalTimeoutSeconds") {
            parseSeconds(value, base.fileTotalTimeoutSeconds, 86400);
        } else if (key == "partnerDownloadUrl") {
            if (value.rfind("https://", 0) == 0) base.partnerDownloadUrl = value;
        } else if (key == "installerPublicKeyFile") {
            base.installerPublicKeyFile = value;
        } else if (key == "canBridgeUsbId") {
            const auto colon = value.find(':');
            // Both halves are parsed into temporaries, so the pair changes together or not at all:
            // "0403:6015" sets both fields, "0403:" neither.
            std::uint16_t vendor = 0, product = 0;
            if (colon != std::string::npos && parseVendorId(value.substr(0, colon), vendor) &&
                parseVendorId(value.substr(colon + 1), product)) {
                base.canBridgeVendorId = vendor;
                base.canBridgeProductId = product;
            }
        } else if (key == "canLoaderPath") {
            base.canLoaderPath = value;
        } else if (key == "canLoaderTimeoutSeconds") {
            parseSeconds(value, base.canLoaderTimeoutSeconds, 3600);
        }
    });
    return base;
}

ProgramSettings loadProgramSettings(const std::filesystem::path& folder, std::string* failure) {
    if (auto text = readWholeFile(folder / kProgramSettingsFileName, failure)) return parseProgramSettings(*text);
    return ProgramSettings::defaults();
}

}  // namespace zt::support
