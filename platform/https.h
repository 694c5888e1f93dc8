#pragma once
// Fetching one https address. Certificate and host-name checks are always on, only https is spoken (also after a
// redirect), and every transfer is bounded: a server that stops answering ends in a failure.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zt::platform {

struct HttpsOptions {
    // Time allowed for name resolution, TCP connect and TLS handshake.
    std::chrono::milliseconds connectTimeout{std::chrono::seconds(20)};
    // Once connected, the transfer is abandoned when fewer than lowSpeedBytesPerSecond × lowSpeedTime bytes arrive
    // within lowSpeedTime (this includes the wait for the response after the request was sent); it ends within
    // about a second of lowSpeedTime after the last data that met the rate.
    std::chrono::seconds lowSpeedTime{30};
    long lowSpeedBytesPerSecond = 1;
    int maxRedirects = 5;
    // A PEM file of trusted certificate authorities in place of the system's store; empty: the system's store.
    std::string caBundlePath;
    // Entries "host:port:connect-host:connect-port" that send the connection for host:port elsewhere while the
    // certificate is still checked against host (tests reach a loopback server under the real host names).
    std::vector<std::string> connectTo;
    // Whether the proxy of the environment (https_proxy, no_proxy, ...) applies.
    bool useEnvironmentProxy = true;
};

enum class HttpsError {
    None,
    // Not an https address, a redirect to another scheme, name resolution, connection, TLS or certificate
    // failure, too many redirects.
    AddressNotOpened,
    NotFound,  // status 404 or 410
    HttpStatus,  // any other status outside 200..299
    Transport,  // the transfer broke off after the response began: a reset, a body cut short, a stall
    Cancelled,  // the caller's cancel flag was set
    Rejected,  // onOpen or the sink refused the data
};

// What is known of the response when its body begins.
struct HttpsResponseInfo {
    long status = 0;
    std::optional<std::uint64_t> contentLength;  // the length the server announced, when it did
};

struct HttpsResult {
    HttpsError error = HttpsError::None;
    long status = 0;  // the final response's status, 0 when none arrived
    std::uint64_t bytes = 0;  // body bytes handed to the sink
    std::string message;  // a developer's description of a failure, never shown to the user

    bool ok() const { return error == HttpsError::None; }
};

struct HttpsRequest {
    std::string url;
    // Called once with the final 2xx response, before the first body byte (also for an empty body); false aborts
    // the transfer with HttpsError::Rejected and reads nothing of the body. May be empty.
    std::function<bool(const HttpsResponseInfo&)> onOpen;
    // Called with each piece of the body in order; false aborts with HttpsError::Rejected. May be empty.
    std::function<bool(std::string_view)> sink;
    // Checked while the transfer runs; when it becomes true the transfer ends with HttpsError::Cancelled.
    const std::atomic<bool>* cancel = nullptr;
    // The whole transfer, connection included, ends with HttpsError::Transport once it has taken this long, however
    // steadily data arrives.
    std::chrono::milliseconds totalTimeout{std::chrono::seconds(60)};
    // When set and shorter than the client's own connect limit, the connection must be made within this time.
    std::optional<std::chrono::milliseconds> connectTimeout;
};

// The limits (HttpsOptions) belong to the client object; each get is one transfer with its own connection.
class IHttpsClient {
  public:
    virtual ~IHttpsClient() = default;
    // Blocks until the transfer has ended. Safe to call from several threads at once.
    virtual HttpsResult get(const HttpsRequest& request) = 0;
};

// True when url begins with "https://" (in any letter case) and has a host.
inline bool isHttpsUrl(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i) {
        char c = url[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != scheme[i]) return false;
    }
    const char first = url[scheme.size()];
    return first != '/' && first != '?' && first != '#';
}

}  // namespace zt::platform
