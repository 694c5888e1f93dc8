#pragma once
// The serial port of the CAN unit's USB serial bridge: a bridge of the configured vendor and product id that
// belongs to the unit. A bridge belongs to it when it hangs off the same hub port as one of the unit's modules
// (the same parent port path, below a hub rather than on a root port), or when its serial number is one the
// unit's modules report. Another bridge of the same kind elsewhere on the bus is never taken.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/serial_ports.h"

namespace zt::link {

struct CanBridgeSearch {
    enum class Result {
        Found,
        NoBridge,  // no bridge of the ids belongs to the unit
        NoPort,  // the unit's bridge has no serial port (no driver bound to it)
        Several,  // more than one bridge of the ids belongs to the unit
    };
    Result result = Result::NoBridge;
    std::string port;  // Found: the port node
    std::string why;  // for the trace: what was seen
};

// The hub port a device at port path hangs off ("1-4" for "1-4.3"); empty for a device on a root port ("1-4").
std::string ParentHubPort(const std::string& port);

CanBridgeSearch FindCanBridgePort(platform::ISerialPorts& ports, std::uint16_t vendorId, std::uint16_t productId,
                                  const std::vector<platform::UsbLocation>& unitModules);

}  // namespace zt::link
