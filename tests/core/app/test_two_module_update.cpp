// The two-module CAN unit's update end to end on the simulator: both modules, the USB serial bridge and the
// stand-in flash loader as a real process. Every end frees the window with its text and leaves no image file.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string_view>

#include "core/app/two_module_update.h"
#include "core/firmware/settings_archive.h"
#include "core/link/hid_transport.h"
#include "core/support/files.h"
#include "core/support/trace.h"
#include "core/text/main_window_texts.h"
#include "core/text/update_texts.h"
#include "sim/can_unit.h"
#include "sim/sim_platform.h"
#include "tests/core/app/update_rig.h"
#include "tests/support/trace_steps.h"

using namespace zt;
namespace fs = std::filesystem;

namespace {

struct TwoModuleRig : test::UpdateRig {
    sim::SimCanUnit unit;
    std::vector<std::uint8_t> bluetooth = std::vector<std::uint8_t>(2500, 0xB7);  // three chunks
    std::vector<std::uint8_t> can = std::vector<std::uint8_t>(700, 0xC4);

    explicit TwoModuleRig(bool withBridge = true, int page = app::kFirmwareUpdatePage,
                          sim::ModuleOrderAfterLoader order = sim::ModuleOrderAfterLoader::Same)
        : UpdateRig(0x5345, page, 0x5345), unit(sim::plugCanUnit(sim, kVendor, dir.path(), withBridge, order)) {
        session->canLoader = {sim::kCanBridgeVendorId, sim::kCanBridgeProductId, ZT_FAKE_FLASH_LOADER, 20};
    }
    std::string containerFile() {
        test::ContainerDef layout{"ZT TEST CONTAINER", 0x5345, {{0, 0x21, bluetooth, {}}, {1, 0, can, {}}}};
        return writeFile("unit.img", test::buildContainer(layout));
    }
    void startUpdate() { start(containerFile()); }
    // What a module received over HID: the data of its COMMAND_DATA_CHUNK reports, in order.
    static std::vector<std::uint8_t> written(const sim::SimCommandDevice& module) {
        std::vector<std::uint8_t> data;
        for (const auto& r : module.written())
            if (r.size() > 4 && r[1] == link::COMMAND_DATA_CHUNK)
                data.insert(data.end(), r.begin() + 4, r.begin() + 4 + (r[2] << 8 | r[3]));
        return data;
    }
    // Nothing of the run is left in the data folder but the settings backup.
    bool runFilesGone() const {
        for (const auto& e : fs::directory_iterator(dataFolder()))
            if (e.path().extension() != ".qovtzarch") return false;
        return true;
    }
    std::string failure(const char* code, std::string (*detail)(int) = text::GetTextCannotGetStatus) const {
        return firmware::ComposeFailureTexts(app::kFirmwareUpdatePage, 0x5345, detail, code)[0];
    }
};

}  // namespace

TEST(TwoModuleUpdate, FlashesTheCanModuleAndBothModulesAndEndsWhenTheUnitIsBack) {
    TwoModuleRig rig;
    rig.startUpdate();
    int highest = 0;
    ASSERT_TRUE(rig.run(600, [&] {
        if (rig.state.m_bBusy) highest = std::max(highest, rig.state.m_nProgress.load());
    }));
    EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(app::kFirmwareUpdatePage, 0x5345, 0));
    EXPECT_EQ(rig.state.m_nProgress, 100);
    EXPECT_LE(highest, 99);
    // The CAN controller got block 1 through the bridge's port; both modules got block 0.
    EXPECT_EQ(rig.unit.flashedImage(), std::string(rig.can.begin(), rig.can.end()));
    EXPECT_NE(rig.unit.loaderArguments().find("-b\n115200\n-w\n"), std::string::npos);
    EXPECT_TRUE(rig.unit.loaderArguments().ends_with("-v\n-g\n0x0\n" + rig.unit.port.string() + "\n"));
    EXPECT_EQ(TwoModuleRig::written(*rig.unit.modules.main), rig.bluetooth);
    EXPECT_EQ(TwoModuleRig::written(*rig.unit.modules.second), rig.bluetooth);
    // Only the rider (module 1) was told to switch the CAN controller into its boot loader.
    const auto riderCommands = rig.unit.modules.second->commands();
    EXPECT_NE(std::find(riderCommands.begin(), riderCommands.end(), link::COMMAND_ENTER_CAN_LOADER), riderCommands.end());
    const auto passCommands = rig.unit.modules.main->commands();
    EXPECT_EQ(std::find(passCommands.begin(), passCommands.end(), link::COMMAND_ENTER_CAN_LOADER), passCommands.end());
    EXPECT_EQ(rig.session->qebraskRiderIndex, 1);
    EXPECT_TRUE(rig.session->loaderOutput.Get().starts_with("[SUCCESS]\r\n"));
    EXPECT_TRUE(rig.runFilesGone());
}

