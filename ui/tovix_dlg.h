#pragma once
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>

#include "core/support/program_settings.h"
#include "core/support/trace.h"
#include "core/window/main_state.h"
#include "core/window/main_window.h"
#include "platform/platform.h"
#include "ui/dialogs/dialog_host.h"
#include "ui/dialogs/my_static.h"
#include "ui/dialogs/prompt_service.h"
#include "ui/drawn_button.h"
#include "ui/pages/dialog_device_recognition.h"
#include "ui/pages/dialog_device_selection.h"
#include "ui/pages/dialog_device_setting.h"
#include "ui/pages/dialog_device_setting_second.h"
#include "ui/pages/dialog_device_setting_speed_dial.h"
#include "ui/pages/dialog_firmware_restore.h"
#include "ui/pages/dialog_firmware_update.h"
#include "ui/support/edged_label.h"
#include "ui/support/key_label.h"
#include "ui/support/text_fit.h"
#include "ui/support/window_background.h"

class QMenu;

namespace zt::ui {

class CDialogMessageBox;

// Control ids of the main window, used as command ids of its buttons and menu items.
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
    ID_MENU_DIAGNOSTIC_LOG = 32778,
    ID_MENU_ABOUT = 32780,
    ID_MENU_ONLINE_HELP = 32781,
    ID_MENU_MANAGER_LANGUAGE = 32783,
    ID_MENU_CLOSE = 32784,
};

// The main window: host of the seven wizard pages, owner of the shared state, the navigation buttons, tabs and
// status line.
class CTovixDlg : public QDialog, public app::IMainWindow, public IDialogHost {
    Q_OBJECT
  public:
    // settings: the program settings the window hands to what it runs (the built-in defaults unless given).
    CTovixDlg(platform::Platform& platform, std::filesystem::path dataFolder, QWidget* parent = nullptr);
    CTovixDlg(platform::Platform& platform, std::filesystem::path dataFolder, support::ProgramSettings settings,
              QWidget* parent = nullptr);
    ~CTovixDlg() override;

    // The face of the window and of everything in it that sets no other.
    static QFont WindowFace();

    app::TovixState& state() { return m_state; }
    const app::TovixState& state() const { return m_state; }
    platform::Platform& platform() { return m_platform; }
    const std::filesystem::path& dataFolder() const { return m_dataFolder; }
    // The log whose recent lines the diagnostic log carries; nullptr: none.
    void SetTraceLog(const support::TraceLog* trace) { m_pTraceLog = trace; }
    const support::ProgramSettings& programSettings() const { return m_programSettings; }

    // app::IMainWindow
    void ShowStatus(const std::string& text, bool bAlert) override;
    void RefreshControls() override;
    int ShowMessageBox(const app::MessageBoxRequest& request) override;
    void PostCommand(int nCommand) override;
    void PostCall(std::function<void()> fn) override;
    void GoToPage(int nPage) override;
    void EnterPage(int nPage, bool bRefreshStatus) override;
    void OpenMailTo(const std::string& address) override;

    // Status line: every status is kept in all 13 languages so a language switch shows it again.
    std::string GetStatusText() const;
    void SetStatusText(const std::string& text, int nLanguage);
    std::string BuildStatusReady();
    std::string BuildStatusInProgress();
    std::string BuildStatusSuccess();
    std::string BuildStatusFailure();
    void RefreshReadyStatus();
    void RefreshStatusLine();
    void RefreshDeviceCaption();

    // Navigation.
    void ShowCurrentPage();
    void GoToWelcome();
    // The welcome page without the question about a settings page's unsaved changes (after a save that failed).
    void EnterWelcomeWithoutAsking();
    void GoToRecognition(int bRefreshStatus, device::CDeviceData* pDataToWrite, app::RecognitionTarget target);
    void GoToFirmwareUpdate(int bRefreshStatus);
    void GoToFirmwareRestore(int bRefreshStatus);
    void GoToDeviceSetting(int bRefreshStatus);
    void GoToDeviceSettingSecond(int bRefreshStatus);
    void GoToSpeedDial(int bRefreshStatus);
    int FindSettingPageIndex(int nPage) const;
    int IsTargetProduct(int nProductId) const;
    void SnapshotPageIntoFrame();
    // A recognition after a save or an update: the page that handed over and the header keep showing until the
    // recognition has entered a page.
    void HoldPageDuringRecognition();
    void FocusNextButton();

    // The close procedure: false while the window must stay open.
    int SaveConfiguration();
    void CloseDeviceHandles() { m_state.CloseDeviceHandles(); }
    void ResetDeviceHandles() { m_state.ResetDeviceHandles(); }
    void ResetSettingPages() { m_state.ResetSettingPages(); }

