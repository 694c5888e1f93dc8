// DownloadFile over real TLS against the loopback server.
#include <gtest/gtest.h>

#include "core/net/download.h"
#include "core/net/server.h"
#include "core/support/files.h"
#include "tests/support/https_fixture.h"

using namespace zt;
namespace fs = std::filesystem;

namespace {

// Returns whatever zone the test last stored. The server address is worked out from this zone on
// each call, so one stub can lead first to the main host and then to the mirror.
class ZoneStub final : public platform::ITimeZone {
  public:
    platform::TimeZoneInfo zone;
    platform::TimeZoneInfo current() override { return zone; }
};

class HttpsDownload : public test::HttpsFixture {
  protected:
    // Downloads into memory with a fresh client for each call, so no connection carries over
    // between fetches. Returns the byte count, or -1 when the download fails.
    int fetch(const std::string& path, std::string& buffer) {
        platform::CurlHttpsClient client(options());
        return net::DownloadFile(client, url(path), &buffer, nullptr, nullptr);
    }
};

}  // namespace

TEST_F(HttpsDownload, ServesTheMakersFolders) {
    // The folder tree mirrors the URL paths: the x64 base URL plus "Software" has to land on
    // zarnvessil/x64/Software, and the plain base URL plus "Setup.bin" on zarnvessil/Setup.bin.
    test::TempDir site;
    fs::create_directories(site.path() / "zarnvessil" / "x64");
    ASSERT_TRUE(support::writeFileAtomically(site.path() / "zarnvessil" / "x64" / "Software", "index text"));
    ASSERT_TRUE(support::writeFileAtomically(site.path() / "zarnvessil" / "Setup.bin", std::string(5000, 's')));
    server_->serveFolder(site.path());

    ZoneStub tz;
    const net::ServerHosts hosts = net::ServerHostsFromSettings(support::ProgramSettings::defaults());
    platform::CurlHttpsClient client(options());
    std::string buffer;
    // The result is the number of bytes received; "index text" has 10.
    EXPECT_EQ(net::DownloadFile(client, net::GetServerBaseUrlX64(hosts, tz) + "Software", &buffer, nullptr, nullptr),
              10);
    EXPECT_EQ(buffer, "index text");

    // The mirror's zone reaches the same folders under the mirror's name.
    tz.zone = {-480, "China Standard Time"};
    test::TempDir out;
    const fs::path target = out.path() / "Setup.bin";
    net::DownloadProgress progress;
    EXPECT_EQ(net::DownloadFile(client, net::GetServerBaseUrl(hosts, tz) + "Setup.bin", nullptr, &target, &progress),
              5000);
    // A missing file reads as an empty string here, which differs from the 5000 bytes and so fails
    // the check instead of reading an empty optional.
    EXPECT_EQ(support::readWholeFile(target).value_or(""), std::string(5000, 's'));
    EXPECT_EQ(progress.nTotal, 5000);
    EXPECT_EQ(progress.nDone, 5000);

    const auto heads = server_->requests();
    // Two downloads make exactly two requests, in the order they were made. The check is fatal
    // because the next lines index into the list.
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_NE(heads[0].find("Cache-Control: no-cache"), std::string::npos);
    EXPECT_NE(heads[0].find("Host: firmware.zarn-tessivar.example"), std::string::npos);
    EXPECT_NE(heads[1].find("Host: mirror-cn.zarn-tessivar.example"), std::string::npos);
}

TEST_F(HttpsDownload, BodiesAndStatuses) {
    // The braces after the name hold the status, the body, a length to announce in place of the
    // body's own, whether a length is announced at all, and a redirect target. "cut short" sends
    // 100 bytes but announces 5000, so the transfer ends early and counts as failed.
    struct Case {
        const char* name;
        sim::ScriptedAnswer answer;
        int expected;
    } cases[] = {
        {"empty", {200, "", {}, true, {}, {}}, 0},
        {"10240 bytes", {200, std::string(10240, 'z'), {}, true, {}, {}}, 10240},
        {"no length", {200, std::string(3000, 'n'), {}, false, {}, {}}, 3000},
        {"404", {404, "not here", {}, true, {}, {}}, -1},
        {"500", {500, "oops", {}, true, {}, {}}, -1},
        {"cut short", {200, std::string(100, 'c'), 5000, true, {}, {}}, -1},
    };
    for (auto& c : cases) {
        // Scripting the same path again replaces the previous case's answer.
        server_->script("/zarnvessil/f", c.answer);
        std::string buffer;
        EXPECT_EQ(fetch("/zarnvessil/f", buffer), c.expected) << c.name;
        // An empty body is a success with result 0, so the test for success is >= 0 and not > 0.
        // After a failure the buffer holds nothing, not even the 100 bytes that did arrive in "cut
        // short".
        if (c.expected >= 0) EXPECT_EQ(buffer, c.answer.body) << c.name;
        else EXPECT_TRUE(buffer.empty()) << c.name;
    }
}

