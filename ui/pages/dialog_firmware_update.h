#pragma once
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "core/app/new_update_notice.h"
#include "ui/pages/page_base.h"

namespace zt::ui {

// Page 3, firmware update.
class CDialogFirmwareUpdate : public CPageDialog {
    Q_OBJECT
  public:
    explicit CDialogFirmwareUpdate(CTovixDlg& mainDlg);
    void ActivatePage();
    void StartUpdate();
    // Starts the update again from its dispatch step through the chip vendor's DFU path.
    void RestartUpdate();

    // The firmware file chosen (edit 1028); ACTION needs one.
    QLineEdit m_edtFirmwarePath;
    // The instruction text (1207), hidden while a progress value is shown.
    QLabel m_stcInstruction;
    // The voice-prompt languages of the newest firmware (list 1032); the selection is the one to install.
    QComboBox m_cmbVoicePromptLanguage;
    // The newest firmware found on the server.
    app::NoticeVersion m_serverVersion;
};

}  // namespace zt::ui
