/*
 * Shows the connection instructions in a text view and runs the device recognition for the rest of
 * the window. RecognizeDevice gathers the window, this page and the platform's channels into one
 * context and leaves the decision to link::RecognizeDevice. Its waits let window events run, so
 * the button and timer handlers test the busy mark before they act. A separate timer repeats the
 * search for a dual HID device until one is found or KillDualDeviceTimer stops it.
 */
#include "ui/pages/dialog_device_recognition.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTimerEvent>
#include <QUrl>
#include "core/window/pages.h"

#include "core/link/dfu/dfu_recognition.h"
#include "core/link/hid_discovery.h"
#include "core/link/instruction_pages.h"
#include "core/support/trace.h"
#include "core/text/general_texts.h"
#include "core/text/recognition_texts.h"
#include "ui/dialogs/open_address.h"
#include "ui/support/event_loop_waits.h"
#include "ui/tovix_dlg.h"

namespace zt::ui {

namespace {
// Counted from the end of a failed search, since timerEvent stops the timer before it searches and
// starts it again afterwards.
constexpr int kDualSearchIntervalMs = 500;
}

CDialogDeviceRecognition::CDialogDeviceRecognition(CTovixDlg& mainDlg)
    : CPageDialog(app::kRecognitionPage, mainDlg),
      m_btnStandardProducts(this),
      m_btnOemProducts(this) {
    m_btnStandardProducts.setObjectName(QStringLiteral("btnStandardProducts"));
    m_btnStandardProducts.setText(QStringLiteral("Zarn Products"));
    m_btnOemProducts.setObjectName(QStringLiteral("btnOemProducts"));
    m_btnOemProducts.setText(QStringLiteral("OEM Products by Zarn"));
    connect(&m_btnStandardProducts, &QPushButton::clicked, this, [this] { OnStandardProductsButton(); });
    connect(&m_btnOemProducts, &QPushButton::clicked, this, [this] { OnOemProductsButton(); });
    m_instructionFolders =
        link::InstructionPageFolders(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()));
}

QTextBrowser& CDialogDeviceRecognition::Browser() {
    // Made when the instructions are first shown: a text view is the costliest control of the window to make, and
    // the window starts on the welcome page.
    if (m_browser) return *m_browser;
    m_browser = std::make_unique<QTextBrowser>(this);
    m_browser->setObjectName(QStringLiteral("instructionBrowser"));
    // With both kinds of opening switched off the view only emits anchorClicked, so
    // OnInstructionLink alone decides what a click does.
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);
    m_browser->setFrameShape(QFrame::NoFrame);
    // A right click on the instructions opens the window's own menu, not the text view's generic one.
    m_browser->setContextMenuPolicy(Qt::NoContextMenu);
    m_browser->viewport()->setContextMenuPolicy(Qt::NoContextMenu);
    connect(m_browser.get(), &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { OnInstructionLink(url); });
    // resizeEvent skips the view while it does not exist, so a view made after the page got its
    // size has to take that size here.
    m_browser->setGeometry(rect());
    // Below the product buttons, as if made first.
    m_browser->lower();
    // An explicit hide keeps the view from appearing together with its parent; ShowInstructionPage
    // is what reveals it.
    m_browser->hide();
    return *m_browser;
}

void CDialogDeviceRecognition::ResetPage(int nVariant) {
    // Stored before the page is shown, because the plain-text fallback in NavigateInstructionPage
    // reads it.
    m_nInstructionVariant = nVariant;
    GetMainDlg()->state().m_nProgress = -1;
    ShowInstructionPage();
}

int CDialogDeviceRecognition::RecognizeDevice(device::CDeviceData* pDataToWrite, int bUserRequest) {
    CTovixDlg* dlg = GetMainDlg();
    const support::ProgramSettings& settings = dlg->programSettings();
    const platform::Platform& world = dlg->platform();
    link::DfuChannelRoad dfuRoad(world.dfu, world.usb, world.removableDrives);
    // The window keeps painting while the device is waited for.
    EventLoopClock clock(world.clock);
    // The clock, this HID wrapper and the local DFU road live on this stack frame, so nothing may
    // keep hold of them after the call returns.
    EventLoopHid hid(world.hid, world.clock);
    link::RecognitionContext context{dlg->state(),
                                     *dlg,
                                     *this,
                                     hid,
                                     clock,
                                     m_pDfuRoad ? *m_pDfuRoad : dfuRoad,
                                     settings.makerVendorId,
                                     settings.supportEmailAddress,
                                     settings.partnerDownloadUrl};
    return link::RecognizeDevice(context, m_target, pDataToWrite, bUserRequest);
}

