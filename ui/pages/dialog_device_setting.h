#pragma once
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <array>
#include <memory>

#include "core/settings/fixed_controls.h"
#include "core/window/pages.h"
#include "ui/pages/settings_page.h"
#include "ui/settings_list/config_list_ctrl.h"
#include "ui/support/text_fit.h"

namespace zt::ui {

// Page 5, the device's basic settings: the settings list for most products, fixed Enable/Disable pairs (and the
// radio-transmit gain and audio-channel time-out of 0x5210) for the older ones.
class CDialogDeviceSetting : public CSettingsPageBase {
    Q_OBJECT
  public:
    explicit CDialogDeviceSetting(CTovixDlg& mainDlg);
    ~CDialogDeviceSetting() override;

    CConfigListCtrl m_lstSettings;
    // 1 while a drop-down cell of the settings list has its pop-up open.
    int m_bDropDownOpen = 0;

    void ActivatePage() override;
    // Texts in the UI language, the form the product shows (fixed controls or list), the busy state and the list's
    // column widths.
    void UpdateControlTexts() override;
    void InitFonts();
    // Places the fixed controls for the product and firmware, sets their values from the working copy, and fills
    // the settings list for the product.
    void LayoutControls();
    void BuildSettingList();
    // bVisibility true: shows and enables (bOn) or hides and disables every fixed control; false: only enables or
    // disables the interactive ones.
    void ShowFixedControls(bool bOn, bool bVisibility);
    void SetListColumnWidths();

    // Handlers of the page's buttons. Each but the time-out edit's does nothing while the window is busy or its
    // sub-page list is open.
    void OnDefault();
    void OnCancelChanges();
    void OnEnableDisable(settings::FixedGroup group, bool bEnable);
    void OnRadioTransmitGain(int nIndex);  // 0 Low, 1 Medium, 2 High
    // A typed or stepped time-out: stored only when it is a whole number of 3 to 60 seconds.
    void OnAudioChannelTimeoutChange(const QString& text);
    void OnInfo(settings::FixedGroup group);
    void OnShowNote();

    // The fixed controls of a group (nullptr where the group has none).
    CFittedLabel* Label(settings::FixedGroup g) const { return m_stcLabel[index(g)].get(); }
    QRadioButton* EnableButton(settings::FixedGroup g) const { return m_btnEnable[index(g)].get(); }
    QRadioButton* DisableButton(settings::FixedGroup g) const { return m_btnDisable[index(g)].get(); }
    QPushButton* InfoButton(settings::FixedGroup g) const { return m_btnInfo[index(g)].get(); }
    QRadioButton* GainButton(int nIndex) const { return m_btnGain[std::size_t(nIndex)].get(); }

    QPushButton m_btnDefault;  // 1035
    QPushButton m_btnCancel;  // 1036
    QSpinBox m_spnAudioChannelTimeout;  // the edit 1067 with its spin 1068, 3 to 60
    CFittedLabel m_stcSecondsRange;  // 1070
    QPushButton m_btnShowNote;  // "..." 1075

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool m_bRangeSet = false;
    static std::size_t index(settings::FixedGroup g) { return static_cast<std::size_t>(g); }
    settings::LayoutContext LayoutContext() const;
    bool Ignoring() const;
    void SetCheckStates(const settings::FixedControlsLayout& layout);
    void PlaceInRow(QWidget& w, const settings::RowGrid& grid, double row);
    // Every fixed control back where the page's template has it.
    void ResetPositions();
    void KeepNoteBesideItsButton();
    // Hides and disables the controls of one group.
    void HideGroup(settings::FixedGroup g);
    std::vector<QWidget*> GroupWidgets(settings::FixedGroup g) const;
    std::vector<QWidget*> InteractiveWidgets() const;

    static constexpr std::size_t kGroups = settings::kFixedGroupCount;
    std::array<std::unique_ptr<CFittedLabel>, kGroups> m_stcLabel;
    std::array<std::unique_ptr<QRadioButton>, kGroups> m_btnEnable;
    std::array<std::unique_ptr<QRadioButton>, kGroups> m_btnDisable;
    std::array<std::unique_ptr<QPushButton>, kGroups> m_btnInfo;
    std::array<std::unique_ptr<QRadioButton>, 3> m_btnGain;
    std::vector<std::pair<QWidget*, QRect>> m_templatePositions;
    bool m_bInfoPictures = false;
};

}  // namespace zt::ui
