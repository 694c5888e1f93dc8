// The restore page's server work against the loopback HTTPS server: the archive, the revision list, the download
// of the backed-up firmware and the hand-over to the update, and every way they fail.
#include <gtest/gtest.h>

#include "core/app/firmware_restore.h"
#include "core/device/setting_pages.h"
#include "core/firmware/settings_archive.h"
#include "core/support/files.h"
#include "core/text/firmware_texts.h"
#include "core/text/status_texts.h"
#include "core/text/update_texts.h"
#include "sim/sim_platform.h"
#include "tests/support/https_fixture.h"
#include "tests/support/recording_main_window.h"
#include "tests/support/temp_dir.h"

// Its own namespace: the test files of this folder compile as one unit.
namespace test_firmware_restore {

using namespace zt;
using test::filesIn;
namespace fs = std::filesystem;

namespace {

constexpr int kGerman = 2;
constexpr int kProduct = 0x4D10;  // file identifier QELVO
const std::string kContainer(64 * 1024, 'F');

// Stands in for the restore page. The code under test writes the language list here and reads it
// back through LanguageCount and SelectedLanguage, so a test plays the user by changing selected
// between two calls.
class RecordingPage final : public app::IRestorePageHost {
  public:
    std::vector<std::string> languages;
    int selected = -1;
    int pageUpdates = 0;
    int handOvers = 0;

