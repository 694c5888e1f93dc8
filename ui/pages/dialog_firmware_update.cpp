/*
 * Runs the firmware update page: it asks the server for the latest version, lets the user browse
 * for or download a file, and starts the flashing. Two helpers made on first use do the work.
 * FirmwareServerCheck handles the server and reports to the page, and UpdateSession handles the
 * transfer and reaches the window through UpdateHost. Timers owned by the page drive both, and
 * timerEvent passes each tick on. An update goes through BeginUpdate, a dispatch and
 * StartUpdateProgress, in that order; a restore joins at the dispatch, because the session knows
 * the status records of both pages.
 */
#include "ui/pages/dialog_firmware_update.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QTimerEvent>
#include <algorithm>
#include <chrono>
#include <future>
#include <system_error>

#include "core/app/update_dispatcher.h"
#include "core/app/update_finish.h"
#include "core/app/update_progress.h"
#include "core/firmware/firmware_container.h"
#include "core/firmware/firmware_messages.h"
#include "core/support/files.h"
#include "core/text/firmware_texts.h"
#include "core/text/update_texts.h"
#include "core/text/vocabulary.h"
#include "core/window/pages.h"
#include "ui/dialog_units.h"
#include "ui/dialogs/dialog_message_box.h"
#include "ui/dialogs/dialog_new_update_found.h"
#include "ui/dialogs/dialog_style.h"
#include "ui/save_file_dialog.h"
#include "ui/tovix_dlg.h"

namespace zt::ui {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The latest-version line while no version is known.
const QColor kNoVersionColour(255, 112, 0);

// A modeless prompt that a status record owns: destroying it ends the box.
class StatusPrompt final : public firmware::IStatusPrompt {
  public:
    explicit StatusPrompt(CDialogMessageBox* box) : box_(box) {}
    ~StatusPrompt() override {
        // The box may already be gone when the status record lets go of its prompt; the QPointer
        // is null then and nothing is closed.
        if (box_) box_->CloseByOwner();
    }

  private:
    QPointer<CDialogMessageBox> box_;
};

}  // namespace

// What the update asks of the page and the main window.
class CDialogFirmwareUpdate::UpdateHost final : public app::IUpdatePageHost {
  public:
    explicit UpdateHost(CDialogFirmwareUpdate& page) : page_(page) {}

