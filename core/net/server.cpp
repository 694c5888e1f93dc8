/*
 * Builds the addresses of the maker's folders and turns program settings into hosts and transfer
 * limits. Each address starts in GetServerOrigin, which reads the time zone and lets UseMirrorHost
 * pick the host; nothing is cached, so a changed zone shows in the next address built. The
 * settings converters and the encoder keep no state and can be called in any order.
 */
#include "core/net/server.h"

#include "core/support/text_codecs.h"

namespace zt::net {

bool UseMirrorHost(const platform::TimeZoneInfo& zone) {
    // The bias is UTC minus local time in minutes, so UTC+8 is -480. Other zones share that
    // offset, hence the name test below.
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

platform::HttpsOptions HttpsOptionsFromSettings(const support::ProgramSettings& settings) {
    platform::HttpsOptions options;
    options.connectTimeout = std::chrono::seconds(settings.connectTimeoutSeconds);
    options.lowSpeedTime = std::chrono::seconds(settings.stallTimeoutSeconds);
    options.lowSpeedBytesPerSecond = settings.stallMinimumBytesPerSecond;
    return options;
}

ServerHosts ServerHostsFromSettings(const support::ProgramSettings& settings) {
    // Filled by position: the firmware host must come first, and since both are strings a swap
    // would still compile.
    return {settings.firmwareServerHost, settings.mirrorHost};
}

DownloadLimits DownloadLimitsFromSettings(const support::ProgramSettings& settings) {
    DownloadLimits limits;
    // limits.connect stays empty, so the client's own connect timeout applies.
    limits.memoryTotal = std::chrono::seconds(settings.totalTimeoutSeconds);
    limits.fileTotal = std::chrono::seconds(settings.fileTotalTimeoutSeconds);
    return limits;
}

std::string PercentEncodeSegment(std::string_view name) {
    return support::UrlEncode(name, support::UrlTilde::KeepTilde);
}

}  // namespace zt::net
