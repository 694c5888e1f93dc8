#pragma once
// Page titles and the status-line texts of the wizard's pages (1 welcome, 2 recognition, 3 firmware update,
// 4 firmware restore, 5..7 settings pages). A language outside 1..12 gives English.
#include <string>

#include "core/text/localized.h"

namespace zt::text {

// The title of pages 1..7 (5, 6 and 7 share one); "MODE NOT AVAILABLE" in every language for any other page.
std::string GetTextPageTitle(int nPage, int nLanguage);

// The ready text: page 1 asks for the NEXT button, the other pages name their title; pages 3 and 4 add that no
// backup can be made when nUsbProductId is in firmware-management mode (see support::InFirmwareManagementMode). Empty for other pages.
std::string GetStatusReady(int nPage, int nUsbProductId, int nLanguage);
// Pages 1..7; empty for any other page. nUsbProductId is not read.
std::string GetStatusInProgress(int nPage, int nUsbProductId, int nLanguage);
// Pages 1..7; empty for any other page. Pages 1 ("%s selected. %s") and 2 ("... %s") are templates that the
// caller fills. nUsbProductId is not read.
std::string GetStatusSuccess(int nPage, int nUsbProductId, int nLanguage);
// Pages 2..7; empty for page 1 and any other page. nUsbProductId is not read.
std::string GetStatusFailure(int nPage, int nUsbProductId, int nLanguage);

std::string GetTextCannotMakeBackup(int nLanguage);
std::string GetTextFirmwareNotSupportedWujarnUzamel(int nLanguage);

}  // namespace zt::text
