/*
 * Hands an address to the shell and falls back to a message box showing it. A failed start shows
 * the box directly, a failure reported later goes through the application's event queue; both use
 * one closure that holds the owner weakly.
 */
#include "ui/dialogs/open_address.h"

#include <QCoreApplication>
#include <QPointer>
#include <memory>

#include "core/text/general_texts.h"
#include "core/text/localized.h"
#include "core/text/main_window_texts.h"
#include "platform/shell.h"
#include "ui/dialogs/dialog_message_box.h"

namespace zt::ui {

namespace {

void showAddress(IDialogHost& host, QWidget* owner, const std::string& url) {
    const int language = host.SharedState().m_nLanguage;
    app::MessageBoxRequest box;
    box.text = text::FillPlaceholders(text::GetTextCannotOpenAddress(language), {url});
    box.picture = 1;
    box.okCaption = text::GetTextOk(language);
    box.width = 520;
    box.height = 200;
    ShowMessageBox(host, owner, box);
}

}  // namespace

bool OpenAddress(IDialogHost& host, QWidget* owner, const std::string& url) {
    // The guard is made and read on this thread only; the shell's thread merely hands a copy on.
    auto guard = std::make_shared<QPointer<QWidget>>(owner);
    IDialogHost* hostPointer = &host;
    const auto show = [guard, hostPointer, url] {
        if (*guard) showAddress(*hostPointer, guard->data(), url);
    };
    const bool started = host.HostPlatform().shell.openUrl(url, [show](bool opened) {
        if (opened) return;
        // The report may come on the shell's thread, while widgets belong to the application's, so
        // the box is queued there.
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, show, Qt::QueuedConnection);
    });
    // An address that isOpenableUrl refuses gets no box. Otherwise the caller gets its false only
    // after the box has been answered.
    if (!started && platform::isOpenableUrl(url)) show();
    return started;
}

}  // namespace zt::ui
