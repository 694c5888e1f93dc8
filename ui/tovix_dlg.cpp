#include "ui/tovix_dlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <clocale>

#include "core/app/configuration.h"
#include "core/text/text.h"
#include "ui/dialog_units.h"
#include "ui/pictures.h"

namespace zt::ui {

namespace {

constexpr int kFirstTickTimer = 1;
constexpr int kFirstTickMs = 100;

const QColor kStatusNormal(181, 213, 255);
const QColor kStatusAlert(255, 142, 0);

void setBackground(QWidget& w, const QColor& color) {
    QPalette pal = w.palette();
    pal.setColor(QPalette::Window, color);
    w.setPalette(pal);
    w.setAutoFillBackground(true);
}

}  // namespace

CTovixDlg::CTovixDlg(platform::Platform& platform, std::filesystem::path dataFolder, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint),
      m_platform(platform),
      m_dataFolder(std::move(dataFolder)),
      m_stcBackground(this),
      m_stcDevicePicture(this),
      m_stcDeviceName(this),
      m_stcDeviceVersion(this),
      m_stcLanguage(this),
      m_stcTopStrip(this),
      m_stcStatusFrame(this),
      m_stcStatus(this),
      m_stcPageFrame(this),
      m_progress(this),
      m_stcPercentSign(this),
      m_stcPercent(this),
      m_lstSubPages(this) {
    setObjectName(QStringLiteral("CTovixDlg"));
    QFont face(QStringLiteral("Arial"));
    face.setPointSize(10);
    setFont(face);
    setFixedSize(dluRect(0, 0, 416, 242).size());
    setWindowIcon(applicationIcon());

    // Controls in the window's tab and drawing order.
    m_stcBackground.setGeometry(dluRect(0, 0, 417, 243));
    m_stcBackground.setObjectName(QStringLiteral("background"));
    m_stcBackground.setAttribute(Qt::WA_TransparentForMouseEvents);
    m_btnAbout = MakeButton(IDC_ABOUT, QStringLiteral("btnAbout"), QStringLiteral("?"), dluRect(382, 1, 14, 13));
    m_stcLanguage.setGeometry(dluRect(365, 5, 9, 6));
    m_stcLanguage.setObjectName(QStringLiteral("languageFlag"));
    m_btnClose = MakeButton(IDC_CLOSE, QStringLiteral("btnClose"), QStringLiteral("X"), dluRect(400, 1, 14, 13));
    m_stcDeviceName.setGeometry(dluRect(123, 20, 249, 8));
    m_stcDeviceName.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_stcDeviceName.setObjectName(QStringLiteral("deviceName"));
    m_stcDeviceVersion.setGeometry(dluRect(12, 28, 360, 8));
    m_stcDeviceVersion.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_stcDeviceVersion.setObjectName(QStringLiteral("deviceVersion"));
    m_stcDevicePicture.setGeometry(dluRect(380, 18, 33, 20));
    m_stcDevicePicture.setObjectName(QStringLiteral("devicePicture"));
    const int tabY[5] = {38, 80, 123, 165, 206};
    const char* tabNames[5] = {"tabWelcome", "tabRecognition", "tabFirmwareUpdate", "tabFirmwareRestore",
                               "tabDeviceSetting"};
    for (int i = 0; i < 5; ++i) {
        m_btnTab[static_cast<size_t>(i)] = MakeButton(IDC_TAB_WELCOME + i, QString::fromLatin1(tabNames[i]), {},
                                                      dluRect(6, tabY[i], 89, 34));
        setBackground(*m_btnTab[static_cast<size_t>(i)], QColor(255, 255, 246));
    }
    m_stcPageFrame.setGeometry(dluRect(97, 49, 317, 155));
    m_stcPageFrame.setObjectName(QStringLiteral("pageFrame"));
    m_stcPageFrame.setFrameShape(QFrame::Box);
    setBackground(m_stcPageFrame, Qt::white);
    m_stcTopStrip.setGeometry(dluRect(97, 39, 317, 10));
    setBackground(m_stcTopStrip, QColor(224, 224, 214));
    m_btnSubPage = MakeButton(IDC_SUBPAGE, QStringLiteral("btnSubPage"), QStringLiteral("Basic"),
                              dluRect(259, 39, 78, 11));
    m_btnSubPage->hide();
    m_btnSubPageList = MakeButton(IDC_SUBPAGE_LIST, QStringLiteral("btnSubPageList"), QStringLiteral("\u25BE"),
                                  dluRect(340, 39, 74, 11));
    m_btnSubPageList->hide();
    m_lstSubPages.setGeometry(dluRect(341, 49, 72, 26));
    m_lstSubPages.setObjectName(QStringLiteral("subPageList"));
    m_lstSubPages.hide();
    m_stcStatusFrame.setGeometry(dluRect(97, 204, 317, 36));
    m_stcStatusFrame.setFrameShape(QFrame::Panel);
    m_stcStatusFrame.setFrameShadow(QFrame::Sunken);
    m_btnInfo = MakeButton(IDC_INFO, QStringLiteral("btnInfo"), QStringLiteral("..."), dluRect(393, 231, 13, 8));
    m_btnBack = MakeButton(IDC_BACK, QStringLiteral("btnBack"), {}, dluRect(98, 189, 75, 14));
    m_btnBack->setEnabled(false);
    m_btnAction = MakeButton(IDC_ACTION, QStringLiteral("btnAction"), {}, dluRect(210, 189, 86, 14));
    m_btnAction->hide();
    m_btnAction->setEnabled(false);
    m_btnNext = MakeButton(IDC_NEXT, QStringLiteral("btnNext"), {}, dluRect(332, 189, 75, 14));
    m_btnShortcutLeft = MakeButton(IDC_SHORTCUT_LEFT, QStringLiteral("btnShortcutLeft"), {}, dluRect(98, 173, 114, 14));
    m_btnShortcutLeft->hide();
    m_btnShortcutRight = MakeButton(IDC_SHORTCUT_RIGHT, QStringLiteral("btnShortcutRight"), {},
                                    dluRect(293, 173, 114, 14));
    m_btnShortcutRight->hide();
    m_progress.setGeometry(dluRect(115, 156, 281, 14));
    m_progress.setObjectName(QStringLiteral("progress"));
    m_stcPercent.setGeometry(dluRect(244, 172, 13, 8));
    m_stcPercent.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_stcPercentSign.setGeometry(dluRect(262, 172, 8, 8));
    m_stcPercentSign.setText(QStringLiteral("%"));
    m_stcStatus.setGeometry(dluRect(102, 205, 311, 34));
    m_stcStatus.setObjectName(QStringLiteral("status"));
    m_stcStatus.setWordWrap(true);
    m_stcStatus.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_stcStatus.setText(QStringLiteral("Press NEXT to proceed."));

    // The X button carries the OK command, so Enter on a spot that is no button closes as it does.
    m_btnClose->setDefault(true);

    connect(&m_lstSubPages, &QListWidget::currentRowChanged, this, [this](int) {
        // The list's choice is handled by the navigation; the list closes.
        m_state.m_bListOpen = 0;
        RefreshControls();
    });

    OnInitDialog();
}

CTovixDlg::~CTovixDlg() {
    qApp->removeEventFilter(this);
    // The pages are members: take them out of the frame before the frame's destructor would delete its children.
    for (int n = 1; n <= 7; ++n) Page(n)->setParent(nullptr);
    m_state.CloseDeviceHandles();
}

QPushButton* CTovixDlg::MakeButton(int id, const QString& name, const QString& text, QRect geometry) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    b->setGeometry(geometry);
    b->setFlat(true);
    b->setAutoDefault(false);
    b->setProperty("controlId", id);
    connect(b, &QPushButton::clicked, this, [this, id] { OnCommand(id); });
    return b;
}

