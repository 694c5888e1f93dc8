#include "sim/can_unit.h"

#include <array>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <utility>

namespace zt::sim {

namespace {

constexpr std::uint8_t kEnterCanLoader = 51;
// The modules leave the bus this long after the CAN controller was told to enter its boot loader, and are back at
// once (the unit's own waits around the loader are longer).
constexpr auto kModulesReenumerate = std::chrono::seconds(1);

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

void SimCanUnit::setLoaderBehaviour(const std::string& behaviour) const {
    std::ofstream(port, std::ios::trunc) << behaviour << "\n";
}

std::optional<std::string> SimCanUnit::flashedImage() const { return readFile(port.string() + ".flashed"); }

std::string SimCanUnit::loaderArguments() const { return readFile(port.string() + ".args").value_or(""); }

SimCanUnit plugCanUnit(SimPlatform& sim, std::uint16_t vendorId, const std::filesystem::path& portFolder,
                       bool withBridge, ModuleOrderAfterLoader order) {
    SimCanUnit unit;
    unit.modules = addSimulatedProduct(sim.bus(), 0x5345, vendorId);
    const std::string hub = kCanUnitHubPort;
    sim.serialPorts().setHidLocation(SimUsbBus::interfacePath(unit.modules.device, 0), {hub + ".1", ""});
    sim.serialPorts().setHidLocation(SimUsbBus::interfacePath(unit.modules.secondDevice, 0), {hub + ".2", ""});
    // The second module (0x5346) is the rider.
    unit.modules.main->setByte3(50, 0);
    unit.modules.second->setByte3(50, 1);
    if (order == ModuleOrderAfterLoader::Swapped) {
        // The bus numbers of the modules as now listed, and their hub ports.
        struct Listed {
            std::array<int, 2> device;
            std::array<std::string, 2> port;
        };
        auto listed = std::make_shared<Listed>(
            Listed{{unit.modules.device, unit.modules.secondDevice}, {hub + ".1", hub + ".2"}});
        SimUsbBus* const bus = &sim.bus();
        FakeSerialPorts* const ports = &sim.serialPorts();
        unit.modules.second->setAfterCommand(kEnterCanLoader, [listed, bus, ports] {
            std::swap(listed->device[0], listed->device[1]);
            std::swap(listed->port[0], listed->port[1]);
            for (int i = 0; i < 2; ++i) {
                const auto n = static_cast<std::size_t>(i);
                listed->device[n] = bus->reenumerate(listed->device[n], kModulesReenumerate);
                ports->setHidLocation(SimUsbBus::interfacePath(listed->device[n], 0), {listed->port[n], ""});
            }
        });
    }
    unit.port = portFolder / "ttyUSB0";
    if (withBridge) {
        unit.setLoaderBehaviour("ok");
        sim.serialPorts().addBridge(kCanBridgeVendorId, kCanBridgeProductId, {{hub + ".3", ""}, unit.port.string()});
    }
    return unit;
}

}  // namespace zt::sim
