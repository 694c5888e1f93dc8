#pragma once
// A loopback HTTPS server with a certificate for the program's default server host names, and a client that
// trusts only that certificate's authority and reaches the server under those names.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/support/program_settings.h"
#include "platform/linux/https_curl.h"
#include "sim/https_test_server.h"
#include "tests/support/temp_dir.h"

namespace zt::test {

class HttpsFixture : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = new TempDir;
        const auto defaults = support::ProgramSettings::defaults();
        ASSERT_TRUE(
            sim::MakeTestCertificates(dir_->path(), {defaults.firmwareServerHost, defaults.mirrorHost}, certificates_));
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
        const auto defaults = support::ProgramSettings::defaults();
        platform::HttpsOptions o;
        o.caBundlePath = caFile.empty() ? certificates_.caCertificate.string() : caFile;
        o.useEnvironmentProxy = false;
        o.connectTimeout = std::chrono::seconds(5);
        o.lowSpeedTime = std::chrono::seconds(1);
        const std::string to = ":443:127.0.0.1:" + std::to_string(server_->port());
        o.connectTo = {defaults.firmwareServerHost + to, defaults.mirrorHost + to};
        return o;
    }
    std::string url(const std::string& path) const {
        return "https://" + support::ProgramSettings::defaults().firmwareServerHost + path;
    }

    static inline TempDir* dir_ = nullptr;
    static inline sim::TestCertificates certificates_;
    std::unique_ptr<sim::HttpsTestServer> server_;
};

}  // namespace zt::test
