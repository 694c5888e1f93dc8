#pragma once
#include <QBasicTimer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>

#include "core/app/firmware_server_check.h"
#include "core/app/new_update_notice.h"
#include "core/app/update_session.h"
#include "core/firmware/firmware_status.h"
#include "ui/pages/page_base.h"
#include "ui/support/text_fit.h"

namespace zt::ui {

// Page 3, firmware update: the container to use (chosen with Browse or produced by Download), the latest firmware
// on the server and, when the server offers several, its voice-prompt languages.
class CDialogFirmwareUpdate : public CPageDialog, public app::IFirmwarePageHost {
    Q_OBJECT
  public:
    explicit CDialogFirmwareUpdate(CTovixDlg& mainDlg);
    ~CDialogFirmwareUpdate() override;

    // The server check: 500 ms after entering the page, 10 ms when a language change runs it again.
    static constexpr int IDT_CHECK_SERVER = 201;
    static constexpr int kCheckServerDelayMs = 500;
    static constexpr int kRecheckServerDelayMs = 10;
    // The latest firmware's download, 500 ms after the save dialog.
    static constexpr int IDT_DOWNLOAD_LATEST = 206;
    static constexpr int kDownloadLatestDelayMs = 500;

    void ActivatePage();
    void UpdateControlTexts() override;
    void StartUpdate();
    // Starts the update of the firmware file in the status record in use, as ACTION and the restore page's
    // finished download do: the dispatcher, then the progress tick every second.
    void DispatchUpdate();
    void StartUpdateProgress();
    // Starts the update again from its dispatch step through the chip vendor's DFU path.
    void RestartUpdate();
    // Button 1029: chooses a container file.
    void OnBrowse();
    // Button 1031: saves the latest firmware from the server.
    void OnDownload();
    // The two-module unit's CAN step did not report success in time: the operation ends as failed.
    void SetCanUpdateFailedStatus();
    // A change of the UI language: with languages offered and the UI language applied to the voice prompts, the
    // server check runs again (without a notice); otherwise the page is re-labelled.
    void OnLanguageChanged();

    bool CheckServerPending() const { return m_timerCheckServer.isActive(); }
    bool DownloadLatestPending() const { return m_timerDownloadLatest.isActive(); }
    // The server work of the page; made on entering it.
    app::FirmwareServerCheck& ServerCheck();
    // Cancels a running server request and waits for its thread (the window closes).
    void StopServerWork();
    // Stops the update's timers and joins its transfer thread (the window closes).
    void StopUpdateWork();
    // The window is to close while the page is busy: a server check or download (and no update) is cancelled, its
    // worker joined and the window freed; true then. false while an update runs, or when nothing of the page runs.
    bool EndServerWorkForClose();

    // app::IFirmwarePageHost
    void SetLanguageList(const std::vector<std::string>& names, int selected) override;
    int SelectedLanguage() const override { return m_cmbVoicePromptLanguage.currentIndex(); }
    int ShowNewFirmwareNotice() override;
    void PostDownloadCommand() override;
    std::optional<std::string> AskSavePath(const app::SaveFileRequest& request) override;
    void StartDownloadTimer() override;
    void ShowFirmwarePath(const std::string& path) override;

    // The page's status record.
    firmware::CFirmwareStatus m_status;
    // The running update's shared fields, thread and hand-overs; made on first use.
    app::UpdateSession& Session();
    bool UpdateTimerActive(int nId) const;

    CFittedLabel m_stcFirmwareToUpdate;  // 1027
    // The firmware file chosen (edit 1028); ACTION needs one.
    QLineEdit m_edtFirmwarePath;
    QPushButton m_btnBrowse;  // 1029
    CFittedLabel m_stcLatestVersion;  // 1030
    QPushButton m_btnDownload;  // 1031
    // The voice-prompt languages of the newest firmware (list 1032); item i is entry i of m_status, and the
    // selection is the one to install.
    QComboBox m_cmbVoicePromptLanguage;
    CFittedLabel m_stcVoicePrompt;  // 1035
    // The instruction text (1207), hidden while a progress value is shown.
    QLabel m_stcInstruction;
    // The newest firmware found on the server, as the new-firmware notice shows it.
    app::NoticeVersion m_serverVersion;

    // The file dialogs: the desktop's, unless a test answers them. Both take app::FirmwareFileRequest (an open
    // request has no default name) and give the chosen full path, or nothing when cancelled.
    using AskPathFn = std::function<std::optional<std::string>(const app::SaveFileRequest&)>;
    AskPathFn m_askOpenPath;
    AskPathFn m_askSavePath;

  protected:
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    class UpdateHost;
    friend class UpdateHost;
    // What ACTION and RestartUpdate do first: the record started with the chosen file, the window busy.
    void BeginUpdate();
    QBasicTimer* UpdateTimer(int nId);
    void ApplyFonts();

    bool m_bFontsApplied = false;
    QBasicTimer m_timerCheckServer;
    QBasicTimer m_timerUpdateProgress;
    QBasicTimer m_timerUpdateFinish;
    QBasicTimer m_timerDeviceReconnect;
    std::unique_ptr<UpdateHost> m_updateHost;
    std::unique_ptr<app::UpdateSession> m_session;
    QBasicTimer m_timerDownloadLatest;
    std::unique_ptr<app::FirmwareServerCheck> m_check;
};

}  // namespace zt::ui
