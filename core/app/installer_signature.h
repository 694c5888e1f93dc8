#pragma once
// The check that stands before a downloaded program installer is started: a detached signature over the file's
// SHA-256 digest, made with the maker's private key (RSA PKCS#1 v1.5 or ECDSA, as `openssl dgst -sha256 -sign`
// writes it), verified against the maker's public key.
#include <filesystem>
#include <string_view>

namespace zt::app {

// True only when publicKeyFile holds a PEM or DER public key and signature verifies over the SHA-256 digest of
// file. A missing key file, an unreadable file or a bad signature give false.
bool VerifyDetachedSignature(const std::filesystem::path& file, std::string_view signature,
                             const std::filesystem::path& publicKeyFile);

}  // namespace zt::app
