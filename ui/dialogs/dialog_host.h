#pragma once
// What the program's dialogs need of the main window. CTovixDlg implements it and hands itself to every dialog it
// or its pages open; tests use a small fake.
#include "core/net/server.h"
#include "core/window/main_state.h"
#include "platform/platform.h"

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
    // The outside world: the clock that timed waits follow, the shell that opens web pages and the time zone that
    // chooses the server of the online help and the release notes.
    virtual platform::Platform& HostPlatform() = 0;
    // The hosts of the maker's server, from the program settings.
    virtual net::ServerHosts HostServerHosts() = 0;
};

}  // namespace zt::ui