CPageDialog* CTovixDlg::Page(int nPage) {
    switch (nPage) {
    case 1: return &m_dlgSelection;
    case 2: return &m_dlgRecognition;
    case 3: return &m_dlgFirmwareUpdate;
    case 4: return &m_dlgFirmwareRestore;
    case 5: return &m_dlgDeviceSetting;
    case 6: return &m_dlgDeviceSettingSecond;
    case 7: return &m_dlgSpeedDial;
    default: return nullptr;
    }
}

void CTovixDlg::OnInitDialog() {
    setWindowTitle(QString::fromStdString(text::GetProductTitle(m_state.m_nLanguage)));
    std::setlocale(LC_ALL, "");
    m_stcBackground.setPixmap(backgroundPicture(size()));
    m_stcPageFrame.setPixmap(pageFramePicture(m_stcPageFrame.size()));
    for (int n = 1; n <= 7; ++n) {
        CPageDialog* page = Page(n);
        page->setParent(&m_stcPageFrame);
        page->setGeometry(m_stcPageFrame.rect().adjusted(1, 1, -1, -1));
        page->hide();
    }
    app::LoadConfiguration(m_state, m_dataFolder);
    m_progress.setRange(0, 100);
    m_progress.setValue(0);
    m_progress.hide();
    m_stcPercentSign.hide();
    m_stcPercent.hide();
    SetTooltipTexts();
    qApp->installEventFilter(this);
    QTimer::singleShot(kFirstTickMs, this, [this] { OnTimer(kFirstTickTimer); });
}