    void StartTimer(int nId, int nPeriodMs) override {
        // An id without a timer here is ignored. Starting a timer that is already running restarts
        // it with the new period.
        if (QBasicTimer* timer = page_.UpdateTimer(nId)) timer->start(nPeriodMs, &page_);
    }
    void StopTimer(int nId) override {
        if (QBasicTimer* timer = page_.UpdateTimer(nId)) timer->stop();
    }
    void After(int nMilliseconds, std::function<void()> step) override {
        // The wait passes in slices on the clock, each from a timer of whatever loop the window's thread turns, so
        // that it goes on under a modal box too (a wait on the stack would hold until the box is closed).
        auto* timer = new QTimer(&page_);
        // An interval of 0 fires on each turn of the event loop, so the step never runs inside
        // After itself, even for a wait of 0 ms.
        timer->setInterval(0);
        QObject::connect(timer, &QTimer::timeout, &page_,
                         [this, timer, left = nMilliseconds, step = std::move(step)]() mutable {
                             if (left > 0) {
                                 // A wait of 50 ms sleeps 20, 20 and 10 ms in three firings, and
                                 // the fourth runs the step. Each sleep blocks the window's
                                 // thread, so the slice limits how long input has to wait.
                                 const int slice = std::min(left, kAfterSliceMs);
                                 dlg().platform().clock.sleepMs(slice);
                                 left -= slice;
                                 return;
                             }
                             // Stopped before the step, which may itself turn an event loop where
                             // a running timer would fire again. It is deleted later because this
                             // code runs from the timer's own signal.
                             timer->stop();
                             timer->deleteLater();
                             step();
                         });
        timer->start();
    }
    void OffWindow(std::function<void()> work, std::function<void()> then) override {
        // The page looks now and then whether the worker has ended; the worker is waited for when the page goes
        // first (it touches nothing of the window's).
        std::shared_ptr<std::future<void>> done;
        try {
            // The future is held by a shared pointer because it cannot be copied, while the
            // pointer can be captured and kept by the polling lambda. work is passed as a copy, so
            // it can still be called if no thread starts.
            done = std::make_shared<std::future<void>>(std::async(std::launch::async, work));
        } catch (const std::system_error&) {
            // No thread to be had: the window does the work itself.
            work();
            // On this path then runs before OffWindow returns; with a worker it runs from a later
            // timer tick. Callers must cope with both.
            then();
            return;
        }
        auto* timer = new QTimer(&page_);
        timer->setInterval(kOffWindowPollMs);
        QObject::connect(timer, &QTimer::timeout, &page_, [timer, done, then = std::move(then)] {
            // A wait of zero seconds just asks for the state, so the window's thread is not held
            // up by a worker that is still busy.
            if (done->wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
            timer->stop();
            timer->deleteLater();
            then();
        });
        timer->start();
    }
    // Qt keeps override cursors on a stack, so each begin needs exactly one end, or the wait
    // cursor stays.
    void BeginWaitCursor() override { QApplication::setOverrideCursor(Qt::WaitCursor); }
    void EndWaitCursor() override { QApplication::restoreOverrideCursor(); }
    void OpenPrompt(firmware::CFirmwareStatus& status, const app::MessageBoxRequest& r) override {
        auto* box = new CDialogMessageBox(dlg());
        const CDialogMessageBox::Caption ok =
            r.okCaption.empty() ? CDialogMessageBox::Caption() : CDialogMessageBox::Caption(r.okCaption);
        box->SetMessage(r.text, r.picture, CDialogMessageBox::Caption(), ok, QSize(r.width, r.height));
        box->ShowModelessOver(&dlg());
        // The status record owns the prompt from here on. When the record destroys it, the
        // StatusPrompt closes the box.
        status.SetMessageBox(std::make_unique<StatusPrompt>(box));
    }
    void ClearNewFirmwareAccepted() override { page_.ServerCheck().m_bNewFirmwareAccepted = false; }
    void SetCanUpdateFailedStatus() override { page_.SetCanUpdateFailedStatus(); }
    void RedrawPage(int nPage) override {
        if (nPage == app::kFirmwareUpdatePage) page_.UpdateControlTexts();
        else dlg().m_dlgFirmwareRestore->UpdatePage();
    }
    void GoToRecognition(int nPage) override {
        // A restore passes its backup record along to the recognition; a plain update has none and
        // passes null.
        dlg().GoToRecognition(0, nPage == app::kRestorePage ? &dlg().m_dlgFirmwareRestore->m_dataBackup : nullptr,
                              nPage);
    }
    void GoToWelcome() override { dlg().GoToWelcome(); }


  private:
    // The longest stretch of an After wait between two turns of the window's loop.
    static constexpr int kAfterSliceMs = 20;
    // How often the page looks whether an OffWindow worker has ended.
    static constexpr int kOffWindowPollMs = 5;
    CTovixDlg& dlg() { return *page_.GetMainDlg(); }
    CDialogFirmwareUpdate& page_;
};

CDialogFirmwareUpdate::CDialogFirmwareUpdate(CTovixDlg& mainDlg)
    : CPageDialog(app::kFirmwareUpdatePage, mainDlg),
      m_stcFirmwareToUpdate(this),
      m_edtFirmwarePath(this),
      m_btnBrowse(this),
      m_stcLatestVersion(this),
      m_btnDownload(this),
      m_cmbVoicePromptLanguage(this),
      m_stcVoicePrompt(this),
      m_stcInstruction(this) {
    m_stcFirmwareToUpdate.setObjectName(QStringLiteral("firmwareToUpdate"));
    m_edtFirmwarePath.setObjectName(QStringLiteral("firmwarePath"));
    m_btnBrowse.setObjectName(QStringLiteral("btnBrowse"));
    m_stcLatestVersion.setObjectName(QStringLiteral("latestVersion"));
    m_btnDownload.setObjectName(QStringLiteral("btnDownload"));
    m_cmbVoicePromptLanguage.setObjectName(QStringLiteral("voicePromptLanguage"));
    m_stcVoicePrompt.setObjectName(QStringLiteral("voicePromptCaption"));
    m_stcInstruction.setObjectName(QStringLiteral("instruction"));

    m_stcFirmwareToUpdate.setGeometry(dluRect(6, 10, 222, 8));
    m_edtFirmwarePath.setGeometry(dluRect(6, 20, 222, 12));
    m_btnBrowse.setGeometry(dluRect(234, 20, 68, 12));
    m_stcLatestVersion.setGeometry(dluRect(6, 35, 222, 8));
    m_cmbVoicePromptLanguage.setGeometry(dluRect(235, 33, 67, 12));
    m_btnDownload.setGeometry(dluRect(234, 46, 68, 12));
    m_stcVoicePrompt.setGeometry(dluRect(141, 35, 87, 8));
    m_stcInstruction.setGeometry(dluRect(17, 63, 270, 60));

    m_edtFirmwarePath.setReadOnly(true);
    m_stcFirmwareToUpdate.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_stcLatestVersion.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_stcVoicePrompt.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_stcInstruction.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_stcInstruction.setWordWrap(true);
    for (QLabel* l : {static_cast<QLabel*>(&m_stcFirmwareToUpdate), static_cast<QLabel*>(&m_stcLatestVersion),
                      static_cast<QLabel*>(&m_stcVoicePrompt), &m_stcInstruction})
        l->setTextFormat(Qt::PlainText);
    for (QPushButton* b : {&m_btnBrowse, &m_btnDownload}) {
        // Push buttons in a dialog are auto-default, so Enter could otherwise open the file dialog
        // or start a download.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    m_cmbVoicePromptLanguage.hide();
    m_stcVoicePrompt.hide();

    connect(&m_btnBrowse, &QPushButton::clicked, this, [this] { OnBrowse(); });
    connect(&m_btnDownload, &QPushButton::clicked, this, [this] { OnDownload(); });

    // The page asks for paths through these two functions instead of calling the dialogs directly,
    // so the way of asking can be replaced without touching OnBrowse or AskSavePath.
    m_askOpenPath = [this](const app::SaveFileRequest& r) { return AskOpenPathWithDialog(GetMainDlg(), r); };
    m_askSavePath = [this](const app::SaveFileRequest& r) { return AskSavePathWithDialog(GetMainDlg(), r); };
}

CDialogFirmwareUpdate::~CDialogFirmwareUpdate() { StopUpdateWork(); }

// Returns the session, made on first use and again after StopUpdateWork has dropped it. One
// session serves both pages, so it gets this page's status record and the restore page's.
app::UpdateSession& CDialogFirmwareUpdate::Session() {
    if (!m_session) {
        CTovixDlg& dlg = *GetMainDlg();
        // The host comes first, because the session is given a reference to it and calls it for
        // timers, prompts and page changes.
        m_updateHost = std::make_unique<UpdateHost>(*this);
        m_session = std::make_unique<app::UpdateSession>(
            dlg.state(), dlg, *m_updateHost, dlg.platform(), m_status, dlg.m_dlgFirmwareRestore->m_status,
            dlg.programSettings().makerVendorId, dlg.dataFolder(), dlg.programSettings().webSiteUrl);
        const support::ProgramSettings& settings = dlg.programSettings();
        m_session->canLoader = {settings.canBridgeVendorId, settings.canBridgeProductId, settings.canLoaderPath,
                                settings.canLoaderTimeoutSeconds};
    }
    return *m_session;
}

// Ties the timer ids of the update code to the page's timers. An unknown id gives null, which
// callers have to test.
QBasicTimer* CDialogFirmwareUpdate::UpdateTimer(int nId) {
    switch (nId) {
        case app::IDT_UPDATE_PROGRESS: return &m_timerUpdateProgress;
        case app::IDT_UPDATE_FINISH: return &m_timerUpdateFinish;
        case app::IDT_DEVICE_RECONNECT: return &m_timerDeviceReconnect;
        default: return nullptr;
    }
}

bool CDialogFirmwareUpdate::UpdateTimerActive(int nId) const {
    // The casts let a const query share the lookup above; the timer is read and not changed.
    return const_cast<CDialogFirmwareUpdate*>(this)->UpdateTimer(nId) &&
           const_cast<CDialogFirmwareUpdate*>(this)->UpdateTimer(nId)->isActive();
}

void CDialogFirmwareUpdate::StopUpdateWork() {
    // The timers stop before the session goes, because a later tick would call Session() and
    // quietly build a new one.
    m_timerUpdateProgress.stop();
    m_timerUpdateFinish.stop();
    m_timerDeviceReconnect.stop();
    m_session.reset();
}

void CDialogFirmwareUpdate::ApplyFonts() {
    // Once, when the page is first filled: the window starts on another page, and each face costs a font loaded.
    if (m_bFontsApplied) return;
    m_bFontsApplied = true;
    const QFont bold = BoldCopy(DialogFont());
    for (QWidget* w : std::initializer_list<QWidget*>{&m_stcFirmwareToUpdate, &m_edtFirmwarePath, &m_btnBrowse,
                                                      &m_stcLatestVersion, &m_btnDownload, &m_cmbVoicePromptLanguage,
                                                      &m_stcVoicePrompt, &m_stcInstruction})
        w->setFont(bold);
}

// Made on first use with this page as its host. Dropping it loses its flags, so the places that do
// so carry m_bOfferNewFirmware over to the next one.
app::FirmwareServerCheck& CDialogFirmwareUpdate::ServerCheck() {
    if (!m_check) {
        CTovixDlg& dlg = *GetMainDlg();
        const support::ProgramSettings& settings = dlg.programSettings();
        net::ServerAccess server{dlg.platform().https, net::ServerHostsFromSettings(settings),
                                 net::DownloadLimitsFromSettings(settings)};
        m_check = std::make_unique<app::FirmwareServerCheck>(dlg.state(), dlg, *this, m_status, std::move(server),
                                                             dlg.platform().timeZone, dlg.platform().dfu,
                                                             settings.makerVendorId, dlg.dataFolder());
    }
    return *m_check;
}

void CDialogFirmwareUpdate::StopServerWork() {
    // Stops the server side alone. The three timers of a running update belong to StopUpdateWork.
    m_timerCheckServer.stop();
    m_timerDownloadLatest.stop();
    if (m_check) m_check->Cancel();
}

void CDialogFirmwareUpdate::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), MainBrushColour(kBrushWhite));
}

