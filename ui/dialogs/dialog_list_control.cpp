/*
 * Edits the device-setting page's working record in a dialog of its own, without keeping a copy.
 * Default and Cancel overwrite that record from the defaults or from the main window's m_data and
 * leave the dialog open, while SAVE and Close end it. Since the page owns the record, the page
 * must exist before this dialog is constructed, and discarding changes on Close also has to bring
 * the page's controls up to date.
 */
#include "ui/dialogs/dialog_list_control.h"

#include "core/device/product_table.h"
#include "core/text/general_texts.h"
#include "core/text/localized.h"
#include "core/text/main_window_texts.h"
#include "core/text/settings_page_texts.h"
#include "ui/dialog_units.h"
#include "ui/tovix_dlg.h"

namespace zt::ui {

namespace {
QRect unitRect(int x, int y, int w, int h) { return kListDialogUnits.Rect(x, y, w, h); }
}  // namespace

CDialogListControl::CDialogListControl(CTovixDlg& mainDlg)
    : QDialog(&mainDlg, Qt::Dialog | Qt::FramelessWindowHint),
      m_btnDefault(this),
      m_btnCancel(this),
      m_btnSave(this),
      m_btnClose(this),
      m_lstSettings(this),
      m_mainDlg(mainDlg) {
    setObjectName(QStringLiteral("CDialogListControl"));
    // In this dialog's smaller units 358 by 233 give 537 by 379 pixels (233 * 1.625 = 378.625,
    // rounded).
    setFixedSize(unitRect(0, 0, 358, 233).size());
    m_lstSettings.setGeometry(unitRect(12, 36, 333, 162));
    m_btnDefault.setGeometry(unitRect(173, 12, 84, 14));
    m_btnCancel.setGeometry(unitRect(262, 12, 84, 14));
    m_btnSave.setGeometry(unitRect(78, 208, 97, 14));
    m_btnClose.setGeometry(unitRect(180, 208, 97, 14));
    m_btnDefault.setObjectName(QStringLiteral("btnDefault"));
    m_btnCancel.setObjectName(QStringLiteral("btnCancel"));
    m_btnSave.setObjectName(QStringLiteral("btnSave"));
    m_btnClose.setObjectName(QStringLiteral("btnClose"));
    // Push buttons in a QDialog are auto-default unless told otherwise; without this, Enter could
    // press one of them, for instance Default, and overwrite the user's edits.
    for (QPushButton* b : {&m_btnDefault, &m_btnCancel, &m_btnSave, &m_btnClose}) b->setAutoDefault(false);
    connect(&m_btnClose, &QPushButton::clicked, this, [this] { OnClose(); });
    connect(&m_btnSave, &QPushButton::clicked, this, [this] { OnSave(); });
    connect(&m_btnDefault, &QPushButton::clicked, this, [this] { OnDefault(); });
    connect(&m_btnCancel, &QPushButton::clicked, this, [this] { OnRevert(); });
    UpdateTexts();
}

void CDialogListControl::UpdateTexts() {
    const int l = m_mainDlg.state().m_nLanguage;
    m_btnDefault.setText(QString::fromStdString(text::GetTextDefault(l)));
    m_btnCancel.setText(QString::fromStdString(text::GetTextCancel(l)));
    m_btnSave.setText(QString::fromStdString(text::GetTextSave(l)));
    m_btnClose.setText(QString::fromStdString(text::GetTextCloseCaps(l)));
    // Besides the captions this sets whether SAVE can be pressed, so it has to run again after
    // each change to the working record, as OnDefault and OnRevert do.
    m_btnSave.setEnabled(m_mainDlg.m_dlgDeviceSetting->HasChanges() == 1);
}

void CDialogListControl::SetColumnWidths() {
    const auto& state = m_mainDlg.state();
    const bool wide = state.m_nLanguage == text::kRussian &&
                      device::ProductHas(state.m_nProductId, device::kWideValueColumnInRussian);
    // Both layouts add up to 510: the wide one takes 30 from the second column and gives it to the
    // third (30 + 280 + 200 against 30 + 310 + 170).
    m_lstSettings.setProperty("columnWidths", QVariantList{30, wide ? 280 : 310, wide ? 200 : 170});
}

void CDialogListControl::OnSave() {
    // accept() hides the dialog before the save starts, so it does not stay on screen meanwhile.
    accept();
    m_mainDlg.m_dlgDeviceSetting->SaveToDevice();
}

void CDialogListControl::OnClose() {
    auto& page = *m_mainDlg.m_dlgDeviceSetting;
    // With nothing changed there is nothing to ask, and the dialog closes at once.
    if (page.HasChanges() != 1) {
        accept();
        return;
    }
    const int l = m_mainDlg.state().m_nLanguage;
    app::MessageBoxRequest prompt;
    prompt.text = text::GetTextSaveChangesPrompt(l);
    prompt.okCaption = text::GetTextYes(l);
    prompt.cancelCaption = text::GetTextNo(l);
    // Only IDOK, the Yes button, saves; every other answer falls through and discards the edits.
    if (m_mainDlg.ShowMessageBox(prompt) == app::IDOK) {
        accept();
        page.SaveToDevice();
        return;
    }
    // The working record outlives this dialog, so the discarded edits must be overwritten here or
    // they would still be on the page. The refresh and the two page calls follow the copy because
    // they are to show the restored values.
    page.WorkingCopy().Copy(m_mainDlg.state().m_data, false);
    m_mainDlg.RefreshControls();
    page.LayoutControls();
    page.UpdateControlTexts();
    accept();
}

void CDialogListControl::OnDefault() {
    auto& page = *m_mainDlg.m_dlgDeviceSetting;
    page.WorkingCopy().Copy(page.DefaultsCopy(), false);
    UpdateTexts();
}

// Undoes the edits but keeps the dialog open; UpdateTexts then sets the SAVE button by what
// HasChanges reports.
void CDialogListControl::OnRevert() {
    m_mainDlg.m_dlgDeviceSetting->WorkingCopy().Copy(m_mainDlg.state().m_data, false);
    UpdateTexts();
}

}  // namespace zt::ui
