#pragma once
// A firmware update without a window: the simulated world, the main window's state, a recording main window, a
// page host that records what the update asks of the page, both status records and the session. run() plays the
// window's side: posted calls, the finish and reconnect timers every 500 ms and the progress tick every second on
// the virtual clock, until the window is no longer busy.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/app/update_dispatcher.h"
#include "core/app/update_finish.h"
#include "core/app/update_progress.h"
#include "core/app/update_session.h"
#include "core/firmware/firmware_messages.h"
#include "core/support/files.h"
#include "core/support/thread.h"
#include "core/text/firmware_texts.h"
#include "core/window/pages.h"
#include "sim/dfu_scenarios.h"
#include "sim/sim_platform.h"
#include "tests/core/app/dfu_update_rig.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/firmware_containers.h"
#include "tests/support/recording_main_window.h"
#include "tests/support/temp_dir.h"

namespace zt::test {

// A prompt that only says it is open.
struct OpenPromptMark final : firmware::IStatusPrompt {};

class FakeUpdatePageHost final : public app::IUpdatePageHost {
  public:
    app::UpdateSession* session = nullptr;
    platform::IClock* clock = nullptr;
    std::set<int> timers;
    std::vector<app::MessageBoxRequest> prompts;
    std::function<void(firmware::CFirmwareStatus&)> onOpenPrompt;
    int waitedMs = 0;
    int cursorDepth = 0;
    int acceptedCleared = 0;
    int canFailed = 0;
    int recognitionPage = 0;  // the target page of the hand-over to recognition
    int welcome = 0;
    int redraws = 0;
    void StartTimer(int nId, int) override { timers.insert(nId); }
    void StopTimer(int nId) override { timers.erase(nId); }
    void Wait(int ms) {
        waitedMs += ms;
        clock->sleepMs(ms);
    }
    void After(int ms, std::function<void()> step) override {
        steps.run(ms, std::move(step), [this](int wait) { Wait(wait); });
    }
    StepQueue steps;
    void OffWindow(std::function<void()> work, std::function<void()> then) override {
        offWindow.add(std::move(work), std::move(then));
    }
    OffWindowQueue offWindow;
    void BeginWaitCursor() override { ++cursorDepth; }
    void EndWaitCursor() override { --cursorDepth; }
    void OpenPrompt(firmware::CFirmwareStatus& status, const app::MessageBoxRequest& r) override {
        prompts.push_back(r);
        status.SetMessageBox(std::make_unique<OpenPromptMark>());
        if (onOpenPrompt) onOpenPrompt(status);
    }
    void ClearNewFirmwareAccepted() override { ++acceptedCleared; }
    void SetCanUpdateFailedStatus() override {
        ++canFailed;
        session->transfer.RequestStop();
        session->Status().Fail(firmware::ComposeFailureTexts(session->state.m_nPage, session->state.m_nUsbProductId,
                                                             text::GetTextCannotGetStatus, "[26]"));
    }
    void RedrawPage(int) override { ++redraws; }
    void GoToRecognition(int nPage) override { recognitionPage = nPage; }
    void GoToWelcome() override { ++welcome; }
};

// A container of the camera 0x3020's kind for modelId: its DFU file (dfu) and a camera image of 500 bytes 0xCA.
inline std::vector<std::uint8_t> JorvaContainer(int modelId,
                                                std::vector<std::uint8_t> dfu = std::vector<std::uint8_t>(300, 0xDF)) {
    ContainerDef layout{"ZT TEST CONTAINER", modelId, {}};
    layout.images.push_back({0, 0, std::move(dfu), {}});
    layout.images.push_back({0, 1, std::vector<std::uint8_t>(500, 0xCA), {}});
    return buildContainer(layout);
}

struct UpdateRig {
    static constexpr std::uint16_t kVendor = kMakerVendorId;

    TempDir dir;
    sim::SimPlatform sim;
    std::unique_ptr<platform::Platform> world = std::make_unique<platform::Platform>(sim.platform());
    app::TovixState state;
    QueueingMainWindow window;
    FakeUpdatePageHost host;
    firmware::CFirmwareStatus updateStatus;
    firmware::CFirmwareStatus restoreStatus;
    std::unique_ptr<app::UpdateSession> session;

    explicit UpdateRig(int productId, int page = app::kFirmwareUpdatePage, int usbProductId = 0) {
        state.m_nPage = page;
        state.m_nProductId = productId;
        state.m_nUsbProductId = usbProductId;
        state.m_data.m_nProductId = productId;
        state.m_data.m_nFwMajor = 1;
        state.m_data.m_nFwMinor = 1;
        // As recognition records the version of the first interface. Of the two-chip unit it records what it read
        // of each module, which a record made here does not know: its modules are told by their addresses.
        if (productId != 0x5310) state.m_data.m_naMainModuleVersion = {1, 1, 0, 0, 0};
        state.m_bBusy = 1;
        host.clock = &sim.clock();
        std::filesystem::create_directories(dataFolder());
        makeSession();
    }
    // A version read or camera copy the session left held (asked to stop) uses the simulated world: it has ended
    // before the world goes.
    ~UpdateRig() {
        session.reset();
        support::JoinLateThreads();
    }
    // The update on other channels (fault injectors in front of the simulator's; drives too, when given).
    void rewire(platform::IHid& hid, platform::IUsbDeviceList& usb, platform::IDfuChannel& dfu,
                platform::IRemovableDrives* drives = nullptr) {
        session.reset();
        support::JoinLateThreads();
        platform::Platform p = sim.platform();
        world = std::make_unique<platform::Platform>(
            platform::Platform{p.clock, hid, usb, p.timeZone, p.shell, p.https, dfu,
                               drives ? *drives : p.removableDrives, p.serialPorts, p.flashLoader});
        makeSession();
    }
    void makeSession() {
        session = std::make_unique<app::UpdateSession>(state, window, host, *world, updateStatus, restoreStatus,
                                                       kVendor, dataFolder(), "https://example.invalid");
        session->now = [] { return std::time_t{1700000000}; };
        host.session = session.get();
    }

