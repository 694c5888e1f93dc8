#pragma once
#include <QBasicTimer>
#include <QComboBox>
#include <QLabel>
#include <array>
#include <memory>

#include "core/app/firmware_restore.h"
#include "core/device/device_data.h"
#include "core/firmware/firmware_status.h"
#include "core/settings/restore_layout.h"
#include "core/window/pages.h"
#include "ui/pages/page_base.h"
#include "ui/settings_list/config_list_ctrl.h"
#include "ui/support/text_fit.h"

namespace zt::ui {

// Page 4, firmware restore: what the settings archive of the connected product recorded before its last update
// (firmware version, date, settings), the voice-prompt languages the server still offers that firmware in, and
// ACTION to flash it again.
class CDialogFirmwareRestore : public CPageDialog, private app::IRestorePageHost {
    Q_OBJECT
  public:
    explicit CDialogFirmwareRestore(CTovixDlg& mainDlg);
    ~CDialogFirmwareRestore() override;

    // The archive and the revision list: 500 ms after entering the page, 10 ms when a language change reads
    // the list again.
    static constexpr int IDT_RESTORE_LOAD = 202;
    static constexpr int kRestoreLoadDelayMs = 500;
    static constexpr int kRestoreReloadDelayMs = 10;

    // The entries of the settings backup archive: 1 basic settings, 2 speed dial, 3 FM radio.
    int m_nEntryCount = 0;
    device::SettingPageKinds m_anEntryKind{};
    int m_nEntrySel = 0;
    // The backed-up firmware was found on the server: ACTION and the entry selectors work.
    int m_bRestoreAvailable = 0;
    // The settings backup archive has been read into m_dataBackup.
    int m_bArchiveRead = 0;
    device::CDeviceData m_dataBackup;
    // The status record of a restore: the update page's dispatcher, transfer and timers use it while this page is
    // the main window's page.
    firmware::CFirmwareStatus m_status;

    QLabel m_stcTitle;  // 1012
    QLabel m_stcVersionLabel;  // 1013
    QLabel m_stcVersion;  // 1014
    // The voice-prompt languages the server offers the backed-up firmware in (1034); item i is entry i of
    // m_status.
    QComboBox m_cmbLanguage;
    QLabel m_stcVoicePrompt;  // 1167
    QLabel m_stcDateLabel;  // 1015
    QLabel m_stcDate;  // 1016
    // Rows 0 to 5: a label and a value each (1017/1018 to 1027/1028), fitted into their place in every language.
    std::array<CFittedLabel, 6> m_astcRowLabel;
    std::array<CFittedLabel, 6> m_astcRowValue;
    // The backed-up basic settings, read-only: name, ":" and value.
    CConfigListCtrl m_lstBackup;

    void ActivatePage(int bRefreshStatus);
    // ACTION: the chosen revision is downloaded and flashed.
    void StartRestore();
    // Writes the texts of the title, version, date and rows; returns them, a row that it leaves as it was unset.
    settings::RestoreLabels FillBackupLabels();
    // Fills the backup list with the rows of the connected product for the backup record; on a sub-page other
    // than the basic settings the list is hidden and empty.
    void FillBackupSettingsList();
    void UpdatePage() override;
    // A change of the UI language: with languages offered and the UI language applied to the voice prompts, the
    // revision list is read again; otherwise the page is re-labelled.
    void OnLanguageChanged();

    // Shortens the backup list so that it ends above area (in the main window's coordinates); an empty area gives
    // the list its full height again.
    void KeepClearOf(const QRect& area);

    bool LoadPending() const { return m_timerRestoreLoad.isActive(); }
    // The page's server work; made on first use.
    app::FirmwareRestore& Restore();
    // Stops the load timer, cancels a running request and waits for its thread (the window closes).
    void StopServerWork();

  protected:
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // app::IRestorePageHost
    void SetLanguageList(const std::vector<std::string>& names, int selected) override;
    int LanguageCount() const override { return m_cmbLanguage.count(); }
    int SelectedLanguage() const override { return m_cmbLanguage.currentIndex(); }
    void HandOverToUpdate() override;

    device::SettingPageKind CurrentEntryKind() const;
    void ShowSettingRows(bool bShow);
    void HideBackupInfo();
    // The title in the UI language.
    void ShowTitle();
    void ApplyFonts();

    int m_bRefreshStatus = 0;
    bool m_bFontsApplied = false;
    QBasicTimer m_timerRestoreLoad;
    std::unique_ptr<app::FirmwareRestore> m_restore;
};

}  // namespace zt::ui
