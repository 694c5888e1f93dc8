#pragma once
// General-purpose texts: button captions, answers, device button names, short error and hint texts, the date
// pattern, the product title and the main window's device captions. Every getter takes the UI language index and
// gives English for 0 and for any index outside 1..12.
#include <string>

#include "core/text/localized.h"

namespace zt::text {

// The two-line caption beside the device picture. The two lines of a pair read as one phrase, split where the
// language needs it. Readers index them with a language 0..12.
extern const LocalizedTextTable NoDeviceCaptionTable;  // first line, no device recognized
extern const LocalizedTextTable RecognizedCaptionTable;  // second line, no device recognized
extern const LocalizedTextTable FirmwareCaptionTable;  // first line, device in firmware-management mode
extern const LocalizedTextTable ManagementCaptionTable;  // second line, device in firmware-management mode

std::string GetTextManagerLanguage(int nLanguage);
std::string GetTextOk(int nLanguage);
std::string GetTextSendEmail(int nLanguage);
std::string GetTextCancel(int nLanguage);
std::string GetTextYes(int nLanguage);
std::string GetTextNo(int nLanguage);
std::string GetTextBack(int nLanguage);
std::string GetTextNext(int nLanguage);
std::string GetTextNewDevice(int nLanguage);
std::string GetTextUpdate(int nLanguage);
std::string GetTextRestore(int nLanguage);

// Button names for the press-and-hold prompts. French names carry their article ("le Bouton [+]"); Russian names
// are in the accusative, as they stand after "Нажмите и удерживайте"; German, Italian and Spanish names take the
// article of the prompt ("die", "il", "el").
std::string GetTextJogDial(int nLanguage);
std::string GetTextPhoneButton(int nLanguage);
std::string GetTextCenterButton(int nLanguage);
std::string GetTextPlusButton(int nLanguage);
std::string GetTextMinusButton(int nLanguage);
std::string GetTextLeftButton(int nLanguage);
std::string GetTextRightButton(int nLanguage);
std::string GetTextPttButton(int nLanguage);
std::string GetTextPairingButton(int nLanguage);

std::string GetTextCannotOpenUsb(int nLanguage);
std::string GetTextFirmwareManagementMode(int nLanguage);
std::string GetTextCheckSdCard(int nLanguage);
std::string GetTextTryAgain(int nLanguage);
std::string GetTextCameraUpdateFailed(int nLanguage);
std::string GetTextNotRecognizedDevice(int nLanguage);
// The word alone, lower case, for composed messages ("download the previous firmware file"): Russian, Czech and
// Polish give the genitive that such a phrase needs.
std::string GetTextFirmwareWord(int nLanguage);
// A strftime pattern: month first, day first or year first by language.
std::string GetTextDateTimeFormat(int nLanguage);
std::string GetTextEnable(int nLanguage);
std::string GetTextDisable(int nLanguage);
std::string GetTextEnabled(int nLanguage);
std::string GetTextDisabled(int nLanguage);
std::string GetTextSeconds(int nLanguage);
// Two lines, each ending in a line feed.
std::string GetTextWrongDeviceConnected(int nLanguage);
std::string GetTextVersion(int nLanguage);
// The years and the rights holder; the same in every language.
std::string GetRightsLineText(int nLanguage);
// "Zarn Tessivar" in every language.
std::string GetProductTitle(int nLanguage);

}  // namespace zt::text
