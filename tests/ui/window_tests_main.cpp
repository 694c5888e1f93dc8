// Runs one window test file: zt_window_tests <name> [Qt Test options], e.g. zt_window_tests tst_navigation -v2.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "tests/ui/window_test.h"

namespace zt::test {
namespace {

std::map<std::string, WindowTestMain>& Registry() {
    static std::map<std::string, WindowTestMain> tests;
    return tests;
}

}  // namespace

bool RegisterWindowTest(const char* file, WindowTestMain run) {
    std::string name = file;
    if (const auto slash = name.find_last_of('/'); slash != std::string::npos) name.erase(0, slash + 1);
    if (const auto dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
    if (!Registry().emplace(name, run).second) {
        std::fprintf(stderr, "two window tests are named %s\n", name.c_str());
        std::abort();
    }
    return true;
}

}  // namespace zt::test

int main(int argc, char* argv[]) {
    const auto& tests = zt::test::Registry();
    const auto found = argc > 1 ? tests.find(argv[1]) : tests.end();
    if (found == tests.end()) {
        std::fprintf(stderr, "usage: %s <test> [Qt Test options]; the tests:\n",
                     argc > 0 ? argv[0] : "zt_window_tests");
        for (const auto& [name, run] : tests) std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    // The test sees the executable's name and its own options, as if it had been started alone.
    argv[1] = argv[0];
    return found->second(argc - 1, argv + 1);
}
