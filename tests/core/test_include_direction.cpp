// Every include of the program's own sources points down the house: ui over core over the platform interfaces,
// and inside core from the routines down to the records and helpers they use. A new include that points up or
// sideways fails here with the file and the line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The rooms of the house by height; a room includes only its own files and those of lower rooms. The simulator
// stands beside core on the platform interfaces; the platform's Linux implementations and the simulator are
// built into the program by app/ alone. The flat HID-DFU library stands beside app/ on core and the platform's
// HID, and nothing of the program includes it.
const std::map<std::string, int, std::less<>> kHeight = {
    {"platform", 0}, {"core/support", 1}, {"core/text", 2},     {"core/device", 2},   {"core/window", 3},
    {"core/net", 3}, {"core/link", 4},    {"core/settings", 4}, {"core/firmware", 4}, {"core/app", 5},
    {"ui", 6},       {"app", 7},          {"hiddfu_api", 7},
};

// The room of a path below the source root: "core/link/dfu/x.h" is in core/link, "ui/pages/x.h" in ui.
std::optional<std::string> roomOf(const std::string& path) {
    const auto first = path.find('/');
    if (first == std::string::npos) return std::nullopt;
    const std::string top = path.substr(0, first);
    if (top == "core") {
        const auto second = path.find('/', first + 1);
        if (second == std::string::npos) return std::nullopt;
        return path.substr(0, second);
    }
    if (top == "platform") return path.rfind("platform/linux/", 0) == 0 ? "platform/linux" : "platform";
    if (top == "ui" || top == "app" || top == "sim" || top == "hiddfu_api") return top;
    return std::nullopt;
}

bool includeAllowed(const std::string& from, const std::string& to) {
    if (from == to) return true;
    // The platform's implementations and the simulator: only themselves, the interfaces, and app/ above them.
    if (to == "platform/linux") return from == "app" || from == "hiddfu_api";
    if (to == "sim") return from == "app";
    if (from == "platform/linux" || from == "sim") return to == "platform";
    const auto a = kHeight.find(from);
    const auto b = kHeight.find(to);
    return a != kHeight.end() && b != kHeight.end() && b->second < a->second;
}

}  // namespace

TEST(IncludeDirection, TheRuleItself) {
    const struct Case {
        const char* from;
        const char* to;
        bool allowed;
    } cases[] = {
        {"core/link", "core/window", true},
        {"core/window", "core/link", false},
        {"core/link", "core/app", false},
        {"core/link", "core/firmware", false},
        {"core/app", "core/link", true},
        {"core/device", "core/text", false},
        {"core/support", "platform", true},
        {"platform", "core/support", false},
        {"ui", "core/app", true},
        {"core/app", "ui", false},
        {"core/link", "sim", false},
        {"sim", "platform", true},
        {"sim", "core/device", false},
        {"app", "sim", true},
        {"core/app", "platform/linux", false},
        {"platform/linux", "platform", true},
        {"hiddfu_api", "core/support", true},
        {"hiddfu_api", "platform/linux", true},
        {"hiddfu_api", "sim", false},
        {"app", "hiddfu_api", false},
        {"ui", "hiddfu_api", false},
        {"core/support", "hiddfu_api", false},
    };
    for (const Case& c : cases) EXPECT_EQ(includeAllowed(c.from, c.to), c.allowed) << c.from << " -> " << c.to;
    EXPECT_EQ(roomOf("core/link/dfu/ps_keys.h"), "core/link");
    EXPECT_EQ(roomOf("ui/pages/settings_page.h"), "ui");
    EXPECT_EQ(roomOf("build_config.h"), std::nullopt);
}

TEST(IncludeDirection, EveryIncludeOfTheProgramPointsDown) {
    const fs::path root = ZT_SOURCE_DIR;
    std::vector<std::string> upward;
    int seen = 0;
    for (const char* top : {"core", "platform", "sim", "ui", "app", "hiddfu_api"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            const std::string file = fs::relative(entry.path(), root).generic_string();
            const auto from = roomOf(file);
            ASSERT_TRUE(from) << file;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                constexpr std::string_view kInclude = "#include \"";
                if (line.rfind(kInclude, 0) != 0) continue;
                const auto end = line.find('"', kInclude.size());
                const std::string target = line.substr(kInclude.size(), end - kInclude.size());
                const auto to = roomOf(target);
                if (!to) continue;  // a generated header or one of a library
                ++seen;
                if (!includeAllowed(*from, *to))
                    upward.push_back(file + ":" + std::to_string(number) + ": " + *from + " -> " + *to);
            }
        }
    }
    EXPECT_GT(seen, 500);  // the walk found the sources
    std::string list;
    for (const auto& u : upward) list += u + "\n";
    EXPECT_TRUE(upward.empty()) << list;
}
