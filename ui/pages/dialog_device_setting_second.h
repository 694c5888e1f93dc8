#pragma once
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "core/app/fm_radio_page.h"
#include "core/window/pages.h"
#include "ui/pages/settings_page.h"
#include "ui/support/spin_button.h"
#include "ui/support/text_fit.h"

namespace zt::ui {

// The information button (1084): the information picture in the middle of its face.
class CInfoButton : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// Page 6, FM radio presets: ten presets, each ticked on or off and tuned with its spin or by typing, the FM
// region and RDS AF. Products with six presets show presets 1 to 6 only.
class CDialogDeviceSettingSecond : public CSettingsPageBase {
    Q_OBJECT
  public:
    explicit CDialogDeviceSettingSecond(CTovixDlg& mainDlg);

    void ActivatePage() override;
    void UpdateControlTexts() override;
    // Presets, region and RDS AF from the working copy; a preset the region refuses is emptied. A product
    // without the page is handed to the settings page.
    void LayoutControls();

    // Handlers (each does nothing while the window is busy or its sub-page list is open, unless said).
    void OnPresetClicked(int i);
    // The spin of preset i was moved.
    void OnPresetSpinChange(int i);
    // The user left the frequency edit of preset i: the typed frequency is taken or refused with a message.
    // Returns whether it was taken.
    bool OnFrequencyKillFocus(int i);
    void OnRegionChange(int nRegion);
    // DEFAULT and CANCEL act at once, also while busy.
    void OnDefault();
    void OnCancelChanges();
    // The failure ending of a save: CANCEL's work while the window is still busy.
    void RevertToDeviceRecord() override { OnCancelChanges(); }
    void OnRdsOn();
    void OnRdsOff();
    void OnRdsInfo();

    QPushButton m_btnDefault;  // 1082
    QPushButton m_btnCancel;  // 1083
    CFittedLabel m_stcTitle;  // 1112
    CFittedLabel m_stcRegion;  // 1139
    QComboBox m_cmbRegion;  // 1142
    CFittedLabel m_stcRds;  // 1085
    CInfoButton m_btnRdsInfo;  // 1084
    QRadioButton m_rdoRdsEnable;  // 1088
    QRadioButton m_rdoRdsDisable;  // 1087
    std::array<QCheckBox*, app::kFmPresetCount> m_chkPreset{};
    std::array<QLineEdit*, app::kFmPresetCount> m_edtFrequency{};
    std::array<CSpinButton*, app::kFmPresetCount> m_spnPreset{};
    std::array<QLabel*, app::kFmPresetCount> m_stcMhz{};

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    bool Ignored() const;
    void HideExtraPresets();
    // The frequency edit of preset i shows its value ("Empty" for none).
    void ShowPresetFrequency(int i);
    void EnablePresetControls(int i, bool enable);
    int Region() const { return m_dataWorking.m_nFMRadioRegion; }
    int& Preset(int i) { return m_dataWorking.m_naFMRadioPreset[static_cast<std::size_t>(i)]; }

    QButtonGroup m_rdsGroup;
    bool m_bInFrequencyCheck = false;
};

}  // namespace zt::ui
