#include "ui/pages/dialog_firmware_update.h"

#include "core/app/pages.h"
#include "ui/tovix_dlg.h"

namespace zt::ui {

CDialogFirmwareUpdate::CDialogFirmwareUpdate(CTovixDlg& mainDlg)
    : CPageDialog(app::kFirmwareUpdatePage, mainDlg),
      m_edtFirmwarePath(this),
      m_stcInstruction(this),
      m_cmbVoicePromptLanguage(this) {
    m_cmbVoicePromptLanguage.setObjectName(QStringLiteral("voicePromptLanguage"));
    m_cmbVoicePromptLanguage.hide();
    m_edtFirmwarePath.setObjectName(QStringLiteral("firmwarePath"));
    m_edtFirmwarePath.hide();
    m_stcInstruction.setObjectName(QStringLiteral("instruction"));
}

void CDialogFirmwareUpdate::ActivatePage() {
    CTovixDlg& dlg = *GetMainDlg();
    dlg.state().m_nProgress = -1;
    dlg.RefreshControls();
    UpdateControlTexts();
}

void CDialogFirmwareUpdate::StartUpdate() {}

void CDialogFirmwareUpdate::RestartUpdate() {}

}  // namespace zt::ui
