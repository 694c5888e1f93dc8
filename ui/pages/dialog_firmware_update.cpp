#include "ui/pages/dialog_firmware_update.h"

#include "ui/tovix_dlg.h"

namespace zt::ui {

void CDialogFirmwareUpdate::ActivatePage() {
    if (CTovixDlg* dlg = GetMainDlg()) {
        dlg->state().m_nProgress = -1;
        dlg->RefreshControls();
    }
    UpdateControlTexts();
}

void CDialogFirmwareUpdate::StartUpdate() {}

}  // namespace zt::ui
