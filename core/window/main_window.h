#pragma once
// What the routines in core ask of the main window. CTovixDlg implements it; tests use a recording fake.
#include <functional>
#include <string>

#include "core/window/pages.h"

namespace zt::app {

// Command ids of the main window's buttons that pages post to it.
enum MainCommand : int {
    kCommandClose = 1,
    kCommandBack = 1017,
    kCommandNext = 1018,
    kCommandAction = 1019,
};

// Results of a message box. IDCLOSE: Esc or the window manager's close, for a request that tells it apart from
// its Cancel button.
enum MessageBoxResult : int { IDOK = 1, IDCANCEL = 2, IDCLOSE = 8 };

struct MessageBoxRequest {
    std::string text;
    int picture = 0;  // 0 the maker's logo, 1 warning
    std::string cancelCaption;  // empty: no Cancel button
    std::string okCaption;
    // A third button: empty caption, none. It opens thirdButtonUrl (an https address) in the browser and leaves
    // the box open.
    std::string thirdCaption;
    std::string thirdButtonUrl;
    int width = 400;
    int height = 130;
    // Esc (and the window manager's close) answers IDCLOSE instead of pressing Cancel: for a question whose two
    // buttons both act, such as "save changes?" with YES and NO, where leaving it must do neither.
    bool escapeAnswersApart = false;
};

class IMainWindow {
  public:
    virtual ~IMainWindow() = default;

    // The status line shows text; bAlert selects the alert colour.
    virtual void ShowStatus(const std::string& text, bool bAlert) = 0;
    // Brings visibility, captions and enabling of the window's controls up to date. Any thread may call it; the
    // work runs on the user-interface thread.
    virtual void RefreshControls() = 0;
    // Shows a modal message box and returns IDOK or IDCANCEL.
    virtual int ShowMessageBox(const MessageBoxRequest& request) = 0;
    // Queues a button command (kCommandNext, kCommandAction, ...) as if the user had clicked it.
    virtual void PostCommand(int nCommand) = 0;
    // Runs fn later on the user-interface thread.
    virtual void PostCall(std::function<void()> fn) = 0;
    // Enters a page (a Page) as the navigation does; other values do nothing.
    virtual void GoToPage(int nPage) = 0;
    // Enters a page after recognition (IsDevicePage) through its entry routine; bRefreshStatus false keeps the status line as it is (the
    // caller shows its own). Other values do nothing.
    virtual void EnterPage(int nPage, bool bRefreshStatus) = 0;
    // Opens a new mail to address in the user's mail program without waiting for it; an address that is not well
    // formed opens nothing. When no program opens the mail, a box shows the address so that the user can copy it.
    virtual void OpenMailTo(const std::string& address) = 0;
};

}  // namespace zt::app
