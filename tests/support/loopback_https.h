#pragma once
// The client side of the loopback HTTPS test server, for GoogleTest and Qt Test alike: certificates for the
// program's default server host names, and options that trust only their authority and send both hosts to the
// server on this machine.
#include <chrono>
#include <filesystem>
#include <string>

#include "core/support/program_settings.h"
#include "platform/linux/https_curl.h"
#include "sim/https_test_server.h"

namespace zt::test {

inline bool MakeDefaultHostCertificates(const std::filesystem::path& folder, sim::TestCertificates& certificates) {
    const auto defaults = support::ProgramSettings::defaults();
    return sim::MakeTestCertificates(folder, {defaults.firmwareServerHost, defaults.mirrorHost}, certificates);
}

// caFile, when given, stands in for the test authority.
inline platform::HttpsOptions LoopbackHttpsOptions(const sim::TestCertificates& certificates, int port,
                                                   std::chrono::seconds stallLimit, const std::string& caFile = {}) {
    const auto defaults = support::ProgramSettings::defaults();
    platform::HttpsOptions o;
    o.caBundlePath = caFile.empty() ? certificates.caCertificate.string() : caFile;
    o.useEnvironmentProxy = false;
    o.connectTimeout = std::chrono::seconds(5);
    o.lowSpeedTime = stallLimit;
    const std::string to = ":443:127.0.0.1:" + std::to_string(port);
    o.connectTo = {defaults.firmwareServerHost + to, defaults.mirrorHost + to};
    return o;
}

}  // namespace zt::test
