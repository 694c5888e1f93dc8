#pragma once
#include <functional>

#include "core/app/settings_writer.h"
#include "core/device/device_data.h"
#include "ui/pages/page_base.h"

namespace zt::ui {

// What pages 5, 6 and 7 share: a working copy the user edits and the product's defaults, and the frame of the
// save: the busy state and status line around the page's writer, and the two endings.
class CSettingsPageBase : public CPageDialog {
    Q_OBJECT
  public:
    using CPageDialog::CPageDialog;

    // The page the navigation is heading for while this page has unsaved changes; 0 after every entry.
    int m_nNextPage = 0;

    virtual void ActivatePage();
    int IsModified() const;
    int HasChanges() const { return IsModified() ? 1 : 0; }
    // Writes the working copy to the device (BeginSave, the page's writer, then EndSaveSuccess or
    // EndSaveFailure); runs to its end: after a success recognition has read the device back and the wizard has
    // moved on, after a failure the user was told and the wizard is on the welcome page. Returns whether the write
    // succeeded.
    bool SaveToDevice();
    void DiscardChanges();

    device::CDeviceData& WorkingCopy() { return m_dataWorking; }
    const device::CDeviceData& DefaultsCopy() const { return m_dataDefaults; }

    // Writes a record's settings to the connected device; true on success. Page 5 writes its basic settings
    // (app::WriteBasicSettings); pages 6 and 7 set theirs.
    using SettingsWriter = std::function<bool(const device::CDeviceData&)>;
    void SetWriter(SettingsWriter writer) { m_writer = std::move(writer); }

    // The steps of the save that writers share.
    // The in-progress status in every language, the window busy and the page's controls disabled.
    void BeginSave();
    // Runs fn with the world a write needs, its waits keeping the window painting; fn's result.
    bool RunWithWriterContext(const std::function<bool(app::SettingsWriterContext&)>& fn);
    // The window no longer busy, the working copy taken into the main window's record (versions kept), then
    // recognition reads the device back and goes on to the page the user was heading for, or back to this one.
    void EndSaveSuccess();
    // The working copy back to the main window's record, the failure in the status line and a message box, then
    // the welcome page.
    void EndSaveFailure();
    // CANCEL's work without its busy guard: the working copy becomes the main window's record again (versions
    // kept) and the page shows it.
    virtual void RevertToDeviceRecord();

  protected:
    device::CDeviceData m_dataWorking;
    device::CDeviceData m_dataDefaults;
    SettingsWriter m_writer = [this](const device::CDeviceData& edited) { return WriteWithDefaultWriter(edited); };

  private:
    bool WriteWithDefaultWriter(const device::CDeviceData& edited);
};

}  // namespace zt::ui
