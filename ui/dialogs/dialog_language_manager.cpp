/*
 * Lets the user pick one of a fixed table of languages and shows the dialog's own texts in that
 * language straight away. A click on a radio button, a flag or a name becomes a command id for
 * OnCommand, which finds the row and calls OnSelectLanguage; that stores the language and calls
 * UpdateTexts. UpdateTexts derives captions, ticked row and check box from the two public fields,
 * so these fields are the state and the controls merely mirror it. They change before the user
 * confirms, so a caller should take them over only after IDOK.
 */
#include "ui/dialogs/dialog_language_manager.h"

#include <QMouseEvent>

#include "core/text/text.h"
#include "core/window/main_window.h"
#include "ui/dialog_units.h"
#include "ui/dialogs/dialog_style.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/pictures/window_pictures.h"
#include "ui/support/text_fit.h"

namespace zt::ui {

namespace {

// Row tops are kFirstRowY + kRowPitch * row: the last of the 13 rows starts at 18 + 10 * 12 = 138
// and ends at 147, inside the group box, which ends at 151. Another row would need a taller box
// and lower buttons.
constexpr int kFirstRowY = 18;  // dialog units
constexpr int kRowPitch = 10;

QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

CDialogLanguageManager::CDialogLanguageManager(QWidget* parent)
    : CPromptDialog(parent), m_grpLanguages(this), m_chkApply(this), m_btnOk(this), m_btnCancel(this) {
    setObjectName(QStringLiteral("CDialogLanguageManager"));
    setFixedSize(dluRect(0, 0, 143, 178).size());
    m_grpLanguages.setObjectName(QStringLiteral("grpLanguages"));
    m_grpLanguages.setTitle(QStringLiteral("Manager Language"));
    m_grpLanguages.setGeometry(dluRect(7, 7, 129, 144));
    // The rows are siblings of the group box, not its children, so it must stay beneath them in
    // the stacking order.
    m_grpLanguages.lower();
    m_radios.setExclusive(true);
    // 12 by 7 units are 21 by 14 pixels; the picture is requested in exactly the label's size.
    const QSize flagSize = dluRect(0, 0, 12, 7).size();
    for (size_t row = 0; row < kRows.size(); ++row) {
        const int language = kRows[row].language;
        const int y = kFirstRowY + kRowPitch * static_cast<int>(row);
        auto* radio = new QRadioButton(this);
        radio->setObjectName(QStringLiteral("languageRadio%1").arg(language));
        radio->setGeometry(dluRect(14, y, 10, 9));
        auto* flag = new QLabel(this);
        flag->setObjectName(QStringLiteral("languageFlag%1").arg(language));
        flag->setGeometry(QRect(dluRect(26, y + 1, 12, 7).topLeft(), flagSize));
        flag->setPixmap(languageFlagPicture(language, flagSize));
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("languageName%1").arg(language));
        label->setGeometry(dluRect(42, y, 90, 9));
        label->setTextFormat(Qt::PlainText);
        label->setText(qs(text::GetLanguageNameEnglish(language)));
        // The button's id in the group is its row from the top, not its language index.
        m_radios.addButton(radio, static_cast<int>(row));
        // A QLabel has no clicked signal, so eventFilter turns mouse releases on the flag and the
        // name into commands.
        flag->installEventFilter(this);
        label->installEventFilter(this);
        m_radio[row] = radio;
        m_flag[row] = flag;
        m_label[row] = label;
        // clicked comes from the user's click and not from setChecked, so the tick that
        // UpdateTexts sets does not lead back into OnCommand. The id is captured by value because
        // the loop's variables are gone by then.
        connect(radio, &QRadioButton::clicked, this, [this, id = kRows[row].radioId] { OnCommand(id); });
    }
    m_chkApply.setObjectName(QStringLiteral("chkApply"));
    m_chkApply.setText(QStringLiteral("Apply To Firmware Language"));
    m_chkApply.setGeometry(dluRect(7, 0, 129, 7));
    m_chkApply.hide();
    m_chkApply.setEnabled(false);
    connect(&m_chkApply, &QCheckBox::clicked, this, [this] { OnApplyCheck(); });
    m_btnCancel.setObjectName(QStringLiteral("btnCancel"));
    m_btnCancel.setGeometry(dluRect(7, 157, 62, 14));
    m_btnOk.setObjectName(QStringLiteral("btnOk"));
    m_btnOk.setGeometry(dluRect(74, 157, 62, 14));
    m_btnOk.setDefault(true);
    connect(&m_btnOk, &QPushButton::clicked, this, [this] { OnCommand(app::IDOK); });
    connect(&m_btnCancel, &QPushButton::clicked, this, [this] { OnCommand(app::IDCANCEL); });
}

// Fonts are set before UpdateTexts, whose last step fits the button captions, so that step finds
// both the bold face and the final texts.
void CDialogLanguageManager::OnInitDialog() {
    const QFont bold = BoldCopy(font());
    m_grpLanguages.setFont(bold);
    for (QLabel* label : m_label) label->setFont(bold);
    m_chkApply.setFont(bold);
    m_btnOk.setFont(bold);
    m_btnCancel.setFont(bold);
    UpdateTexts();
}

void CDialogLanguageManager::OnSelectLanguage(int nRow) {
    // A row outside the table leaves the language as it was. Row 2, for example, selects Spanish,
    // whatever number kSpanish has.
    if (nRow < 0 || nRow >= static_cast<int>(kRows.size())) return;
    m_nLanguage = kRows[static_cast<size_t>(nRow)].language;
    UpdateTexts();
}

void CDialogLanguageManager::OnApplyCheck() {
    m_bApplyToFirmwareLanguage = m_chkApply.isChecked() ? 1 : 0;
    UpdateTexts();
}

void CDialogLanguageManager::UpdateTexts() {
    const int L = m_nLanguage;
    m_grpLanguages.setTitle(qs(text::GetTextManagerLanguage(L)));
    // Each name is written in the selected language, so all rows change with every choice, not
    // just the ticked one.
    for (size_t row = 0; row < kRows.size(); ++row)
        m_label[row]->setText(qs(text::GetLanguageName(kRows[row].language, L)));
    m_btnOk.setText(qs(text::GetTextOk(L)));
    m_btnCancel.setText(qs(text::GetTextCancel(L)));
    size_t ticked = 0;  // English's row, also for a language outside 1..12
    for (size_t row = 0; row < kRows.size(); ++row)
        if (kRows[row].language == L) ticked = row;
    // The button group is exclusive, so this also clears the row ticked before.
    m_radio[ticked]->setChecked(true);
    m_chkApply.setText(qs(GetTextApplyToVoicePromptLanguage(L)));
    m_chkApply.setChecked(m_bApplyToFirmwareLanguage != 0);
    FitButtonCaptions(*this);
}

void CDialogLanguageManager::OnCommand(int nId) {
    if (nId == app::IDOK || nId == app::IDCANCEL) {
        done(nId);
        return;
    }
    if (nId == IDC_APPLY_TO_FIRMWARE_LANGUAGE) {
        // setChecked does not emit clicked, so the command flips the box itself and then calls
        // OnApplyCheck to store the new value.
        m_chkApply.setChecked(!m_chkApply.isChecked());
        OnApplyCheck();
        return;
    }
    // The three ids of a row are equivalent: 1150, 1163 and 1164 all select Spanish, row 2. An id
    // that is in no row does nothing.
    for (size_t row = 0; row < kRows.size(); ++row)
        if (nId == kRows[row].radioId || nId == kRows[row].flagId || nId == kRows[row].labelId)
            OnSelectLanguage(static_cast<int>(row));
}

QString CDialogLanguageManager::PromptText() const { return m_grpLanguages.title(); }

bool CDialogLanguageManager::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested first because the cast holds only for mouse events. Acting on the release
    // of the left button leaves other buttons without effect.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (size_t row = 0; row < kRows.size(); ++row)
            if (watched == m_flag[row] || watched == m_label[row]) {
                OnCommand(watched == m_flag[row] ? kRows[row].flagId : kRows[row].labelId);
                // The release has been handled and goes no further; other events take the base
                // class's path.
                return true;
            }
    }
    return CPromptDialog::eventFilter(watched, event);
}

}  // namespace zt::ui
