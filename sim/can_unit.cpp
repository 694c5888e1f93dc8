#include "sim/can_unit.h"

#include <fstream>
#include <iterator>

namespace zt::sim {

namespace {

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
                       bool withBridge) {
    SimCanUnit unit;
    unit.modules = addSimulatedProduct(sim.bus(), 0x5345, vendorId);
    const std::string hub = kCanUnitHubPort;
    sim.serialPorts().setHidLocation(SimUsbBus::interfacePath(unit.modules.device, 0), {hub + ".1", ""});
    sim.serialPorts().setHidLocation(SimUsbBus::interfacePath(unit.modules.secondDevice, 0), {hub + ".2", ""});
    // Module 1 is the rider.
    unit.modules.main->setByte3(50, 0);
    unit.modules.second->setByte3(50, 1);
    unit.port = portFolder / "ttyUSB0";
    if (withBridge) {
        unit.setLoaderBehaviour("ok");
        sim.serialPorts().addBridge(kCanBridgeVendorId, kCanBridgeProductId, {{hub + ".3", ""}, unit.port.string()});
    }
    return unit;
}

}  // namespace zt::sim
