// The program's own update against the loopback HTTPS server: check, offer, save, download thread, signature
// check, start.
#include <gtest/gtest.h>

#include "tests/support/recording_main_window.h"

#include <chrono>
#include <deque>

#include "app/simulation.h"
#include "core/app/program_update.h"
#include "core/support/files.h"
#include "core/text/update_texts.h"
#include "sim/sim_platform.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/https_fixture.h"
#include "tests/support/signing.h"

// Its own namespace: the test files of this folder compile as one unit.
namespace test_program_update {

using namespace zt;
namespace fs = std::filesystem;

namespace {

using RecordingWindow = test::QueueingMainWindow;

// Stands in for the user interface around the update: it answers the save dialog and the installer
// start from fields the test sets, and records what it was asked to do.
class RecordingHost final : public app::IUpdateHost {
  public:
    // An empty optional plays the user cancelling the save dialog.
    std::optional<std::string> savePath;
    std::vector<app::SaveFileRequest> saveRequests;
    bool timerRunning = false;
    bool startResult = true;
    std::vector<fs::path> started;
    bool closed = false;

    std::optional<std::string> AskSavePath(const app::SaveFileRequest& request) override {
        saveRequests.push_back(request);
        return savePath;
    }
    void StartProgressTimer() override { timerRunning = true; }
    void StopProgressTimer() override { timerRunning = false; }
    void UpdateButtons() override {}
    bool StartInstaller(const fs::path& path) override {
        // The path is recorded before the result is given, so a start that fails is listed in
        // started as well.
        started.push_back(path);
        return startResult;
    }
    void CloseProgram() override { closed = true; }
};

// At 150 KiB, 153600 bytes, the installer is larger than the 102 KiB after which progress is first
// published.
const std::string kInstaller(150 * 1024, 'I');

class ProgramUpdateTest : public test::HttpsFixture {
  protected:
    // Some tests call this again for each case, to put the index, the installer, the signature,
    // the busy flag and the save path back to their defaults. The base must run first, since it
    // provides the folder and the server used below.
    void SetUp() override {
        HttpsFixture::SetUp();
        ASSERT_TRUE(maker_.writePublicKey(dir_->path() / "maker.pem"));
        client_ = std::make_unique<platform::CurlHttpsClient>(options());
        // The program counts as busy while the update is being checked. Tests look for 0
        // afterwards to see that every way out releases it.
        state_.m_bBusy = 1;
        host_.savePath = (out_.path() / "Zarn Setup.exe").string();
        // The first line gives the version and the file name, the second the last part of the
        // version: v4.5 and 2 are offered together as v4.5.2.
        index("ZarnTessivarForWindows:v4.5:Zarn Setup.exe\nZarnTessivarForWindows:2\n");
        server_->script("/zarnvessil/Zarn%20Setup.exe", {200, kInstaller, {}, true, {}, {}});
        // The signature covers the installer's exact bytes and is served at the installer's path
        // with .sig added. A test that changes only the installer's body therefore no longer
        // matches it.
        server_->script("/zarnvessil/Zarn%20Setup.exe.sig", {200, maker_.sign(kInstaller), {}, true, {}, {}});
    }
    void index(const std::string& text) { server_->script("/zarnvessil/x64/Software", {200, text, {}, true, {}, {}}); }
    // key: the public key file; none: the maker's.
    std::unique_ptr<app::ProgramUpdate> make(std::optional<fs::path> key = std::nullopt) {
        // The update uses the fixture's client, state, window and host, so a test can read from
        // them what the update did, even after the update is gone.
        net::ServerAccess server{*client_, net::ServerHostsFromSettings(support::ProgramSettings::defaults()), {}};
        // No key means the maker's key file, whereas an empty path is passed on as it is and
        // stands for a program with no key configured.
        return std::make_unique<app::ProgramUpdate>(state_, window_, host_, std::move(server), timeZone_, out_.path(),
                                                    key.value_or(dir_->path() / "maker.pem"));
    }
    // Timer 101: the check runs on its thread, its answer arrives as a posted call.
    void check(app::ProgramUpdate& update) {
        update.OnCheckTimer();
        EXPECT_TRUE(update.checking());
        // The thread must have finished before the posted calls are run; otherwise the queue could
        // still be empty and the answer would be missed.
        update.WaitForCheckThread();
        EXPECT_EQ(window_.runPosted(), 1);
        EXPECT_FALSE(update.checking());
    }
    // Runs timer 102 to the end of the download.
    void finish(app::ProgramUpdate& update) {
        ASSERT_TRUE(host_.timerRunning);
        // Once the thread has ended, a single tick is enough to see the result, handle it and stop
        // the timer.
        update.WaitForDownloadThread();
        update.OnProgressTimer();
        EXPECT_FALSE(host_.timerRunning);
    }
    std::string lastStatus() const { return window_.statuses.empty() ? "" : window_.statuses.back().first; }
    // The second part of a recorded status tells whether it was shown as an alert.
    bool lastAlert() const { return !window_.statuses.empty() && window_.statuses.back().second; }