TEST_F(HttpsDownload, ProgressWithoutAnnouncedLength) {
    sim::ScriptedAnswer answer;
    answer.body = std::string(102 * 1024, 'p');
    // With no announced length there is no real total to measure against, so the progress runs
    // against a fixed nominal total and is set to that total at the end.
    answer.announceLength = false;
    server_->script("/zarnvessil/big", answer);
    test::TempDir out;
    const fs::path target = out.path() / "big";
    net::DownloadProgress progress;
    platform::CurlHttpsClient client(options());
    // The return value still counts the real bytes, 102 * 1024 = 104448, whatever the progress
    // fields show.
    EXPECT_EQ(net::DownloadFile(client, url("/zarnvessil/big"), nullptr, &target, &progress), 102 * 1024);
    EXPECT_EQ(progress.nTotal, net::kDownloadNominalTotal);
    EXPECT_EQ(progress.nDone, net::kDownloadNominalTotal);
    EXPECT_EQ(fs::file_size(target), 102u * 1024);
}

TEST_F(HttpsDownload, OnlyHttpsAlsoAfterRedirects) {
    sim::ScriptedAnswer plain{200, "plain", {}, true, {}, {}};
    server_->script("/zarnvessil/target", plain);
    sim::ScriptedAnswer toHttps{302, "", {}, true, url("/zarnvessil/target"), {}};
    server_->script("/zarnvessil/moved", toHttps);
    // This target differs from the allowed redirect in its scheme: a redirect from https down to
    // http must fail the download.
    sim::ScriptedAnswer toHttp{302, "", {}, true, "http://firmware.zarn-tessivar.example/zarnvessil/target", {}};
    server_->script("/zarnvessil/downgrade", toHttp);
    // The answer redirects to its own path, so the download ends only if the client gives up
    // following.
    sim::ScriptedAnswer loop{302, "", {}, true, url("/zarnvessil/loop"), {}};
    server_->script("/zarnvessil/loop", loop);

    std::string buffer;
    // The 5 bytes are those of "plain" at the target; the empty body of the 302 answer is not
    // counted.
    EXPECT_EQ(fetch("/zarnvessil/moved", buffer), 5);
    EXPECT_EQ(buffer, "plain");
    EXPECT_EQ(fetch("/zarnvessil/downgrade", buffer), -1);
    EXPECT_EQ(fetch("/zarnvessil/loop", buffer), -1);

    platform::CurlHttpsClient client(options());
    // The redirect fetches above have already left requests on the server, so the plain http
    // attempt is judged by the count staying the same, not by the list being empty.
    const size_t before = server_->requests().size();
    EXPECT_EQ(
        net::DownloadFile(client, "http://firmware.zarn-tessivar.example/zarnvessil/target", &buffer, nullptr, nullptr),
        -1);
    EXPECT_EQ(server_->requests().size(), before);
}

TEST_F(HttpsDownload, CertificateChecks) {
    server_->script("/zarnvessil/f", {200, "secret", {}, true, {}, {}});
    std::string buffer;

    // A certificate from an authority the client does not trust.
    test::TempDir other;
    sim::TestCertificates foreign;
    // The second authority issues a certificate that is not installed on the server. Only its CA
    // file is used: the client trusts that one alone, so the server's own certificate has an
    // unknown issuer.
    ASSERT_TRUE(sim::MakeTestCertificates(other.path(), {"firmware.zarn-tessivar.example"}, foreign, "Other CA"));
    platform::CurlHttpsClient untrusting(options(foreign.caCertificate.string()));
    EXPECT_EQ(net::DownloadFile(untrusting, url("/zarnvessil/f"), &buffer, nullptr, nullptr), -1);

    // A trusted certificate that does not name the host.
    auto o = options();
    // The entry has curl's form host:port:target host:target port. It sends other.example to the
    // loopback server without a name lookup, so the connection succeeds and the name in the
    // certificate is what fails.
    o.connectTo.push_back("other.example:443:127.0.0.1:" + std::to_string(server_->port()));
    platform::CurlHttpsClient client(o);
    EXPECT_EQ(net::DownloadFile(client, "https://other.example/zarnvessil/f", &buffer, nullptr, nullptr), -1);
    EXPECT_TRUE(buffer.empty());
    // Both downloads end in the TLS handshake, before a request is sent, so the server has seen
    // none.
    EXPECT_TRUE(server_->requests().empty());
}

