#pragma once
// The one routine through which everything is fetched from the maker's server.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/https.h"

namespace zt::net {

// Progress of one file download. The caller sets both to 0 before the start and owns the record; the thread that
// runs DownloadFile writes it while another thread reads it.
struct DownloadProgress {
    // Bytes expected: the length the server announces, or kDownloadNominalTotal when it announces none (or 0). Set
    // once the address is open and the file created, before the first byte is counted.
    std::atomic<std::int32_t> nTotal{0};
    // Bytes written so far, published at intervals; equal to nTotal once the file is complete and in place.
    std::atomic<std::int32_t> nDone{0};
};

constexpr std::int32_t kDownloadNominalTotal = 104857600;
// nDone is published each time the count has grown by this much.
constexpr std::int32_t kDownloadPublishStep = 102 * 1024;

// A download into memory (the update index, the server lists, a signature) is a small file: a body longer than
// this is a failed download.
constexpr std::size_t kMaxMemoryDownloadBytes = 1024 * 1024;

// The total time one download may take, besides the client's connect and stall limits.
struct DownloadLimits {
    std::chrono::milliseconds memoryTotal{std::chrono::seconds(60)};
    std::chrono::milliseconds fileTotal{std::chrono::seconds(3600)};
    // A shorter time to connect than the client's, for a request the user should not wait long for.
    std::optional<std::chrono::milliseconds> connect;
};

// The most a download into a file may bring unless the caller sets a smaller bound: what the count of bytes
// received can hold.
constexpr std::uint64_t kMaxFileDownloadBytes = 0x7FFFFFFF;

constexpr int kDownloadAddressNotOpened = -1;
constexpr int kDownloadFileNotCreated = -2;

// Looks at a whole download written under its temporary name (beside the target) before it takes the target's
// place: false keeps it from the target.
using DownloadCheck = std::function<bool(const std::filesystem::path& written)>;

// Fetches url within the total time of limits. Memory mode (buffer given): the body, at most
// kMaxMemoryDownloadBytes, replaces *buffer. File mode (buffer null, target given): the body, at most
// maxFileBytes, is written to *target through a temporary file that replaces the target only when the whole body
// arrived. Returns the number of bytes received (0 or more); kDownloadAddressNotOpened when the address cannot be
// opened, the server answers with a status other than 2xx, the transfer breaks off, stalls, runs out of time, is
// cancelled or brings more than its bound (announced or as it arrives: the transfer stops there);
// kDownloadFileNotCreated when the file cannot be created (the body is then not read) or cannot be written.
// On a negative result *buffer is empty and the target is untouched.
// With check (file mode), the whole body is given to check before it replaces the target; when check refuses it,
// the temporary file is removed, the target is left as it was, and the count is returned all the same (the caller
// knows what its check said).
int DownloadFile(platform::IHttpsClient& https, const std::string& url, std::string* buffer,
                 const std::filesystem::path* target, DownloadProgress* progress,
                 const std::atomic<bool>* cancel = nullptr, const DownloadLimits& limits = {},
                 std::uint64_t maxFileBytes = kMaxFileDownloadBytes, const DownloadCheck& check = {});

}  // namespace zt::net
