#include "ui/pages/settings_page.h"

#include "ui/tovix_dlg.h"

namespace zt::ui {

void CSettingsPageBase::ActivatePage() {
    CTovixDlg* dlg = GetMainDlg();
    m_dataWorking = dlg->state().m_data;
    m_dataDefaults = dlg->state().m_data;
    dlg->state().m_nSettingPageSel = std::max(0, dlg->FindSettingPageIndex(PageNumber()));
    dlg->state().m_nProgress = -1;
    UpdateControlTexts();
}

int CSettingsPageBase::IsModified() const { return 0; }

void CSettingsPageBase::SaveToDevice() {}

void CSettingsPageBase::DiscardChanges() {
    CTovixDlg* dlg = GetMainDlg();
    m_dataWorking = dlg->state().m_data;
    const int target = m_nNextPage > 100 ? m_nNextPage - 100 : m_nNextPage;
    dlg->state().m_nPage = m_nNextPage;
    dlg->GoToPage(target);
}

}  // namespace zt::ui
