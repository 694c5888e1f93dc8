#include "platform/flash_loader_spawn.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

extern char** environ;

namespace zt::platform {

namespace {

using Clock = std::chrono::steady_clock;

// How often the stop flag is looked at while the loader runs.
constexpr int kPollMs = 50;
// A loader's whole output is a few kilobytes of progress lines; more than this is not kept.
constexpr std::size_t kMaxOutput = std::size_t{1} << 20;
// Time a killed loader gets to end after SIGTERM before SIGKILL.
constexpr auto kTermGrace = std::chrono::milliseconds(200);

std::string systemText(const char* step, int error) { return std::string(step) + ": " + std::strerror(error); }

// Sends the loader's process group SIGTERM, then SIGKILL when it has not ended after the grace; reaps it.
int killAndReap(pid_t pid) {
    ::kill(-pid, SIGTERM);
    int status = 0;
    const auto giveUp = Clock::now() + kTermGrace;
    while (Clock::now() < giveUp) {
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid || (r < 0 && errno != EINTR)) return status;
        ::usleep(10'000);
    }
    ::kill(-pid, SIGKILL);
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    return status;
}

}  // namespace

LoaderResult SpawnedFlashLoader::run(const LoaderRequest& request) {
    LoaderResult result;
    if (!request.program.is_absolute()) {
        result.error = "not an absolute path: " + request.program.string();
        return result;
    }
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        result.error = systemText("pipe", errno);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    // Nothing else of ours: an open hidraw node or the container must not stay open in the loader.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);

    std::vector<std::string> words;
    words.push_back(request.program.string());
    words.insert(words.end(), request.arguments.begin(), request.arguments.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, request.program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(fds[1]);
    if (spawned != 0) {
        ::close(fds[0]);
        result.error = systemText(("start " + request.program.string()).c_str(), spawned);
        return result;
    }

    const auto deadline = Clock::now() + request.timeLimit;
    bool killed = false;
    char buffer[10240];
    for (;;) {
        if (request.stop && request.stop->load()) {
            result.end = LoaderResult::End::Stopped;
            killed = true;
            break;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            result.end = LoaderResult::End::TimedOut;
            killed = true;
            break;
        }
        pollfd p{fds[0], POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, kPollMs)));
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) {
            result.error = systemText("poll", errno);
            result.end = LoaderResult::End::Signalled;
            killed = true;
            break;
        }
        if (ready == 0) continue;
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.error = systemText("read", errno);
            result.end = LoaderResult::End::Signalled;
            killed = true;
            break;
        }
        if (n == 0) break;  // every writer has closed the pipe
        const std::size_t room = kMaxOutput - std::min(kMaxOutput, result.output.size());
        result.output.append(buffer, std::min(room, static_cast<std::size_t>(n)));
    }
    ::close(fds[0]);
    if (killed) {
        (void)killAndReap(pid);
        return result;
    }
    // The output has ended; the loader itself may take a moment longer, within the same bounds.
    int status = 0;
    for (;;) {
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) break;
        if (r < 0 && errno != EINTR) {
            result.error = systemText("wait", errno);
            result.end = LoaderResult::End::Signalled;
            return result;
        }
        const bool stopped = request.stop && request.stop->load();
        if (stopped || Clock::now() >= deadline) {
            result.end = stopped ? LoaderResult::End::Stopped : LoaderResult::End::TimedOut;
            (void)killAndReap(pid);
            return result;
        }
        ::usleep(10'000);
    }
    if (WIFEXITED(status)) {
        result.end = LoaderResult::End::Exited;
        result.exitStatus = WEXITSTATUS(status);
    } else {
        result.end = LoaderResult::End::Signalled;
    }
    return result;
}

}  // namespace zt::platform
