/*
 * Turns a UI language number into the name of a local HTML page and looks for that name in a list
 * of folders, where the first match wins.
 */
#include "core/link/instruction_pages.h"

#include <array>
#include <system_error>

#include "build_config.h"

namespace zt::link {

std::string GetInstructionPageFileName(int nLanguage) {
    static constexpr std::array<const char*, 13> kCodes = {"en", "fr", "de", "it", "jp", "kr", "es",
                                                           "du", "ru", "cn", "fi", "cz", "pl"};
    const char* code = nLanguage >= 1 && nLanguage <= 12 ? kCodes[static_cast<std::size_t>(nLanguage)] : "en";
    return std::string("webpage_") + code + ".html";
}

std::vector<std::filesystem::path> InstructionPageFolders(const std::filesystem::path& executableFolder) {
    return {executableFolder, std::filesystem::path(ZT_INSTALL_DATADIR) / "zarn-tessivar" / "pages",
            std::filesystem::path(ZT_SOURCE_DIR) / "data" / "pages"};
}

std::filesystem::path FindInstructionPage(int nLanguage, const std::vector<std::filesystem::path>& folders) {
    const std::string name = GetInstructionPageFileName(nLanguage);
    for (const auto& folder : folders) {
        // An empty folder would leave a bare file name, which resolves against the current working
        // directory.
        if (folder.empty()) continue;
        // With an error code the test does not throw, so a folder that cannot be read counts as a
        // miss.
        std::error_code ec;
        const auto candidate = folder / name;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

}  // namespace zt::link
