// The firmware update page's server work against the loopback HTTPS server: the firmware list check, the offer,
// the save dialog, the latest-firmware download and its outcome.
#include <gtest/gtest.h>

#include "core/app/firmware_server_check.h"
#include "core/support/files.h"
#include "core/support/md5.h"
#include "core/support/thread.h"
#include "core/text/firmware_texts.h"
#include "core/text/update_texts.h"
#include "sim/sim_platform.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/gate.h"
#include "tests/support/https_fixture.h"
#include "tests/support/recording_main_window.h"
#include "tests/support/temp_dir.h"

// Its own namespace: the test files of this folder compile as one unit.
namespace test_firmware_server_check {

using namespace zt;
using test::filesIn;
namespace fs = std::filesystem;

namespace {

constexpr int kGerman = 2;
const std::string kContainer(64 * 1024, 'F');

// Plays the page and its user: noticeAnswer and savePath are the replies a test sets in advance,
// the rest records what was asked for. Posts and timers are only noted, so the test itself has to
// call OnDownload and OnDownloadTimer, which lets it look at the state between the steps.
class RecordingPage final : public app::IFirmwarePageHost {
  public:
    std::vector<std::string> languages;
    int selected = -1;
    int noticeAnswer = app::IDOK;
    int notices = 0;
    int downloadPosts = 0;
    // No value stands for a cancelled save dialog.
    std::optional<std::string> savePath;
    std::vector<app::SaveFileRequest> saveRequests;
    bool downloadTimer = false;
    std::string shownPath;
    int textUpdates = 0;

    void SetLanguageList(const std::vector<std::string>& names, int sel) override {
        languages = names;
        selected = names.empty() ? -1 : sel;
    }
    int SelectedLanguage() const override { return selected; }
    int ShowNewFirmwareNotice() override {
        ++notices;
        return noticeAnswer;
    }
    void PostDownloadCommand() override { ++downloadPosts; }
    std::optional<std::string> AskSavePath(const app::SaveFileRequest& request) override {
        saveRequests.push_back(request);
        return savePath;
    }
    void StartDownloadTimer() override { downloadTimer = true; }
    void ShowFirmwarePath(const std::string& path) override { shownPath = path; }
    void UpdateControlTexts() override { ++textUpdates; }
};

// Passes requests to the loopback client until held: then a request waits inside the client until released,
// whatever its cancel flag says, as one of libcurl does in a name lookup that a silent name server keeps waiting.
class HoldingHttpsClient final : public platform::IHttpsClient {
  public:
    explicit HoldingHttpsClient(platform::IHttpsClient& inner) : inner_(inner) {}
    // Atomic because the test's thread sets it while a worker may read it. It is read once at the
    // start of a request, so a request already passed on is not held any more.
    std::atomic<bool> hold{false};
    test::Gate gate;
    platform::HttpsResult get(const platform::HttpsRequest& request) override {
        if (!hold) return inner_.get(request);
        gate.wait();
        // A held request never reaches the server; once released it ends as cancelled, whether or
        // not anyone cancelled it.
        platform::HttpsResult result;
        result.error = platform::HttpsError::Cancelled;
        return result;
    }

