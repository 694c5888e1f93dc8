#pragma once
// Whole simulated products of the maker's HID families on a simulated bus: the USB devices and HID interfaces a
// product of that id has, filled with plausible answers (versions, address, name and setting items), so that a
// recognition finds and reads it.
//   - one command interface (most products);
//   - a pair of USB devices with two product ids (0x4210 with 0x4220 and seven more pairs);
//   - one USB device with two command interfaces of its one product id (0x2030, 0x4610);
//   - the two-module unit (0x5345 and 0x5346 as two USB devices, or two 0xD340 interfaces);
//   - an Airoha engine (0x6800 ... 0x6815);
//   - a Quov intercom module that shows up as a HID device of its own after the main unit is told so: in the
//     65-byte form (0x3160, 0x5553, 0x6501, 0x6511), in the Airoha form (0x3220) or in the 1023/67 form (0x3120).
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "sim/hid_models.h"
#include "sim/product_firmware.h"
#include "sim/sim_usb_bus.h"

namespace zt::sim {

// What a product is made of.
enum class SimProductKind {
    Single,  // one 1023/67 command interface
    Pair,  // two USB devices, each with a command interface
    TwoInterfaces,  // one USB device with two command interfaces
    TwoModule,  // two modules, each a USB device with a command interface
    Airoha,  // one Airoha interface
    QuovModule65,  // command interface and a 65-byte Quov module
    QuovAiroha,  // command interface and an Airoha-form Quov module (0x3220)
    QuovCommand,  // command interface and a 1023/67 Quov module (0x3120)
};
SimProductKind GetSimProductKind(std::uint16_t productId);
// The product id of the second USB device (pair partner, second module) or of the Quov module; 0 for none.
std::uint16_t GetSimSecondProductId(std::uint16_t productId);

// Whether the product's headset status (command 18) answers byte 3 non-zero while the headset is idle.
bool SimHeadsetStatusNonZero(std::uint16_t productId);

// When the Quov module appears once the main unit was told to open it (command 15 or 80).
enum class ModuleArrival { OnCommand, Never };

struct SimProduct {
    std::uint16_t productId = 0;
    int device = -1;  // bus number of the main USB device
    int secondDevice = -1;  // pair partner, second module or Quov module
    std::shared_ptr<SimCommandDevice> main;  // null for an Airoha product
    std::shared_ptr<SimAirohaDevice> airoha;  // the Airoha product's interface
    // Pair partner, second module or second interface, or a command-form Quov module.
    std::shared_ptr<SimCommandDevice> second;
    std::shared_ptr<SimAirohaDevice> airohaModule;  // an Airoha-form Quov module
};

// Adds the product to the bus. moduleDelay: how long after the command the module is listed.
SimProduct addSimulatedProduct(SimUsbBus& bus, std::uint16_t productId, std::uint16_t vendorId,
                               ModuleArrival arrival = ModuleArrival::OnCommand,
                               std::chrono::milliseconds moduleDelay = std::chrono::milliseconds(0));

// The firmware version the product's main interfaces report (both halves of a pair or of the two-module unit; a
// Quov module keeps its own).
void setSimulatedFirmware(const SimProduct& product, SimFirmware firmware);

// The device name the product reports: items 29 and 60 of its command interface (of both halves of a pair or of
// the two-module unit, one device under one name), block 2 of an Airoha product.
void setSimulatedName(const SimProduct& product, const std::string& name);

}  // namespace zt::sim
