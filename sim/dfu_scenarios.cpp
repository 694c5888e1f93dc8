/*
 * Builds simulated units that exist twice, on the DFU channel and on the USB bus, and stages
 * events on them. plugDfuUnit is the base of the plug functions: it adds both entries and ties
 * them with a callback, so that a change of the unit's product id reaches the bus. The plug
 * functions then fill the key store through loadIdentity. Disturbances such as leaving or falling
 * silent are hooked to key reads and writes. The callbacks hold references to the simulation or
 * its bus, so the simulation must outlive their use.
 */
#include "sim/dfu_scenarios.h"

#include <fstream>
#include <memory>

namespace zt::sim {

namespace {

constexpr std::uint16_t kChipVendorId = 0x0A12;

// Runs action on the unit right after its afterReads-th key read from now on.
void afterRead(const std::shared_ptr<SimDfuUnit>& unit, int afterReads,
               std::function<void(const std::shared_ptr<SimDfuUnit>&)> action) {
    // The unit holds its action (and copies it for each read): a weak reference keeps it from holding itself, and
    // the count lives outside the copies.
    auto reads = std::make_shared<int>(0);
    // The equality test lets the action run once, as the shared count then grows past afterReads.
    // The count is already 1 at the first test, so an afterReads of 0 does not fire on the next
    // read.
    unit->setAfterRead([weak = std::weak_ptr<SimDfuUnit>(unit), reads, afterReads, action](std::uint16_t) {
        if (++*reads != afterReads) return;
        if (const auto self = weak.lock()) action(self);
    });
}

}  // namespace

// An empty field writes nothing, so a key already in the store keeps its value.
// replaceWithAnotherUnit relies on this to change the address alone.
void loadIdentity(SimDfuUnit& unit, const SimDfuIdentity& identity) {
    if (identity.productId) unit.setKeyWords(0x02A3, {*identity.productId});
    if (identity.name) unit.setKeyText(0x0108, *identity.name);
    if (identity.address) unit.setKey(0x0001, {identity.address->begin(), identity.address->end()});
    if (identity.firmware) unit.setKey(0x02A4, {identity.firmware->begin(), identity.firmware->end()});
}

SimDfuIdentity makeIdentity(std::uint16_t productId, std::string name, int major, int minor,
                            std::uint32_t lowerAddress) {
    // The address is four words, low byte first, and lowerAddress fills the first two: 0x123456
    // gives the bytes 12 00 56 34, the words 0x0012 and 0x3456. Bits above the lower 24 are
    // dropped.
    SimDfuIdentity identity;
    identity.productId = productId;
    identity.name = std::move(name);
    // Words: upper LAP byte, lower LAP word, UAP, NAP.
    identity.address = std::array<std::uint8_t, 8>{static_cast<std::uint8_t>(lowerAddress >> 16),
                                                   0,
                                                   static_cast<std::uint8_t>(lowerAddress & 0xFF),
                                                   static_cast<std::uint8_t>((lowerAddress >> 8) & 0xFF),
                                                   0x5B,
                                                   0,
                                                   0x0B,
                                                   0x00};
    // Version 4.3 is stored as 43. A minor above 9 runs into the major: 1.12 would give 22, the
    // same as 2.2.
    identity.firmware = std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(major * 10 + minor), 0, 0, 0};
    return identity;
}

std::shared_ptr<SimDfuUnit> plugDfuUnit(SimPlatform& sim, std::uint16_t vendorId, std::uint16_t productId,
                                        std::function<void(std::uint16_t productId)> afterMove) {
    SimUsbBus& bus = sim.bus();
    const int device = bus.addDevice({vendorId, productId, 0x0100});
    auto unit = sim.dfu().addUnit(vendorId, productId);
    // The bus follows the unit into DFU mode, out of it, and off the bus.
    unit->setUsbMirror([&bus, device, vendorId, afterMove = std::move(afterMove)](std::uint16_t id) {
        if (id == 0) {
            bus.unplug(device);
        } else {
            // The new ids are set before the replug, so the device is back on the bus with them
            // already in place.
            bus.setIdentity(device, {vendorId, id, 0x0100});
            bus.replug(device);
        }
        // Called last, so that the callback finds the bus already in its new state.
        if (afterMove) afterMove(id);
    });
    return unit;
}

void takeOffBus(SimPlatform& sim, const std::shared_ptr<SimDfuUnit>& unit) {
    sim.dfu().unplug(unit);
    // The bus device number is known only to the mirror set in plugDfuUnit, so the bus side has to
    // go through the unit.
    unit->leaveUsb();
}

