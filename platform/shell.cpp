#include "platform/shell.h"

#include <strings.h>

namespace zt::platform {

bool isOpenableUrl(const std::string& url) {
    for (const char* scheme : {"https:", "http:", "mailto:"}) {
        const size_t n = std::char_traits<char>::length(scheme);
        if (url.size() > n && strncasecmp(url.c_str(), scheme, n) == 0) return true;
    }
    return false;
}

}  // namespace zt::platform