    std::filesystem::path dataFolder() const { return dir.path() / "data"; }
    firmware::CFirmwareStatus& status() { return session->Status(); }
    firmware::FirmwareStatusFields fields() { return status().Snapshot(); }

    std::string writeFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const auto path = dir.path() / name;
        EXPECT_TRUE(support::writeFileAtomically(path, std::string(bytes.begin(), bytes.end())));
        return path.string();
    }
    std::string container(int modelId, int images = 2) {
        ContainerDef layout{"ZT TEST CONTAINER", modelId, {}};
        for (int i = 0; i < images; ++i)
            layout.images.push_back({0, i, std::vector<std::uint8_t>(100 + 10 * i, std::uint8_t(0x40 + i)), {}});
        return writeFile("firmware.img", buildContainer(layout));
    }

    // A unit of the chip vendor's family, recognised at 1.1 in application mode (its address too).
    std::shared_ptr<sim::SimDfuUnit> plugRecognisedUnit() {
        auto unit = sim::plugApplicationUnit(sim, kVendor, static_cast<std::uint16_t>(state.m_nProductId.load()), 1, 1);
        // The camera keeps its version the other way round: build, type, minor, major.
        if (state.m_nProductId == 0x3020) unit->setKey(0x02A4, {0, 0, 1, 1});
        state.m_nUsbProductId = state.m_nProductId.load();
        state.m_data.m_strAddressDisplay = RecordedDfuAddress({unit});
        return unit;
    }
    std::string dfuFile() {
        return writeFile("update.dfu", taggedDfuFile(state.m_nProductId, state.m_nProductId));
    }
    // The camera's drive, as the camera shows it: a removable drive whose root holds the marker file.
    void mountCamera(const std::filesystem::path& root) {
        std::filesystem::create_directories(root);
        EXPECT_TRUE(support::writeFileAtomically(root / "jorva.bin", "marker"));
        sim.removableDrives().mount(root);
    }

    // What ACTION does: the record started with the file, the dispatcher, the progress timer.
    void start(const std::string& path) {
        status().Update([&](firmware::FirmwareStatusFields& f) {
            f.m_nState = firmware::kStateStarted;
            f.m_strPath = path;
        });
        app::DispatchUpdate(*session);
        host.timers.insert(app::IDT_UPDATE_PROGRESS);
    }

    // One second of the window: two half-second steps, the finish timers at each, the progress tick at the end.
    void second() {
        for (int half = 0; half < 2; ++half) {
            sim.dfu().waitIdle();
            window.runPosted();
            if (host.timers.count(app::IDT_UPDATE_FINISH) && !finishTimerHeld) {
                app::OnUpdateFinishTimer(*session);
                // A version read or camera image copy the tick started answers by the next tick (it runs in real
                // time).
                WaitUntil([&] { return !session->versionRead.Running() && !session->cameraCopy.Running(); },
                          std::chrono::seconds(2));
            }
            if (host.timers.count(app::IDT_DEVICE_RECONNECT)) app::OnDeviceReconnectTimer(*session);
            sim.clock().sleepMs(500);
        }
        window.runPosted();
        if (host.timers.count(app::IDT_UPDATE_PROGRESS)) app::OnUpdateProgressTick(*session);
    }

    // Runs until the window is free (or maxSeconds of device time); true when it is. onSecond sees each second.
    bool run(int maxSeconds = 3000, const std::function<void()>& onSecond = {}) {
        for (int s = 0; s < maxSeconds && state.m_bBusy; ++s) {
            // A transfer thread moves on in real time; give it the moment it needs before the next tick (a
            // slow machine, or one under a sanitizer, may need seconds for what takes milliseconds here).
            WaitUntil([&] { return !session->transfer.Running() || ThreadWaits(); }, std::chrono::seconds(2));
            second();
            if (onSecond) onSecond();
        }
        return !state.m_bBusy;
    }

    // The thread waits (for the backup prompt's OK, or in a transfer that holds until it is stopped), or has ended
    // its work.
    bool ThreadSettled() {
        const auto f = status().Snapshot();
        return f.m_bDone || f.m_nState == firmware::kStateDeviceExpected ||
               (f.m_nState == firmware::kStateArchiveFailed && state.m_bBackupFailurePending) ||
               (f.m_nState == firmware::kStateTransferring && bodyHolds);
    }
    // The running thread waits for the window: for the backup prompt's OK, or in a transfer that holds until it
    // is stopped (a thread that has told the window to expect the device may still be talking to it).
    bool ThreadWaits() {
        const auto f = status().Snapshot();
        return (f.m_nState == firmware::kStateArchiveFailed && state.m_bBackupFailurePending) ||
               (f.m_nState == firmware::kStateTransferring && bodyHolds);
    }
    // Set by a transfer of a test that holds until it is stopped.
    std::atomic<bool> bodyHolds{false};
    // The finish timer runs, but its ticks are not played (the program is gone before the first one).
    bool finishTimerHeld = false;

    std::string statusLine(int language = 0) const { return state.m_strStatus[static_cast<std::size_t>(language)]; }
};

}  // namespace zt::test
