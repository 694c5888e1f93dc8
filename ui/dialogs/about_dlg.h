#pragma once
// The About box: the maker's logo, the product title with the program version, the rights line, OK and Online Help.
#include <QLabel>
#include <QPushButton>

#include "ui/dialogs/dialog_host.h"
#include "ui/dialogs/prompt_dialog.h"

namespace zt::ui {

class CAboutDlg : public CPromptDialog {
    Q_OBJECT
  public:
    // Command of the Online Help button.
    static constexpr int ID_HELP = 57670;

    explicit CAboutDlg(IDialogHost& host, QWidget* parent = nullptr);

    // IDOK and IDCANCEL close the box; ID_HELP opens the online help and leaves it open.
    void OnCommand(int nId) override;
    QString PromptText() const override;

  protected:
    void OnInitDialog() override;

  private:
    void OnOnlineHelp();

    IDialogHost& m_host;
    QLabel m_stcTitle;
    QLabel m_stcRights;
    QPushButton m_btnOk;
    QPushButton m_btnOnlineHelp;
    QLabel m_stcLogo;
};

}  // namespace zt::ui
