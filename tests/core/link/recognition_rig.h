/*
 * Lets a test run device recognition against simulated hardware and then read what it did to the
 * window, the page and the shared state. With RecognitionRig a test adds a product to the bus,
 * calls recognize, and looks at the recorded calls and the state; its DFU road returns a preset
 * outcome. DfuChannelRecognition instead builds a context around parts the caller supplies, with a
 * road that talks to the simulator's DFU channel.
 */
#pragma once
// A simulated bus, the main window's state and recording fakes of the window and the recognition page, wired
// into one recognition context.
#include <string>
#include <vector>

#include "core/link/dfu/dfu_recognition.h"
#include "core/link/hid_recognition.h"
#include "core/link/recognition.h"
#include "core/window/main_state.h"
#include "core/window/main_window.h"
#include "sim/hid_products.h"
#include "sim/sim_platform.h"

namespace zt::test {

class RecordingWindow : public app::IMainWindow {
  public:
    // May stay null: page changes are then recorded but not applied to a state.
    app::TovixState* state = nullptr;
    std::vector<std::pair<std::string, bool>> statuses;
    std::vector<app::MessageBoxRequest> boxes;
    std::vector<int> pagesGone;  // GoToPage
    std::vector<int> pagesEntered;  // EnterPage
    std::vector<std::string> mails;  // OpenMailTo
    // Returned for every message box, so a test that wants another button sets it before the call.
    int answer = app::IDOK;
    int refreshes = 0;

    void ShowStatus(const std::string& text, bool bAlert) override { statuses.emplace_back(text, bAlert); }
    void RefreshControls() override { ++refreshes; }
    int ShowMessageBox(const app::MessageBoxRequest& request) override {
        boxes.push_back(request);
        return answer;
    }
    void PostCommand(int) override {}
    // Runs the call at once instead of queueing it, so its effects are already there when PostCall
    // returns and a test needs no message loop.
    void PostCall(std::function<void()> fn) override { fn(); }
    void GoToPage(int nPage) override {
        pagesGone.push_back(nPage);
        // Keeps the state's page in step, so code that reads m_nPage after the change sees the new
        // page.
        if (state) state->m_nPage = nPage;
    }
    void EnterPage(int nPage, bool) override {
        pagesEntered.push_back(nPage);
        if (state) state->m_nPage = nPage;
    }
    void OpenMailTo(const std::string& address) override { mails.push_back(address); }
};

class RecordingPage : public link::IRecognitionPage {
  public:
    int shows = 0;
    std::vector<int> resets;
    int kills = 0;
    void ShowInstructionPage() override { ++shows; }
    void ResetPage(int nVariant) override { resets.push_back(nVariant); }
    void KillDualDeviceTimer() override { ++kills; }
};

// Stands in for the DFU road: hands back the outcome the test set beforehand and counts how often
// it was asked.
class FixedDfuRoad : public link::IDfuRoad {
  public:
    link::DfuRoadOutcome outcome;
    int calls = 0;
    link::DfuRoadOutcome Recognize(link::RecognitionContext& context, const device::CDeviceData*) override {
        ++calls;
        // The handles are closed whatever the outcome, so nothing that runs after this road can
        // count on them being open.
        context.state.CloseDeviceHandles();
        return outcome;
    }
};

inline constexpr std::uint16_t kTestVendor = 0x2F7A;
inline constexpr const char* kTestSupportAddress = "support@zarn-tessivar.example";
inline constexpr const char* kTestPartnerDownloadUrl = "https://partner.example/download";

// A recognition context whose DFU road is the real one over the simulator's DFU channel.
struct DfuChannelRecognition {
    // Declared before context because members are initialised in declaration order and context is
    // given this road.
    link::DfuChannelRoad road;
    link::RecognitionContext context;
    DfuChannelRecognition(sim::SimPlatform& sim, app::TovixState& state, app::IMainWindow& window,
                          link::IRecognitionPage& page, std::uint16_t vendorId)
        : road{sim.dfu(), sim.bus(), sim.removableDrives()},
          context{state,    window,   page, sim.bus(), sim.clock(), road, vendorId, kTestSupportAddress,
                  kTestPartnerDownloadUrl} {}
    // A copy's context would still refer to the road of the object it was copied from.
    DfuChannelRecognition(const DfuChannelRecognition&) = delete;
    DfuChannelRecognition& operator=(const DfuChannelRecognition&) = delete;
};

struct RecognitionRig {
    // The members down to dfu must stay above context, whose initialiser calls sim.bus() and
    // sim.clock() and takes the others.
    sim::SimPlatform sim;
    app::TovixState state;
    RecordingWindow window;
    RecordingPage page;
    FixedDfuRoad dfu;
    link::RecognitionContext context{state,
                                     window,
                                     page,
                                     sim.bus(),
                                     sim.clock(),
                                     dfu,
                                     kTestVendor,
                                     kTestSupportAddress,
                                     kTestPartnerDownloadUrl};

    RecognitionRig() {
        // The window points into this rig, so the rig has to stay where it was built.
        window.state = &state;
        state.m_nPage = 2;
    }
    sim::SimProduct add(std::uint16_t productId, sim::ModuleArrival arrival = sim::ModuleArrival::OnCommand) {
        return sim::addSimulatedProduct(sim.bus(), productId, kTestVendor, arrival);
    }
    int recognize(app::RecognitionTarget target = {}, const device::CDeviceData* record = nullptr,
                  int bUserRequest = 1) {
        return link::RecognizeDevice(context, target, record, bUserRequest);
    }
    // The HID road alone on a product's interfaces, opened as the search would (also for products the search
    // does not take).
    void readDirect(const sim::SimProduct& p, const device::CDeviceData* record = nullptr) {
        // With the search bypassed, the handles and the product id that ReadDeviceOverHid works
        // from are filled in by hand first.
        state.m_hDevice = sim.bus().open(sim::SimUsbBus::interfacePath(p.device, 0));
        // A second handle is opened only for a product with a second device whose module is
        // present; otherwise m_hDevice2 keeps what it held.
        if (p.secondDevice >= 0 && p.second && p.second->present())
            state.m_hDevice2 = sim.bus().open(sim::SimUsbBus::interfacePath(p.secondDevice, 0));
        state.m_nProductId = p.productId;
        link::ReadDeviceOverHid(context, record);
    }
    std::string status(int language = 0) const { return state.m_strStatus[static_cast<std::size_t>(language)]; }
};

}  // namespace zt::test