// Ends a server check or download so that the window can close, and returns whether it did. It
// refuses with false when no such work is under way or when an update runs, since an update must
// not be broken off here.
bool CDialogFirmwareUpdate::EndServerWorkForClose() {
    // A timer that has not fired yet counts as server work, because the window is already waiting
    // for what it will start.
    const bool serverWork = (m_check && m_check->working()) || m_timerCheckServer.isActive() ||
                            m_timerDownloadLatest.isActive();
    const bool updating = m_timerUpdateProgress.isActive() || m_timerUpdateFinish.isActive() ||
                          m_timerDeviceReconnect.isActive();
    if (!serverWork || updating) return false;
    StopServerWork();
    // The answer of the cancelled request is dropped with the check.
    const bool offer = m_check ? m_check->m_bOfferNewFirmware : true;
    m_check.reset();
    ServerCheck().m_bOfferNewFirmware = offer;
    // The dropped request can no longer end the busy state, so it is ended here, before the
    // controls are refreshed from it.
    GetMainDlg()->state().m_bBusy = 0;
    GetMainDlg()->RefreshControls();
    UpdateControlTexts();
    return true;
}

// ---- entering the page and its texts ----

void CDialogFirmwareUpdate::ActivatePage() {
    CTovixDlg& dlg = *GetMainDlg();
    dlg.state().m_nProgress = -1;
    // Pending ticks of an earlier visit are cleared first, so they cannot start a check or a
    // download in the middle of this entry.
    m_timerCheckServer.stop();
    m_timerDownloadLatest.stop();
    if (m_check && m_check->working()) {
        // A request of an earlier visit is dropped with its answer; the offer flag carries over.
        const bool offer = m_check->m_bOfferNewFirmware;
        m_check.reset();
        ServerCheck().m_bOfferNewFirmware = offer;
    }
    // Answers that belong to the earlier visit are forgotten. Without the second reset, a failed
    // connection could be reported as a server that has no firmware.
    ServerCheck().m_bNewFirmwareAccepted = false;
    ServerCheck().m_bServerAnswered = false;
    Session().dfu.OnEnterPage();
    m_status.Reset(firmware::StatusReset::kServerCheck);
    m_edtFirmwarePath.clear();
    m_cmbVoicePromptLanguage.clear();
    // The window stays busy from here through the delay, so Browse and Download are disabled until
    // the check has run.
    dlg.state().m_bBusy = 1;
    dlg.RefreshControls();
    // The check is under way before the page is labelled: until it ends, the line says nothing of the server.
    m_timerCheckServer.start(kCheckServerDelayMs, this);
    UpdateControlTexts();
}

