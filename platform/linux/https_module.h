#pragma once
// The HTTPS client on libcurl is built as a module of its own, so that libcurl and the libraries it pulls in are
// loaded on the first request instead of at the program's start. The module exports these two functions.
#include "platform/https.h"

namespace zt::platform {

constexpr const char* kHttpsModuleFileName = "zarn-tessivar-https.so";
constexpr const char* kHttpsModuleCreate = "zt_https_client_create";
constexpr const char* kHttpsModuleDestroy = "zt_https_client_destroy";

// A new client with options; null when none could be made. Released only through the destroy function.
using HttpsModuleCreate = IHttpsClient* (*)(const HttpsOptions* options);
using HttpsModuleDestroy = void (*)(IHttpsClient* client);

}  // namespace zt::platform
