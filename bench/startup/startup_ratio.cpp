// Start-up benchmark: runs the program's window and a bare Qt dialog (offscreen, show, draw, quit) as separate
// processes, alternately for several rounds, and prints for each the fastest and the median wall time and the
// median processor time, and their ratios. On a busy machine the fastest run is the one least disturbed.
//
//     build/bench/zt_bench_startup [rounds]
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Times {
    double wall = -1;  // milliseconds; negative when the program could not be run or failed
    double cpu = -1;  // user and system time of the process, milliseconds
};

double milliseconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

Times runOnce(const fs::path& program) {
    std::string path = program.string();
    char* argv[] = {path.data(), nullptr};
    const auto start = Clock::now();
    // The children's warnings (no runtime folder, ...) would bury the result.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.c_str(), &quiet, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return {};
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    return {std::chrono::duration<double, std::milli>(Clock::now() - start).count(),
            milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime)};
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
    std::vector<double> windowWall, windowCpu, bareWall, bareCpu;
    for (int i = 0; i < rounds; ++i) {
        const Times w = runOnce(window);
        const Times b = runOnce(bare);
        if (w.wall < 0 || b.wall < 0) {
            std::fprintf(stderr, "a run failed in round %d\n", i + 1);
            return 1;
        }
        windowWall.push_back(w.wall);
        windowCpu.push_back(w.cpu);
        bareWall.push_back(b.wall);
        bareCpu.push_back(b.cpu);
    }
    const double wf = *std::min_element(windowWall.begin(), windowWall.end());
    const double bf = *std::min_element(bareWall.begin(), bareWall.end());
    const double ww = median(windowWall), wc = median(windowCpu), bw = median(bareWall), bc = median(bareCpu);
    std::printf("%d rounds         fastest wall ms   median wall ms   median processor ms\n", rounds);
    std::printf("program window   %15.1f   %14.1f   %19.1f\n", wf, ww, wc);
    std::printf("bare QDialog     %15.1f   %14.1f   %19.1f\n", bf, bw, bc);
    std::printf("ratio            %15.2f   %14.2f   %19.2f\n", wf / bf, ww / bw, bc > 0 ? wc / bc : 0.0);
    return 0;
}