    void SetFonts();
    void SetTooltipTexts();
    void SetTabCaptions();
    // Takes a confirmed UI language and apply flag and re-labels the window and the page on show.
    void ApplyLanguage(int nLanguage, int bApplyToFirmwareLanguage);

    // Captions in the current UI language.
    std::string GetNextCaption() const;
    std::string GetBackCaption() const;
    std::string GetNewDeviceCaption() const;
    std::string GetUpdateShortcutCaption() const;
    std::string GetRestoreShortcutCaption() const;

    // Runs a button or menu command as a click on it does.
    void OnCommand(int nCommand);
    // The context menu for a request at a screen point; returns the menu shown (nullptr when refused), which
    // runs its choice when it closes.
    QMenu* OnContextMenu(QPoint screenPoint);

    // A page made when it is first used: the window starts on the welcome page, and the firmware-update, restore
    // and settings pages, with their many controls and faces, cost as much to make as the rest of the window.
    template <class T>
    class LazyPage {
      public:
        explicit LazyPage(CTovixDlg& owner) : m_owner(owner) {}
        T& operator*() { return Get(); }
        T* operator->() { return &Get(); }
        // The page if it has been made, else nullptr.
        T* Made() const { return m_page.get(); }

      private:
        T& Get();
        CTovixDlg& m_owner;
        std::unique_ptr<T> m_page;
    };

    // The pages.
    CDialogDeviceSelection m_dlgSelection;
    CDialogDeviceRecognition m_dlgRecognition;
    LazyPage<CDialogFirmwareUpdate> m_dlgFirmwareUpdate;
    LazyPage<CDialogFirmwareRestore> m_dlgFirmwareRestore;
    LazyPage<CDialogDeviceSetting> m_dlgDeviceSetting;
    LazyPage<CDialogDeviceSettingSecond> m_dlgDeviceSettingSecond;
    LazyPage<CDialogDeviceSettingSpeedDial> m_dlgSpeedDial;

    // The page of number nPage (1..7), made if it was not yet, or nullptr.
    CPageDialog* Page(int nPage);
    // The page of number nPage if it has been made, else nullptr.
    CPageDialog* PageIfMade(int nPage);
    CSettingsPageBase* SettingsPage(int nPage);
    CDrawnButton* Button(int id) const;

    // IDialogHost
    app::TovixState& SharedState() override { return m_state; }
    void RestartFirmwareUpdate() override;
    IPromptService& Prompts() override { return *m_prompts; }
    platform::Platform& HostPlatform() override { return m_platform; }
    net::ServerHosts HostServerHosts() override { return net::ServerHostsFromSettings(m_programSettings); }
    // Replaces the service that runs the window's prompts (tests answer them without showing anything).
    void SetPromptService(std::unique_ptr<IPromptService> service) { m_prompts = std::move(service); }

    // Starts the window manager's move of the window; false where the window places itself or no window manager
    // takes the move (the window then moves itself).
    // Tests replace it to see when a drag starts one.
    void SetSystemMove(std::function<bool()> start) { m_startSystemMove = std::move(start); }

    // True once the first tick has shown the first page.
    bool FirstPageShown() const { return m_bFirstTickDone; }

  public slots:
    void accept() override;  // the X button: OnOK
    void reject() override;  // Esc: OnCancel

  protected:
    void closeEvent(QCloseEvent* event) override;  // the window manager's close
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Work that other threads hand to the window's thread. The queue's own mutex, not Qt's event queue, carries the
    // hand-over between the threads, so ThreadSanitizer (which cannot see into Qt's locks) checks it too.
    Q_INVOKABLE void RunPostedCalls();
    std::mutex m_postedCallsLock;
    std::deque<std::function<void()>> m_postedCalls;

