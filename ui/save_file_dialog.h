#pragma once
#include <optional>
#include <string>

#include "core/app/save_dialog.h"

#include <QString>
#include <memory>

class QFileDialog;
class QWidget;

namespace zt::ui {

// The dialog's filter for a request: its description, without a pattern list it already ends with, and the
// request's patterns once ("Diagnostic Log Files (*.qovtzlog)").
QString FileDialogFilter(const app::SaveFileRequest& request);

// The file dialog for a request, in Qt's texts of the current language, wide enough for its columns and centred
// on parent; save with bSave, else open an existing file.
std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, const app::SaveFileRequest& request, bool bSave);

// The desktop's save-file dialog for what core asks: the chosen full path, nothing when the user cancels.
std::optional<std::string> AskSavePathWithDialog(QWidget* parent, const app::SaveFileRequest& request);
// The desktop's open-file dialog for an existing file in the request's folder (its default name is not used).
std::optional<std::string> AskOpenPathWithDialog(QWidget* parent, const app::SaveFileRequest& request);

}  // namespace zt::ui