void CDialogFirmwareUpdate::UpdateControlTexts() {
    ApplyFonts();
    CTovixDlg& dlg = *GetMainDlg();
    const auto& state = dlg.state();
    const int l = state.m_nLanguage;
    const int productId = state.m_nProductId;
    setUpdatesEnabled(false);

    const QRect browse = m_btnBrowse.geometry();
    const QRect list = m_cmbVoicePromptLanguage.geometry();
    QRect download = m_btnDownload.geometry();
    // Centres the Download button beside the language list: with a list at 66 of height 24 and a
    // button of height 20, the top is 66 + 2 = 68. The place is worked out from the list on each
    // call, so the shift further down does not add up over repeated calls.
    download.moveTop(list.top() + (list.height() - download.height()) / 2);
    download.setHeight(browse.height());

    m_stcFirmwareToUpdate.setText(qs(text::GetTextFirmwareToUpdate(l)));
    m_btnBrowse.setText(qs(text::GetTextBrowse(l)));
    m_btnDownload.setText(qs(text::GetTextDownload(l)));
    m_stcInstruction.setText(qs(text::GetTextVoicePromptSteps(l)));

    const bool idle = state.m_bBusy == 0;
    m_btnBrowse.setEnabled(idle);
    m_btnDownload.setEnabled(idle);
    m_cmbVoicePromptLanguage.setEnabled(idle);

    const auto f = m_status.Snapshot();
    m_serverVersion = {f.m_nMajor, f.m_nMinor, f.m_nType, f.m_nBuild};
    // Four zeros stand for an unknown version; one part other than zero makes it known.
    const bool known = f.m_nMajor != 0 || f.m_nMinor != 0 || f.m_nType != 0 || f.m_nBuild != 0;
    std::string line;
    bool showLanguages = false;
    if (!known) {
        m_btnDownload.setEnabled(false);
        // A server still being asked has failed in nothing yet.
        const bool asking = m_timerCheckServer.isActive() || ServerCheck().working();
        // While the check is pending or running the line stays empty. Afterwards an answer without
        // a version means the server has no firmware for the device, and no answer means it could
        // not be reached.
        if (!asking)
            line = ServerCheck().m_bServerAnswered ? text::GetTextNoFirmwareForDeviceOnServer(l)
                                                   : text::GetTextCannotConnectToServer(l);
    } else {
        const std::string version =
            text::GetTextLatestVersion(l) + ": v" + app::NoticeNewVersionText(productId, m_serverVersion);
        // With at most one language the line also names the server's file. With more, the language
        // list is shown instead and the line ends after the version.
        if (m_cmbVoicePromptLanguage.count() <= 1) {
            line = version + " (" + f.m_strServerFile + ")";
        } else {
            // The language names follow the UI language; the selection stays.
            const int selected = m_cmbVoicePromptLanguage.currentIndex();
            m_cmbVoicePromptLanguage.clear();
            for (int i = 0; i < m_status.EntryCount(); ++i)
                m_cmbVoicePromptLanguage.addItem(qs(text::TranslateLanguageName(m_status.Entry(i).language, l)));
            m_cmbVoicePromptLanguage.setCurrentIndex(selected);
            line = version;
            showLanguages = true;
            m_stcVoicePrompt.setText(qs(text::PickText(text::VoicePromptTable, l)));
            // Moves the button into the row below the list. In dialog units Browse starts at 20
            // and the list at 33, so the button goes 13 down from 33 to 46, the place it has in
            // the constructor.
            download.translate(0, list.bottom() - browse.bottom());
        }
    }
    m_cmbVoicePromptLanguage.setVisible(showLanguages);
    m_stcVoicePrompt.setVisible(showLanguages);
    // The instructions belong to the language choice, and give way to the progress display.
    m_stcInstruction.setVisible(showLanguages && state.m_nProgress < 0);
    m_btnDownload.setGeometry(download);

    QPalette pal = m_stcLatestVersion.palette();
    // The colour is set on each call, since a known version must take back the warning colour of
    // an earlier one.
    pal.setColor(QPalette::WindowText, known ? QColor(Qt::black) : kNoVersionColour);
    m_stcLatestVersion.setPalette(pal);
    m_stcLatestVersion.setText(qs(line));
    setUpdatesEnabled(true);
    update();
}

