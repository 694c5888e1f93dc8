/*
 * Fetches an https address with libcurl and hands the body to the caller piece by piece instead of
 * keeping it. get() sets up a new easy handle for the request and blocks in curl_easy_perform,
 * which calls onBody with data and onProgress for the cancel and stall checks. Both callbacks
 * share one Transfer on get()'s stack. A callback can only tell libcurl to stop, so it notes the
 * reason there, and get() looks at those flags before it falls back on classify().
 */
#include "platform/linux/https_curl.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>

namespace zt::platform {

namespace {

// Older libcurl versions do not promise a thread-safe curl_global_init, so the flag lets clients
// be constructed on several threads at once: later callers wait until the first has finished.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// curl_slist_append returns the head, which is the same pointer as before when the list was not
// empty. The old pointer is therefore released before the reset, which would otherwise free the
// list just extended. On null the list stays as it was, without the new text.
void append(std::unique_ptr<curl_slist, ListDeleter>& list, const char* text) {
    if (curl_slist* head = curl_slist_append(list.get(), text)) {
        (void)list.release();
        list.reset(head);
    }
}

using Steady = std::chrono::steady_clock;

// What get() and the callbacks share during one request. The pointers own nothing; what they refer
// to must outlive curl_easy_perform.
struct Transfer {
    const HttpsRequest* request = nullptr;
    const HttpsOptions* options = nullptr;
    CURL* handle = nullptr;
    // The stall check: periodStart is when the connection came up or when the bytes past periodBytes last met the
    // rate; periodBytes is the count received then.
    Steady::time_point periodStart = Steady::now();
    curl_off_t periodBytes = 0;
    bool stalled = false;
    // Set before onOpen is called, so onOpen runs at most once even when it refuses.
    bool opened = false;
    bool rejected = false;
    bool badStatus = false;
    long status = 0;
    // Grows only after the sink has taken a chunk, so a refused chunk is not counted.
    std::uint64_t bytes = 0;
};

long responseCode(CURL* handle) {
    long code = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &code);
    return code;
}

bool isSuccess(long status) { return status >= 200 && status <= 299; }

// Hands the response to onOpen once, when its status is a success.
bool open(Transfer& t) {
    if (t.opened) return true;
    t.status = responseCode(t.handle);
    // With a 404 the server's error page never reaches the sink, because onBody stops the transfer
    // at its first chunk.
    if (!isSuccess(t.status)) {
        t.badStatus = true;
        return false;
    }
    t.opened = true;
    HttpsResponseInfo info;
    info.status = t.status;
    // libcurl reports -1 for an unknown length; contentLength then keeps its default.
    curl_off_t length = -1;
    if (curl_easy_getinfo(t.handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length >= 0)
        info.contentLength = static_cast<std::uint64_t>(length);
    if (t.request->onOpen && !t.request->onOpen(info)) {
        t.rejected = true;
        return false;
    }
    return true;
}

// Returning n tells libcurl that the chunk was handled. The error value ends the transfer with a
// write error, and the flag set here or in open() tells get() why.
size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (!open(t)) return CURL_WRITEFUNC_ERROR;
    if (n == 0) return 0;
    if (t.request->sink && !t.request->sink(std::string_view(data, n))) {
        t.rejected = true;
        return CURL_WRITEFUNC_ERROR;
    }
    t.bytes += n;
    return n;
}

// The time stays 0 until the TLS handshake is done, so a connection that has only got as far as
// TCP does not count as up.
bool connected(CURL* handle) {
    curl_off_t appConnect = 0;
    return curl_easy_getinfo(handle, CURLINFO_APPCONNECT_TIME_T, &appConnect) == CURLE_OK && appConnect > 0;
}

// libcurl's own low-speed check averages over several seconds, so a stall after fast data is noticed seconds late;
// this one counts the bytes since the last period that met the rate, and libcurl calls it at least once a second.
bool stalls(Transfer& t, curl_off_t received) {
    const Steady::time_point now = Steady::now();
    const auto window = t.options->lowSpeedTime;
    // At 100 bytes per second over 10 s, 1000 bytes are needed. The lower bound of 1 matters when
    // the product is 0: without it a silent connection would meet the rate at every call.
    const curl_off_t need =
        std::max<curl_off_t>(1, static_cast<curl_off_t>(t.options->lowSpeedBytesPerSecond) * window.count());
    // Before the connection is up the connect time-out rules; a redirect starts the count again.
    if (!connected(t.handle) || received < t.periodBytes || received - t.periodBytes >= need) {
        t.periodStart = now;
        t.periodBytes = received;
        return false;
    }
    // Too few bytes have come since periodStart, but that is a stall only once the whole window
    // has passed. With 1000 bytes needed in 10 s, 999 bytes after 10 s stop the request, while
    // 1000 bytes after 4 s start a new period.
    return now - t.periodStart >= window;
}

// A non-zero return makes libcurl end with CURLE_ABORTED_BY_CALLBACK. A cancel sets no flag, so
// classify() turns that code into Cancelled; a stall sets its flag, which get() tests before it
// calls classify().
int onProgress(void* user, curl_off_t, curl_off_t received, curl_off_t, curl_off_t) {
    auto& t = *static_cast<Transfer*>(user);
    if (t.request->cancel && t.request->cancel->load()) return 1;
    if (stalls(t, received)) {
        t.stalled = true;
        return 1;
    }
    return 0;
}

// A code not listed counts as Transport, a time-out (CURLE_OPERATION_TIMEDOUT) among them, even
// one met while connecting.
HttpsError classify(CURLcode code) {
    switch (code) {
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_TOO_MANY_REDIRECTS:
        case CURLE_LOGIN_DENIED: return HttpsError::AddressNotOpened;
        case CURLE_ABORTED_BY_CALLBACK: return HttpsError::Cancelled;
        default: return HttpsError::Transport;
    }
}

}  // namespace

