// A unit of the chip vendor's family whose persistent-store keys hold what the input says (any length, or
// missing), read as recognition reads it: product id, name, address, firmware version and the product's settings.
#include <array>
#include <string>

#include "core/link/dfu/dfu_engine.h"
#include "core/link/dfu/ps_keys.h"
#include "fuzz/fuzz_hid_device.h"
#include "fuzz/fuzz_target.h"
#include "sim/sim_dfu_channel.h"

using namespace zt;
using fuzz::require;

namespace {

constexpr std::array<link::PsKey, 15> kKeys{
    link::PsKeyProductId,     link::PsKeyDeviceName,        link::PsKeyBdAddress,          link::PsKeyFirmwareVersion,
    link::PsKeyLegacyVersion, link::PsKeyFeatureWords,      link::PsKeyIntercomVox,        link::PsKeyHandsfreeVox,
    link::PsKeyEdr,           link::PsKeyFmRadio,           link::PsKeySpeedDial[0],       link::PsKeySpeedDial[1],
    link::PsKeySpeedDial[2],  link::PsKeyRadioTransmitGain, link::PsKeyAudioChannelTimeout};

// The main window's product, which the older-generation step judges the address by; the unit's own product id
// (from its key) picks the read plan.
constexpr std::array<int, 6> kWindowProducts{0x4D10, 0x4D35, 0x4D55, 0x3010, 0x5010, 0x4A10};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ByteStream input(data, size);
    const int windowProduct = kWindowProducts[input.take() % kWindowProducts.size()];

    sim::SimDfuChannel channel;
    const auto unit = channel.addUnit(0x0A12, 0x4D10);
    for (const auto& key : kKeys) {
        const std::uint8_t control = input.take();
        if (control == 0xFF) continue;  // the unit lacks the key
        if (control == 0xFE) {
            unit->setKey(key.number, {});
            unit->setReadFails(key.number);
            continue;
        }
        unit->setKey(key.number, input.take(control));
    }
    link::DFUTransportUSB usb(channel);
    if (!usb.init()) return 0;
    link::DFUTransportCOM transport;
    if (!link::DFURequestsUSB::ConnectDevice(usb, unit->internalPath(), transport)) return 0;
    link::PsKeyStore keys(transport);

    const int productId = keys.ReadProductId().value_or(link::kPsDefaultProductId);
    keys.ReadDeviceName();
    const auto address = keys.ReadBdAddress();
    const link::PsFirmwareVersion version = keys.ReadFirmwareVersion(productId);
    link::PsFeatureValues features;
    link::PsFmRecord fm;
    std::array<std::string, 3> speedDials;
    std::string bdAddress = address ? address->display : "";
    keys.ReadSettings(productId, version, windowProduct, features, fm, speedDials, bdAddress);
    for (const auto& number : speedDials) require(number.size() <= 40, "a speed-dial number has at most 20 characters");
    require(features.edr == 0 || features.edr == 1, "EDR is on or off");
    return 0;
}
