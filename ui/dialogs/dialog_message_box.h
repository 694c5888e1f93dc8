#pragma once
// The program's only message box: a 64 x 64 picture, a word-wrapped text and up to three buttons whose captions
// the caller gives in the current UI language, at a size the caller gives in pixels. Run modally through the
// prompt service (IDOK or IDCANCEL) or shown modelessly while a firmware operation waits for the user.
#include <QLabel>
#include <QPushButton>
#include <QSize>
#include <optional>
#include <string>

#include "core/device/update_products.h"
#include "core/window/main_window.h"
#include "ui/dialogs/dialog_host.h"
#include "ui/dialogs/prompt_dialog.h"

namespace zt::ui {

class CDialogMessageBox : public CPromptDialog {
    Q_OBJECT
  public:
    // A caption, or none: an absent caption hides its button, an empty one shows a button without text.
    using Caption = std::optional<std::string>;

    // Command of the third button.
    static constexpr int IDC_THIRD = 3;
    // The product whose OK holds for kHoldMs while it comes back after a firmware update.
    static constexpr int kHoldProductId = device::kJorvaProductId;
    static constexpr int kHoldMs = 10000;

    explicit CDialogMessageBox(IDialogHost& host, QWidget* parent = nullptr);

    CDialogMessageBox& SetMessage(const std::string& text, int nPicture, const Caption& cancel, const Caption& ok,
                                  QSize size);
    CDialogMessageBox& SetMessageWithThirdButton(const std::string& text, int nPicture, const Caption& third,
                                                 const Caption& cancel, const Caption& ok, QSize size);
    // bOwnerIsGrandparent is kept for callers that give it; the main window is always the host.
    CDialogMessageBox& SetMessageEx(const std::string& text, int nPicture, const Caption& third, const Caption& cancel,
                                    const Caption& ok, QSize size, int bOwnerIsGrandparent);

    // Modeless use: makes the box a window of mainWindow, centres it over mainWindow at its size and shows it.
    void ShowModelessOver(QWidget* mainWindow);
    // How the owner of a modeless box ends it: hidden now, deleted once control is back in the event loop (also
    // safe from inside the box's own OK).
    void CloseByOwner();

    // Waits by the host's clock while events go on being handled.
    void WaitWithMessages(int nMilliseconds);

    // Command of Esc and the window manager's close when the box tells them apart from Cancel.
    static constexpr int IDC_ESCAPE = 4;
    // Esc and the window manager's close end the box with app::IDCLOSE instead of pressing Cancel.
    void SetEscapeAnswersApart(bool apart) { m_bEscapeApart = apart; }

    // 1 OK, 2 Cancel (also Esc and the window manager's close, unless told apart), 3 the third button, 4 Esc and
    // the close when told apart.
    void OnCommand(int nId) override;
    void reject() override;
    QString PromptText() const override;

    // The settings, as the setters leave them.
    std::string m_strText;
    int m_nPicture = 0;  // 0 the maker's logo on white, any other value the warning sign on orange
    int m_bShowOk = 0;
    int m_bShowCancel = 0;
    int m_bShowThird = 0;
    std::string m_strThirdCaption;
    std::string m_strCancelCaption;
    std::string m_strOkCaption;
    QSize m_size;
    int m_bOwnerIsGrandparent = 0;

  protected:
    void OnInitDialog() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void OnOK();
    void OnCancel();
    void OnReleaseNotes();
    void UpdateCursor();

    IDialogHost& m_host;
    bool m_bWaiting = false;
    bool m_bEscapeApart = false;
    QLabel m_stcPicture;
    QLabel m_stcText;
    QPushButton m_btnOk;
    QPushButton m_btnCancel;
    QPushButton m_btnThird;
};

// Shows the box a core routine asks for over parent, through the host's prompt service, and returns IDOK or
// IDCANCEL (or IDCLOSE, when the request tells Esc apart). An empty Cancel caption in the request means no Cancel button; an empty OK caption means OK in the
// current UI language, so a box asked for this way can always be closed. While the box is open, *open (when
// given) points to it, so that its owner can end it.
int ShowMessageBox(IDialogHost& host, QWidget* parent, const app::MessageBoxRequest& request,
                   CDialogMessageBox** open = nullptr);

}  // namespace zt::ui
