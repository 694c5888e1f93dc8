#pragma once
#include "core/app/pages.h"
#include "ui/pages/settings_page.h"

namespace zt::ui {

// Page 7, speed dial.
class CDialogDeviceSettingSpeedDial : public CSettingsPageBase {
    Q_OBJECT
  public:
    explicit CDialogDeviceSettingSpeedDial(CTovixDlg& mainDlg) : CSettingsPageBase(app::kSpeedDialPage, mainDlg) {}
};

}  // namespace zt::ui