void takeOffBusAfterRead(SimPlatform& sim, const std::shared_ptr<SimDfuUnit>& unit, int afterReads) {
    afterRead(unit, afterReads, [&sim](const std::shared_ptr<SimDfuUnit>& self) { takeOffBus(sim, self); });
}

void fallSilentAfterRead(const std::shared_ptr<SimDfuUnit>& unit, int afterReads) {
    afterRead(unit, afterReads, [](const std::shared_ptr<SimDfuUnit>& self) { self->setSilent(true); });
}

void takeOffBusAtWrite(SimPlatform& sim, const std::shared_ptr<SimDfuUnit>& unit, std::uint16_t key) {
    // There is no count here: every write of key triggers the action, and other keys pass
    // untouched. The weak reference keeps the unit from owning itself through its own callback.
    unit->setBeforeWrite([&sim, weak = std::weak_ptr<SimDfuUnit>(unit), key](std::uint16_t written) {
        if (written != key) return;
        if (const auto self = weak.lock()) takeOffBus(sim, self);
    });
}

namespace {

// unit off the DFU channel and the USB bus, and a unit with its ids and a copy of its store plugged in.
std::shared_ptr<SimDfuUnit> plugCopyInstead(SimPlatform& sim, const std::shared_ptr<SimDfuUnit>& unit) {
    // The id is read before the unit leaves, so nothing that leaving does to it can reach the
    // copy. The old unit goes before the copy is plugged in, so the two are not listed side by
    // side. The store is still readable afterwards because the caller holds the old object. The
    // copy gets no afterMove: a callback given for the old unit does not carry over.
    const std::uint16_t productId = unit->productId();
    takeOffBus(sim, unit);
    auto copy = plugDfuUnit(sim, unit->vendorId(), productId);
    for (const auto& [key, value] : unit->store()) copy->setKey(key, value);
    return copy;
}

}  // namespace

std::shared_ptr<SimDfuUnit> moveToAnotherPath(SimPlatform& sim, const std::shared_ptr<SimDfuUnit>& unit) {
    auto moved = plugCopyInstead(sim, unit);
    // The copy carries only ids and store; the update plan must be handed over separately for the
    // moved unit to behave as the same one.
    moved->setUpdatePlan(unit->updatePlan());
    return moved;
}

std::shared_ptr<SimDfuUnit> replaceWithAnotherUnit(SimPlatform& sim, const std::shared_ptr<SimDfuUnit>& unit,
                                                   std::uint32_t lowerAddress) {
    auto other = plugCopyInstead(sim, unit);
    SimDfuIdentity address;
    // Only the address is taken from this identity, so the zero id, empty name and zero version do
    // not reach the store.
    address.address = makeIdentity(0, "", 0, 0, lowerAddress).address;
    loadIdentity(*other, address);
    return other;
}

std::shared_ptr<SimDfuUnit> plugApplicationUnit(SimPlatform& sim, std::uint16_t vendorId, std::uint16_t productId,
                                                int major, int minor, std::string name) {
    auto unit = plugDfuUnit(sim, vendorId, productId);
    loadIdentity(*unit, makeIdentity(productId, std::move(name), major, minor));
    return unit;
}

std::shared_ptr<SimDfuUnit> plugDfuModeUnit(SimPlatform& sim, std::uint16_t vendorId, std::uint16_t productId) {
    // Setting the top bit turns 0x5310 into 0xD310; an id that has it already stays as it is. No
    // identity keys are loaded.
    auto unit = plugDfuUnit(sim, vendorId, static_cast<std::uint16_t>(productId | 0x8000));
    unit->setConnectable(false);
    return unit;
}

std::shared_ptr<SimDfuUnit> plugUnprovisionedUnit(SimPlatform& sim, std::uint16_t storedProductId, std::string name) {
    // The unit enumerates with the default ids while its store names storedProductId, so the two
    // disagree on purpose.
    auto unit = plugDfuUnit(sim, kChipVendorId, 0x0001);
    loadIdentity(*unit, makeIdentity(storedProductId, std::move(name), 4, 3));
    return unit;
}

