#pragma once
#include "core/device/device_data.h"
#include "ui/pages/page_base.h"

namespace zt::ui {

// What pages 5, 6 and 7 share: a working copy the user edits and the product's defaults.
class CSettingsPageBase : public CPageDialog {
    Q_OBJECT
public:
    using CPageDialog::CPageDialog;

    // The page the navigation is heading for while this page has unsaved changes; 0 after every entry.
    int m_nNextPage = 0;

    void ActivatePage();
    int IsModified() const;
    int HasChanges() const { return IsModified() ? 1 : 0; }
    void SaveToDevice();
    void DiscardChanges();

protected:
    device::CDeviceData m_dataWorking;
    device::CDeviceData m_dataDefaults;
};

}  // namespace zt::ui
