/*
 * Shows a message with a picture and up to three buttons, either modally through ShowMessageBox or
 * modelessly over the main window. The SetMessage family only stores texts and sizes; OnInitDialog
 * applies them to the controls, so they must be set before the box is initialised. Buttons, Enter,
 * Esc and reject() all meet in OnCommand, which ignores them while OK is holding. OK can wait and
 * restart the firmware update, depending on flags in the host's shared state, and the box may be
 * destroyed during either step.
 */
#include "ui/dialogs/dialog_message_box.h"

#include <QKeyEvent>
#include <QLoggingCategory>
#include <QPointer>

#include "core/device/backup_failure.h"
#include "core/net/server.h"
#include "core/text/general_texts.h"
#include "ui/dialogs/dialog_style.h"
#include "ui/dialogs/open_address.h"
#include "ui/dialogs/prompt_service.h"
#include "ui/dialogs/wait_with_messages.h"
#include "ui/pictures/product_pictures.h"

namespace zt::ui {

namespace {

// The threshold is warning, so the debug line in OnOK appears only when a logging rule enables
// this category.
Q_LOGGING_CATEGORY(lcMessageBox, "zt.ui.messagebox", QtWarningMsg)

constexpr int kMargin = 20;
constexpr int kPictureSize = 64;
// Margin, picture and another margin: 20 + 64 + 20.
constexpr int kTextLeft = 104;
constexpr int kButtonWidth = 115;
constexpr int kButtonHeight = 24;

QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

CDialogMessageBox::CDialogMessageBox(IDialogHost& host, QWidget* parent)
    : CPromptDialog(parent),
      m_host(host),
      m_stcPicture(this),
      m_stcText(this),
      m_btnOk(this),
      m_btnCancel(this),
      m_btnThird(this) {
    setObjectName(QStringLiteral("CDialogMessageBox"));
    m_stcPicture.setObjectName(QStringLiteral("picture"));
    m_stcText.setObjectName(QStringLiteral("text"));
    m_stcText.setTextFormat(Qt::PlainText);
    m_stcText.setWordWrap(true);
    m_stcText.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The text can be selected and copied (an address the box shows, an error to pass on).
    m_stcText.setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_btnOk.setObjectName(QStringLiteral("btnOk"));
    m_btnCancel.setObjectName(QStringLiteral("btnCancel"));
    m_btnThird.setObjectName(QStringLiteral("btnThird"));
    m_btnThird.hide();
    // Enter and Esc are the box's own commands; no button takes them over by focus.
    for (QPushButton* b : {&m_btnOk, &m_btnCancel, &m_btnThird}) b->setAutoDefault(false);
    m_btnOk.setDefault(true);
    connect(&m_btnOk, &QPushButton::clicked, this, [this] { OnCommand(app::IDOK); });
    connect(&m_btnCancel, &QPushButton::clicked, this, [this] { OnCommand(app::IDCANCEL); });
    connect(&m_btnThird, &QPushButton::clicked, this, [this] { OnCommand(IDC_THIRD); });
    // Without tracking, the box would get mouse moves only while a button is held down;
    // eventFilter uses them to keep the cursor current.
    setMouseTracking(true);
    for (QWidget* w :
         std::initializer_list<QWidget*>{this, &m_stcPicture, &m_stcText, &m_btnOk, &m_btnCancel, &m_btnThird})
        w->installEventFilter(this);
}

CDialogMessageBox& CDialogMessageBox::SetMessage(const std::string& text, int nPicture, const Caption& cancel,
                                                 const Caption& ok, QSize size) {
    // No third caption, so that button stays hidden.
    return SetMessageEx(text, nPicture, std::nullopt, cancel, ok, size, 0);
}

CDialogMessageBox& CDialogMessageBox::SetMessageWithThirdButton(const std::string& text, int nPicture,
                                                                const Caption& third, const Caption& cancel,
                                                                const Caption& ok, QSize size) {
    return SetMessageEx(text, nPicture, third, cancel, ok, size, 0);
}

// A caption that is absent hides its button, while a present but empty one still shows it. Returns
// the box itself so that calls can be chained.
CDialogMessageBox& CDialogMessageBox::SetMessageEx(const std::string& text, int nPicture, const Caption& third,
                                                   const Caption& cancel, const Caption& ok, QSize size,
                                                   int bOwnerIsGrandparent) {
    m_strText = text;
    m_nPicture = nPicture;
    const auto take = [](const Caption& caption, int& bShow, std::string& strCaption) {
        bShow = caption.has_value() ? 1 : 0;
        // An absent caption leaves the old string in place; it is not displayed, because the show
        // flag is 0.
        if (caption) strCaption = *caption;
    };
    take(third, m_bShowThird, m_strThirdCaption);
    take(cancel, m_bShowCancel, m_strCancelCaption);
    take(ok, m_bShowOk, m_strOkCaption);
    m_size = size;
    m_bOwnerIsGrandparent = bOwnerIsGrandparent;
    return *this;
}

void CDialogMessageBox::OnInitDialog() {
    const QFont bold = BoldCopy(font());
    m_stcText.setFont(bold);
    for (QPushButton* b : {&m_btnOk, &m_btnCancel, &m_btnThird}) b->setFont(bold);

    m_stcText.setText(qs(m_strText));
    m_stcPicture.setPixmap(m_nPicture != 0 ? WarningPicture(QSize(kPictureSize, kPictureSize))
                                           : MakerLogoPicture(QSize(kPictureSize, kPictureSize)));
    SetBackgroundColour(*this, MainBrushColour(m_nPicture != 0 ? kBrushAlert : kBrushWhite));

    bool anyShown = false;
    // Works from the flags alone, so a button that is not wanted is disabled as well as hidden.
    const auto setUp = [&anyShown](QPushButton& b, int bShow, const std::string& caption) {
        if (bShow) {
            b.setText(qs(caption));
            b.setEnabled(true);
            b.show();
            anyShown = true;
        } else {
            b.setEnabled(false);
            b.hide();
        }
    };
    setUp(m_btnCancel, m_bShowCancel, m_strCancelCaption);
    setUp(m_btnOk, m_bShowOk, m_strOkCaption);
    setUp(m_btnThird, m_bShowThird, m_strThirdCaption);

    const int w = m_size.width(), h = m_size.height();
    setFixedSize(w, h);
    m_stcPicture.setGeometry(kMargin, kMargin, kPictureSize, kPictureSize);
    // The text is as wide as the box less its left edge and the right margin (104 + 20 = 124). In
    // height, 84 is three margins and the 24 pixel button row; without buttons two margins, 40,
    // are enough. A box 200 high thus has 116 or 160 pixels for text.
    m_stcText.setGeometry(kTextLeft, kMargin, w - 124, anyShown ? h - 84 : h - 40);
    // Buttons are placed from the right edge: in a box 400 wide, OK spans 265 to 380, Cancel 149
    // to 264 and the third 34 to 149. A hidden button's place stays empty; the others do not move
    // up.
    m_btnOk.setGeometry(w - 135, h - 44, kButtonWidth, kButtonHeight);
    m_btnCancel.setGeometry(w - 251, h - 44, kButtonWidth, kButtonHeight);
    m_btnThird.setGeometry(w - 366, h - 44, kButtonWidth, kButtonHeight);
    UpdateCursor();
}

void CDialogMessageBox::ShowModelessOver(QWidget* mainWindow) {
    // setParent without flags would turn the box into a child embedded in the main window, so its
    // window flags are passed on. setParent also hides the widget, hence the show() below.
    setParent(mainWindow, windowFlags());
    setModal(false);
    show();
}

// Only for a box created with new, since it ends in deletion; the one in ShowMessageBox lives on
// the stack. Deletion waits for the event loop, which may be the one running inside OnOK's wait.
void CDialogMessageBox::CloseByOwner() {
    hide();
    deleteLater();
}

void CDialogMessageBox::WaitWithMessages(int nMilliseconds) {
    // The qualifier is needed: inside the class the plain name finds this member and not the free
    // function.
    ui::WaitWithMessages(m_host.HostPlatform().clock, nMilliseconds);
}

void CDialogMessageBox::OnCommand(int nId) {
    // While the box holds after OK, its buttons and keys wait with it.
    if (m_bWaiting) return;
    switch (nId) {
        case app::IDOK: OnOK(); break;
        case app::IDCANCEL: OnCancel(); break;
        case IDC_THIRD: OnReleaseNotes(); break;
        case IDC_ESCAPE:
            // IDCLOSE lets the caller tell Esc from the Cancel button, and it closes the box even
            // if no Cancel button is shown.
            if (m_bEscapeApart) done(app::IDCLOSE);
            else OnCancel();
            break;
        default: break;
    }
}

// QDialog calls reject() for its own ways of closing; sending it through OnCommand makes them obey
// the hold and the button rules too. OnCancel ends with done(), not reject(), which would come
// back here.
void CDialogMessageBox::reject() { OnCommand(m_bEscapeApart ? IDC_ESCAPE : app::IDCANCEL); }

QString CDialogMessageBox::PromptText() const { return qs(m_strText); }

void CDialogMessageBox::OnOK() {
    // Enter also arrives here, so a box without an OK button must ignore it.
    if (!m_bShowOk) return;
    qCDebug(lcMessageBox) << "CDialogMessageBox::OnOK";
    // The box's owner may end it while it waits or restarts the update; what follows such a step uses only
    // locals until it knows the box is still there.
    IDialogHost& host = m_host;
    app::TovixState& state = host.SharedState();
    // Becomes null when the box is destroyed, which is how the code below finds out.
    const QPointer<CDialogMessageBox> self(this);

    if (state.m_nProductId == kHoldProductId && state.m_bHoldOnOk == 1) {
        // Cleared before the wait, so the hold happens once for each time the flag is set.
        state.m_bHoldOnOk = 0;
        m_btnOk.setEnabled(false);
        state.m_bBusy = 1;
        m_bWaiting = true;
        UpdateCursor();
        host.RefreshControls();
        ui::WaitWithMessages(host.HostPlatform().clock, kHoldMs);
        // The busy flag and the main window's controls belong to the host, so they are restored
        // before the check, even if the box is gone. Returning first would leave the program busy.
        state.m_bBusy = 0;
        host.RefreshControls();
        if (!self) return;
        m_bWaiting = false;
        m_btnOk.setEnabled(true);
        UpdateCursor();
    }

    int pending = 1;
    // Tests for 1 and clears the flag in one atomic step, so a pending failure is acted on once.
    // The flag is used up even when the product does not restart its update.
    if (state.m_bBackupFailurePending.compare_exchange_strong(pending, 0) &&
        device::RestartsUpdateAfterBackupFailure(state.m_nProductId)) {
        host.RestartFirmwareUpdate();
        if (!self) return;
    }
    done(app::IDOK);
}

void CDialogMessageBox::OnCancel() {
    // Without a Cancel button this does nothing, so Esc cannot dismiss a box that offers only OK
    // unless m_bEscapeApart is set.
    if (m_bShowCancel) done(app::IDCANCEL);
}

void CDialogMessageBox::OnReleaseNotes() {
    if (m_bShowThird) {
        platform::Platform& world = m_host.HostPlatform();
        // The box stays open. Any follow-up box is given the main window as its parent where there
        // is one, as this box may close first.
        OpenAddress(m_host, parentWidget() ? parentWidget()->window() : this,
                    net::GetReleaseNotesUrl(m_host.HostServerHosts(), world.timeZone));
    }
}

void CDialogMessageBox::UpdateCursor() {
    if (m_host.SharedState().m_bBusy) setCursor(Qt::WaitCursor);
    else unsetCursor();
}

void CDialogMessageBox::keyPressEvent(QKeyEvent* event) {
    // Handled here so that Enter means OK wherever the focus is; unhandled keys go to the base
    // class, which decides about them itself.
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: OnCommand(app::IDOK); break;
        case Qt::Key_Escape: reject(); break;
        default: CPromptDialog::keyPressEvent(event); return;
    }
    event->accept();
}

bool CDialogMessageBox::eventFilter(QObject* watched, QEvent* event) {
    // The busy flag can change while the box is open, so the cursor is checked again whenever the
    // mouse enters or moves. The event is not consumed.
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) UpdateCursor();
    return CPromptDialog::eventFilter(watched, event);
}

// Blocks until the prompt service returns the answer. An empty cancel caption means no Cancel
// button, whereas an empty OK caption falls back to the localised OK, so this box always has an OK
// button.
int ShowMessageBox(IDialogHost& host, QWidget* parent, const app::MessageBoxRequest& request,
                   CDialogMessageBox** open) {
    const CDialogMessageBox::Caption cancel =
        request.cancelCaption.empty() ? CDialogMessageBox::Caption() : request.cancelCaption;
    const std::string ok =
        request.okCaption.empty() ? text::GetTextOk(host.SharedState().m_nLanguage) : request.okCaption;
    CDialogMessageBox box(host, parent);
    box.SetMessage(request.text, request.picture, cancel, ok, QSize(request.width, request.height));
    box.SetEscapeAnswersApart(request.escapeAnswersApart);
    // Gives the caller access to the box while it runs. The pointer is reset afterwards because
    // the box is destroyed when this function returns.
    if (open) *open = &box;
    const int answer = host.Prompts().Run(box);
    if (open) *open = nullptr;
    return answer;
}

}  // namespace zt::ui
