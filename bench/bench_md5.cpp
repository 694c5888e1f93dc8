#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <random>
#include <vector>

#include "core/support/md5.h"

// Firmware containers are digested item by item when opened; our MD5 should keep pace with OpenSSL's.
namespace {

const std::vector<std::uint8_t>& buffer64MiB() {
    static const std::vector<std::uint8_t> data = [] {
        std::vector<std::uint8_t> v(64u << 20);
        std::mt19937 gen(7);
        for (auto& b : v) b = static_cast<std::uint8_t>(gen());
        return v;
    }();
    return data;
}

void BM_Md5Ours(benchmark::State& st) {
    const auto& data = buffer64MiB();
    for (auto _ : st) benchmark::DoNotOptimize(zt::support::MD5Of(data.data(), data.size()));
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * data.size()));
}

void BM_Md5OpenSsl(benchmark::State& st) {
    const auto& data = buffer64MiB();
    unsigned char out[16];
    unsigned int n = 0;
    for (auto _ : st) {
        EVP_Digest(data.data(), data.size(), out, &n, EVP_md5(), nullptr);
        benchmark::DoNotOptimize(out);
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * data.size()));
}

}  // namespace

BENCHMARK(BM_Md5Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Md5OpenSsl)->Unit(benchmark::kMillisecond);
