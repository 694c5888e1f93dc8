/*
 * Funnels keys, clicks and the close request into OnCommand, and prepares a dialog once before it
 * is first shown.
 */
#include "ui/dialogs/prompt_dialog.h"

#include <QPainter>

#include "core/window/main_window.h"
#include "ui/dialogs/dialog_style.h"
#include "ui/support/placement.h"
#include "ui/support/text_fit.h"

namespace zt::ui {

CPromptDialog::CPromptDialog(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setFont(DialogFont());
}

void CPromptDialog::InitDialog() {
    if (m_bInitialised) return;
    // Set first, so that a call from within OnInitDialog does not start it again.
    m_bInitialised = true;
    OnInitDialog();
    FitButtonCaptions(*this);
}

void CPromptDialog::setVisible(bool visible) {
    if (visible) {
        // Comes before centring, because OnInitDialog may still change the size.
        InitDialog();
        // Over the middle of the main window, wherever the window manager has put it.
        if (!isVisible() && parentWidget()) CentreOn(*this, *parentWidget());
    }
    QDialog::setVisible(visible);
}

// The derived OnCommand decides whether the dialog closes; it must use done(), since accept()
// would lead back here.
void CPromptDialog::accept() { OnCommand(app::IDOK); }

void CPromptDialog::reject() { OnCommand(app::IDCANCEL); }

void CPromptDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    p.setPen(QColor(141, 141, 127));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace zt::ui
