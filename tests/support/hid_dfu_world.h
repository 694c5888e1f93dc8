#pragma once
// A simulated bus with one HID-DFU device, its clock and a temporary folder for DFU files.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "sim/sim_hid_dfu_device.h"
#include "sim/sim_usb_bus.h"
#include "sim/virtual_clock.h"
#include "tests/support/temp_dir.h"

namespace zt::test {

// The device's ids and report sizes; a test takes them with `using namespace test::dfu_device`.
namespace dfu_device {
constexpr std::uint16_t kVendor = 0x2F7A;
constexpr std::uint16_t kProduct = 0x7001;
constexpr std::uint16_t kLength = 64;  // feature report length: 58 payload bytes per report
constexpr std::size_t kPayload = kLength - 6;
}  // namespace dfu_device

struct DfuWorld {
    explicit DfuWorld(
        sim::VirtualClock::Mode mode = sim::VirtualClock::Mode::AutoAdvance,
        std::shared_ptr<sim::SimHidDfuDevice> model = std::make_shared<sim::SimHidDfuDevice>(dfu_device::kLength))
        : clock(mode), device(std::move(model)) {
        bus.addDevice({dfu_device::kVendor, dfu_device::kProduct, 0x0100}, {device});
        device->setPollTimeoutMs(pollMs);
    }

    std::filesystem::path file(const char* name) const { return dir.path() / name; }

    sim::VirtualClock clock;
    sim::SimUsbBus bus{clock};
    std::shared_ptr<sim::SimHidDfuDevice> device;
    TempDir dir;
    std::uint32_t pollMs = 20;
};

}  // namespace zt::test
