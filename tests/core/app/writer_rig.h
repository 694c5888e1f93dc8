#pragma once
// A recognition context on the simulator with the real DFU-channel road, and the settings writers' context beside
// it: the rig of the writer tests.
#include "core/app/settings_writer.h"
#include "core/support/program_settings.h"
#include "sim/hid_products.h"
#include "tests/core/link/recognition_rig.h"

namespace zt::test {

inline std::uint16_t maker() { return support::ProgramSettings::defaults().makerVendorId; }

struct WriterRig {
    sim::SimPlatform sim;
    app::TovixState state;
    test::RecordingWindow window;
    test::RecordingPage page;
    test::DfuChannelRecognition dfuRecognition{sim, state, window, page, maker()};
    link::RecognitionContext& recognition = dfuRecognition.context;
    app::SettingsWriterContext writer{state, sim.bus(), sim.clock(), sim.dfu(), sim.bus(), maker()};

    WriterRig() {
        window.state = &state;
        state.m_nPage = 5;
    }
    sim::SimProduct add(std::uint16_t productId) { return sim::addSimulatedProduct(sim.bus(), productId, maker()); }
    // Recognition as the wizard runs it before page 5 and after a save.
    void recognize() {
        state.m_nProductId = 0x4D10;  // what NEXT on the welcome page looks for
        ASSERT_EQ(link::RecognizeDevice(recognition, 5, nullptr, 1), link::kRecognized);
    }
    // The handles of a product that the HID search does not take, opened directly, and its settings read.
    void readDirect(const sim::SimProduct& p) {
        state.m_hDevice = sim.bus().open(sim::SimUsbBus::interfacePath(p.device, 0));
        if (p.secondDevice >= 0 && p.second)
            state.m_hDevice2 = sim.bus().open(sim::SimUsbBus::interfacePath(p.secondDevice, 0));
        state.m_nProductId = p.productId;
        state.m_data.m_nProductId = p.productId;
        link::ReadDeviceOverHid(recognition, nullptr);
    }
};

}  // namespace zt::test
