#include "ui/pages/dialog_firmware_restore.h"

#include "core/settings/backup_rows.h"
#include "ui/tovix_dlg.h"

namespace zt::ui {

CDialogFirmwareRestore::CDialogFirmwareRestore(CTovixDlg& mainDlg)
    : CPageDialog(app::kRestorePage, mainDlg), m_lstBackup(this) {
    m_lstBackup.setObjectName(QStringLiteral("backupList"));
    m_lstBackup.SetReadOnly(true);
    m_lstBackup.InsertColumn(0, QString(), 0, 322);
    m_lstBackup.InsertColumn(1, QString(), 0, 11);
    m_lstBackup.InsertColumn(2, QString(), 0, 177);
    m_lstBackup.hide();
}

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

int CDialogFirmwareRestore::CurrentEntryKind() const {
    if (m_nEntrySel < 0 || m_nEntrySel >= m_nEntryCount || m_nEntrySel >= int(m_anEntryKind.size())) return 0;
    return m_anEntryKind[std::size_t(m_nEntrySel)];
}

void CDialogFirmwareRestore::FillBackupSettingsList() {
    const auto& s = GetMainDlg()->state();
    settings::BackupContext ctx;
    ctx.productId = s.m_nProductId;
    ctx.backup = &m_dataBackup;
    ctx.connected = &s.m_data;
    ctx.fmRadioState = s.m_nFmRadioState;
    const int kind = CurrentEntryKind();
    FillBackupList(m_lstBackup, settings::BackupLines(ctx, kind, s.m_nLanguage));
    if (kind != text::kSettingPageBasic) m_lstBackup.hide();
}

void CDialogFirmwareRestore::StartRestore() {}
void CDialogFirmwareRestore::FillBackupLabels() {}

void CDialogFirmwareRestore::UpdatePage() {
    UpdateControlTexts();
    if (!m_bArchiveRead) {
        m_lstBackup.hide();
        return;
    }
    FillBackupSettingsList();
    m_lstBackup.hide();
    if (m_bRestoreAvailable && m_lstBackup.GetItemCount()) m_lstBackup.show();
}

}  // namespace zt::ui
