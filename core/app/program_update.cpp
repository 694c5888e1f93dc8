/*
 * Fetches the update index on one worker thread and the installer on another, while every change
 * to the window state stays on the user-interface thread. The check's answer arrives as a posted
 * call and can lead to the offer, which starts the download. From then on OnProgressTimer polls
 * atomic results until the worker is done and Finish or Fail closes the attempt. Both workers
 * share one cancel flag, so a check and a download do not run at the same time. The installer is
 * started only after its detached signature has verified.
 */
#include "core/app/program_update.h"

#include "core/app/installer_signature.h"
#include "core/net/server.h"
#include "core/text/general_texts.h"
#include "core/text/update_texts.h"

namespace zt::app {

namespace {

// A build of 0 or less gives no suffix, so 2.5 with build 0 reads "2.5" and with build 3 reads
// "2.5.3".
std::string buildSuffix(int build) { return build > 0 ? "." + std::to_string(build) : std::string(); }

}  // namespace

std::string FormatUpdateOffer(int nLanguage, int major, int minor, int build) {
    const std::string title = text::GetProductTitle(nLanguage);
    // The values fill the template by position, so their order must match it in every language.
    // The running program's own build shows ".0" when it is zero, whereas the offered build is
    // then left out.
    return text::FillPlaceholders(
        text::GetTextUpdateOfferTemplate(nLanguage),
        {title, title, std::to_string(major), std::to_string(minor), buildSuffix(build), text::GetTextYes(nLanguage),
         text::GetTextNo(nLanguage), title, std::to_string(kProgramMajor), std::to_string(kProgramMinor),
         kProgramBuild > 0 ? buildSuffix(kProgramBuild) : ".0"});
}

ProgramUpdate::ProgramUpdate(TovixState& state, IMainWindow& window, IUpdateHost& host, net::ServerAccess server,
                             platform::ITimeZone& timeZone, std::filesystem::path dataFolder,
                             std::filesystem::path publicKeyFile)
    : state_(state),
      window_(window),
      host_(host),
      server_(std::move(server)),
      timeZone_(timeZone),
      dataFolder_(std::move(dataFolder)),
      publicKeyFile_(std::move(publicKeyFile)) {}

// The alive flag falls before the join, so an answer the check thread posts while it is being
// joined also finds it cleared and leaves the destroyed object alone.
ProgramUpdate::~ProgramUpdate() {
    *alive_ = false;
    Cancel();
}

void ProgramUpdate::Cancel() {
    // The flag is set before the joins; otherwise each join would wait for the whole transfer to
    // run its course.
    cancel_ = true;
    if (checkThread_.joinable()) checkThread_.join();
    if (thread_.joinable()) thread_.join();
}

void ProgramUpdate::WaitForCheckThread() {
    if (checkThread_.joinable()) checkThread_.join();
}

void ProgramUpdate::WaitForDownloadThread() {
    if (thread_.joinable()) thread_.join();
}

int ProgramUpdate::Language() const {
    // A language outside the table falls back to 0, which keeps the status array from being
    // indexed out of range.
    return (state_.m_nLanguage >= 0 && state_.m_nLanguage < text::kLanguageCount) ? state_.m_nLanguage : 0;
}

void ProgramUpdate::SetStatusAll(std::string (*getter)(int), bool withStop, bool alert) {
    // Every language's slot is filled, not just the current one, so the stored status can be shown
    // in whichever language is selected later.
    for (int language = 0; language < text::kLanguageCount; ++language)
        state_.m_strStatus[static_cast<size_t>(language)] = getter(language) + (withStop ? "." : "");
    window_.ShowStatus(state_.m_strStatus[static_cast<size_t>(Language())], alert);
}

void ProgramUpdate::OnCheckTimer() {
    // A download counts as running until its thread is joined, so a tick between the thread's end
    // and OnProgressTimer starts no check either.
    if (downloading() || checking_) return;
    // Assigning to a std::thread that is still joinable terminates the program, so an ended thread
    // is joined first.
    if (checkThread_.joinable()) checkThread_.join();
    checking_ = true;
    cancel_ = false;
    // The window is busy meanwhile; the status line says why, and shows what it showed before once the check ends.
    statusBeforeCheck_ = state_.m_strStatus;
    statusNormalBeforeCheck_ = state_.m_bStatusNormal != 0;
    SetStatusAll(&text::GetTextCheckingProgramUpdate, false, false);
    // The address is made here: the worker touches nothing but the client and its own data.
    checkThread_ = std::thread(&ProgramUpdate::CheckThread, this,
                               net::GetServerBaseUrlX64(server_.hosts, timeZone_) + kUpdateIndexName);
}

void ProgramUpdate::CheckThread(std::string indexUrl) {
    auto index = std::make_shared<std::string>();
    net::DownloadLimits limits = server_.limits;
    // Only this copy gets the shorter connect time; the installer and signature downloads keep the
    // server's own limits.
    limits.connect = kUpdateCheckConnectTimeout;
    const int received = net::DownloadFile(server_.https, indexUrl, index.get(), nullptr, nullptr, &cancel_, limits);
    // The lambda holds its own references to the flag and the text, so both outlive this thread
    // and the object. The flag must be read before any member is touched.
    window_.PostCall([this, alive = alive_, received, index] {
        if (*alive) OnIndexAnswer(received, *index);
    });
}

void ProgramUpdate::OnIndexAnswer(int received, const std::string& index) {
    // Posting this call was the worker's last act, so the join hardly waits.
    if (checkThread_.joinable()) checkThread_.join();
    checking_ = false;
    bool started = false;
    if (received > 0) {
        // Set for any answer that arrived, even one that offers nothing. A failed request leaves
        // it false, so the check can be run again.
        m_bUpdateChecked = true;
        const UpdateIndex parsed = ParseUpdateIndex(index);
        if (ShouldOfferUpdate(parsed)) {
            m_strUpdateFile = parsed.file;
            Offer(parsed);
            started = downloading();
        }
    }
    // With a download started, the window stays busy and the status line is the download's; Finish
    // or Fail releases them later.
    if (!started) {
        // The line from before the check again, unless the offer has left one of its own.
        if (state_.m_strStatus[0] == text::GetTextCheckingProgramUpdate(0)) {
            state_.m_strStatus = statusBeforeCheck_;
            window_.ShowStatus(state_.m_strStatus[static_cast<size_t>(Language())], !statusNormalBeforeCheck_);
        }
        state_.m_bBusy = 0;
        window_.RefreshControls();
        host_.UpdateButtons();
    }
}

void ProgramUpdate::Offer(const UpdateIndex& index) {
    const int language = state_.m_nLanguage;
    MessageBoxRequest box;
    box.text = FormatUpdateOffer(language, index.major, index.minor, index.build);
    box.picture = 0;
    box.okCaption = text::GetTextYes(language);
    box.cancelCaption = text::GetTextNo(language);
    box.thirdCaption = "Release Notes";
    box.thirdButtonUrl = net::GetReleaseNotesUrl(server_.hosts, timeZone_);
    box.width = 530;
    box.height = 230;
    if (window_.ShowMessageBox(box) != IDOK) return;

    // The dialog opens in the folder used last, else in the data folder, else in "/". Appending an
    // empty path adds the trailing separator, so "/home/u" becomes "/home/u/".
    m_strUpdatePath = !state_.m_strCurrentPath.empty() ? state_.m_strCurrentPath
                      : dataFolder_.empty()            ? std::string("/")
                                                       : (dataFolder_ / "").string();
    SaveFileRequest request{m_strUpdatePath, m_strUpdateFile, kUpdateFileFilterDescription, kUpdateFileFilterPattern};
    const auto chosen = host_.AskSavePath(request);
    if (!chosen || chosen->empty()) return;

    m_strUpdatePath = *chosen;
    // For "/tmp/a/setup.exe" this keeps "/tmp/a/", which the next save dialog starts from.
    state_.m_strCurrentPath = FolderPart(*chosen);
    state_.m_nProgress = 0;
    m_downloadProgress.nTotal = 0;
    m_downloadProgress.nDone = 0;
    SetStatusAll(&text::GetTextDownloadingUpdateFile, false, false);

    // The file name comes from the server's index and is encoded as one path segment, so a space
    // or slash in it cannot change the shape of the address.
    const std::string base =
        net::GetServerBaseUrl(server_.hosts, timeZone_) + net::PercentEncodeSegment(m_strUpdateFile);
    // Both flags are reset before the thread starts: a stale cancel would stop it at once, and a
    // stale done flag would make the first tick finish a download that is still running.
    cancel_ = false;
    threadDone_ = false;
    thread_ = std::thread(&ProgramUpdate::DownloadUpdateThread, this, base, base + kInstallerSignatureSuffix,
                          std::filesystem::path(m_strUpdatePath));
    host_.StartProgressTimer();
}

void ProgramUpdate::DownloadUpdateThread(std::string installerUrl, std::string signatureUrl,
                                         std::filesystem::path target) {
    // The installer is checked under its temporary name: one that does not verify never takes the place of the
    // file at the chosen path, nor is it left where the user might start it by hand.
    bool verified = false;
    const auto verify = [&](const std::filesystem::path& written) {
        // Without a public key nothing can be verified, so the signature is not even requested.
        if (publicKeyFile_.empty()) return false;
        std::string signature;
        if (net::DownloadFile(server_.https, signatureUrl, &signature, nullptr, nullptr, &cancel_, server_.limits) <= 0)
            return false;
        verified = VerifyDetachedSignature(written, signature, publicKeyFile_);
        return verified;
    };
    const int result = net::DownloadFile(server_.https, installerUrl, nullptr, &target, &m_downloadProgress, &cancel_,
                                         server_.limits, net::kMaxFileDownloadBytes, verify);
    // A negative count shows as 0 percent, because OnProgressTimer works out a percentage only
    // from a count above zero.
    if (result < 0) m_downloadProgress.nDone = result;
    threadResult_ = result;
    verified_ = verified;
    // Stored last: a tick that sees it true also sees the result and the verdict stored before it.
    threadDone_ = true;
}

void ProgramUpdate::OnProgressTimer() {
    if (!threadDone_) {
        const std::int64_t total = m_downloadProgress.nTotal;
        const std::int64_t done = m_downloadProgress.nDone;
        // 100 is kept for the moment the thread has ended: a file longer than the total it was given is not done
        // when the count passes it.
        const std::int64_t percent = (total > 0 && done > 0) ? std::min<std::int64_t>(99, done * 100 / total) : 0;
        state_.m_nProgress = static_cast<int>(percent);
        window_.RefreshControls();
        host_.UpdateButtons();
        return;
    }
    // The done flag stays true, so a further tick would run Finish a second time; the timer is
    // therefore stopped first.
    host_.StopProgressTimer();
    if (thread_.joinable()) thread_.join();
    Finish(threadResult_, verified_);
}

void ProgramUpdate::Fail(std::string (*reason)(int)) {
    SetStatusAll(reason, true, true);
    state_.m_bBusy = 0;
    state_.m_nProgress = -1;
    window_.RefreshControls();
    host_.UpdateButtons();
}

void ProgramUpdate::Finish(int result, bool verified) {
    // Zero and every negative result but one are reported as a connection failure, so the negative
    // result left for the next line can only be the file that could not be created.
    if (result <= 0 && result != net::kDownloadFileNotCreated) return Fail(&text::GetTextCannotConnectToServer);
    if (result < 0) return Fail(&text::GetTextCannotOpenFile);
    state_.m_nProgress = 100;
    window_.RefreshControls();
    if (!verified) return Fail(&text::GetTextDownloadNotVerified);
    SetStatusAll(&text::GetTextUpdateFileDownloaded, false, false);
    // A failed start takes the Fail path, so the program stays open with its controls released.
    if (!host_.StartInstaller(m_strUpdatePath)) return Fail(&text::GetTextCannotOpenFile);
    state_.m_bBusy = 0;
    state_.m_nProgress = -1;
    window_.RefreshControls();
    host_.UpdateButtons();
    // Comes last, after the busy state is cleared; no member is used once the host has been told
    // to close.
    host_.CloseProgram();
}

}  // namespace zt::app
