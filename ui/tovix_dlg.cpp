/*
 * Builds the frameless main window and drives the seven pages inside its frame. Button clicks,
 * menu choices and posted commands meet in OnCommand, which hands them to the navigation methods.
 * A move to another page asks about unsaved settings, sets m_state.m_nPage, shows and activates
 * the page and then calls RefreshControls, which derives captions, visibility and enabling from
 * m_state and the pages' own fields. m_bBusy and m_bListOpen in that state hold commands back.
 * Closing by the X or by the window manager asks the same questions and saves the configuration
 * before the dialog ends.
 */
#include "ui/tovix_dlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <clocale>
#include <cstdio>
#include <ctime>
#include <utility>

#include "core/app/configuration.h"
#include "core/app/device_caption.h"
#include "core/app/diagnostic_log.h"
#include "core/app/navigation.h"
#include "core/device/product_table.h"
#include "core/net/server.h"
#include "core/support/mailto.h"
#include "core/text/main_window_texts.h"
#include "core/text/text.h"
#include "core/window/pages.h"
#include "ui/dialog_units.h"
#include "ui/dialogs/about_dlg.h"
#include "ui/dialogs/dialog_language_manager.h"
#include "ui/dialogs/dialog_message_box.h"
#include "ui/dialogs/dialog_style.h"
#include "ui/dialogs/open_address.h"
#include "ui/pictures/product_pictures.h"
#include "ui/pictures/window_pictures.h"
#include "ui/save_file_dialog.h"
#include "ui/support/placement.h"
#include "ui/support/qt_translations.h"

