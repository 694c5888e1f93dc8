#pragma once
#include <array>

#include "core/app/pages.h"
#include "core/device/device_data.h"
#include "core/firmware/firmware_status.h"
#include "ui/pages/page_base.h"
#include "ui/settings_list/config_list_ctrl.h"

namespace zt::ui {

// Page 4, firmware restore.
class CDialogFirmwareRestore : public CPageDialog {
    Q_OBJECT
  public:
    explicit CDialogFirmwareRestore(CTovixDlg& mainDlg);

    // The entries of the settings backup archive: 1 basic settings, 2 speed dial, 3 FM radio.
    int m_nEntryCount = 0;
    std::array<int, 3> m_anEntryKind{};
    int m_nEntrySel = 0;
    // The backed-up firmware was found on the server: ACTION and the entry selectors work.
    int m_bRestoreAvailable = 0;
    // The settings backup archive has been read into m_dataBackup.
    int m_bArchiveRead = 0;
    device::CDeviceData m_dataBackup;
    // The status record of a restore: the update page's dispatcher, transfer and timers use it while this page is
    // the main window's page.
    firmware::CFirmwareStatus m_status;
    // The backed-up basic settings, read-only: name, ":" and value.
    CConfigListCtrl m_lstBackup;

    void ActivatePage(int bShowStatus);
    void StartRestore();
    void FillBackupLabels();
    // Fills the backup list with the rows of the connected product for the backup record; on a sub-page other
    // than the basic settings the list is hidden and empty.
    void FillBackupSettingsList();
    void UpdatePage();

  private:
    int CurrentEntryKind() const;
};

}  // namespace zt::ui
