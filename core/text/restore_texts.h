#pragma once
// Texts of the restore page that its other texts do not share.
#include <string>

namespace zt::text {

// The page's title.
std::string GetTextBackupFirmwareInformation(int nLanguage);

}  // namespace zt::text