// The unit may list its modules the other way round once its CAN controller has been in the loader: the roles are
// asked afresh, so the controller's reset goes to the rider wherever it is listed now.
TEST(TwoModuleUpdate, TheCanResetGoesToTheRiderWhenTheModulesComeBackInTheOtherOrder) {
    for (const auto order : {sim::ModuleOrderAfterLoader::Same, sim::ModuleOrderAfterLoader::Swapped}) {
        const bool swapped = order == sim::ModuleOrderAfterLoader::Swapped;
        SCOPED_TRACE(swapped ? "swapped" : "same order");
        TwoModuleRig rig(true, app::kFirmwareUpdatePage, order);
        rig.startUpdate();
        ASSERT_TRUE(rig.run(600));
        EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(app::kFirmwareUpdatePage, 0x5345, 0));
        auto resets = [](const sim::SimCommandDevice& module) {
            const auto c = module.commands();
            return std::count(c.begin(), c.end(), link::COMMAND_CAN_MODULE_RESET);
        };
        EXPECT_EQ(resets(*rig.unit.modules.second), 1);
        EXPECT_EQ(resets(*rig.unit.modules.main), 0);
        EXPECT_EQ(rig.session->qebraskRiderIndex, swapped ? 0 : 1);
        EXPECT_EQ(TwoModuleRig::written(*rig.unit.modules.main), rig.bluetooth);
        EXPECT_EQ(TwoModuleRig::written(*rig.unit.modules.second), rig.bluetooth);
    }
}

