#pragma once
// OpenSSL's MD5, the reference our own digest is checked against.
#include <openssl/evp.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace zt::test {

inline std::array<std::uint8_t, 16> opensslMd5(const void* data, std::size_t length) {
    std::array<std::uint8_t, 16> out{};
    unsigned int n = 0;
    if (EVP_Digest(data, length, out.data(), &n, EVP_md5(), nullptr) != 1 || n != 16)
        throw std::runtime_error("EVP_Digest failed");
    return out;
}

}  // namespace zt::test
