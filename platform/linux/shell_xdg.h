#pragma once
#include <memory>
#include <string>

#include "platform/shell.h"

namespace zt::platform {

// Opens addresses with the desktop's opener (xdg-open), started with an argument vector, never through a shell.
// The opener runs on by itself; a thread of its own reaps it when it ends, so no zombie is left, and reports its exit
// status as the outcome. Its output goes nowhere: a failure reaches the user through the outcome instead.
class XdgShell final : public IShell {
  public:
    // opener: a program name looked up on PATH, or a path.
    explicit XdgShell(std::string opener = "xdg-open");
    ~XdgShell() override;

    using IShell::openUrl;
    bool openUrl(const std::string& url, OpenOutcome outcome) override;

    // Waits until every opener started so far has ended (for tests and an orderly shutdown).
    void waitForOpeners();

  private:
    struct Children;

    std::string opener_;
    std::shared_ptr<Children> children_;
};

}  // namespace zt::platform