// ---- ACTION ----

void CDialogFirmwareUpdate::StartUpdate() {
    // The state and the file path have to be in the status record before the dispatch, and the
    // progress display follows once the update has been dispatched.
    BeginUpdate();
    DispatchUpdate();
    StartUpdateProgress();
}

void CDialogFirmwareUpdate::BeginUpdate() {
    CTovixDlg& dlg = *GetMainDlg();
    auto& state = dlg.state();
    // Texts of an earlier run are cleared together with the new state, so the progress display
    // does not start with an old message.
    m_status.Update([](firmware::FirmwareStatusFields& f) {
        f.m_nState = firmware::kStateStarted;
        for (auto& t : f.m_strText) t.clear();
    });
    state.m_bBusy = 1;
    dlg.RefreshControls();
    UpdateControlTexts();
    const int selected = m_cmbVoicePromptLanguage.currentIndex();
    // The box is filled in entry order, so the selected index is also the entry's index. Without a
    // list the firmware language keeps its earlier value.
    if (m_cmbVoicePromptLanguage.count() > 0 && selected >= 0)
        state.m_strFirmwareLanguage = m_status.Entry(selected).language;
    // The path comes from the read-only edit, which ShowFirmwarePath fills after Browse. It is
    // UTF-8 here, as toStdString gives it.
    const std::string path = m_edtFirmwarePath.text().toStdString();
    m_status.Update([&](firmware::FirmwareStatusFields& f) { f.m_strPath = path; });
}