std::string CDialogDeviceRecognition::NavigateInstructionPage() {
    const int language = GetMainDlg()->state().m_nLanguage;
    // An empty path means that no page was found. The member is overwritten on every lookup, so
    // InstructionPagePath tells the outcome of the latest one.
    m_instructionPage = link::FindInstructionPage(language, m_instructionFolders);
    if (!m_instructionPage.empty()) {
        Browser().setSource(QUrl::fromLocalFile(QString::fromStdString(m_instructionPage.string())));
    } else {
        // No page installed: the same steps as plain text.
        Browser().setPlainText(QString::fromStdString(text::GetInstructionText(m_nInstructionVariant, language)));
    }
    return {};
}

void CDialogDeviceRecognition::ShowInstructionPage() {
    // Loaded first, so that the view exists and holds its text before it is shown. It covers the
    // whole page, and the product buttons give way to it.
    NavigateInstructionPage();
    m_btnStandardProducts.hide();
    m_btnStandardProducts.setEnabled(false);
    m_btnOemProducts.hide();
    m_btnOemProducts.setEnabled(false);
    Browser().show();
}

// The button captions are fixed, so a repaint is enough here; the instructions change language
// when NavigateInstructionPage runs again.
void CDialogDeviceRecognition::UpdateControlTexts() { update(); }

bool CDialogDeviceRecognition::OnInstructionLink(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    // A link to a local file, for example, has the scheme "file" and ends here with false.
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("mailto"))
        return false;
    // FullyEncoded percent-encodes the address, a space becoming %20, so plain ASCII is passed on.
    return OpenAddress(*GetMainDlg(), GetMainDlg(), url.toString(QUrl::FullyEncoded).toStdString());
}

void CDialogDeviceRecognition::OnStandardProductsButton() {
    const app::TovixState& s = GetMainDlg()->state();
    if (s.m_bBusy || s.m_bListOpen) return;
    NavigateInstructionPage();
    app::MessageBoxRequest box;
    // The box shows the built-in text whether or not an installed page was found for the view.
    box.text = text::GetInstructionText(m_nInstructionVariant, s.m_nLanguage);
    box.okCaption = text::GetTextOk(s.m_nLanguage);
    box.width = 840;
    box.height = 260;
    GetMainDlg()->ShowMessageBox(box);
}

void CDialogDeviceRecognition::OnOemProductsButton() {
    const app::TovixState& s = GetMainDlg()->state();
    if (s.m_bBusy || s.m_bListOpen) return;
    app::MessageBoxRequest box;
    box.text = text::GetTextOemProducts(s.m_nLanguage);
    box.okCaption = text::GetTextOk(s.m_nLanguage);
    box.width = s.m_nLanguage == text::kJapanese ? 900 : 700;
    box.height = 180;
    GetMainDlg()->ShowMessageBox(box);
}

// Stops the timer and clears the public id together, so that m_nTimerId keeps telling whether the
// search is armed.
void CDialogDeviceRecognition::KillDualDeviceTimer() {
    m_timerDualSearch.stop();
    m_nTimerId = 0;
}

void CDialogDeviceRecognition::timerEvent(QTimerEvent* event) {
    // Qt hands out the timer's id itself, so the event is compared with the QBasicTimer;
    // IDT_DUAL_DEVICE_SEARCH is only the value published in m_nTimerId.
    if (event->timerId() != m_timerDualSearch.timerId()) {
        CPageDialog::timerEvent(event);
        return;
    }
    CTovixDlg* dlg = GetMainDlg();
    // A recognition that waits for its device lets the window's events run; the search waits until it is over.
    if (dlg->state().m_bBusy) return;
    // Stopped before the search, so that no further tick can start a second one inside it. A tick
    // that met a busy window returned above with the timer still running and is followed by
    // another.
    KillDualDeviceTimer();
    support::Trace(support::TraceArea::Window, "KILL TIMER\n");
    dlg->CloseDeviceHandles();
    const bool found = link::FindDualHidDevice(dlg->state(), dlg->platform().hid, dlg->programSettings().makerVendorId);
    // Stands ahead of the test of the result, so that the handles are closed whether or not a
    // device was found.
    dlg->CloseDeviceHandles();
    if (!found) {
        m_nTimerId = IDT_DUAL_DEVICE_SEARCH;
        m_timerDualSearch.start(kDualSearchIntervalMs, this);
        support::Trace(support::TraceArea::Window, "NO DEVICE SEARCH\n");
    }
}

void CDialogDeviceRecognition::resizeEvent(QResizeEvent*) {
    if (m_browser) m_browser->setGeometry(rect());
    // Sizes are fractions of a page of 315 by 141. The multiplication comes first, as 117 / 315
    // alone is 0 in integers: a width of 630 gives buttons 234 wide at 42 and 334.
    const int w = width() * 117 / 315;
    const int h = height() * 54 / 141;
    m_btnStandardProducts.setGeometry(width() * 21 / 315, height() * 52 / 141, w, h);
    m_btnOemProducts.setGeometry(width() * 167 / 315, height() * 52 / 141, w, h);
}

void CDialogDeviceRecognition::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
}

}  // namespace zt::ui