    test::SigningKey maker_;
    test::TempDir out_;
    std::unique_ptr<platform::CurlHttpsClient> client_;
    app::TovixState state_;
    RecordingWindow window_;
    RecordingHost host_;
    // Keeps its default zone in all of these tests, so the requests go to the main host.
    sim::FakeTimeZone timeZone_;
};

}  // namespace

TEST_F(ProgramUpdateTest, DownloadsVerifiesStartsAndCloses) {
    auto update = make();
    check(*update);
    EXPECT_TRUE(update->m_bUpdateChecked);
    // The check is fatal because the next line takes the first box.
    ASSERT_EQ(window_.boxes.size(), 1u);
    const auto& box = window_.boxes[0];
    EXPECT_EQ(box.text,
              "Newer version of Zarn Tessivar is available. Would you like to update Zarn Tessivar to v4.5.2?\n\n"
              "Pressing the [YES] button will close this program, start downloading the update and guide to "
              "installation.\nPressing the [NO] button will start Zarn Tessivar v4.4.0 without updating.");
    EXPECT_EQ(box.okCaption, "YES");
    EXPECT_EQ(box.cancelCaption, "NO");
    EXPECT_EQ(box.thirdCaption, "Release Notes");
    EXPECT_EQ(box.thirdButtonUrl,
              "https://firmware.zarn-tessivar.example/zarnvessil/ZarnTessivarForWindowsHelp/"
              "Contents/Resources/English/release_notes.html");
    EXPECT_EQ(box.width, 530);
    EXPECT_EQ(box.height, 230);
    ASSERT_EQ(host_.saveRequests.size(), 1u);
    EXPECT_EQ(host_.saveRequests[0].defaultName, "Zarn Setup.exe");
    // Appending an empty name adds the trailing separator. With no current folder in the state,
    // the dialog opens in the folder given to the constructor.
    EXPECT_EQ(host_.saveRequests[0].initialFolder, (out_.path() / "").string());
    // The status is kept in every language at once, and slot 2 is German. The window shows only
    // the line of the selected language.
    EXPECT_EQ(state_.m_strStatus[2], "Update-Datei wird heruntergeladen.");
    EXPECT_EQ(lastStatus(), "Downloading the update file.");
    // The flag stays set from the check into the download; it is cleared only when the download
    // has ended.
    EXPECT_EQ(state_.m_bBusy, 1);

    finish(*update);
    ASSERT_EQ(host_.started.size(), 1u);
    EXPECT_EQ(host_.started[0], out_.path() / "Zarn Setup.exe");
    EXPECT_EQ(support::readWholeFile(host_.started[0]).value_or(""), kInstaller);
    EXPECT_TRUE(host_.closed);
    EXPECT_EQ(lastStatus(), "Successfully downloaded the update file.");
    EXPECT_EQ(state_.m_bBusy, 0);
    // Progress goes back to -1 when no download is running, which keeps it apart from 0 percent.
    EXPECT_EQ(state_.m_nProgress, -1);
    // The folder of the chosen file becomes the current folder, with a trailing slash.
    EXPECT_EQ(state_.m_strCurrentPath, out_.path().string() + "/");
}

TEST_F(ProgramUpdateTest, NothingOfferedOrNoAnswer) {
    // The checked flag says that the server gave a usable answer, not that something was offered.
    // An index with the same version, without a file for this program or with a file name that
    // leaves the folder still counts as an answer; an empty or missing one does not.
    struct Case {
        const char* name;
        std::optional<std::string> index;  // none: the index is not on the server
        bool checked;
    } cases[] = {
        {"same version", "ZarnTessivarForWindows:v4.4:Setup.exe\n", true},
        {"other product's file only", "Other:v1.0:Other.exe\nZarnTessivarForWindows:3\n", true},
        {"unsafe file name", "ZarnTessivarForWindows:v5.0:../evil\n", true},
        {"empty index", "", false},
        {"no index", std::nullopt, false},
    };
    for (const auto& c : cases) {
        // An index of "" is served with status 200 and an empty body, while no index at all is a
        // 404.
        if (c.index) index(*c.index);
        else server_->script("/zarnvessil/x64/Software", {404, "", {}, true, {}, {}});
        // The window and the state outlive the round, so old boxes are removed and the busy flag
        // is set again. The update itself is new in each round, so its checked flag starts afresh.
        window_.boxes.clear();
        state_.m_bBusy = 1;
        auto update = make();
        check(*update);
        EXPECT_EQ(update->m_bUpdateChecked, c.checked) << c.name;
        EXPECT_TRUE(window_.boxes.empty()) << c.name;
        EXPECT_EQ(state_.m_bBusy, 0) << c.name;
        EXPECT_FALSE(update->downloading()) << c.name;
    }
}

// The maker's server of a simulated run answers the program's own check as a server with no newer program does:
// the check has its answer, offers nothing and leaves no failure on the status line.
TEST_F(ProgramUpdateTest, TheSimulatedServerHasNoNewerProgram) {
    simulation::SimulationOptions options;
    options.clock = sim::SimPlatform::ClockKind::Virtual;
    const support::ProgramSettings settings = support::ProgramSettings::defaults();
    simulation::Simulation simulated({0x5530, sim::NewestFirmwareOf(0x5530)}, settings.makerVendorId, options);
    // The access is built by hand because make() would use the loopback server, whose index offers
    // v4.5.2.
    net::ServerAccess server{simulated.server(), net::ServerHostsFromSettings(settings), {}};
    app::ProgramUpdate update(state_, window_, host_, std::move(server), timeZone_, out_.path(),
                              dir_->path() / "maker.pem");
    // The check replaces the status line with its own while it runs, so a text set beforehand
    // shows whether the line is put back afterwards.
    state_.m_strStatus[0] = "Ready";
    check(update);
    EXPECT_TRUE(update.m_bUpdateChecked);
    EXPECT_TRUE(window_.boxes.empty());
    EXPECT_EQ(state_.m_bBusy, 0);
    EXPECT_EQ(lastStatus(), "Ready");
    EXPECT_FALSE(lastAlert());
}

TEST_F(ProgramUpdateTest, DeclinedOfferOrCancelledDialog) {
    window_.answer = app::IDCANCEL;
    auto update = make();
    check(*update);
    // Declining the offer ends the update before the save dialog is asked for.
    EXPECT_TRUE(host_.saveRequests.empty());
    EXPECT_EQ(state_.m_bBusy, 0);

    // In the second half the offer is accepted and the save dialog is cancelled instead. The busy
    // flag has to be set again because the first half cleared it.
    window_.answer = app::IDOK;
    host_.savePath.reset();
    state_.m_bBusy = 1;
    state_.m_strCurrentPath = "/home/u/downloads/";
    auto again = make();
    check(*again);
    // The host is shared by both halves, so one request in total also confirms that the first half
    // made none.
    ASSERT_EQ(host_.saveRequests.size(), 1u);
    EXPECT_EQ(host_.saveRequests[0].initialFolder, "/home/u/downloads/");
    EXPECT_FALSE(again->downloading());
    EXPECT_EQ(state_.m_bBusy, 0);
    EXPECT_EQ(state_.m_strCurrentPath, "/home/u/downloads/");
}

TEST_F(ProgramUpdateTest, FailuresKeepTheProgramOpen) {
    test::SigningKey stranger;
    ASSERT_TRUE(stranger.writePublicKey(dir_->path() / "stranger.pem"));
    // The arrange step changes one thing in an otherwise working setup. The status is the text
    // expected at the end, and fileKept tells whether the installer may still be at the chosen
    // path.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::optional<fs::path> key;
        const char* status;
        bool fileKept;
    } cases[] = {
        {"installer not on the server",
         [&] {
             server_->script("/zarnvessil/Zarn%20Setup.exe", {404, "", {}, true, {}, {}});
         },
         {},
         "Cannot connect to the server.",
         false},
        {"installer cut short",
         [&] {
             server_->script("/zarnvessil/Zarn%20Setup.exe", {200, "abc", 9999, true, {}, {}});
         },
         {},
         "Cannot connect to the server.",
         false},
        {"folder missing",
         [&] { host_.savePath = (out_.path() / "gone" / "S.exe").string(); },
         {},
         "Cannot open file.",
         false},
        {"signature by another key", [] {}, dir_->path() / "stranger.pem", "The download could not be verified.",
         false},
        {"no signature on the server",
         [&] {
             server_->script("/zarnvessil/Zarn%20Setup.exe.sig", {404, "", {}, true, {}, {}});
         },
         {},
         "The download could not be verified.",
         false},
        {"signature over the memory cap",
         [&] {
             // The signature is fetched into memory, so one byte over the cap makes that download
             // fail and leaves nothing to verify with.
             server_->script("/zarnvessil/Zarn%20Setup.exe.sig",
                             {200, std::string(net::kMaxMemoryDownloadBytes + 1, 's'), {}, true, {}, {}});
         },
         {},
         "The download could not be verified.",
         false},
        {"no key configured", [] {}, fs::path(), "The download could not be verified.", false},
        {"installer does not start", [&] { host_.startResult = false; }, {}, "Cannot open file.", true},
    };
    for (const auto& c : cases) {
        SetUp();
        // Runs after SetUp, which would otherwise overwrite the changed answers and save path.
        c.arrange();
        auto update = make(c.key);
        check(*update);
        // All of these failures come after the offer was accepted, so the download has to be
        // running before its end can be judged.
        ASSERT_TRUE(update->downloading()) << c.name;
        finish(*update);
        EXPECT_EQ(lastStatus(), c.status) << c.name;
        EXPECT_TRUE(lastAlert()) << c.name;
        EXPECT_FALSE(host_.closed) << c.name;
        EXPECT_EQ(state_.m_bBusy, 0) << c.name;
        EXPECT_EQ(state_.m_nProgress, -1) << c.name;
        // Only the installer that fails to start is left in place, because by then it has been
        // verified.
        EXPECT_EQ(fs::exists(*host_.savePath), c.fileKept) << c.name;
        if (std::string(c.name) != "installer does not start") {
            EXPECT_TRUE(host_.started.empty()) << c.name;
        }
        // Restores startResult and empties the recorded lists for the next case. The save path is
        // lost too, and the next SetUp sets it again.
        host_ = RecordingHost{};
    }
}

