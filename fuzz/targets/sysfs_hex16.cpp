// The sysfs id files (idVendor, idProduct, bcdDevice).
#include <string>

#include "fuzz/fuzz_target.h"
#include "platform/linux/usb_sysfs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zt::platform::parseSysfsHex16(std::string(zt::fuzz::asText(data, size)));
    return 0;
}
