/*
 * Opens a URL by starting an outside program, without waiting for it. openUrl() spawns the opener
 * and leaves a detached thread to collect its exit status and report the outcome. The count of
 * running openers lives in a shared Children object, which waitForOpeners() watches until it
 * reaches 0.
 */
#include "platform/linux/shell_xdg.h"

#include <errno.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <condition_variable>
#include <mutex>
#include <thread>

extern char** environ;

namespace zt::platform {

// Held by shared_ptr and copied into each waiting thread, so it stays valid when the shell is
// destroyed before an opener ends.
struct XdgShell::Children {
    std::mutex mutex;
    std::condition_variable ended;
    int running = 0;
};

XdgShell::XdgShell(std::string opener) : opener_(std::move(opener)), children_(std::make_shared<Children>()) {}

XdgShell::~XdgShell() = default;

// True means only that the opener was started; whether it succeeded comes later through outcome,
// on another thread. After false, outcome is not called.
bool XdgShell::openUrl(const std::string& url, OpenOutcome outcome) {
    if (!isOpenableUrl(url) || opener_.empty()) return false;

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return false;
    // The opener reads nothing from the program.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // Nor writes to the program's terminal.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // Nor does it get the program's other descriptors (an open hidraw node would stay open in the browser).
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);

    std::string program = opener_;
    std::string argument = url;
    // The URL is passed as one argument and no shell reads it, so characters such as & or ; have
    // no special meaning.
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return false;

    {
        // Counted before the thread starts, so that its decrement cannot come first.
        std::lock_guard guard(children_->mutex);
        ++children_->running;
    }
    std::thread([pid, children = children_, outcome = std::move(outcome)] {
        int status = 0;
        pid_t reaped = 0;
        // Waiting also keeps the ended opener from staying behind as a zombie; a signal that
        // interrupts the wait just repeats it.
        while ((reaped = ::waitpid(pid, &status, 0)) < 0 && errno == EINTR) {}
        // Called before the count goes down and without the mutex, so waitForOpeners() returns
        // only after the outcomes have been delivered.
        if (outcome) outcome(reaped == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0);
        std::lock_guard guard(children->mutex);
        --children->running;
        children->ended.notify_all();
    }).detach();
    return true;
}

void XdgShell::waitForOpeners() {
    std::unique_lock lock(children_->mutex);
    children_->ended.wait(lock, [&] { return children_->running == 0; });
}

}  // namespace zt::platform
