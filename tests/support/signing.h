#pragma once
// A signing key made for the test run (OpenSSL), to sign files the way the maker signs its installers.
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace zt::test {

class SigningKey {
  public:
    SigningKey() : key_(EVP_EC_gen("P-256")) {}
    ~SigningKey() { EVP_PKEY_free(key_); }
    SigningKey(const SigningKey&) = delete;
    SigningKey& operator=(const SigningKey&) = delete;

    // Writes the public key as PEM.
    bool writePublicKey(const std::filesystem::path& path) const {
        FILE* f = std::fopen(path.c_str(), "w");
        if (!f) return false;
        const bool ok = PEM_write_PUBKEY(f, key_) == 1;
        return std::fclose(f) == 0 && ok;
    }

    // The DER signature over the SHA-256 digest of data.
    std::string sign(std::string_view data) const {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        size_t length = 0;
        if (EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key_) != 1 ||
            EVP_DigestSign(ctx.get(), nullptr, &length, reinterpret_cast<const unsigned char*>(data.data()),
                           data.size()) != 1)
            return {};
        std::string out(length, '\0');
        if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &length,
                           reinterpret_cast<const unsigned char*>(data.data()), data.size()) != 1)
            return {};
        out.resize(length);
        return out;
    }

  private:
    EVP_PKEY* key_;
};

}  // namespace zt::test
