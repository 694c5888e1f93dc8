#include "ui/save_file_dialog.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLayout>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

#include "ui/support/placement.h"

namespace zt::ui {

namespace {

// The room the name column keeps beside the others, in average characters.
constexpr int kNameColumnCharacters = 28;

// The detail view's columns: each at least as wide as its heading needs, the columns beside the names as wide as
// what they show (a size, a date), and the dialog wide enough to show them side by side with room for the names.
// Run when the dialog shows, once its splitter has laid the view out, and again once a folder's entries are in.
class ColumnFitter final : public QObject {
  public:
    explicit ColumnFitter(QFileDialog& dialog) : QObject(&dialog), m_dialog(dialog) {
        dialog.installEventFilter(this);
        if (auto* model = dialog.findChild<QFileSystemModel*>())
            connect(model, &QFileSystemModel::directoryLoaded, this,
                    [this] { QTimer::singleShot(0, this, [this] { fit(); }); });
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_dialog && event->type() == QEvent::Show) fit();
        return QObject::eventFilter(watched, event);
    }

  private:
    void fit() {
        auto* tree = m_dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        if (!tree) return;
        if (m_dialog.layout()) m_dialog.layout()->activate();
        QHeaderView* header = tree->header();
        int right = 0;
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i)) continue;
            int width = std::max(header->sectionSize(i), header->sectionSizeHint(i));
            if (i == 0) width = std::max(width, tree->fontMetrics().averageCharWidth() * kNameColumnCharacters);
            else width = std::max(width, static_cast<const QAbstractItemView*>(tree)->sizeHintForColumn(i));
            header->resizeSection(i, width);
            right += width;
        }
        const int overflow = right - tree->viewport()->width();
        if (overflow <= 0) return;
        const QPoint centre = m_dialog.geometry().center();
        m_dialog.resize(m_dialog.width() + overflow, m_dialog.height());
        QRect placed = m_dialog.geometry();
        placed.moveCenter(centre);
        m_dialog.move(placed.topLeft());
    }

    QFileDialog& m_dialog;
};

std::optional<std::string> runFileDialog(QWidget* parent, const app::SaveFileRequest& request, bool bSave) {
    const std::unique_ptr<QFileDialog> dialog = MakeFileDialog(parent, request, bSave);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
    const QString chosen = dialog->selectedFiles().constFirst();
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.toStdString();
}

}  // namespace

QString FileDialogFilter(const app::SaveFileRequest& request) {
    QString description = QString::fromStdString(request.filterDescription).trimmed();
    const QString patterns = QString::fromStdString(request.filterPattern).trimmed();
    // A description written as "Files(*.ext)" already names a pattern list; the request's own stands once.
    if (description.endsWith(QLatin1Char(')'))) {
        const qsizetype open = description.lastIndexOf(QLatin1Char('('));
        if (open > 0) description = description.left(open).trimmed();
    }
    if (patterns.isEmpty()) return description;
    return description + QStringLiteral(" (") + patterns + QLatin1Char(')');
}

std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, const app::SaveFileRequest& request, bool bSave) {
    const QString start = QString::fromStdString(request.initialFolder + request.defaultName);
    auto dialog = std::make_unique<QFileDialog>(parent, QString(), start, FileDialogFilter(request));
    dialog->setAcceptMode(bSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (bSave) dialog->selectFile(start);
    else dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->resize(dialog->sizeHint());
    new ColumnFitter(*dialog);
    if (parent) CentreOn(*dialog, *parent);
    return dialog;
}

std::optional<std::string> AskSavePathWithDialog(QWidget* parent, const app::SaveFileRequest& request) {
    return runFileDialog(parent, request, true);
}

std::optional<std::string> AskOpenPathWithDialog(QWidget* parent, const app::SaveFileRequest& request) {
    return runFileDialog(parent, request, false);
}

}  // namespace zt::ui
