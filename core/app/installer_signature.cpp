#include "core/app/installer_signature.h"

#include <mbedtls/md.h>
#include <mbedtls/pk.h>

#include <optional>
#include <string>

#include "core/support/files.h"
#include "core/support/trace.h"

namespace zt::app {

bool VerifyDetachedSignature(const std::filesystem::path& file, std::string_view signature,
                             const std::filesystem::path& publicKeyFile) {
    if (publicKeyFile.empty() || signature.empty()) return false;
    const mbedtls_md_info_t* sha256 = mbedtls_md_info_from_type(MBEDTLS_MD_SHA256);
    unsigned char digest[32];
    if (!sha256 || mbedtls_md_file(sha256, file.c_str(), digest) != 0) return false;

    // The key file is read like the program's other small files: a FIFO, a device or a huge file is no key.
    std::string failure;
    std::optional<std::string> keyText = support::readWholeFile(publicKeyFile, &failure);
    if (!keyText) {
        support::Trace(support::TraceArea::Files, "Installer key file not read: %s\n", failure.c_str());
        return false;
    }
    // A PEM key is parsed with its terminating NUL counted, a DER key without.
    const bool pem = keyText->find("-----BEGIN ") != std::string::npos;
    keyText->push_back('\0');
    mbedtls_pk_context key;
    mbedtls_pk_init(&key);
    bool ok = mbedtls_pk_parse_public_key(&key, reinterpret_cast<const unsigned char*>(keyText->data()),
                                          keyText->size() - (pem ? 0 : 1)) == 0 &&
              mbedtls_pk_verify(&key, MBEDTLS_MD_SHA256, digest, sizeof digest,
                                reinterpret_cast<const unsigned char*>(signature.data()), signature.size()) == 0;
    mbedtls_pk_free(&key);
    return ok;
}

}  // namespace zt::app