TEST_F(HttpsDownload, UnreachableHost) {
    // The client is built while the server still runs, so that its options are those of a server
    // that was really there.
    platform::CurlHttpsClient client(options());
    server_.reset();  // nothing listens on the port any more
    std::string buffer;
    EXPECT_EQ(net::DownloadFile(client, url("/zarnvessil/f"), &buffer, nullptr, nullptr), -1);
}

// The one test that waits in real time: the client gives up after one second below its speed limit (set high here,
// so that the bytes before the stall do not keep the measured speed up for the length of curl's speed window).
TEST_F(HttpsDownload, StalledServerEndsInFailure) {
    sim::ScriptedAnswer answer;
    answer.body = std::string(4096, 'q');
    answer.stallAfter = 1000;
    server_->script("/zarnvessil/stall", answer);
    test::TempDir out;
    const fs::path target = out.path() / "stall";
    auto o = options();
    // The 1000 bytes sent before the stall are far below a million bytes a second, so the measured
    // speed is under the limit from the start.
    o.lowSpeedBytesPerSecond = 1000000;
    platform::CurlHttpsClient client(o);
    EXPECT_EQ(net::DownloadFile(client, url("/zarnvessil/stall"), nullptr, &target, nullptr), -1);
    EXPECT_FALSE(fs::exists(target));
    // An empty folder also rules out a temporary file left under another name.
    EXPECT_TRUE(fs::is_empty(out.path()));
}

TEST_F(HttpsDownload, CancelEndsTheTransfer) {
    sim::ScriptedAnswer answer;
    answer.body = std::string(4096, 'q');
    answer.stallAfter = 10;
    server_->script("/zarnvessil/stall", answer);
    auto o = options();
    // A stall limit of a minute keeps the low speed rule out of the way, so that the cancel flag
    // is what ends the transfer. The flag is already set when the download starts.
    o.lowSpeedTime = std::chrono::seconds(60);
    platform::CurlHttpsClient client(o);
    std::atomic<bool> cancel{true};
    std::string buffer;
    EXPECT_EQ(net::DownloadFile(client, url("/zarnvessil/stall"), &buffer, nullptr, nullptr, &cancel), -1);
}

// Real time again, with short limits and generous upper bounds: a stall ends about a second after the stall limit,
// however fast the data came before it; a server that keeps trickling above the stall rate is cut by the total
// limit. A memory download over the cap fails however its length is announced.
TEST_F(HttpsDownload, LimitsEndSlowTransfersInTime) {
    using namespace std::chrono;
    sim::ScriptedAnswer stall;
    stall.body = std::string(4096, 'q');
    stall.stallAfter = 1000;
    server_->script("/zarnvessil/stall", stall);
    sim::ScriptedAnswer trickle;
    // At one byte every 100 ms the 200 bytes would need about 20 seconds, longer than the limit
    // that is meant to end each trickle case.
    trickle.body = std::string(200, 't');
    trickle.trickleEvery = milliseconds(100);
    server_->script("/zarnvessil/trickle", trickle);

    // In each case one limit is two seconds and the other is longer, which tells the two apart.
    // For "trickle" the total limit of 2 s comes before the stall limit of 5 s; for the other two
    // the stall limit of 2 s comes long before the total of 60 s. The lower bound leaves 100 ms
    // for timer tolerance.
    struct Case {
        const char* name;
        const char* path;
        seconds stallLimit;
        seconds totalLimit;
        milliseconds atLeast;
        milliseconds atMost;
        long floor = 1;  // bytes a second
    } cases[] = {
        {"stall", "/zarnvessil/stall", seconds(2), seconds(60), milliseconds(1900), milliseconds(4500)},
        {"trickle", "/zarnvessil/trickle", seconds(5), seconds(2), milliseconds(1900), milliseconds(4500)},
        // Ten bytes a second keep a one-byte floor content; the program's floor ends them after its window.
        {"trickle under the floor", "/zarnvessil/trickle", seconds(2), seconds(60), milliseconds(1900),
         milliseconds(4500), 1024},
    };
    for (const auto& c : cases) {
        auto o = options();
        o.lowSpeedTime = c.stallLimit;
        o.lowSpeedBytesPerSecond = c.floor;
        platform::CurlHttpsClient client(o);
        net::DownloadLimits limits;
        limits.memoryTotal = c.totalLimit;
        std::string buffer;
        // The steady clock does not jump when the system time is changed, so the measured duration
        // holds.
        const auto start = steady_clock::now();
        EXPECT_EQ(net::DownloadFile(client, url(c.path), &buffer, nullptr, nullptr, nullptr, limits), -1) << c.name;
        const auto took = duration_cast<milliseconds>(steady_clock::now() - start);
        EXPECT_GE(took, c.atLeast) << c.name;
        EXPECT_LE(took, c.atMost) << c.name;
        EXPECT_TRUE(buffer.empty()) << c.name;
    }
}

