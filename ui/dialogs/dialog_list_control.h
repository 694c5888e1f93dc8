#pragma once
#include <QDialog>
#include <QPushButton>

#include "ui/settings_list/config_list_ctrl.h"

namespace zt::ui {

class CTovixDlg;

// A modal dialog with a settings list over the device-setting page's working record, and Default, Cancel, SAVE
// and Close buttons.
class CDialogListControl : public QDialog {
    Q_OBJECT
  public:
    explicit CDialogListControl(CTovixDlg& mainDlg);

    void UpdateTexts();
    void SetColumnWidths();

    QPushButton m_btnDefault;
    QPushButton m_btnCancel;
    QPushButton m_btnSave;
    QPushButton m_btnClose;
    CConfigListCtrl m_lstSettings;

    void OnClose();
    void OnSave();
    void OnDefault();
    void OnRevert();

  private:
    CTovixDlg& m_mainDlg;
};

}  // namespace zt::ui
