#pragma once
// The program's own modules: shared objects it loads with dlopen on first use, so that the libraries behind them
// (libcurl, hidapi, libusb and what they pull in) cost nothing at its start. A module is looked for beside the
// executable first, then in the program's library folder of an installation.
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace zt::platform {

// Where a module of that file name lies: beside the executable (the build tree, a portable copy), then in the
// program's library folder of an installation, relative to the executable's folder.
std::vector<std::filesystem::path> DefaultModulePaths(const char* fileName);

// A module opened: its handle and the addresses of the symbols asked for, in their order.
struct OpenedModule {
    void* handle = nullptr;
    std::vector<void*> symbols;
};

// Opens the first of paths that is a module exporting every one of symbols and that accept (when given) takes;
// accept sees the symbols' addresses. what names the module in the reasons ("HTTPS module"). Only absolute paths are tried: a
// module is never looked up through the library search path or the current folder. A module stays loaded for
// the rest of the process. On failure the handle is null and failure says why (the last reason met).
OpenedModule OpenModule(const std::vector<std::filesystem::path>& paths, const std::string& what,
                        std::span<const char* const> symbols, std::string& failure,
                        const std::function<bool(const std::vector<void*>& symbols)>& accept = {});

}  // namespace zt::platform