    void SetLanguageList(const std::vector<std::string>& names, int sel) override {
        languages = names;
        // An empty list has no selection whatever sel says, which keeps -1 as the one sign of
        // "nothing chosen".
        selected = names.empty() ? -1 : sel;
    }
    int LanguageCount() const override { return static_cast<int>(languages.size()); }
    int SelectedLanguage() const override { return selected; }
    void UpdatePage() override { ++pageUpdates; }
    // Counts and starts no update, so whatever state the restore leaves at the hand-over stays in
    // place for the test to check.
    void HandOverToUpdate() override { ++handOvers; }
};

// Builds the status line expected after a failure: the page's failure text, ". ", then the reason.
// The reason comes as a function so that both halves are made in the same language.
std::string failure(std::string (*reason)(int), int language = 0) {
    return text::GetStatusFailure(app::kRestorePage, 0, language) + ". " + reason(language);
}

// Tests with a table of cases call SetUp and TearDown themselves for each case, on top of the
// calls GoogleTest makes. Both must therefore bear being run twice in a row, and SetUp has to
// renew whatever a case may have changed.
class FirmwareRestoreTest : public test::HttpsFixture {
  protected:
    void SetUp() override {
        // The restore object works on references to the state, window, page and client that are
        // replaced below, so it has to go before they do.
        restore_.reset();
        HttpsFixture::SetUp();
        client_ = std::make_unique<platform::CurlHttpsClient>(options());
        data_ = std::make_unique<test::TempDir>();
        state_ = std::make_unique<app::TovixState>();
        state_->m_nPage = app::kRestorePage;
        state_->m_nProductId = kProduct;
        state_->m_eFmRadioState = device::FmRadioState::kShown;
        state_->m_bBusy = 1;  // as entering the page leaves it
        window_ = std::make_unique<test::QueueingMainWindow>();
        page_ = std::make_unique<RecordingPage>();
        backup_ = {};
        status_ = std::make_unique<firmware::CFirmwareStatus>();
        status_->Reset(firmware::StatusReset::kRestore);
        archiveRead_ = available_ = count_ = sel_ = 0;
        kinds_ = {};
        // The archive the tests write is of firmware 1.2, so the second line must be picked; the
        // older first line would show up as a request for fw/old.img.
        list("QELVO:v1.1:fw/old.img\nQELVO:v1.2:fw/QELVO v1.2.img\n");
        // The list names the file with a space, the request carries it as %20. The scripted path
        // has to be the encoded form, or the download would not find its answer.
        server_->script("/zarnvessil/fw/QELVO%20v1.2.img", {200, kContainer, {}, true, {}, {}});
    }
    void TearDown() override {
        restore_.reset();
        HttpsFixture::TearDown();
    }
    // Called again after SetUp, it replaces the default list: the tests rely on the latest answer
    // scripted for a path being the one served.
    void list(const std::string& text) { server_->script("/zarnvessil/Revisions", {200, text, {}, true, {}, {}}); }
    fs::path dataFolder() const { return data_->path() / "IMG"; }
    // The local name is the product's identifier plus .img, not the server's file name: "fw/QELVO
    // v1.2.img" arrives as "QELVO.img".
    fs::path container() const { return dataFolder() / "QELVO.img"; }
    // The archive an update of a unit on firmware 1.2 left.
    void archive(int major = 1, int minor = 2) {
        // A failing ASSERT leaves only this helper; the test that called it runs on with the
        // failure recorded.
        ASSERT_TRUE(support::ensureFolder(dataFolder()));
        device::CDeviceData d;
        d.m_nProductId = kProduct;
        d.m_nFwMajor = major;
        d.m_nFwMinor = minor;
        // A marker: the first test looks for this value in backup_ to see that the archived
        // settings were really read.
        d.m_nHandsfreeVOX = 1;
        ASSERT_TRUE(firmware::WriteSettingsArchive(dataFolder(), kProduct, d, 1700000000));
    }
    // Built on first use, so a test can first prepare the archive, the state and the server's
    // answers. The fields are handed over as references, which is why the tests can read results
    // straight from the fixture's members.
    app::FirmwareRestore& restore() {
        if (!restore_) {
            net::ServerAccess server{*client_, net::ServerHostsFromSettings(support::ProgramSettings::defaults()), {}};
            app::RestorePageFields fields{backup_, *status_, archiveRead_, available_, count_, kinds_, sel_};
            restore_ = std::make_unique<app::FirmwareRestore>(*state_, *window_, *page_, fields, std::move(server),
                                                              sim_.timeZone(), dataFolder());
        }
        return *restore_;
    }
    // Timer 202: with an archive the list is fetched on the worker, and its answer arrives as a posted call.
    void runLoad(int bRefreshStatus = 1) {
        restore().OnLoadTimer(bRefreshStatus);
        // Without an archive nothing is fetched and the load ends inside OnLoadTimer, so there is
        // no worker to wait for. The checks after this block hold on both ways.
        if (restore().working()) {
            EXPECT_EQ(state_->m_bBusy, 1);
            restore().WaitForWorker();
            // Waiting for the worker does not handle its answer. The answer is queued in the
            // window and takes effect here, on the test's thread, which is why busy is still 1
            // just before.
            EXPECT_EQ(window_->runPosted(), 1);
        }
        EXPECT_FALSE(restore().working());
        EXPECT_EQ(state_->m_bBusy, 0);
        // Set even when no archive was found: it says that the reading was done, not that it
        // succeeded. available_ tells the success.
        EXPECT_EQ(archiveRead_, 1);
    }
    // ACTION to the download's answer.
    void runRestore() {
        restore().StartRestore();
        // Returns without a failure when nothing was started, so callers have to check hand-overs
        // or requests themselves. Busy is not checked at the end either, since it stays 1 after a
        // success and falls to 0 after a failure.
        if (!restore().working()) return;
        EXPECT_EQ(state_->m_bBusy, 1);
        restore().WaitForWorker();
        EXPECT_EQ(window_->runPosted(), 1);
    }

