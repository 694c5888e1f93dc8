#pragma once
// The main window's own texts: the settings pages' ACTION caption, the leave question, the menu and tooltip
// texts, the press-and-hold prompts and the backup-failure notice. Language 1..12 gives that language, any other
// index English.
#include <string>

namespace zt::text {

std::string GetTextSave(int nLanguage);
// "Would you like to save DEVICE SETTING changes?" in the language.
std::string GetTextSaveChangesPrompt(int nLanguage);
std::string GetTextAbout(int nLanguage);
std::string GetTextOnlineHelp(int nLanguage);
// The box shown when no program on this computer opened a web or e-mail address; %s is the address, shown so
// that the user can copy it.
std::string GetTextCannotOpenAddress(int nLanguage);
std::string GetTextDiagnosticLog(int nLanguage);
std::string GetTextClose(int nLanguage);
std::string GetTextCloseCaps(int nLanguage);
// Told when the window is asked to close while it is busy (an update, a restore, a recognition).
std::string GetTextWaitBeforeClosing(int nLanguage);
std::string GetTextRecognizing(int nLanguage);
std::string GetTextInstallingDriver(int nLanguage);
// The press-and-hold prompts with the button names of the product.
std::string GetTextPressAndHold(int nLanguage, int nProductId);
std::string GetTextPressAndHoldTwo(int nLanguage, int nProductId);
// The notice shown when the settings backup before an update failed; webSiteUrl is the maker's site (a
// setting), to which the Spanish, German and French texts add "/es", "/de" and "/fr".
std::string GetTextBackupFailed(int nLanguage, const std::string& webSiteUrl);

}  // namespace zt::text
