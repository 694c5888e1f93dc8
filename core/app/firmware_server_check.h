#pragma once
// The firmware update page's server work: the check of the server's firmware list for the connected product
// (timer 201), the language preselection, the new-firmware notice, the Download command with its save dialog and
// the download of the latest firmware (timer 206). Every server request (and the address probe of product 0x5060)
// runs on a worker thread; its answer comes back to the user-interface thread through IMainWindow::PostCall.
#include <array>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/app/save_dialog.h"
#include "core/firmware/firmware_status.h"
#include "core/firmware/server_firmware_list.h"
#include "core/net/server.h"
#include "core/window/main_state.h"
#include "core/window/main_window.h"
#include "platform/dfu_channel.h"
#include "platform/time_zone.h"

namespace zt::app {

// The firmware files the program takes, in either letter case: containers first, then the DFU files that a DFU
// unit's update reads as they are (the server's firmware for such a unit is saved as one).
constexpr const char* kFirmwareFilePatterns = "*.img *.IMG *.dfu *.DFU";
// The dialogs that choose a firmware file (Download's save, Browse's open) show one filter, named in the UI
// language, with kFirmwareFilePatterns.
SaveFileRequest FirmwareFileRequest(std::string folder, std::string name, int nLanguage);
// The command id of the page's Download button, which the check posts when the notice is accepted.
constexpr int kCommandDownload = 1031;

// What the check and the download ask of the update page beyond IMainWindow.
class IFirmwarePageHost {
  public:
    virtual ~IFirmwarePageHost() = default;
    // Fills the voice-prompt list with names (written in the UI language) and selects item selected (-1: none).
    virtual void SetLanguageList(const std::vector<std::string>& names, int selected) = 0;
    // The list's selected item, -1 when it is empty.
    virtual int SelectedLanguage() const = 0;
    // The new-firmware notice, modal; IDOK when the user takes the offer (its language choice is then the list's).
    virtual int ShowNewFirmwareNotice() = 0;
    // Queues the page's Download command as a click on the button does.
    virtual void PostDownloadCommand() = 0;
    virtual std::optional<std::string> AskSavePath(const SaveFileRequest& request) = 0;
    // Arms the one-shot timer (500 ms) whose tick calls FirmwareServerCheck::OnDownloadTimer.
    virtual void StartDownloadTimer() = 0;
    // The path box shows path with its end in view.
    virtual void ShowFirmwarePath(const std::string& path) = 0;
    virtual void UpdateControlTexts() = 0;
};

class FirmwareServerCheck {
  public:
    // status: the page's own record. dataFolder: where firmware is saved unless the user has chosen a folder.
    FirmwareServerCheck(TovixState& state, IMainWindow& window, IFirmwarePageHost& host,
                        firmware::CFirmwareStatus& status, net::ServerAccess server, platform::ITimeZone& timeZone,
                        platform::IDfuChannel& dfu, int makerVendorId, std::filesystem::path dataFolder);
    // Cancels a running request (as Cancel does); an answer still queued is dropped.
    ~FirmwareServerCheck();
    FirmwareServerCheck(const FirmwareServerCheck&) = delete;
    FirmwareServerCheck& operator=(const FirmwareServerCheck&) = delete;

    // The tick of timer 201: the main window becomes busy and the list is fetched on a worker thread. Its answer
    // fills the status record and the language list, offers newer firmware and leaves the window no longer busy.
    void OnCheckTimer();
    // Button 1031: asks where to save the latest firmware (the selected language's file) and arms timer 206.
    void OnDownload();
    // The tick of timer 206: downloads the file on a worker thread; its answer shows the outcome and, when the
    // notice was accepted and the file arrived whole, posts ACTION.
    void OnDownloadTimer();
    // The language of the UI changed while the list offered languages: the check runs again without a notice.
    void PrepareRecheck();

    // True from a timer tick until its answer has been handled.
    bool working() const { return working_; }
    // Waits until the worker has ended (its answer may still be queued).
    void WaitForWorker();
    // Stops a running request (the page goes): the worker is cancelled and posts nothing from then on. It is never
    // waited for here: a worker still held in its request (a server or a name server that does not answer) is
    // joined once the window has gone (support::JoinLate).
    void Cancel();

    // The device runs older firmware than the latest the check stored.
    bool IsNewFirmwareAvailable() const;

    // The offer was taken: a successful download starts the update.
    bool m_bNewFirmwareAccepted = false;
    // While set, the check may offer newer firmware; a re-run after a language change clears it.
    bool m_bOfferNewFirmware = true;
    // The last check read the server's list (which may name no firmware for the device).
    bool m_bServerAnswered = false;
    // The 0x5060 unit's address range as the last check read it (nothing when no unit could be read).
    std::optional<bool> m_unitInAddressRange;

  private:
    // What the check's worker is given, made on the user-interface thread at the tick.
    struct ListRequest {
        std::string url;
        int productId = 0;
        std::string storedLanguage;
    };
    // What the worker hands back: the list is read on the worker, so the user-interface thread only takes this.
    struct ListAnswer {
        int received = 0;
        int productId = 0;
        firmware::ServerFirmwareScan scan;
        std::optional<bool> unitInAddressRange;
    };
    // What a request's worker shares with the check; it lives as long as either of them, so that the check (and
    // the window) may go while the worker is still held in its request.
    struct WorkerLink {
        std::atomic<bool> cancel{false};  // set under mutex: from then on the worker posts nothing
        std::atomic<bool> running{true};
        std::mutex mutex;
        // Posts fn to window unless the check has cancelled the request; Cancel never returns during a post.
        void Post(IMainWindow& window, std::function<void()> fn);
    };
    // What a worker uses: its own copies and the platform's objects, never the check.
    struct WorkerContext {
        net::ServerAccess server;
        platform::IDfuChannel& dfu;
        int makerVendorId;
        IMainWindow& window;
        std::shared_ptr<WorkerLink> link;
    };
    static ListAnswer FetchList(const WorkerContext& context, const ListRequest& request);
    void OnListAnswer(const ListAnswer& answer);
    // A download of the latest firmware: the file it goes into, the version the server offers (major, minor, type,
    // build) and, once it has arrived, the digest of the file as it was then (nothing where it could not be read).
    struct LatestDownload {
        std::string path;
        std::array<int, 4> version{};
        std::optional<support::MD5Digest> digest;
    };
    void OnDownloadAnswer(int result, const LatestDownload& latest);
    void Finish();
    // Runs work on a new worker, which then posts the call that work returned.
    void StartWorker(std::function<std::function<void()>(const WorkerContext&)> work);
    std::string InitialFolder() const;

    TovixState& state_;
    IMainWindow& window_;
    IFirmwarePageHost& host_;
    firmware::CFirmwareStatus& status_;
    net::ServerAccess server_;
    platform::ITimeZone& timeZone_;
    platform::IDfuChannel& dfu_;
    int makerVendorId_;
    std::filesystem::path dataFolder_;

    std::thread worker_;
    std::shared_ptr<WorkerLink> link_;
    bool working_ = false;
    // Cleared when this object goes; an answer still queued for it then does nothing.
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
};

}  // namespace zt::app
