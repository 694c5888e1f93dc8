#pragma once
// Texts of the settings pages.
#include <string>

namespace zt::text {

// The caption of the DEFAULT buttons.
std::string GetTextDefault(int nLanguage);

// The FM-radio page's messages for a typed frequency: outside the region's band (two "%s", the lowest and the
// highest frequency in MHz), and off the region's channel grid.
std::string GetTextFmRangeError(int nLanguage);
// The unit beside each FM preset's frequency ("MHz", Russian "МГц").
std::string GetTextMegahertz(int nLanguage);
std::string GetTextFmInvalid(int nLanguage);
// The FM-radio page's help on RDS AF: a bracketed title line and an explanation.
std::string GetInfoRdsAf(int nLanguage);

}  // namespace zt::text
