#pragma once
// A firmware-update page for the DFU-library path: the simulator's units on a virtual clock, a queueing main
// window whose posted calls the test runs, and a host that records what the path asks of the page.
#include <algorithm>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/app/dfu_update.h"
#include "core/device/product_catalogue.h"
#include "core/firmware/firmware_status.h"
#include "core/window/pages.h"
#include "sim/dfu_scenarios.h"
#include "sim/sim_platform.h"
#include "tests/support/dfu_address.h"
#include "tests/support/dfu_files.h"
#include "tests/support/recording_main_window.h"
#include "tests/support/temp_dir.h"

namespace zt::test {

inline constexpr int kMakerVendorId = 0x2B5C;

// A unit's update plan with a fault; blockSize 0 keeps the plan's own.
inline sim::SimDfuUpdatePlan withFault(std::optional<sim::SimDfuFaultPlan> fault, std::size_t blockSize = 0,
                                       int waitReports = 1) {
    sim::SimDfuUpdatePlan plan;
    plan.fault = fault;
    if (blockSize) plan.blockSize = blockSize;
    plan.waitReports = waitReports;
    return plan;
}

// The steps a host is asked to run after a wait: each wait passes at once on the clock (wait), and a step that
// asks for another runs it after itself, not inside, so that a long chain of polls never deepens the stack. With
// hold set the steps wait, still pending, for release().
struct StepQueue {
    void run(int ms, std::function<void()> step, const std::function<void(int)>& wait) {
        steps.emplace_back(ms, std::move(step));
        wait_ = wait;
        if (running || hold) return;
        release();
    }
    // Runs the pending steps, and those they ask for, each after its wait.
    void release() {
        running = true;
        while (!steps.empty()) {
            auto [ms_, next] = std::move(steps.front());
            steps.pop_front();
            wait_(ms_);
            next();
        }
        running = false;
    }
    std::deque<std::pair<int, std::function<void()>>> steps;
    bool running = false;
    bool hold = false;
    std::function<void(int)> wait_;
};

// The work a host is asked to run off the window: each on a thread of its own, then what follows it; with hold set
// both wait for run().
struct OffWindowQueue {
    void add(std::function<void()> work, std::function<void()> then) {
        held.emplace_back(std::move(work), std::move(then));
        if (!hold) run();
    }
    void run() {
        while (!held.empty()) {
            auto [work, then] = std::move(held.front());
            held.pop_front();
            std::thread(std::move(work)).join();
            then();
        }
    }
    bool hold = false;
    std::deque<std::pair<std::function<void()>, std::function<void()>>> held;
};

class DfuUpdateRig : public app::IDfuUpdateHost {
  public:
    struct Prompt final : firmware::IStatusPrompt {};

    DfuUpdateRig() {
        state.m_nPage = app::kFirmwareUpdatePage;
        state.m_nLanguage = 0;
        dfu = std::make_unique<app::DfuUpdate>(
            app::DfuUpdateLinks{state, window, sim.dfu(), sim.bus(), sim.clock(), kMakerVendorId, run}, *this);
    }
    ~DfuUpdateRig() override { dfu.reset(); }
    // The path on other channels (fault injectors in front of the simulator's).
    void wire(platform::IDfuChannel& channel, platform::IUsbDeviceList& usb) {
        dfu.reset();
        dfu = std::make_unique<app::DfuUpdate>(
            app::DfuUpdateLinks{state, window, channel, usb, sim.clock(), kMakerVendorId, run}, *this);
    }
    // The run has ended, or the finish timer carries it on: nothing is left hanging.
    bool settled() const { return fields().m_bDone != 0 || finishTimerId != 0; }

