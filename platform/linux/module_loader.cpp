/*
 * Finds and opens the program's modules with dlopen. DefaultModulePaths() gives the candidates in
 * order of preference, and OpenModule() takes the first one that loads, has the symbols and
 * pleases the caller. Neither throws for a missing module: the result is an empty list or a null
 * handle.
 */
#include "platform/linux/module_loader.h"

#include <dlfcn.h>

#include <system_error>

#ifndef ZT_MODULE_INSTALL_DIR
#define ZT_MODULE_INSTALL_DIR "../lib/zarn-tessivar"
#endif

namespace zt::platform {

std::vector<std::filesystem::path> DefaultModulePaths(const char* fileName) {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    const std::filesystem::path folder = exe.parent_path();
    return {folder / fileName, (folder / ZT_MODULE_INSTALL_DIR / fileName).lexically_normal()};
}

OpenedModule OpenModule(const std::vector<std::filesystem::path>& paths, const std::string& what,
                        std::span<const char* const> symbols, std::string& failure,
                        const std::function<bool(const std::vector<void*>& symbols)>& accept) {
    // Stands as the reason when no path gets as far as dlopen; each later failure replaces it.
    failure = "no " + what + " found";
    for (const auto& path : paths) {
        if (!path.is_absolute()) continue;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        // RTLD_NOW makes an unresolved function fail here rather than at its first call, and
        // RTLD_LOCAL keeps the module's symbols from serving libraries loaded later.
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            failure = why ? why : "cannot load " + path.string();
            continue;
        }
        OpenedModule opened{handle, {}};
        bool complete = true;
        for (const char* name : symbols) {
            void* address = dlsym(handle, name);
            // Missing symbols are stored as null too, so the indices still match symbols; accept
            // is called only when none is missing.
            complete = complete && address;
            opened.symbols.push_back(address);
        }
        if (complete && (!accept || accept(opened.symbols))) return opened;
        failure = path.string() + " is no " + what;
        // Not unloaded: a module's libraries may keep state of their own once loaded.
    }
    return {};
}

}  // namespace zt::platform
