#pragma once
// The maker's server inside the process, at the HTTPS seam: a client that answers every https address from the
// files it was given, by path (host and query are ignored), with no network and no certificate. An address
// without a file answers 404. The body is handed on in pieces, one every piecePause on the clock, so that a
// download shows its progress. Safe to use from several threads at once.
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/https.h"

namespace zt::sim {

class SimulatedServer final : public platform::IHttpsClient {
  public:
    explicit SimulatedServer(platform::IClock& clock, std::size_t pieceSize = 16 * 1024,
                             std::chrono::milliseconds piecePause = std::chrono::milliseconds(20));

    // The file served at path ("/zarnvessil/Firmware").
    void setFile(const std::string& path, std::string body);
    // The paths asked for so far, in order.
    std::vector<std::string> requests() const;

    platform::HttpsResult get(const platform::HttpsRequest& request) override;

  private:
    platform::IClock& clock_;
    const std::size_t pieceSize_;
    const std::chrono::milliseconds piecePause_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> files_;
    std::vector<std::string> requests_;
};

// The path of an https address: from the first '/' after the host to the query or fragment; "/" when none.
std::string PathOfUrl(const std::string& url);

}  // namespace zt::sim
