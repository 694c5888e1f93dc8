/*
 * Generates a test CA and server certificate with OpenSSL and answers HTTPS requests on a loopback
 * socket from scripted answers or a folder. start() loads the PEM files that
 * MakeTestCertificates() writes, so those come first, then runs acceptLoop() on one thread, which
 * gives each accepted connection a thread running serve(). serve() does the handshake, logs the
 * request head, asks answerFor() what to send and sends it with the delay or cut the answer calls
 * for. mutex_ guards the root folder, the scripts, the request log and the list of connection
 * threads, while the waiting loops poll stopping_ to learn that stop() was called.
 */
#include "sim/https_test_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace zt::sim {

namespace fs = std::filesystem;

namespace {

struct PkeyDeleter {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct X509Deleter {
    void operator()(X509* x) const { X509_free(x); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyDeleter>;
using Cert = std::unique_ptr<X509, X509Deleter>;

// Builds the extension from OpenSSL's configuration text form. The context carries issuer and
// subject because values such as "hash" and "keyid" are computed from those certificates, so the
// subject's public key must be set before this runs.
bool addExtension(X509* cert, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
    if (!ext) return false;
    // X509_add_ext stores a copy, so the extension is still owned here and is freed whether or not
    // adding it worked.
    const bool ok = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return ok;
}

// A version 3 certificate for key named commonName, issued by issuer (itself when null), valid around now;
// extensions and the signature are added by the caller.
Cert newCertificate(EVP_PKEY* key, const std::string& commonName, X509* issuer, long serial) {
    Cert cert(X509_new());
    if (!cert) return nullptr;
    // The version field counts from zero, so 2 means X.509 version 3, which extensions require.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // Validity starts an hour in the past, so a slightly differing clock still accepts the
    // certificate, and ends two days (172800 seconds) from now.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 2L * 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(commonName.c_str()),
                               -1, -1, 0);
    // The name is edited in place inside the certificate, so the subject has to be filled in
    // before it can serve as the issuer of a self-signed one.
    X509_set_issuer_name(cert.get(), issuer ? X509_get_subject_name(issuer) : name);
    return cert;
}

// Writes the certificate when one is given, otherwise the private key, unencrypted. The folder
// must already exist, since fopen does not create it.
bool writePem(const fs::path& path, X509* cert, EVP_PKEY* key) {
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return false;
    const bool ok =
        cert ? PEM_write_X509(f, cert) == 1 : PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    // fclose comes first in the condition so that the file is closed even after a failed write,
    // and so that an error while flushing also counts as failure.
    return std::fclose(f) == 0 && ok;
}

bool sendAll(SSL* ssl, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        const int n = SSL_write(ssl, data.data() + sent, static_cast<int>(data.size() - sent));
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

const char* reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

}  // namespace

bool MakeTestCertificates(const fs::path& folder, const std::vector<std::string>& dnsNames, TestCertificates& out,
                          const std::string& caName) {
    Pkey caKey(EVP_EC_gen("P-256"));
    Pkey serverKey(EVP_EC_gen("P-256"));
    if (!caKey || !serverKey) return false;

    // The extensions go on before X509_sign because the signature covers them. The subject key
    // identifier is needed on the CA as well, as the server certificate's "keyid" is taken from it
    // further down.
    Cert ca = newCertificate(caKey.get(), caName, nullptr, 1);
    if (!ca || !addExtension(ca.get(), ca.get(), NID_basic_constraints, "critical,CA:TRUE") ||
        !addExtension(ca.get(), ca.get(), NID_key_usage, "critical,keyCertSign,cRLSign") ||
        !addExtension(ca.get(), ca.get(), NID_subject_key_identifier, "hash") ||
        X509_sign(ca.get(), caKey.get(), EVP_sha256()) <= 0)
        return false;

    std::string names;
    for (const auto& dns : dnsNames) names += "DNS:" + dns + ",";
    names += "IP:127.0.0.1";
    Cert server = newCertificate(serverKey.get(), dnsNames.empty() ? "127.0.0.1" : dnsNames.front(), ca.get(), 2);
    if (!server || !addExtension(server.get(), ca.get(), NID_basic_constraints, "critical,CA:FALSE") ||
        !addExtension(server.get(), ca.get(), NID_key_usage, "critical,digitalSignature") ||
        !addExtension(server.get(), ca.get(), NID_ext_key_usage, "serverAuth") ||
        !addExtension(server.get(), ca.get(), NID_authority_key_identifier, "keyid") ||
        !addExtension(server.get(), ca.get(), NID_subject_alt_name, names) ||
        X509_sign(server.get(), caKey.get(), EVP_sha256()) <= 0)
        return false;

    out.caCertificate = folder / "ca.pem";
    out.serverCertificate = folder / "server.pem";
    out.serverKey = folder / "server-key.pem";
    return writePem(out.caCertificate, ca.get(), nullptr) && writePem(out.serverCertificate, server.get(), nullptr) &&
           writePem(out.serverKey, nullptr, serverKey.get());
}

HttpsTestServer::HttpsTestServer(const TestCertificates& certificates) : certificates_(certificates) {}

// The connection threads create their SSL objects from ctx_, so they must have ended before it is
// freed.
HttpsTestServer::~HttpsTestServer() {
    stop();
    if (ctx_) SSL_CTX_free(static_cast<SSL_CTX*>(ctx_));
}

bool HttpsTestServer::start() {
    // A client that gives up mid-answer must not end the test process through SIGPIPE.
    ::signal(SIGPIPE, SIG_IGN);
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    if (!ctx) return false;
    ctx_ = ctx;
    if (SSL_CTX_use_certificate_chain_file(ctx, certificates_.serverCertificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(ctx, certificates_.serverKey.c_str(), SSL_FILETYPE_PEM) != 1)
        return false;

    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) return false;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port; getsockname below reads back which one it was, and
    // port() returns it from then on.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 16) != 0 ||
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        return false;
    port_ = ntohs(addr.sin_port);
    // Cleared before the thread starts, because acceptLoop() would otherwise leave at once.
    stopping_ = false;
    acceptThread_ = std::thread([this] { acceptLoop(); });
    return true;
}

// The accept thread is joined first, so no connection can be added afterwards. The list is then
// swapped out under the lock but joined without it, since serve() takes the same mutex to log its
// request and would otherwise deadlock. A second call finds nothing left to join or close.
void HttpsTestServer::stop() {
    stopping_ = true;
    if (acceptThread_.joinable()) acceptThread_.join();
    std::vector<std::thread> connections;
    {
        std::lock_guard lock(mutex_);
        connections.swap(connections_);
    }
    for (auto& t : connections) t.join();
    if (listenFd_ >= 0) ::close(listenFd_);
    listenFd_ = -1;
}

void HttpsTestServer::serveFolder(const fs::path& root) {
    std::lock_guard lock(mutex_);
    root_ = root;
}

void HttpsTestServer::script(const std::string& path, ScriptedAnswer answer) {
    std::lock_guard lock(mutex_);
    scripts_[path] = std::move(answer);
}

std::vector<std::string> HttpsTestServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void HttpsTestServer::acceptLoop() {
    while (!stopping_) {
        pollfd p{listenFd_, POLLIN, 0};
        // The 20 ms timeout bounds how long stop() waits for this loop to notice the flag.
        if (::poll(&p, 1, 20) <= 0) continue;
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        std::lock_guard lock(mutex_);
        connections_.emplace_back([this, fd] { serve(fd); });
    }
}

// A scripted path wins over a file of the same name. Paths are compared exactly as requested,
// including a query string, and an empty path (a request other than GET) ends as 404 unless ""
// itself is scripted.
ScriptedAnswer HttpsTestServer::answerFor(const std::string& path) const {
    std::lock_guard lock(mutex_);
    if (auto it = scripts_.find(path); it != scripts_.end()) return it->second;
    ScriptedAnswer answer;
    answer.status = 404;
    if (root_.empty() || path.empty() || path[0] != '/' || path.find("..") != std::string::npos) return answer;
    // The leading slash is dropped because joining an absolute path with operator/ would replace
    // root_ instead of extending it.
    const fs::path file = root_ / path.substr(1);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return answer;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream body;
    body << in.rdbuf();
    answer.status = 200;
    answer.body = body.str();
    return answer;
}

void HttpsTestServer::serve(int fd) {
    SSL* ssl = SSL_new(static_cast<SSL_CTX*>(ctx_));
    SSL_set_fd(ssl, fd);
    // Waits until the client has gone or the server stops.
    auto waitForClose = [&] {
        char scrap[256];
        while (!stopping_) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            if (SSL_read(ssl, scrap, sizeof scrap) <= 0) break;
        }
    };
    if (SSL_accept(ssl) == 1) {
        std::string head;
        char buf[2048];
        // Reads until the blank line that ends the headers; a head that reaches 64 KiB without
        // one, or a client that leaves early, gets no answer and is not logged.
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
            const int n = SSL_read(ssl, buf, sizeof buf);
            if (n <= 0) break;
            head.append(buf, static_cast<size_t>(n));
        }
        const auto end = head.find("\r\n\r\n");
        if (end != std::string::npos) {
            head.resize(end);
            {
                // Logged before the answer goes out, so a client that has its response can already
                // find its request in requests().
                std::lock_guard lock(mutex_);
                requests_.push_back(head);
            }
            std::string path;
            // For "GET /a HTTP/1.1" the second space is at index 6, so two characters from index 4
            // are taken: "/a".
            if (head.rfind("GET ", 0) == 0) path = head.substr(4, head.find(' ', 4) - 4);
            const ScriptedAnswer answer = answerFor(path);
            std::string response =
                "HTTP/1.1 " + std::to_string(answer.status) + " " + reason(answer.status) + "\r\nConnection: close\r\n";
            // With a body of 10 bytes and an announced length of 100 the client is left waiting
            // for 90 bytes that do not come.
            if (answer.announceLength)
                response +=
                    "Content-Length: " + std::to_string(answer.announcedLength.value_or(answer.body.size())) + "\r\n";
            if (!answer.location.empty()) response += "Location: " + answer.location + "\r\n";
            response += "\r\n";
            // A 10-byte body with stallAfter 4 gives bodyBytes 4. Without a trickle those 4 go out
            // together with the headers and the loop below has nothing to do, which is why it may
            // dereference trickleEvery; with one, the headers go alone and the loop sends each
            // byte.
            const size_t bodyBytes = std::min(answer.body.size(), answer.stallAfter.value_or(answer.body.size()));
            const size_t sentAtOnce = answer.trickleEvery ? 0 : bodyBytes;
            response.append(answer.body, 0, sentAtOnce);
            bool sent = sendAll(ssl, response);
            for (size_t i = sentAtOnce; sent && i < bodyBytes && !stopping_; ++i) {
                const auto until = std::chrono::steady_clock::now() + *answer.trickleEvery;
                while (!stopping_ && std::chrono::steady_clock::now() < until) {
                    // A client that has closed the connection ends the trickle.
                    pollfd p{fd, POLLIN, 0};
                    if (::poll(&p, 1, 10) > 0) {
                        char scrap[256];
                        if (SSL_read(ssl, scrap, sizeof scrap) <= 0) sent = false;
                        break;
                    }
                }
                sent = sent && sendAll(ssl, answer.body.substr(i, 1));
            }
            if (sent) {
                // A stalled answer keeps the connection open without closing TLS, so the client
                // has to run into its own timeout. Otherwise the shutdown tells the client that
                // the body ends here, which matters when no length was announced.
                if (answer.stallAfter) waitForClose();
                else SSL_shutdown(ssl);
            }
        }
    }
    // SSL_set_fd does not hand over ownership of the socket, so it is closed separately after the
    // SSL object is gone.
    SSL_free(ssl);
    ::close(fd);
}

}  // namespace zt::sim