    // A unit of product in application mode at major.minor, recognised as such.
    std::shared_ptr<sim::SimDfuUnit> plugRecognised(int nProductId, int major, int minor) {
        auto unit = sim::plugApplicationUnit(sim, kMakerVendorId, static_cast<std::uint16_t>(nProductId), major, minor);
        recognise(nProductId, nProductId, major, minor);
        return unit;
    }
    // The record recognition makes of the units on the channel: the address is what the maker's units that take a
    // connection tell (none for a unit in DFU mode).
    void recognise(int nProductId, int nUsbProductId, int major, int minor) {
        std::vector<std::shared_ptr<sim::SimDfuUnit>> answering;
        for (const auto& unit : sim.dfu().units())
            if (unit->connectable() && unit->vendorId() == kMakerVendorId) answering.push_back(unit);
        state.m_data.m_strAddressDisplay = answering.empty() ? std::string() : RecordedDfuAddress(answering);
        state.m_nProductId = nProductId;
        state.m_nUsbProductId = nUsbProductId;
        state.m_data.m_nProductId = nProductId;
        state.m_data.m_nFwMajor = major;
        state.m_data.m_nFwMinor = minor;
        state.m_data.m_nFwType = 0;
        state.m_data.m_nFwBuild = 0;
    }
    // Writes the file and makes it the status record's path (as StartUpdate does).
    std::string useFile(const std::vector<std::uint8_t>& bytes, const std::string& name = "update.dfu") {
        const auto path = (dir.path() / name).string();
        writeBytes(path, bytes);
        status.Update([&](firmware::FirmwareStatusFields& f) {
            f.m_strPath = path;
            f.m_nState = firmware::kStateStarted;
        });
        return path;
    }
    // Runs the posted calls until the simulated library has nothing more to report.
    void drain() {
        for (int round = 0; round < 1000; ++round) {
            sim.dfu().waitIdle();
            if (window.runPosted() == 0) {
                sim.dfu().waitIdle();
                if (window.runPosted() == 0) return;
            }
        }
        ADD_FAILURE() << "the library never went quiet";
    }
    // Lets time pass with the progress timer's silence check once a second.
    void tick(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            sim.clock().sleep(std::chrono::seconds(1));
            dfu->CheckDfuSilence();
            drain();
        }
    }
    firmware::FirmwareStatusFields fields() const { return status.Snapshot(); }
    std::string englishText() const { return fields().m_strText[0]; }

    // app::IDfuUpdateHost
    firmware::CFirmwareStatus& StatusInUse() override { return status; }
    bool WriteSettingsArchive() override {
        ++archives;
        return archiveWritten;
    }
    void ClearNewFirmwareAccepted() override { newFirmwareAccepted = false; }
    void StartFinishTimer() override {
        if (finishTimerId != 0) return;
        finishTimerId = 205;
        ++finishTimers;
    }
    void ShowPrompt(const std::string& text) override {
        prompts.push_back(text);
        status.SetMessageBox(std::make_unique<Prompt>());
    }
    std::function<app::CameraDfuFile()> CameraDfuFileExtraction(const std::string&) override {
        return [file = cameraDfuFile] { return file; };
    }
    void CameraRunEndedUntouched() override {}
    void ExpectFirmware(std::optional<firmware::FirmwareVersion> version) override { expectedFirmware = version; }
    void After(int nMilliseconds, std::function<void()> step) override {
        steps.run(nMilliseconds, std::move(step), [this](int ms) {
            waitedMs += ms;
            sim.clock().sleepMs(ms);
        });
    }
    void OffWindow(std::function<void()> work, std::function<void()> then) override {
        offWindow.add(std::move(work), std::move(then));
    }
    OffWindowQueue offWindow;

    sim::SimPlatform sim;
    QueueingMainWindow window;
    app::TovixState state;
    firmware::CFirmwareStatus status;
    app::DfuRunFields run;
    TempDir dir;
    int archives = 0;
    bool archiveWritten = true;
    int finishTimers = 0;
    int finishTimerId = 0;
    bool newFirmwareAccepted = true;
    std::vector<std::string> prompts;
    app::CameraDfuFile cameraDfuFile;
    std::optional<firmware::FirmwareVersion> expectedFirmware;
    int waitedMs = 0;
    StepQueue steps;
    std::unique_ptr<app::DfuUpdate> dfu;
};

}  // namespace zt::test
