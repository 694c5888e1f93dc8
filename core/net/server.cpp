#include "core/net/server.h"

#include "core/support/text_codecs.h"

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
    return support::UrlEncode(name, support::UrlTilde::KeepTilde);
}

}  // namespace zt::net
