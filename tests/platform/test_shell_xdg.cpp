/*
 * Checks how web and mail addresses are handed to the desktop's opener program. isOpenableUrl
 * decides by scheme and characters, and XdgShell then starts the opener with the address as its
 * argument. Small shell scripts stand in for the opener: one records its arguments, others end in
 * different ways. Starting is reported by openUrl's return value and the opener's end by the
 * callback, so the tests call waitForOpeners before they look at results.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <mutex>
#include <sstream>
#include <vector>

#include "platform/linux/shell_xdg.h"
#include "tests/support/temp_dir.h"

using namespace zt::platform;

namespace {

// An opener that writes its argument count and arguments, one a line, beside itself.
std::filesystem::path makeRecordingOpener(const std::filesystem::path& dir) {
    // $# is the argument count and $0 the script's own path, so the result lands in a file named
    // args next to it.
    const auto script = dir / "opener";
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$(dirname \"$0\")/args\"\n";
    ::chmod(script.c_str(), 0700);
    return script;
}

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(Shell, OpenableSchemes) {
    // The scheme is matched without regard to case and needs something after it. Spaces and
    // semicolons may pass because no shell reads the address, but control characters such as
    // newline, tab and 0x7F may not. A leading dash would look like an option to the opener.
    struct Case {
        const char* url;
        bool openable;
    } cases[] = {
        {"https://x.example/", true},
        {"HTTP://x.example/", true},
        {"mailto:help@x.example", true},
        {"https://x.example/a b;rm -rf", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://x.example/", false},
        {"https:", false},
        {"httpsx://x.example", false},
        {"-https://x.example", false},
        {"--help", false},
        {" https://x.example", false},
        {"https://x.example/\n--new-window", false},
        {"https://x.example/\t", false},
        {"https://x.example/\x7f", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isOpenableUrl(c.url), c.openable) << c.url;
}

TEST(XdgShell, PassesTheAddressAsOneArgument) {
    zt::test::TempDir dir;
    XdgShell shell(makeRecordingOpener(dir.path()).string());
    ASSERT_TRUE(shell.openUrl("https://x.example/a b;rm -rf"));
    // openUrl returns while the script may still be running; without this wait args could be
    // missing or incomplete.
    shell.waitForOpeners();
    // The leading 1 is the argument count; an address split at its space would give 2.
    EXPECT_EQ(readAll(dir.path() / "args"), "1\nhttps://x.example/a b;rm -rf\n");
}

TEST(XdgShell, RefusesOtherSchemesWithoutStartingTheOpener) {
    zt::test::TempDir dir;
    XdgShell shell(makeRecordingOpener(dir.path()).string());
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://x.example/", "-https://x.example"}) {
        EXPECT_FALSE(shell.openUrl(url)) << url;
    }
    // Gives an opener started by mistake the time to write args, so that its absence means
    // something.
    shell.waitForOpeners();
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "args"));
}

TEST(XdgShell, MissingOpenerFails) {
    zt::test::TempDir dir;
    XdgShell shell((dir.path() / "no-such-opener").string());
    EXPECT_FALSE(shell.openUrl("https://x.example/"));
}

TEST(XdgShell, ReportsTheOpenersExitStatusWithoutWaitingForIt) {
    // A desktop without a browser: xdg-open starts, complains and ends with a failure status.
    struct Case {
        // The script's text after its first line. kill -9 $$ makes the script end by a signal,
        // without any exit code, which must count as a failure too.
        const char* body;
        bool opened;
    } cases[] = {
        {"exit 0", true},
        {"echo 'no browser' >&2; exit 3", false},
        {"exit 4", false},
        {"kill -9 $$", false},
    };
    for (const Case& c : cases) {
        zt::test::TempDir dir;
        const auto script = dir.path() / "opener";
        std::ofstream(script) << "#!/bin/sh\n" << c.body << "\n";
        ::chmod(script.c_str(), 0700);
        XdgShell shell(script.string());
        // The callback may run on another thread, hence the lock. It refers to these locals, so
        // waitForOpeners must have seen it through before the scope ends.
        std::mutex mutex;
        // A list instead of a single flag, so that a callback that never came or came twice fails
        // the comparison.
        std::vector<bool> outcomes;
        // True in every case, even for scripts that fail: it only says that the opener was
        // started.
        ASSERT_TRUE(shell.openUrl("https://x.example/", [&](bool opened) {
            std::lock_guard guard(mutex);
            outcomes.push_back(opened);
        })) << c.body;
        shell.waitForOpeners();
        std::lock_guard guard(mutex);
        EXPECT_EQ(outcomes, std::vector<bool>{c.opened}) << c.body;
    }
}
