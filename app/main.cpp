// Zarn Tessivar: builds the outside world (the Linux platform, or the simulator when ZARN_TESSIVAR_SIMULATE names
// a product id) and runs the main window.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "app/simulation.h"
#include "core/app/two_module_update.h"
#include "core/link/dfu/usb_dfu_channel.h"
#include "core/net/server.h"
#include "core/support/files.h"
#include "core/support/program_settings.h"
#include "core/support/thread.h"
#include "core/support/trace.h"
#include "platform/linux/linux_platform.h"
#include "sim/sim_platform.h"
#include "ui/tovix_app.h"

int main(int argc, char** argv) {
    // Every trace of the program is kept for the diagnostic log, and shown on standard error when asked for.
    zt::support::TraceLog trace(500, zt::support::TraceEchoFromEnvironment());
    zt::support::SetTraceSink(&trace);

    const std::filesystem::path dataFolder = zt::support::processDataFolder();
    // Without its data folder the program still runs; what it would store there is then not kept.
    if (std::string error; !zt::support::ensureFolder(dataFolder, &error)) {
        std::fprintf(stderr, "zarn-tessivar: %s\n", error.c_str());
    } else {
        // What killed runs left in the data folder (a half download, a run folder); never a file of a run still
        // going.
        const int removed = zt::app::RemoveDataFolderLeftovers(dataFolder);
        if (removed > 0) zt::support::Trace(zt::support::TraceArea::Files, "Removed %d leftovers of ended runs\n", removed);
    }
    std::string settingsFailure;
    zt::support::ProgramSettings settings = zt::support::loadProgramSettings(dataFolder, &settingsFailure);
    if (!settingsFailure.empty())
        zt::support::Trace(zt::support::TraceArea::Files, "Program settings file not read: %s\n",
                           settingsFailure.c_str());
    // The CAN unit's flash loader, when no path is configured: looked up once, now.
    if (settings.canLoaderPath.empty()) {
        const char* path = std::getenv("PATH");
        if (const auto found = zt::platform::findProgramOnPath(zt::support::kDefaultCanLoaderName, path ? path : ""))
            settings.canLoaderPath = found->string();
    }

    zt::platform::LinuxPlatform linux(zt::net::HttpsOptionsFromSettings(settings));
    std::unique_ptr<zt::simulation::Simulation> simulation;
    zt::sim::SimPlatform* simulated = nullptr;
    const char* simulate = std::getenv(zt::sim::kSimulateEnvironmentVariable);
    if (simulate && *simulate) {
        const auto device = zt::sim::parseSimulatedDevice(simulate);
        if (!device) {
            std::fprintf(stderr, "%s=%s is no product id (expected hex, e.g. 0x4D10, or 0x3110@2.1 with a firmware)\n",
                         zt::sim::kSimulateEnvironmentVariable, simulate);
            return 2;
        }
        if (!zt::simulation::CanSimulate(device->productId)) {
            std::fprintf(stderr, "zarn-tessivar: %s\n", zt::simulation::CannotSimulateLine(device->productId).c_str());
            return 2;
        }
        // --write-sim-container <path>: a firmware file the simulated device takes, for the window's Browse.
        if (argc == 3 && std::string_view(argv[1]) == zt::simulation::kWriteContainerSwitch) {
            std::string error;
            if (!zt::simulation::WriteUpdateFile(*device, argv[2], &error)) {
                std::fprintf(stderr, "zarn-tessivar: %s\n", error.c_str());
                return 1;
            }
            std::printf("%s\n", argv[2]);
            return 0;
        }
        // A product of the chip vendor's DFU family is simulated on that channel; every one carries its defaults.
        zt::simulation::SimulationOptions options;
        const char* fault = std::getenv(zt::simulation::kSimulateFaultEnvironmentVariable);
        options.vanishDuringUpdate = fault && std::string_view(fault) == zt::simulation::kVanishFault;
        simulation = std::make_unique<zt::simulation::Simulation>(*device, settings.makerVendorId, options);
        simulated = &simulation->platform();
        // The simulated two-module unit's bridge is flashed by the stand-in loader built with the program, never
        // by a real one.
        std::error_code error;
        const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
        const auto loader = zt::simulation::FindFakeFlashLoader(error ? std::filesystem::path(argv[0]) : self);
        settings.canLoaderPath = loader ? loader->string() : std::string();
    }
    // The chip vendor's DFU channel on raw USB; libusb is initialised only when the channel is first used.
    zt::link::UsbDfuChannel usbDfu(linux.usbBus(), linux.platform().clock, settings.makerVendorId);
    const zt::platform::Platform real = linux.platform(usbDfu);
    // The simulated bus, DFU channel and drives stand in for the devices and the simulated server for the maker's;
    // links still open in the user's browser.
    zt::platform::Platform world = simulated ? zt::platform::Platform{simulated->clock(), simulated->bus(),
                                                                      simulated->bus(),   real.timeZone,
                                                                      real.shell,         simulation->server(),
                                                                      simulated->dfu(),   simulated->removableDrives(),
                                                                      simulated->serialPorts(),
                                                                      simulated->flashLoader()}
                                             : real;

    zt::ui::CTovixApp app(argc, argv);
    const int code = app.InitInstance(world, dataFolder, settings, &trace);
    // The window has gone; a worker it left held in an exchange or a flush (asked to stop) still uses the
    // platform's objects and the trace: the process ends once it has returned.
    zt::support::JoinLateThreads();
    zt::support::SetTraceSink(nullptr);
    return code;
}
