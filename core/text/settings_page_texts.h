#pragma once
// Texts of the settings pages.
#include <string>

namespace zt::text {

// The caption of the DEFAULT buttons.
std::string GetTextDefault(int nLanguage);

}  // namespace zt::text