// Only an installer that arrived whole and verified takes the place of the file at the chosen path. After any other
// download the user's file is there byte for byte, and nothing the download wrote is left in the folder.
TEST_F(ProgramUpdateTest, OnlyAVerifiedInstallerTakesTheFileThatWasThere) {
    test::SigningKey stranger;
    ASSERT_TRUE(stranger.writePublicKey(dir_->path() / "stranger.pem"));
    // The length of 22 takes in the zero byte and the byte after it; without it the string would
    // end after the line break, at 20 bytes.
    const std::string usersFile("the user's own file\n\0\xff", 22);
    // An empty body counts as a failed download here, although DownloadFile reports it as 0 bytes
    // received. The last case is the counterpart in which the file is replaced.
    struct Case {
        const char* name;
        std::optional<sim::ScriptedAnswer> installer;  // none: the fixture's
        std::optional<sim::ScriptedAnswer> signature;  // none: the fixture's
        std::optional<fs::path> key;  // none: the maker's
        const char* status;
        bool replaced;
    } cases[] = {
        {"empty body", sim::ScriptedAnswer{200, "", {}, true, {}, {}}, {}, {}, "Cannot connect to the server.", false},
        {"not on the server",
         sim::ScriptedAnswer{404, "", {}, true, {}, {}},
         {},
         {},
         "Cannot connect to the server.",
         false},
        {"cut short",
         sim::ScriptedAnswer{200, "abc", 9999, true, {}, {}},
         {},
         {},
         "Cannot connect to the server.",
         false},
        {"signature by another key",
         {},
         {},
         dir_->path() / "stranger.pem",
         "The download could not be verified.",
         false},
        {"signature not on the server",
         {},
         sim::ScriptedAnswer{404, "", {}, true, {}, {}},
         {},
         "The download could not be verified.",
         false},
        {"no key configured", {}, {}, fs::path(), "The download could not be verified.", false},
        {"verified", {}, {}, {}, "Successfully downloaded the update file.", true},
    };
    for (const auto& c : cases) {
        SetUp();
        if (c.installer) server_->script("/zarnvessil/Zarn%20Setup.exe", *c.installer);
        if (c.signature) server_->script("/zarnvessil/Zarn%20Setup.exe.sig", *c.signature);
        // Written after SetUp, which sets the save path. The user's file thus exists before the
        // download starts.
        ASSERT_TRUE(support::writeFileAtomically(*host_.savePath, usersFile)) << c.name;
        auto update = make(c.key);
        check(*update);
        ASSERT_TRUE(update->downloading()) << c.name;
        finish(*update);
        EXPECT_EQ(lastStatus(), c.status) << c.name;
        // The text "(gone)" equals neither content, so a deleted file fails the check in both
        // kinds of case.
        EXPECT_EQ(support::readWholeFile(*host_.savePath).value_or("(gone)"), c.replaced ? kInstaller : usersFile)
            << c.name;
        // The folder holds one name whether the file was replaced or not, so a temporary file left
        // behind would show up.
        EXPECT_EQ(test::filesIn(out_.path()), std::vector<std::string>{"Zarn Setup.exe"}) << c.name;
        EXPECT_EQ(host_.started.size(), c.replaced ? 1u : 0u) << c.name;
        host_ = RecordingHost{};
    }
}

