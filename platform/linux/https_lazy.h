#pragma once
// IHttpsClient that loads the libcurl module on its first request, on the thread that makes it (a worker), so the
// program's start pays neither for loading libcurl nor for reading the certificate store.
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/https.h"

namespace zt::platform {

class LazyHttpsClient final : public IHttpsClient {
  public:
    // The module is looked for at each of modulePaths in turn; none given: DefaultHttpsModulePaths().
    explicit LazyHttpsClient(HttpsOptions options = {}, std::vector<std::filesystem::path> modulePaths = {});
    ~LazyHttpsClient() override;
    LazyHttpsClient(const LazyHttpsClient&) = delete;
    LazyHttpsClient& operator=(const LazyHttpsClient&) = delete;

    // When the module cannot be loaded, every request fails with HttpsError::AddressNotOpened and a message that
    // says why.
    HttpsResult get(const HttpsRequest& request) override;

    // Whether the module has been loaded (by the first request).
    bool loaded() const;

  private:
    struct Module;
    IHttpsClient* client();

    HttpsOptions options_;
    std::vector<std::filesystem::path> modulePaths_;
    mutable std::mutex mutex_;
    bool tried_ = false;
    std::unique_ptr<Module> module_;
    std::string failure_;
};

// Where the module lies: beside the executable (the build tree, a portable copy), then in the program's library
// folder of an installation, relative to the executable's folder.
std::vector<std::filesystem::path> DefaultHttpsModulePaths();

}  // namespace zt::platform
