#include "ui/save_file_dialog.h"

#include <QFileDialog>

#include "ui/support/placement.h"

namespace zt::ui {

namespace {

std::optional<std::string> runFileDialog(QWidget* parent, const app::SaveFileRequest& request,
                                         QFileDialog::AcceptMode mode) {
    const QString start = QString::fromStdString(request.initialFolder + request.defaultName);
    const QString filter = QString::fromStdString(request.filterDescription + " (" + request.filterPattern + ")");
    QFileDialog dialog(parent, QString(), start, filter);
    dialog.setAcceptMode(mode);
    if (mode == QFileDialog::AcceptOpen) dialog.setFileMode(QFileDialog::ExistingFile);
    else dialog.selectFile(start);
    if (parent) {
        dialog.resize(dialog.sizeHint());
        CentreOn(dialog, *parent);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.toStdString();
}

}  // namespace

std::optional<std::string> AskSavePathWithDialog(QWidget* parent, const app::SaveFileRequest& request) {
    return runFileDialog(parent, request, QFileDialog::AcceptSave);
}

std::optional<std::string> AskOpenPathWithDialog(QWidget* parent, const app::SaveFileRequest& request) {
    return runFileDialog(parent, request, QFileDialog::AcceptOpen);
}

}  // namespace zt::ui
