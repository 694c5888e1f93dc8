#pragma once
// The program's own update, as the welcome page runs it: the check of the server's update index (timer 101), the
// offer, the choice of where to save the installer, the download on a worker thread, the progress (timer 102),
// the signature check and the start of the installer. Every server request runs on a worker thread; the index's
// answer comes back to the user-interface thread through IMainWindow::PostCall.
#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "core/app/save_dialog.h"
#include "core/app/update_index.h"
#include "core/net/download.h"
#include "core/net/server.h"
#include "core/window/main_state.h"
#include "core/window/main_window.h"
#include "platform/https.h"
#include "platform/time_zone.h"

namespace zt::app {

// The offer text in language nLanguage for the newer version major.minor.build.
std::string FormatUpdateOffer(int nLanguage, int major, int minor, int build);

// The save dialog's one filter, the same in every language.
constexpr const char* kUpdateFileFilterDescription = "Manager Update Files(*.exe)";
constexpr const char* kUpdateFileFilterPattern = "*.exe";
// The check at start waits for the server no longer than a user waits for a program to start: this long to
// connect, then the client's stall floor.
constexpr std::chrono::seconds kUpdateCheckConnectTimeout{10};
// The detached signature of an installer lies beside it on the server under the installer's name with this
// ending.
constexpr const char* kInstallerSignatureSuffix = ".sig";

// What the update asks of the welcome page and the desktop beyond IMainWindow.
class IUpdateHost {
  public:
    virtual ~IUpdateHost() = default;
    // A save-file dialog (overwrite prompt, the folder must exist); the chosen full path, nothing when cancelled.
    virtual std::optional<std::string> AskSavePath(const SaveFileRequest& request) = 0;
    // Starts and stops the progress timer (every 1,000 ms) that calls ProgramUpdate::OnProgressTimer.
    virtual void StartProgressTimer() = 0;
    virtual void StopProgressTimer() = 0;
    // The welcome page's buttons follow busy state and progress.
    virtual void UpdateButtons() = 0;
    // Hands the downloaded installer to the desktop's opener (an argument vector, never a shell); false when it
    // could not be started.
    virtual bool StartInstaller(const std::filesystem::path& path) = 0;
    // The main window's OK command: saves the configuration and closes the program.
    virtual void CloseProgram() = 0;
};

class ProgramUpdate {
  public:
    // dataFolder: the first folder of the save dialog when no folder has been used yet. publicKeyFile: the
    // maker's public key; empty means no installer is ever started.
    ProgramUpdate(TovixState& state, IMainWindow& window, IUpdateHost& host, net::ServerAccess server,
                  platform::ITimeZone& timeZone, std::filesystem::path dataFolder, std::filesystem::path publicKeyFile);
    // Cancels a running check or download and waits for its thread; an answer still queued is dropped.
    ~ProgramUpdate();
    ProgramUpdate(const ProgramUpdate&) = delete;
    ProgramUpdate& operator=(const ProgramUpdate&) = delete;

    // The tick of timer 101 (the welcome page starts it only while m_bUpdateChecked is false): fetches the index on
    // a worker thread and returns at once. The answer, on the user-interface thread, offers a newer version and
    // leaves the main window no longer busy unless a download was started.
    void OnCheckTimer();
    // True from OnCheckTimer until the index's answer has been handled.
    bool checking() const { return checking_; }
    // Waits until the check's thread has ended (its answer may still be queued).
    void WaitForCheckThread();
    // A tick of timer 102: shows the progress and, once the download thread has ended, finishes the update.
    void OnProgressTimer();
    // Stops a running check or download (the program closes): the thread is cancelled and joined, the partial
    // file removed; a file that was at the chosen path stays.
    void Cancel();

    // Waits until the download thread has ended (it is not cancelled); the next OnProgressTimer finishes.
    void WaitForDownloadThread();

    bool downloading() const { return thread_.joinable(); }

    bool m_bUpdateChecked = false;
    std::string m_strUpdateFile;
    std::string m_strUpdatePath;
    net::DownloadProgress m_downloadProgress;

  private:
    void CheckThread(std::string indexUrl);
    void OnIndexAnswer(int received, const std::string& index);
    void Offer(const UpdateIndex& index);
    void DownloadUpdateThread(std::string installerUrl, std::string signatureUrl, std::filesystem::path target);
    void Finish(int result, bool verified);
    void Fail(std::string (*reason)(int));
    void SetStatusAll(std::string (*getter)(int), bool withStop, bool alert);
    // The UI language as an index of the status texts.
    int Language() const;

    TovixState& state_;
    IMainWindow& window_;
    IUpdateHost& host_;
    net::ServerAccess server_;
    platform::ITimeZone& timeZone_;
    std::filesystem::path dataFolder_;
    std::filesystem::path publicKeyFile_;

    std::thread checkThread_;
    bool checking_ = false;
    // The status line the check replaced, shown again when it ends.
    std::array<std::string, text::kLanguageCount> statusBeforeCheck_;
    bool statusNormalBeforeCheck_ = true;
    // Cleared when this object goes; an answer still queued for it then does nothing.
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);

    std::thread thread_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> threadDone_{false};
    std::atomic<int> threadResult_{0};
    std::atomic<bool> verified_{false};
};

}  // namespace zt::app
