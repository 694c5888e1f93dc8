#pragma once
// The real DFU channel's protocol code on fake units of the chip vendor's family at the USB seam, on a virtual
// clock.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/link/dfu/usb_dfu_channel.h"
#include "sim/fake_bluecore_usb.h"
#include "sim/virtual_clock.h"

namespace zt::test {

inline constexpr int kUsbRigMakerVendorId = 0x2B5C;

// Bytes as "00 FC 13 C2 ...".
inline std::string hexBytes(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    for (std::uint8_t b : bytes) {
        char part[4];
        std::snprintf(part, sizeof part, "%s%02X", text.empty() ? "" : " ", b);
        text += part;
    }
    return text;
}

struct UsbDfuRig {
    // A unit model with its keys, plugged at the next port.
    std::shared_ptr<sim::FakeBlueCoreUnit> plug(std::uint16_t vendorId, std::uint16_t productId) {
        auto model = std::make_shared<sim::SimDfuUnit>("unit", vendorId, productId, serial++);
        return bus.plug(std::move(model));
    }
    // Control transfers out on endpoint 0 of the unit, in order.
    static std::vector<std::string> controlOuts(const sim::FakeBlueCoreUnit& unit) {
        std::vector<std::string> out;
        for (const auto& record : unit.wire())
            if (record.kind == sim::WireRecord::kControlOut) out.push_back(hexBytes(record.data));
        return out;
    }

    sim::VirtualClock clock;
    sim::FakeBlueCoreBus bus{clock};
    link::UsbDfuChannel channel{bus, clock, kUsbRigMakerVendorId};
    int serial = 0;
};

}  // namespace zt::test