    void OnInitDialog();
    // Puts a page in the page frame, hidden.
    void PlacePage(CPageDialog& page);
    void OnTimer(int nIdEvent);
    void OnOK();
    void OnCancel();
    void OnNext();
    void OnBack();
    void OnAction();
    void OnAbout();
    void OnInfo();
    void OnLanguage();
    void OnOnlineHelp();
    void OnDiagnosticLog();
    void OnMenuClose();
    void OnSettingsTab();
    void OnSubPageFirst();
    void OnSubPageList();
    void OnSubPageSelected();
    // A selector that is clicked greys or hides for a moment while the refresh lays the selectors out again, and
    // the focus it held moves on down the tab order, to BACK. These note whether a selector or the open list held
    // the focus when a selector's command started, and give it back once the page stands: to the open list, else
    // to the selector clicked while it can be pressed, else to its neighbour.
    bool SelectorHasFocus() const;
    // w is the open sub-page list or one of its parts.
    bool InSubPageList(const QWidget* w) const;
    void FocusUsableSelector(CDrawnButton* clicked);
    // The restore page shows backup entry nEntry; with bSelectorFocused the focus goes back to a selector as above.
    void ShowRestoreEntry(int nEntry, bool bSelectorFocused, CDrawnButton* clicked);
    // Asks before a changed settings page is left; false when that page takes the navigation over.
    bool LeavePrompt(int nTargetPage, int nOwnPage = 0);
    // The save-changes prompt of the settings pages: IDOK for Yes, IDCANCEL for No; with bEscapeAnswersApart
    // Esc gives IDCLOSE, else it counts as No.
    int AskSaveChanges(bool bEscapeAnswersApart);
    // Before the program closes: false while busy or while the list is open, when the user leaves the question
    // with Esc, and when a changed settings page was to be saved and the write failed; a changed settings page
    // asks first.
    bool AskBeforeClosing();
    // While that question is open, the instructions the running operation shows (its modeless boxes) stay in
    // sight: the question moves off them, whichever opened first.
    void KeepCloseQuestionClearOfPrompts();
    // Forgets the device (entering pages 1 and 2).
    void ForgetDevice();
    // Enters page nPage (3..7) when a product and a recognised device allow it.
    bool EnterDevicePage(int nPage);
    // Enters the settings page of a sub-page kind (1 basic, 2 speed dial, 3 FM radio); another kind enters the FM
    // radio page when bOtherKindIsFmRadio, else only refreshes.
    void EnterSettingPageOfKind(device::SettingPageKind kind, bool bOtherKindIsFmRadio);
    void EnterSettingsPage(int nPage, int bRefreshStatus);
    void RestoreFramePicture();
    void UpdateStatusColours();
    void ClearStatusFrame();
    std::string BuildStatus(std::string (*getter)(int, int, int));
    CDrawnButton* MakeButton(int id, const char* name, CDrawnButton::Kind kind, Qt::Alignment align, QRect geometry);

    platform::Platform& m_platform;
    std::filesystem::path m_dataFolder;
    const support::TraceLog* m_pTraceLog = nullptr;
    support::ProgramSettings m_programSettings;
    app::TovixState m_state;
    bool m_bFirstTickDone = false;
    // A close is being decided (its prompt is open): a second close request waits for it.
    bool m_bClosing = false;
    // The box a close asked while the window was busy, while it is open: it goes when the window is free again.
    CDialogMessageBox* m_pWaitBeforeClosing = nullptr;
    // A press on the window's background arms a drag of the window; it starts once the pointer has moved with the
    // button held and ends with the release, however soon that comes.
    bool m_bDragArmed = false;
    bool m_bDragging = false;
    QPoint m_dragPressGlobal;
    QPoint m_dragStartPos;
    std::function<bool()> m_startSystemMove;
    // Set when a page opens: the next refresh that leaves NEXT usable gives it the focus.
    bool m_bFocusNextPending = false;
    // The frame shows the picture of the page that handed over to a recognition, and the header stays.
    bool m_bHoldingPage = false;
    std::unique_ptr<IPromptService> m_prompts = std::make_unique<ModalPromptService>();

    CWindowBackground m_stcBackground;
    CMyStatic m_stcDevicePicture;
    CFittedLabel m_stcDeviceName;
    CFittedLabel m_stcDeviceVersion;
    // The flag of the UI language: a click, or Space and Enter once Tab has reached it, open the chooser.
    CKeyLabel m_stcLanguage;
    QLabel m_stcTopStrip;
    CEdgedLabel m_stcStatusFrame;
    QLabel m_stcStatus;
    CEdgedLabel m_stcPageFrame;
    QProgressBar m_progress;
    QLabel m_stcPercentSign;
    QLabel m_stcPercent;
    // The list of the page's sub-pages, made when first opened.
    QListWidget* m_lstSubPages = nullptr;
    QListWidget& SubPageList();
    QFont BoldFace() const;
    std::array<CDrawnButton*, 5> m_btnTab{};
    CDrawnButton* m_btnAbout = nullptr;
    CDrawnButton* m_btnClose = nullptr;
    CDrawnButton* m_btnBack = nullptr;
    CDrawnButton* m_btnShortcutLeft = nullptr;
    CDrawnButton* m_btnNext = nullptr;
    CDrawnButton* m_btnShortcutRight = nullptr;
    CDrawnButton* m_btnAction = nullptr;
    CDrawnButton* m_btnSubPage = nullptr;
    CDrawnButton* m_btnSubPageList = nullptr;
    CDrawnButton* m_btnInfo = nullptr;
};

template <class T>
T& CTovixDlg::LazyPage<T>::Get() {
    if (!m_page) {
        m_page = std::make_unique<T>(m_owner);
        m_owner.PlacePage(*m_page);
    }
    return *m_page;
}

}  // namespace zt::ui