TEST_F(ProgramUpdateTest, ProgressAndCancelOnClose) {
    sim::ScriptedAnswer slow;
    slow.body = std::string(200 * 1024, 'S');
    // The server sends 153600 of 204800 bytes and then goes quiet, which keeps the download
    // running while the test looks at it.
    slow.stallAfter = 150 * 1024;
    server_->script("/zarnvessil/Zarn%20Setup.exe", slow);
    auto update = make();
    check(*update);
    ASSERT_TRUE(update->downloading());
    // The count is written by the download thread, so the test waits for the first one before it
    // ticks the timer.
    ASSERT_TRUE(test::WaitUntil([&] { return update->m_downloadProgress.nDone != 0; }));
    update->OnProgressTimer();
    // Against the announced length: published after 102 KiB at the earliest, 150 KiB at the latest.
    EXPECT_GE(state_.m_nProgress, 104448 * 100 / (200 * 1024));
    // 153600 * 100 / 204800 is 75, and the lower bound above works out to 51.
    EXPECT_LE(state_.m_nProgress, 75);
    EXPECT_TRUE(host_.timerRunning);
    update.reset();  // the program closes: the thread is cancelled and joined
    EXPECT_FALSE(fs::exists(*host_.savePath));
    EXPECT_TRUE(host_.started.empty());
}

