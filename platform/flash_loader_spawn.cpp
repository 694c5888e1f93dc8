#include "platform/flash_loader_spawn.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>
#include <thread>
#include <utility>

extern char** environ;

namespace zt::platform {

namespace {

using Clock = std::chrono::steady_clock;
using End = LoaderResult::End;

// How often the stop flag is looked at while the loader runs.
constexpr int kPollMs = 50;
// A loader's whole output is a few kilobytes of progress lines; more than this is not kept.
constexpr std::size_t kMaxOutput = std::size_t{1} << 20;
// One read of the loader's output.
constexpr std::size_t kReadBytes = 10240;
// Time a killed loader gets to end after SIGTERM; then its whole process group gets SIGKILL.
constexpr auto kTermGrace = std::chrono::milliseconds(200);
// How often a loader that is ending is looked at.
constexpr auto kExitPoll = std::chrono::milliseconds(10);
// The status of a child that could not become the loader.
constexpr int kExecFailedStatus = 127;

std::string systemText(const char* step, int error) { return std::string(step) + ": " + std::strerror(error); }

// A descriptor that is closed when it goes.
class Descriptor {
  public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    int get() const { return fd_; }
    void reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

  private:
    int fd_;
};

// fd moved above the standard streams (close-on-exec), so that the child's dup2 onto 0, 1 and 2 never overwrites
// a descriptor it still needs.
Descriptor aboveStandardStreams(int fd) {
    if (fd < 0 || fd > 2) return Descriptor(fd);
    const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
    ::close(fd);
    return Descriptor(moved);
}

bool makePipe(Descriptor& read, Descriptor& write) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return false;
    read = aboveStandardStreams(fds[0]);
    write = aboveStandardStreams(fds[1]);
    return read.get() >= 0 && write.get() >= 0;
}

// Everything the child needs, made before the fork: between fork and exec the child makes async-signal-safe calls
// only (the program has other threads).
struct ChildPlan {
    std::vector<std::string> words;
    std::vector<char*> argv;
    int input = -1;  // /dev/null
    int output = -1;  // the write end of the output pipe
    int report = -1;  // the write end of the pipe that carries an exec failure's errno
    pid_t parent = 0;
    int lastFd = 0;  // the highest descriptor to close when the kernel has no close_range
};

constexpr int kReportFd = 3;

[[noreturn]] void becomeLoader(const ChildPlan& plan) {
    int error = 0;
    // The loader dies with the thread that started it, which waits in run() for as long as the loader runs: a
    // program that is killed takes its loader with it. A parent gone before that took hold ends the child here.
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != plan.parent) ::_exit(kExecFailedStatus);
    // A group of its own, so that a kill reaches whatever it starts too.
    (void)::setpgid(0, 0);
    sigset_t none;
    sigemptyset(&none);
    (void)::sigprocmask(SIG_SETMASK, &none, nullptr);
    if (::dup2(plan.input, 0) < 0 || ::dup2(plan.output, 1) < 0 || ::dup2(plan.output, 2) < 0 ||
        ::dup2(plan.report, kReportFd) < 0 || ::fcntl(kReportFd, F_SETFD, FD_CLOEXEC) != 0) {
        error = errno;
    } else {
        // Nothing else of ours: an open hidraw node or the container must not stay open in the loader.
        if (::close_range(kReportFd + 1, ~0U, 0) != 0)
            for (int fd = kReportFd + 1; fd <= plan.lastFd; ++fd) (void)::close(fd);
        ::execve(plan.argv[0], plan.argv.data(), environ);
        error = errno;
    }
    (void)!::write(kReportFd, &error, sizeof error);
    ::_exit(kExecFailedStatus);
}

struct StartedLoader {
    pid_t pid = -1;
    Descriptor output;  // the read end of its output
};

