#include "ui/pages/settings_page.h"

#include "core/app/pages.h"
#include "core/text/general_texts.h"
#include "core/text/status_texts.h"
#include "ui/tovix_dlg.h"

namespace zt::ui {

void CSettingsPageBase::ActivatePage() {
    CTovixDlg* dlg = GetMainDlg();
    const auto& data = dlg->state().m_data;
    m_dataWorking.Copy(data, true);
    switch (PageNumber()) {
        case app::kSettingsPage: m_dataDefaults.CopyWithCapabilities(data); break;
        case app::kFmRadioPage: m_dataDefaults.CopyWithFmRadioDefaults(data); break;
        default: m_dataDefaults.CopyWithoutSpeedDials(data); break;
    }
    dlg->state().m_nSettingPageSel = dlg->FindSettingPageIndex(PageNumber());
    dlg->state().m_nProgress = -1;
    UpdateControlTexts();
}

int CSettingsPageBase::IsModified() const {
    const auto& data = GetMainDlg()->state().m_data;
    if (PageNumber() == app::kSpeedDialPage) return data.m_strSpeedDial != m_dataWorking.m_strSpeedDial ? 1 : 0;
    return data.IsChanged(m_dataWorking, PageNumber() == app::kFmRadioPage) ? 1 : 0;
}

bool CSettingsPageBase::SaveToDevice() {
    CTovixDlg* dlg = GetMainDlg();
    auto& state = dlg->state();
    state.m_bBusy = 1;
    dlg->ShowStatus(dlg->BuildStatusInProgress(), false);
    dlg->RefreshControls();
    const bool written = m_writer(m_dataWorking);
    state.m_bBusy = 0;
    if (!written) {
        dlg->ShowStatus(dlg->BuildStatusFailure(), true);
        dlg->RefreshControls();
        app::MessageBoxRequest failure;
        failure.text = dlg->GetStatusText();
        failure.picture = 1;
        failure.okCaption = text::GetTextOk(state.m_nLanguage);
        dlg->ShowMessageBox(failure);
        // Back to the start, without asking again about the changes the device did not take.
        m_dataWorking.Copy(state.m_data, false);
        dlg->GoToWelcome();
        return false;
    }
    state.m_data.Copy(m_dataWorking, false);
    dlg->GoToRecognition(0, nullptr, m_nNextPage == 0 ? static_cast<int>(state.m_nPage) : m_nNextPage + 100);
    return true;
}

void CSettingsPageBase::DiscardChanges() {
    CTovixDlg* dlg = GetMainDlg();
    m_dataWorking.Copy(dlg->state().m_data, false);
    const int target = m_nNextPage > 100 ? m_nNextPage - 100 : m_nNextPage;
    dlg->state().m_nPage = m_nNextPage;
    dlg->GoToPage(target);
}

}  // namespace zt::ui
