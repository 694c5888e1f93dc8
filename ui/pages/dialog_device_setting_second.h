#pragma once
#include "core/app/pages.h"
#include "ui/pages/settings_page.h"

namespace zt::ui {

// Page 6, FM radio presets.
class CDialogDeviceSettingSecond : public CSettingsPageBase {
    Q_OBJECT
  public:
    explicit CDialogDeviceSettingSecond(CTovixDlg& mainDlg) : CSettingsPageBase(app::kFmRadioPage, mainDlg) {}
};

}  // namespace zt::ui
