/*
 * Puts the update question together in two steps: the constructor fixes the layout in dialog
 * units, and OnInitDialog, run once by the base before the first show, fills in texts, versions
 * and languages. UI language, product and installed version come from the main window's state; the
 * offered version and the voice-prompt languages come from the firmware update page. The language
 * list is copied row by row, so an index means the same in both lists, and only YES writes the
 * choice back.
 */
#include "ui/dialogs/dialog_new_update_found.h"

#include "core/app/new_update_notice.h"
#include "core/text/general_texts.h"
#include "core/text/update_texts.h"
#include "core/text/vocabulary.h"
#include "core/window/main_window.h"
#include "ui/dialog_units.h"
#include "ui/dialogs/dialog_style.h"
#include "ui/pictures/product_pictures.h"
#include "ui/tovix_dlg.h"

namespace zt::ui {

namespace {
QString qs(const std::string& s) { return QString::fromStdString(s); }
const QColor kTextBackground(236, 236, 216);
}  // namespace

// mainDlg is both the parent the box is centred over and the source of its data, kept by
// reference, so it must outlive the box.
CDialogNewUpdateFound::CDialogNewUpdateFound(CTovixDlg& mainDlg)
    : CPromptDialog(&mainDlg),
      m_stcPicture(this),
      m_stcQuestion(this),
      m_stcCurrentLabel(this),
      m_stcNewLabel(this),
      m_stcCurrentVersion(this),
      m_stcNewVersion(this),
      m_cmbVoicePrompt(this),
      m_stcVoicePromptLabel(this),
      m_btnYes(this),
      m_btnNo(this),
      m_mainDlg(mainDlg) {
    setObjectName(QStringLiteral("CDialogNewUpdateFound"));
    setFixedSize(dluRect(0, 0, 235, 85).size());
    m_stcPicture.setGeometry(dluRect(12, 10, 37, 32));
    m_stcQuestion.setGeometry(dluRect(56, 8, 172, 24));
    m_stcCurrentLabel.setGeometry(dluRect(51, 37, 89, 8));
    m_stcNewLabel.setGeometry(dluRect(59, 45, 81, 8));
    m_stcCurrentVersion.setGeometry(dluRect(142, 37, 32, 8));
    m_stcNewVersion.setGeometry(dluRect(142, 45, 23, 8));
    m_stcVoicePromptLabel.setGeometry(dluRect(64, 54, 100, 8));
    m_cmbVoicePrompt.setGeometry(dluRect(167, 52, 58, 12));
    m_btnNo.setGeometry(dluRect(123, 66, 50, 12));
    m_btnYes.setGeometry(dluRect(176, 66, 50, 12));
    m_stcQuestion.setWordWrap(true);
    for (QLabel* l : {&m_stcQuestion, &m_stcCurrentLabel, &m_stcNewLabel, &m_stcCurrentVersion, &m_stcNewVersion,
                      &m_stcVoicePromptLabel})
        l->setTextFormat(Qt::PlainText);  // "&" shows as it is
    for (QLabel* l : {&m_stcCurrentLabel, &m_stcNewLabel, &m_stcVoicePromptLabel})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_cmbVoicePrompt.setObjectName(QStringLiteral("voicePrompt"));
    m_btnYes.setObjectName(QStringLiteral("btnYes"));
    m_btnNo.setObjectName(QStringLiteral("btnNo"));
    m_btnYes.setDefault(true);
    // Clicks take the same path as Enter and Esc, which the base turns into IDOK and IDCANCEL, so
    // YES hands the language back however it is given.
    connect(&m_btnYes, &QPushButton::clicked, this, [this] { OnCommand(app::IDOK); });
    connect(&m_btnNo, &QPushButton::clicked, this, [this] { OnCommand(app::IDCANCEL); });
    SetBackgroundColour(*this, MainBrushColour(kBrushWhite));
}

// The base fits the button captions as soon as this returns, so fonts and captions have to be
// final here. The firmware update page must already exist, as it is read without a check.
void CDialogNewUpdateFound::OnInitDialog() {
    const auto& state = m_mainDlg.state();
    const int l = state.m_nLanguage;
    const QFont bold = BoldCopy(font());
    for (QWidget* w : std::initializer_list<QWidget*>{&m_stcQuestion, &m_stcCurrentLabel, &m_stcCurrentVersion,
                                                      &m_stcNewLabel, &m_stcNewVersion, &m_cmbVoicePrompt,
                                                      &m_stcVoicePromptLabel, &m_btnYes, &m_btnNo})
        w->setFont(bold);
    for (QLabel* label : findChildren<QLabel*>()) {
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, kTextBackground);
        label->setPalette(pal);
    }
    // Each side is capped at 64 pixels on its own: a label of 74 x 60 asks for a picture of 64 x
    // 60.
    m_stcPicture.setPixmap(MakerLogoPicture(m_stcPicture.size().boundedTo(QSize(64, 64))));
    m_stcQuestion.setText(qs(text::GetTextNewFirmwareAvailable(l)));
    m_stcCurrentLabel.setText(qs(text::GetTextCurrentVersion(l)));
    m_stcNewLabel.setText(qs(text::GetTextNewVersion(l)));
    m_btnYes.setText(qs(text::GetTextYes(l)));
    m_btnNo.setText(qs(text::GetTextNo(l)));

    const int productId = state.m_nProductId;
    const auto& data = state.m_data;
    const app::NoticeVersion current{data.m_nFwMajor, data.m_nFwMinor, data.m_nFwType, data.m_nFwBuild};
    m_stcNewVersion.setText(qs(app::NoticeNewVersionText(productId, m_mainDlg.m_dlgFirmwareUpdate->m_serverVersion)));
    m_stcCurrentVersion.setText(qs(app::NoticeCurrentVersionText(productId, current)));

    const QComboBox& pageList = m_mainDlg.m_dlgFirmwareUpdate->m_cmbVoicePromptLanguage;
    // Stays empty unless there is a real choice; OnCommand takes a filled list as the sign that a
    // language was offered.
    m_cmbVoicePrompt.clear();
    // With one language or none there is nothing to choose, so both the list and its label are
    // hidden.
    const bool choose = pageList.count() > 1;
    if (choose) {
        for (int i = 0; i < pageList.count(); ++i) m_cmbVoicePrompt.addItem(pageList.itemText(i));
        // Starts from the page's own selection, so YES without touching the list changes nothing
        // there.
        m_cmbVoicePrompt.setCurrentIndex(pageList.currentIndex());
        m_stcVoicePromptLabel.setText(qs(text::PickText(text::VoicePromptTable, l)));
    }
    m_cmbVoicePrompt.setVisible(choose);
    m_cmbVoicePrompt.setEnabled(choose);
    m_stcVoicePromptLabel.setVisible(choose);
}

// Any other command is ignored and leaves the box open.
void CDialogNewUpdateFound::OnCommand(int nId) {
    if (nId == app::IDOK) {
        // An empty list has current index -1, which would clear the page's selection if it were
        // written back.
        if (m_cmbVoicePrompt.count() > 0)
            m_mainDlg.m_dlgFirmwareUpdate->m_cmbVoicePromptLanguage.setCurrentIndex(m_cmbVoicePrompt.currentIndex());
        done(app::IDOK);
    } else if (nId == app::IDCANCEL) {
        done(app::IDCANCEL);
    }
}

}  // namespace zt::ui
