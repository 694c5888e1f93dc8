// Everything recognition reads from a device over HID (versions, address, hardware bytes, names, setting items,
// speed-dial numbers, module answers), answered from the input, for products of every HID form.
#include <array>
#include <memory>

#include "core/link/hid_recognition.h"
#include "core/link/recognition.h"
#include "core/window/main_state.h"
#include "fuzz/fuzz_hid_device.h"
#include "fuzz/fuzz_target.h"
#include "sim/sim_platform.h"
#include "tests/support/recording_main_window.h"

using namespace zt;

namespace {

// One product of each group the HID road tells apart.
constexpr std::array<int, 12> kProducts{0x3072, 0x3110, 0x3210, 0x4210, 0x4D10, 0x5345,
                                        0x5530, 0x5552, 0x5562, 0x6010, 0x6510, 0x6800};

class Page final : public link::IRecognitionPage {
  public:
    void ShowInstructionPage() override {}
    void ResetPage(int) override {}
    void KillDualDeviceTimer() override {}
};

class NoDfuRoad final : public link::IDfuRoad {
  public:
    link::DfuRoadOutcome Recognize(link::RecognitionContext& context, const device::CDeviceData*) override {
        context.state.CloseDeviceHandles();
        return {};
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ByteStream input(data, size);
    const int productId = kProducts[input.take() % kProducts.size()];
    const bool second = input.take() & 1;

    fuzz::InstantClock clock;
    sim::SimPlatform sim;  // an empty bus: modules the road looks for are not found
    app::TovixState state;
    test::RecordingMainWindow window;
    Page page;
    NoDfuRoad dfu;
    link::RecognitionContext context{state,
                                     window,
                                     page,
                                     sim.bus(),
                                     clock,
                                     dfu,
                                     0x2F7A,
                                     "support@zarn-tessivar.example",
                                     "https://partner.example/download"};
    state.m_nProductId = productId;
    state.m_hDevice = std::make_unique<fuzz::FuzzHidDevice>(input, clock);
    if (second) state.m_hDevice2 = std::make_unique<fuzz::FuzzHidDevice>(input, clock);
    link::ReadDeviceOverHid(context, nullptr);
    fuzz::require(state.m_data.m_strDeviceName.size() < 1024, "a device name stays short");
    state.CloseDeviceHandles();
    return 0;
}
