#pragma once
// Where the maker's server folders are. The host is chosen afresh on every call from the PC's time zone: the
// regional mirror for the zones of mainland China and Hong Kong (UTC+8), the firmware server everywhere else.
#include <string>
#include <string_view>

#include "core/net/download.h"
#include "core/support/program_settings.h"
#include "platform/https.h"
#include "platform/time_zone.h"

namespace zt::net {

// The two hosts of the maker's folders (host names only, reached over HTTPS on the standard port).
struct ServerHosts {
    std::string firmwareServerHost;
    std::string mirrorHost;
};

// What a routine that talks to the maker's server is handed: the client, the hosts and the download limits.
struct ServerAccess {
    platform::IHttpsClient& https;
    ServerHosts hosts;
    DownloadLimits limits;
};

// True when the zone is one the regional mirror serves.
bool UseMirrorHost(const platform::TimeZoneInfo& zone);

// "https://HOST" of the host the zone chooses.
std::string GetServerOrigin(const ServerHosts& hosts, platform::ITimeZone& timeZone);

// The download folder "/zarnvessil/" (installer, firmware lists, containers), ending with '/'.
std::string GetServerBaseUrl(const ServerHosts& hosts, platform::ITimeZone& timeZone);
// The x64 folder "/zarnvessil/x64/" (the program update index), ending with '/'.
std::string GetServerBaseUrlX64(const ServerHosts& hosts, platform::ITimeZone& timeZone);
// The start page of the online help (always the English pages).
std::string GetOnlineHelpUrl(const ServerHosts& hosts, platform::ITimeZone& timeZone);
// The program's release notes (always the English page).
std::string GetReleaseNotesUrl(const ServerHosts& hosts, platform::ITimeZone& timeZone);

// The hosts, the client's transfer limits and the total limits of the program settings.
ServerHosts ServerHostsFromSettings(const support::ProgramSettings& settings);
platform::HttpsOptions HttpsOptionsFromSettings(const support::ProgramSettings& settings);
DownloadLimits DownloadLimitsFromSettings(const support::ProgramSettings& settings);

// name percent-encoded for use as one path segment of an address (RFC 3986 unreserved characters stay).
std::string PercentEncodeSegment(std::string_view name);

}  // namespace zt::net
