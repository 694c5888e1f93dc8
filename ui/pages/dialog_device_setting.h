#pragma once
#include "core/app/pages.h"
#include "ui/pages/settings_page.h"
#include "ui/settings_list/config_list_ctrl.h"

namespace zt::ui {

// Page 5, the device's basic settings.
class CDialogDeviceSetting : public CSettingsPageBase {
    Q_OBJECT
  public:
    explicit CDialogDeviceSetting(CTovixDlg& mainDlg);

    CConfigListCtrl m_lstSettings;
    // 1 while a drop-down cell of the settings list has its pop-up open.
    int m_bDropDownOpen = 0;

    void ActivatePage() override;
    void InitFonts();
    // Places the page's controls and fills the settings list for the product.
    void LayoutControls();
    void BuildSettingList();

  private:
    settings::LayoutContext LayoutContext() const;
};

}  // namespace zt::ui
