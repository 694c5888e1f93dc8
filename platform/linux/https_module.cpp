// The entry points of the HTTPS module (see https_module.h); the only symbols it exports.
#include "platform/linux/https_module.h"

#include <new>
#include <type_traits>

#include "platform/linux/https_curl.h"

extern "C" {

__attribute__((visibility("default"))) zt::platform::IHttpsClient* zt_https_client_create(
    const zt::platform::HttpsOptions* options) {
    return options ? new (std::nothrow) zt::platform::CurlHttpsClient(*options) : nullptr;
}

__attribute__((visibility("default"))) void zt_https_client_destroy(zt::platform::IHttpsClient* client) {
    delete client;
}
}

// The signatures the loader expects.
static_assert(std::is_same_v<decltype(&zt_https_client_create), zt::platform::HttpsModuleCreate>);
static_assert(std::is_same_v<decltype(&zt_https_client_destroy), zt::platform::HttpsModuleDestroy>);