// Starts the loader with its argument vector, standard input /dev/null, standard output and standard error one
// pipe; nullopt with why when it did not start.
std::optional<StartedLoader> startLoader(const LoaderRequest& request, std::string& why) {
    Descriptor outputRead, outputWrite, reportRead, reportWrite;
    if (!makePipe(outputRead, outputWrite) || !makePipe(reportRead, reportWrite)) {
        why = systemText("pipe", errno);
        return std::nullopt;
    }
    const Descriptor input = aboveStandardStreams(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    if (input.get() < 0) {
        why = systemText("open /dev/null", errno);
        return std::nullopt;
    }
    ChildPlan plan;
    plan.words.push_back(request.program.string());
    plan.words.insert(plan.words.end(), request.arguments.begin(), request.arguments.end());
    for (std::string& w : plan.words) plan.argv.push_back(w.data());
    plan.argv.push_back(nullptr);
    plan.input = input.get();
    plan.output = outputWrite.get();
    plan.report = reportWrite.get();
    plan.parent = ::getpid();
    rlimit files{};
    plan.lastFd = ::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY
                      ? static_cast<int>(std::min<rlim_t>(files.rlim_cur, 1 << 20))
                      : 1 << 16;

    const pid_t pid = ::fork();
    if (pid < 0) {
        why = systemText(("start " + request.program.string()).c_str(), errno);
        return std::nullopt;
    }
    if (pid == 0) becomeLoader(plan);
    // Set here too, so that a kill right after the start already reaches the group.
    (void)::setpgid(pid, pid);
    outputWrite.reset();
    reportWrite.reset();
    // The report pipe closes at the exec; before it, the child writes why the exec failed.
    int error = 0;
    ssize_t n = 0;
    do n = ::read(reportRead.get(), &error, sizeof error);
    while (n < 0 && errno == EINTR);
    if (n > 0) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
        why = systemText(("start " + request.program.string()).c_str(), error);
        return std::nullopt;
    }
    return StartedLoader{pid, std::move(outputRead)};
}

// Whether the loader's main process has ended, without reaping it: its pid, and with it the process group, stay
// ours until it is reaped.
bool mainProcessEnded(pid_t pid) {
    siginfo_t info{};
    int r = 0;
    do r = ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT);
    while (r < 0 && errno == EINTR);
    return r < 0 || info.si_pid == pid;
}

void reap(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
}

// Sends the loader's process group SIGTERM, then, once the main process has ended or the grace has passed, SIGKILL
// (always: a child that ignores SIGTERM does not outlive the run); reaps the main process last.
void killGroupAndReap(pid_t pid) {
    ::kill(-pid, SIGTERM);
    const auto giveUp = Clock::now() + kTermGrace;
    while (Clock::now() < giveUp && !mainProcessEnded(pid)) std::this_thread::sleep_for(kExitPoll);
    ::kill(-pid, SIGKILL);
    reap(pid);
}

// Why the run is to be cut now (the stop flag, the time limit); nullopt while it may go on.
std::optional<End> cutShort(const LoaderRequest& request, Clock::time_point deadline) {
    if (request.stop && request.stop->load()) return End::Stopped;
    if (Clock::now() >= deadline) return End::TimedOut;
    return std::nullopt;
}

// Reads the loader's output into result.output until every writer has closed the pipe (nullopt), or until the run
// is cut: stopped, timed out, or the pipe cannot be watched (WatchFailed, with result.error).
std::optional<End> readOutput(int fd, const LoaderRequest& request, Clock::time_point deadline,
                              LoaderResult& result) {
    char buffer[kReadBytes];
    for (;;) {
        if (const auto cut = cutShort(request, deadline)) return cut;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(std::clamp<long long>(left, 0, kPollMs)));
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) {
            result.error = systemText("poll", errno);
            return End::WatchFailed;
        }
        if (ready == 0) continue;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.error = systemText("read", errno);
            return End::WatchFailed;
        }
        if (n == 0) return std::nullopt;
        const std::size_t room = kMaxOutput - std::min(kMaxOutput, result.output.size());
        result.output.append(buffer, std::min(room, static_cast<std::size_t>(n)));
    }
}

// The output has ended; the loader itself may take a moment longer, within the same bounds.
void awaitExit(pid_t pid, const LoaderRequest& request, Clock::time_point deadline, LoaderResult& result) {
    int status = 0;
    for (;;) {
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) break;
        if (r < 0 && errno != EINTR) {
            // Nothing of it is ours any more to kill: the pid may be another process's now.
            result.error = systemText("wait", errno);
            result.end = End::WatchFailed;
            return;
        }
        if (const auto cut = cutShort(request, deadline)) {
            result.end = *cut;
            killGroupAndReap(pid);
            return;
        }
        std::this_thread::sleep_for(kExitPoll);
    }
    if (WIFEXITED(status)) {
        result.end = End::Exited;
        result.exitStatus = WEXITSTATUS(status);
    } else {
        result.end = End::Signalled;
    }
}

}  // namespace

LoaderResult SpawnedFlashLoader::run(const LoaderRequest& request) {
    LoaderResult result;
    if (!request.program.is_absolute()) {
        result.error = "not an absolute path: " + request.program.string();
        return result;
    }
    std::optional<StartedLoader> loader = startLoader(request, result.error);
    if (!loader) return result;
    const auto deadline = Clock::now() + request.timeLimit;
    const std::optional<End> cut = readOutput(loader->output.get(), request, deadline, result);
    loader->output.reset();
    if (cut) {
        result.end = *cut;
        killGroupAndReap(loader->pid);
        return result;
    }
    awaitExit(loader->pid, request, deadline, result);
    return result;
}

}  // namespace zt::platform
