#include "platform/linux/https_lazy.h"

#include <dlfcn.h>

#include <system_error>

#include "platform/linux/https_module.h"

#ifndef ZT_HTTPS_MODULE_INSTALL_DIR
#define ZT_HTTPS_MODULE_INSTALL_DIR "../lib/zarn-tessivar"
#endif

namespace zt::platform {

struct LazyHttpsClient::Module {
    void* handle = nullptr;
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

IHttpsClient* LazyHttpsClient::client() {
    std::lock_guard lock(mutex_);
    if (tried_) return module_ ? module_->client : nullptr;
    tried_ = true;
    failure_ = "no HTTPS module found";
    for (const auto& path : modulePaths_) {
        // Only absolute paths: the module is never looked up through the library search path or the current
        // folder.
        if (!path.is_absolute()) continue;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            failure_ = why ? why : "cannot load " + path.string();
            continue;
        }
        auto create = reinterpret_cast<HttpsModuleCreate>(dlsym(handle, kHttpsModuleCreate));
        auto destroy = reinterpret_cast<HttpsModuleDestroy>(dlsym(handle, kHttpsModuleDestroy));
        IHttpsClient* made = (create && destroy) ? create(&options_) : nullptr;
        if (!made) {
            failure_ = path.string() + " is no HTTPS module";
            continue;
        }
        module_ = std::make_unique<Module>(Module{handle, destroy, made});
        return made;
    }
    return nullptr;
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

std::vector<std::filesystem::path> DefaultHttpsModulePaths() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    const std::filesystem::path folder = exe.parent_path();
    return {folder / kHttpsModuleFileName,
            (folder / ZT_HTTPS_MODULE_INSTALL_DIR / kHttpsModuleFileName).lexically_normal()};
}

}  // namespace zt::platform
