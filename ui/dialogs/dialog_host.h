#pragma once
// What the program's dialogs need of the main window. CTovixDlg implements it and hands itself to every dialog it
// or its pages open; tests use a small fake.
#include <string>

#include "core/app/main_state.h"
#include "platform/clock.h"
#include "platform/shell.h"

namespace zt::ui {

class IPromptService;

class IDialogHost {
public:
    virtual ~IDialogHost() = default;

    // The state the main window shares with its pages: the product id, the UI language, the busy flag and the two
    // flags that the message box's OK acts on (m_bHoldOnOk, m_bBackupFailurePending).
    virtual app::TovixState& SharedState() = 0;
    // Brings the main window's controls up to date with the shared state (called on the user-interface thread).
    virtual void RefreshControls() = 0;
    // The firmware update page's RestartUpdate: starts the update again from its dispatch step. It may close the
    // page's pending message box, also the one whose OK asks for the restart.
    virtual void RestartFirmwareUpdate() = 0;
    // The service that runs modal prompts.
    virtual IPromptService& Prompts() = 0;
    // The clock that timed waits follow.
    virtual platform::IClock& Clock() = 0;
    // Opens web pages in the user's browser.
    virtual platform::IShell& Shell() = 0;
    // The addresses of the online help start page and of the program's release notes on the current server.
    virtual std::string OnlineHelpUrl() = 0;
    virtual std::string ReleaseNotesUrl() = 0;
    // The main window's "Online Help" text in the current UI language.
    virtual std::string OnlineHelpCaption() = 0;
};

}  // namespace zt::ui
