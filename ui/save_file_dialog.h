#pragma once
#include <optional>
#include <string>

#include "core/app/save_dialog.h"

class QWidget;

namespace zt::ui {

// The desktop's save-file dialog for what core asks: the chosen full path, nothing when the user cancels.
std::optional<std::string> AskSavePathWithDialog(QWidget* parent, const app::SaveFileRequest& request);
// The desktop's open-file dialog for an existing file in the request's folder (its default name is not used).
std::optional<std::string> AskOpenPathWithDialog(QWidget* parent, const app::SaveFileRequest& request);

}  // namespace zt::ui