namespace zt::ui {

namespace {

constexpr int kFirstTickTimer = 1;
// The delay before the welcome page is entered, counted from the end of the constructor's set-up;
// the timer can only fire once the event loop runs.
constexpr int kFirstTickMs = 100;

const QColor kWhite = MainBrushColour(kBrushWhite);
const QColor kGreyFace = MainBrushColour(kBrushGreyFace);
const QColor kStatusNormal = MainBrushColour(kBrushStatusNormal);
const QColor kStatusAlert = MainBrushColour(kBrushAlert);

// The palette alone would not show on a child widget: autoFillBackground makes Qt fill it with the
// Window colour before it paints.
void setBackground(QWidget& w, const QColor& color) {
    QPalette pal = w.palette();
    pal.setColor(QPalette::Window, color);
    pal.setColor(QPalette::WindowText, Qt::black);
    w.setPalette(pal);
    w.setAutoFillBackground(true);
}

// The core's texts are std::string in UTF-8, which fromStdString expects.
QString q(const std::string& s) { return QString::fromStdString(s); }

std::string SettingPageName(device::SettingPageKind kind, int language) {
    return text::GetSettingPageName(static_cast<int>(kind), language);
}

std::string format1(const char* fmt, const std::string& arg) { return text::FillPlaceholders(fmt, {arg}); }

}  // namespace

// Static, so that CTovixApp can set the same face for the application before a window exists. The
// size is in pixels, not points, so it does not follow the screen's font resolution.
QFont CTovixDlg::WindowFace() {
    QFont face(QStringLiteral("Arial"));
    face.setPixelSize(12);
    return face;
}

CTovixDlg::CTovixDlg(platform::Platform& platform, std::filesystem::path dataFolder, QWidget* parent)
    : CTovixDlg(platform, std::move(dataFolder), support::ProgramSettings::defaults(), parent) {}

// The welcome and recognition pages are made with the window; the other five sit in holders whose
// Made() gives null until the page exists. The comma expression in the first page's initializer
// sets the font after the QDialog base is ready and before a page is constructed, so
// m_dlgSelection has to stay the first of the pages in the class.
CTovixDlg::CTovixDlg(platform::Platform& platform, std::filesystem::path dataFolder, support::ProgramSettings settings,
                     QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint),
      // The window's face is set before the pages are made, so that none of their controls lays its text out in
      // the system's face on the way: every face loaded costs about as much to start as a page.
      m_dlgSelection((setFont(CTovixDlg::WindowFace()), *this)),
      m_dlgRecognition(*this),
      m_dlgFirmwareUpdate(*this),
      m_dlgFirmwareRestore(*this),
      m_dlgDeviceSetting(*this),
      m_dlgDeviceSettingSecond(*this),
      m_dlgSpeedDial(*this),
      m_platform(platform),
      m_dataFolder(std::move(dataFolder)),
      m_programSettings(std::move(settings)),
      m_stcBackground(this),
      m_stcDevicePicture(this),
      m_stcDeviceName(this),
      m_stcDeviceVersion(this),
      m_stcLanguage(this),
      m_stcTopStrip(this),
      m_stcStatusFrame(CEdgedLabel::Edge::SunkenPanel, this),
      m_stcStatus(this),
      m_stcPageFrame(CEdgedLabel::Edge::Box, this),
      m_progress(this),
      m_stcPercentSign(this),
      m_stcPercent(this) {
    setObjectName(QStringLiteral("CTovixDlg"));
    // Where the window places itself it follows a drag itself, which keeps the point pressed under the pointer: the
    // window manager's move would keep the window where it stands to the pointer once the press has become a drag,
    // some pixels behind. Where only the compositor moves windows, the move is handed to it.
    m_startSystemMove = [this] {
        // Evaluated at each drag, since the window handle exists only once the window has been
        // created natively. False, whether by rule, for want of a handle or because the system
        // refused, leaves mouseMoveEvent to move the window itself.
        return !WindowPlacesItself(QGuiApplication::platformName()) && windowHandle() &&
               windowHandle()->startSystemMove();
    };
    // The fixed size has to come before the centring below, which reads size(). The controls are
    // laid out once in the same dialog units, as the window cannot be resized.
    setFixedSize(dluRect(0, 0, 416, 242).size());
    // Placed by the program, so the window manager keeps it there and the window knows where it is on the screen
    // from the start, before the user has moved it.
    if (const QScreen* where = screen()) {
        QRect r(QPoint(0, 0), size());
        r.moveCenter(where->availableGeometry().center());
        move(r.topLeft());
    }
    setWindowIcon(applicationIcon());
    setBackground(*this, kWhite);

    using Kind = CDrawnButton::Kind;
    // Controls in the window's tab and drawing order.
    m_stcBackground.setGeometry(rect());
    m_stcBackground.setObjectName(QStringLiteral("background"));
    // Presses fall through to the dialog, whose mousePressEvent starts a drag of the window.
    m_stcBackground.setAttribute(Qt::WA_TransparentForMouseEvents);
    m_btnAbout = MakeButton(IDC_ABOUT, "btnAbout", Kind::Capsule, Qt::AlignHCenter, dluRect(382, 1, 14, 13));
    m_btnAbout->setText(QStringLiteral("?"));
    m_stcLanguage.setGeometry(dluRect(365, 5, 9, 6));
    m_stcLanguage.setObjectName(QStringLiteral("languageFlag"));
    m_stcLanguage.setScaledContents(true);
    m_stcLanguage.SetOnPress([this] { OnCommand(IDC_LANGUAGE); });
    m_btnClose = MakeButton(IDC_CLOSE, "btnClose", Kind::Capsule, Qt::AlignHCenter, dluRect(400, 1, 14, 13));
    m_btnClose->setText(QStringLiteral("X"));
    for (QLabel* l : {&m_stcDeviceName, &m_stcDeviceVersion}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The captions lie on ground the user can drag the window by, so they let the mouse
        // through.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_stcDeviceName.setGeometry(dluRect(123, 20, 249, 8));
    m_stcDeviceName.setObjectName(QStringLiteral("deviceName"));
    m_stcDeviceVersion.setGeometry(dluRect(12, 28, 360, 8));
    m_stcDeviceVersion.setObjectName(QStringLiteral("deviceVersion"));
    m_stcDevicePicture.setGeometry(dluRect(380, 18, 33, 20));
    m_stcDevicePicture.setObjectName(QStringLiteral("devicePicture"));
    const int tabY[5] = {38, 80, 123, 165, 206};
    const char* tabNames[5] = {"tabWelcome", "tabRecognition", "tabFirmwareUpdate", "tabFirmwareRestore",
                               "tabDeviceSetting"};
    // Tab i gets the id IDC_TAB_WELCOME + i and stands for page i + 1, so the five tab ids must be
    // consecutive and in page order: i = 2 is the firmware update tab of page 3.
    for (size_t i = 0; i < 5; ++i)
        m_btnTab[i] = MakeButton(IDC_TAB_WELCOME + static_cast<int>(i), tabNames[i], Kind::Tab, Qt::AlignHCenter,
                                 dluRect(6, tabY[i], 89, 34));
    m_stcPageFrame.setGeometry(dluRect(97, 49, 317, 155));
    m_stcPageFrame.setObjectName(QStringLiteral("pageFrame"));
    setBackground(m_stcPageFrame, kWhite);
    m_stcTopStrip.setGeometry(dluRect(97, 39, 317, 10));
    setBackground(m_stcTopStrip, kGreyFace);
    m_btnSubPage = MakeButton(IDC_SUBPAGE, "btnSubPage", Kind::SubPage, Qt::AlignHCenter, dluRect(259, 39, 78, 11));
    m_btnSubPageList =
        MakeButton(IDC_SUBPAGE_LIST, "btnSubPageList", Kind::SubPage, Qt::AlignHCenter, dluRect(340, 39, 74, 11));
    m_stcStatusFrame.setGeometry(dluRect(97, 204, 317, 36));
    m_btnInfo = MakeButton(IDC_INFO, "btnInfo", Kind::Info, Qt::AlignHCenter, dluRect(393, 231, 13, 8));
    m_btnInfo->setText(QStringLiteral("..."));
    m_btnBack = MakeButton(IDC_BACK, "btnBack", Kind::Capsule, Qt::AlignLeft, dluRect(98, 189, 75, 14));
    // BACK and the action start disabled because no page is entered until the first timer tick;
    // from then on RefreshControls decides.
    m_btnBack->setEnabled(false);
    m_btnAction = MakeButton(IDC_ACTION, "btnAction", Kind::Action, Qt::AlignHCenter, dluRect(210, 189, 86, 14));
    m_btnAction->hide();
    m_btnAction->setEnabled(false);
    m_btnNext = MakeButton(IDC_NEXT, "btnNext", Kind::Capsule, Qt::AlignRight, dluRect(332, 189, 75, 14));
    m_btnShortcutLeft =
        MakeButton(IDC_SHORTCUT_LEFT, "btnShortcutLeft", Kind::Capsule, Qt::AlignLeft, dluRect(98, 173, 114, 14));
    m_btnShortcutRight =
        MakeButton(IDC_SHORTCUT_RIGHT, "btnShortcutRight", Kind::Capsule, Qt::AlignRight, dluRect(293, 173, 114, 14));
    // RefreshControls shows one of them at a time at rest: the left on the restore page, the right
    // on the firmware update page.
    for (CDrawnButton* b : {m_btnShortcutLeft, m_btnShortcutRight}) {
        b->hide();
        b->setEnabled(false);
    }
    m_progress.setGeometry(dluRect(115, 156, 281, 14));
    m_progress.setObjectName(QStringLiteral("progress"));
    // The percentage stands in labels of its own below the bar.
    m_progress.setTextVisible(false);
    m_stcPercent.setGeometry(dluRect(244, 172, 13, 8));
    m_stcPercent.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_stcPercent.setObjectName(QStringLiteral("percent"));
    m_stcPercentSign.setGeometry(dluRect(262, 172, 8, 8));
    m_stcPercentSign.setText(QStringLiteral("%"));
    m_stcStatus.setGeometry(dluRect(102, 205, 311, 34));
    m_stcStatus.setObjectName(QStringLiteral("status"));
    m_stcStatus.setWordWrap(true);
    m_stcStatus.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_stcStatus.setText(QStringLiteral("Press NEXT to proceed."));
    m_stcStatus.setAttribute(Qt::WA_TransparentForMouseEvents);
    // The status line shows in its colour from the start: the first page's status, the same words in the same
    // colour, then does not paint it again.
    UpdateStatusColours();
    m_btnInfo->raise();  // it lies over the status line
    // The flag is reached between ? and X, where it lies.
    setTabOrder(m_btnAbout, &m_stcLanguage);
    setTabOrder(&m_stcLanguage, m_btnClose);

    // Enter presses the button that has the focus, but only a click or Space on the X ends the program: Enter
    // never does, not even while the X has the focus.
    m_btnClose->setAutoDefault(false);
    m_btnClose->setEnterPresses(false);

    // Last, because it parents the pages into the frame and hides or captions controls that have
    // to exist and have their geometry by now.
    OnInitDialog();
}

CTovixDlg::~CTovixDlg() {
    // The update's worker posts to this window: it ends before anything of the window goes.
    m_dlgSelection.StopUpdate();
    // Made() is asked so that a page the user never opened is not created here just to be stopped.
    if (CDialogFirmwareRestore* restore = m_dlgFirmwareRestore.Made()) restore->StopServerWork();
    if (CDialogFirmwareUpdate* firmware = m_dlgFirmwareUpdate.Made()) {
        firmware->StopServerWork();
        firmware->StopUpdateWork();
    }
    // The filter sits on the application, which outlives the window, and must not be called on a
    // half-destroyed dialog.
    qApp->removeEventFilter(this);
    // The pages are owned here: take them out of the frame before the frame's destructor would delete its children.
    for (int n = 1; n <= 7; ++n)
        if (CPageDialog* page = PageIfMade(n)) page->setParent(nullptr);
    // Only after the workers have been stopped above, so that none of them is left using a handle
    // that is closed here.
    m_state.CloseDeviceHandles();
}

// Makes a button whose click ends in OnCommand with its id. The controlId property lets Button
// find it again, and as a direct child of the window it is also found by SetFonts and deleted by
// Qt.
CDrawnButton* CTovixDlg::MakeButton(int id, const char* name, CDrawnButton::Kind kind, Qt::Alignment align,
                                    QRect geometry) {
    auto* b = new CDrawnButton(kind, align, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    b->setProperty("controlId", id);
    connect(b, &QPushButton::clicked, this, [this, id] { OnCommand(id); });
    return b;
}

// Searches the window's direct children, so buttons that belong to pages are not found. Gives null
// for an id that no button carries.
CDrawnButton* CTovixDlg::Button(int id) const {
    for (CDrawnButton* b : findChildren<CDrawnButton*>(Qt::FindDirectChildrenOnly))
        if (b->property("controlId").toInt() == id) return b;
    return nullptr;
}

// Gives the page for a number whether or not it has been made yet; loops that only want existing
// pages use PageIfMade. An unknown number gives null by way of SettingsPage.
CPageDialog* CTovixDlg::Page(int nPage) {
    switch (nPage) {
        case app::kWelcomePage: return &m_dlgSelection;
        case app::kRecognitionPage: return &m_dlgRecognition;
        case app::kFirmwareUpdatePage: return &*m_dlgFirmwareUpdate;
        case app::kRestorePage: return &*m_dlgFirmwareRestore;
        default: return SettingsPage(nPage);
    }
}

// Null doubles as the answer "not a settings page", on which LeavePrompt and AskBeforeClosing rely
// to skip the question about unsaved changes.
CSettingsPageBase* CTovixDlg::SettingsPage(int nPage) {
    switch (nPage) {
        case app::kSettingsPage: return &*m_dlgDeviceSetting;
        case app::kFmRadioPage: return &*m_dlgDeviceSettingSecond;
        case app::kSpeedDialPage: return &*m_dlgSpeedDial;
        default: return nullptr;
    }
}

// Null for a page not made yet, which lets start-up, page changes and the destructor walk numbers
// 1 to 7 without creating anything. The welcome and recognition pages fall to the default, as they
// exist as long as the window.
CPageDialog* CTovixDlg::PageIfMade(int nPage) {
    switch (nPage) {
        case app::kFirmwareUpdatePage: return m_dlgFirmwareUpdate.Made();
        case app::kRestorePage: return m_dlgFirmwareRestore.Made();
        case app::kSettingsPage: return m_dlgDeviceSetting.Made();
        case app::kFmRadioPage: return m_dlgDeviceSettingSecond.Made();
        case app::kSpeedDialPage: return m_dlgSpeedDial.Made();
        default: return Page(nPage);
    }
}

// ---- start-up ----

void CTovixDlg::OnInitDialog() {
    setWindowTitle(q(text::GetProductTitle(m_state.m_nLanguage)));
    // Takes the C library's locale from the environment.
    std::setlocale(LC_ALL, "");
    for (int n = 1; n <= 7; ++n)
        if (CPageDialog* page = PageIfMade(n)) PlacePage(*page);
    // Before the translations and tooltips below, which read the language that the configuration
    // may set.
    app::LoadConfiguration(m_state, m_dataFolder);
    UseQtTranslations(m_state.m_nLanguage);
    // Matches RefreshControls, which caps the bar's value at 100.
    m_progress.setRange(0, 100);
    m_progress.setValue(0);
    m_progress.hide();
    m_stcPercentSign.hide();
    m_stcPercent.hide();
    m_btnSubPage->hide();
    m_btnSubPageList->hide();
    SetTooltipTexts();
    SetFonts();
    // Installed on the application, not the window, because presses have to be seen before the
    // child widget under the pointer gets them. The destructor removes it.
    qApp->installEventFilter(this);
    // The window serves as the timer's context, so a window destroyed within the delay gets no
    // tick.
    QTimer::singleShot(kFirstTickMs, this, [this] { OnTimer(kFirstTickTimer); });
}

// Puts a page into the frame, one pixel in on each side so that the frame's line stays visible: a
// frame of 300 by 200 holds a page of 298 by 198. The page stays hidden until ShowCurrentPage
// picks it.
void CTovixDlg::PlacePage(CPageDialog& page) {
    page.setParent(&m_stcPageFrame);
    page.setGeometry(m_stcPageFrame.rect().adjusted(1, 1, -1, -1));
    page.hide();
}

void CTovixDlg::OnTimer(int nIdEvent) {
    // The flag lets the first tick through once; a second would throw the user back to the welcome
    // page and forget the device.
    if (nIdEvent == kFirstTickTimer && !m_bFirstTickDone) {
        m_bFirstTickDone = true;
        SetFonts();
        GoToWelcome();
    }
}

// Works on a copy of the window's font, so the window and the controls that inherit from it stay
// in the regular weight.
QFont CTovixDlg::BoldFace() const {
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

// Makes the list at its first use, so m_lstSubPages is null until then. Code that must not create
// it, such as SetFonts and InSubPageList, tests the pointer instead of calling this.
QListWidget& CTovixDlg::SubPageList() {
    if (!m_lstSubPages) {
        // Hidden until shown: it is made after the window.
        m_lstSubPages = new QListWidget(this);
        m_lstSubPages->setGeometry(dluRect(341, 49, 72, 26));
        m_lstSubPages->setObjectName(QStringLiteral("subPageList"));
        m_lstSubPages->setItemDelegate(new CFittedItemDelegate(m_lstSubPages));
        m_lstSubPages->setFont(BoldFace());
        // itemClicked answers the mouse and itemActivated the Enter key; both lead to the same
        // handler, which reads the current row.
        connect(m_lstSubPages, &QListWidget::itemClicked, this, [this] { OnSubPageSelected(); });
        connect(m_lstSubPages, &QListWidget::itemActivated, this, [this] { OnSubPageSelected(); });
    }
    return *m_lstSubPages;
}

// Sets the bold face on the window's own controls. Buttons on pages are not direct children of the
// window and keep the font their page gave them.
void CTovixDlg::SetFonts() {
    const QFont bold = BoldFace();
    for (CDrawnButton* b : findChildren<CDrawnButton*>(Qt::FindDirectChildrenOnly)) b->setFont(bold);
    for (QWidget* w :
         std::initializer_list<QWidget*>{&m_stcDeviceName, &m_stcDeviceVersion, &m_stcTopStrip, &m_stcStatusFrame,
                                         &m_stcStatus, &m_stcPercent, &m_stcPercentSign})
        w->setFont(bold);
    if (m_lstSubPages) m_lstSubPages->setFont(bold);
    // Captions too long for their place in a language are fitted to it when they are drawn.
}

// Runs at start-up and after the language dialog; ApplyLanguage does not call it, so another
// caller of ApplyLanguage has to do so itself.
void CTovixDlg::SetTooltipTexts() {
    const int l = m_state.m_nLanguage;
    m_stcLanguage.setToolTip(q(text::GetTextManagerLanguage(l)));
    m_btnClose->setToolTip(q(text::GetTextClose(l)));
    m_btnAbout->setToolTip(q(text::GetTextAbout(l)));
}

// Page titles are numbered from 1 while the tabs count from 0, so tab 2 takes title 3, the same
// one the left shortcut shows.
void CTovixDlg::SetTabCaptions() {
    for (size_t i = 0; i < 5; ++i)
        m_btnTab[i]->setText(q(text::GetTextPageTitle(static_cast<int>(i) + 1, m_state.m_nLanguage)));
}

// ---- captions ----

std::string CTovixDlg::GetNextCaption() const {
    // The spaces belong to the caption and set the arrow apart from the word: "Next" becomes
    // "Next", eight spaces, ">" and two more.
    return format1("%s        >  ", text::GetTextNext(m_state.m_nLanguage));
}
std::string CTovixDlg::GetBackCaption() const {
    return format1("  <       %s", text::GetTextBack(m_state.m_nLanguage));
}
std::string CTovixDlg::GetNewDeviceCaption() const {
    return format1("%s  >  ", text::GetTextNewDevice(m_state.m_nLanguage));
}
// The arrow points left because page 3 lies before the restore page, where this shortcut is shown.
std::string CTovixDlg::GetUpdateShortcutCaption() const {
    return format1("  <  %s", text::GetTextPageTitle(3, m_state.m_nLanguage));
}
// Shown on the firmware update page, with the arrow pointing on to page 4.
std::string CTovixDlg::GetRestoreShortcutCaption() const {
    return format1("%s  >  ", text::GetTextPageTitle(4, m_state.m_nLanguage));
}

// ---- status line ----

std::string CTovixDlg::GetStatusText() const {
    // Falls back to entry 0 for a language outside the table, where SetStatusText ignores such a
    // language instead.
    const int l = m_state.m_nLanguage;
    return m_state.m_strStatus[static_cast<size_t>(l >= 0 && l < text::kLanguageCount ? l : 0)];
}

void CTovixDlg::SetStatusText(const std::string& text, int nLanguage) {
    if (nLanguage >= 0 && nLanguage < text::kLanguageCount) m_state.m_strStatus[static_cast<size_t>(nLanguage)] = text;
}

// Fills the status for each language at once, for the current page and product, and returns the
// current language's. A later change of language can then show the same status through
// RefreshStatusLine without knowing which getter made it. m_nPage must therefore be set before the
// call.
std::string CTovixDlg::BuildStatus(std::string (*getter)(int, int, int)) {
    for (int l = 0; l < text::kLanguageCount; ++l)
        SetStatusText(getter(m_state.m_nPage, m_state.m_nUsbProductId, l), l);
    return GetStatusText();
}

std::string CTovixDlg::BuildStatusReady() { return BuildStatus(&text::GetStatusReady); }
std::string CTovixDlg::BuildStatusInProgress() { return BuildStatus(&text::GetStatusInProgress); }
std::string CTovixDlg::BuildStatusSuccess() { return BuildStatus(&text::GetStatusSuccess); }
std::string CTovixDlg::BuildStatusFailure() { return BuildStatus(&text::GetStatusFailure); }

// The status text is a label over the frame and both fill their background, so they take the same
// colour or the text would stand in a patch of its own.
void CTovixDlg::UpdateStatusColours() {
    const QColor color = m_state.m_bStatusNormal ? kStatusNormal : kStatusAlert;
    setBackground(m_stcStatusFrame, color);
    setBackground(m_stcStatus, color);
}

// Shows the text and its colour but does not store the text: what should survive a change of
// language has to go through BuildStatus or SetStatusText too. The kept m_bStatusNormal also
// chooses the picture in OnInfo.
void CTovixDlg::ShowStatus(const std::string& text, bool bAlert) {
    m_state.m_bStatusNormal = bAlert ? 0 : 1;
    UpdateStatusColours();
    ClearStatusFrame();
    m_stcStatus.setText(q(text));
}

void CTovixDlg::ClearStatusFrame() {
    // A label cleared paints again even when it showed nothing, and the status line over it with it.
    if (!m_stcStatusFrame.text().isEmpty() || !m_stcStatusFrame.pixmap().isNull()) m_stcStatusFrame.clear();
}

void CTovixDlg::RefreshReadyStatus() { ShowStatus(BuildStatusReady(), false); }

// Rewrites the stored status in the current language and leaves the colour as it is, so an alert
// stays an alert after a change of language.
void CTovixDlg::RefreshStatusLine() {
    ClearStatusFrame();
    m_stcStatus.setText(q(GetStatusText()));
}

void CTovixDlg::RefreshDeviceCaption() {
    // While a page is held as a picture during recognition, the header keeps the device it showed
    // too, although the state has already forgotten it.
    if (m_bHoldingPage) return;
    const app::DeviceCaption caption = app::MakeDeviceCaption(m_state.m_bRecognized != 0, m_state.m_nUsbProductId,
                                                              m_state.m_data, m_state.m_nLanguage);
    // Taken once, since neither the background nor the picture's place changes with the device.
    if (m_stcDevicePicture.m_bmpBackground.isNull())
        m_stcDevicePicture.m_bmpBackground = m_stcBackground.grab(m_stcDevicePicture.geometry());
    // The placeholder id gives the picture for no device; otherwise the picture is looked up by
    // the product in m_data.
    m_stcDevicePicture.setPixmap(caption.pictureId == app::kNoDevicePicture
                                     ? devicePicture(false, m_stcDevicePicture.size())
                                     : DevicePictureOf(m_state.m_data.m_nProductId, m_stcDevicePicture.size()));
    m_stcDevicePicture.setProperty("pictureId", caption.pictureId);
    m_stcDeviceName.setText(q(caption.name));
    m_stcDeviceVersion.setText(q(caption.version));
}

// ---- refresh ----

void CTovixDlg::RefreshControls() {
    // Widgets may only be touched in the window's thread. A call from a worker queues itself and
    // returns at once, so the worker must not count on the controls being up to date afterwards.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this] { RefreshControls(); }, Qt::QueuedConnection);
        return;
    }
    // The question a close asked during an operation holds no longer once the window is free: it goes, so that the
    // boxes of the operation's end are the ones the user sees and answers.
    if (m_pWaitBeforeClosing && !m_state.m_bBusy) std::exchange(m_pWaitBeforeClosing, nullptr)->done(app::IDOK);
    const int l = m_state.m_nLanguage;
    const int page = m_state.m_nPage;
    const auto& data = m_state.m_data;
    // When true, the firmware pages have no settings page to go on to: NEXT offers a new device
    // instead and the settings tab is greyed.
    const bool leadsToWelcome = app::LeadsToWelcomeAfterUpdate(m_state.m_nProductId, m_state.m_nUsbProductId, data);

    // 1 to 3: flag, tabs, device caption, BACK and the shortcuts.
    m_stcLanguage.setPixmap(languageFlagPicture(l, m_stcLanguage.size()));
    SetTabCaptions();
    RefreshDeviceCaption();
    m_btnBack->setText(q(GetBackCaption()));
    m_btnShortcutLeft->setText(q(GetUpdateShortcutCaption()));
    m_btnShortcutRight->setText(q(GetRestoreShortcutCaption()));

    // 4: the selectors' captions, from page 4's backup entries there and from the sub-pages on pages 5 to 7.
    int count = 0, sel = 0;
    // count, sel and kinds let the selectors serve two sources alike; on the other pages count
    // stays 0, which keeps them hidden.
    device::SettingPageKinds kinds{};
    if (page == app::kRestorePage) {
        count = m_dlgFirmwareRestore->m_nEntryCount, sel = m_dlgFirmwareRestore->m_nEntrySel;
        kinds = m_dlgFirmwareRestore->m_anEntryKind;
    } else if (app::IsSettingsPage(page)) {
        count = m_state.m_nSettingPageCount, sel = m_state.m_nSettingPageSel, kinds = m_state.m_anSettingPageKind;
    }
    // There are three slots, so the index is held to 0 to 2: a selection of -1 reads slot 0
    // instead of memory before the array.
    const auto kindAt = [&](int i) { return kinds[static_cast<size_t>(std::clamp(i, 0, 2))]; };
    if (page >= app::kRestorePage && page <= app::kSpeedDialPage) {
        // Two entries get a button each. With more, the first button names the entry shown and the
        // second opens the list: count 3 and sel 2 put the name of slot 2 on the first.
        if (count == 2) {
            m_btnSubPage->setText(q(SettingPageName(kindAt(0), l)));
            m_btnSubPageList->setText(q(SettingPageName(kindAt(1), l)));
        } else if (count > 2) {
            m_btnSubPage->setText(q(SettingPageName(kindAt(sel), l)));
            m_btnSubPageList->setText(q(text::PickText(text::MoreTable, l)));
        }
    }
    // 5: selectors hidden until a page shows them.
    for (QWidget* w : std::initializer_list<QWidget*>{m_btnSubPage, m_btnSubPageList, m_lstSubPages}) {
        // The list is null until it has been opened once.
        if (!w) continue;
        w->hide();
        w->setEnabled(false);
    }

    // 6: NEXT, the pressed tab and the action button's caption.
    if (app::IsFirmwarePage(page)) m_btnNext->setText(q(leadsToWelcome ? GetNewDeviceCaption() : GetNextCaption()));
    else if (app::IsSettingsPage(page)) m_btnNext->setText(q(GetNewDeviceCaption()));
    else m_btnNext->setText(q(GetNextCaption()));
    // Pages 5 to 7 share the last tab: page 3 presses tab 2, page 6 presses tab 4.
    const int pressedTab = page >= app::kSettingsPage ? 4 : page - 1;
    for (int i = 0; i < 5; ++i) m_btnTab[static_cast<size_t>(i)]->setPressedLook(i == pressedTab);
    // The action's caption goes with the page whether or not the window is busy: a box that opens over a page
    // being entered finds it right.
    if (page == app::kFirmwareUpdatePage) m_btnAction->setText(q(text::GetTextUpdate(l)));
    else if (page == app::kRestorePage) m_btnAction->setText(q(text::GetTextRestore(l)));
    else if (app::IsSettingsPage(page)) m_btnAction->setText(q(text::GetTextSave(l)));

    // The sub-page selectors of the page; while the window is busy they show, greyed, where they stand at rest.
    const auto showSelectors = [&](bool bUsable) {
        // With fewer than two entries there is nothing to choose, and the selectors stay hidden
        // from step 5.
        if (count < 2) return;
        m_btnSubPage->show();
        m_btnSubPageList->show();
        if (!bUsable) return;
        // Of two buttons only the one for the entry not shown can be clicked: sel 0 enables the
        // second, anything else the first.
        if (count == 2) {
            (sel == 0 ? m_btnSubPageList : m_btnSubPage)->setEnabled(true);
        } else {
            m_btnSubPageList->setEnabled(true);
            // The list was hidden in step 5, so an open one has to be shown again at each refresh.
            if (m_state.m_bListOpen) {
                SubPageList().setEnabled(true);
                SubPageList().show();
            }
        }
    };
    const bool selectorsOfPage =
        (page == app::kRestorePage && m_dlgFirmwareRestore->m_bRestoreAvailable) || app::IsSettingsPage(page);

    if (m_state.m_bBusy) {
        // 7: everything disabled; visibility stays. A NEXT that holds the focus hands it on as it greys, down the
        // tab order to the one control a busy window leaves usable (the flag): it takes it back at rest.
        if (focusWidget() == m_btnNext) m_bFocusNextPending = true;
        if (selectorsOfPage) showSelectors(false);
        for (QWidget* w :
             std::initializer_list<QWidget*>{m_btnAbout, m_btnClose, m_btnInfo, m_btnBack, m_btnShortcutLeft,
                                             m_btnAction, m_btnNext, m_btnShortcutRight})
            w->setEnabled(false);
        // Each shortcut is the link of one page to the other; a page entered busy shows none of another page's.
        if (page != app::kRestorePage) m_btnShortcutLeft->hide();
        if (page != app::kFirmwareUpdatePage) m_btnShortcutRight->hide();
        // The tabs stay visible and keep their pressed look, so the user still sees where the
        // window is while it works.
        for (CDrawnButton* tab : m_btnTab) tab->setEnabled(false);
    } else {
        // 8: at rest.
        m_btnAbout->setEnabled(true);
        m_btnClose->setEnabled(true);
        m_btnInfo->setEnabled(false);
        m_btnInfo->hide();
        // Tabs, BACK, NEXT, action and shortcuts are first enabled, and the switch below then
        // takes away what the page does not allow. A control missing from a page's case is
        // therefore usable there.
        for (CDrawnButton* tab : m_btnTab) tab->setEnabled(true);
        m_btnBack->setEnabled(true);
        m_btnShortcutLeft->setEnabled(true);
        m_btnAction->show();
        m_btnAction->setEnabled(true);
        m_btnNext->setEnabled(true);
        m_btnShortcutRight->setEnabled(true);
        // (The progress display follows m_nProgress below.)
        // The instructions go with the page's choice of voice-prompt language.
        if (CDialogFirmwareUpdate* firmware = m_dlgFirmwareUpdate.Made())
            firmware->m_stcInstruction.setVisible(firmware->m_cmbVoicePromptLanguage.count() > 1);
        const auto hideAndDisable = [](QWidget* w) {
            w->setEnabled(false);
            w->hide();
        };
        const auto showAndEnable = [](QWidget* w) {
            w->setEnabled(true);
            w->show();
        };
        switch (page) {
            // No device is chosen here, so the four tabs behind this one and BACK lead nowhere.
            case app::kWelcomePage:
                for (int i = 1; i < 5; ++i) m_btnTab[static_cast<size_t>(i)]->setEnabled(false);
                m_btnBack->setEnabled(false);
                hideAndDisable(m_btnAction);
                hideAndDisable(m_btnShortcutLeft);
                hideAndDisable(m_btnShortcutRight);
                break;
            case app::kRecognitionPage:
                // The tabs of pages 3 and up open once the device has been recognized; before that
                // EnterDevicePage would only send the user back here.
                for (int i = 2; i < 5; ++i) m_btnTab[static_cast<size_t>(i)]->setEnabled(m_state.m_bRecognized != 0);
                hideAndDisable(m_btnAction);
                hideAndDisable(m_btnShortcutLeft);
                hideAndDisable(m_btnShortcutRight);
                break;
            case app::kFirmwareUpdatePage:
                if (leadsToWelcome) m_btnTab[4]->setEnabled(false);
                hideAndDisable(m_btnShortcutLeft);
                showAndEnable(m_btnShortcutRight);
                // Nothing can be installed without a firmware file, so the button follows the path
                // field.
                m_btnAction->setEnabled(!m_dlgFirmwareUpdate->m_edtFirmwarePath.text().isEmpty());
                break;
            case app::kRestorePage:
                if (leadsToWelcome) m_btnTab[4]->setEnabled(false);
                showAndEnable(m_btnShortcutLeft);
                hideAndDisable(m_btnShortcutRight);
                // Both the button and the selectors depend on a backup that can be restored.
                m_btnAction->setEnabled(m_dlgFirmwareRestore->m_bRestoreAvailable != 0);
                if (selectorsOfPage) showSelectors(true);
                break;
            case app::kSettingsPage:
            case app::kFmRadioPage:
            case app::kSpeedDialPage:
                hideAndDisable(m_btnShortcutLeft);
                hideAndDisable(m_btnShortcutRight);
                // Saving is offered only after a change. SettingsPage cannot be null here, as the
                // three cases are the pages it knows.
                m_btnAction->setEnabled(SettingsPage(page)->IsModified() != 0);
                showSelectors(true);
                break;
            default: break;
        }
    }

    // 9: the progress display follows m_nProgress, busy or not; a page entered busy with no progress of its own
    // shows none, not what the page before it left.
    const int progress = m_state.m_nProgress;
    // A negative m_nProgress means no display; 0 already shows an empty bar.
    if (progress >= 0) {
        m_progress.setValue(std::min(progress, 100));
        m_progress.show();
        m_stcPercentSign.show();
        m_stcPercent.setText(QString::number(progress));
        m_stcPercent.show();
        // The instruction makes way for the progress display. This has to follow the at-rest
        // branch above, which may just have shown it.
        if (CDialogFirmwareUpdate* firmware = m_dlgFirmwareUpdate.Made()) firmware->m_stcInstruction.hide();
    } else {
        m_progress.hide();
        m_stcPercentSign.hide();
        m_stcPercent.hide();
    }
    // The backup list of the restore page ends above the progress display while it shows.
    if (CDialogFirmwareRestore* restore = m_dlgFirmwareRestore.Made())
        restore->KeepClearOf(progress >= 0 ? m_progress.geometry().united(m_stcPercent.geometry()) : QRect());

    // Unsetting at rest gives the cursor back to the parent's or the default one instead of
    // forcing an arrow.
    if (m_state.m_bBusy) setCursor(Qt::WaitCursor);
    else unsetCursor();
    // At the end, when NEXT has its final state for this refresh. While the window is busy the
    // request stays pending and a later refresh grants it.
    if (m_bFocusNextPending) FocusNextButton();
}

// ---- prompts and posted work ----

int CTovixDlg::ShowMessageBox(const app::MessageBoxRequest& request) {
    // The namespace has to be named: without it the call would find this method again and not the
    // free function.
    return ui::ShowMessageBox(*this, this, request);
}

void CTovixDlg::OpenMailTo(const std::string& address) {
    // Only a well-formed address, encoded, and only through the shell.
    const std::string url = support::MakeMailtoUrl(address);
    // An empty URL means the address was not well formed, and nothing is opened.
    if (!url.empty()) OpenAddress(*this, this, url);
}

void CTovixDlg::RestartFirmwareUpdate() { m_dlgFirmwareUpdate->RestartUpdate(); }

// Runs the command from the event loop, after the present handler has returned. The state may have
// changed by then, so OnCommand and the handlers check busy and list again.
void CTovixDlg::PostCommand(int nCommand) {
    QMetaObject::invokeMethod(
        this, [this, nCommand] { OnCommand(nCommand); }, Qt::QueuedConnection);
}

// Hands fn to the window's thread from any thread. Each posting adds one call to the queue and one
// event, so the two stay in step. The lock is released before the event is posted, so Qt's locks
// are never taken under it.
void CTovixDlg::PostCall(std::function<void()> fn) {
    {
        std::lock_guard lock(m_postedCallsLock);
        m_postedCalls.push_back(std::move(fn));
    }
    // By name, so that the queued event is made inside Qt, whose own locks order it.
    QMetaObject::invokeMethod(this, "RunPostedCalls", Qt::QueuedConnection);
}

void CTovixDlg::RunPostedCalls() {
    // One call for each posting, in the order posted; a call may post again.
    std::function<void()> fn;
    {
        std::lock_guard lock(m_postedCallsLock);
        // An event that finds the queue empty has nothing to do; front() on an empty queue would
        // be undefined.
        if (m_postedCalls.empty()) return;
        fn = std::move(m_postedCalls.front());
        m_postedCalls.pop_front();
    }
    // Outside the lock, because fn may call PostCall, which takes the same lock, and because a
    // long call would hold up the workers that post.
    fn();
}

// Gives NEXT the focus now or, while it is disabled or hidden, leaves a request that
// RefreshControls repeats at its end.
void CTovixDlg::FocusNextButton() {
    if (m_btnNext->isEnabled() && m_btnNext->isVisible()) {
        m_btnNext->setFocus(Qt::OtherFocusReason);
        m_bFocusNextPending = false;
    } else {
        // Disabled while the window is busy: NEXT takes the focus once it can.
        m_bFocusNextPending = true;
    }
}

// ---- navigation ----

// The frame's own white shows again once a snapshot of the page is no longer needed.
void CTovixDlg::RestoreFramePicture() { m_stcPageFrame.clear(); }

// Shows the page of m_nPage alone in the frame and ends a hold. The focus request at the end takes
// effect in RefreshControls, which the callers run once the page is activated.
void CTovixDlg::ShowCurrentPage() {
    m_bHoldingPage = false;
    for (int n = 1; n <= 7; ++n)
        if (CPageDialog* page = PageIfMade(n)) page->hide();
    // Page and not PageIfMade: the page being entered may be opened for the first time.
    if (CPageDialog* page = Page(m_state.m_nPage)) {
        // The page's picture may still lie in the frame from a hold or an opened list, and would
        // show around the page.
        RestoreFramePicture();
        page->setEnabled(true);
        page->show();
    }
    m_bFocusNextPending = true;
}

void CTovixDlg::HoldPageDuringRecognition() {
    // The page that handed over, and the device in the header, stand as a picture until a page is shown again.
    if (m_bHoldingPage) return;
    // Before the pages are hidden, since the picture is grabbed from what the frame shows now.
    SnapshotPageIntoFrame();
    for (int n = 1; n <= 7; ++n)
        if (CPageDialog* page = PageIfMade(n)) page->hide();
    // Stops RefreshDeviceCaption from changing the header. ShowCurrentPage clears it, which is how
    // GoToRecognition learns whether recognition moved on to a page.
    m_bHoldingPage = true;
}

void CTovixDlg::SnapshotPageIntoFrame() {
    // The frame shows a picture of itself and the page over it, so the page can hide behind it. The picture is of
    // what lies inside the frame's line and goes back exactly there, so that nothing moves when the page hides.
    m_stcPageFrame.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // grab() paints the frame with its children, so the page has to be visible still when this
    // runs.
    m_stcPageFrame.setPixmap(m_stcPageFrame.grab(m_stcPageFrame.contentsRect()));
}

// Enters a page by number and shows its ready status. A number that is no page does nothing.
void CTovixDlg::GoToPage(int nPage) {
    switch (nPage) {
        case app::kWelcomePage: GoToWelcome(); break;
        case app::kRecognitionPage: GoToRecognition(1, nullptr, 0); break;
        case app::kFirmwareUpdatePage: GoToFirmwareUpdate(1); break;
        case app::kRestorePage: GoToFirmwareRestore(1); break;
        case app::kSettingsPage: GoToDeviceSetting(1); break;
        case app::kFmRadioPage: GoToDeviceSettingSecond(1); break;
        case app::kSpeedDialPage: GoToSpeedDial(1); break;
        default: break;
    }
}

// Like GoToPage for the device pages, but lets the caller keep the status line, for instance when
// it holds the result of an operation. The welcome and recognition pages are not entered this way.
void CTovixDlg::EnterPage(int nPage, bool bRefreshStatus) {
    const int refresh = bRefreshStatus ? 1 : 0;
    switch (nPage) {
        case app::kFirmwareUpdatePage: GoToFirmwareUpdate(refresh); break;
        case app::kRestorePage: GoToFirmwareRestore(refresh); break;
        case app::kSettingsPage: GoToDeviceSetting(refresh); break;
        case app::kFmRadioPage: GoToDeviceSettingSecond(refresh); break;
        case app::kSpeedDialPage: GoToSpeedDial(refresh); break;
        default: break;
    }
}

// True lets the caller go on to its target. When the settings page shown has unsaved changes, the
// user is asked and the answer is false either way: the caller must stop, as the target now lies
// in the page's m_nNextPage and the page has been told to save or discard. A settings page that
// enters itself again passes its own number and is not asked.
bool CTovixDlg::LeavePrompt(int nTargetPage, int nOwnPage) {
    const int current = m_state.m_nPage;
    CSettingsPageBase* page = SettingsPage(current);
    if (!page || current == nOwnPage) return true;
    // Before the question, so that SaveToDevice and DiscardChanges already find the target.
    page->m_nNextPage = nTargetPage;
    if (page->HasChanges() != 1) return true;
    if (AskSaveChanges(false) == app::IDOK) page->SaveToDevice();
    else page->DiscardChanges();
    return false;
}

// Yes comes back as IDOK and No as IDCANCEL. With bEscapeAnswersApart a caller can tell Esc from
// No: closing needs that, while LeavePrompt treats whatever is not IDOK as discard.
int CTovixDlg::AskSaveChanges(bool bEscapeAnswersApart) {
    app::MessageBoxRequest prompt;
    prompt.text = text::GetTextSaveChangesPrompt(m_state.m_nLanguage);
    prompt.picture = 0;
    prompt.okCaption = text::GetTextYes(m_state.m_nLanguage);
    prompt.cancelCaption = text::GetTextNo(m_state.m_nLanguage);
    prompt.width = 400;
    prompt.height = 130;
    prompt.escapeAnswersApart = bEscapeAnswersApart;
    return ShowMessageBox(prompt);
}

// True when the window may close. Busy work is looked at first, then an open list, then unsaved
// settings, and the first that objects keeps the window open.
bool CTovixDlg::AskBeforeClosing() {
    // Of the work that keeps the window busy, a server request of the firmware page may be ended by closing.
    CDialogFirmwareUpdate* firmware = m_dlgFirmwareUpdate.Made();
    // EndServerWorkForClose is asked only while busy. If it reports the work ended, the close goes
    // on to the checks below instead of telling the user to wait.
    if (m_state.m_bBusy && !(firmware && firmware->EndServerWorkForClose())) {
        // The X is grey meanwhile; a close asked of the window manager is told why nothing happens. The box goes
        // by itself once the operation has ended (RefreshControls).
        app::MessageBoxRequest wait;
        wait.text = text::GetTextWaitBeforeClosing(m_state.m_nLanguage);
        wait.picture = 0;
        wait.okCaption = text::GetTextOk(m_state.m_nLanguage);
        wait.width = 400;
        wait.height = 130;
        // The pointer member is handed over so that RefreshControls can reach the box and end it,
        // and KeepCloseQuestionClearOfPrompts can move it, while this call waits for it.
        ui::ShowMessageBox(*this, this, wait, &m_pWaitBeforeClosing);
        return false;
    }
    if (m_state.m_bListOpen) return false;
    CSettingsPageBase* page = SettingsPage(m_state.m_nPage);
    // A page that is no settings page, or one without changes, needs no question.
    if (!page || page->HasChanges() != 1) return true;
    // Yes writes the changes first; a write that fails is told and the program stays open, so that nobody
    // leaves believing the device holds them. Esc leaves the question without an answer: the window stays open
    // with its changes.
    switch (AskSaveChanges(true)) {
        case app::IDOK: return page->SaveToDevice();
        case app::IDCANCEL: return true;
        default: return false;
    }
}

void CTovixDlg::KeepCloseQuestionClearOfPrompts() {
    if (!m_pWaitBeforeClosing || !m_pWaitBeforeClosing->isVisible()) return;
    // Joins the rectangles of the other visible, non-modal boxes of the window. It stays null when
    // there are none, and the close question is then left where it is.
    QRect prompts;
    for (const CDialogMessageBox* box : findChildren<CDialogMessageBox*>(Qt::FindDirectChildrenOnly))
        if (box != m_pWaitBeforeClosing && !box->isModal() && box->isVisible()) prompts |= ScreenRectOf(*box);
    if (!prompts.isNull()) PlaceClearOf(*m_pWaitBeforeClosing, prompts);
}

// Drops what is known of the connected device: the recognized flag, handles, settings pages, USB
// id and capabilities. m_nProductId is left alone, which is why GoToRecognition can still test it
// after this call.
void CTovixDlg::ForgetDevice() {
    m_state.m_bRecognized = 0;
    ResetDeviceHandles();
    ResetSettingPages();
    m_state.m_nUsbProductId = 0;
    m_state.m_data.SetupCapabilities(0, 0, 0);
}

// Asks about unsaved settings first; EnterWelcomeWithoutAsking is for callers where that question
// is out of place.
void CTovixDlg::GoToWelcome() {
    if (!LeavePrompt(app::kWelcomePage)) return;
    EnterWelcomeWithoutAsking();
}

void CTovixDlg::EnterWelcomeWithoutAsking() {
    // Set first, because ShowCurrentPage, the ready status and RefreshControls all read it.
    // LeavePrompt judges the page being left by the same field, so a question has to come before
    // this line.
    m_state.m_nPage = app::kWelcomePage;
    ForgetDevice();
    ShowCurrentPage();
    m_dlgSelection.ActivatePage();
    RefreshReadyStatus();
    RefreshControls();
}

void CTovixDlg::GoToRecognition(int bRefreshStatus, device::CDeviceData* pDataToWrite, app::RecognitionTarget target) {
    if (!LeavePrompt(app::kRecognitionPage)) return;
    m_state.m_nPage = app::kRecognitionPage;
    ForgetDevice();
    // Without a chosen product there is nothing to recognize. The page number has already moved
    // on, so GoToWelcome finds no settings page and asks nothing a second time.
    if (m_state.m_nProductId == 0) {
        GoToWelcome();
        return;
    }
    // The default target means the user came here to start recognition with NEXT, and the page is
    // shown. Another target runs it at once, with the page that handed over kept standing as a
    // picture so the recognition page does not flash up.
    const bool handOver = target != app::RecognitionTarget{};
    if (handOver) HoldPageDuringRecognition();
    else ShowCurrentPage();
    m_dlgRecognition.m_target = target;
    // The target is set before the reset and the recognition, so both run with it in place.
    m_dlgRecognition.ResetPage(0);
    if (bRefreshStatus) RefreshReadyStatus();
    RefreshControls();
    if (!handOver) return;
    // May go on to a page itself. Entering one calls ShowCurrentPage, which clears m_bHoldingPage,
    // so a hold that is still set afterwards means no page was entered.
    const int result = m_dlgRecognition.RecognizeDevice(pDataToWrite, 0);
    // A recognition that found no page to go to shows its own.
    if (m_bHoldingPage) {
        ShowCurrentPage();
        RefreshControls();
    }
    // The user-request recognition that NEXT runs tells the user what is wrong.
    if (result == kNoDevice || (result >= kFewerDevices && result <= kDeviceMixDiffers)) PostCommand(IDC_NEXT);
}

// Shows the page in m_nPage if a product is chosen and the device recognized. Otherwise it goes to
// the welcome or recognition page and returns false; the caller must then return at once, because
// m_nPage and the controls belong to that other page.
bool CTovixDlg::EnterDevicePage(int nPage) {
    if (m_state.m_nProductId == 0) {
        GoToWelcome();
        return false;
    }
    if (!m_state.m_bRecognized) {
        GoToRecognition(1, nullptr, 0);
        return false;
    }
    ShowCurrentPage();
    (void)nPage;
    return true;
}

void CTovixDlg::GoToFirmwareUpdate(int bRefreshStatus) {
    if (!LeavePrompt(app::kFirmwareUpdatePage)) return;
    // After LeavePrompt, which reads the old number, and before EnterDevicePage, which shows
    // whatever page m_nPage names.
    m_state.m_nPage = app::kFirmwareUpdatePage;
    if (!EnterDevicePage(app::kFirmwareUpdatePage)) return;
    m_dlgFirmwareUpdate->ActivatePage();
    if (bRefreshStatus) RefreshReadyStatus();
    // After ActivatePage, since the action button follows the path field that the page may have
    // just filled.
    RefreshControls();
}

void CTovixDlg::GoToFirmwareRestore(int bRefreshStatus) {
    if (!LeavePrompt(app::kRestorePage)) return;
    m_state.m_nPage = app::kRestorePage;
    if (!EnterDevicePage(app::kRestorePage)) return;
    // This page also takes the refresh flag, unlike the firmware update page.
    m_dlgFirmwareRestore->ActivatePage(bRefreshStatus);
    if (bRefreshStatus) RefreshReadyStatus();
    RefreshControls();
}

void CTovixDlg::EnterSettingsPage(int nPage, int bRefreshStatus) {
    // The leave prompt looks only at the two other settings pages.
    if (!LeavePrompt(nPage, nPage)) return;
    m_state.m_nPage = nPage;
    CSettingsPageBase* page = SettingsPage(nPage);
    // Drops a target that an earlier LeavePrompt recorded in this page; it would no longer be
    // where the user is heading.
    page->m_nNextPage = 0;
    if (!EnterDevicePage(nPage)) return;
    page->ActivatePage();
    if (bRefreshStatus) RefreshReadyStatus();
    RefreshControls();
}

// The three settings pages share EnterSettingsPage and differ only in their number. A
// bRefreshStatus of 0 leaves the status line as it is.
void CTovixDlg::GoToDeviceSetting(int bRefreshStatus) { EnterSettingsPage(app::kSettingsPage, bRefreshStatus); }
void CTovixDlg::GoToDeviceSettingSecond(int bRefreshStatus) { EnterSettingsPage(app::kFmRadioPage, bRefreshStatus); }
void CTovixDlg::GoToSpeedDial(int bRefreshStatus) { EnterSettingsPage(app::kSpeedDialPage, bRefreshStatus); }

// Finds the slot of the current device's sub-pages that holds the given page, or -1 when the
// device does not offer it or the number is no settings page.
int CTovixDlg::FindSettingPageIndex(int nPage) const {
    using device::SettingPageKind;
    const SettingPageKind kind = nPage == app::kSettingsPage    ? SettingPageKind::kBasic
                                 : nPage == app::kFmRadioPage   ? SettingPageKind::kFmRadio
                                 : nPage == app::kSpeedDialPage ? SettingPageKind::kSpeedDial
                                                                : SettingPageKind::kNone;
    // Returns before the search, as kNone could otherwise match a slot that holds no page.
    if (kind == SettingPageKind::kNone) return -1;
    for (int i = 0; i < m_state.m_nSettingPageCount && i < 3; ++i)
        if (m_state.m_anSettingPageKind[static_cast<size_t>(i)] == kind) return i;
    return -1;
}

int CTovixDlg::IsTargetProduct(int nProductId) const {
    return app::IsTargetProduct(m_state.m_nProductId, nProductId) ? 1 : 0;
}

// ---- commands ----

void CTovixDlg::OnCommand(int nCommand) {
    // These commands come before the common busy check below, so a handler that must not run
    // during an operation checks for itself, as OnAbout, OnLanguage and the selectors do.
    switch (nCommand) {
        case IDC_CLOSE: OnOK(); return;
        case IDC_INFO: OnInfo(); return;
        case IDC_ABOUT: OnAbout(); return;
        case IDC_SUBPAGE: OnSubPageFirst(); return;
        case IDC_SUBPAGE_LIST: OnSubPageList(); return;
        case IDC_SUBPAGE_LISTBOX: OnSubPageSelected(); return;
        case IDC_LANGUAGE:
        case ID_MENU_MANAGER_LANGUAGE: OnLanguage(); return;
        case ID_MENU_ABOUT:
            // Posted, so the dialog opens from the event loop and not from within the menu's
            // handler. OnAbout checks the state once more when it runs.
            if (!m_state.m_bBusy && !m_state.m_bListOpen) PostCommand(IDC_ABOUT);
            return;
        case ID_MENU_ONLINE_HELP: OnOnlineHelp(); return;
        case ID_MENU_DIAGNOSTIC_LOG: OnDiagnosticLog(); return;
        case ID_MENU_CLOSE: OnMenuClose(); return;
        default: break;
    }
    // Navigation and actions wait until the window is at rest and the list closed; such a command
    // is dropped, not kept for later.
    if (m_state.m_bBusy || m_state.m_bListOpen) return;
    switch (nCommand) {
        case IDC_NEXT: OnNext(); break;
        case IDC_BACK: OnBack(); break;
        case IDC_ACTION: OnAction(); break;
        case IDC_TAB_WELCOME: GoToWelcome(); break;
        case IDC_TAB_RECOGNITION: GoToRecognition(1, nullptr, 0); break;
        case IDC_TAB_FIRMWARE_UPDATE:
        // The shortcut does the same as the tab, and likewise for the restore page below.
        case IDC_SHORTCUT_LEFT: GoToFirmwareUpdate(1); break;
        case IDC_TAB_FIRMWARE_RESTORE:
        case IDC_SHORTCUT_RIGHT: GoToFirmwareRestore(1); break;
        case IDC_TAB_DEVICE_SETTING: OnSettingsTab(); break;
        default: break;
    }
}

void CTovixDlg::OnNext() {
    switch (m_state.m_nPage) {
        case app::kWelcomePage:
            // Has to be set before GoToRecognition, which returns to the welcome page while the
            // product id is 0.
            m_state.m_nProductId = device::kAssumedProductId;
            GoToRecognition(1, nullptr, 0);
            break;
        // The second argument is 1 for a recognition the user asked for; GoToRecognition passes 0
        // when it runs one by itself.
        case app::kRecognitionPage: m_dlgRecognition.RecognizeDevice(nullptr, 1); break;
        case app::kFirmwareUpdatePage:
        case app::kRestorePage:
            // Uses the same product data as the caption in RefreshControls, so that NEXT leads
            // where its text says.
            switch (app::NextPageAfterUpdate(m_state.m_nProductId, m_state.m_nUsbProductId, m_state.m_data)) {
                case app::kWelcomePage: GoToWelcome(); break;
                case app::kSpeedDialPage: GoToSpeedDial(1); break;
                default: GoToDeviceSetting(1); break;
            }
            break;
        case app::kSettingsPage:
        case app::kFmRadioPage:
        // NEXT reads as "new device" on these pages, hence the way back to the start; unsaved
        // changes are asked about in GoToWelcome.
        case app::kSpeedDialPage: GoToWelcome(); break;
        default: break;
    }
}

// Follows the page order except that the settings pages go back to the firmware update and the
// restore page to recognition, so restore is never a step on the way back.
void CTovixDlg::OnBack() {
    switch (m_state.m_nPage) {
        case app::kRecognitionPage: GoToWelcome(); break;
        case app::kFirmwareUpdatePage:
        case app::kRestorePage: GoToRecognition(1, nullptr, 0); break;
        case app::kSettingsPage:
        case app::kFmRadioPage:
        case app::kSpeedDialPage: GoToFirmwareUpdate(1); break;
        default: break;
    }
}

void CTovixDlg::OnAction() {
    switch (m_state.m_nPage) {
        case app::kFirmwareUpdatePage: m_dlgFirmwareUpdate->StartUpdate(); break;
        case app::kRestorePage: m_dlgFirmwareRestore->StartRestore(); break;
        case app::kSettingsPage:
        case app::kFmRadioPage:
        case app::kSpeedDialPage: SettingsPage(m_state.m_nPage)->SaveToDevice(); break;
        default: break;
    }
}

void CTovixDlg::OnSettingsTab() {
    const int target = app::SettingsTabPage(m_state.m_nProductId, m_state.m_data);
    // 0 stands for a device without a settings page; the click then does nothing.
    if (target == 0) return;
    if (target == app::kSpeedDialPage) GoToSpeedDial(1);
    else GoToDeviceSetting(1);
    if (m_state.m_nSettingPageCount > 1) m_btnSubPageList->setFocus();
    m_dlgDeviceSetting->m_lstSettings.setFocus();
}

// Enters the page for a slot's kind. An empty slot opens the FM radio page for the two selector
// buttons, which pass true; for the list it only refreshes, which also hides the list the user
// just chose from.
void CTovixDlg::EnterSettingPageOfKind(device::SettingPageKind kind, bool bOtherKindIsFmRadio) {
    switch (kind) {
        case device::SettingPageKind::kBasic: GoToDeviceSetting(1); break;
        case device::SettingPageKind::kSpeedDial: GoToSpeedDial(1); break;
        case device::SettingPageKind::kFmRadio: GoToDeviceSettingSecond(1); break;
        case device::SettingPageKind::kNone:
            if (bOtherKindIsFmRadio) GoToDeviceSettingSecond(1);
            else RefreshControls();
            break;
    }
}

// A click or the focus can lie on the list's viewport or scroll bar, which are children of the
// list, so they count as the list too.
bool CTovixDlg::InSubPageList(const QWidget* w) const {
    return w && m_lstSubPages && (w == m_lstSubPages || m_lstSubPages->isAncestorOf(w));
}

// Has to be asked before RefreshControls: that hides the selectors for a moment, and a hidden
// widget loses the focus.
bool CTovixDlg::SelectorHasFocus() const {
    const QWidget* focus = focusWidget();
    return focus && (focus == m_btnSubPage || focus == m_btnSubPageList || InSubPageList(focus));
}

// Gives the focus to the open list, else to the clicked button, else to its neighbour. With two
// entries the clicked button is greyed once its entry is shown, so after a click on the second the
// first takes the focus; if none is usable, the focus stays where it is.
void CTovixDlg::FocusUsableSelector(CDrawnButton* clicked) {
    // isVisibleTo judges the selector's own state and does not need the window to be on the
    // screen.
    const auto usable = [this](const QWidget* w) { return w && w->isVisibleTo(this) && w->isEnabled(); };
    CDrawnButton* neighbour = clicked == m_btnSubPage ? m_btnSubPageList : m_btnSubPage;
    if (m_state.m_bListOpen && usable(m_lstSubPages)) m_lstSubPages->setFocus(Qt::OtherFocusReason);
    else if (usable(clicked)) clicked->setFocus(Qt::OtherFocusReason);
    else if (usable(neighbour)) neighbour->setFocus(Qt::OtherFocusReason);
}

// Switches the restore page to another backup entry without entering the page anew. The selection
// is set before RefreshControls, which reads it for the selectors. The caller reads
// bSelectorFocused beforehand, as the refresh can move the focus.
void CTovixDlg::ShowRestoreEntry(int nEntry, bool bSelectorFocused, CDrawnButton* clicked) {
    auto& restore = *m_dlgFirmwareRestore;
    restore.m_nEntrySel = nEntry;
    RefreshControls();
    restore.FillBackupLabels();
    restore.UpdatePage();
    if (bSelectorFocused) FocusUsableSelector(clicked);
}

void CTovixDlg::OnSubPageFirst() {
    if (m_state.m_bBusy) return;
    const int page = m_state.m_nPage;
    if (page == app::kRestorePage) {
        auto& restore = *m_dlgFirmwareRestore;
        // The first button switches only between two entries and only away from the second; with
        // more entries it merely names the one shown.
        if (restore.m_nEntryCount == 2 && restore.m_nEntrySel == 1)
            ShowRestoreEntry(0, SelectorHasFocus(), m_btnSubPage);
        return;
    }
    if (!app::IsSettingsPage(page)) return;
    m_state.m_nSettingPageSel = 0;
    EnterSettingPageOfKind(m_state.m_anSettingPageKind[0], true);
}

// With two entries the button goes straight to the second; with three or more it opens and closes
// the list. Clicks outside an open list come here as well, sent by eventFilter to close it.
void CTovixDlg::OnSubPageList() {
    if (m_state.m_bBusy) return;
    const int page = m_state.m_nPage;
    if (page < app::kRestorePage || page > app::kSpeedDialPage) return;
    CPageDialog* current = Page(page);
    // Where a sub-page is entered below, its entry gives NEXT the focus; otherwise a selector keeps it.
    const bool focused = SelectorHasFocus();
    if (page == app::kRestorePage) {
        auto& restore = *m_dlgFirmwareRestore;
        if (restore.m_nEntryCount == 2) {
            ShowRestoreEntry(1, focused, m_btnSubPageList);
            return;
        }
        // With fewer than two entries there is neither a second one nor a list to open.
        if (restore.m_nEntryCount < 3) return;
    } else {
        if (m_state.m_nSettingPageCount == 2) {
            m_state.m_nSettingPageSel = 1;
            EnterSettingPageOfKind(m_state.m_anSettingPageKind[1], true);
            return;
        }
        if (m_state.m_nSettingPageCount < 3) return;
    }
    m_state.m_bListOpen = m_state.m_bListOpen ? 0 : 1;
    if (m_state.m_bListOpen) {
        // The picture is taken while the page still shows, and then stands in for it under the
        // list: the page can be hidden and disabled without leaving an empty frame.
        SnapshotPageIntoFrame();
        current->setEnabled(false);
        current->hide();
        QListWidget& list = SubPageList();
        // Clearing and filling the list must not look like a choice to code connected to its
        // signals.
        const QSignalBlocker block(&list);
        list.clear();
        const int count = page == app::kRestorePage ? m_dlgFirmwareRestore->m_nEntryCount : m_state.m_nSettingPageCount;
        const auto& kinds =
            page == app::kRestorePage ? m_dlgFirmwareRestore->m_anEntryKind : m_state.m_anSettingPageKind;
        // Stops at three as well as at count, because the kinds have three slots.
        for (int i = 0; i < count && i < 3; ++i)
            list.addItem(q(SettingPageName(kinds[static_cast<size_t>(i)], m_state.m_nLanguage)));
        // The shown entry is marked, so choosing it again is seen as no change and just closes the
        // list.
        list.setCurrentRow(page == app::kRestorePage ? m_dlgFirmwareRestore->m_nEntrySel : m_state.m_nSettingPageSel);
    } else {
        RestoreFramePicture();
        current->setEnabled(true);
        current->show();
    }
    // Shows or hides the list according to m_bListOpen, so it has to follow the toggle.
    RefreshControls();
    if (focused) FocusUsableSelector(m_btnSubPageList);
}

void CTovixDlg::OnSubPageSelected() {
    // Read first, before a refresh below hides the list and moves the focus.
    const bool focused = SelectorHasFocus();
    const int index = SubPageList().currentRow();
    // Cleared before the pages are touched, so that each refresh that follows leaves the list
    // hidden.
    m_state.m_bListOpen = 0;
    const int page = m_state.m_nPage;
    if (page < app::kRestorePage || page > app::kSpeedDialPage) {
        RefreshControls();
        return;
    }
    CPageDialog* current = Page(page);
    // Undoes what opening the list did to the page, for a choice that changes nothing: the picture
    // goes, the page comes back and a selector keeps the focus.
    const auto reshow = [&] {
        RestoreFramePicture();
        current->setEnabled(true);
        current->show();
        RefreshControls();
        if (focused) FocusUsableSelector(m_btnSubPageList);
    };
    if (page == app::kRestorePage) {
        auto& restore = *m_dlgFirmwareRestore;
        // An index of -1, which a list without a current row gives, and the entry already shown
        // both go to reshow.
        if (index >= 0 && index < restore.m_nEntryCount && index != restore.m_nEntrySel) {
            restore.m_nEntrySel = index;
            current->setEnabled(true);
            current->show();
            RestoreFramePicture();
            ShowRestoreEntry(index, focused, m_btnSubPageList);
        } else {
            reshow();
        }
        return;
    }
    // A new sub-page is entered through its GoTo method, which takes the picture out of the frame
    // and asks about unsaved changes on the page being left.
    if (index >= 0 && index < m_state.m_nSettingPageCount && index != m_state.m_nSettingPageSel) {
        m_state.m_nSettingPageSel = index;
        EnterSettingPageOfKind(m_state.m_anSettingPageKind[static_cast<size_t>(index)], false);
    } else {
        reshow();
    }
}

void CTovixDlg::OnAbout() {
    // IDC_ABOUT is handled ahead of OnCommand's busy check, so it is made here.
    if (m_state.m_bBusy || m_state.m_bListOpen) return;
    CAboutDlg about(*this, this);
    m_prompts->Run(about);
}

void CTovixDlg::OnInfo() {
    app::MessageBoxRequest info;
    // Gives the page title in brackets with the status on the next line, the status being the
    // stored one and not the label's text.
    info.text = text::FillPlaceholders("[%s]\n%s",
                                       {text::GetTextPageTitle(m_state.m_nPage, m_state.m_nLanguage), GetStatusText()});
    info.picture = m_state.m_bStatusNormal ? 0 : 1;
    info.okCaption = text::GetTextOk(m_state.m_nLanguage);
    info.width = 510;
    info.height = 160;
    ShowMessageBox(info);
}

void CTovixDlg::OnLanguage() {
    if (m_state.m_bBusy || m_state.m_bListOpen) return;
    CDialogLanguageManager chooser(this);
    // The dialog works on copies; the state changes only when it ends with IDOK.
    chooser.m_nLanguage = m_state.m_nLanguage;
    chooser.m_bApplyToFirmwareLanguage = m_state.m_bApplyToFirmwareLanguage;
    if (m_prompts->Run(chooser) != app::IDOK) return;
    ApplyLanguage(chooser.m_nLanguage, chooser.m_bApplyToFirmwareLanguage);
    SetTooltipTexts();
}

// Switches the whole window to a language in place, without entering the page again, so that
// entries on it are kept. Does nothing when neither value changes.
void CTovixDlg::ApplyLanguage(int nLanguage, int bApplyToFirmwareLanguage) {
    if (nLanguage == m_state.m_nLanguage && bApplyToFirmwareLanguage == m_state.m_bApplyToFirmwareLanguage) return;
    // Held to the known languages, as the number is used as an index into the text tables.
    m_state.m_nLanguage = std::clamp(nLanguage, 0, text::kLanguageCount - 1);
    m_state.m_bApplyToFirmwareLanguage = bApplyToFirmwareLanguage;
    UseQtTranslations(m_state.m_nLanguage);
    SetFonts();
    RefreshControls();
    // After BuildStatus has stored the status in each language, showing it in the new one is only
    // a look-up.
    RefreshStatusLine();
    // Only the page in m_nPage is given its new texts here. The settings page also gets its fonts
    // and layout again, since its controls are placed according to their texts.
    switch (m_state.m_nPage) {
        case app::kWelcomePage: m_dlgSelection.UpdateButtons(); break;
        case app::kRecognitionPage: m_dlgRecognition.ShowInstructionPage(); break;
        case app::kFirmwareUpdatePage: m_dlgFirmwareUpdate->OnLanguageChanged(); break;
        case app::kRestorePage: m_dlgFirmwareRestore->OnLanguageChanged(); break;
        case app::kSettingsPage:
            m_dlgDeviceSetting->InitFonts();
            m_dlgDeviceSetting->UpdateControlTexts();
            m_dlgDeviceSetting->LayoutControls();
            break;
        case app::kFmRadioPage: m_dlgDeviceSettingSecond->UpdateControlTexts(); break;
        case app::kSpeedDialPage: m_dlgSpeedDial->UpdateControlTexts(); break;
        default: break;
    }
}

void CTovixDlg::OnOnlineHelp() {
    // The address depends on the server hosts and on the platform's time zone.
    OpenAddress(*this, this, net::GetOnlineHelpUrl(HostServerHosts(), m_platform.timeZone));
}

void CTovixDlg::OnDiagnosticLog() {
    // The core asks for the path through this callback, so it needs no knowledge of dialogs.
    const auto ask = [this](const app::SaveFileRequest& request) { return AskSavePathWithDialog(this, request); };
    // The time is passed in rather than read inside. m_pTraceLog may be null, as InitInstance's
    // trace is optional.
    app::OnDiagnosticLog(m_state, GetStatusText(), ask, m_platform.usb, m_dataFolder, std::time(nullptr), m_pTraceLog);
}

void CTovixDlg::OnMenuClose() {
    // Posted, so that the closing question opens after the menu has gone. OnOK does the rest, as
    // for a click on the X.
    if (!m_state.m_bBusy && !m_state.m_bListOpen) PostCommand(IDC_CLOSE);
}

// Opens the menu and returns without waiting for a choice. The menu deletes itself when it closes,
// so the returned pointer is good only until then; null means no menu was opened because the
// window is busy or the list open.
QMenu* CTovixDlg::OnContextMenu(QPoint screenPoint) {
    if (m_state.m_bBusy || m_state.m_bListOpen) return nullptr;
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("contextMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const int l = m_state.m_nLanguage;
    const auto add = [&](int id, const std::string& caption) {
        QAction* a = menu->addAction(q(caption));
        // Carries the command id to the triggered handler below, so one connection serves all
        // entries.
        a->setData(id);
    };
    add(ID_MENU_ABOUT, text::GetTextAbout(l));
    add(ID_MENU_ONLINE_HELP, text::GetTextOnlineHelp(l));
    menu->addSeparator();
    add(ID_MENU_MANAGER_LANGUAGE, text::GetTextManagerLanguage(l));
    add(ID_MENU_DIAGNOSTIC_LOG, text::GetTextDiagnosticLog(l));
    menu->addSeparator();
    add(ID_MENU_CLOSE, text::GetTextClose(l));
    connect(menu, &QMenu::triggered, this, [this](QAction* a) {
        const int id = a->data().toInt();
        // The choice runs after the menu has closed.
        QMetaObject::invokeMethod(
            this, [this, id] { OnCommand(id); }, Qt::QueuedConnection);
    });
    // popup() returns at once, unlike exec(), so the handler must be connected before it.
    menu->popup(screenPoint);
    return menu;
}

void CTovixDlg::contextMenuEvent(QContextMenuEvent* event) {
    // From the keyboard the menu opens over the window's middle, where the window is on the screen now.
    OnContextMenu(event->reason() == QContextMenuEvent::Keyboard ? mapToGlobal(rect().center()) : event->globalPos());
}

// ---- closing ----

int CTovixDlg::SaveConfiguration() { return app::SaveConfiguration(m_state, m_dataFolder) ? 1 : 0; }

void CTovixDlg::OnOK() {
    // The questions below run their own event loop, in which the X or the window manager can ask
    // again; the flag turns such a second close away.
    if (m_bClosing) return;
    m_bClosing = true;
    // The configuration is saved only once the user has agreed to close, and a save that fails
    // keeps the window open.
    const bool close = AskBeforeClosing() && SaveConfiguration();
    m_bClosing = false;
    // The base class's accept: the window's own leads back here.
    if (close) QDialog::accept();
}

// Left empty, so that Esc, which QDialog turns into reject(), does not end the program.
void CTovixDlg::OnCancel() {}

void CTovixDlg::accept() { OnOK(); }

void CTovixDlg::reject() { OnCancel(); }

// The way the window manager closes the window, with the same guard, questions and saving as OnOK.
// The event has to be ignored on refusal, or Qt would hide the window.
void CTovixDlg::closeEvent(QCloseEvent* event) {
    if (m_bClosing) {
        event->ignore();
        return;
    }
    m_bClosing = true;
    const bool close = AskBeforeClosing() && SaveConfiguration();
    m_bClosing = false;
    if (close) {
        event->accept();
        // Ends exec() directly. accept() would lead to OnOK and ask everything a second time.
        QDialog::done(QDialog::Accepted);
    } else {
        event->ignore();
    }
}

// ---- input ----

void CTovixDlg::mousePressEvent(QMouseEvent* event) {
    // A press on a spot that no control takes drags the window; the flag is a button of its own.
    if (event->button() == Qt::LeftButton && childAt(event->position().toPoint()) != &m_stcLanguage) {
        // Armed only: the window does not move until the pointer has gone the drag distance, so a
        // click that trembles leaves it in place.
        m_bDragArmed = true;
        m_bDragging = false;
        m_dragPressGlobal = event->globalPosition().toPoint();
        m_dragStartPos = pos();
    }
    QDialog::mousePressEvent(event);
}

void CTovixDlg::mouseMoveEvent(QMouseEvent* event) {
    // The release may have gone to another window, so a move without the left button held ends the
    // drag.
    if (m_bDragArmed && !(event->buttons() & Qt::LeftButton)) m_bDragArmed = m_bDragging = false;
    if (m_bDragArmed) {
        // Measured in screen coordinates, since positions within the window shift as it moves.
        const QPoint delta = event->globalPosition().toPoint() - m_dragPressGlobal;
        if (!m_bDragging && delta.manhattanLength() >= QApplication::startDragDistance()) {
            // The window manager moves the window where it must; it ends the move with the button's release.
            // A tap never gets here, so no move can outlive its release.
            if (m_startSystemMove && m_startSystemMove()) {
                // The system has the move now; staying armed would make this handler move the
                // window as well.
                m_bDragArmed = false;
                return;
            }
            m_bDragging = true;
        }
        // Taken from the start position, not step by step, so no error adds up. Pressed at (500,
        // 300) with the window at (100, 100), a pointer at (530, 310) puts it at (130, 110).
        if (m_bDragging) move(m_dragStartPos + delta);
    }
    QDialog::mouseMoveEvent(event);
}

void CTovixDlg::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_bDragArmed = m_bDragging = false;
    QDialog::mouseReleaseEvent(event);
}

// Sees the events of the whole application before their targets do; returning true keeps an event
// from its target. It moves overlapping boxes apart, closes an open list or drop-down cell at a
// click elsewhere, and makes the flag answer the mouse.
bool CTovixDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        // A box of this window opens (centred on it, as every box does): the close question or an operation's
        // instruction, which must not hide each other.
        const auto* box = qobject_cast<CDialogMessageBox*>(watched);
        if (box && m_pWaitBeforeClosing && box->parentWidget() == this) KeepCloseQuestionClearOfPrompts();
    } else if (event->type() == QEvent::MouseButtonPress) {
        // The cast gives null for watched objects that are no widgets, such as the native window,
        // which gets the same press first.
        auto* target = qobject_cast<QWidget*>(watched);
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Only clicks inside this window: a drop-down cell's pop-up is a window of its own and keeps its clicks.
        if (target && target->window() == this && mouse->button() == Qt::LeftButton) {
            if (m_state.m_bListOpen) {
                // A press on the list button is let through, because its own click closes the
                // list; closing it here too would make that click open it again.
                const bool onList = target == m_btnSubPageList || InSubPageList(target);
                if (!onList) {
                    // The same command toggles the list, so with the list open it closes it and
                    // brings the page back.
                    OnCommand(IDC_SUBPAGE_LIST);
                    m_btnAbout->clearFocus();
                    m_btnClose->clearFocus();
                    // The press only closes the list and does not also work the control under the
                    // pointer.
                    return true;
                }
            } else if (m_dlgDeviceSetting.Made() && m_dlgDeviceSetting->m_bDropDownOpen) {
                // Likewise, a press outside the open cell only cancels it. The condition asks
                // Made() first, so a press never creates the settings page.
                m_dlgDeviceSetting->m_lstSettings.CancelActiveCell();
                return true;
            }
        }
    } else if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick) {
        // The flag picture acts as a button.
        if (watched == &m_stcLanguage && event->type() == QEvent::MouseButtonRelease) OnCommand(IDC_LANGUAGE);
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace zt::ui
