// The TZ variable's value or the /etc/localtime link target.
#include <string>

#include "fuzz/fuzz_target.h"
#include "platform/linux/time_zone_linux.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name = zt::platform::ianaNameFromTzValue(zt::fuzz::asText(data, size));
    zt::fuzz::require(name.size() <= size, "the name is part of the value");
    zt::platform::timeZoneForIanaName(name);
    return 0;
}
