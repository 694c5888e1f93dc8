#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include <fstream>

#include "core/support/files.h"
#include "tests/support/file_stands.h"
#include "tests/support/temp_dir.h"

using namespace zt::support;
using zt::test::makeStand;
using zt::test::Stand;
namespace fs = std::filesystem;

TEST(Files, AtomicWriteReplacesTheFileWhole) {
    zt::test::TempDir dir;
    const fs::path file = dir.path() / "ZarnTessivar.qovtzconf";
    ASSERT_TRUE(writeFileAtomically(file, "old"));
    ASSERT_TRUE(writeFileAtomically(file, "new contents"));
    EXPECT_EQ(readWholeFile(file).value(), "new contents");
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(Files, AWriteThatFailsHalfWayLeavesTheOldFileIntact) {
    zt::test::TempDir dir;
    const fs::path file = dir.path() / "archive.qovtzarch";
    ASSERT_TRUE(writeFileAtomically(file, "keySerial=1\n"));
    // A file-size limit makes the write stop after a few bytes, as a full disk would (also for root).
    struct rlimit saved {};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tiny = saved;
    tiny.rlim_cur = 4;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    std::string error;
    const bool ok = writeFileAtomically(file, "a much longer archive that does not fit", &error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(ok);
    EXPECT_EQ(error.rfind("write " + (dir.path() / ".archive.qovtzarch.").string(), 0), 0u) << error;
    EXPECT_EQ(readWholeFile(file).value(), "keySerial=1\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(Files, AWriteOverAFolderFailsAndKeepsIt) {
    // Runs as root too: a rename over a non-empty folder always fails.
    zt::test::TempDir dir;
    const fs::path target = dir.path() / "taken";
    fs::create_directory(target);
    std::ofstream(target / "inside") << "x";
    std::string error;
    EXPECT_FALSE(writeFileAtomically(target, "data", &error));
    EXPECT_EQ(error.rfind("rename over " + target.string() + ": ", 0), 0u) << error;
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(Files, OnlyARegularFileWithinTheLimitIsRead) {
    const struct Case {
        Stand stand;
        std::size_t size;  // of what is read; 0 with read false
        bool read;
        const char* failure;
    } cases[] = {
        {Stand::Regular, 27, true, ""},
        {Stand::AtTheLimit, kMaxReadFileSize, true, ""},
        {Stand::TooLarge, 0, false, "larger than 1048576 bytes"},
        {Stand::Fifo, 0, false, "not a regular file"},  // a FIFO without a writer would block an ordinary open
        {Stand::LinkToDevZero, 0, false, "not a regular file"},  // an endless stream
        {Stand::Folder, 0, false, "not a regular file"},
        {Stand::Missing, 0, false, "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stand));
        zt::test::TempDir dir;
        const fs::path file = dir.path() / "ZarnTessivar.qovtzconf";
        makeStand(c.stand, file);
        std::string failure;
        const auto text = readWholeFile(file, &failure);
        EXPECT_EQ(text.has_value(), c.read);
        EXPECT_EQ(text.value_or("").size(), c.size);
        EXPECT_EQ(failure, c.failure);
    }
}

TEST(Files, AFailedStepIsNamedWithTheSystemsText) {
    zt::test::TempDir dir;
    const fs::path file = dir.path() / "plain";
    ASSERT_TRUE(writeFileAtomically(file, "x"));
    struct Case {
        fs::path path;
        std::string expected;  // how the error starts
    };
    const Case cases[] = {
        {dir.path() / "missing" / "ZarnTessivar.qovtzconf",
         "create a temporary file in " + (dir.path() / "missing").string() + ": No such file or directory"},
        {file / "below", "create a temporary file in " + file.string() + ": Not a directory"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(writeFileAtomically(c.path, "data", &error)) << c.path;
        EXPECT_EQ(error, c.expected);
    }
    std::string error;
    EXPECT_FALSE(ensureFolder(file / "sub", &error));
    EXPECT_EQ(error.rfind("create folder " + (file / "sub").string() + ": ", 0), 0u) << error;
    EXPECT_TRUE(ensureFolder(dir.path() / "a" / "b", &error));
    AtomicFileWriter unopened;
    EXPECT_FALSE(unopened.write("x"));
    EXPECT_FALSE(unopened.commit());
    EXPECT_FALSE(unopened.error().empty());
}

TEST(Files, DataFolderPrefersAWritableFolderBesideTheProgram) {
    zt::test::TempDir dir;
    const fs::path exeDir = dir.path() / "bin";
    fs::create_directories(exeDir);
    EXPECT_EQ(dataFolder(exeDir, "/xdg", "/home/u"), fs::path("/xdg/zarn-tessivar/IMG"));
    EXPECT_EQ(dataFolder(exeDir, "", "/home/u"), fs::path("/home/u/.local/share/zarn-tessivar/IMG"));
    EXPECT_EQ(dataFolder(exeDir, "relative", "/home/u"), fs::path("/home/u/.local/share/zarn-tessivar/IMG"));
    fs::create_directory(exeDir / "IMG");
    EXPECT_EQ(dataFolder(exeDir, "/xdg", "/home/u"), exeDir / "IMG");
}

TEST(Files, RenameNoReplaceKeepsAFileThatIsThere) {
    zt::test::TempDir dir;
    const fs::path staging = dir.path() / "staging.bin", image = dir.path() / "image.bin";
    ASSERT_TRUE(writeFileAtomically(staging, "new"));
    ASSERT_TRUE(writeFileAtomically(image, "old"));
    std::string error;
    EXPECT_FALSE(renameNoReplace(staging, image, &error));
    EXPECT_NE(error.find("File exists"), std::string::npos) << error;
    EXPECT_EQ(readWholeFile(image).value(), "old");
    fs::remove(image);
    EXPECT_TRUE(renameNoReplace(staging, image));
    EXPECT_EQ(readWholeFile(image).value(), "new");
    EXPECT_FALSE(fs::exists(staging));
}

TEST(Files, AWriteSpaceLimitFailsANewFileAsAFullDriveDoes) {
    zt::test::TempDir dir;
    SetWriteSpaceLimitForTests(3);
    std::string error;
    const bool written = writeNewFileVerified(dir.path() / "image.bin", "0123456789", &error);
    SetWriteSpaceLimitForTests(std::nullopt);
    EXPECT_FALSE(written);
    EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
    // The part that was written is gone again.
    EXPECT_FALSE(fs::exists(dir.path() / "image.bin"));
    EXPECT_TRUE(writeNewFileVerified(dir.path() / "image.bin", "0123456789"));
}

namespace verified_write_stops {

// The flush that a stop comes during, counted from 1, and the flushes made so far.
int g_stopAtFlush = 0;
int g_flushes = 0;
std::atomic<bool> g_stop{false};

void onFlush() {
    if (++g_flushes == g_stopAtFlush) g_stop = true;
}

}  // namespace verified_write_stops

// A stop that comes while a flush waits on the drive is followed by no further flush and no read-back: the write
// ends as soon as that flush returns, whether it was a chunk's flush (the only chunk, or the last) or the final one.
TEST(Files, AVerifiedWriteStoppedDuringAFlushFlushesNothingMore) {
    namespace v = verified_write_stops;
    struct Case {
        const char* name;
        std::size_t size;
        int stopAtFlush;
    };
    const std::size_t chunk = kVerifiedWriteChunk;
    for (const Case& c : {Case{"the only chunk's flush", 10, 1}, Case{"the last chunk's flush", 2 * chunk + 1, 3},
                          Case{"the final flush", 10, 2}}) {
        SCOPED_TRACE(c.name);
        zt::test::TempDir dir;
        const fs::path file = dir.path() / "image.bin";
        v::g_stopAtFlush = c.stopAtFlush;
        v::g_flushes = 0;
        v::g_stop = false;
        SetAfterFlushHookForTests(&v::onFlush);
        std::string error;
        const bool written = writeNewFileVerified(file, std::string(c.size, 'J'), &error, &v::g_stop);
        SetAfterFlushHookForTests(nullptr);
        EXPECT_FALSE(written);
        EXPECT_EQ(v::g_flushes, c.stopAtFlush);
        EXPECT_NE(error.find("Operation canceled"), std::string::npos) << error;
        EXPECT_FALSE(fs::exists(file));
    }
}

// A staged write asked to stop never reaches its target, however little was left to write when the stop came
// (an empty file has no chunk left at which to look at the flag: only the look before the rename sees it).
TEST(Files, AStagedWriteAskedToStopIsNotRenamed) {
    for (const std::string_view content : {std::string_view(""), std::string_view("0123456789")}) {
        SCOPED_TRACE(content.empty() ? "nothing to write" : "ten bytes");
        zt::test::TempDir dir;
        const fs::path staging = dir.path() / ".staging.bin";
        const fs::path target = dir.path() / "image.bin";
        const std::atomic<bool> stop{true};
        std::string error;
        EXPECT_EQ(writeStagedFile(staging, target, content, &error, {.replaceTarget = true, .stop = &stop}),
                  StagedWrite::kNotWritten);
        EXPECT_FALSE(fs::exists(target));
        EXPECT_FALSE(fs::exists(staging));
        EXPECT_FALSE(error.empty());
    }
}
