/*
 * Fills the welcome page with one picture button and hosts the program's own update. The first
 * activation marks the window busy and arms a short timer, whose tick runs the check;
 * ProgramUpdate then calls back through IUpdateHost for the save dialog, the progress timer, the
 * installer and the closing of the program. A click on the picture goes on to device recognition
 * unless the window is busy.
 */
#include "ui/pages/dialog_device_selection.h"

#include <QDesktopServices>
#include <QPainter>
#include <QTimerEvent>
#include <QUrl>
#include "core/device/product_table.h"
#include "core/window/pages.h"

#include "ui/pictures/window_pictures.h"
#include "ui/save_file_dialog.h"
#include "ui/tovix_dlg.h"

namespace zt::ui {

CStartButton::CStartButton(QWidget* parent) : QPushButton(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

bool CStartButton::event(QEvent* event) {
    // The base class goes first, because its handling of the event is what clears the attribute;
    // set before it, the mark would be lost again.
    const bool handled = QPushButton::event(event);
    // The style takes the mark of a button that paints all of it away when it polishes the button.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange) setAttribute(Qt::WA_OpaquePaintEvent);
    return handled;
}

void CStartButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Fetched at the screen's pixel ratio, so its size is compared in device-independent units
    // below: 600 by 300 pixels at ratio 2 count as 300 by 150.
    const QPixmap picture =
        icon().pixmap(iconSize(), devicePixelRatio(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
    // Nothing under the button is drawn: a picture smaller than the button (none yet) leaves white around it.
    if (picture.deviceIndependentSize().toSize() != size()) p.fillRect(rect(), Qt::white);
    p.drawPixmap(QPoint(0, 0), picture);
}

CDialogDeviceSelection::CDialogDeviceSelection(CTovixDlg& mainDlg)
    : CPageDialog(app::kWelcomePage, mainDlg), m_btnStart(this) {
    m_btnStart.setObjectName(QStringLiteral("btnStart"));
    m_btnStart.setFlat(true);
    m_btnStart.setAutoDefault(false);
    m_btnStart.setFocusPolicy(Qt::NoFocus);
    connect(&m_btnStart, &QPushButton::clicked, this, [this] { OnStartClicked(); });
}

CDialogDeviceSelection::~CDialogDeviceSelection() = default;

app::ProgramUpdate& CDialogDeviceSelection::Update() {
    // Made once, with the settings as they are at the first call. StopUpdate tests the pointer
    // instead of calling this, so closing the window does not create an update just to cancel it.
    if (!m_update) {
        CTovixDlg& dlg = *GetMainDlg();
        const support::ProgramSettings& settings = dlg.programSettings();
        net::ServerAccess server{dlg.platform().https, net::ServerHostsFromSettings(settings),
                                 net::DownloadLimitsFromSettings(settings)};
        m_update =
            std::make_unique<app::ProgramUpdate>(dlg.state(), dlg, *this, std::move(server), dlg.platform().timeZone,
                                                 dlg.dataFolder(), settings.installerPublicKeyFile);
    }
    return *m_update;
}

void CDialogDeviceSelection::StopUpdate() {
    if (m_update) m_update->Cancel();
}

void CDialogDeviceSelection::resizeEvent(QResizeEvent*) {
    m_btnStart.setGeometry(rect());
    // The picture's panel stops above the navigation buttons that lie over the foot of the page.
    int panelBottom = -1;
    CTovixDlg* dlg = GetMainDlg();
    // mapFrom needs the window to be an ancestor of the page, hence the test; otherwise the limit
    // stays -1. With the page 60 below the window's top and BACK at 500, the panel ends at 440.
    if (const CDrawnButton* back = dlg->Button(IDC_BACK); back && dlg->isAncestorOf(this))
        panelBottom = mapFrom(dlg, back->geometry().topLeft()).y();
    m_btnStart.setIcon(QIcon(startPicture(size(), panelBottom)));
    m_btnStart.setIconSize(size());
}

void CDialogDeviceSelection::ActivatePage() {
    CTovixDlg& dlg = *GetMainDlg();
    dlg.state().m_nProgress = -1;
    UpdateButtons();
    dlg.FocusNextButton();
    // Once a check has been made, coming back to the page neither marks the window busy nor arms
    // the timer.
    if (Update().m_bUpdateChecked) return;
    // Set before the timer starts, so that a click on the start button during the delay is
    // ignored.
    dlg.state().m_bBusy = 1;
    dlg.RefreshControls();
    UpdateButtons();
    m_timerUpdateCheck.start(kUpdateCheckDelayMs, this);
}

void CDialogDeviceSelection::UpdateButtons() {
    const auto& state = GetMainDlg()->state();
    // Both conditions are needed: the check runs busy with progress -1 and keeps the button, while
    // a progress of 0 or more hides it.
    const bool downloading = state.m_bBusy && state.m_nProgress >= 0;
    m_btnStart.setVisible(!downloading);
    update();
}

void CDialogDeviceSelection::OnStartClicked() {
    CTovixDlg& dlg = *GetMainDlg();
    if (dlg.state().m_bBusy) return;
    dlg.state().m_nProductId = device::kAssumedProductId;
    dlg.GoToRecognition(1, nullptr, 0);
    dlg.FocusNextButton();
}

void CDialogDeviceSelection::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_timerUpdateCheck.timerId()) {
        // A QBasicTimer repeats until stopped. Stopping it first makes this a single tick, even if
        // the check lets events run.
        m_timerUpdateCheck.stop();
        Update().OnCheckTimer();
        UpdateButtons();
    } else if (event->timerId() == m_timerUpdateProgress.timerId()) {
        Update().OnProgressTimer();
    } else {
        CPageDialog::timerEvent(event);
    }
}

std::optional<std::string> CDialogDeviceSelection::AskSavePath(const app::SaveFileRequest& request) {
    return AskSavePathWithDialog(GetMainDlg(), request);
}

void CDialogDeviceSelection::StartProgressTimer() { m_timerUpdateProgress.start(kUpdateProgressMs, this); }
void CDialogDeviceSelection::StopProgressTimer() { m_timerUpdateProgress.stop(); }

bool CDialogDeviceSelection::StartInstaller(const std::filesystem::path& path) {
    // The desktop's opener gets the file as one argument; it never passes through a shell.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path.string())));
}

void CDialogDeviceSelection::CloseProgram() { GetMainDlg()->OnCommand(IDC_CLOSE); }

}  // namespace zt::ui
