#include "ui/pages/settings_page.h"

#include "core/app/page_settings_writers.h"
#include "core/text/general_texts.h"
#include "core/text/localized.h"
#include "core/text/status_texts.h"
#include "core/window/pages.h"
#include "ui/support/event_loop_waits.h"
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
    BeginSave();
    const bool written = m_writer(m_dataWorking);
    if (written) EndSaveSuccess();
    else EndSaveFailure();
    return written;
}

void CSettingsPageBase::BeginSave() {
    CTovixDlg* dlg = GetMainDlg();
    dlg->ShowStatus(dlg->BuildStatusInProgress(), false);
    dlg->state().m_bBusy = 1;
    dlg->RefreshControls();
    UpdateControlTexts();
}

bool CSettingsPageBase::RunWithWriterContext(const std::function<bool(app::SettingsWriterContext&)>& fn) {
    CTovixDlg* dlg = GetMainDlg();
    const platform::Platform& world = dlg->platform();
    // The window keeps painting while the device is waited for.
    EventLoopClock clock(world.clock);
    EventLoopHid hid(world.hid, world.clock);
    app::SettingsWriterContext context{dlg->state(), hid,       clock,
                                       world.dfu,    world.usb, dlg->programSettings().makerVendorId};
    return fn(context);
}

bool CSettingsPageBase::WriteWithDefaultWriter(const device::CDeviceData& edited) {
    const int page = PageNumber();
    return RunWithWriterContext([&](app::SettingsWriterContext& context) {
        switch (page) {
            case app::kFmRadioPage: return app::WriteFmRadioSettings(context, edited);
            case app::kSpeedDialPage: return app::WriteSpeedDialSettings(context, edited);
            default: return app::WriteBasicSettings(context, edited);
        }
    });
}

void CSettingsPageBase::EndSaveSuccess() {
    CTovixDlg* dlg = GetMainDlg();
    auto& state = dlg->state();
    state.m_bBusy = 0;
    dlg->RefreshControls();
    UpdateControlTexts();
    state.m_data.Copy(m_dataWorking, false);
    // The status line keeps the in-progress text until recognition replaces it.
    dlg->GoToRecognition(
        0, nullptr,
        m_nNextPage == 0 ? app::RecognitionTarget(state.m_nPage) : app::RecognitionTarget::GoTo(m_nNextPage));
}

void CSettingsPageBase::EndSaveFailure() {
    CTovixDlg* dlg = GetMainDlg();
    auto& state = dlg->state();
    // Back to what the device holds, so that the page shows it if it is entered again.
    RevertToDeviceRecord();
    for (int language = 0; language < text::kLanguageCount; ++language)
        dlg->SetStatusText(
            text::FillPlaceholders("%s. %s", {text::GetStatusFailure(state.m_nPage, state.m_nUsbProductId, language),
                                              text::GetTextNotRecognizedDevice(language)}),
            language);
    dlg->ShowStatus(dlg->GetStatusText(), true);
    state.m_bBusy = 0;
    dlg->RefreshControls();
    UpdateControlTexts();
    app::MessageBoxRequest failure;
    failure.text = text::GetTextWrongDeviceConnected(state.m_nLanguage);
    failure.picture = 1;
    failure.okCaption = text::GetTextOk(state.m_nLanguage);
    failure.width = 400;
    failure.height = 165;
    dlg->ShowMessageBox(failure);
    // The changes were offered once and could not be written: the page is left without asking again, so that
    // a save that fails can never start itself anew, whatever the revert above left.
    dlg->EnterWelcomeWithoutAsking();
}

void CSettingsPageBase::RevertToDeviceRecord() {
    m_dataWorking.Copy(GetMainDlg()->state().m_data, false);
    UpdateControlTexts();
}

void CSettingsPageBase::DiscardChanges() {
    CTovixDlg* dlg = GetMainDlg();
    m_dataWorking.Copy(dlg->state().m_data, false);
    // m_nNextPage is the page the leave prompt was asked for.
    dlg->state().m_nPage = m_nNextPage;
    dlg->GoToPage(m_nNextPage);
}

}  // namespace zt::ui
