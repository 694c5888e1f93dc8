/*
 * Declares the libcurl client, which keeps one set of options and applies it to each request it is
 * given.
 */
#pragma once
#include "platform/https.h"

namespace zt::platform {

// IHttpsClient on libcurl.
class CurlHttpsClient final : public IHttpsClient {
  public:
    explicit CurlHttpsClient(HttpsOptions options = {});
    HttpsResult get(const HttpsRequest& request) override;

    const HttpsOptions& options() const { return options_; }

  private:
    HttpsOptions options_;
};

}  // namespace zt::platform
