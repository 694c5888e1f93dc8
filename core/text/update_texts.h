#pragma once
// Texts of the server downloads, the program's own update and the new-firmware notice. Every getter takes the UI
// language index and gives English for 0 and for any index outside 1..12.
#include <string>

#include "core/text/localized.h"

namespace zt::text {

// Failure reasons of every server download (without a closing full stop).
std::string GetTextCannotConnectToServer(int nLanguage);
// The firmware page's line when the server's list was read but names no firmware for the device.
std::string GetTextNoFirmwareForDeviceOnServer(int nLanguage);
std::string GetTextCannotOpenFile(int nLanguage);
// A downloaded installer whose signature did not check out (it has been deleted).
std::string GetTextDownloadNotVerified(int nLanguage);

// The program update offer: eleven "%s" placeholders, in this order in every language: product title, product
// title, major, minor, build suffix, YES caption, NO caption, product title, and this program's major, minor and
// build suffix.
std::string GetTextUpdateOfferTemplate(int nLanguage);
// The status line while the welcome page asks the server for a newer program.
std::string GetTextCheckingProgramUpdate(int nLanguage);
std::string GetTextDownloadingUpdateFile(int nLanguage);
std::string GetTextUpdateFileDownloaded(int nLanguage);

// The new-firmware notice.
std::string GetTextNewFirmwareAvailable(int nLanguage);
std::string GetTextCurrentVersion(int nLanguage);
std::string GetTextNewVersion(int nLanguage);

}  // namespace zt::text
