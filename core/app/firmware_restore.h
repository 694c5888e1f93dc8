#pragma once
// The restore page's work: reading the settings backup archive of the connected product, finding its firmware on
// the server's revision list (timer 202), and on ACTION downloading that firmware into the data folder and handing
// it to the update page's dispatcher, which flashes it with the restore page's status record (so no settings
// archive is written). Both server requests run on a worker thread; their answers come back to the
// user-interface thread through IMainWindow::PostCall.
#include <array>
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/firmware/firmware_status.h"
#include "core/firmware/revision_list.h"
#include "core/net/server.h"
#include "core/window/main_state.h"
#include "core/window/main_window.h"
#include "platform/time_zone.h"

namespace zt::app {

// The file the server's list of earlier firmware has under the server's base folder.
inline constexpr const char* kRevisionListName = "Revisions";
// The container of a restore in the data folder: "<file identifier>.img".
std::filesystem::path RestoreContainerPath(const std::filesystem::path& dataFolder, int nProductId);

// Results of the restore download, as the page's completion handles them.
enum RestoreDownloadResult : int { kRestoreDownloaded = 0, kRestoreFileNotCreated = 1, kRestoreDownloadFailed = 2 };
int RestoreDownloadResultOf(int nDownloadFileResult);

// What the restore work asks of the page beyond IMainWindow.
class IRestorePageHost {
  public:
    virtual ~IRestorePageHost() = default;
    // Fills the voice-prompt list with names (written in the UI language) and selects item selected (-1: none).
    virtual void SetLanguageList(const std::vector<std::string>& names, int selected) = 0;
    virtual int LanguageCount() const = 0;
    // The list's selected item, -1 when none is.
    virtual int SelectedLanguage() const = 0;
    virtual void UpdatePage() = 0;
    // The downloaded container at the status record's path goes to the update page's dispatcher, and its
    // progress tick runs until the operation ends.
    virtual void HandOverToUpdate() = 0;
};

// The page's members that the work reads and fills.
struct RestorePageFields {
    device::CDeviceData& backup;
    firmware::CFirmwareStatus& status;
    int& archiveRead;  // the archive has been looked for
    int& restoreAvailable;  // the backed-up firmware is on the server: ACTION restores it
    int& entryCount;
    device::SettingPageKinds& entryKinds;
    int& entrySel;
};

class FirmwareRestore {
  public:
    FirmwareRestore(TovixState& state, IMainWindow& window, IRestorePageHost& host, RestorePageFields page,
                    net::ServerAccess server, platform::ITimeZone& timeZone, std::filesystem::path dataFolder);
    // Cancels a running request and waits for its thread; an answer still queued is dropped.
    ~FirmwareRestore();
    FirmwareRestore(const FirmwareRestore&) = delete;
    FirmwareRestore& operator=(const FirmwareRestore&) = delete;

    // The tick of timer 202: reads the archive and, when there is one to restore, fetches the revision list on a
    // worker. Its answer fills the status record, the language list, the status line and the sub-pages of the
    // backup, and leaves the window no longer busy. bRefreshStatus: the user opened the page, so the status line
    // says what to press.
    void OnLoadTimer(int bRefreshStatus);
    // A change of the UI language while languages are offered and the UI language is applied to the voice
    // prompts: the list is read again (the page re-arms timer 202); the window is busy until then.
    void PrepareReload();
    // ACTION: downloads the chosen revision on a worker; its answer hands the file to the update or shows why
    // not. Does nothing unless a revision is available and names a file the program fetches.
    void StartRestore();

    // True from a timer tick or ACTION until its answer has been handled.
    bool working() const { return working_; }
    // Waits until the worker has ended (its answer may still be queued).
    void WaitForWorker();
    // Stops a running request (the page goes): the worker is cancelled and joined.
    void Cancel();

  private:
    // What the list's worker is given, made on the user-interface thread at the tick.
    struct ListRequest {
        std::string url;
        int productId = 0;
        device::CDeviceData backup;
        std::string storedLanguage;
    };
    void ListThread(ListRequest request);
    // The list is read on the worker: the user-interface thread takes only the scan.
    void OnListAnswer(int received, int productId, const firmware::RevisionScan& scan);
    void DownloadThread(std::string url, std::filesystem::path target);
    void OnDownloadAnswer(int result);
    void EndLoad(bool found);
    void StoreTexts(const firmware::StatusTexts& texts);
    void StartWorker(std::thread worker);

    TovixState& state_;
    IMainWindow& window_;
    IRestorePageHost& host_;
    RestorePageFields page_;
    net::ServerAccess server_;
    platform::ITimeZone& timeZone_;
    std::filesystem::path dataFolder_;
    int refreshStatus_ = 0;

    std::thread worker_;
    bool working_ = false;
    std::atomic<bool> cancel_{false};
    // Cleared when this object goes; an answer still queued for it then does nothing.
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
};

}  // namespace zt::app
