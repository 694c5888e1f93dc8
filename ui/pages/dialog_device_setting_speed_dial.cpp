/*
 * Builds the page for the three speed-dial numbers and keeps its edits in step with m_dataWorking.
 * A change of text, typed or set by the program, reaches OnNumberChange, which filters it, stores
 * the result and writes it back through ShowNumbers when the filter altered something. DEFAULT and
 * CANCEL replace the working copy first and then redraw the edits from it, so a new path that
 * changes the numbers must keep that order.
 */
#include "ui/pages/dialog_device_setting_speed_dial.h"

#include <QPainter>

#include "core/app/speed_dial_page.h"
#include "core/text/general_texts.h"
#include "core/text/settings_page_texts.h"
#include "core/text/vocabulary.h"
#include "ui/dialog_units.h"
#include "ui/dialogs/dialog_style.h"
#include "ui/tovix_dlg.h"

namespace zt::ui {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

CDialogDeviceSettingSpeedDial::CDialogDeviceSettingSpeedDial(CTovixDlg& mainDlg)
    : CSettingsPageBase(app::kSpeedDialPage, mainDlg), m_btnDefault(this), m_btnCancel(this) {
    m_btnDefault.setObjectName(QStringLiteral("speedDialDefault"));
    m_btnCancel.setObjectName(QStringLiteral("speedDialCancel"));
    m_btnDefault.setGeometry(dluRect(183, 3, 54, 10));
    m_btnCancel.setGeometry(dluRect(244, 3, 54, 10));
    const QFont bold = BoldCopy(DialogFont());
    for (QPushButton* b : {&m_btnDefault, &m_btnCancel}) {
        b->setFont(bold);
        // Push buttons in a dialog are auto-default, so without this Enter in a number edit could
        // press one of them.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    for (int i = 0; i < 3; ++i) {
        auto* label = new CFittedLabel(this);
        auto* edit = new QLineEdit(this);
        label->setObjectName(QStringLiteral("speedDialLabel%1").arg(i + 1));
        edit->setObjectName(QStringLiteral("speedDialNumber%1").arg(i + 1));
        // Rows stand 13 units apart: the third (i = 2) has its label at 23 + 26 = 49 and its edit
        // at 47.
        label->setGeometry(dluRect(60, 23 + 13 * i, 119, 8));
        edit->setGeometry(dluRect(184, 21 + 13 * i, 114, 12));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setFont(bold);
        edit->setFont(bold);
        // textChanged also fires for setText, unlike textEdited, so numbers set by ShowNumbers
        // pass through the filter too.
        connect(edit, &QLineEdit::textChanged, this, [this, i] { OnNumberChange(i); });
        m_stcLabel[static_cast<std::size_t>(i)] = label;
        m_edtNumber[static_cast<std::size_t>(i)] = edit;
    }
    connect(&m_btnDefault, &QPushButton::clicked, this, [this] { OnDefault(); });
    connect(&m_btnCancel, &QPushButton::clicked, this, [this] { OnCancelChanges(); });
}

void CDialogDeviceSettingSpeedDial::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), MainBrushColour(kBrushWhite));
}

void CDialogDeviceSettingSpeedDial::ActivatePage() {
    CSettingsPageBase::ActivatePage();
    ShowNumbers();
    UpdateControlTexts();
}

void CDialogDeviceSettingSpeedDial::ShowNumbers() {
    for (std::size_t i = 0; i < m_edtNumber.size(); ++i) {
        const QString number = qs(m_dataWorking.m_strSpeedDial[i]);
        // Setting an equal text would still move the cursor to the end, which would disturb the
        // user in the edits that did not change.
        if (m_edtNumber[i]->text() != number) m_edtNumber[i]->setText(number);
    }
}

void CDialogDeviceSettingSpeedDial::UpdateControlTexts() {
    const auto& state = GetMainDlg()->state();
    const int l = state.m_nLanguage;
    m_btnDefault.setText(qs(text::GetTextDefault(l)));
    m_btnCancel.setText(qs(text::GetTextCancel(l)));
    const bool idle = !state.m_bBusy && !state.m_bListOpen;
    for (std::size_t i = 0; i < m_edtNumber.size(); ++i) {
        m_stcLabel[i]->setText(
            qs(text::FillPlaceholders("%s %s", {text::PickText(text::SpeedDialTable, l), std::to_string(i + 1)})));
        m_edtNumber[i]->setEnabled(idle);
    }
    FitButtonCaptions(*this);
    update();
}

void CDialogDeviceSettingSpeedDial::OnNumberChange(int i) {
    const auto k = static_cast<std::size_t>(i);
    QLineEdit* edit = m_edtNumber[k];
    const std::u16string typed = edit->text().toStdU16String();
    // Without a selection both ends are the cursor position, so the filter can say where the
    // cursor belongs in the shortened text.
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const int end = edit->hasSelectedText() ? edit->selectionEnd() : edit->cursorPosition();
    const app::SpeedDialInput in = app::FilterSpeedDialInput(typed, start, end);
    // Stored before ShowNumbers runs, since that redraws the edits from the working copy and would
    // otherwise bring back the old number.
    m_dataWorking.m_strSpeedDial[k] = QString::fromStdU16String(in.text).toStdString();
    if (in.changed) {
        ShowNumbers();
        UpdateControlTexts();
        // The second argument is a length: a selection from 3 to 5 is passed as 3 and 2. It comes
        // after ShowNumbers because setText drops the selection.
        edit->setSelection(in.selStart, in.selEnd - in.selStart);
        if (in.selStart == in.selEnd) edit->setCursorPosition(in.selStart);
    }
    GetMainDlg()->RefreshControls();
    edit->update();
}

void CDialogDeviceSettingSpeedDial::OnDefault() {
    const auto& state = GetMainDlg()->state();
    if (state.m_bBusy || state.m_bListOpen) return;
    m_dataWorking.Copy(m_dataDefaults, false);
    GetMainDlg()->RefreshControls();
    ShowNumbers();
    UpdateControlTexts();
}

void CDialogDeviceSettingSpeedDial::OnCancelChanges() {
    // No busy check, since RevertToDeviceRecord comes here while the window is still busy.
    m_dataWorking.Copy(GetMainDlg()->state().m_data, false);
    GetMainDlg()->RefreshControls();
    ShowNumbers();
    UpdateControlTexts();
}

}  // namespace zt::ui
