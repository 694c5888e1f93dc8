#include "ui/pages/dialog_device_setting.h"

#include "core/app/layout_context.h"
#include "core/app/pages.h"
#include "ui/dialogs/open_address.h"
#include "ui/tovix_dlg.h"

namespace zt::ui {

CDialogDeviceSetting::CDialogDeviceSetting(CTovixDlg& mainDlg)
    : CSettingsPageBase(app::kSettingsPage, mainDlg), m_lstSettings(this) {
    m_lstSettings.setObjectName(QStringLiteral("settingsList"));
    m_lstSettings.SetDropDownListener([this](bool open) { m_bDropDownOpen = open ? 1 : 0; });
    CConfigListCtrl::Host host;
    host.mainWindow = &mainDlg;
    host.currentPage = [&mainDlg] { return mainDlg.state().m_nPage.load(); };
    host.layoutContext = [this] { return LayoutContext(); };
    host.workingCopy = [this] { return &m_dataWorking; };
    host.language = [&mainDlg] { return mainDlg.state().m_nLanguage; };
    host.updateControlTexts = [this] { UpdateControlTexts(); };
    host.buildSettingList = [this] { BuildSettingList(); };
    host.supportAddress = [&mainDlg] { return mainDlg.programSettings().supportEmailAddress; };
    host.openUrl = [&mainDlg](const std::string& url) { OpenAddress(mainDlg, &mainDlg, url); };
    m_lstSettings.SetHost(std::move(host));
    m_lstSettings.InsertColumn(0, QString(), 0, 30);
    m_lstSettings.InsertColumn(1, QString(), 0, 310);
    m_lstSettings.InsertColumn(2, QString(), 0, 170);
}

settings::LayoutContext CDialogDeviceSetting::LayoutContext() const {
    return app::MakeLayoutContext(GetMainDlg()->state());
}

void CDialogDeviceSetting::BuildSettingList() {
    const settings::LayoutContext ctx = LayoutContext();
    if (const settings::Layout* layout = settings::FindLayout(ctx))
        FillSettingsList(m_lstSettings, *layout, m_dataWorking, ctx, GetMainDlg()->state().m_nLanguage);
    else m_lstSettings.DeleteAllItems();
}

void CDialogDeviceSetting::InitFonts() {
    // Setting names in the window's bold face in every language, as the values beside them.
    QFont f = GetMainDlg()->font();
    f.setBold(true);
    m_lstSettings.setFont(f);
}

void CDialogDeviceSetting::LayoutControls() {
    m_lstSettings.setGeometry(rect().adjusted(4, 4, -4, -44));
    BuildSettingList();
}

void CDialogDeviceSetting::ActivatePage() {
    CSettingsPageBase::ActivatePage();
    InitFonts();
    LayoutControls();
    m_lstSettings.show();
}

}  // namespace zt::ui
