/*
 * Times two scans, one of a server firmware list and one of a revision list, over the same
 * generated text, which is built before the timed loop so that only scanning counts.
 */
#include <benchmark/benchmark.h>

#include "core/device/device_data.h"
#include "core/firmware/revision_list.h"
#include "core/firmware/server_firmware_list.h"
#include "core/net/download.h"

namespace {

// A list as large as a list download may be, all of it language lines of one product, each language new.
std::string LargestLanguageList() {
    std::string list;
    // A line takes 15 bytes plus the digits of i twice: 17 for i = 0, at most 35 for a ten-digit
    // i. The last line starts below the limit less 64, so the list stays under the limit.
    for (int i = 0; list.size() < zt::net::kMaxMemoryDownloadBytes - 64; ++i)
        list += "P:v1.3:L" + std::to_string(i) + ":f" + std::to_string(i) + ".img\n";
    return list;
}

}  // namespace

static void BM_ScanServerFirmwareListOfLargestSize(benchmark::State& st) {
    const std::string list = LargestLanguageList();
    for (auto _ : st) {
        const auto scan = zt::firmware::ScanServerFirmwareList(list, "P", "L5");
        benchmark::DoNotOptimize(scan.entries.size());
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * list.size()));
}
BENCHMARK(BM_ScanServerFirmwareListOfLargestSize)->Unit(benchmark::kMillisecond);

static void BM_ScanRevisionListOfLargestSize(benchmark::State& st) {
    const std::string list = LargestLanguageList();
    zt::device::CDeviceData backup;
    // Version 1.3, the same as in every line of the list.
    backup.m_nFwMajor = 1;
    backup.m_nFwMinor = 3;
    for (auto _ : st) {
        const auto scan = zt::firmware::ScanRevisionList(list, "P", 0x4D10, backup, "L5");
        benchmark::DoNotOptimize(scan.entries.size());
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * list.size()));
}
BENCHMARK(BM_ScanRevisionListOfLargestSize)->Unit(benchmark::kMillisecond);