std::array<std::shared_ptr<SimDfuUnit>, 2> plugTwoModuleUnit(SimPlatform& sim, std::uint16_t vendorId,
                                                             bool modulesAlike,
                                                             std::function<void(std::uint16_t)> afterFirstMoves) {
    std::array<std::shared_ptr<SimDfuUnit>, 2> modules;
    for (std::size_t i = 0; i < modules.size(); ++i) {
        // The callback is moved out in the first pass alone; the second module gets none.
        modules[i] = plugDfuUnit(sim, vendorId, 0x5310, i == 0 ? std::move(afterFirstMoves) : nullptr);
        // The addresses differ in the last digit, 0x200000 and 0x200001, so even modules that are
        // otherwise alike can be told apart.
        SimDfuIdentity identity = makeIdentity(0x5310, "QUORVEN", 1, 0, 0x200000 + static_cast<std::uint32_t>(i));
        if (i == 1 && !modulesAlike) (*identity.firmware)[2] = 7;  // another build
        loadIdentity(*modules[i], identity);
    }
    return modules;
}

std::array<std::shared_ptr<SimDfuUnit>, 2> plugTwoModuleUnitWithOneInDfuMode(
    SimPlatform& sim, std::uint16_t vendorId, bool dfuModeFirstOnUsb, bool dfuModeFirstOnChannel,
    std::function<void(std::uint16_t)> afterFirstMoves) {
    std::array<std::shared_ptr<SimDfuUnit>, 2> modules;
    // Module 0 is in its application and module 1 in DFU mode, whatever the order of plugging.
    // Both stores name 0x5310, also that of the module listed as 0xD310.
    const auto plug = [&](std::size_t i) {
        modules[i] =
            plugDfuUnit(sim, vendorId, i == 0 ? 0x5310 : 0xD310, i == 0 ? std::move(afterFirstMoves) : nullptr);
        loadIdentity(*modules[i], makeIdentity(0x5310, "QUORVEN", 1, 0, 0x200000 + static_cast<std::uint32_t>(i)));
    };
    // The order of these two calls sets the order on the bus; the result array keeps its own.
    plug(dfuModeFirstOnUsb ? 1 : 0);
    plug(dfuModeFirstOnUsb ? 0 : 1);
    // The channel lists them in the order asked for.
    for (const std::size_t i : {dfuModeFirstOnChannel ? 1u : 0u, dfuModeFirstOnChannel ? 0u : 1u}) {
        // This touches the channel alone, so the bus order set above stays. Both are replugged in
        // turn, so the one handled first ends up ahead.
        sim.dfu().unplug(modules[i]);
        sim.dfu().replug(modules[i]);
    }
    modules[1]->setConnectable(false);
    return modules;
}

std::shared_ptr<SimDfuUnit> plugCamera(SimPlatform& sim, std::uint16_t vendorId,
                                       const std::optional<std::filesystem::path>& driveRoot,
                                       const std::string& imageFile) {
    std::function<void(std::uint16_t)> afterMove;
    if (driveRoot && !imageFile.empty())
        afterMove = [image = *driveRoot / imageFile](std::uint16_t productId) {
            // Only the return to the application id takes the image; the DFU mode id 0xB020 and
            // the 0 of leaving the bus do not.
            if (productId != 0x3020) return;
            std::error_code ignored;
            // The error_code overloads keep a missing file or drive from throwing inside the
            // callback.
            if (std::filesystem::is_regular_file(image, ignored)) std::filesystem::remove(image, ignored);
        };
    auto unit = plugDfuUnit(sim, vendorId, 0x3020, std::move(afterMove));
    SimDfuIdentity identity = makeIdentity(0x3020, "JORVA", 0, 0);
    // The camera's version key reads type.build.major.minor from the low byte up: 1.2, release, build 0.
    identity.firmware = std::array<std::uint8_t, 4>{0, 0, 2, 1};
    loadIdentity(*unit, identity);
    if (driveRoot) {
        // The temporary stream closes at the end of the statement, so the file is written out
        // before the drive is mounted. The folder must exist, as the stream does not create it.
        std::ofstream(*driveRoot / "jorva.bin", std::ios::binary) << "camera";
        sim.removableDrives().mount(*driveRoot);
    }
    return unit;
}

std::unique_ptr<SimPlatform> makeInteractiveDfuSimulation(std::uint16_t productId, std::uint16_t vendorId,
                                                          std::string name) {
    auto simulation = std::make_unique<SimPlatform>(SimPlatform::ClockKind::Steady);
    // For 0x5310 the given name is not used: both modules carry the fixed one from
    // plugTwoModuleUnit.
    if (productId == 0x5310) plugTwoModuleUnit(*simulation, vendorId, true);
    else plugApplicationUnit(*simulation, vendorId, productId, 1, 0, std::move(name));
    return simulation;
}

}  // namespace zt::sim
