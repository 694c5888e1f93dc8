// Start-up benchmark: runs the program's window to its welcome page and a Qt dialog showing one label (offscreen,
// show, draw, quit) as separate processes, alternately for several rounds, and prints for each the fastest and the
// median wall time, the median count of instructions the process ran (its processor time where the system does not
// count instructions) and their ratios. The window's fixed first tick of 100 ms, a wait before its first page, is
// taken off its wall times. On a busy machine the fastest run is the one least disturbed; the instructions do not
// depend on the load.
//
//     build/bench/zt_bench_startup [rounds]
#include <fcntl.h>
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The window's first tick (the wait before its welcome page), taken off its wall time.
constexpr double kFirstTickMs = 100;

struct Times {
    double wall = -1;  // milliseconds; negative when the program could not be run or failed
    double cpu = -1;  // user and system time of the process, milliseconds
    double instructions = -1;  // instructions the process and its threads ran in user space; negative: not counted
};

double milliseconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

// A counter of the user-space instructions of process pid and the threads it starts, from its next exec on.
int instructionCounter(pid_t pid) {
    perf_event_attr attr;
    std::memset(&attr, 0, sizeof attr);
    attr.size = sizeof attr;
    attr.type = PERF_TYPE_HARDWARE;
    attr.config = PERF_COUNT_HW_INSTRUCTIONS;
    attr.disabled = 1;
    attr.enable_on_exec = 1;
    attr.inherit = 1;
    attr.exclude_kernel = 1;
    attr.exclude_hv = 1;
    return static_cast<int>(syscall(SYS_perf_event_open, &attr, pid, -1, -1, PERF_FLAG_FD_CLOEXEC));
}

Times runOnce(const fs::path& program) {
    std::string path = program.string();
    char* argv[] = {path.data(), nullptr};
    // The child waits for its counter before it runs the program.
    int go[2];
    if (pipe2(go, O_CLOEXEC) != 0) return {};
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) return {};
    if (pid == 0) {
        char byte = 0;
        if (read(go[0], &byte, 1) != 1) _exit(126);
        // The children's warnings (no runtime folder, ...) would bury the result.
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) dup2(quiet, STDERR_FILENO);
        execve(path.c_str(), argv, environ);
        _exit(127);
    }
    const int counter = instructionCounter(pid);
    close(go[0]);
    const char byte = 1;
    const bool started = write(go[1], &byte, 1) == 1;
    close(go[1]);
    int status = 0;
    rusage usage{};
    const bool ended = wait4(pid, &status, 0, &usage) == pid;
    Times t;
    std::uint64_t count = 0;
    if (counter >= 0) {
        if (read(counter, &count, sizeof count) == sizeof count) t.instructions = static_cast<double>(count);
        close(counter);
    }
    if (!started || !ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    t.wall = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    t.cpu = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
    return t;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
    const fs::path here = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path window = here / "zt_bench_program_window";
    const fs::path bare = here / "zt_bench_bare_dialog";
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

    // One unmeasured run of each fills the page cache.
    if (runOnce(window).wall < 0 || runOnce(bare).wall < 0) {
        std::fprintf(stderr, "cannot run %s or %s\n", window.c_str(), bare.c_str());
        return 1;
    }
    std::vector<double> windowWall, bareWall, windowInstructions, bareInstructions, windowCpu, bareCpu;
    bool counted = true;  // every run's instructions were counted
    for (int i = 0; i < rounds; ++i) {
        const Times w = runOnce(window);
        const Times b = runOnce(bare);
        if (w.wall < 0 || b.wall < 0) {
            std::fprintf(stderr, "a run failed in round %d\n", i + 1);
            return 1;
        }
        counted = counted && w.instructions > 0 && b.instructions > 0;
        windowWall.push_back(std::max(0.0, w.wall - kFirstTickMs));
        bareWall.push_back(b.wall);
        windowInstructions.push_back(w.instructions);
        bareInstructions.push_back(b.instructions);
        windowCpu.push_back(w.cpu);
        bareCpu.push_back(b.cpu);
    }
    const std::vector<double>& windowWork = counted ? windowInstructions : windowCpu;
    const std::vector<double>& bareWork = counted ? bareInstructions : bareCpu;
    const double wf = *std::min_element(windowWall.begin(), windowWall.end());
    const double bf = *std::min_element(bareWall.begin(), bareWall.end());
    const double ww = median(windowWall), bw = median(bareWall);
    const double wk = median(windowWork), bk = median(bareWork);
    const char* work = counted ? "median instructions (M)" : "median processor ms";
    const double scale = counted ? 1e-6 : 1;
    std::printf("%d rounds              fastest wall ms   median wall ms   %s\n", rounds, work);
    std::printf("program window        %15.1f   %14.1f   %*.1f\n", wf, ww, int(std::strlen(work)), wk * scale);
    std::printf("dialog with a label   %15.1f   %14.1f   %*.1f\n", bf, bw, int(std::strlen(work)), bk * scale);
    std::printf("ratio                 %15.2f   %14.2f   %*.2f\n", wf / bf, ww / bw, int(std::strlen(work)),
                bk > 0 ? wk / bk : 0.0);
    std::printf("(the window's wall times leave out its fixed first tick of %.0f ms before the welcome page%s)\n",
                kFirstTickMs, counted ? "" : "; this system counts no instructions: processor time instead");
    return 0;
}
