/*
 * Runs two jobs that follow one another, each started on the window's thread with its network part
 * on a worker. OnLoadTimer reads the local archive, ListThread fetches and scans the list, and
 * OnListAnswer fills the page and closes through EndLoad, which decides whether StartRestore may
 * go ahead. StartRestore leads to DownloadThread and OnDownloadAnswer in the same way. m_bBusy and
 * working_ keep a second job out and are changed on the window's thread; cancel_ is the flag the
 * worker reads while it downloads.
 */
#include "core/app/firmware_restore.h"

#include <algorithm>

#include "core/device/product_catalogue.h"
#include "core/device/product_table.h"
#include "core/device/setting_pages.h"
#include "core/firmware/revision_list.h"
#include "core/firmware/server_firmware_list.h"
#include "core/firmware/settings_archive.h"
#include "core/net/download.h"
#include "core/support/files.h"
#include "core/text/firmware_texts.h"
#include "core/text/language_names.h"
#include "core/text/status_texts.h"
#include "core/text/update_texts.h"

namespace zt::app {

namespace {

using TextOf = std::string (*)(int);

// Builds one line per language from two sources. first may be a lambda that carries the page and
// the product, while second is a plain function of the language. With ". " between them, a failure
// and its reason read as two sentences.
template <class First>
firmware::StatusTexts textsOf(First first, TextOf second, const char* separator) {
    firmware::StatusTexts texts;
    for (int l = 0; l < text::kLanguageCount; ++l)
        texts[static_cast<std::size_t>(l)] = first(l) + separator + second(l);
    return texts;
}

// "Failed to restore firmware" (the failure text of the page shown) and the reason, in every language.
firmware::StatusTexts RestoreFailureTexts(const TovixState& state, TextOf reason) {
    const int page = state.m_nPage;
    const int usb = state.m_nUsbProductId;
    return textsOf([&](int l) { return text::GetStatusFailure(page, usb, l); }, reason, ". ");
}

}  // namespace

// An empty product name would give a file called just ".img"; StartRestore turns that case away
// before it asks for the path.
std::filesystem::path RestoreContainerPath(const std::filesystem::path& dataFolder, int nProductId) {
    return dataFolder / (device::GetProductName(nProductId, true) + ".img");
}

// Success takes a result of at least 1, so 0 is not reported as downloaded. OnDownloadAnswer
// chooses the reason it shows by this code.
int RestoreDownloadResultOf(int n) {
    if (n > 0) return kRestoreDownloaded;
    return n == net::kDownloadFileNotCreated ? kRestoreFileNotCreated : kRestoreDownloadFailed;
}

FirmwareRestore::FirmwareRestore(TovixState& state, IMainWindow& window, IRestorePageHost& host, RestorePageFields page,
                                 net::ServerAccess server, platform::ITimeZone& timeZone,
                                 std::filesystem::path dataFolder)
    : state_(state),
      window_(window),
      host_(host),
      page_(page),
      server_(std::move(server)),
      timeZone_(timeZone),
      dataFolder_(std::move(dataFolder)) {}

// The flag is cleared before the join because the worker may still post its answer while it is
// being waited for. That answer then finds the flag false and leaves the object alone.
FirmwareRestore::~FirmwareRestore() {
    *alive_ = false;
    Cancel();
}

// The join can last until the download notices the flag. An answer posted by the stopped worker is
// still delivered if the object lives on, and that answer is what resets working_.
void FirmwareRestore::Cancel() {
    cancel_ = true;
    if (worker_.joinable()) worker_.join();
}

void FirmwareRestore::WaitForWorker() {
    if (worker_.joinable()) worker_.join();
}

// Assigning to a std::thread that is still joinable ends the program, so an earlier worker is
// joined first.
void FirmwareRestore::StartWorker(std::thread worker) {
    if (worker_.joinable()) worker_.join();
    worker_ = std::move(worker);
}

void FirmwareRestore::StoreTexts(const firmware::StatusTexts& texts) {
    for (std::size_t l = 0; l < texts.size(); ++l) state_.m_strStatus[l] = texts[l];
}

// ---- the archive and the revision list ----

void FirmwareRestore::OnLoadTimer(int bRefreshStatus) {
    // A tick during a running job is dropped: a second job would share the worker and the backup
    // record with the first.
    if (working_) return;
    refreshStatus_ = bRefreshStatus;
    page_.status.SetState(firmware::kStateIdle);
    page_.archiveRead = 1;
    if (!firmware::LoadSettingsArchive(dataFolder_, state_.m_nProductId, page_.backup)) {
        // The text is stored before EndLoad, which shows whatever line state_ holds. No worker was
        // started on this path, so working_ stays false and the next tick can try again.
        StoreTexts(RestoreFailureTexts(state_, text::GetTextNoBackupFirmware));
        EndLoad(false);
        return;
    }
    working_ = true;
    // An earlier Cancel leaves the flag set, and the new download would take it as its own order
    // to stop.
    cancel_ = false;
    state_.m_bBusy = 1;
    // The worker gets its own copies: it touches nothing but the client and its own data.
    ListRequest request{net::GetServerBaseUrl(server_.hosts, timeZone_) + kRevisionListName, state_.m_nProductId,
                        page_.backup, state_.m_strFirmwareLanguage};
    StartWorker(std::thread(&FirmwareRestore::ListThread, this, std::move(request)));
}

void FirmwareRestore::ListThread(ListRequest request) {
    std::string list;
    const int received =
        net::DownloadFile(server_.https, request.url, &list, nullptr, nullptr, &cancel_, server_.limits);
    // The scan is shared so that copying the posted call does not copy the entries. When nothing
    // was received it stays empty, and OnListAnswer tests received before it looks at the scan.
    auto scan = std::make_shared<firmware::RevisionScan>();
    if (received > 0)
        *scan = firmware::ScanRevisionList(list, device::GetProductName(request.productId, true), request.productId,
                                           request.backup, request.storedLanguage);
    // The call owns a reference to the flag, so the test is valid even after the object has gone;
    // members are reached only past it.
    window_.PostCall([this, alive = alive_, received, productId = request.productId, scan] {
        if (*alive) OnListAnswer(received, productId, *scan);
    });
}

// Runs on the window's thread. The worker has already posted its answer, so the join is short, and
// working_ is cleared ahead of the branches so that no early return leaves the page locked.
void FirmwareRestore::OnListAnswer(int received, int productId, const firmware::RevisionScan& scan) {
    WaitForWorker();
    working_ = false;
    const int language = state_.m_nLanguage;
    if (received < 1) {
        StoreTexts(RestoreFailureTexts(state_, text::GetTextCannotConnectToServer));
        EndLoad(false);
        return;
    }
    if (!scan.found) {
        StoreTexts(RestoreFailureTexts(state_, text::GetTextNoBackupFirmwareOnServer));
        EndLoad(false);
        return;
    }
    // Entries and the names below are added in the same scan order, because StartRestore uses the
    // position selected in the page's list as the index of the entry.
    for (const auto& entry : scan.entries) page_.status.AddEntry(entry.file, entry.language);
    int selected = scan.selected;
    std::string file = scan.file;
    // The UI language overrides the scan's own choice when the server has it. If the scan selected
    // 0 and the UI language is found at 2, both the selection and the file move to entry 2; when
    // it is not found, both stay as scanned.
    if (!scan.entries.empty() && state_.m_bApplyToFirmwareLanguage) {
        const int found = page_.status.FindKey(text::GetLanguageNameEnglish(language));
        if (found >= 0) {
            selected = found;
            file = page_.status.Entry(found).file;
        }
    }
    const device::CDeviceData& b = page_.backup;
    page_.status.Update([&](firmware::FirmwareStatusFields& f) {
        f.m_strServerFile = file;
        f.m_nMajor = b.m_nFwMajor;
        f.m_nMinor = b.m_nFwMinor;
        const bool fourParts = device::ProductHas(productId, device::kFourPartVersion);
        f.m_nType = fourParts ? b.m_nFwType : 0;
        f.m_nBuild = fourParts ? b.m_nFwBuild : 0;
    });
    std::vector<std::string> names;
    for (const auto& entry : scan.entries) names.push_back(text::TranslateLanguageName(entry.language, language));
    host_.SetLanguageList(names, selected);
    // Without a refresh the stored status lines are kept, and EndLoad shows the present one again.
    if (refreshStatus_) {
        firmware::StatusTexts texts;
        for (int l = 0; l < text::kLanguageCount; ++l)
            texts[static_cast<std::size_t>(l)] = scan.entries.empty() ? text::FormatTextPressRestoreButton(l)
                                                                      : text::FormatTextAfterVoicePromptLanguage(l);
        StoreTexts(texts);
    }
    EndLoad(true);
}

// Common end of a load, found or not. It keeps restoreAvailable and m_bRestoreReady in step, works
// out the setting pages from the backup, and clears m_bBusy before RefreshControls so that the
// controls are refreshed from the idle state.
void FirmwareRestore::EndLoad(bool found) {
    page_.restoreAvailable = found ? 1 : 0;
    page_.status.Update([&](firmware::FirmwareStatusFields& f) { f.m_bRestoreReady = found ? 1 : 0; });
    const device::CDeviceData& b = page_.backup;
    device::GetSettingPages(b.m_nProductId, b.m_nFwMajor, b.m_nFwMinor, page_.entryCount, page_.entryKinds,
                            page_.entrySel, state_.m_eFmRadioState);
    // The language is used as an index, so it is forced into range: -1 becomes 0, and
    // kLanguageCount becomes kLanguageCount - 1.
    const int l = std::clamp(state_.m_nLanguage, 0, text::kLanguageCount - 1);
    window_.ShowStatus(state_.m_strStatus[static_cast<std::size_t>(l)], !found);
    state_.m_bBusy = 0;
    window_.RefreshControls();
    host_.UpdatePage();
}

// Empties the record and the list together, so that no old position points into new entries.
// restoreAvailable stays 0 until EndLoad sets it again; a load that fails also ends the busy state
// set here.
void FirmwareRestore::PrepareReload() {
    page_.status.Reset(firmware::StatusReset::kRestore);
    page_.status.Update([](firmware::FirmwareStatusFields& f) { f.m_bRestoreReady = 1; });
    page_.restoreAvailable = 0;
    host_.SetLanguageList({}, -1);
    // Until the list is in again ACTION must not take a language and a path from an emptied list.
    state_.m_bBusy = 1;
    window_.RefreshControls();
}

// ---- the restore ----

void FirmwareRestore::StartRestore() {
    // These tests and the returns that follow come before any state is changed, so a refused
    // ACTION leaves the window as it was.
    if (working_ || state_.m_bBusy || !page_.restoreAvailable) return;
    std::string language;
    std::string file = page_.status.Snapshot().m_strServerFile;
    // With languages on offer the selected entry decides the file. With none, the file stored by
    // OnListAnswer is used and language stays empty. A selection of -1, or one past the last
    // entry, starts nothing.
    if (host_.LanguageCount() > 0) {
        const int selected = host_.SelectedLanguage();
        if (selected < 0 || selected >= page_.status.EntryCount()) return;
        const firmware::FirmwareEntry entry = page_.status.Entry(selected);
        language = entry.language;
        file = entry.file;
    }
    const auto urlPath = firmware::ServerFileUrlPath(file);
    const std::string productName = device::GetProductName(state_.m_nProductId, true);
    // The revision list offers only safe paths; nothing else is ever fetched.
    if (!urlPath || productName.empty()) return;

    // Texts of an earlier operation are cleared as the new one starts; the second update below
    // brings in the file, texts and path before the state becomes downloading.
    page_.status.Update([](firmware::FirmwareStatusFields& f) {
        f.m_nState = firmware::kStateStarted;
        for (auto& t : f.m_strText) t.clear();
    });
    state_.m_bBusy = 1;
    window_.RefreshControls();
    host_.UpdatePage();
    // A product without a language choice keeps the language stored before. OnLoadTimer passes
    // this value to the next scan.
    if (!language.empty()) state_.m_strFirmwareLanguage = language;

    const int page = state_.m_nPage;
    const int usb = state_.m_nUsbProductId;
    const firmware::StatusTexts texts = textsOf([&](int l) { return text::GetStatusInProgress(page, usb, l); },
                                                text::GetTextAboutToDownloadBackup, " ");
    StoreTexts(texts);
    // The same path goes into the record and to the worker, so the update that takes over finds
    // the file where the download put it.
    const std::filesystem::path target = RestoreContainerPath(dataFolder_, state_.m_nProductId);
    page_.status.Update([&](firmware::FirmwareStatusFields& f) {
        f.m_strServerFile = file;
        f.m_strText = texts;
        f.m_strPath = target.string();
        f.m_nState = firmware::kStateDownloading;
    });
    window_.ShowStatus(texts[static_cast<std::size_t>(std::clamp(state_.m_nLanguage, 0, text::kLanguageCount - 1))],
                       false);

    working_ = true;
    cancel_ = false;
    // The folder is made here: the worker touches nothing but the client and its own data.
    (void)support::ensureFolder(dataFolder_);
    // The address is put together here from the checked path, and the thread gets its own copies
    // of both strings.
    StartWorker(std::thread(&FirmwareRestore::DownloadThread, this,
                            net::GetServerBaseUrl(server_.hosts, timeZone_) + *urlPath, target));
}

void FirmwareRestore::DownloadThread(std::string url, std::filesystem::path target) {
    // A body larger than any reader takes fails and leaves the container that was there.
    const int result = net::DownloadFile(server_.https, url, nullptr, &target, nullptr, &cancel_, server_.limits,
                                         support::kMaxFirmwareFileSize);
    window_.PostCall([this, alive = alive_, result] {
        if (*alive) OnDownloadAnswer(result);
    });
}

// Ends the download on the window's thread. On success m_bBusy is left set on purpose; on failure
// it is cleared here, since no update follows that could do it. restoreAvailable is not touched,
// so ACTION can be tried again.
void FirmwareRestore::OnDownloadAnswer(int result) {
    WaitForWorker();
    working_ = false;
    const int code = RestoreDownloadResultOf(result);
    if (code == kRestoreDownloaded) {
        // The busy state stays: the update's progress tick ends the operation.
        host_.HandOverToUpdate();
        return;
    }
    // A restore's failure, whatever step of it failed.
    const firmware::StatusTexts texts = RestoreFailureTexts(
        state_, code == kRestoreFileNotCreated ? text::GetTextCannotOpenFile : text::GetTextCannotConnectToServer);
    StoreTexts(texts);
    window_.ShowStatus(texts[static_cast<std::size_t>(std::clamp(state_.m_nLanguage, 0, text::kLanguageCount - 1))],
                       true);
    state_.m_bBusy = 0;
    window_.RefreshControls();
}

}  // namespace zt::app
