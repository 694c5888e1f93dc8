/*
 * Serves files from memory: a request's address is cut down to its path, the path is recorded and
 * looked up, and a copy of the body goes to the caller's callbacks piece by piece. The mutex is
 * held only for the record and the copy, so callbacks may call setFile or requests, and a file
 * replaced meanwhile does not alter a download in progress.
 */
#include "sim/simulated_server.h"

#include <algorithm>

namespace zt::sim {

std::string PathOfUrl(const std::string& url) {
    const auto scheme = url.find("://");
    const std::size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
    const auto slash = url.find('/', hostStart);
    if (slash == std::string::npos) return "/";
    const auto end = url.find_first_of("?#", slash);
    return url.substr(slash, end == std::string::npos ? std::string::npos : end - slash);
}

// A piece size of 0 becomes 1, since the loop in get would otherwise never advance.
SimulatedServer::SimulatedServer(platform::IClock& clock, std::size_t pieceSize, std::chrono::milliseconds piecePause)
    : clock_(clock), pieceSize_(std::max<std::size_t>(pieceSize, 1)), piecePause_(piecePause) {}

void SimulatedServer::setFile(const std::string& path, std::string body) {
    std::lock_guard lock(mutex_);
    files_[path] = std::move(body);
}

std::vector<std::string> SimulatedServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

platform::HttpsResult SimulatedServer::get(const platform::HttpsRequest& request) {
    using platform::HttpsError;
    if (!platform::isHttpsUrl(request.url)) return {HttpsError::AddressNotOpened, 0, 0, "not an https address"};
    const std::string path = PathOfUrl(request.url);
    std::string body;
    {
        std::lock_guard lock(mutex_);
        // Recorded before the lookup, so paths that end in 404 are listed too.
        requests_.push_back(path);
        const auto found = files_.find(path);
        if (found == files_.end()) return {HttpsError::NotFound, 404, 0, "no such file on the simulated server"};
        body = found->second;
    }
    const auto cancelled = [&] { return request.cancel && request.cancel->load(); };
    if (cancelled()) return {HttpsError::Cancelled, 0, 0, "cancelled"};
    if (request.onOpen && !request.onOpen({200, body.size()})) return {HttpsError::Rejected, 200, 0, "refused"};
    platform::HttpsResult result{HttpsError::None, 200, 0, {}};
    for (std::size_t at = 0; at < body.size(); at += pieceSize_) {
        // No pause before the first piece: 40 KiB in 16 KiB pieces makes three pieces and two
        // pauses.
        if (at > 0 && piecePause_.count() > 0) clock_.sleep(piecePause_);
        if (cancelled()) return {HttpsError::Cancelled, 200, result.bytes, "cancelled"};
        const std::string_view piece = std::string_view(body).substr(at, pieceSize_);
        if (request.sink && !request.sink(piece)) return {HttpsError::Rejected, 200, result.bytes, "refused"};
        result.bytes += piece.size();
    }
    return result;
}

}  // namespace zt::sim