  private:
    // Not owned: the inner client has to outlive this one, so the fixture declares client_ before
    // holding_.
    platform::IHttpsClient& inner_;
};

// Joins the check to a real HTTPS client, a recording page and window and a simulated DFU side.
// sim_ is the one member that SetUp does not renew, so units plugged in by one case are still
// there in the next.
class FirmwareServerCheckTest : public test::HttpsFixture {
  protected:
    void SetUp() override {
        // Goes first because the check works on references to the objects replaced below.
        check_.reset();
        HttpsFixture::SetUp();
        client_ = std::make_unique<platform::CurlHttpsClient>(options());
        holding_ = std::make_unique<HoldingHttpsClient>(*client_);
        data_ = std::make_unique<test::TempDir>();
        state_ = std::make_unique<app::TovixState>();
        state_->m_nPage = app::kFirmwareUpdatePage;
        state_->m_nProductId = 0x4D10;
        state_->m_data.m_nProductId = 0x4D10;
        state_->m_data.m_nFwMajor = 1;
        // The unit starts on 1.1 and the default list offers 1.2, so a check in a test that
        // changes nothing finds newer firmware.
        state_->m_data.m_nFwMinor = 1;
        window_ = std::make_unique<test::QueueingMainWindow>();
        page_ = std::make_unique<RecordingPage>();
        page_->savePath = (dataFolder() / "QELVO v1.2.img").string();
        status_ = std::make_unique<firmware::CFirmwareStatus>();
        status_->Reset(firmware::StatusReset::kServerCheck);
        list("QELVO:v1.2:fw/QELVO v1.2.img\n");
        server_->script("/zarnvessil/fw/QELVO%20v1.2.img", {200, kContainer, {}, true, {}, {}});
    }
    void TearDown() override {
        check_.reset();
        HttpsFixture::TearDown();
    }
    void list(const std::string& text) { server_->script("/zarnvessil/Firmware", {200, text, {}, true, {}, {}}); }
    fs::path dataFolder() const { return data_->path() / "IMG"; }
    app::FirmwareServerCheck& check() {
        if (!check_) {
            // Requests go through the holding client, which passes them straight on until a test
            // sets hold.
            net::ServerAccess server{*holding_, net::ServerHostsFromSettings(support::ProgramSettings::defaults()), {}};
            // Made on first use, after the test has prepared its state. The number 0x0A12 is also
            // the first one given to addUnit in the address range test, so that the check can find
            // the unit plugged in there.
            check_ = std::make_unique<app::FirmwareServerCheck>(*state_, *window_, *page_, *status_,
                                                                std::move(server), sim_.timeZone(), sim_.dfu(),
                                                                0x0A12, dataFolder());
        }
        return *check_;
    }
    // Timer 201: the list is fetched on the worker; its answer arrives as a posted call.
    void runCheck() {
        check().OnCheckTimer();
        // The check has no way around the server, so here, other than in a load without an
        // archive, a worker must be running after the timer.
        EXPECT_EQ(state_->m_bBusy, 1);
        EXPECT_TRUE(check().working());
        check().WaitForWorker();
        EXPECT_EQ(window_->runPosted(), 1);
        EXPECT_FALSE(check().working());
        EXPECT_EQ(state_->m_bBusy, 0);
    }
    // Button 1031, then timer 206 to the end of the download.
    void runDownload() {
        check().OnDownload();
        // With the save dialog cancelled no timer was asked for, and there is no download to wait
        // for.
        if (!page_->downloadTimer) return;
        check().OnDownloadTimer();
        check().WaitForWorker();
        EXPECT_EQ(window_->runPosted(), 1);
        // Busy ends with the download on success as well as on failure; an update that follows is
        // started by a separate posted command.
        EXPECT_EQ(state_->m_bBusy, 0);
    }
    // Major, minor, type and build of the offer. Four zeros mean that the server offers nothing.
    std::array<int, 4> version() const {
        const auto f = status_->Snapshot();
        return {f.m_nMajor, f.m_nMinor, f.m_nType, f.m_nBuild};
    }

