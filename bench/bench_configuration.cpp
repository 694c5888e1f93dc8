#include <benchmark/benchmark.h>

#include "core/app/configuration.h"

// Reading the configuration file is on the start-up path; keep it cheap for a large file.
static void BM_ApplyConfigurationText(benchmark::State& st) {
    std::string text;
    for (int i = 0; i < 1000; ++i) text += "keyDeviceTarget = " + std::to_string(i) + "\r\nunknownKey=x\r\n";
    for (auto _ : st) {
        zt::app::TovixState state;
        zt::app::ApplyConfigurationText(state, text);
        benchmark::DoNotOptimize(state.m_nProductId.load());
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * text.size()));
}
BENCHMARK(BM_ApplyConfigurationText);
