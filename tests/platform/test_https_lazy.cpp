// The HTTPS client that loads the libcurl module on its first request.
#include <gtest/gtest.h>

#include "core/support/files.h"
#include "platform/linux/https_lazy.h"
#include "tests/support/https_fixture.h"

using namespace zt;
namespace fs = std::filesystem;

namespace {

// Gives these tests their own suite name; the server, its options and its addresses come from the
// shared fixture.
class LazyHttps : public test::HttpsFixture {};

// Runs one GET and returns what the sink collected, so an empty string means that no body bytes
// arrived. The sink refers to the local body, so the client must be done with it when get returns.
std::string fetch(platform::IHttpsClient& client, const std::string& url, platform::HttpsResult& result) {
    std::string body;
    platform::HttpsRequest request;
    request.url = url;
    request.sink = [&](std::string_view piece) {
        body.append(piece);
        return true;
    };
    result = client.get(request);
    return body;
}

}  // namespace

TEST_F(LazyHttps, LoadsTheModuleOnTheFirstRequestWithItsOptions) {
    server_->script("/zarnvessil/f", {200, "through the module", {}, true, {}, {}});
    // The first path that holds no module is passed over.
    platform::LazyHttpsClient client(options(), {"/nonexistent/zarn-tessivar-https.so", ZT_HTTPS_MODULE_PATH});
    // Constructing the client must not load anything; the fetch below does.
    EXPECT_FALSE(client.loaded());
    platform::HttpsResult result;
    EXPECT_EQ(fetch(client, url("/zarnvessil/f"), result), "through the module");
    EXPECT_TRUE(result.ok()) << result.message;
    EXPECT_TRUE(client.loaded());
    // The options reached the module: a client without the test authority refuses the same server.
    test::TempDir other;
    // A second authority issues a certificate for the same kind of test server, but the running
    // server's certificate does not come from it. The client gets only the real module path, so
    // the module itself is the one that worked above.
    sim::TestCertificates foreign;
    ASSERT_TRUE(sim::MakeTestCertificates(other.path(), {"firmware.zarn-tessivar.example"}, foreign, "Other CA"));
    platform::LazyHttpsClient untrusting(options(foreign.caCertificate.string()), {ZT_HTTPS_MODULE_PATH});
    fetch(untrusting, url("/zarnvessil/f"), result);
    EXPECT_EQ(result.error, platform::HttpsError::AddressNotOpened);
}

TEST_F(LazyHttps, WithoutAModuleEveryRequestFailsWithTheReason) {
    test::TempDir dir;
    const fs::path notAModule = dir.path() / "zarn-tessivar-https.so";
    // The file exists under the module's usual name, so this case fails on its content and not on
    // a missing path.
    ASSERT_TRUE(support::writeFileAtomically(notAModule, "not a shared object"));
    struct Case {
        const char* name;
        std::vector<fs::path> paths;
    } cases[] = {
        {"missing", {dir.path() / "missing.so"}},
        {"relative", {"zarn-tessivar-https.so"}},
        {"not a shared object", {notAModule}},
    };
    // The server is ready to answer, so a request that got out despite the missing module would
    // show up as a body here and in the request list at the end.
    server_->script("/zarnvessil/f", {200, "body", {}, true, {}, {}});
    for (const auto& c : cases) {
        platform::LazyHttpsClient client(options(), c.paths);
        // The second attempt shows that a failed load does not leave the client in a state where
        // later requests lose their error or message.
        for (int attempt = 0; attempt < 2; ++attempt) {
            platform::HttpsResult result;
            EXPECT_EQ(fetch(client, url("/zarnvessil/f"), result), "") << c.name;
            EXPECT_EQ(result.error, platform::HttpsError::AddressNotOpened) << c.name;
            EXPECT_FALSE(result.message.empty()) << c.name;
        }
        EXPECT_FALSE(client.loaded()) << c.name;
    }
    EXPECT_TRUE(server_->requests().empty());
}

TEST(LazyHttpsPaths, BesideTheExecutableThenTheInstalledLibraryFolder) {
    const auto paths = platform::DefaultHttpsModulePaths();
    ASSERT_EQ(paths.size(), 2u);
    // The link names the running binary, so the expected folder does not depend on the directory
    // the test is started from.
    const fs::path here = fs::read_symlink("/proc/self/exe").parent_path();
    EXPECT_EQ(paths[0], here / "zarn-tessivar-https.so");
    // The install prefix can differ between builds, so only the last folder and the file name are
    // fixed.
    EXPECT_TRUE(paths[1].is_absolute());
    EXPECT_EQ(paths[1].filename(), "zarn-tessivar-https.so");
    EXPECT_EQ(paths[1].parent_path().filename(), "zarn-tessivar");
}
