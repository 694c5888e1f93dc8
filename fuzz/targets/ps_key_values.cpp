// Values of the persistent-store keys as a unit of the chip vendor's family answers them: the name, the address
// and the EDR pattern.
#include <span>

#include "core/link/dfu/ps_keys.h"
#include "fuzz/fuzz_target.h"

using namespace zt::link;
using zt::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const std::string name = DecodeDeviceName(bytes);
    require(name.size() <= 2 * size, "a name is at most two UTF-8 bytes a character");
    if (size >= 8) {
        const std::span<const std::uint8_t, 8> eight(data, 8);
        const BdAddressTexts address = FormatBdAddress(eight);
        require(address.display.size() == 14 && address.lower.size() == 6, "address texts have their lengths");
        const int edr = EdrFromPsKey(eight);
        require(edr == 0 || edr == 1, "EDR is on or off");
        require(EdrFromPsKey(PsKeyEdrValue(edr)) == edr, "the value written for a field reads back as it");
    }
    return 0;
}
