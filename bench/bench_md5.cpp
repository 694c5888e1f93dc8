#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <chrono>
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

// Both digests of the same buffer in each iteration, one after the other, so that both see the same machine state
// (clock speed, caches, other load). The counter "ratio" is our speed as a share of OpenSSL's (its time over
// ours): 1.0 is as fast, the aim is at least 0.95.
void BM_Md5SideBySide(benchmark::State& st) {
    const auto& data = buffer64MiB();
    unsigned char out[16];
    unsigned int n = 0;
    std::chrono::steady_clock::duration ours{}, openssl{};
    for (auto _ : st) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(zt::support::MD5Of(data.data(), data.size()));
        const auto t1 = std::chrono::steady_clock::now();
        EVP_Digest(data.data(), data.size(), out, &n, EVP_md5(), nullptr);
        benchmark::DoNotOptimize(out);
        const auto t2 = std::chrono::steady_clock::now();
        ours += t1 - t0;
        openssl += t2 - t1;
    }
    st.counters["ratio"] =
        ours.count() > 0 ? static_cast<double>(openssl.count()) / static_cast<double>(ours.count()) : 0;
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * data.size() * 2));
}

}  // namespace

BENCHMARK(BM_Md5Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Md5OpenSsl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Md5SideBySide)->Unit(benchmark::kMillisecond)->MinTime(2.0);