// The program closes while the installer, whole, waits for its signature: the wait is cancelled, and the file at
// the chosen path is the user's as it was.
TEST_F(ProgramUpdateTest, ClosingWhileTheSignatureIsFetchedKeepsTheFileThatWasThere) {
    sim::ScriptedAnswer silent{200, "signature", {}, true, {}, {}};
    // No byte of the signature is sent, so its download stays open until it is cancelled.
    silent.stallAfter = 0;
    server_->script("/zarnvessil/Zarn%20Setup.exe.sig", silent);
    ASSERT_TRUE(support::writeFileAtomically(*host_.savePath, "the user's own file"));
    auto update = make();
    check(*update);
    ASSERT_TRUE(update->downloading());
    // The signature is requested only once the installer is whole, so seeing this request means
    // the update has reached the wait. The space after .sig ends the path and makes the match
    // exact.
    ASSERT_TRUE(test::WaitUntil([&] {
        for (const auto& request : server_->requests())
            if (request.starts_with("GET /zarnvessil/Zarn%20Setup.exe.sig ")) return true;
        return false;
    }));
    // Destroying the update while the request is open must cancel the fetch, or the test would be
    // held up here.
    update.reset();
    EXPECT_EQ(support::readWholeFile(*host_.savePath).value_or("(gone)"), "the user's own file");
    EXPECT_EQ(test::filesIn(out_.path()), std::vector<std::string>{"Zarn Setup.exe"});
    EXPECT_TRUE(host_.started.empty());
}

