// Which USB serial bridge is the CAN unit's: of the configured ids, and on the unit's hub or with its serial.
#include <gtest/gtest.h>

#include "core/link/can_bridge.h"
#include "sim/sim_platform.h"

using namespace zt;
using Result = link::CanBridgeSearch::Result;

TEST(CanBridge, TakesOnlyTheBridgeThatBelongsToTheUnit) {
    const std::vector<platform::UsbLocation> unit{{"1-4.1", "M1"}, {"1-4.2", ""}};
    struct Case {
        const char* name;
        std::vector<std::pair<platform::UsbLocation, std::string>> bridges;  // location, port node
        Result result;
        const char* port;
    } cases[] = {
        {"none at all", {}, Result::NoBridge, ""},
        {"on the unit's hub", {{{"1-4.3", ""}, "/dev/ttyUSB1"}, {{"2-1.3", ""}, "/dev/ttyUSB0"}}, Result::Found,
         "/dev/ttyUSB1"},
        {"elsewhere only", {{{"2-1.3", ""}, "/dev/ttyUSB0"}, {{"1-5", ""}, "/dev/ttyUSB2"}}, Result::NoBridge, ""},
        {"by the unit's serial", {{{"3-2", "M1"}, "/dev/ttyUSB4"}}, Result::Found, "/dev/ttyUSB4"},
        {"two on the unit's hub", {{{"1-4.3", ""}, "/dev/ttyUSB1"}, {{"1-4.4", ""}, "/dev/ttyUSB2"}}, Result::Several,
         ""},
        {"the unit's, without a port", {{{"1-4.3", ""}, ""}}, Result::NoPort, ""},
    };
    for (const Case& c : cases) {
        sim::FakeSerialPorts ports;
        for (const auto& [location, node] : c.bridges) ports.addBridge(0x0403, 0x6001, {location, node});
        ports.addBridge(0x0403, 0x6015, {{"1-4.5", ""}, "/dev/ttyUSB9"});  // another kind on the unit's hub
        const link::CanBridgeSearch found = link::FindCanBridgePort(ports, 0x0403, 0x6001, unit);
        EXPECT_EQ(found.result, c.result) << c.name << ": " << found.why;
        EXPECT_EQ(found.port, c.port) << c.name;
    }
}

TEST(CanBridge, DevicesOnRootPortsShareNoHub) {
    // Two devices straight on the computer's ports of one bus are not on one hub.
    EXPECT_EQ(link::ParentHubPort("1-4"), "");
    EXPECT_EQ(link::ParentHubPort("1-4.3"), "1-4");
    EXPECT_EQ(link::ParentHubPort("1-4.3.2"), "1-4.3");
    sim::FakeSerialPorts ports;
    ports.addBridge(0x0403, 0x6001, {{"1-5", ""}, "/dev/ttyUSB0"});
    EXPECT_EQ(link::FindCanBridgePort(ports, 0x0403, 0x6001, {{"1-4", ""}, {"1-6", ""}}).result, Result::NoBridge);
}
