// At start the data folder loses what ended runs left in it: the file writers' temporary files and the two-module
// unit's run folders that no run holds, told by the program's mark in their names; everything else (the user's
// files, other tools' temporary files of the same shape), and everything a run still going holds, stays.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/app/two_module_update.h"
#include "core/support/files.h"
#include "core/support/leftovers.h"
#include "tests/support/temp_dir.h"

using namespace zt;
namespace fs = std::filesystem;

namespace {

// A run killed while it worked in data: its process ends without a word, leaving its run folder with an image in
// it and, when halfWritten is given, the temporary file of that file half written. false when it could not make
// them.
bool LeaveWhatAKilledRunLeaves(const fs::path& data, const char* halfWritten) {
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        support::AtomicFileWriter file;
        support::HeldFolder folder;
        const bool made = (halfWritten == nullptr || (file.open(data / halfWritten) && file.write("half"))) &&
                          folder.Make(data, app::kRunFolderPrefix) &&
                          support::writeFileAtomically(folder.path() / "image.dfu", "bytes");
        ::_exit(made ? 0 : 1);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

TEST(DataFolderLeftovers, OnlyOurLeftoversOfEndedRunsAreRemoved) {
    test::TempDir data;
    test::TempDir elsewhere;
    ASSERT_TRUE(support::writeFileAtomically(elsewhere.path() / "kept.img", "theirs"));
    enum Kind { kFile, kFolder, kLink };
    struct Case {
        const char* name;
        Kind kind;
        bool held;
        bool removed;
    } cases[] = {
        {".QELVO.img.zarn-tessivar-aB3xYz", kFile, false, true},         // a half download of a killed run
        {".QELVO.img.zarn-tessivar-q1w2e3", kFile, true, false},         // a download still going
        {".zarn-tessivar-can-unit-run-Zx9y8w", kFolder, false, true},    // a killed run's folder, with its images
        {".zarn-tessivar-can-unit-run-Q1w2e3", kFolder, true, false},    // the folder of a run still going
        {".QELVO.qovtzarch.zarn-tessivar-000000", kFile, false, true},   // an archive's half write
        {".ZarnTessivar.qovtzretry.zarn-tessivar-Rq7w2K", kFile, false, true},  // a camera retry record's
        {"QELVO.img", kFile, false, false},                              // the files themselves
        {"ZarnTessivar.qovtzretry", kFile, false, false},
        {".QELVO.img.zarn-tessivar-aB3xY", kFile, false, false},         // five characters, not mkstemp's six
        {".QELVO.img.zarn-tessivar-aB-xYz", kFile, false, false},        // not mkstemp's characters
        {"..zarn-tessivar-aB3xYz", kFile, false, false},                 // no name before the mark
        {".QELVO.img.zarn-tessivar-Folder", kFolder, false, false},      // a folder of a file's form
        {".zarn-tessivar-can-unit-run-abcdef", kFile, false, false},     // a file of a folder's form
        {".zarn-tessivar-can-unit-run-abcdefg", kFolder, false, false},  // seven characters
        {".kept.img.zarn-tessivar-Ab12Cd", kLink, false, false},         // a link, even to a file of another folder
        {".config", kFile, false, false},
        // Names of the same shape without the program's mark: the user's files, another tool's temporary file
        // (which it may still be writing, without a lock) and the names earlier versions gave, which are no
        // different from those.
        {".notes.backup", kFile, false, false},
        {".Vojkem.img.orig12", kFile, false, false},
        {".QELVO.img.aB3xYz", kFile, false, false},
        {".can-unit-run-backup", kFolder, false, false},
        {".can-unit-run-Zx9y8w", kFolder, false, false},
        {"QELVO.img.zarn-tessivar-aB3xYz", kFile, false, false},
    };
    std::vector<test::HeldEntry> holds;
    for (const Case& c : cases) {
        const fs::path path = data.path() / c.name;
        if (c.kind == kFile) {
            ASSERT_TRUE(support::writeFileAtomically(path, "bytes")) << c.name;
        }
        if (c.kind == kFolder) {
            fs::create_directories(path);
            ASSERT_TRUE(support::writeFileAtomically(path / "image.dfu", "bytes")) << c.name;
        }
        if (c.kind == kLink) fs::create_symlink(elsewhere.path() / "kept.img", path);
        if (c.held) holds.emplace_back(path);
    }
    // A writer of this run, and one of a run that was killed while it wrote (its process ends without a word).
    support::AtomicFileWriter writing;
    ASSERT_TRUE(writing.open(data.path() / "Live.img"));
    ASSERT_TRUE(writing.write("live"));
    ASSERT_TRUE(LeaveWhatAKilledRunLeaves(data.path(), "Killed.img"));
    const auto temporaries = [&](const char* target) {
        int n = 0;
        for (const auto& name : test::filesIn(data.path()))
            if (name.starts_with(std::string(".") + target + ".")) ++n;
        return n;
    };
    ASSERT_EQ(temporaries("Killed.img"), 1);
    ASSERT_EQ(temporaries("Live.img"), 1);
    const auto runFolders = [&] {
        int n = 0;
        for (const auto& name : test::filesIn(data.path()))
            if (app::IsRunFolderName(name) && fs::is_directory(fs::symlink_status(data.path() / name))) ++n;
        return n;
    };
    ASSERT_EQ(runFolders(), 3);

    EXPECT_EQ(app::RemoveDataFolderLeftovers(data.path()), 6);
    for (const Case& c : cases)
        EXPECT_EQ(!fs::exists(fs::symlink_status(data.path() / c.name)), c.removed) << c.name;
    EXPECT_EQ(temporaries("Killed.img"), 0);
    EXPECT_EQ(runFolders(), 1);
    EXPECT_EQ(support::readWholeFile(elsewhere.path() / "kept.img").value_or(""), "theirs");
    // The writer still going finishes as if nothing happened.
    ASSERT_TRUE(writing.commit()) << writing.error();
    EXPECT_EQ(support::readWholeFile(data.path() / "Live.img").value_or(""), "live");
    EXPECT_EQ(app::RemoveDataFolderLeftovers(data.path()), 0);
}

// A leftover that cannot be removed (the folder is read-only to this user) is not counted as removed.
TEST(DataFolderLeftovers, WhatCouldNotBeRemovedIsNotCounted) {
    test::TempDir data;
    ASSERT_TRUE(LeaveWhatAKilledRunLeaves(data.path(), nullptr));
    const std::vector<std::string> left = test::filesIn(data.path());
    ASSERT_EQ(left.size(), 1u);
    // Readable to everyone, writable to none but its owner; the data folder not even to its owner.
    ASSERT_EQ(::chmod((data.path() / left[0]).c_str(), 0755), 0);
    ASSERT_EQ(::chmod(data.path().c_str(), 0555), 0);

    // The removal runs as a user the permissions hold back: this one, or nobody when this one is root.
    constexpr int kNoOtherUser = 200;
    const pid_t removal = ::fork();
    ASSERT_GE(removal, 0);
    if (removal == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(kNoOtherUser);
        ::_exit(app::RemoveDataFolderLeftovers(data.path()));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(removal, &status, 0), removal);
    ::chmod(data.path().c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kNoOtherUser) GTEST_SKIP() << "no user without root's rights to run the removal as";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(fs::is_directory(data.path() / left[0]));
}