void CDialogFirmwareUpdate::DispatchUpdate() { app::DispatchUpdate(Session()); }

void CDialogFirmwareUpdate::StartUpdateProgress() {
    m_timerUpdateProgress.start(app::kUpdateProgressPeriodMs, this);
    // The first tick is a second away: the update shows that it runs from the press on.
    app::ShowUpdateStatus(Session());
}

void CDialogFirmwareUpdate::RestartUpdate() {
    BeginUpdate();
    // Goes straight to the DFU dispatch instead of through DispatchUpdate; the preparation and the
    // progress display are those of a first start.
    app::DispatchUpdateDfu(Session());
    StartUpdateProgress();
}

void CDialogFirmwareUpdate::SetCanUpdateFailedStatus() {
    const auto& state = GetMainDlg()->state();
    // The transfer thread ends with the update; the completion joins it.
    Session().transfer.RequestStop();
    // Goes through the session's status record and not directly to m_status, because the session
    // also serves a restore. The current page and the product id decide the failure texts.
    Session().Status().Fail(
        firmware::ComposeFailureTexts(state.m_nPage, state.m_nUsbProductId, text::GetTextCannotGetStatus, "[26]"),
        firmware::kFailed);
    ServerCheck().m_bNewFirmwareAccepted = false;
}

// ---- Browse and Download ----