TEST(TwoModuleUpdate, EachFaultEndsWithItsCodeTheWindowFreeAndNoImageLeft) {
    struct Case {
        const char* name;
        std::function<void(TwoModuleRig&)> arrange;
        const char* code;
        std::string (*detail)(int) = text::GetTextCannotGetStatus;
        bool withBridge = true;
    } cases[] = {
        {"no bridge", [](TwoModuleRig&) {}, "[24]", text::GetTextCannotGetStatus, false},
        {"another bridge on the unit's hub",
         [](TwoModuleRig& r) {
             r.sim.serialPorts().addBridge(sim::kCanBridgeVendorId, sim::kCanBridgeProductId,
                                           {{"1-4.4", ""}, "/dev/ttyUSB7"});
         },
         "[24]", text::GetTextSeveralSerialBridges},
        {"a bridge elsewhere only", [](TwoModuleRig& r) {
             r.sim.serialPorts().addBridge(sim::kCanBridgeVendorId, sim::kCanBridgeProductId,
                                           {{"2-1.1", ""}, (r.dir.path() / "ttyUSB0").string()});
         }, "[24]", text::GetTextCannotGetStatus, false},
        {"the bridge has no port",
         [](TwoModuleRig& r) {
             r.sim.serialPorts().addBridge(sim::kCanBridgeVendorId, sim::kCanBridgeProductId, {{"1-4.3", ""}, ""});
         },
         "[23]", text::GetTextCannotGetStatus, false},
        {"the loader is missing", [](TwoModuleRig& r) { r.session->canLoader.loaderPath = "/nonexistent/stm32flash"; },
         "[25]"},
        {"the loader is not on PATH", [](TwoModuleRig& r) { r.session->canLoader.loaderPath.clear(); }, "[25]"},
        {"a relative loader path", [](TwoModuleRig& r) { r.session->canLoader.loaderPath = "stm32flash"; }, "[25]"},
        {"the loader fails", [](TwoModuleRig& r) { r.unit.setLoaderBehaviour("fail"); }, "[25]"},
        {"the loader hangs",
         [](TwoModuleRig& r) {
             r.unit.setLoaderBehaviour("hang");
             r.session->canLoader.timeLimitSeconds = 1;
         },
         "[25]"},
        {"the loader fails after it started writing", [](TwoModuleRig& r) { r.unit.setLoaderBehaviour("fail-after-write"); },
         "[25]"},
        {"the loader's verify does not match", [](TwoModuleRig& r) { r.unit.setLoaderBehaviour("verify-mismatch"); },
         "[25]"},
        {"the loader ends without its verification", [](TwoModuleRig& r) { r.unit.setLoaderBehaviour("no-done"); },
         "[25]"},
        {"a module is missing", [](TwoModuleRig& r) { r.sim.bus().unplug(r.unit.modules.secondDevice); }, "[16]"},
        {"the rider does not enter the CAN loader",
         [](TwoModuleRig& r) { r.unit.modules.second->setStatus(link::COMMAND_ENTER_CAN_LOADER, 2); }, "[21]"},
        {"a chunk is not answered", [](TwoModuleRig& r) { r.unit.modules.main->setStatus(link::COMMAND_DATA_CHUNK, 2); },
         "[31]"},
    };
    for (Case& c : cases) {
        TwoModuleRig rig(c.withBridge);
        c.arrange(rig);
        rig.startUpdate();
        ASSERT_TRUE(rig.run(600)) << c.name;
        EXPECT_EQ(rig.statusLine(), rig.failure(c.code, c.detail)) << c.name;
        EXPECT_NE(rig.state.m_nProgress, 100) << c.name;
        EXPECT_TRUE(rig.runFilesGone()) << c.name;
        EXPECT_FALSE(rig.session->transfer.Running()) << c.name;
        // A loader run that did not flash the CAN module is headed as failed, whether the loader started or not.
        if (std::string_view(c.code) == "[25]") {
            EXPECT_TRUE(rig.session->loaderOutput.Get().starts_with("[FAIL]\r\n")) << c.name;
        }
    }
}

// A data folder that takes no settings backup of a second update and none of the run's files either: the backup's
// box, its OK, and then the update ends with that cause before either module or the loader is touched.
TEST(TwoModuleUpdate, ADataFolderThatCannotTakeTheRunsFilesIsToldAsThat) {
    struct Case {
        const char* name;
        bool readOnly;  // else full
        const char* code;
        const char* reason;  // the system's, in the trace
    } cases[] = {
        {"read-only", true, "[10]", "Read-only file system"},
        {"full", false, "[11]", "No space left on device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoModuleRig rig;
        device::CDeviceData first;
        first.m_nProductId = 0x5345;
        ASSERT_TRUE(firmware::WriteSettingsArchive(rig.dataFolder(), 0x5345, first, 1690000000));
        rig.host.onOpenPrompt = [&](firmware::CFirmwareStatus&) { rig.state.m_bBackupFailurePending = 0; };
        const std::string file = rig.containerFile();
        support::TraceCapture trace;
        if (c.readOnly) {
            support::SetReadOnlyFolderForTests(rig.dataFolder());
        } else {
            support::SetWriteSpaceLimitForTests(0, false, support::LimitedWrites::kAtomic);
            support::SetWriteSpaceLimitForTests(0, false, support::LimitedWrites::kVerified);
        }
        rig.start(file);
        const bool ended = rig.run(600);
        support::SetReadOnlyFolderForTests(std::nullopt);
        support::SetWriteSpaceLimitForTests(std::nullopt, false, support::LimitedWrites::kAtomic);
        support::SetWriteSpaceLimitForTests(std::nullopt, false, support::LimitedWrites::kVerified);
        ASSERT_TRUE(ended);

        ASSERT_EQ(rig.host.prompts.size(), 1u);
        EXPECT_EQ(rig.host.prompts[0].text, text::GetTextBackupFailed(0, "https://example.invalid"));
        EXPECT_EQ(rig.statusLine(), rig.failure(c.code, text::GetTextCannotOpenFile));
        EXPECT_TRUE(TwoModuleRig::written(*rig.unit.modules.main).empty());
        EXPECT_TRUE(TwoModuleRig::written(*rig.unit.modules.second).empty());
        EXPECT_EQ(rig.unit.loaderArguments(), "");
        EXPECT_TRUE(rig.runFilesGone());
        const auto lines = trace.Lines(support::TraceArea::Update);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(rig.dataFolder().string()) != std::string::npos &&
                   line.find(c.reason) != std::string::npos;
        })) << test::JoinedLines(lines);
    }
}

