#include "platform/shell.h"

#include <strings.h>

#include <algorithm>

namespace zt::platform {

bool isOpenableUrl(const std::string& url) {
    // A control character could end the address early or smuggle a second line to the opener.
    if (std::any_of(url.begin(), url.end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return u < 0x20 || u == 0x7F;
        })) {
        return false;
    }
    for (const char* scheme : {"https:", "http:", "mailto:"}) {
        const size_t n = std::char_traits<char>::length(scheme);
        if (url.size() > n && strncasecmp(url.c_str(), scheme, n) == 0) return true;
    }
    return false;
}

}  // namespace zt::platform