void CTovixDlg::OnTimer(int nIdEvent) {
    if (nIdEvent == kFirstTickTimer && !m_bFirstTickDone) {
        m_bFirstTickDone = true;
        SetFonts();
        GoToWelcome();
    }
}

void CTovixDlg::SetFonts() {
    QFont bold = font();
    bold.setBold(true);
    for (QPushButton* b : findChildren<QPushButton*>()) b->setFont(bold);
    m_stcDeviceName.setFont(bold);
    m_stcStatus.setFont(bold);
    m_dlgDeviceSetting.InitFonts();
}

void CTovixDlg::SetTooltipTexts() {
    m_stcLanguage.setToolTip(QString::fromStdString(text::GetLanguageNameEnglish(m_state.m_nLanguage)));
    m_btnClose->setToolTip(QStringLiteral("Close"));
    m_btnAbout->setToolTip(QStringLiteral("About"));
}

void CTovixDlg::SetTabCaptions() {
    for (int i = 0; i < 5; ++i)
        m_btnTab[static_cast<size_t>(i)]->setText(
            QString::fromStdString(text::GetTextPageTitle(i + 1, m_state.m_nLanguage)));
}

// ---- status line ----

std::string CTovixDlg::GetStatusText() const {
    return m_state.m_strStatus[static_cast<size_t>(m_state.m_nLanguage)];
}

void CTovixDlg::SetStatusText(const std::string& text, int nLanguage) {
    if (nLanguage >= 0 && nLanguage < text::kLanguageCount) m_state.m_strStatus[static_cast<size_t>(nLanguage)] = text;
}

void CTovixDlg::ShowStatus(const std::string& text, bool bAlert) {
    m_state.m_bStatusNormal = bAlert ? 0 : 1;
    m_stcStatusFrame.clear();
    const QColor color = bAlert ? kStatusAlert : kStatusNormal;
    setBackground(m_stcStatusFrame, color);
    setBackground(m_stcStatus, color);
    m_stcStatus.setText(QString::fromStdString(text));
}

void CTovixDlg::RefreshStatusLine() {
    m_stcStatusFrame.clear();
    m_stcStatus.setText(QString::fromStdString(GetStatusText()));
}

void CTovixDlg::RefreshReadyStatus() {
    // The page's ready text, kept for every language so a language switch shows it again.
    for (int l = 0; l < text::kLanguageCount; ++l)
        SetStatusText(text::GetTextPageTitle(m_state.m_nPage, l), l);
    ShowStatus(GetStatusText(), false);
}

