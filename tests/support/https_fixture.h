#pragma once
// A loopback HTTPS server with a certificate for the program's default server host names, and a client that
// trusts only that certificate's authority and reaches the server under those names.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/support/program_settings.h"
#include "platform/linux/https_curl.h"
#include "sim/https_test_server.h"
#include "tests/support/loopback_https.h"
#include "tests/support/temp_dir.h"

namespace zt::test {

class HttpsFixture : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = new TempDir;
        ASSERT_TRUE(MakeDefaultHostCertificates(dir_->path(), certificates_));
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }

    void SetUp() override {
        server_ = std::make_unique<sim::HttpsTestServer>(certificates_);
        ASSERT_TRUE(server_->start());
    }
    void TearDown() override { server_.reset(); }

    // Options that send both default hosts to the loopback server and trust its authority (or caFile).
    platform::HttpsOptions options(const std::string& caFile = {}) const {
        return LoopbackHttpsOptions(certificates_, server_->port(), std::chrono::seconds(1), caFile);
    }
    std::string url(const std::string& path) const {
        return "https://" + support::ProgramSettings::defaults().firmwareServerHost + path;
    }

    static inline TempDir* dir_ = nullptr;
    static inline sim::TestCertificates certificates_;
    std::unique_ptr<sim::HttpsTestServer> server_;
};

}  // namespace zt::test
