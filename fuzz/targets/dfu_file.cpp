// DFU files (image and USB DFU 1.1 suffix) handed to the HID DFU engine's upgrade, against a simulated device:
// a file whose suffix or CRC is wrong must never reach the device.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/support/crc32.h"
#include "core/support/hid_dfu_engine.h"
#include "fuzz/fuzz_target.h"
#include "sim/sim_hid_dfu_device.h"
#include "sim/sim_usb_bus.h"
#include "sim/virtual_clock.h"

using namespace zt;

namespace {

constexpr std::uint16_t kVendor = 0x2F7A;
constexpr std::uint16_t kProduct = 0x7001;

// Builds the value by shifts, so neither the host's byte order nor the alignment of p matters:
// bytes 01 02 03 04 give 0x04030201.
std::uint32_t le32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

// The process id keeps fuzzers running side by side from overwriting each other's file. The path
// is built once, and each input reuses it.
const std::filesystem::path& filePath() {
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("zt-fuzz-dfu-" + std::to_string(::getpid()) + ".dfu");
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        // The inner block closes the stream, and so flushes it, before the engine is given the
        // path; trunc drops the tail of a longer earlier input.
        std::ofstream out(filePath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    sim::VirtualClock clock;
    sim::SimUsbBus bus(clock);
    auto device = std::make_shared<sim::SimHidDfuDevice>(64);
    device->setPollTimeoutMs(0);
    bus.addDevice({kVendor, kProduct, 0x0100}, {device});
    support::CHidDfuEngine engine(bus, clock);
    fuzz::require(engine.Connect(kVendor, kProduct, 0, 0) == 0, "the simulated device connects");
    int result = engine.StartUpgrade(filePath().c_str());
    // Only an upgrade that started is waited for; its final result then replaces the start's, so 0
    // below means that both went well.
    if (result == 0) {
        engine.Wait(0);
        result = engine.GetResult();
    }
    // Judged by the first feature report the device received. The tests for an empty list and a
    // short report come first because front() and [0] need them.
    const bool reached = !device->featuresSet().empty() && device->featuresSet().front().size() > 1 &&
                         device->featuresSet().front()[0] == 1;
    if (result == 0 || reached) {
        fuzz::require(size >= 16, "a downloaded file has a suffix");
        support::CCrc32 crc;
        crc.SetValue(0xFFFFFFFF);
        // The last four bytes hold the stored CRC, so the sum covers all the others. The size
        // check stands before this because size - 4 would wrap for an input under four bytes.
        fuzz::require(crc.Update(data, size - 4) == le32(data + size - 4), "only a file with a good CRC is sent");
    }
    return 0;
}
