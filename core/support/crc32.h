#pragma once
// The running CRC-32 of the USB DFU 1.1 file suffix: reflected polynomial 0xEDB88320, no initial value and no
// final XOR of its own. Started from 0xFFFFFFFF and used as it ends, it is the catalogued CRC-32/JAMCRC.
#include <cstddef>
#include <cstdint>

namespace zt::support {

class CCrc32 {
  public:
    void SetValue(std::uint32_t value) { value_ = value; }
    // The running value after the bytes; length 0 reads nothing and returns the value unchanged.
    std::uint32_t Update(const void* data, std::size_t length);

  private:
    std::uint32_t value_ = 0;
};

}  // namespace zt::support
