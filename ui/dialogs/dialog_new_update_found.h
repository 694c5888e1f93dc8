#pragma once
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "ui/dialogs/prompt_dialog.h"

namespace zt::ui {

class CTovixDlg;

// Asks whether to download and install the newer firmware that the firmware update page found, showing both
// versions and, when the firmware comes in several voice-prompt languages, the language to install. YES hands the
// chosen language back to the page's own list.
class CDialogNewUpdateFound : public CPromptDialog {
    Q_OBJECT
  public:
    explicit CDialogNewUpdateFound(CTovixDlg& mainDlg);

    void OnCommand(int nId) override;
    QString PromptText() const override { return m_stcQuestion.text(); }

    QLabel m_stcPicture;
    QLabel m_stcQuestion;
    QLabel m_stcCurrentLabel;
    QLabel m_stcNewLabel;
    QLabel m_stcCurrentVersion;
    QLabel m_stcNewVersion;
    QComboBox m_cmbVoicePrompt;
    QLabel m_stcVoicePromptLabel;
    QPushButton m_btnYes;
    QPushButton m_btnNo;

  protected:
    void OnInitDialog() override;

  private:
    CTovixDlg& m_mainDlg;
};

}  // namespace zt::ui
