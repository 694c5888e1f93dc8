// The optional program settings file.
#include <string>

#include "core/support/program_settings.h"
#include "fuzz/fuzz_target.h"

namespace {

// Admits ASCII letters, digits, '-' and '.' only, so a scheme, port or path is refused through its
// ':' or '/'. An empty host fails as well.
bool isHostName(const std::string& host) {
    if (host.empty()) return false;
    for (unsigned char c : host)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.'))
            return false;
    return true;
}

}  // namespace

// Every check runs whatever the input holds, so the values left in place by an empty or unreadable
// file must pass them too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zt::support;
    const ProgramSettings s = parseProgramSettings(std::string(zt::fuzz::asText(data, size)));
    zt::fuzz::require(isHostName(s.firmwareServerHost), "the firmware server is a host name only");
    zt::fuzz::require(isHostName(s.mirrorHost), "the mirror is a host name only");
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    zt::fuzz::require(s.webSiteUrl.rfind("https://", 0) == 0, "the web site is reached over https");
    zt::fuzz::require(s.connectTimeoutSeconds >= 1 && s.connectTimeoutSeconds <= 600, "connect time-out in range");
    zt::fuzz::require(s.stallTimeoutSeconds >= 1 && s.stallTimeoutSeconds <= 600, "stall time-out in range");
    zt::fuzz::require(s.totalTimeoutSeconds >= 1 && s.totalTimeoutSeconds <= 600, "total time-out in range");
    // A whole file may take up to a day, 86400 seconds, where the other time-outs stop at 600.
    zt::fuzz::require(s.fileTotalTimeoutSeconds >= 1 && s.fileTotalTimeoutSeconds <= 86400,
                      "file total time-out in range");
    return 0;
}
