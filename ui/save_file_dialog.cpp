#include "ui/save_file_dialog.h"

#include <QFileDialog>

namespace zt::ui {

std::optional<std::string> AskSavePathWithDialog(QWidget* parent, const app::SaveFileRequest& request) {
    const QString start = QString::fromStdString(request.initialFolder + request.defaultName);
    const QString filter = QString::fromStdString(request.filterDescription + " (" + request.filterPattern + ")");
    const QString chosen = QFileDialog::getSaveFileName(parent, QString(), start, filter);
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.toStdString();
}

}  // namespace zt::ui