TEST(TwoModuleUpdate, TheWatchdogStopsAHangingLoaderAndTheWindowWaitsForTheThread) {
    TwoModuleRig rig;
    rig.unit.setLoaderBehaviour("hang");
    rig.session->canLoader.timeLimitSeconds = 3600;
    rig.startUpdate();
    bool fired = false;
    ASSERT_TRUE(rig.run(600, [&] {
        // Once the loader is under way, the progress tick's watchdog gives up on it.
        if (!fired && !rig.unit.loaderArguments().empty()) {
            fired = true;
            rig.host.SetCanUpdateFailedStatus();
        }
    }));
    EXPECT_TRUE(fired);
    EXPECT_EQ(rig.statusLine(), rig.failure("[26]"));
    EXPECT_FALSE(rig.session->transfer.Running());
    EXPECT_TRUE(rig.runFilesGone());
    // Nothing went to the modules after the CAN step.
    const auto commands = rig.unit.modules.main->commands();
    EXPECT_EQ(std::find(commands.begin(), commands.end(), link::COMMAND_START_BLOCK), commands.end());
}

namespace {

// A collection of a module interface on the simulated bus.
std::shared_ptr<sim::SimCommandDevice> ModuleCollection(std::uint16_t page, std::uint16_t usage) {
    return std::make_shared<sim::SimCommandDevice>(1023, 67, page, usage);
}

// The bus, but the interfaces at the refused paths cannot be opened.
class RefusingHid final : public platform::IHid {
  public:
    RefusingHid(platform::IHid& hid, std::set<std::string> refused) : hid_(hid), refused_(std::move(refused)) {}
    std::vector<platform::HidDeviceInfo> enumerate(std::uint16_t vendorId, std::uint16_t productId) override {
        return hid_.enumerate(vendorId, productId);
    }
    platform::HidOpenResult openDevice(const std::string& path) override {
        if (refused_.count(path)) return {nullptr, "permission denied"};
        return hid_.openDevice(path);
    }

  private:
    platform::IHid& hid_;
    const std::set<std::string> refused_;
};

}  // namespace

// The module search takes the vendor collection (usage page 0xFF00, usage 1) of the first two modules in the bus's
// order, and traces every interface of a module it meets with the count so far, also one of another collection
// that it passes over.
TEST(TwoModuleHandles, TheSearchTracesEachModuleInterfaceItMeetsAndOpensTheFirstTwoVendorCollections) {
    sim::SimPlatform sim;
    sim::SimUsbBus& bus = sim.bus();
    constexpr std::uint16_t kVendor = test::kMakerVendorId;
    bus.addDevice({kVendor, 0x5530, 0x0100}, {ModuleCollection(0xFF00, 1)});
    const int first = bus.addDevice({kVendor, 0x5345, 0x0100});
    bus.addInterface(first, ModuleCollection(0xFF01, 2));
    const std::string firstVendor = bus.addInterface(first, ModuleCollection(0xFF00, 1));
    const int second = bus.addDevice({kVendor, 0x5346, 0x0100});
    const std::string secondVendor = bus.addInterface(second, ModuleCollection(0xFF00, 1));
    bus.addInterface(second, ModuleCollection(0xFF01, 2));
    bus.addDevice({kVendor, 0x5345, 0x0100}, {ModuleCollection(0xFF00, 1)});

    support::TraceCapture trace;
    app::QebraskModules modules;
    ASSERT_TRUE(app::OpenQebraskModuleHandles(bus, kVendor, modules));
    EXPECT_TRUE(modules.BothOpen());
    EXPECT_EQ(modules.paths, (std::array<std::string, 2>{firstVendor, secondVendor}));
    EXPECT_EQ(trace.Lines(support::TraceArea::Update),
              (std::vector<std::string>{"module 0: 5345\n", "module 0: 5345\n", "module 1: 5346\n"}));
}