CurlHttpsClient::CurlHttpsClient(HttpsOptions options) : options_(std::move(options)) { initCurlOnce(); }

HttpsResult CurlHttpsClient::get(const HttpsRequest& request) {
    HttpsResult result;
    if (!isHttpsUrl(request.url)) {
        result.error = HttpsError::AddressNotOpened;
        result.message = "not an https address";
        return result;
    }
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy) {
        result.error = HttpsError::AddressNotOpened;
        result.message = "curl_easy_init failed";
        return result;
    }
    CURL* h = easy.get();
    Transfer t;
    t.request = &request;
    t.options = &options_;
    t.handle = h;

    std::unique_ptr<curl_slist, ListDeleter> headers;
    for (const char* header : {"Cache-Control: no-cache", "Pragma: no-cache"}) append(headers, header);
    std::unique_ptr<curl_slist, ListDeleter> connectTo;
    for (const auto& entry : options_.connectTo) append(connectTo, entry.c_str());

    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
    // The check of request.url covers the first address only; these two options also hold redirect
    // targets to https.
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, static_cast<long>(options_.maxRedirects));
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    // This is the lowest version accepted; TLS 1.3 can still be agreed on.
    curl_easy_setopt(h, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    if (!options_.caBundlePath.empty()) {
        curl_easy_setopt(h, CURLOPT_CAINFO, options_.caBundlePath.c_str());
        // Clears libcurl's default certificate folder, whose certificates would otherwise be
        // accepted beside those of the bundle.
        curl_easy_setopt(h, CURLOPT_CAPATH, nullptr);
    }
    if (!options_.useEnvironmentProxy) curl_easy_setopt(h, CURLOPT_PROXY, "");
    if (connectTo) curl_easy_setopt(h, CURLOPT_CONNECT_TO, connectTo.get());
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_USERAGENT, "ZarnTessivar");
    // A request can shorten the client's connect limit but not lengthen it: against a limit of 10
    // s, 5 s gives 5 s and 20 s gives 10 s.
    const std::chrono::milliseconds connectLimit =
        request.connectTimeout ? std::min(*request.connectTimeout, options_.connectTimeout) : options_.connectTimeout;
    // libcurl takes 0 as its own default limit here and as no limit at all for the total time, so
    // both values are raised to at least 1 ms.
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::max<std::int64_t>(1, connectLimit.count())));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<std::int64_t>(1, request.totalTimeout.count())));
    // Keeps libcurl from using signals for its time-outs, which do not suit a program with several
    // threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075700
    // A request given up during its name lookup (a cancel, a time-out) returns at once: the lookup's thread, which
    // may wait for a silent name server for many seconds, is left to end by itself instead of being waited for.
    curl_easy_setopt(h, CURLOPT_QUICK_EXIT, 1L);
#endif
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &onBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &t);
    // Progress calls are off by default; without this line neither a cancel nor a stall would be
    // noticed.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &onProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &t);

    const CURLcode code = curl_easy_perform(h);
    result.bytes = t.bytes;
    // t.status is still 0 when no body chunk arrived, so the handle is asked instead; it gives 0
    // when there was no response.
    result.status = t.status != 0 ? t.status : responseCode(h);
    if (code == CURLE_OK) {
        // An empty body never reaches the write callback.
        if (!open(t)) {
            result.error = t.rejected ? HttpsError::Rejected : HttpsError::HttpStatus;
        }
    } else if (t.rejected) {
        result.error = HttpsError::Rejected;
    } else if (t.badStatus) {
        result.error = HttpsError::HttpStatus;
    } else if (t.stalled) {
        result.error = HttpsError::Transport;
        result.message =
            "stalled: less than the minimum rate for " + std::to_string(options_.lowSpeedTime.count()) + " s";
    } else {
        result.error = classify(code);
        result.message = error[0] ? error : curl_easy_strerror(code);
    }
    // Placed after all the branches so that a 404 with a body (stopped in onBody) and one without
    // (found by the open() call above) both end as NotFound with the message "status 404".
    if (result.error == HttpsError::HttpStatus) {
        if (result.status == 404 || result.status == 410) result.error = HttpsError::NotFound;
        result.message = "status " + std::to_string(result.status);
    }
    return result;
}

}  // namespace zt::platform
