// What an update leaves in the trace, per path, run whole on the simulator: a successful run traces each of its
// steps, and a failed run its steps up to the failure and then one line that says why it ended and what the user
// read.
#include <gtest/gtest.h>

#include <functional>

#include "core/support/trace.h"
#include "sim/hid_products.h"
#include "tests/core/app/transfer_rig.h"
#include "tests/core/app/update_rig.h"
#include "tests/support/trace_steps.h"

// Its own namespace: the test files of this folder compile as one unit.
namespace test_update_trace {

using namespace zt;

namespace {

// The trace's quote of what the user reads at the end.
std::string Read(int productId, std::string (*detail)(int)) {
    return "\"" + text::GetStatusFailure(app::kFirmwareUpdatePage, productId, 0) + ". " + detail(0) + "\"";
}

// Runs the update of file to its end and checks the trace: the steps in order, no area named twice, and no failure
// for a run that succeeds.
void ExpectTraced(test::UpdateRig& rig, const std::string& file, const std::vector<std::string>& steps,
                  bool succeeds) {
    support::TraceCapture trace;
    rig.start(file);
    ASSERT_TRUE(rig.run(600));
    const auto lines = trace.Lines(support::TraceArea::Update);
    EXPECT_TRUE(test::TracedInOrder(lines, steps));
    EXPECT_TRUE(test::NotTraced(lines, "update: ")) << "the area named twice";
    if (succeeds) {
        EXPECT_TRUE(test::NotTraced(lines, "failed"));
    }
}

}  // namespace

// A plain HID headset: the container checked, each block written, the transfer handed over, the device back with
// the new firmware; or, when it does not come back after its transfer, why the wait ended.
TEST(UpdateTrace, AHidUpdateTracesItsStepsAndAFailureWhyItEnded) {
    constexpr int kProduct = 0x4310;
    struct Case {
        const char* name;
        bool comesBack;
        std::vector<std::string> steps;
    } cases[] = {
        {"updated",
         true,
         {"start UpdateThreadPlain", "container ", "block 0: 40 bytes written", "block 1: 20 bytes written",
          "transfer done: the device restarts", "back with the new firmware 4.2"}},
        {"gone after its transfer",
         false,
         {"start UpdateThreadPlain", "block 1: 20 bytes written", "transfer done: the device restarts",
          "failed, the device did not come back within 120 s of its transfer: " +
              Read(kProduct, text::GetTextCannotGetDevice)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::UpdateRig rig(kProduct);
        const sim::SimProduct product = sim::addSimulatedProduct(rig.sim.bus(), kProduct, test::UpdateRig::kVendor);
        sim::setSimulatedFirmware(product, {1, 1});
        sim::SimBlockTarget blocks({product.main, product.second});
        if (!c.comesBack) blocks.setRestart({std::nullopt});
        ASSERT_TRUE(link::FindHidDevice(rig.state, rig.sim.bus(), test::UpdateRig::kVendor));
        const auto file = rig.writeFile(
            "firmware.img",
            test::buildContainer({"ZT TEST CONTAINER",
                                  kProduct,
                                  {{0, 0, test::BlockImage(4, 2, 40), {}}, {1, 1, test::BlockImage(4, 2, 20), {}}}}));
        ExpectTraced(rig, file, c.steps, c.comesBack);
    }
}

// A unit of the chip vendor's DFU family: the file checked, the unit told to enter its DFU mode, the download and
// the manifest, the restart, the version it runs once back; or the failed step with the library's own text, or why
// the wait for the unit ended.
TEST(UpdateTrace, ADfuUpdateTracesItsStepsAndAFailureWhyItEnded) {
    constexpr int kProduct = 0x4D20;
    using sim::SimDfuFault;
    using sim::SimDfuStage;
    struct Case {
        const char* name;
        std::optional<sim::SimDfuFaultPlan> fault;
        std::vector<std::string> steps;
    } cases[] = {
        {"updated",
         std::nullopt,
         {"read and checked", "told to enter DFU mode", "download started", "manifest started",
          "the unit takes its firmware", "the unit restarts", "runs firmware 4.3.0.0",
          "back with the new firmware 4.3.0.0"}},
        {"a block refused",
         sim::SimDfuFaultPlan{SimDfuStage::kBlock, SimDfuFault::kFailResult, 1},
         {"told to enter DFU mode", "download started",
          "failed, the DFU step failed in state 2: simulated step failure: " +
              Read(kProduct, text::GetTextCannotUpdateFirmware)}},
        {"never back",
         sim::SimDfuFaultPlan{SimDfuStage::kReconnect, SimDfuFault::kNeverBack},
         {"download started", "manifest started", "the unit restarts",
          "failed, the unit was not back with its new firmware within the finish phase and 10 s more: " +
              Read(kProduct, text::GetTextCannotGetDevice)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::UpdateRig rig(kProduct);
        rig.state.m_data.m_nFwMajor = 4;
        rig.state.m_data.m_nFwMinor = 2;
        auto unit = sim::plugApplicationUnit(rig.sim, test::UpdateRig::kVendor, kProduct, 4, 2);
        rig.state.m_nUsbProductId = kProduct;
        rig.state.m_data.m_strAddressDisplay = test::RecordedDfuAddress({unit});
        auto plan = test::withFault(c.fault, 512, 3);
        plan.newFirmware = std::array<std::uint8_t, 4>{43, 0, 0, 0};
        unit->setUpdatePlan(plan);
        const auto file = rig.writeFile("update.dfu", test::taggedDfuFile(kProduct, kProduct, 4096, 7, 0x0430));
        ExpectTraced(rig, file, c.steps, !c.fault);
    }
}

// The camera 0x3020: its container split, the DFU path as above, then its image copied onto its card and read
// back; or why the image did not reach the card, or why the wait for the camera ended.
TEST(UpdateTrace, ACameraUpdateTracesItsStepsAndAFailureWhyItEnded) {
    constexpr int kProduct = 0x3020;
    using sim::SimDfuFault;
    using sim::SimDfuStage;
    struct Case {
        const char* name;
        bool card;
        std::optional<sim::SimDfuFaultPlan> fault;
        std::vector<std::string> steps;
    } cases[] = {
        {"updated",
         true,
         std::nullopt,
         {"read and checked", "download started", "the unit restarts", "back with the new firmware",
          "camera image copy started", "/camera/vorqi_100.bin and read back, 500 bytes"}},
        {"no card",
         false,
         std::nullopt,
         {"the unit restarts", "back with the new firmware", "camera image copy started",
          "camera image not copied: no removable drive holds jorva.bin",
          "failed: \"" + text::GetStatusFailure(app::kFirmwareUpdatePage, kProduct, 0) + ". " +
              text::GetTextCameraUpdateFailed(0) + ". " + text::GetTextCheckSdCard(0) + "\""}},
        {"never back",
         true,
         sim::SimDfuFaultPlan{SimDfuStage::kReconnect, SimDfuFault::kNeverBack},
         {"the unit restarts",
          "failed, the unit was not back with its new firmware within the finish phase and 10 s "
          "more: " +
              Read(kProduct, text::GetTextCannotGetDevice)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::UpdateRig rig(kProduct);
        auto unit = rig.plugRecognisedUnit();
        auto plan = test::withFault(c.fault, 512, 3);
        plan.newFirmware = std::array<std::uint8_t, 4>{0, 0, 2, 1};
        unit->setUpdatePlan(plan);
        if (c.card) rig.mountCamera(rig.dir.path() / "camera");
        const auto file =
            rig.writeFile("jorva.img", test::JorvaContainer(kProduct, test::taggedDfuFile(kProduct, kProduct)));
        ExpectTraced(rig, file, c.steps, std::string_view(c.name) == "updated");
    }
}

// The two-chip unit 0x5310: the first chip updated and back, then the second on its own engine; or, when the second
// chip's engine cannot be started, why the update ended with "Cannot get device", and when its reconfiguration
// finds no unit, why it ended there.
TEST(UpdateTrace, ATwoChipUpdateTracesBothChipsAndWhyTheSecondDidNotStart) {
    constexpr int kProduct = 0x5310;
    using sim::SimDfuFault;
    using sim::SimDfuStage;
    struct Case {
        const char* name;
        std::optional<sim::SimDfuFaultPlan> secondChipFault;
        std::vector<std::string> steps;
    } cases[] = {
        {"updated",
         std::nullopt,
         {"told to enter DFU mode", "download started", "the unit restarts", "download started", "the unit restarts",
          "back with the new firmware"}},
        {"the second chip's engine refuses to start",
         sim::SimDfuFaultPlan{SimDfuStage::kDetach, SimDfuFault::kRefuseStart},
         {"download started", "the unit restarts",
          "failed, the second engine did not start: " + Read(kProduct, text::GetTextCannotGetDevice)}},
        {"the second chip's reconfiguration finds no unit",
         sim::SimDfuFaultPlan{SimDfuStage::kDetach, SimDfuFault::kFailResult, 0, platform::kDfuResultNoDfuDevice},
         {"the unit restarts", "failed, the reconfiguration found no unit in DFU mode: simulated step failure: " +
                                   Read(kProduct, text::GetTextCannotUpdateFirmware)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::UpdateRig rig(kProduct);
        rig.state.m_data.m_nFwMajor = 1;
        rig.state.m_data.m_nFwMinor = 0;
        rig.state.m_nUsbProductId = kProduct;
        const auto chips = sim::plugTwoModuleUnit(rig.sim, test::UpdateRig::kVendor, true);
        rig.state.m_data.m_strAddressDisplay = test::RecordedDfuAddress({chips.begin(), chips.end()});
        for (std::size_t k = 0; k < chips.size(); ++k) {
            auto plan = test::withFault(k == 1 ? c.secondChipFault : std::nullopt, 512, 3);
            plan.newFirmware = std::array<std::uint8_t, 4>{20, 0, 0, 0};
            chips[k]->setUpdatePlan(plan);
        }
        const auto file = rig.writeFile("update.dfu", test::taggedDfuFile(kProduct, kProduct, 4096, 7, 0x0200));
        ExpectTraced(rig, file, c.steps, !c.secondChipFault);
    }
}

}  // namespace test_update_trace
