// A unit's configuration descriptor, walked for its HCI and DFU interfaces: a functional descriptor is only
// ever taken from behind a DFU interface, endpoints only from behind an interface, and nothing is read past the
// bytes given.
#include "core/link/dfu/usb_descriptors.h"
#include "fuzz/fuzz_target.h"

using namespace zt::link;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto interfaces = ParseConfigurationInterfaces({data, size});
    zt::fuzz::require(interfaces.size() <= size / 9, "every interface stands on nine bytes of its own");
    std::size_t endpoints = 0;
    for (const UsbInterface& interface : interfaces) {
        zt::fuzz::require(!interface.dfu || interface.isDfu(), "a functional descriptor only behind a DFU interface");
        endpoints += interface.endpoints.size();
    }
    zt::fuzz::require(interfaces.size() * 9 + endpoints * 7 <= size, "no descriptor is read twice");
    if (const UsbInterface* dfu = FindDfuInterface(interfaces))
        zt::fuzz::require(dfu->dfu.has_value() && dfu->alternate == 0, "the DFU interface found has its descriptor");
    if (const UsbInterface* hci = FindHciInterface(interfaces))
        zt::fuzz::require(InterruptInEndpoint(*hci).has_value(), "the HCI interface found has its event endpoint");
    return 0;
}