void CDialogFirmwareUpdate::OnBrowse() {
    CTovixDlg& dlg = *GetMainDlg();
    auto& state = dlg.state();
    // Checked here as well as by disabling the button, so a call from elsewhere does nothing while
    // the window is busy.
    if (state.m_bBusy) return;
    std::string folder = state.m_strCurrentPath;
    if (folder.empty()) {
        // Never the root of a drive: the data folder, made when it is missing.
        (void)support::ensureFolder(dlg.dataFolder());
        // Joining an empty name adds the closing separator, so "data" becomes "data/" and reads as
        // a folder, not as a file name.
        folder = (dlg.dataFolder() / "").string();
    }
    const auto chosen = m_askOpenPath(app::FirmwareFileRequest(folder, {}, state.m_nLanguage));
    // A cancelled dialog changes nothing: the folder, the path shown and the status text stay as
    // they were.
    if (!chosen || chosen->empty()) return;
    // The chosen file's folder becomes the starting folder of the next Browse.
    state.m_strCurrentPath = app::FolderPart(*chosen);
    ShowFirmwarePath(*chosen);
    // The prompt is stored for each UI language, so a later language change finds its text ready.
    for (int l = 0; l < text::kLanguageCount; ++l) dlg.SetStatusText(text::FormatTextPressUpdateButton(l), l);
    dlg.ShowStatus(dlg.GetStatusText(), false);
    m_status.Update([](firmware::FirmwareStatusFields& f) { f.m_nPercent = -1; });
    state.m_bBusy = 0;
    dlg.RefreshControls();
    UpdateControlTexts();
}

void CDialogFirmwareUpdate::OnDownload() { ServerCheck().OnDownload(); }

void CDialogFirmwareUpdate::OnLanguageChanged() {
    const auto& state = GetMainDlg()->state();
    if (m_cmbVoicePromptLanguage.count() > 0 && state.m_bApplyToFirmwareLanguage) {
        // With a list on show and the UI language applied to the voice prompts, the server is
        // asked again after a short delay; otherwise new labels are enough.
        ServerCheck().PrepareRecheck();
        m_timerCheckServer.start(kRecheckServerDelayMs, this);
    } else {
        UpdateControlTexts();
    }
}

void CDialogFirmwareUpdate::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_timerCheckServer.timerId()) {
        // The two server timers are stopped at their tick and so fire once per start. The three
        // update timers keep firing until the update code stops them through the host.
        m_timerCheckServer.stop();
        ServerCheck().OnCheckTimer();
    } else if (event->timerId() == m_timerDownloadLatest.timerId()) {
        m_timerDownloadLatest.stop();
        ServerCheck().OnDownloadTimer();
    } else if (event->timerId() == m_timerUpdateProgress.timerId()) {
        app::OnUpdateProgressTick(Session());
    } else if (event->timerId() == m_timerUpdateFinish.timerId()) {
        app::OnUpdateFinishTimer(Session());
    } else if (event->timerId() == m_timerDeviceReconnect.timerId()) {
        app::OnDeviceReconnectTimer(Session());
    } else {
        CPageDialog::timerEvent(event);
    }
}

// ---- app::IFirmwarePageHost ----

void CDialogFirmwareUpdate::SetLanguageList(const std::vector<std::string>& names, int selected) {
    m_cmbVoicePromptLanguage.clear();
    for (const auto& name : names) m_cmbVoicePromptLanguage.addItem(qs(name));
    // An empty list gets no selection (-1); otherwise a negative choice becomes the first item.
    m_cmbVoicePromptLanguage.setCurrentIndex(names.empty() ? -1 : std::max(0, selected));
}

int CDialogFirmwareUpdate::ShowNewFirmwareNotice() {
    // The page takes over the version found before the notice opens, so it is already up to date
    // behind the box. The result of the notice goes back to the server check.
    UpdateControlTexts();
    CDialogNewUpdateFound notice(*GetMainDlg());
    return GetMainDlg()->Prompts().Run(notice);
}

void CDialogFirmwareUpdate::PostDownloadCommand() {
    // Queued, so the download starts after the calling handler has returned to the event loop. The
    // call is dropped if the page is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { OnDownload(); }, Qt::QueuedConnection);
}

std::optional<std::string> CDialogFirmwareUpdate::AskSavePath(const app::SaveFileRequest& request) {
    return m_askSavePath(request);
}

void CDialogFirmwareUpdate::StartDownloadTimer() { m_timerDownloadLatest.start(kDownloadLatestDelayMs, this); }

void CDialogFirmwareUpdate::ShowFirmwarePath(const std::string& path) {
    m_edtFirmwarePath.setText(qs(path));
    // Puts the cursor at the end, so that a path longer than the edit shows its file name and not
    // its beginning.
    m_edtFirmwarePath.setCursorPosition(static_cast<int>(m_edtFirmwarePath.text().size()));
}

}  // namespace zt::ui
