#include "ui/pages/dialog_firmware_restore.h"

#include "ui/tovix_dlg.h"

namespace zt::ui {

void CDialogFirmwareRestore::ActivatePage(int) {
    m_nEntryCount = 0;
    m_nEntrySel = 0;
    if (CTovixDlg* dlg = GetMainDlg()) {
        dlg->state().m_bListOpen = 0;
        dlg->state().m_nProgress = -1;
        dlg->RefreshControls();
    }
    UpdatePage();
}

void CDialogFirmwareRestore::StartRestore() {}
void CDialogFirmwareRestore::FillBackupLabels() {}
void CDialogFirmwareRestore::UpdatePage() { UpdateControlTexts(); }

}  // namespace zt::ui
