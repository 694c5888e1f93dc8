/*
 * Builds a mail link from an address, first refusing a text without exactly one inner '@', then
 * escaping it byte by byte.
 */
#include "core/support/mailto.h"

namespace zt::support {

std::string MakeMailtoUrl(const std::string& address) {
    const auto at = address.find('@');
    if (address.empty() || at == std::string::npos || at == 0 || at + 1 == address.size() ||
        address.find('@', at + 1) != std::string::npos)
        return {};
    static const char* hex = "0123456789ABCDEF";
    std::string url = "mailto:";
    // Read as unsigned so that c >> 4 stays a valid index into hex: byte 0xC3 gives %C3.
    for (unsigned char c : address) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~' || c == '@' || c == '+';
        if (plain) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 0xF];
        }
    }
    return url;
}

}  // namespace zt::support
