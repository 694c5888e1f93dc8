#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "platform/flash_loader_spawn.h"
#include "tests/support/temp_dir.h"

using namespace zt::platform;
namespace fs = std::filesystem;

namespace {

struct LoaderRig {
    zt::test::TempDir dir;
    fs::path port = dir.path() / "ttyUSB0";
    fs::path image = dir.path() / "can.hex";
    SpawnedFlashLoader loader;

    explicit LoaderRig(const std::string& behaviour) {
        if (!behaviour.empty()) std::ofstream(port) << behaviour << '\n';
        std::ofstream(image, std::ios::binary) << std::string(600, 'C');
    }
    LoaderRequest request(std::chrono::milliseconds limit = std::chrono::seconds(20)) const {
        return {ZT_FAKE_FLASH_LOADER, {"-b", "115200", "-w", image.string(), "-v", "-g", "0x0", port.string()}, limit,
                nullptr};
    }
};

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
        const LoaderResult r = rig.loader.run(rig.request(std::chrono::milliseconds(300)));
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

TEST(SpawnedFlashLoader, GivesTheLoaderNoneOfOurDescriptors) {
    LoaderRig rig("ok");
    // A descriptor of ours without close-on-exec, as a device node opened by a library may be.
    const int opened = ::open(rig.image.c_str(), O_RDONLY);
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
    const std::string path = "relative:" + a.string() + ":" + b.string();
    EXPECT_EQ(findProgramOnPath("loader", path), b / "loader");
    EXPECT_EQ(findProgramOnPath("missing", path), std::nullopt);
    EXPECT_EQ(findProgramOnPath("b/loader", dir.path().string()), std::nullopt);
}
