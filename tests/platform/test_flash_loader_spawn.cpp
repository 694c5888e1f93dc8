/*
 * Runs real child processes through SpawnedFlashLoader and checks how each run ends: by exit, at
 * its time limit, on the stop flag, without a start or with a failed wait. LoaderRig sets up a
 * fake loader whose behaviour is written into the file that serves as its port; other tests write
 * small shell scripts. Some scripts leave a pid in a file, so that the test can follow that
 * process after the run. The last test covers the search for a program on a path list.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/flash_loader_spawn.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/temp_dir.h"

using namespace zt::platform;
namespace fs = std::filesystem;

namespace {

struct LoaderRig {
    // Declared before port and image, whose initialisers call dir.path().
    zt::test::TempDir dir;
    fs::path port = dir.path() / "ttyUSB0";
    fs::path image = dir.path() / "can.hex";
    SpawnedFlashLoader loader;

    explicit LoaderRig(const std::string& behaviour) {
        // With an empty behaviour no port file is made, which gives the "Failed to open port"
        // case.
        if (!behaviour.empty()) std::ofstream(port) << behaviour << '\n';
        std::ofstream(image, std::ios::binary) << std::string(600, 'C');
    }
    LoaderRequest request(std::chrono::milliseconds limit = std::chrono::seconds(20)) const {
        return {ZT_FAKE_FLASH_LOADER, {"-b", "115200", "-w", image.string(), "-v", "-g", "0x0", port.string()}, limit,
                nullptr};
    }
};

fs::path writeScript(const fs::path& path, const std::string& body) {
    // The temporary stream closes the file at the end of the statement, so this writer no longer
    // has it open when it is executed.
    std::ofstream(path) << "#!/bin/sh\n" << body;
    fs::permissions(path, fs::perms::owner_all);
    return path;
}

// The pid a script wrote to file, once it is there (0 when it never comes).
pid_t readPid(const fs::path& file) {
    pid_t pid = 0;
    (void)zt::test::WaitUntil([&] {
        std::ifstream in(file);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // The newline marks a complete line. Without that test a half-written 1234 could be read
        // as 12.
        if (text.size() > 1 && text.back() == '\n') pid = static_cast<pid_t>(std::stol(text));
        return pid > 0;
    });
    // A caller must check for 0 before it signals the pid, as kill(0, ...) would reach the test's
    // own process group.
    return pid;
}

// Whether the process ends within a few seconds (gone, or a zombie that nobody has reaped yet).
bool endsSoon(pid_t pid) {
    return zt::test::WaitUntil(
        [&] {
            std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
            std::string line;
            if (!std::getline(stat, line)) return true;
            // The command name stands in parentheses and may itself hold a parenthesis or spaces,
            // hence the search from the right. In "123 (sleep) Z 1" the state letter is two places
            // after the bracket.
            const auto close = line.rfind(')');
            return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
        },
        std::chrono::seconds(3));
}

}  // namespace

TEST(SpawnedFlashLoader, CollectsTheOutputAndTheExitStatus) {
    struct Case {
        const char* behaviour;
        int exitStatus;
        const char* printed;
    } cases[] = {
        {"ok", 0, "(100.00%) Done."},
        {"fail", 1, "Failed to init device."},
        {"fail-after-write", 1, "Failed to write memory at address 0x08000100"},
        {"verify-mismatch", 1, "Failed to verify at address 0x08000000"},
        {"", 1, "Failed to open port"},
    };
    for (const Case& c : cases) {
        LoaderRig rig(c.behaviour);
        const LoaderResult r = rig.loader.run(rig.request());
        EXPECT_EQ(r.end, LoaderResult::End::Exited) << c.behaviour;
        EXPECT_EQ(r.exitStatus, c.exitStatus) << c.behaviour;
        EXPECT_NE(r.output.find(c.printed), std::string::npos) << c.behaviour << ": " << r.output;
    }
}

TEST(SpawnedFlashLoader, KillsAHangingLoaderAtItsLimitAndOnStop) {
    {
        LoaderRig rig("hang");
        // Should the limit not hold, the stop ends the run and the result says so.
        std::atomic<bool> backstop{false};
        LoaderRequest request = rig.request(std::chrono::milliseconds(300));
        request.stop = &backstop;
        std::thread guard([&] {
            // At most 1000 steps of 10 ms, about 10 s against a limit of 300 ms, so End::Stopped
            // here would mean that the limit did not hold.
            for (int i = 0; i < 1000 && !backstop; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            backstop = true;
        });
        const LoaderResult r = rig.loader.run(request);
        // Lets the guard leave its loop at the next step; without this the join would wait for the
        // rest of the 10 s.
        backstop = true;
        guard.join();
        EXPECT_EQ(r.end, LoaderResult::End::TimedOut);
    }
    LoaderRig rig("hang");
    std::atomic<bool> stop{false};
    LoaderRequest request = rig.request(std::chrono::hours(1));
    request.stop = &stop;
    std::thread stopper([&] {
        // Once the loader is under way (it has recorded its arguments), the user's stop arrives.
        while (!fs::exists(rig.port.string() + ".args")) std::this_thread::yield();
        stop = true;
    });
    const LoaderResult r = rig.loader.run(request);
    stopper.join();
    EXPECT_EQ(r.end, LoaderResult::End::Stopped);
}

TEST(SpawnedFlashLoader, NothingTheLoaderStartedOutlivesAKilledRun) {
    // The loader starts a child that ignores SIGTERM and keeps the output open, then hangs itself or exits.
    struct Case {
        const char* name;
        const char* loaderEnd;
    } cases[] = {
        {"the loader hangs to its time limit", "trap - TERM\nsleep 1000\n"},
        {"the loader has exited before its time limit", "exit 0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zt::test::TempDir dir;
        const fs::path pidFile = dir.path() / "child.pid";
        // An ignored SIGTERM is inherited by the background sleep, so SIGTERM alone cannot end it;
        // $! is that sleep's pid. "trap - TERM" gives the shell itself the default handling back.
        const fs::path script = writeScript(dir.path() / "loader.sh", "trap '' TERM\nsleep 1000 &\necho $! > " +
                                                                          pidFile.string() + "\n" + c.loaderEnd);
        const LoaderResult r = SpawnedFlashLoader().run({script, {}, std::chrono::milliseconds(500), nullptr});
        // In the second case the loader exits at once, but the child still holds the output open,
        // so the run goes on to the limit.
        EXPECT_EQ(r.end, LoaderResult::End::TimedOut);
        const pid_t child = readPid(pidFile);
        ASSERT_GT(child, 0);
        EXPECT_TRUE(endsSoon(child));
        ::kill(child, SIGKILL);  // should it still run
    }
}

TEST(SpawnedFlashLoader, TheLoaderDiesWithTheProgram) {
    zt::test::TempDir dir;
    const fs::path pidFile = dir.path() / "loader.pid";
    // exec replaces the shell by sleep under the same pid, so the number written is that of the
    // process to watch.
    const fs::path script = writeScript(dir.path() / "loader.sh", "echo $$ > " + pidFile.string() + "\nexec sleep 1000\n");
    // A program that runs the loader and is killed meanwhile.
    const pid_t program = ::fork();
    // A pid of -1 must not get as far as the kill below, where it would address every process the
    // user may signal.
    ASSERT_GE(program, 0);
    // The copy leaves by _exit, so it neither goes on with the tests nor runs the exit handlers it
    // shares with the parent.
    if (program == 0) {
        (void)SpawnedFlashLoader().run({script, {}, std::chrono::hours(1), nullptr});
        ::_exit(0);
    }
    // Waiting for the pid first makes sure the loader has started. SIGKILL cannot be caught, so
    // the program has no chance to end its loader itself.
    const pid_t loader = readPid(pidFile);
    ::kill(program, SIGKILL);
    ::waitpid(program, nullptr, 0);
    ASSERT_GT(loader, 0);
    EXPECT_TRUE(endsSoon(loader));
    ::kill(loader, SIGKILL);  // should it still run
}

TEST(SpawnedFlashLoader, ALoaderThatCannotBeWaitedForIsReportedSo) {
    // With SIGCHLD ignored the system reaps the loader itself, and the wait for it fails.
    struct sigaction ignore {}, before{};
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(::sigaction(SIGCHLD, &ignore, &before), 0);
    LoaderRig rig("ok");
    // The old handling is put back right after the run, before the checks, since it applies to the
    // whole process.
    const LoaderResult r = rig.loader.run(rig.request());
    ::sigaction(SIGCHLD, &before, nullptr);
    EXPECT_EQ(r.end, LoaderResult::End::WatchFailed);
    EXPECT_EQ(r.error.rfind("wait: ", 0), 0u) << r.error;
}

TEST(SpawnedFlashLoader, GivesTheLoaderNoneOfOurDescriptors) {
    LoaderRig rig("ok");
    // A descriptor of ours without close-on-exec, as a device node opened by a library may be.
    const int opened = ::open(rig.image.c_str(), O_RDONLY);
    // F_DUPFD gives the lowest free number from 50 up, without close-on-exec, far from the few low
    // ones that ls has itself. Had open failed, this is -1 and the assertion stops the test.
    const int leaked = ::fcntl(opened, F_DUPFD, 50);
    ::close(opened);
    ASSERT_GE(leaked, 50);
    const fs::path lister = rig.dir.path() / "lister.sh";
    std::ofstream(lister) << "#!/bin/sh\nls /proc/self/fd\n";
    fs::permissions(lister, fs::perms::owner_all);
    const LoaderResult r = rig.loader.run({lister, {}, std::chrono::seconds(20), nullptr});
    ::close(leaked);
    ASSERT_EQ(r.end, LoaderResult::End::Exited) << r.error;
    // ls sees 0, 1, 2 and its own directory descriptor only.
    EXPECT_EQ(r.output.find(std::to_string(leaked) + "\n"), std::string::npos) << r.output;
}

TEST(SpawnedFlashLoader, ARelativeOrMissingProgramDoesNotStart) {
    SpawnedFlashLoader loader;
    for (const char* program : {"stm32flash", "/nonexistent/stm32flash"}) {
        const LoaderResult r = loader.run({program, {}, std::chrono::seconds(1), nullptr});
        EXPECT_EQ(r.end, LoaderResult::End::NotStarted) << program;
        EXPECT_NE(r.error.find(program), std::string::npos) << r.error;
    }
}

TEST(FindProgramOnPath, TakesTheFirstExecutableInAnAbsoluteFolder) {
    zt::test::TempDir dir;
    const fs::path a = dir.path() / "a", b = dir.path() / "b";
    fs::create_directories(a);
    fs::create_directories(b);
    std::ofstream(a / "loader") << "not executable";
    std::ofstream(b / "loader") << "#!/bin/sh\n";
    fs::permissions(b / "loader", fs::perms::owner_all);
    // The relative folder is passed over, a/loader is not executable, and so b/loader is the first
    // hit.
    const std::string path = "relative:" + a.string() + ":" + b.string();
    EXPECT_EQ(findProgramOnPath("loader", path), b / "loader");
    EXPECT_EQ(findProgramOnPath("missing", path), std::nullopt);
    // The file exists and is executable at this place, but a name with a slash is refused.
    EXPECT_EQ(findProgramOnPath("b/loader", dir.path().string()), std::nullopt);
}
