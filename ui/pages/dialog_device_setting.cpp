#include "ui/pages/dialog_device_setting.h"

namespace zt::ui {

CDialogDeviceSetting::CDialogDeviceSetting(CTovixDlg& mainDlg) : CSettingsPageBase(5, mainDlg), m_lstSettings(this) {
    m_lstSettings.setObjectName(QStringLiteral("settingsList"));
    m_lstSettings.hide();
}

void CDialogDeviceSetting::InitFonts() {
    QFont f = font();
    f.setBold(true);
    m_lstSettings.setFont(f);
}

void CDialogDeviceSetting::LayoutControls() { m_lstSettings.setGeometry(rect().adjusted(4, 4, -4, -40)); }

}  // namespace zt::ui
