#include "ui/save_file_dialog.h"

#include <QFileDialog>

#include "ui/support/placement.h"

namespace zt::ui {

std::optional<std::string> AskSavePathWithDialog(QWidget* parent, const app::SaveFileRequest& request) {
    const QString start = QString::fromStdString(request.initialFolder + request.defaultName);
    const QString filter = QString::fromStdString(request.filterDescription + " (" + request.filterPattern + ")");
    QFileDialog dialog(parent, QString(), start, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(start);
    if (parent) {
        dialog.resize(dialog.sizeHint());
        CentreOn(dialog, *parent);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.toStdString();
}

}  // namespace zt::ui
