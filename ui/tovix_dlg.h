#pragma once
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <array>
#include <filesystem>
#include <memory>

#include "core/app/main_state.h"
#include "core/app/main_window.h"
#include "platform/platform.h"
#include "ui/pages/dialog_device_recognition.h"
#include "ui/pages/dialog_device_selection.h"
#include "ui/pages/dialog_device_setting.h"
#include "ui/pages/dialog_firmware_restore.h"
#include "ui/pages/dialog_firmware_update.h"

namespace zt::ui {

// Control ids of the main window, used as command ids of its buttons.
enum ControlId : int {
    IDC_CLOSE = 1,
    IDC_ABOUT = 1006,
    IDC_TAB_WELCOME = 1007,
    IDC_TAB_RECOGNITION = 1008,
    IDC_TAB_FIRMWARE_UPDATE = 1009,
    IDC_TAB_FIRMWARE_RESTORE = 1010,
    IDC_TAB_DEVICE_SETTING = 1011,
    IDC_INFO = 1015,
    IDC_BACK = 1017,
    IDC_NEXT = 1018,
    IDC_ACTION = 1019,
    IDC_SHORTCUT_LEFT = 1020,
    IDC_SHORTCUT_RIGHT = 1024,
    IDC_SUBPAGE = 1025,
    IDC_SUBPAGE_LIST = 1027,
    IDC_LANGUAGE = 1166,
    IDC_SUBPAGE_LISTBOX = 1171,
};

// The main window: host of the seven wizard pages, owner of the shared state, the navigation buttons, tabs and
// status line.
class CTovixDlg : public QDialog, public app::IMainWindow {
    Q_OBJECT
public:
    CTovixDlg(platform::Platform& platform, std::filesystem::path dataFolder, QWidget* parent = nullptr);
    ~CTovixDlg() override;

    app::TovixState& state() { return m_state; }
    const app::TovixState& state() const { return m_state; }
    platform::Platform& platform() { return m_platform; }
    const std::filesystem::path& dataFolder() const { return m_dataFolder; }

    // app::IMainWindow
    void ShowStatus(const std::string& text, bool bAlert) override;
    void RefreshControls() override;
    int ShowMessageBox(const app::MessageBoxRequest& request) override;
    void PostCommand(int nCommand) override;
    void PostCall(std::function<void()> fn) override;
    void GoToPage(int nPage) override;

    // Status line.
    std::string GetStatusText() const;
    void SetStatusText(const std::string& text, int nLanguage);
    void RefreshStatusLine();
    void RefreshReadyStatus();

    // Navigation.
    void ShowCurrentPage();
    void GoToWelcome();
    void GoToRecognition(int bRefreshStatus, device::CDeviceData* pDataToWrite, int nTargetPage);
    void GoToFirmwareUpdate(int bRefreshStatus);
    void GoToFirmwareRestore(int bRefreshStatus);
    void GoToDeviceSetting(int bRefreshStatus);
    void GoToDeviceSettingSecond(int bRefreshStatus);
    void GoToSpeedDial(int bRefreshStatus);
    int FindSettingPageIndex(int nPage) const;

    // The close procedure: false while the window must stay open.
    int SaveConfiguration();
    void CloseDeviceHandles() { m_state.CloseDeviceHandles(); }
    void ResetDeviceHandles() { m_state.ResetDeviceHandles(); }
    void ResetSettingPages() { m_state.ResetSettingPages(); }

    void SetFonts();
    void SetTooltipTexts();
    void SetTabCaptions();

    // Runs a button command as a click on it does.
    void OnCommand(int nCommand);

    // The pages.
    CDialogDeviceSelection m_dlgSelection;
    CDialogDeviceRecognition m_dlgRecognition;
    CDialogFirmwareUpdate m_dlgFirmwareUpdate;
    CDialogFirmwareRestore m_dlgFirmwareRestore;
    CDialogDeviceSetting m_dlgDeviceSetting;
    CDialogDeviceSettingSecond m_dlgDeviceSettingSecond;
    CDialogDeviceSettingSpeedDial m_dlgSpeedDial;

    // The page of number nPage (1..7), or nullptr.
    CPageDialog* Page(int nPage);

    // True once the first tick has shown the first page.
    bool FirstPageShown() const { return m_bFirstTickDone; }

public slots:
    void accept() override;  // the X button and Enter: OnOK
    void reject() override;  // Esc: OnCancel

protected:
    void closeEvent(QCloseEvent* event) override;  // WM_CLOSE
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnInitDialog();
    void OnTimer(int nIdEvent);
    void OnOK();
    void OnCancel();
    void OnClose();
    void OnNext();
    void OnBack();
    void OnAction();
    void OnSubPageList();
    // Leaves the settings page being left when it has no unsaved changes; false when the page takes over.
    bool LeavePrompt(int nTargetPage);
    QPushButton* MakeButton(int id, const QString& name, const QString& text, QRect geometry);

    platform::Platform& m_platform;
    std::filesystem::path m_dataFolder;
    app::TovixState m_state;
    bool m_bFirstTickDone = false;

    QLabel m_stcBackground;
    QLabel m_stcDevicePicture;
    QLabel m_stcDeviceName;
    QLabel m_stcDeviceVersion;
    QPushButton* m_btnAbout = nullptr;
    QLabel m_stcLanguage;
    QPushButton* m_btnClose = nullptr;
    std::array<QPushButton*, 5> m_btnTab{};
    QLabel m_stcTopStrip;
    QLabel m_stcStatusFrame;
    QLabel m_stcStatus;
    QLabel m_stcPageFrame;
    QProgressBar m_progress;
    QLabel m_stcPercentSign;
    QLabel m_stcPercent;
    QPushButton* m_btnBack = nullptr;
    QPushButton* m_btnShortcutLeft = nullptr;
    QPushButton* m_btnNext = nullptr;
    QPushButton* m_btnShortcutRight = nullptr;
    QPushButton* m_btnAction = nullptr;
    QPushButton* m_btnSubPage = nullptr;
    QPushButton* m_btnSubPageList = nullptr;
    QListWidget m_lstSubPages;
    QPushButton* m_btnInfo = nullptr;
};

}  // namespace zt::ui
