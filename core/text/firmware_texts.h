#pragma once
// Texts of the firmware update and restore pages: status phrases and failure details of the update paths, the
// captions and instructions of the update page. Every getter takes the UI language index and gives English for 0
// and for any index outside 1..12. The two server failures ("Cannot connect to the server", "Cannot open file")
// are the download texts of update_texts.h.
#include <string>

namespace zt::text {

std::string GetTextNoBackupFirmware(int nLanguage);
std::string GetTextNoBackupFirmwareOnServer(int nLanguage);
std::string GetTextCheckingFirmware(int nLanguage);
std::string GetTextCheckingBackupFirmware(int nLanguage);
std::string GetTextCannotGetStatus(int nLanguage);
std::string GetTextFirmwareCorrupted(int nLanguage);
// "Firmware not for %s": the template that the firmware layer fills with the product's display name.
std::string GetTextFirmwareNotFor(int nLanguage);
// Lower-case phrases that follow an in-progress text.
std::string GetTextWithoutBackupFirmware(int nLanguage);
std::string GetTextAboutToMakeBackupFirmware(int nLanguage);
std::string GetTextAboutToDownloadLatest(int nLanguage);
std::string GetTextAboutToDownloadBackup(int nLanguage);
std::string GetTextCannotGetDevice(int nLanguage);
std::string GetTextFailedToDownloadLatest(int nLanguage);
std::string GetTextUsbNotMatch(int nLanguage);
std::string GetTextCannotUpdateFirmware(int nLanguage);
// An update asked for while a worker of the previous one still has the device or its card.
std::string GetTextPreviousOperationNotEnded(int nLanguage);

// "Press the [%s] button", %s a button caption.
std::string GetTextPressButton(int nLanguage);
// The same, filled with the RESTORE or UPDATE caption of the language.
std::string FormatTextPressRestoreButton(int nLanguage);
std::string FormatTextPressUpdateButton(int nLanguage);
// The restore prompt when several voice-prompt languages are offered: FormatTextPressRestoreButton nested in
// "%s after selecting voice prompt language".
std::string FormatTextAfterVoicePromptLanguage(int nLanguage);

// Captions of the update page.
std::string GetTextBrowse(int nLanguage);
std::string GetTextDownload(int nLanguage);  // Italian keeps the English caption
std::string GetTextLatestVersion(int nLanguage);
std::string GetTextFirmwareToUpdate(int nLanguage);
// The file filter of the save dialog, the same in every language.
std::string GetTextFirmwareFileFilter(int nLanguage);
// What the file dialogs that choose a firmware container call their filter, in the language.
std::string GetTextFirmwareFiles(int nLanguage);
// The three steps beside the voice-prompt list; continuation lines are indented by four spaces.
std::string GetTextVoicePromptSteps(int nLanguage);
// Success boxes: the advice after some updates, the reconnect steps of the JORVA camera (one line feed after each
// step), and "%s.\n..." for the QIVO, %s the success text.
std::string GetTextClearPairingAdvice(int nLanguage);
std::string GetTextJorvaReconnectSteps(int nLanguage);
std::string GetTextPowerCycleQivo(int nLanguage);
// ACTION on the update page found the chosen container sound, but this version does not transfer firmware yet.
std::string GetTextFirmwareUpdateNotYet(int nLanguage);
// The CAN step of the two-module unit: more than one USB serial bridge could be the unit's.
std::string GetTextSeveralSerialBridges(int nLanguage);
// The success box of an update after which the device could not be given its voice-prompt language.
std::string GetTextVoicePromptLanguageNotSet(int nLanguage);

}  // namespace zt::text
