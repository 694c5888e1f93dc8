#pragma once
#include <functional>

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

    virtual void ActivatePage();
    int IsModified() const;
    int HasChanges() const { return IsModified() ? 1 : 0; }
    // Writes the working copy to the device, then hands over to recognition, which reads it back; false (told to
    // the user, who is taken to the welcome page) when the write failed.
    bool SaveToDevice();
    void DiscardChanges();

    device::CDeviceData& WorkingCopy() { return m_dataWorking; }
    const device::CDeviceData& DefaultsCopy() const { return m_dataDefaults; }

    // Writes a record's settings to the connected device; true on success.
    using SettingsWriter = std::function<bool(const device::CDeviceData&)>;
    void SetWriter(SettingsWriter writer) { m_writer = std::move(writer); }

  protected:
    device::CDeviceData m_dataWorking;
    device::CDeviceData m_dataDefaults;
    // Until the device link can write settings, every write fails.
    SettingsWriter m_writer = [](const device::CDeviceData&) { return false; };
};

}  // namespace zt::ui