    sim::SimPlatform sim_;
    std::unique_ptr<platform::CurlHttpsClient> client_;
    std::unique_ptr<test::TempDir> data_;
    std::unique_ptr<app::TovixState> state_;
    std::unique_ptr<test::QueueingMainWindow> window_;
    std::unique_ptr<RecordingPage> page_;
    device::CDeviceData backup_;
    std::unique_ptr<firmware::CFirmwareStatus> status_;
    int archiveRead_ = 0, available_ = 0, count_ = 0, sel_ = 0;
    device::SettingPageKinds kinds_{};
    // Declared last so that it is destroyed first, before the objects it refers to.
    std::unique_ptr<app::FirmwareRestore> restore_;
};

}  // namespace

TEST_F(FirmwareRestoreTest, TheBackedUpFirmwareIsFoundDownloadedIntoTheDataFolderAndHandedToTheUpdate) {
    archive();
    // Taken before the restore, because the download goes into the folder that holds the archive;
    // the comparison at the end shows that the archive came through unchanged.
    const std::string archiveBytes = support::readWholeFile(dataFolder() / "QELVO.qovtzarch").value_or("");
    state_->m_nLanguage = kGerman;
    runLoad();
    EXPECT_EQ(available_, 1);
    EXPECT_EQ(status_->Snapshot().m_bRestoreReady, 1);
    EXPECT_EQ(backup_.m_nHandsfreeVOX, 1);
    EXPECT_EQ(status_->Snapshot().m_strServerFile, "fw/QELVO v1.2.img");
    // A line with three fields, such as "QELVO:v1.2:fw/QELVO v1.2.img", names no language, so
    // there is nothing to choose from and the file is used directly.
    EXPECT_TRUE(page_->languages.empty());
    EXPECT_EQ(window_->statuses.back(), std::pair(text::FormatTextPressRestoreButton(kGerman), false));
    int count = 0, sel = 0;
    device::SettingPageKinds kinds{};
    // The expected pages are worked out for the archived version 1.2, not written down as numbers,
    // so the test follows a change of the page table.
    device::GetSettingPages(kProduct, 1, 2, count, kinds, sel, device::FmRadioState::kShown);
    EXPECT_EQ(count_, count);
    EXPECT_EQ(kinds_, kinds);
    EXPECT_GT(page_->pageUpdates, 0);

    runRestore();
    EXPECT_EQ(page_->handOvers, 1);
    EXPECT_EQ(state_->m_bBusy, 1) << "the update's progress tick ends the operation";
    EXPECT_EQ(support::readWholeFile(container()).value_or(""), kContainer);
    // The record now points at the local copy, which is the file the update is to read.
    EXPECT_EQ(status_->Snapshot().m_strPath, container().string());
    EXPECT_EQ(status_->Snapshot().m_nState, firmware::kStateDownloading);
    EXPECT_EQ(window_->statuses.back(), std::pair(text::GetStatusInProgress(app::kRestorePage, 0, kGerman) + " " +
                                                      text::GetTextAboutToDownloadBackup(kGerman),
                                                  false));
    // Exactly two names: a temporary file left behind by the download would show up here.
    EXPECT_EQ(filesIn(dataFolder()), (std::vector<std::string>{"QELVO.img", "QELVO.qovtzarch"}));
    EXPECT_EQ(support::readWholeFile(dataFolder() / "QELVO.qovtzarch").value_or(""), archiveBytes);
    const auto requests = server_->requests();
    ASSERT_EQ(requests.size(), 2u);
    // The blank at the end of the prefix closes the path, so a longer path that starts the same
    // would not pass.
    EXPECT_TRUE(requests[0].starts_with("GET /zarnvessil/Revisions ")) << requests[0];
    EXPECT_TRUE(requests[1].starts_with("GET /zarnvessil/fw/QELVO%20v1.2.img ")) << requests[1];
}

TEST_F(FirmwareRestoreTest, TheChosenLanguageIsDownloadedAndKept) {
    list("QELVO:v1.2:English:en.img\nQELVO:v1.2:French:fr.img\nQELVO:v1.2:German:de.img\n");
    server_->script("/zarnvessil/fr.img", {200, kContainer, {}, true, {}, {}});
    // With apply at 0 the stored language decides: French, position 1. With apply at 1 the UI
    // language goes first: German, position 2. UI language 3 is not on the list, so the stored one
    // is used again, and "french" finds "French" whatever its case.
    struct Case {
        int apply, uiLanguage;
        const char* stored;
        int preselected;
    } cases[] = {{0, kGerman, "French", 1}, {1, kGerman, "French", 2}, {1, 3, "french", 1}};
    for (const auto& c : cases) {
        SetUp();
        list("QELVO:v1.2:English:en.img\nQELVO:v1.2:French:fr.img\nQELVO:v1.2:German:de.img\n");
        server_->script("/zarnvessil/fr.img", {200, kContainer, {}, true, {}, {}});
        archive();
        state_->m_bApplyToFirmwareLanguage = c.apply;
        state_->m_nLanguage = c.uiLanguage;
        state_->m_strFirmwareLanguage = c.stored;
        runLoad();
        EXPECT_EQ(page_->languages.size(), 3u);
        EXPECT_EQ(page_->selected, c.preselected) << c.stored;
        EXPECT_EQ(window_->statuses.back(), std::pair(text::FormatTextAfterVoicePromptLanguage(c.uiLanguage), false));
        // The user picks French.
        page_->selected = 1;
        // Changed to a language that is not the selected one, so that "French" afterwards can only
        // come from the choice made on the page.
        state_->m_strFirmwareLanguage = "English";
        runRestore();
        EXPECT_EQ(page_->handOvers, 1);
        EXPECT_EQ(state_->m_strFirmwareLanguage, "French");
        EXPECT_TRUE(server_->requests().back().starts_with("GET /zarnvessil/fr.img ")) << server_->requests().back();
        TearDown();
    }
}

TEST_F(FirmwareRestoreTest, NoArchiveOrNoRevisionOffersNothing) {
    const std::string ok = "QELVO:v1.2:fw/QELVO v1.2.img\n";
    // Two kinds of failure are told apart. A list that did not arrive whole, or arrived empty,
    // gives "cannot connect": the valid text has 29 bytes, but one case announces 4000 and another
    // stops after 5. A list that arrived without a usable line gives "no backup firmware on the
    // server". The last case shows that the version must match exactly: for an archive of 1.2
    // neither 1.3 nor 1.1 will do.
    struct Case {
        const char* name;
        bool archive;
        std::optional<sim::ScriptedAnswer> list;
        std::string status;
        std::size_t requests;
    } cases[] = {
        {"no archive", false, std::nullopt, failure(text::GetTextNoBackupFirmware), 0},
        {"not on the server", true, sim::ScriptedAnswer{404, "", {}, true, {}, {}},
         failure(text::GetTextCannotConnectToServer), 1},
        {"empty", true, sim::ScriptedAnswer{200, "", {}, true, {}, {}}, failure(text::GetTextCannotConnectToServer), 1},
        {"stalls", true, sim::ScriptedAnswer{200, ok, {}, true, {}, std::size_t{5}},
         failure(text::GetTextCannotConnectToServer), 1},
        {"cut short", true, sim::ScriptedAnswer{200, ok, 4000, true, {}, {}},
         failure(text::GetTextCannotConnectToServer), 1},
        {"oversized", true,
         sim::ScriptedAnswer{200, std::string(net::kMaxMemoryDownloadBytes + 1, '\n'), {}, true, {}, {}},
         failure(text::GetTextCannotConnectToServer), 1},
        {"malformed", true, sim::ScriptedAnswer{200, std::string("\xff\x00QELVO:v1.2:f.img\n", 20), {}, true, {}, {}},
         failure(text::GetTextNoBackupFirmwareOnServer), 1},
        {"hostile paths only", true,
         sim::ScriptedAnswer{
             200, "QELVO:v1.2:../../x.img\nQELVO:v1.2:https://elsewhere.example/x.img\n", {}, true, {}, {}},
         failure(text::GetTextNoBackupFirmwareOnServer), 1},
        {"only other versions", true,
         sim::ScriptedAnswer{200, "QELVO:v1.3:a.img\nQELVO:v1.1:English:b.img\n", {}, true, {}, {}},
         failure(text::GetTextNoBackupFirmwareOnServer), 1},
    };
    for (const auto& c : cases) {
        SetUp();
        if (c.archive) archive();
        if (c.list) server_->script("/zarnvessil/Revisions", *c.list);
        runLoad();
        EXPECT_EQ(available_, 0) << c.name;
        EXPECT_EQ(status_->Snapshot().m_bRestoreReady, 0) << c.name;
        EXPECT_EQ(window_->statuses.back(), std::pair(c.status, true)) << c.name;
        // Zero requests without an archive: the server is not asked before there is a version to
        // look for.
        EXPECT_EQ(server_->requests().size(), c.requests) << c.name;
        // ACTION does nothing without a revision.
        runRestore();
        EXPECT_EQ(server_->requests().size(), c.requests) << c.name;
        EXPECT_EQ(page_->handOvers, 0) << c.name;
        EXPECT_FALSE(fs::exists(container())) << c.name;
        TearDown();
    }
}

TEST_F(FirmwareRestoreTest, AFailedDownloadSaysWhyFreesTheWindowAndKeepsTheEarlierFile) {
    // A case without an answer keeps the good one from SetUp, so its failure comes from the
    // blocked target alone.
    struct Case {
        const char* name;
        std::optional<sim::ScriptedAnswer> answer;
        bool blockTarget;
        std::string status;
    } cases[] = {
        {"not on the server", sim::ScriptedAnswer{404, "", {}, true, {}, {}}, false,
         failure(text::GetTextCannotConnectToServer)},
        {"stalls", sim::ScriptedAnswer{200, kContainer, {}, true, {}, std::size_t{100}}, false,
         failure(text::GetTextCannotConnectToServer)},
        {"cut short", sim::ScriptedAnswer{200, kContainer, kContainer.size() * 2, true, {}, {}}, false,
         failure(text::GetTextCannotConnectToServer)},
        {"empty", sim::ScriptedAnswer{200, "", {}, true, {}, {}}, false,
         failure(text::GetTextCannotConnectToServer)},
        {"larger than any reader takes",
         sim::ScriptedAnswer{200, std::string(support::kMaxFirmwareFileSize + 1, 'F'), {}, true, {}, {}}, false,
         failure(text::GetTextCannotConnectToServer)},
        {"file cannot be made", std::nullopt, true, failure(text::GetTextCannotOpenFile)},
    };
    for (const auto& c : cases) {
        SetUp();
        archive();
        if (c.answer) server_->script("/zarnvessil/fw/QELVO%20v1.2.img", *c.answer);
        // A directory at the container's path cannot be replaced by a file, which makes the local
        // side fail while the server answers well.
        if (c.blockTarget) ASSERT_TRUE(fs::create_directory(container()));
        else ASSERT_TRUE(support::writeFileAtomically(container(), "earlier"));
        runLoad();
        // Without an offer the restore would not start, and the checks below would be judging a
        // download that was never tried.
        ASSERT_EQ(available_, 1) << c.name;
        runRestore();
        EXPECT_EQ(page_->handOvers, 0) << c.name;
        EXPECT_EQ(state_->m_bBusy, 0) << c.name;
        EXPECT_EQ(window_->statuses.back(), std::pair(c.status, true)) << c.name;
        if (!c.blockTarget) {
            EXPECT_EQ(support::readWholeFile(container()).value_or(""), "earlier") << c.name;
        }
        // The same two names fit both set-ups, since the blocking directory is listed as QELVO.img
        // too. A partial download would add a third.
        EXPECT_EQ(filesIn(dataFolder()), (std::vector<std::string>{"QELVO.img", "QELVO.qovtzarch"})) << c.name;
        // ACTION may be pressed again.
        EXPECT_EQ(available_, 1) << c.name;
        TearDown();
    }
}

// A language change empties the list and reads it again: until then the window is busy and ACTION takes nothing
// from the emptied list, and a list without a selection starts nothing either.
TEST_F(FirmwareRestoreTest, ARestoreNeverStartsWithoutAChosenFile) {
    list("QELVO:v1.2:English:en.img\nQELVO:v1.2:French:fr.img\n");
    archive();
    runLoad();
    ASSERT_EQ(page_->languages.size(), 2u);
    restore().PrepareReload();
    EXPECT_EQ(state_->m_bBusy, 1);
    EXPECT_EQ(available_, 0);
    EXPECT_TRUE(page_->languages.empty());
    restore().StartRestore();
    EXPECT_FALSE(restore().working());
    runLoad();
    ASSERT_EQ(page_->languages.size(), 2u);
    // The list is filled and a revision is available, so the missing selection alone has to stop
    // the restore.
    page_->selected = -1;
    restore().StartRestore();
    EXPECT_FALSE(restore().working());
    // Both requests are list fetches, one per load; no firmware file was asked for.
    EXPECT_EQ(server_->requests().size(), 2u);
    EXPECT_EQ(status_->Snapshot().m_nState, firmware::kStateIdle);
}

// The page goes while a request runs: the worker is cancelled and joined, and its answer is never handled.
TEST_F(FirmwareRestoreTest, GoingWhileTheListIsFetchedJoinsTheWorker) {
    archive();
    // The answer stops after three bytes, so the request is still under way when the page goes.
    server_->script("/zarnvessil/Revisions", {200, "QELVO:v1.2:a.img\n", {}, true, {}, std::size_t{3}});
    restore().OnLoadTimer(1);
    ASSERT_TRUE(restore().working());
    restore_.reset();
    // One posted call is still in the queue and runs after its owner has gone. It must do nothing:
    // no page update, and busy stays as the start of the load left it.
    EXPECT_EQ(window_->runPosted(), 1);
    EXPECT_EQ(page_->pageUpdates, 0);
    EXPECT_EQ(state_->m_bBusy, 1);
}

}  // namespace test_firmware_restore
