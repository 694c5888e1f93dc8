#include "core/app/installer_signature.h"

#include <mbedtls/md.h>
#include <mbedtls/pk.h>

namespace zt::app {

bool VerifyDetachedSignature(const std::filesystem::path& file, std::string_view signature,
                             const std::filesystem::path& publicKeyFile) {
    if (publicKeyFile.empty() || signature.empty()) return false;
    const mbedtls_md_info_t* sha256 = mbedtls_md_info_from_type(MBEDTLS_MD_SHA256);
    unsigned char digest[32];
    if (!sha256 || mbedtls_md_file(sha256, file.c_str(), digest) != 0) return false;

    mbedtls_pk_context key;
    mbedtls_pk_init(&key);
    bool ok = mbedtls_pk_parse_public_keyfile(&key, publicKeyFile.c_str()) == 0 &&
              mbedtls_pk_verify(&key, MBEDTLS_MD_SHA256, digest, sizeof digest,
                                reinterpret_cast<const unsigned char*>(signature.data()), signature.size()) == 0;
    mbedtls_pk_free(&key);
    return ok;
}

}  // namespace zt::app
