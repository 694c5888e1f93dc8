#pragma once
// The headsets with a second chip behind them, on the simulator: the headset's own interface takes its blocks
// through a SimBlockTarget, the chip behind it (an Airoha chip or a 65-byte Quov module) through its own target.
// The rig recognises the product as the wizard does before the update page (which leaves the chip behind the
// headset open for the update) and afterwards, to read the versions the device came back with.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/link/recognition.h"
#include "tests/core/app/transfer_rig.h"
#include "tests/core/link/recognition_rig.h"

namespace zt::test {

// An image of the 65-byte Quov module that boots into the five version bytes.
inline std::vector<std::uint8_t> Module65Image(std::array<std::uint8_t, 5> version, std::size_t size) {
    return sim::MakeSimFirmwareImage({version.begin(), version.end()}, size, 7);
}

struct TwoChipRig : UpdateRig {
    sim::SimProduct product;
    std::unique_ptr<sim::SimBlockTarget> headset;
    std::unique_ptr<sim::SimAirohaTarget> chip;  // an Airoha chip behind the headset
    std::unique_ptr<sim::SimQuovModule65Target> module;  // a 65-byte Quov module behind the headset

    explicit TwoChipRig(int productId) : UpdateRig(productId) {
        product = sim::addSimulatedProduct(sim.bus(), static_cast<std::uint16_t>(productId), kVendor);
        sim::setSimulatedFirmware(product, {1, 1});
        headset = std::make_unique<sim::SimBlockTarget>(std::vector{product.main});
        // The headset is idle: its status answers 0.
        headset->setHeadsetReadyAfterPolls(1 << 30);
        if (product.airohaModule) chip = std::make_unique<sim::SimAirohaTarget>(product.airohaModule);
        if (sim::GetSimProductKind(product.productId) == sim::SimProductKind::QuovModule65)
            module = std::make_unique<sim::SimQuovModule65Target>(product);
        recognize();
        EXPECT_TRUE(link::FindHidDevice(state, world->hid, kVendor));
        state.m_bBusy = 1;
    }

    // Recognition as the wizard runs it, on a state of its own: what it read of the device.
    device::CDeviceData recognize() {
        app::TovixState seen;
        RecordingWindow recorded;
        recorded.state = &seen;
        RecordingPage page;
        DfuChannelRecognition recognition{sim, seen, recorded, page, kVendor};
        seen.m_nProductId = 0x4D10;
        EXPECT_EQ(link::RecognizeDevice(recognition.context, 5, nullptr, 1), link::kRecognized);
        EXPECT_EQ(seen.m_nProductId, state.m_nProductId.load());
        return seen.m_data;
    }

    std::string write(const std::vector<ContainerImage>& images, const std::string& name = "firmware.img") {
        return writeFile(name, buildContainer({"ZT TEST CONTAINER", state.m_nProductId.load(), images}));
    }

    int headsetCommands(std::uint8_t command) const {
        const auto c = product.main->commands();
        return static_cast<int>(std::count(c.begin(), c.end(), command));
    }

    // The restarts of the chip behind the headset into a new image.
    int chipRestarts() const { return chip ? chip->restarts() : module ? module->restarts() : 0; }
    // Whatever a test did to the device is undone: both come back after a restart, and are plugged in.
    void mend() {
        if (chip) chip->setRestart({});
        if (module) module->setRestart({});
        headset->setRestart({});
        for (const std::shared_ptr<sim::SimHidDevice>& device :
             {std::shared_ptr<sim::SimHidDevice>(product.main), std::shared_ptr<sim::SimHidDevice>(product.second),
              std::shared_ptr<sim::SimHidDevice>(product.airohaModule)})
            if (device) device->unplugFor(std::chrono::milliseconds(0));
        sim.clock().sleepMs(5000);
    }

    // A failed update is over; the next attempt starts as the wizard starts it, from a recognised device.
    void again(const std::string& file) {
        state.CloseDeviceHandles();
        (void)recognize();
        ASSERT_TRUE(link::FindHidDevice(state, world->hid, kVendor));
        host.recognitionPage = 0;
        state.m_bBusy = 1;
        start(file);
    }
};

}  // namespace zt::test
