#pragma once
#include <string>

namespace zt::platform {

// Opens addresses in the user's programs.
class IShell {
  public:
    virtual ~IShell() = default;
    // An http, https or mailto address in the browser or mail program; false for any other scheme or when the
    // helper cannot be started.
    virtual bool openUrl(const std::string& url) = 0;
};

// True for the schemes openUrl accepts (case-insensitive, followed by ':').
bool isOpenableUrl(const std::string& url);

}  // namespace zt::platform
