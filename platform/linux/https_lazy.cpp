/*
 * Puts off loading the HTTPS module until a request needs it, then passes requests on to the
 * client made inside it. get() asks client() for that inner client, and client() tries to load the
 * module once and remembers the outcome. The mutex guards that outcome, but is not held while the
 * inner client works, so requests can overlap.
 */
#include "platform/linux/https_lazy.h"

#include "platform/linux/https_module.h"
#include "platform/linux/module_loader.h"

namespace zt::platform {

// The client was allocated inside the module, so it is kept together with the module's own
// function for deleting it.
struct LazyHttpsClient::Module {
    HttpsModuleDestroy destroy = nullptr;
    IHttpsClient* client = nullptr;
};

LazyHttpsClient::LazyHttpsClient(HttpsOptions options, std::vector<std::filesystem::path> modulePaths)
    : options_(std::move(options)),
      modulePaths_(modulePaths.empty() ? DefaultHttpsModulePaths() : std::move(modulePaths)) {}

LazyHttpsClient::~LazyHttpsClient() {
    // The module stays loaded: libcurl's global state lives until the process ends.
    if (module_ && module_->client) module_->destroy(module_->client);
}

// The lock is held during loading, so other threads making a first request wait for the result
// instead of loading a second time.
IHttpsClient* LazyHttpsClient::client() {
    std::lock_guard lock(mutex_);
    // A failure is final: later calls get null at once, and failure_ keeps the reason for get() to
    // report.
    if (tried_) return module_ ? module_->client : nullptr;
    tried_ = true;
    const char* const symbols[] = {kHttpsModuleCreate, kHttpsModuleDestroy};
    Module made;
    // found follows the order of symbols: index 0 is the create function, index 1 the destroy
    // function. A null client makes OpenModule go on to the next path.
    const OpenedModule opened = OpenModule(modulePaths_, "HTTPS module", symbols, failure_, [&](const auto& found) {
        made.destroy = reinterpret_cast<HttpsModuleDestroy>(found[1]);
        made.client = reinterpret_cast<HttpsModuleCreate>(found[0])(&options_);
        return made.client != nullptr;
    });
    if (!opened.handle) return nullptr;
    module_ = std::make_unique<Module>(made);
    return made.client;
}

HttpsResult LazyHttpsClient::get(const HttpsRequest& request) {
    if (IHttpsClient* inner = client()) return inner->get(request);
    HttpsResult result;
    result.error = HttpsError::AddressNotOpened;
    std::lock_guard lock(mutex_);
    result.message = failure_;
    return result;
}

bool LazyHttpsClient::loaded() const {
    std::lock_guard lock(mutex_);
    return module_ != nullptr;
}

std::vector<std::filesystem::path> DefaultHttpsModulePaths() { return DefaultModulePaths(kHttpsModuleFileName); }

}  // namespace zt::platform
