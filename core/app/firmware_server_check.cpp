/*
 * Asks the server which firmware it has for the connected product, offers it when it is newer, and
 * downloads it to a file the user picks. OnCheckTimer leads through FetchList on a worker to
 * OnListAnswer; OnDownload asks for the path and arms a timer, and OnDownloadTimer leads through a
 * second worker to OnDownloadAnswer. An accepted offer travels along this path in
 * m_bNewFirmwareAccepted, so that the update starts by itself at the end. m_bBusy and working_
 * keep the jobs apart, and status_ carries file, version and path between the steps.
 */
#include "core/app/firmware_server_check.h"

#include <algorithm>

#include "core/device/dfu_editions.h"
#include "core/device/product_catalogue.h"
#include "core/firmware/newer_firmware.h"
#include "core/firmware/server_firmware_list.h"
#include "core/link/dfu/address_probe.h"
#include "core/link/variant_queries.h"
#include "core/support/files.h"
#include "core/support/md5.h"
#include "core/support/thread.h"
#include "core/text/firmware_texts.h"
#include "core/text/language_names.h"
#include "core/text/status_texts.h"
#include "core/text/update_texts.h"
#include "core/window/pages.h"

namespace zt::app {

SaveFileRequest FirmwareFileRequest(std::string folder, std::string name, int nLanguage) {
    return SaveFileRequest{std::move(folder), std::move(name), text::GetTextFirmwareFiles(nLanguage),
                           kFirmwareFilePatterns};
}

FirmwareServerCheck::FirmwareServerCheck(TovixState& state, IMainWindow& window, IFirmwarePageHost& host,
                                         firmware::CFirmwareStatus& status, net::ServerAccess server,
                                         platform::ITimeZone& timeZone, platform::IDfuChannel& dfu, int makerVendorId,
                                         std::filesystem::path dataFolder)
    : state_(state),
      window_(window),
      host_(host),
      status_(status),
      server_(std::move(server)),
      timeZone_(timeZone),
      dfu_(dfu),
      makerVendorId_(makerVendorId),
      dataFolder_(std::move(dataFolder)) {}

// Clearing the flag first turns answers already queued into no-ops; Cancel then keeps a running
// worker from queuing another.
FirmwareServerCheck::~FirmwareServerCheck() {
    *alive_ = false;
    Cancel();
}

// The test and the post share one lock with Cancel. Once Cancel has set the flag, no later call
// reaches the window, which matters because a thread handed to JoinLate may still be running when
// the window has gone.
void FirmwareServerCheck::WorkerLink::Post(IMainWindow& window, std::function<void()> fn) {
    std::lock_guard lock(mutex);
    if (!cancel) window.PostCall(std::move(fn));
}

// Returns without waiting for a worker that is still in its request. The lock is released before
// the join, since the worker needs it in Post and would otherwise block against this thread.
void FirmwareServerCheck::Cancel() {
    if (link_) {
        std::lock_guard lock(link_->mutex);
        link_->cancel = true;
    }
    if (!worker_.joinable()) return;
    // A request that libcurl holds (a silent server, a name server that never answers) is not waited for.
    if (link_ && link_->running) support::JoinLate(std::move(worker_));
    else worker_.join();
}

void FirmwareServerCheck::WaitForWorker() {
    if (worker_.joinable()) worker_.join();
}

// Runs work on a new thread and posts the function it returns to the window's thread. Each run
// gets its own WorkerLink, so a stop meant for an earlier worker, perhaps still winding down, does
// not reach the new one, and resetting an old flag is not needed.
void FirmwareServerCheck::StartWorker(std::function<std::function<void()>(const WorkerContext&)> work) {
    if (worker_.joinable()) worker_.join();
    WorkerContext context{server_, dfu_, makerVendorId_, window_, std::make_shared<WorkerLink>()};
    link_ = context.link;
    // The context is moved into the thread, which keeps the link alive even after link_ points to
    // a later run. running is cleared only after the post, so Cancel joins directly when there is
    // nothing left to wait for.
    worker_ = std::thread([context = std::move(context), work = std::move(work)] {
        context.link->Post(context.window, work(context));
        context.link->running = false;
    });
}

// Compares the unit's data with the version in status_. The address range found by the last check
// takes part, so OnListAnswer stores it before calling this.
bool FirmwareServerCheck::IsNewFirmwareAvailable() const {
    return firmware::IsNewFirmwareAvailable(state_.m_nProductId, state_.m_data, status_.Snapshot(),
                                            m_unitInAddressRange);
}

// ---- the server check ----

void FirmwareServerCheck::OnCheckTimer() {
    // working_ stays set until OnListAnswer reaches Finish, so further ticks during a check do
    // nothing.
    if (working_) return;
    working_ = true;
    state_.m_bBusy = 1;
    window_.RefreshControls();
    // The request is made here: the worker touches nothing but the client, the DFU channel and its own data.
    ListRequest request{net::GetServerBaseUrl(server_.hosts, timeZone_) + "Firmware", state_.m_nProductId,
                        state_.m_strFirmwareLanguage};
    // The worker hands back a closure, and the members are changed when that runs on the window's
    // thread. The answer is shared, so copying the closure does not copy the scanned list.
    StartWorker([this, alive = alive_, request = std::move(request)](const WorkerContext& context) {
        auto answer = std::make_shared<ListAnswer>(FetchList(context, request));
        return std::function<void()>([this, alive, answer] {
            if (*alive) OnListAnswer(*answer);
        });
    });
}

// Runs on the worker and takes what it needs from context and request. Scanning happens here too,
// which keeps a long list from holding up the window.
FirmwareServerCheck::ListAnswer FirmwareServerCheck::FetchList(const WorkerContext& context,
                                                               const ListRequest& request) {
    ListAnswer answer;
    answer.productId = request.productId;
    const std::atomic<bool>& cancel = context.link->cancel;
    std::string list;
    answer.received = net::DownloadFile(context.server.https, request.url, &list, nullptr, nullptr, &cancel,
                                        context.server.limits);
    if (answer.received > 0) {
        std::string product;
        // For most products the name alone picks the line of the list; the partner's product needs
        // the unit's address as well. The cancel test spares the device a probe nobody waits for.
        // Without an address the product name stays empty and the range stays unset, which is
        // different from a known "outside the range".
        if (request.productId != device::kPartnerEdition.product) {
            product = device::GetProductName(request.productId, true);
        } else if (const auto lower =
                       cancel ? std::nullopt : link::ProbeLowerBdAddress(context.dfu, context.makerVendorId)) {
            // A unit inside the partner's address range takes the firmware of the partner's edition.
            answer.unitInAddressRange = link::IsBdAddressInRange(request.productId, *lower);
            product = device::GetProductName(
                *answer.unitInAddressRange ? device::kPartnerEdition.edition : request.productId, true);
        }
        answer.scan = firmware::ScanServerFirmwareList(list, product, request.storedLanguage);
    }
    return answer;
}

// Takes over the answer on the window's thread: first the range and version, then the language
// list, then the offer, and Finish last. A failed request skips the list but still goes through
// the offer logic and Finish.
void FirmwareServerCheck::OnListAnswer(const ListAnswer& answer) {
    WaitForWorker();
    const int language = state_.m_nLanguage;
    m_unitInAddressRange = answer.unitInAddressRange;
    m_bServerAnswered = answer.received >= 1;
    if (answer.received < 1) {
        // An old version must not stay behind, as the offer test below reads these numbers from
        // the record.
        status_.Update([](firmware::FirmwareStatusFields& f) { f.m_nMajor = f.m_nMinor = f.m_nType = f.m_nBuild = 0; });
    } else {
        const auto& scan = answer.scan;
        firmware::ApplyServerFirmwareScan(scan, answer.productId, status_);
        int selected = scan.selected;
        // The UI language takes precedence over the scan's choice if the server has it: with 0
        // selected by the scan and a match at 3, the list shows 3 and the record names the file of
        // entry 3. Changing one without the other would show one language and download another.
        if (!scan.entries.empty() && state_.m_bApplyToFirmwareLanguage) {
            const int found = status_.FindKey(text::GetLanguageNameEnglish(language));
            if (found >= 0) {
                selected = found;
                const std::string file = status_.Entry(found).file;
                status_.Update([&](firmware::FirmwareStatusFields& f) { f.m_strServerFile = file; });
            }
        }
        std::vector<std::string> names;
        for (const auto& entry : scan.entries) names.push_back(text::TranslateLanguageName(entry.language, language));
        host_.SetLanguageList(names, selected);
    }

    // The flag is set before the notice and taken back when the user declines. After OK it stays
    // set through the download, where it selects the status text and starts the update.
    if (m_bOfferNewFirmware) {
        m_bNewFirmwareAccepted = IsNewFirmwareAvailable();
        if (m_bNewFirmwareAccepted) {
            // The download command is posted, not called: OnDownload returns at once while busy or
            // working, and Finish clears both only further down.
            if (host_.ShowNewFirmwareNotice() == IDOK) host_.PostDownloadCommand();
            else m_bNewFirmwareAccepted = false;
        }
    } else {
        // PrepareRecheck silences a single check. The check after it passes here and turns the
        // offer on again for those that follow.
        m_bOfferNewFirmware = true;
    }
    Finish();
}

// Makes ready for a check that does not bring up the notice again. The list is emptied along with
// the record, so no selection refers to entries that are gone.
void FirmwareServerCheck::PrepareRecheck() {
    m_bOfferNewFirmware = false;
    m_bServerAnswered = false;
    // The reset keeps the file downloaded: it is still the server's firmware at the version it was offered at.
    status_.Reset(firmware::StatusReset::kServerCheck);
    host_.SetLanguageList({}, -1);
}

// Releases what OnCheckTimer took. The flags are cleared before the refresh, so the controls are
// drawn from the idle state.
void FirmwareServerCheck::Finish() {
    working_ = false;
    status_.SetState(firmware::kStateIdle);
    state_.m_bBusy = 0;
    window_.RefreshControls();
    host_.UpdateControlTexts();
}

// ---- the latest firmware ----

std::string FirmwareServerCheck::InitialFolder() const {
    // The folder of the last download is preferred; OnDownload stores it once a path has been
    // chosen.
    if (!state_.m_strCurrentPath.empty()) return state_.m_strCurrentPath;
    // Never the root of a drive: the data folder, made when it is missing.
    (void)support::ensureFolder(dataFolder_);
    return (dataFolder_ / "").string();
}

void FirmwareServerCheck::OnDownload() {
    if (state_.m_bBusy || working_) return;
    // The user may have picked another language since the check, so the file is read from the
    // present selection. Without entries the file found by the scan stands.
    if (status_.EntryCount() > 0) {
        const std::string file = status_.Entry(host_.SelectedLanguage()).file;
        status_.Update([&](firmware::FirmwareStatusFields& f) { f.m_strServerFile = file; });
    }
    status_.SetState(firmware::kStateDownloading);
    // Busy is set before the question for a path, so a second download command handled while it is
    // open returns at the first test.
    state_.m_bBusy = 1;
    window_.RefreshControls();
    host_.UpdateControlTexts();

    const std::string file = status_.Snapshot().m_strServerFile;
    const SaveFileRequest request =
        FirmwareFileRequest(InitialFolder(), firmware::ServerFileSaveName(file), state_.m_nLanguage);
    const auto chosen = host_.AskSavePath(request);
    // Giving up the question also gives up the accepted offer; otherwise a later download by hand
    // would start an update unasked.
    if (!chosen || chosen->empty()) {
        m_bNewFirmwareAccepted = false;
        state_.m_bBusy = 0;
        window_.RefreshControls();
        host_.UpdateControlTexts();
        return;
    }

    state_.m_strCurrentPath = FolderPart(*chosen);
    firmware::StatusTexts texts;
    for (int l = 0; l < text::kLanguageCount; ++l) {
        texts[static_cast<std::size_t>(l)] = text::GetStatusInProgress(state_.m_nPage, state_.m_nUsbProductId, l) +
                                             " " + text::GetTextAboutToDownloadLatest(l);
        state_.m_strStatus[static_cast<std::size_t>(l)] = texts[static_cast<std::size_t>(l)];
    }
    status_.Update([&](firmware::FirmwareStatusFields& f) {
        f.m_strPath = *chosen;
        f.m_strText = texts;
    });
    window_.ShowStatus(texts[static_cast<std::size_t>(std::clamp(state_.m_nLanguage, 0, text::kLanguageCount - 1))],
                       false);
    // m_bBusy stays set from here on while working_ is still false. OnDownloadTimer therefore
    // tests working_ alone; a test of m_bBusy would stop the download it was armed for.
    host_.StartDownloadTimer();
}

void FirmwareServerCheck::OnDownloadTimer() {
    if (working_) return;
    working_ = true;
    state_.m_bBusy = 1;
    // One snapshot supplies file, path and version, so the three belong together even if the
    // record changes during the download.
    const auto fields = status_.Snapshot();
    const auto path = firmware::ServerFileUrlPath(fields.m_strServerFile);
    if (!path) {
        // The scan keeps such files out; a file that is not a plain server path is never fetched.
        OnDownloadAnswer(net::kDownloadAddressNotOpened, {});
        return;
    }
    // The version the server offers the file at, as the download starts.
    LatestDownload latest{fields.m_strPath, {fields.m_nMajor, fields.m_nMinor, fields.m_nType, fields.m_nBuild}, {}};
    StartWorker([this, alive = alive_, url = net::GetServerBaseUrl(server_.hosts, timeZone_) + *path,
                 latest = std::move(latest)](const WorkerContext& context) {
        // An empty answer is no firmware, nor is a body larger than any reader takes: the download then leaves
        // whatever had the chosen name as it was.
        const std::filesystem::path target(latest.path);
        const int result = net::DownloadFile(context.server.https, url, nullptr, &target, nullptr,
                                             &context.link->cancel, context.server.limits,
                                             support::kMaxFirmwareFileSize);
        // What arrived, digested here, off the window's thread: the file holds the version offered only as long as
        // it holds these bytes.
        LatestDownload arrived = latest;
        // The digest comes from the file on disk, not from the network data, so it describes what
        // a later reader will find. If the file cannot be read back within the size limit, digest
        // stays unset and the version is not recorded.
        if (result >= 1)
            if (const auto bytes = support::readWholeFile(target, nullptr, support::kMaxFirmwareFileSize))
                arrived.digest = support::MD5Of(bytes->data(), bytes->size());
        return std::function<void()>([this, alive, result, arrived] {
            if (*alive) OnDownloadAnswer(result, arrived);
        });
    });
}

// Handles the end of a download, and also an address that was refused before one began. Both flags
// are released whatever the result was.
void FirmwareServerCheck::OnDownloadAnswer(int result, const LatestDownload& latest) {
    WaitForWorker();
    working_ = false;
    const bool ok = result >= 1;
    // An update of that file, as long as it holds what arrived, is an update to the version offered. A download that
    // failed left the files as they were, and an earlier download's file with them.
    if (ok && latest.digest)
        status_.Update([&](firmware::FirmwareStatusFields& f) {
            // Path, version and digest are written in one update, so a reader does not meet a new
            // path with an old digest.
            f.m_strLatestPath = latest.path;
            f.m_anLatestVersion = latest.version;
            f.m_latestDigest = *latest.digest;
        });
    // The lines are made for each language, so a later change of the UI language finds its text
    // ready. After success the line depends on the offer: progress when the update follows by
    // itself, otherwise a request to press the button.
    for (int l = 0; l < text::kLanguageCount; ++l) {
        std::string& line = state_.m_strStatus[static_cast<std::size_t>(l)];
        if (!ok) {
            const std::string reason = result == net::kDownloadFileNotCreated ? text::GetTextCannotOpenFile(l)
                                                                              : text::GetTextCannotConnectToServer(l);
            line = text::GetTextFailedToDownloadLatest(l) + ". " + reason;
        } else if (m_bNewFirmwareAccepted) {
            line = text::GetStatusInProgress(state_.m_nPage, state_.m_nUsbProductId, l);
        } else {
            line = text::FormatTextPressUpdateButton(l);
        }
    }
    if (ok) host_.ShowFirmwarePath(status_.Snapshot().m_strPath);
    // The idle state is set before the action command is posted below, so the update does not meet
    // a window still marked busy by this download.
    status_.SetState(firmware::kStateIdle);
    state_.m_bBusy = 0;
    window_.RefreshControls();
    host_.UpdateControlTexts();
    window_.ShowStatus(state_.m_strStatus[static_cast<std::size_t>(std::clamp(state_.m_nLanguage, 0,
                                                                              text::kLanguageCount - 1))],
                       !ok);
    // The update starts only from firmware that arrived whole; after a failure the offer is dropped.
    if (ok && m_bNewFirmwareAccepted) window_.PostCommand(kCommandAction);
    if (!ok) m_bNewFirmwareAccepted = false;
}

}  // namespace zt::app
