/*
 * Picks, among the USB serial bridges the platform lists for a vendor and product id, the one that
 * sits with the unit's modules, and reports its port node or the reason there is none. Candidates
 * are filtered by hub path or serial number first and counted afterwards, so two matches end in
 * Several rather than in a guess.
 */
#include "core/link/can_bridge.h"

#include <algorithm>

namespace zt::link {

std::string ParentHubPort(const std::string& port) {
    // The last dot counts, so "1-4.3.2" gives "1-4.3", the nearest hub and not the outermost one.
    const auto dot = port.rfind('.');
    // Without a dot the device is on a root port: every device of that bus would share the "parent".
    if (dot == std::string::npos || dot == 0) return {};
    return port.substr(0, dot);
}

namespace {

bool belongs(const platform::UsbLocation& bridge, const std::vector<platform::UsbLocation>& modules) {
    const std::string parent = ParentHubPort(bridge.port);
    return std::any_of(modules.begin(), modules.end(), [&](const platform::UsbLocation& m) {
        // Two empty parents or two empty serials would compare equal, so each test first asks for
        // a non-empty value on the bridge's side.
        return (!parent.empty() && ParentHubPort(m.port) == parent) || (!bridge.serial.empty() && m.serial == bridge.serial);
    });
}

}  // namespace

CanBridgeSearch FindCanBridgePort(platform::ISerialPorts& ports, std::uint16_t vendorId, std::uint16_t productId,
                                  const std::vector<platform::UsbLocation>& unitModules) {
    CanBridgeSearch search;
    std::vector<platform::UsbSerialBridge> tied;
    std::string seen;
    for (platform::UsbSerialBridge& bridge : ports.bridges(vendorId, productId)) {
        seen += (seen.empty() ? "" : ", ") + bridge.location.port + (bridge.node.empty() ? "" : " " + bridge.node);
        if (belongs(bridge.location, unitModules)) tied.push_back(std::move(bridge));
    }
    std::string unit;
    for (const auto& m : unitModules) unit += (unit.empty() ? "" : ", ") + m.port;
    search.why = "bridges [" + seen + "], unit at [" + unit + "]";
    if (tied.empty()) return search;
    if (tied.size() > 1) {
        search.result = CanBridgeSearch::Result::Several;
        return search;
    }
    if (tied.front().node.empty()) {
        search.result = CanBridgeSearch::Result::NoPort;
        return search;
    }
    search.result = CanBridgeSearch::Result::Found;
    search.port = tied.front().node;
    return search;
}

}  // namespace zt::link
