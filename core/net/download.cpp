/*
 * Fetches an address over HTTPS into a string or a file and returns the byte count or an error
 * code. In both forms onOpen judges the announced length and sink bounds what really arrives,
 * since a length may be missing. The file form writes to a temporary path, and the target is
 * replaced only by the commit at the end, once the body is complete, not empty and accepted by the
 * caller's check.
 */
#include "core/net/download.h"

#include <algorithm>
#include <limits>

#include "core/support/files.h"

namespace zt::net {

namespace {

// Counts are returned as int, so a larger body has to count as a failure.
constexpr std::uint64_t kMaxCount = static_cast<std::uint64_t>(std::numeric_limits<int>::max());

int fromResult(const platform::HttpsResult& result) {
    if (!result.ok() || result.bytes > kMaxCount) return kDownloadAddressNotOpened;
    return static_cast<int>(result.bytes);
}

int downloadToMemory(platform::IHttpsClient& https, const std::string& url, std::string& buffer,
                     const std::atomic<bool>* cancel, const DownloadLimits& limits) {
    buffer.clear();
    platform::HttpsRequest request;
    request.url = url;
    request.cancel = cancel;
    request.totalTimeout = limits.memoryTotal;
    request.connectTimeout = limits.connect;
    request.onOpen = [](const platform::HttpsResponseInfo& info) {
        return !info.contentLength || *info.contentLength <= kMaxMemoryDownloadBytes;
    };
    request.sink = [&](std::string_view chunk) {
        // The buffer never grows past the bound, so the subtraction cannot wrap, whereas adding
        // the sizes first might.
        if (chunk.size() > kMaxMemoryDownloadBytes - buffer.size()) return false;
        buffer.append(chunk);
        return true;
    };
    const int count = fromResult(https.get(request));
    // A transfer that broke off may have left part of the body; the caller gets an empty buffer
    // instead.
    if (count < 0) buffer.clear();
    return count;
}

int downloadToFile(platform::IHttpsClient& https, const std::string& url, const std::filesystem::path& target,
                   DownloadProgress* progress, const std::atomic<bool>* cancel, const DownloadLimits& limits,
                   std::uint64_t maxBytes, const DownloadCheck& check) {
    // Keeps the casts of count to int and to the 32-bit progress fields within range, whatever
    // bound the caller gives.
    maxBytes = std::min(maxBytes, kMaxCount);
    support::AtomicFileWriter file;
    // The callbacks can only answer false to stop the transfer; these flags carry the reason out,
    // and are looked at before the result itself.
    bool notCreated = false;
    bool writeFailed = false;
    bool tooLarge = false;
    std::uint64_t count = 0;
    std::uint64_t published = 0;

    platform::HttpsRequest request;
    request.url = url;
    request.cancel = cancel;
    request.totalTimeout = limits.fileTotal;
    request.connectTimeout = limits.connect;
    request.onOpen = [&](const platform::HttpsResponseInfo& info) {
        // A body announced larger than the bound is not taken: no file is made for it.
        if (info.contentLength && *info.contentLength > maxBytes) {
            tooLarge = true;
            return false;
        }
        // Opened only once a response has been accepted, so a connection that fails creates no
        // file.
        if (!file.open(target)) {
            notCreated = true;
            return false;
        }
        if (progress) {
            const bool usable = info.contentLength && *info.contentLength > 0 && *info.contentLength <= kMaxCount;
            progress->nTotal = usable ? static_cast<std::int32_t>(*info.contentLength) : kDownloadNominalTotal;
        }
        return true;
    };
    request.sink = [&](std::string_view chunk) {
        // The transfer stops as soon as the body passes the bound; nothing beyond it is written.
        if (chunk.size() > maxBytes - count) {
            tooLarge = true;
            return false;
        }
        if (!file.write(chunk)) {
            writeFailed = true;
            return false;
        }
        count += chunk.size();
        // Progress moves only after at least a full step since the last publication, so the tail
        // of the body stays unpublished until the end.
        if (progress && count - published >= static_cast<std::uint64_t>(kDownloadPublishStep)) {
            published = count;
            progress->nDone = static_cast<std::int32_t>(count);
        }
        return true;
    };

    const platform::HttpsResult result = https.get(request);
    if (tooLarge) return kDownloadAddressNotOpened;
    if (notCreated || writeFailed) return kDownloadFileNotCreated;
    if (!result.ok()) return kDownloadAddressNotOpened;
    if (count == 0) {
        // An empty body is no file: the one that was there stays.
        file.discard();
        return 0;
    }
    // The check sees the finished temporary file while the target is still the old one. A refusal
    // still returns the byte count, so the caller learns of it from its own check, and nDone stays
    // short of nTotal.
    if (check && !check(file.temporaryPath())) {
        file.discard();
        return static_cast<int>(count);
    }
    if (!file.commit()) return kDownloadFileNotCreated;
    // Brings progress to its end even where nTotal is the nominal figure and does not match the
    // bytes received.
    if (progress) progress->nDone = progress->nTotal.load();
    return static_cast<int>(count);
}

}  // namespace

// A buffer takes precedence over a target, and then progress, maxFileBytes and check are not used.
// With neither, no request is sent.
int DownloadFile(platform::IHttpsClient& https, const std::string& url, std::string* buffer,
                 const std::filesystem::path* target, DownloadProgress* progress, const std::atomic<bool>* cancel,
                 const DownloadLimits& limits, std::uint64_t maxFileBytes, const DownloadCheck& check) {
    if (buffer) return downloadToMemory(https, url, *buffer, cancel, limits);
    if (!target) return kDownloadFileNotCreated;
    return downloadToFile(https, url, *target, progress, cancel, limits, maxFileBytes, check);
}

}  // namespace zt::net