    sim::SimPlatform sim_;
    std::unique_ptr<platform::CurlHttpsClient> client_;
    std::unique_ptr<HoldingHttpsClient> holding_;
    std::unique_ptr<test::TempDir> data_;
    std::unique_ptr<app::TovixState> state_;
    std::unique_ptr<test::QueueingMainWindow> window_;
    std::unique_ptr<RecordingPage> page_;
    std::unique_ptr<firmware::CFirmwareStatus> status_;
    std::unique_ptr<app::FirmwareServerCheck> check_;
};

}  // namespace

TEST_F(FirmwareServerCheckTest, NewerFirmwareIsOfferedDownloadedIntoTheDataFolderAndStarted) {
    state_->m_nLanguage = kGerman;
    runCheck();
    EXPECT_EQ(version(), (std::array{1, 2, 0, 0}));
    EXPECT_EQ(status_->Snapshot().m_strServerFile, "fw/QELVO v1.2.img");
    EXPECT_EQ(page_->notices, 1);
    // An accepted notice does not download by itself: it posts the command, and the record stays
    // idle until that command arrives. The test plays the command by calling OnDownload below.
    EXPECT_EQ(page_->downloadPosts, 1);
    EXPECT_TRUE(check().m_bNewFirmwareAccepted);
    EXPECT_EQ(status_->Snapshot().m_nState, firmware::kStateIdle);

    check().OnDownload();
    ASSERT_EQ(page_->saveRequests.size(), 1u);
    // The save name is the file's last segment; the first folder is the data folder, made for it.
    EXPECT_EQ(page_->saveRequests[0].defaultName, "QELVO v1.2.img");
    // Joining an empty name adds the closing separator, the form in which the dialog gets its
    // first folder.
    EXPECT_EQ(page_->saveRequests[0].initialFolder, (dataFolder() / "").string());
    EXPECT_EQ(page_->saveRequests[0].filterDescription, text::GetTextFirmwareFiles(kGerman));
    EXPECT_EQ(page_->saveRequests[0].filterPattern, "*.img *.IMG *.dfu *.DFU");
    EXPECT_TRUE(fs::is_directory(dataFolder()));
    EXPECT_EQ(state_->m_bBusy, 1);
    EXPECT_EQ(status_->Snapshot().m_nState, firmware::kStateDownloading);
    EXPECT_EQ(window_->statuses.back(),
              std::pair(text::GetStatusInProgress(3, 0, kGerman) + " " + text::GetTextAboutToDownloadLatest(kGerman),
                        false));
    // Busy, the state and the status text are already set here, yet no request has gone out: the
    // download waits for the timer.
    ASSERT_TRUE(page_->downloadTimer);
    EXPECT_TRUE(window_->postedCommands.empty());

    check().OnDownloadTimer();
    check().WaitForWorker();
    EXPECT_TRUE(window_->postedCommands.empty()) << "ACTION waits for the download's answer";
    EXPECT_EQ(window_->runPosted(), 1);
    EXPECT_EQ(support::readWholeFile(*page_->savePath).value_or(""), kContainer);
    // One name in the folder: the download left no temporary file beside the saved one.
    EXPECT_EQ(filesIn(dataFolder()), std::vector<std::string>{"QELVO v1.2.img"});
    EXPECT_EQ(page_->shownPath, *page_->savePath);
    // ACTION is posted because the notice was accepted; a download started by hand ends without
    // it.
    EXPECT_EQ(window_->postedCommands, std::vector<int>{app::kCommandAction});
    EXPECT_EQ(window_->statuses.back(), std::pair(text::GetStatusInProgress(3, 0, kGerman), false));
    // The folder of the chosen file is remembered, with its closing separator.
    EXPECT_EQ(state_->m_strCurrentPath, (dataFolder() / "").string());
    const auto requests = server_->requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(requests[1].starts_with("GET /zarnvessil/fw/QELVO%20v1.2.img ")) << requests[1];
}

TEST_F(FirmwareServerCheckTest, AListThatFailsOffersNothing) {
    // Some of these answers break off in transfer and some arrive without a usable line. In "not
    // naming the product" the line "QELVO:12" is a build number with no version beside it, and
    // that alone makes no offer: the build stays 0 too.
    struct Case {
        const char* name;
        sim::ScriptedAnswer answer;
    } cases[] = {
        {"not on the server", {404, "", {}, true, {}, {}}},
        {"empty", {200, "", {}, true, {}, {}}},
        {"stalls", {200, "QELVO:v1.2:fw/QELVO v1.2.img\n", {}, true, {}, std::size_t{5}}},
        {"cut short", {200, "QELVO:v1.2:fw/QELVO v1.2.img\n", 4000, true, {}, {}}},
        {"malformed", {200, std::string("\xff\x00QELVO:v1.2:f.img\n", 20), {}, true, {}, {}}},
        {"not naming the product", {200, "OTHER:v9.9:o.img\nQELVO\nQELVO:12\n", {}, true, {}, {}}},
        {"an unsafe file only", {200, "QELVO:v1.2:../../etc/x.img\n", {}, true, {}, {}}},
        {"oversized", {200, std::string(net::kMaxMemoryDownloadBytes + 1, '\n'), {}, true, {}, {}}},
    };
    for (const auto& c : cases) {
        SetUp();
        server_->script("/zarnvessil/Firmware", c.answer);
        runCheck();
        EXPECT_EQ(version(), (std::array{0, 0, 0, 0})) << c.name;
        EXPECT_EQ(page_->notices, 0) << c.name;
        EXPECT_FALSE(check().m_bNewFirmwareAccepted) << c.name;
        // The page's texts are refreshed after a failure as well, so it does not go on showing
        // that a check is running.
        EXPECT_GT(page_->textUpdates, 0) << c.name;
        EXPECT_TRUE(filesIn(dataFolder()).empty()) << c.name;
        TearDown();
    }
}

TEST_F(FirmwareServerCheckTest, AFailedDownloadSaysWhyLeavesNoFileAndDoesNotStartTheUpdate) {
    const auto failed = [](std::string (*reason)(int)) {
        return text::GetTextFailedToDownloadLatest(0) + ". " + reason(0);
    };
    // A case without an answer downloads well and fails at the save name instead: the check makes
    // the data folder but not the folder "gone" inside it.
    struct Case {
        const char* name;
        std::optional<sim::ScriptedAnswer> answer;
        const char* saveName;
        std::string status;
    } cases[] = {
        {"not on the server", sim::ScriptedAnswer{404, "", {}, true, {}, {}}, "QELVO v1.2.img",
         failed(text::GetTextCannotConnectToServer)},
        {"stalls", sim::ScriptedAnswer{200, kContainer, {}, true, {}, std::size_t{100}}, "QELVO v1.2.img",
         failed(text::GetTextCannotConnectToServer)},
        {"cut short", sim::ScriptedAnswer{200, kContainer, kContainer.size() * 2, true, {}, {}}, "QELVO v1.2.img",
         failed(text::GetTextCannotConnectToServer)},
        {"empty", sim::ScriptedAnswer{200, "", {}, true, {}, {}}, "QELVO v1.2.img",
         failed(text::GetTextCannotConnectToServer)},
        {"larger than any reader takes",
         sim::ScriptedAnswer{200, std::string(support::kMaxFirmwareFileSize + 1, 'F'), {}, true, {}, {}},
         "QELVO v1.2.img", failed(text::GetTextCannotConnectToServer)},
        {"folder missing", std::nullopt, "gone/QELVO v1.2.img", failed(text::GetTextCannotOpenFile)},
    };
    for (const auto& c : cases) {
        SetUp();
        if (c.answer) server_->script("/zarnvessil/fw/QELVO%20v1.2.img", *c.answer);
        // Worked out after SetUp, since each round has a new temporary folder.
        page_->savePath = (dataFolder() / c.saveName).string();
        runCheck();
        // The offer must have been accepted first, or finding the flag cleared after the failure
        // would prove nothing.
        ASSERT_TRUE(check().m_bNewFirmwareAccepted) << c.name;
        runDownload();
        EXPECT_EQ(window_->statuses.back(), std::pair(c.status, true)) << c.name;
        EXPECT_TRUE(window_->postedCommands.empty()) << c.name;
        EXPECT_FALSE(check().m_bNewFirmwareAccepted) << c.name;
        EXPECT_TRUE(page_->shownPath.empty()) << c.name;
        // Covers broken-off transfers too: the bytes that did arrive must not stay behind as a
        // file that looks like firmware.
        EXPECT_TRUE(filesIn(dataFolder()).empty()) << c.name;
        EXPECT_TRUE(status_->Snapshot().m_strLatestPath.empty()) << c.name << ": no file holds the offer";
        TearDown();
    }
}

// An update of the file the latest firmware arrived in, as long as it holds what arrived, is an update to the
// version the server offered it at: the record keeps the file, the version and the digest of what arrived through a
// download that fails, the check run again for the UI language and the page entered again, until the next download
// arrives.
TEST_F(FirmwareServerCheckTest, TheFileDownloadedIsKnownAtTheVersionOfferedUntilAnotherArrives) {
    // Path, version and digest are compared as one value, because they describe the same file and
    // would mislead if just one of them moved on.
    struct Latest {
        std::string path;
        std::array<int, 4> version;
        support::MD5Digest digest;
        bool operator==(const Latest&) const = default;
    };
    const auto latest = [&] {
        const auto f = status_->Snapshot();
        return Latest{f.m_strLatestPath, f.m_anLatestVersion, f.m_latestDigest};
    };
    const auto digest = [](const std::string& bytes) { return support::MD5Of(bytes.data(), bytes.size()); };
    list("QELVO:v1.2:fw/QELVO v1.2.img\nQELVO:7\n");
    runCheck();
    runDownload();
    const Latest downloaded{*page_->savePath, {1, 2, 0, 7}, digest(kContainer)};
    EXPECT_EQ(latest(), downloaded);

    const std::string first = *page_->savePath;
    server_->script("/zarnvessil/fw/QELVO%20v1.2.img", {404, "", {}, true, {}, {}});
    // Another name, so that a record changed too early, before the download succeeded, would show
    // in the path.
    page_->savePath = (dataFolder() / "another.img").string();
    runDownload();
    // Makes sure that this step failed as planned; otherwise an unchanged record below would mean
    // nothing.
    ASSERT_EQ(window_->statuses.back().second, true) << "the second download did not fail";
    EXPECT_EQ(latest(), downloaded);

    state_->m_bApplyToFirmwareLanguage = 1;
    // Clears the offer for the next check but must leave the record of the file already
    // downloaded.
    check().PrepareRecheck();
    EXPECT_EQ(latest(), downloaded);
    // The server moves on to 1.3 while the file on disk is still the one from 1.2, so offer and
    // record now differ on purpose.
    list("QELVO:v1.3:fw/QELVO v1.3.img\n");
    runCheck();
    EXPECT_EQ(latest(), downloaded) << "the file still holds the firmware offered at 1.2.0.7";

    // The page entered again: its record is reset and the check runs again.
    status_->Reset(firmware::StatusReset::kServerCheck);
    EXPECT_EQ(latest(), downloaded);
    runCheck();
    EXPECT_EQ(latest(), downloaded);
    EXPECT_EQ(support::readWholeFile(first).value_or(""), kContainer);

    // The next download that arrives is the latest.
    const std::string newer(32 * 1024, 'G');
    // Other bytes and another length, so the new digest cannot equal the old one by chance.
    server_->script("/zarnvessil/fw/QELVO%20v1.3.img", {200, newer, {}, true, {}, {}});
    runDownload();
    ASSERT_EQ(window_->statuses.back().second, false) << "the third download failed";
    // Saved as another.img, the name set for the failed try. The build is 0 because the new list
    // has no build line.
    EXPECT_EQ(latest(), (Latest{*page_->savePath, {1, 3, 0, 0}, digest(newer)}));
}

// The user saves over a file of the same name: an answer without a body leaves that file as it was.
TEST_F(FirmwareServerCheckTest, AnEmptyDownloadKeepsTheFileAtTheChosenName) {
    server_->script("/zarnvessil/fw/QELVO%20v1.2.img", {200, "", {}, true, {}, {}});
    ASSERT_TRUE(support::ensureFolder(dataFolder()));
    // Puts a file at the chosen name first, so that the test can tell "left as it was" from "not
    // made".
    ASSERT_TRUE(support::writeFileAtomically(*page_->savePath, "earlier"));
    runCheck();
    runDownload();
    EXPECT_EQ(window_->statuses.back().second, true);
    EXPECT_EQ(support::readWholeFile(*page_->savePath).value_or(""), "earlier");
    EXPECT_EQ(filesIn(dataFolder()), std::vector<std::string>{"QELVO v1.2.img"});
    EXPECT_TRUE(window_->postedCommands.empty());
}

TEST_F(FirmwareServerCheckTest, DeclinedNoticeOrCancelledSaveDialogDownloadsNothing) {
    // Declining shows in the counts: the notice came up once, but no download command was posted.
    page_->noticeAnswer = app::IDCANCEL;
    runCheck();
    EXPECT_EQ(page_->notices, 1);
    EXPECT_EQ(page_->downloadPosts, 0);
    EXPECT_FALSE(check().m_bNewFirmwareAccepted);

    // A second scene in the same test: SetUp drops the old check and starts again with a fresh
    // page, whose notice is answered with OK.
    SetUp();
    page_->savePath.reset();
    runCheck();
    check().OnDownload();
    EXPECT_FALSE(page_->downloadTimer);
    // The accepted offer is withdrawn when the dialog is cancelled, so a later download by hand
    // would not start an update by itself.
    EXPECT_FALSE(check().m_bNewFirmwareAccepted);
    EXPECT_EQ(state_->m_bBusy, 0);
    EXPECT_EQ(server_->requests().size(), 1u);

    // A download the user started by hand asks for UPDATE and starts nothing.
    SetUp();
    // The unit now has the version on offer, 1.2, so no notice comes up. The file can still be
    // downloaded by hand.
    state_->m_data.m_nFwMinor = 2;
    runCheck();
    EXPECT_EQ(page_->notices, 0);
    runDownload();
    EXPECT_EQ(window_->statuses.back(), std::pair(text::FormatTextPressUpdateButton(0), false));
    EXPECT_TRUE(window_->postedCommands.empty());
}

TEST_F(FirmwareServerCheckTest, LanguagePreselectionAndTheRecheckAfterALanguageChange) {
    list("QELVO:v1.2:English:en.img\nQELVO:v1.2:French:fr.img\nQELVO:v1.2:German:de.img\n");
    // The UI language counts only with apply at 1 and if the list has it; next comes the stored
    // language. In the last row "Czech" is not on the list, so the first entry is taken.
    struct Case {
        int apply;
        int uiLanguage;
        const char* stored;
        int selected;
        const char* file;
    } cases[] = {
        {1, kGerman, "French", 2, "de.img"},
        {0, kGerman, "French", 1, "fr.img"},
        {1, 3, "french", 1, "fr.img"},  // Italian is not offered: the stored language
        {0, 0, "Czech", 0, "en.img"},
    };
    // No new SetUp here: the same check object runs again and again with only its record reset, so
    // this also shows that an earlier selection does not stick.
    for (const auto& c : cases) {
        state_->m_bApplyToFirmwareLanguage = c.apply;
        state_->m_nLanguage = c.uiLanguage;
        state_->m_strFirmwareLanguage = c.stored;
        status_->Reset(firmware::StatusReset::kServerCheck);
        runCheck();
        EXPECT_EQ(page_->languages.size(), 3u);
        EXPECT_EQ(page_->selected, c.selected) << c.uiLanguage << c.stored;
        // The file must follow the selected language, since the download asks for this name.
        EXPECT_EQ(status_->Snapshot().m_strServerFile, c.file) << c.uiLanguage << c.stored;
    }
    EXPECT_EQ(page_->languages[1], "French");

    // A language change runs the check again: the list is fetched anew, the new language selected, no notice.
    const int notices = page_->notices;
    state_->m_bApplyToFirmwareLanguage = 1;
    state_->m_nLanguage = kGerman;
    check().PrepareRecheck();
    EXPECT_TRUE(page_->languages.empty());
    EXPECT_EQ(version(), (std::array{0, 0, 0, 0}));
    runCheck();
    // Version 1.2 is still newer than the unit's 1.1, so it is the recheck alone that holds the
    // notice back.
    EXPECT_EQ(page_->notices, notices);
    // Language names are shown in the UI language, although the list from the server spells them
    // in English.
    EXPECT_EQ(page_->languages[1], "Französisch");
    EXPECT_EQ(page_->selected, 2);
    // The notice is held back for one run only: the flag is set again afterwards, and the next
    // check shows it.
    EXPECT_TRUE(check().m_bOfferNewFirmware);
    runCheck();
    EXPECT_EQ(page_->notices, notices + 1);
}

TEST_F(FirmwareServerCheckTest, TheAddressRangeUnitGetsItsOwnFirmwareOnlyWhenTheListNamesIt) {
    // Plugs in a unit with the address under key 0x0001, where the check looks it up.
    const auto unit = [&](std::vector<std::uint8_t> address) {
        auto u = sim_.dfu().addUnit(0x0A12, 0x5060);
        u->setKey(0x0001, std::move(address));
    };
    // The unit is on 1.1. In the first row its own line also says 1.1 and is still offered, so
    // inside the range the version need not be newer. Outside it, the ordinary line counts and 1.3
    // is offered. In range without an own line, or with no unit to read an address from, even 1.3
    // is not offered.
    struct Case {
        const char* name;
        std::vector<std::uint8_t> address;  // empty: no unit
        const char* list;
        bool offered;
        std::array<int, 4> version;
    } cases[] = {
        {"in range, own line", {0x33, 0, 0, 0x30, 0, 0, 0, 0}, "DREVLO:v1.3:d.img\nJes-Kal_DREVLO:v1.1:j.img\n", true,
         {1, 1, 0, 0}},
        {"in range, not on the list", {0x33, 0, 0, 0x30, 0, 0, 0, 0}, "DREVLO:v1.3:d.img\n", false, {0, 0, 0, 0}},
        {"outside the range, newer", {0x11, 0, 0x33, 0x22, 0, 0, 0, 0}, "DREVLO:v1.3:d.img\n", true, {1, 3, 0, 0}},
        {"no unit", {}, "DREVLO:v1.3:d.img\n", false, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SetUp();
        // The simulated units outlast SetUp, so the unit of the case before would otherwise answer
        // for this one.
        for (const auto& u : sim_.dfu().units()) sim_.dfu().unplug(u);
        if (!c.address.empty()) unit(c.address);
        state_->m_nProductId = 0x5060;
        state_->m_data.m_nProductId = 0x5060;
        list(c.list);
        runCheck();
        EXPECT_EQ(page_->notices, c.offered ? 1 : 0) << c.name;
        EXPECT_EQ(version(), c.version) << c.name;
        TearDown();
    }
}

// Closing the page while its request is held (a server or a name server that never answers) never waits for the
// request: Cancel returns while the worker is still inside the client, the worker posts nothing after it, and the
// worker, joined once the window has gone, touches nothing of the check that went meanwhile.
TEST_F(FirmwareServerCheckTest, CancelNeverWaitsForAHeldRequestAndItsWorkerPostsNothingAfter) {
    for (const bool download : {false, true}) {
        SCOPED_TRACE(download ? "the latest firmware's download" : "the server check");
        SetUp();
        // The download needs an offer first, so this check runs before hold is set.
        if (download) {
            runCheck();
            page_->noticeAnswer = app::IDCANCEL;
            check().OnDownload();
            ASSERT_TRUE(page_->downloadTimer);
        }
        holding_->hold = true;
        if (download) check().OnDownloadTimer();
        else check().OnCheckTimer();
        // Cancel must meet a worker that is already inside the client. Called earlier, it could
        // stop the request before it starts, and the test would pass without trying the hard case.
        ASSERT_TRUE(test::WaitUntil([&] { return holding_->gate.reached(); }));
        // Should Cancel wait for the worker, this releases it in the end, so that the test fails instead of hanging.
        std::atomic<bool> releasedByWatchdog{false};
        // Shared between the test's thread and the watchdog, hence atomic.
        std::atomic<bool> cancelled{false};
        std::thread watchdog([&] {
            if (!test::WaitUntil([&] { return cancelled.load(); }, std::chrono::seconds(5))) {
                releasedByWatchdog = true;
                holding_->gate.open();
            }
        });
        check().Cancel();
        // Set before the join, so the watchdog sees it and ends at once and does not use up its
        // five seconds.
        cancelled = true;
        watchdog.join();
        EXPECT_FALSE(releasedByWatchdog);
        // The check goes while its worker is still held, so what the worker does after the gate
        // opens happens without its owner.
        check_.reset();
        holding_->gate.open();
        // One worker is left over when Cancel returned without waiting. Had the watchdog opened
        // the gate, Cancel would have waited for the worker itself and none would be left. Joining
        // here also ends the worker before the next round replaces the client it is using.
        EXPECT_EQ(support::JoinLateThreads(), releasedByWatchdog ? 0 : 1);
        EXPECT_EQ(window_->runPosted(), 0);
        TearDown();
    }
}

}  // namespace test_firmware_server_check