TEST_F(ProgramUpdateTest, UnverifiedInstallerIsDeletedInEveryLanguage) {
    const fs::path key = dir_->path() / "stranger.pem";
    test::SigningKey stranger;
    ASSERT_TRUE(stranger.writePublicKey(key));
    // Selects German, the language of the status line expected below.
    state_.m_nLanguage = 2;
    auto update = make(key);
    check(*update);
    ASSERT_TRUE(update->downloading());
    finish(*update);
    EXPECT_FALSE(fs::exists(*host_.savePath));
    EXPECT_EQ(lastStatus(), "Der Download konnte nicht überprüft werden.");
    // Every language slot has to be filled, not just the selected one. The text must also differ
    // from the one for a file that cannot be opened, so that the user can tell the two failures
    // apart.
    for (int language = 0; language < text::kLanguageCount; ++language) {
        EXPECT_EQ(state_.m_strStatus[static_cast<size_t>(language)], text::GetTextDownloadNotVerified(language) + ".");
        EXPECT_NE(text::GetTextDownloadNotVerified(language), text::GetTextCannotOpenFile(language));
    }
}

// The index is fetched on a worker thread: a server that never answers does not hold the caller, and the program
// closing meanwhile cancels the fetch and drops its answer.
TEST_F(ProgramUpdateTest, CheckNeverBlocksTheCaller) {
    sim::ScriptedAnswer silent;
    silent.body = "ZarnTessivarForWindows:v4.5:Zarn Setup.exe\n";
    // The request is accepted but no byte of the index follows, so a fetch made on the calling
    // thread would block.
    silent.stallAfter = 0;
    server_->script("/zarnvessil/x64/Software", silent);
    auto update = make();
    const auto start = std::chrono::steady_clock::now();
    update->OnCheckTimer();
    // Half a second is ample for starting a thread and far too short for a fetch that gets no
    // answer.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_TRUE(update->checking());
    EXPECT_EQ(state_.m_bBusy, 1);
    update->OnCheckTimer();  // a second tick while the check runs starts nothing more
    update.reset();
    // Runs whatever was posted after the update has been destroyed; such a call must neither touch
    // the state nor show an offer.
    window_.runPosted();
    // An answer that had been handled would have cleared the flag or opened a box, so 1 and no box
    // mean that it was dropped.
    EXPECT_EQ(state_.m_bBusy, 1);
    EXPECT_TRUE(window_.boxes.empty());
    // Only the line that says the check runs, shown as it started.
    ASSERT_EQ(window_.statuses.size(), 1u);
    EXPECT_EQ(window_.statuses[0].first, text::GetTextCheckingProgramUpdate(state_.m_nLanguage));
}

}  // namespace test_program_update
