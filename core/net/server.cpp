#include "core/net/server.h"

namespace zt::net {

bool UseMirrorHost(const platform::TimeZoneInfo& zone) {
    if (zone.biasMinutes != -480) return false;
    for (const char* word : {"China", "Chinese", "Hong Kong"})
        if (zone.keyName.find(word) != std::string::npos) return true;
    return false;
}

std::string GetServerOrigin(platform::ITimeZone& timeZone) {
    const auto& s = app::settings();
    return "https://" + (UseMirrorHost(timeZone.current()) ? s.mirrorHost : s.firmwareServerHost);
}

std::string GetServerBaseUrl(platform::ITimeZone& timeZone) { return GetServerOrigin(timeZone) + "/zarnvessil/"; }

std::string GetServerBaseUrlX64(platform::ITimeZone& timeZone) {
    return GetServerOrigin(timeZone) + "/zarnvessil/x64/";
}

std::string GetOnlineHelpUrl(platform::ITimeZone& timeZone) {
    return GetServerOrigin(timeZone) +
           "/zarnvessil/ZarnTessivarForWindowsHelp/Contents/Resources/English/overview.html";
}

std::string GetReleaseNotesUrl(platform::ITimeZone& timeZone) {
    return GetServerOrigin(timeZone) +
           "/zarnvessil/ZarnTessivarForWindowsHelp/Contents/Resources/English/release_notes.html";
}

platform::HttpsOptions HttpsOptionsFromSettings(const app::ProgramSettings& settings) {
    platform::HttpsOptions options;
    options.connectTimeout = std::chrono::seconds(settings.connectTimeoutSeconds);
    options.lowSpeedTime = std::chrono::seconds(settings.stallTimeoutSeconds);
    return options;
}

std::string PercentEncodeSegment(std::string_view name) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : name) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

}  // namespace zt::net
