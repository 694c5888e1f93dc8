#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "platform/linux/shell_xdg.h"
#include "tests/support/temp_dir.h"

using namespace zt::platform;

namespace {

// An opener that writes its argument count and arguments, one a line, beside itself.
std::filesystem::path makeRecordingOpener(const std::filesystem::path& dir) {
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
    shell.waitForOpeners();
    EXPECT_EQ(readAll(dir.path() / "args"), "1\nhttps://x.example/a b;rm -rf\n");
}

TEST(XdgShell, RefusesOtherSchemesWithoutStartingTheOpener) {
    zt::test::TempDir dir;
    XdgShell shell(makeRecordingOpener(dir.path()).string());
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://x.example/", "-https://x.example"}) {
        EXPECT_FALSE(shell.openUrl(url)) << url;
    }
    shell.waitForOpeners();
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "args"));
}

TEST(XdgShell, MissingOpenerFails) {
    zt::test::TempDir dir;
    XdgShell shell((dir.path() / "no-such-opener").string());
    EXPECT_FALSE(shell.openUrl("https://x.example/"));
}
