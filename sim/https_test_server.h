#pragma once
// A loopback HTTPS server for tests: listens on 127.0.0.1 on a free port with a certificate made for the test run,
// serves a folder tree and scripted answers (status, body, length announcements, redirects, a body cut short, a
// stall). Each connection carries one request and is closed after the answer.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zt::sim {

// A certificate authority and a server certificate signed by it, as PEM files in one folder.
struct TestCertificates {
    std::filesystem::path caCertificate;  // the authority a client must trust
    std::filesystem::path serverCertificate;  // names: the dnsNames given, and IP 127.0.0.1
    std::filesystem::path serverKey;
};

// Makes a fresh authority (named caName) and a server certificate for dnsNames in folder. false on failure.
bool MakeTestCertificates(const std::filesystem::path& folder, const std::vector<std::string>& dnsNames,
                          TestCertificates& out, const std::string& caName = "Zarn Tessivar Test CA");

struct ScriptedAnswer {
    int status = 200;
    std::string body;
    // Content-Length as announced: the body's length when empty; another value announces more than is sent.
    std::optional<std::size_t> announcedLength;
    bool announceLength = true;  // false: no Content-Length, the body ends with the connection
    std::string location;  // a Location header (for redirects)
    // Send this many bytes of the body, then send nothing more until the client gives up or the server stops.
    std::optional<std::size_t> stallAfter;
    // Send the body one byte at a time with this pause before each, until it is sent or the client gives up.
    std::optional<std::chrono::milliseconds> trickleEvery{};
};

class HttpsTestServer {
  public:
    explicit HttpsTestServer(const TestCertificates& certificates);
    ~HttpsTestServer();
    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;

    // Binds and starts serving; false when the socket or the TLS context cannot be set up.
    bool start();
    void stop();
    std::uint16_t port() const { return port_; }

    // Paths not scripted are looked up below root ("/a/b" is root/a/b); anything else is 404.
    void serveFolder(const std::filesystem::path& root);
    void script(const std::string& path, ScriptedAnswer answer);

    // The request heads received so far (request line and headers), in order of arrival.
    std::vector<std::string> requests() const;

  private:
    void acceptLoop();
    void serve(int fd);
    ScriptedAnswer answerFor(const std::string& path) const;

    TestCertificates certificates_;
    void* ctx_ = nullptr;  // SSL_CTX
    int listenFd_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptThread_;
    mutable std::mutex mutex_;
    std::vector<std::thread> connections_;
    std::filesystem::path root_;
    std::map<std::string, ScriptedAnswer> scripts_;
    std::vector<std::string> requests_;
};

}  // namespace zt::sim