// A module interface that cannot be opened is passed over without a line of its own: its ids were never read
// from the device. Its reason is traced, whichever collection it is.
TEST(TwoModuleHandles, AnInterfaceThatCannotBeOpenedIsPassedOverUntraced) {
    sim::SimPlatform sim;
    sim::SimUsbBus& bus = sim.bus();
    constexpr std::uint16_t kVendor = test::kMakerVendorId;
    const int first = bus.addDevice({kVendor, 0x5345, 0x0100});
    const std::string firstOther = bus.addInterface(first, ModuleCollection(0xFF01, 2));
    const std::string firstVendor = bus.addInterface(first, ModuleCollection(0xFF00, 1));
    const int second = bus.addDevice({kVendor, 0x5346, 0x0100});
    const std::string secondVendor = bus.addInterface(second, ModuleCollection(0xFF00, 1));
    const int third = bus.addDevice({kVendor, 0x5345, 0x0100});
    const std::string thirdVendor = bus.addInterface(third, ModuleCollection(0xFF00, 1));
    RefusingHid hid(bus, {firstOther, firstVendor});

    support::TraceCapture trace;
    app::QebraskModules modules;
    ASSERT_TRUE(app::OpenQebraskModuleHandles(hid, kVendor, modules));
    EXPECT_EQ(modules.paths, (std::array<std::string, 2>{secondVendor, thirdVendor}));
    EXPECT_EQ(trace.Lines(support::TraceArea::Update),
              (std::vector<std::string>{"module 5345 not opened: permission denied\n",
                                        "module 5345 not opened: permission denied\n", "module 0: 5346\n",
                                        "module 1: 5345\n"}));
}

// Each step leaves its line: the modules found, the CAN loader's run, the blocks, the unit back; a failed loader
// run its reason, and the end what the user read.
TEST(TwoModuleUpdate, EachStepIsTracedAndAFailureSaysWhy) {
    struct Case {
        const char* name;
        const char* loader;  // the stand-in loader's behaviour; nullptr: it flashes the CAN module
        std::vector<std::string> steps;
    } cases[] = {
        {"updated",
         nullptr,
         {"start UpdateThreadQebrask", "module 0: 5345", "module 1: 5346", "CAN bridge 0403:6001: ",
          "zt_fake_flash_loader exited, status 0", "block 0: 2500 bytes written", "block 1: 2500 bytes written",
          "transfer done: the device restarts", "back with the new firmware"}},
        {"the loader fails",
         "fail",
         {"start UpdateThreadQebrask", "CAN bridge 0403:6001: ", "zt_fake_flash_loader exited, status 1",
          "Failed to init device.",
          "failed: \"" + firmware::ComposeFailureTexts(app::kFirmwareUpdatePage, 0x5345, text::GetTextCannotGetStatus,
                                                       "[25]")[0] + "\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoModuleRig rig;
        if (c.loader) rig.unit.setLoaderBehaviour(c.loader);
        support::TraceCapture trace;
        rig.startUpdate();
        ASSERT_TRUE(rig.run(600));
        const auto lines = trace.Lines(support::TraceArea::Update);
        EXPECT_TRUE(test::TracedInOrder(lines, c.steps));
        if (!c.loader) {
            EXPECT_TRUE(test::NotTraced(lines, "failed"));
        }
    }
}
