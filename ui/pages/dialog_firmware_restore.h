#pragma once
#include <array>
#include "core/app/pages.h"

#include "ui/pages/page_base.h"

namespace zt::ui {

// Page 4, firmware restore.
class CDialogFirmwareRestore : public CPageDialog {
    Q_OBJECT
  public:
    explicit CDialogFirmwareRestore(CTovixDlg& mainDlg) : CPageDialog(app::kRestorePage, mainDlg) {}

    // The entries of the settings backup archive: 1 basic settings, 2 speed dial, 3 FM radio.
    int m_nEntryCount = 0;
    std::array<int, 3> m_anEntryKind{};
    int m_nEntrySel = 0;
    // The backed-up firmware was found on the server: ACTION and the entry selectors work.
    int m_bRestoreAvailable = 0;

    void ActivatePage(int bShowStatus);
    void StartRestore();
    void FillBackupLabels();
    void UpdatePage();
};

}  // namespace zt::ui
