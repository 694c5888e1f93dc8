#pragma once
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "core/window/pages.h"
#include "ui/pages/settings_page.h"
#include "ui/support/text_fit.h"

namespace zt::ui {

// Page 7, speed dial: the three numbers the headset dials on a speed-dial command, each at most 20 of the
// characters "0123456789#*+".
class CDialogDeviceSettingSpeedDial : public CSettingsPageBase {
    Q_OBJECT
  public:
    explicit CDialogDeviceSettingSpeedDial(CTovixDlg& mainDlg);

    void ActivatePage() override;
    void UpdateControlTexts() override;
    // Each edit shows the working copy's number.
    void ShowNumbers();

    // The text of edit i changed (by the user or the program): refused characters and those past the twentieth
    // are dropped at once.
    void OnNumberChange(int i);
    // DEFAULT empties the numbers (ignored while busy); CANCEL restores the device's numbers at once.
    void OnDefault();
    void OnCancelChanges();
    // The failure ending of a save: CANCEL's work while the window is still busy.
    void RevertToDeviceRecord() override { OnCancelChanges(); }

    QPushButton m_btnDefault;  // 1172
    QPushButton m_btnCancel;  // 1173
    std::array<CFittedLabel*, 3> m_stcLabel{};  // 1174, 1176, 1178
    std::array<QLineEdit*, 3> m_edtNumber{};  // 1175, 1177, 1179

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zt::ui
