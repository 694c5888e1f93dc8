#include "core/net/server.h"

namespace zt::net {

bool UseMirrorHost(const platform::TimeZoneInfo& zone) {
    if (zone.biasMinutes != -480) return false;
    for (const char* word : {"China", "Chinese", "Hong Kong"})
        if (zone.keyName.find(word) != std::string::npos) return true;
    return false;
}

std::string GetServerOrigin(const ServerHosts& hosts, platform::ITimeZone& timeZone) {
    return "https://" + (UseMirrorHost(timeZone.current()) ? hosts.mirrorHost : hosts.firmwareServerHost);
}

std::string GetServerBaseUrl(const ServerHosts& hosts, platform::ITimeZone& timeZone) {
    return GetServerOrigin(hosts, timeZone) + "/zarnvessil/";
}

std::string GetServerBaseUrlX64(const ServerHosts& hosts, platform::ITimeZone& timeZone) {
    return GetServerOrigin(hosts, timeZone) + "/zarnvessil/x64/";
}

std::string GetOnlineHelpUrl(const ServerHosts& hosts, platform::ITimeZone& timeZone) {
    return GetServerOrigin(hosts, timeZone) +
           "/zarnvessil/ZarnTessivarForWindowsHelp/Contents/Resources/English/overview.html";
}

std::string GetReleaseNotesUrl(const ServerHosts& hosts, platform::ITimeZone& timeZone) {
    return GetServerOrigin(hosts, timeZone) +
           "/zarnvessil/ZarnTessivarForWindowsHelp/Contents/Resources/English/release_notes.html";
}

platform::HttpsOptions HttpsOptionsFromSettings(const app::ProgramSettings& settings) {
    platform::HttpsOptions options;
    options.connectTimeout = std::chrono::seconds(settings.connectTimeoutSeconds);
    options.lowSpeedTime = std::chrono::seconds(settings.stallTimeoutSeconds);
    return options;
}

ServerHosts ServerHostsFromSettings(const app::ProgramSettings& settings) {
    return {settings.firmwareServerHost, settings.mirrorHost};
}

DownloadLimits DownloadLimitsFromSettings(const app::ProgramSettings& settings) {
    DownloadLimits limits;
    limits.memoryTotal = std::chrono::seconds(settings.totalTimeoutSeconds);
    limits.fileTotal = std::chrono::seconds(settings.fileTotalTimeoutSeconds);
    return limits;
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
