#pragma once
// Opening a web or e-mail address for the user: through the shell, and when no program on this computer opens it,
// a box that shows the address so that the user can copy it.
#include <QWidget>
#include <string>

#include "ui/dialogs/dialog_host.h"

namespace zt::ui {

// Starts opening url with the host's shell; the window never waits for the opener. When the opener cannot be
// started or reports failure, a box over owner (a window of host, which outlives it) shows the address, which the
// user can select and copy; nothing is shown once owner is gone. True when the opener was started.
bool OpenAddress(IDialogHost& host, QWidget* owner, const std::string& url);

}  // namespace zt::ui