TEST_F(HttpsDownload, MemoryDownloadsAreCapped) {
    const std::string atCap(net::kMaxMemoryDownloadBytes, 'm');
    // Without an announced length the excess byte can only be noticed while the body arrives, so
    // the last case covers a different check from the one before it.
    struct Case {
        const char* name;
        sim::ScriptedAnswer answer;
        int expected;
    } cases[] = {
        {"at the cap", {200, atCap, {}, true, {}, {}}, static_cast<int>(net::kMaxMemoryDownloadBytes)},
        {"one byte over", {200, atCap + "m", {}, true, {}, {}}, -1},
        {"over, no length", {200, atCap + "m", {}, false, {}, {}}, -1},
    };
    for (auto& c : cases) {
        server_->script("/zarnvessil/f", c.answer);
        std::string buffer;
        EXPECT_EQ(fetch("/zarnvessil/f", buffer), c.expected) << c.name;
        // Comparing sizes keeps a failed check from printing the whole body.
        EXPECT_EQ(buffer.size(), c.expected > 0 ? atCap.size() : 0u) << c.name;
    }
}

// A file download stops at its bound, announced or not: the file that was there keeps its bytes and no temporary
// file stays beside it; a body at the bound is taken.
TEST_F(HttpsDownload, FileDownloadsStopAtTheirBound) {
    constexpr std::uint64_t kBound = 4096;
    const std::string atBound(kBound, 'b');
    // The last body is 65 times the bound, 266240 bytes with no length announced, so the download
    // has to stop while data is still coming.
    struct Case {
        const char* name;
        sim::ScriptedAnswer answer;
        int expected;
    } cases[] = {
        {"at the bound", {200, atBound, {}, true, {}, {}}, static_cast<int>(kBound)},
        {"at the bound, no length", {200, atBound, {}, false, {}, {}}, static_cast<int>(kBound)},
        {"one byte over", {200, atBound + "b", {}, true, {}, {}}, -1},
        {"over, no length", {200, atBound + std::string(kBound * 64, 'b'), {}, false, {}, {}}, -1},
    };
    // One client serves all the cases, so a download stopped at the bound must leave it usable for
    // the next.
    platform::CurlHttpsClient client(options());
    for (auto& c : cases) {
        server_->script("/zarnvessil/f.img", c.answer);
        test::TempDir out;
        const fs::path target = out.path() / "P.img";
        // The old content is shorter than the bound and different from the new body, so a partial
        // overwrite would show.
        ASSERT_TRUE(support::writeFileAtomically(target, "good firmware"));
        EXPECT_EQ(net::DownloadFile(client, url("/zarnvessil/f.img"), nullptr, &target, nullptr, nullptr, {}, kBound),
                  c.expected)
            << c.name;
        EXPECT_EQ(support::readWholeFile(target).value_or(""), c.expected > 0 ? atBound : "good firmware") << c.name;
        EXPECT_EQ(test::filesIn(out.path()), std::vector<std::string>{"P.img"}) << c.name;
    }
}