void CTovixDlg::RefreshControls() {
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this] { RefreshControls(); }, Qt::QueuedConnection);
        return;
    }
    const bool idle = !m_state.m_bBusy && !m_state.m_bListOpen;
    const int page = m_state.m_nPage;
    SetTabCaptions();
    for (int i = 0; i < 5; ++i) {
        QPushButton* tab = m_btnTab[static_cast<size_t>(i)];
        tab->setEnabled(idle);
        QFont f = tab->font();
        f.setUnderline(page == i + 1 || (i == 4 && page >= 5));
        tab->setFont(f);
    }
    m_btnNext->setText(QStringLiteral("NEXT        >  "));
    m_btnBack->setText(QStringLiteral("  <       BACK"));
    m_btnNext->setEnabled(idle);
    m_btnBack->setEnabled(idle && page > 1);
    m_btnClose->setEnabled(!m_state.m_bBusy);
    const int progress = m_state.m_nProgress;
    const bool showProgress = progress >= 0;
    m_progress.setVisible(showProgress);
    m_stcPercent.setVisible(showProgress);
    m_stcPercentSign.setVisible(showProgress);
    if (showProgress) {
        m_progress.setValue(std::min(progress, 100));
        m_stcPercent.setText(QString::number(std::min(progress, 100)));
    }
    m_lstSubPages.setVisible(m_state.m_bListOpen != 0);
    m_stcDeviceName.setText(m_state.m_bRecognized ? QString::fromStdString(m_state.m_data.m_strDeviceName)
                                                  : QStringLiteral("No device"));
    m_stcDeviceVersion.setText(QStringLiteral("recognized"));
    m_stcLanguage.setPixmap(languageFlagPicture(m_state.m_nLanguage, m_stcLanguage.size()));
    m_stcDevicePicture.setPixmap(devicePicture(m_state.m_bRecognized != 0, m_stcDevicePicture.size()));
    if (m_state.m_bBusy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

int CTovixDlg::ShowMessageBox(const app::MessageBoxRequest& request) {
    QMessageBox box(request.picture == 1 ? QMessageBox::Warning : QMessageBox::Information,
                    QString::fromStdString(text::GetProductTitle(m_state.m_nLanguage)),
                    QString::fromStdString(request.text), QMessageBox::NoButton, this);
    QPushButton* ok = box.addButton(QString::fromStdString(request.okCaption.empty() ? "OK" : request.okCaption),
                                    QMessageBox::AcceptRole);
    if (!request.cancelCaption.empty())
        box.addButton(QString::fromStdString(request.cancelCaption), QMessageBox::RejectRole);
    box.exec();
    return box.clickedButton() == ok ? app::IDOK : app::IDCANCEL;
}

void CTovixDlg::PostCommand(int nCommand) {
    QMetaObject::invokeMethod(this, [this, nCommand] { OnCommand(nCommand); }, Qt::QueuedConnection);
}

void CTovixDlg::PostCall(std::function<void()> fn) {
    QMetaObject::invokeMethod(this, [fn = std::move(fn)] { fn(); }, Qt::QueuedConnection);
}

// ---- navigation ----

void CTovixDlg::ShowCurrentPage() {
    for (int n = 1; n <= 7; ++n) Page(n)->hide();
    if (CPageDialog* page = Page(m_state.m_nPage)) {
        m_stcPageFrame.setPixmap(pageFramePicture(m_stcPageFrame.size()));
        page->setEnabled(true);
        page->show();
    }
}

void CTovixDlg::GoToPage(int nPage) {
    switch (nPage) {
    case 1: GoToWelcome(); break;
    case 2: GoToRecognition(1, nullptr, 0); break;
    case 3: GoToFirmwareUpdate(1); break;
    case 4: GoToFirmwareRestore(1); break;
    case 5: GoToDeviceSetting(1); break;
    case 6: GoToDeviceSettingSecond(1); break;
    case 7: GoToSpeedDial(1); break;
    default: break;
    }
}

bool CTovixDlg::LeavePrompt(int nTargetPage) {
    const int current = m_state.m_nPage;
    if (current < 5 || current > 7 || current == nTargetPage) return true;
    auto* page = static_cast<CSettingsPageBase*>(Page(current));
    page->m_nNextPage = nTargetPage;
    if (page->HasChanges() != 1) return true;
    app::MessageBoxRequest prompt;
    prompt.text = "Would you like to save " + text::GetTextPageTitle(5, m_state.m_nLanguage) + " changes?";
    prompt.okCaption = "YES";
    prompt.cancelCaption = "NO";
    if (ShowMessageBox(prompt) == app::IDOK)
        page->SaveToDevice();
    else
        page->DiscardChanges();
    return false;
}

void CTovixDlg::GoToWelcome() {
    if (!LeavePrompt(1)) return;
    m_state.m_nPage = 1;
    m_state.m_bRecognized = 0;
    ResetDeviceHandles();
    ResetSettingPages();
    m_state.m_nUsbProductId = 0;
    m_state.m_data.SetupCapabilities(0, 0, 0);
    ShowCurrentPage();
    m_dlgSelection.ActivatePage();
    RefreshReadyStatus();
    RefreshControls();
}

void CTovixDlg::GoToRecognition(int bRefreshStatus, device::CDeviceData* pDataToWrite, int nTargetPage) {
    if (!LeavePrompt(2)) return;
    m_state.m_nPage = 2;
    m_state.m_bRecognized = 0;
    ResetDeviceHandles();
    ResetSettingPages();
    m_state.m_nUsbProductId = 0;
    m_state.m_data.SetupCapabilities(0, 0, 0);
    if (m_state.m_nProductId == 0) {
        GoToWelcome();
        return;
    }
    ShowCurrentPage();
    m_dlgRecognition.m_nTargetPage = nTargetPage;
    m_dlgRecognition.ResetPage(0);
    if (bRefreshStatus) RefreshReadyStatus();
    RefreshControls();
    if (nTargetPage == 0) return;
    const int result = m_dlgRecognition.RecognizeDevice(pDataToWrite, 0);
    if (result == kNoDevice || (result >= kFewerDevices && result <= kDeviceMixDiffers)) PostCommand(IDC_NEXT);
}

namespace {
// Pages 3 to 7 need a product and a recognised device.
}  // namespace

void CTovixDlg::GoToFirmwareUpdate(int bRefreshStatus) {
    if (!LeavePrompt(3)) return;
    m_state.m_nPage = 3;
    if (m_state.m_nProductId == 0) return GoToWelcome();
    if (!m_state.m_bRecognized) return GoToRecognition(1, nullptr, 0);
    ShowCurrentPage();
    m_dlgFirmwareUpdate.ActivatePage();
    if (bRefreshStatus) RefreshReadyStatus();
    RefreshControls();
}

void CTovixDlg::GoToFirmwareRestore(int bRefreshStatus) {
    if (!LeavePrompt(4)) return;
    m_state.m_nPage = 4;
    if (m_state.m_nProductId == 0) return GoToWelcome();
    if (!m_state.m_bRecognized) return GoToRecognition(1, nullptr, 0);
    ShowCurrentPage();
    m_dlgFirmwareRestore.ActivatePage(bRefreshStatus);
    if (bRefreshStatus) RefreshReadyStatus();
    RefreshControls();
}

void CTovixDlg::GoToDeviceSetting(int bRefreshStatus) {
    if (!LeavePrompt(5)) return;
    m_state.m_nPage = 5;
    m_dlgDeviceSetting.m_nNextPage = 0;
    if (m_state.m_nProductId == 0) return GoToWelcome();
    if (!m_state.m_bRecognized) return GoToRecognition(1, nullptr, 0);
    ShowCurrentPage();
    m_dlgDeviceSetting.ActivatePage();
    if (bRefreshStatus) RefreshReadyStatus();
    RefreshControls();
}

void CTovixDlg::GoToDeviceSettingSecond(int bRefreshStatus) {
    if (!LeavePrompt(6)) return;
    m_state.m_nPage = 6;
    m_dlgDeviceSettingSecond.m_nNextPage = 0;
    if (m_state.m_nProductId == 0) return GoToWelcome();
    if (!m_state.m_bRecognized) return GoToRecognition(1, nullptr, 0);
    ShowCurrentPage();
    m_dlgDeviceSettingSecond.ActivatePage();
    if (bRefreshStatus) RefreshReadyStatus();
    RefreshControls();
}

void CTovixDlg::GoToSpeedDial(int bRefreshStatus) {
    if (!LeavePrompt(7)) return;
    m_state.m_nPage = 7;
    m_dlgSpeedDial.m_nNextPage = 0;
    if (m_state.m_nProductId == 0) return GoToWelcome();
    if (!m_state.m_bRecognized) return GoToRecognition(1, nullptr, 0);
    ShowCurrentPage();
    m_dlgSpeedDial.ActivatePage();
    if (bRefreshStatus) RefreshReadyStatus();
    RefreshControls();
}

int CTovixDlg::FindSettingPageIndex(int nPage) const {
    const int kind = nPage == 5 ? 1 : nPage == 6 ? 3 : nPage == 7 ? 2 : 0;
    if (kind == 0) return -1;
    for (int i = 0; i < m_state.m_nSettingPageCount && i < 3; ++i)
        if (m_state.m_anSettingPageKind[static_cast<size_t>(i)] == kind) return i;
    return -1;
}

// ---- commands ----

void CTovixDlg::OnCommand(int nCommand) {
    switch (nCommand) {
    case IDC_CLOSE: OnOK(); return;
    case IDC_INFO: {
        app::MessageBoxRequest info;
        info.text = "[" + text::GetTextPageTitle(m_state.m_nPage, m_state.m_nLanguage) + "]\n" + GetStatusText();
        info.picture = m_state.m_bStatusNormal ? 0 : 1;
        info.okCaption = "OK";
        ShowMessageBox(info);
        return;
    }
    case IDC_SUBPAGE_LIST:
        if (!m_state.m_bBusy) OnSubPageList();
        return;
    default: break;
    }
    if (m_state.m_bBusy || m_state.m_bListOpen) return;
    switch (nCommand) {
    case IDC_NEXT: OnNext(); break;
    case IDC_BACK: OnBack(); break;
    case IDC_ACTION: OnAction(); break;
    case IDC_TAB_WELCOME: GoToWelcome(); break;
    case IDC_TAB_RECOGNITION: GoToRecognition(1, nullptr, 0); break;
    case IDC_TAB_FIRMWARE_UPDATE:
    case IDC_SHORTCUT_LEFT: GoToFirmwareUpdate(1); break;
    case IDC_TAB_FIRMWARE_RESTORE:
    case IDC_SHORTCUT_RIGHT: GoToFirmwareRestore(1); break;
    case IDC_TAB_DEVICE_SETTING: GoToDeviceSetting(1); break;
    default: break;
    }
}

void CTovixDlg::OnNext() {
    switch (m_state.m_nPage) {
    case 1:
        m_state.m_nProductId = 0x4D10;
        GoToRecognition(1, nullptr, 0);
        break;
    case 2: m_dlgRecognition.RecognizeDevice(nullptr, 1); break;
    case 3:
    case 4: GoToDeviceSetting(1); break;
    default: GoToWelcome(); break;
    }
}

void CTovixDlg::OnBack() {
    switch (m_state.m_nPage) {
    case 2: GoToWelcome(); break;
    case 3:
    case 4: GoToRecognition(1, nullptr, 0); break;
    case 5:
    case 6:
    case 7: GoToFirmwareUpdate(1); break;
    default: break;
    }
}

void CTovixDlg::OnAction() {
    switch (m_state.m_nPage) {
    case 3: m_dlgFirmwareUpdate.StartUpdate(); break;
    case 4: m_dlgFirmwareRestore.StartRestore(); break;
    case 5:
    case 6:
    case 7: static_cast<CSettingsPageBase*>(Page(m_state.m_nPage))->SaveToDevice(); break;
    default: break;
    }
}

void CTovixDlg::OnSubPageList() {
    if (m_state.m_nPage < 4) return;
    const int count = m_state.m_nPage == 4 ? m_dlgFirmwareRestore.m_nEntryCount : m_state.m_nSettingPageCount;
    if (count == 3) {
        m_state.m_bListOpen = m_state.m_bListOpen ? 0 : 1;
        RefreshControls();
    }
}

// ---- closing ----

int CTovixDlg::SaveConfiguration() { return app::SaveConfiguration(m_state, m_dataFolder) ? 1 : 0; }

void CTovixDlg::OnOK() {
    if (SaveConfiguration()) QDialog::accept();
}

void CTovixDlg::OnCancel() {}

void CTovixDlg::OnClose() {}

void CTovixDlg::accept() { OnOK(); }

void CTovixDlg::reject() { OnCancel(); }

void CTovixDlg::closeEvent(QCloseEvent* event) {
    if (SaveConfiguration()) {
        event->accept();
        QDialog::done(QDialog::Accepted);
    } else {
        event->ignore();
    }
}

// ---- drawing and input ----

void CTovixDlg::paintEvent(QPaintEvent*) {}

void CTovixDlg::mousePressEvent(QMouseEvent* event) {
    // A press on a spot that no control covers drags the window.
    if (event->button() == Qt::LeftButton && windowHandle()) windowHandle()->startSystemMove();
    QDialog::mousePressEvent(event);
}

bool CTovixDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress) return QDialog::eventFilter(watched, event);
    auto* target = qobject_cast<QWidget*>(watched);
    if (!target || target->window() != this) return QDialog::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return QDialog::eventFilter(watched, event);
    if (m_state.m_bListOpen) {
        const bool onList = target == m_btnSubPageList || target == &m_lstSubPages ||
                            m_lstSubPages.isAncestorOf(target);
        if (!onList) {
            OnCommand(IDC_SUBPAGE_LIST);
            m_btnAbout->clearFocus();
            m_btnClose->clearFocus();
            return true;
        }
    } else if (m_dlgDeviceSetting.m_bDropDownOpen) {
        m_dlgDeviceSetting.m_lstSettings.CancelActiveCell();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace zt::ui
