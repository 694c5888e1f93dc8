/*
 * Pairs the name of each listed text function with its address in one constant table, so that a
 * caller can walk through the functions or find one by its name. The table is private to this file
 * and is reached as a read-only span. Nothing is called or formatted here; whoever takes an entry
 * from the span decides when to call its function.
 */
#include "core/text/catalogue.h"

#include "core/text/text.h"

namespace zt::text {

namespace {

// Writes the identifier once and uses it both as string and as address, so the two cannot drift
// apart: ZT_ENTRY(GetTextOk) becomes { "GetTextOk", &GetTextOk }. Renaming a function therefore
// changes its name in the table too, which matters to code that looks entries up by name.
#define ZT_ENTRY(Name) \
    { #Name, &Name }

// The list is kept by hand: a new text function is missing from the catalogue until it gets a line
// here, and the compiler does not notice. A line whose function is gone does stop the build. Being
// constexpr, the table is ready before any code runs, static initialisers included.
constexpr TextGetterEntry kCatalogue[] = {
    ZT_ENTRY(GetTextManagerLanguage),
    ZT_ENTRY(GetTextWaitBeforeClosing),
    ZT_ENTRY(GetTextOk),
    ZT_ENTRY(GetTextSendEmail),
    ZT_ENTRY(GetTextCancel),
    ZT_ENTRY(GetTextYes),
    ZT_ENTRY(GetTextNo),
    ZT_ENTRY(GetTextBack),
    ZT_ENTRY(GetTextNext),
    ZT_ENTRY(GetTextNewDevice),
    ZT_ENTRY(GetTextUpdate),
    ZT_ENTRY(GetTextRestore),
    ZT_ENTRY(GetTextJogDial),
    ZT_ENTRY(GetTextPhoneButton),
    ZT_ENTRY(GetTextCenterButton),
    ZT_ENTRY(GetTextPlusButton),
    ZT_ENTRY(GetTextMinusButton),
    ZT_ENTRY(GetTextLeftButton),
    ZT_ENTRY(GetTextRightButton),
    ZT_ENTRY(GetTextPttButton),
    ZT_ENTRY(GetTextPairingButton),
    ZT_ENTRY(GetTextCannotOpenUsb),
    ZT_ENTRY(GetTextCannotOpenAddress),
    ZT_ENTRY(GetTextFirmwareManagementMode),
    ZT_ENTRY(GetTextCheckSdCard),
    ZT_ENTRY(GetTextTryAgain),
    ZT_ENTRY(GetTextCameraUpdateFailed),
    ZT_ENTRY(GetTextNotRecognizedDevice),
    ZT_ENTRY(GetTextFirmwareWord),
    ZT_ENTRY(GetTextDateTimeFormat),
    ZT_ENTRY(GetTextEnable),
    ZT_ENTRY(GetTextDisable),
    ZT_ENTRY(GetTextEnabled),
    ZT_ENTRY(GetTextDisabled),
    ZT_ENTRY(GetTextSeconds),
    ZT_ENTRY(GetTextWrongDeviceConnected),
    ZT_ENTRY(GetTextVersion),
    ZT_ENTRY(GetRightsLineText),
    ZT_ENTRY(GetProductTitle),
    ZT_ENTRY(GetTextCannotMakeBackup),
    ZT_ENTRY(GetTextFirmwareNotSupportedWujarnUzamel),
    ZT_ENTRY(GetTextNoBackupFirmware),
    ZT_ENTRY(GetTextNoBackupFirmwareOnServer),
    ZT_ENTRY(GetTextCheckingFirmware),
    ZT_ENTRY(GetTextCheckingBackupFirmware),
    ZT_ENTRY(GetTextCannotGetStatus),
    ZT_ENTRY(GetTextFirmwareCorrupted),
    ZT_ENTRY(GetTextFirmwareNotFor),
    ZT_ENTRY(GetTextWithoutBackupFirmware),
    ZT_ENTRY(GetTextAboutToMakeBackupFirmware),
    ZT_ENTRY(GetTextAboutToDownloadLatest),
    ZT_ENTRY(GetTextAboutToDownloadBackup),
    ZT_ENTRY(GetTextCannotGetDevice),
    ZT_ENTRY(GetTextFailedToDownloadLatest),
    ZT_ENTRY(GetTextUsbNotMatch),
    ZT_ENTRY(GetTextCannotUpdateFirmware),
    ZT_ENTRY(GetTextPreviousOperationNotEnded),
    ZT_ENTRY(GetTextPressButton),
    ZT_ENTRY(FormatTextPressRestoreButton),
    ZT_ENTRY(FormatTextPressUpdateButton),
    ZT_ENTRY(FormatTextAfterVoicePromptLanguage),
    ZT_ENTRY(GetTextBrowse),
    ZT_ENTRY(GetTextDownload),
    ZT_ENTRY(GetTextLatestVersion),
    ZT_ENTRY(GetTextFirmwareToUpdate),
    ZT_ENTRY(GetTextFirmwareFileFilter),
    ZT_ENTRY(GetTextFirmwareFiles),
    ZT_ENTRY(GetTextVoicePromptSteps),
    ZT_ENTRY(GetTextClearPairingAdvice),
    ZT_ENTRY(GetTextJorvaReconnectSteps),
    ZT_ENTRY(GetTextPowerCycleQivo),
};

#undef ZT_ENTRY

}  // namespace

// The span takes its length from the array, so a new entry needs no count changed. It points at
// static storage and stays valid for the whole run; callers get the entries in the order above,
// without a copy.
std::span<const TextGetterEntry> TextGetterCatalogue() { return kCatalogue; }

}  // namespace zt::text
