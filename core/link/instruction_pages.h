#pragma once
// The local instruction pages of the recognition page, one HTML file per UI language.
#include <filesystem>
#include <string>
#include <vector>

namespace zt::link {

// "webpage_en.html" for English and any language outside 1..12, "webpage_fr.html" ... "webpage_pl.html".
std::string GetInstructionPageFileName(int nLanguage);

// The folders searched, in order: beside the executable, the installed data folder, the source tree.
std::vector<std::filesystem::path> InstructionPageFolders(const std::filesystem::path& executableFolder);

// The first existing page of the language in the folders; empty when there is none.
std::filesystem::path FindInstructionPage(int nLanguage, const std::vector<std::filesystem::path>& folders);

}  // namespace zt::link
