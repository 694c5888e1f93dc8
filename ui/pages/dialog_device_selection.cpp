#include "ui/pages/dialog_device_selection.h"

#include <QTimerEvent>

#include "ui/pictures.h"
#include "ui/tovix_dlg.h"

namespace zt::ui {

CDialogDeviceSelection::CDialogDeviceSelection(CTovixDlg& mainDlg) : CPageDialog(1, mainDlg), m_btnStart(this) {
    m_btnStart.setObjectName(QStringLiteral("btnStart"));
    m_btnStart.setFlat(true);
    m_btnStart.setAutoDefault(false);
    m_btnStart.setFocusPolicy(Qt::NoFocus);
    m_btnStart.setStyleSheet(QStringLiteral("QPushButton { border: none; }"));
    connect(&m_btnStart, &QPushButton::clicked, this, [this] { OnStartClicked(); });
}

void CDialogDeviceSelection::resizeEvent(QResizeEvent*) {
    m_btnStart.setGeometry(rect());
    m_btnStart.setIcon(QIcon(startPicture(size())));
    m_btnStart.setIconSize(size());
}

void CDialogDeviceSelection::ActivatePage() {
    CTovixDlg& dlg = *GetMainDlg();
    dlg.state().m_nProgress = -1;
    UpdateButtons();
    dlg.FocusNextButton();
    if (m_bUpdateChecked) return;
    dlg.state().m_bBusy = 1;
    dlg.RefreshControls();
    UpdateButtons();
    m_timerUpdateCheck.start(kUpdateCheckDelayMs, this);
}

void CDialogDeviceSelection::UpdateButtons() {
    const auto& state = GetMainDlg()->state();
    const bool downloading = state.m_bBusy && state.m_nProgress >= 0;
    m_btnStart.setVisible(!downloading);
    update();
}

void CDialogDeviceSelection::OnStartClicked() {
    CTovixDlg& dlg = *GetMainDlg();
    if (dlg.state().m_bBusy) return;
    dlg.state().m_nProductId = 0x4D10;
    dlg.GoToRecognition(1, nullptr, 0);
    dlg.FocusNextButton();
}

void CDialogDeviceSelection::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_timerUpdateCheck.timerId()) return CPageDialog::timerEvent(event);
    m_timerUpdateCheck.stop();
    RunUpdateCheck();
}

void CDialogDeviceSelection::RunUpdateCheck() {
    CTovixDlg& dlg = *GetMainDlg();
    dlg.RunProgramUpdateCheck(*this);
    UpdateButtons();
}

}  // namespace zt::ui
