#pragma once
// The language chooser: 13 rows of radio button, flag and language name; the dialog re-labels itself in the
// ticked language at once, so the user sees the choice before confirming it.
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "core/text/localized.h"
#include "ui/dialogs/prompt_dialog.h"

namespace zt::ui {

class CDialogLanguageManager : public CPromptDialog {
    Q_OBJECT
  public:
    // Command of the apply check box.
    static constexpr int IDC_APPLY_TO_FIRMWARE_LANGUAGE = 1165;

    struct Row {
        int language;  // UI language index
        int radioId;  // commands of the row's three controls
        int flagId;
        int labelId;
    };
    // The rows from top to bottom.
    static constexpr std::array<Row, text::kLanguageCount> kRows = {{
        {text::kEnglish, 1144, 1151, 1152},
        {text::kFrench, 1145, 1153, 1154},
        {text::kSpanish, 1150, 1163, 1164},
        {text::kItalian, 1147, 1157, 1158},
        {text::kGerman, 1146, 1155, 1156},
        {text::kDutch, 1148, 1159, 1160},
        {text::kRussian, 1149, 1161, 1162},
        {text::kChinese, 1166, 1167, 1168},
        {text::kKorean, 1169, 1170, 1171},
        {text::kJapanese, 1172, 1173, 1174},
        {text::kFinnish, 1175, 1176, 1177},
        {text::kCzech, 1178, 1179, 1180},
        {text::kPolish, 1181, 1182, 1183},
    }};

    explicit CDialogLanguageManager(QWidget* parent = nullptr);

    // Set by the caller before the dialog is shown, read back after IDOK.
    int m_nLanguage = 0;
    int m_bApplyToFirmwareLanguage = 0;

    // Ticks the language of row nRow (0..12, top to bottom) and re-labels the dialog.
    void OnSelectLanguage(int nRow);
    void OnApplyCheck();
    void UpdateTexts();

    // IDOK, IDCANCEL, a row's radio, flag or label id, or the apply check box.
    void OnCommand(int nId) override;
    QString PromptText() const override;

  protected:
    void OnInitDialog() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QGroupBox m_grpLanguages;
    std::array<QRadioButton*, text::kLanguageCount> m_radio{};
    std::array<QLabel*, text::kLanguageCount> m_flag{};
    std::array<QLabel*, text::kLanguageCount> m_label{};
    QButtonGroup m_radios;
    QCheckBox m_chkApply;
    QPushButton m_btnOk;
    QPushButton m_btnCancel;
};

}  // namespace zt::ui
