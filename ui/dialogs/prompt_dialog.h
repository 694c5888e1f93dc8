#pragma once
// The base of the program's own dialogs: a frameless window with a thin dialog frame whose buttons and keys arrive
// as numbered commands, so that a prompt can be answered by command as well as by a click.
#include <QDialog>
#include <QString>

namespace zt::ui {

class CPromptDialog : public QDialog {
    Q_OBJECT
  public:
    explicit CPromptDialog(QWidget* parent = nullptr);

    // Builds the controls' texts and layout from the settings made so far; runs once, before the dialog is first
    // shown (exec() and show() call it) or when a prompt service answers the dialog without showing it.
    void InitDialog();
    bool IsInitialised() const { return m_bInitialised; }

    // A command as its button or key gives it: app::IDOK (1), app::IDCANCEL (2) or one of the dialog's own.
    virtual void OnCommand(int nId) = 0;
    // The dialog's main text, for logs and tests.
    virtual QString PromptText() const = 0;

    void setVisible(bool visible) override;

  public slots:
    // Enter on the default button and Esc / the window manager's close arrive as IDOK and IDCANCEL.
    void accept() override;
    void reject() override;

  protected:
    virtual void OnInitDialog() = 0;
    void paintEvent(QPaintEvent* event) override;

  private:
    bool m_bInitialised = false;
};

}  // namespace zt::ui
