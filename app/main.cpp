// Zarn Tessivar: builds the outside world (the Linux platform, or the simulator when ZARN_TESSIVAR_SIMULATE names
// a product id) and runs the main window.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/device/product_catalogue.h"
#include "core/link/dfu/dfu_recognition.h"
#include "core/net/server.h"
#include "core/support/files.h"
#include "core/support/hid_dfu_engine.h"
#include "core/support/program_settings.h"
#include "platform/linux/linux_platform.h"
#include "sim/dfu_scenarios.h"
#include "sim/sim_platform.h"
#include "ui/tovix_app.h"

int main(int argc, char** argv) {
    const std::filesystem::path dataFolder = zt::support::processDataFolder();
    // Without its data folder the program still runs; what it would store there is then not kept.
    if (std::string error; !zt::support::ensureFolder(dataFolder, &error))
        std::fprintf(stderr, "zarn-tessivar: %s\n", error.c_str());
    const zt::support::ProgramSettings settings = zt::support::loadProgramSettings(dataFolder);

    zt::platform::LinuxPlatform linux(zt::net::HttpsOptionsFromSettings(settings));
    std::unique_ptr<zt::sim::SimPlatform> simulated;
    const char* simulate = std::getenv(zt::sim::kSimulateEnvironmentVariable);
    if (simulate && *simulate) {
        const auto productId = zt::sim::parseSimulatedProductId(simulate);
        if (!productId) {
            std::fprintf(stderr, "%s=%s is no product id (expected hex, e.g. 0x4D10)\n",
                         zt::sim::kSimulateEnvironmentVariable, simulate);
            return 2;
        }
        const std::uint16_t vendorId = settings.makerVendorId;
        // A product of the chip vendor's DFU family is simulated on that channel.
        simulated = zt::link::IsProvisionableProductId(*productId)
                        ? zt::sim::makeInteractiveDfuSimulation(*productId, vendorId,
                                                                zt::device::GetProductName(*productId, false))
                        : zt::sim::makeInteractiveSimulation(*productId, vendorId);
    }
    const zt::platform::Platform real = linux.platform();
    // The simulated bus, DFU channel and drives stand in for the devices; links still open in the user's browser.
    zt::platform::Platform world = simulated ? zt::platform::Platform{simulated->clock(), simulated->bus(),
                                                                      simulated->bus(),   real.timeZone,
                                                                      real.shell,         real.https,
                                                                      simulated->dfu(),   simulated->removableDrives()}
                                             : real;

    // The global HID-DFU engine works on this process's HID and clock until the program ends.
    zt::support::ScopedHidDfuBinding hidDfu(world.hid, world.clock);

    zt::ui::CTovixApp app(argc, argv);
    return app.InitInstance(world, dataFolder, settings);
}
