#pragma once
#include <functional>
#include <string>

namespace zt::platform {

// Opens addresses in the user's programs.
class IShell {
  public:
    // Whether the program that was to open an address did so (its exit status was 0).
    using OpenOutcome = std::function<void(bool opened)>;

    virtual ~IShell() = default;
    // Starts opening an http, https or mailto address in the browser or mail program, without waiting for it.
    // False at once for any other scheme or when the helper cannot be started; outcome is then never called.
    // Otherwise true, and outcome (when given) is called exactly once, later and from a thread of the shell's own
    // (or before openUrl returns), with whether the helper reported success: a helper that finds no browser ends
    // with a failure.
    virtual bool openUrl(const std::string& url, OpenOutcome outcome) = 0;
    bool openUrl(const std::string& url) { return openUrl(url, {}); }
};

// True for the schemes openUrl accepts (case-insensitive, followed by ':').
bool isOpenableUrl(const std::string& url);

}  // namespace zt::platform
