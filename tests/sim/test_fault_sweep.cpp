// Fault-injection sweeps over the simulator: recognition on the simulated bus, the program update against the
// loopback server and the diagnostic log against the simulated USB bus, each faulted once per exchange and fault;
// and the HID channel the device sweeps use.
#include <gtest/gtest.h>

#include <memory>

#include "core/app/configuration.h"
#include "core/app/diagnostic_log.h"
#include "core/app/firmware_restore.h"
#include "core/app/firmware_server_check.h"
#include "core/firmware/settings_archive.h"
#include "core/text/firmware_texts.h"
#include "core/app/program_update.h"
#include "core/link/recognition.h"
#include "core/support/files.h"
#include "core/text/status_texts.h"
#include "core/text/update_texts.h"
#include "sim/sim_platform.h"
#include "tests/core/link/recognition_rig.h"
#include "tests/support/fault_sweep.h"
#include "tests/support/https_fixture.h"
#include "tests/support/recording_main_window.h"
#include "tests/support/signing.h"
#include "tests/support/temp_dir.h"

using namespace zt;
namespace fs = std::filesystem;

namespace {

// Index of the language in m_strStatus and in the text functions. It is not 0, the English one, so
// a text that fell back to English would not match.
constexpr int kGerman = 2;
const std::string kInstaller(40 * 1024, 'I');
// Differs from kInstaller, so the bytes at the target path tell whether a download replaced the
// file or left it alone.
const std::string kOldInstaller = "the installer saved last time";
// The stored configuration that a run finds in the data folder. The target 19728 is 0x4D10, the
// product id that the firmware, restore and log sweeps use.
const std::string kConfiguration = "keyManagerLanguage=Deutsch\r\nkeyDeviceTarget=19728\r\n";

// Answers the update's questions at once and records what it asked for. The timer calls do nothing
// because run calls the timer handlers itself, and CloseProgram only sets a flag so that the test
// can go on to its checks.
class UpdateHost final : public app::IUpdateHost {
  public:
    std::optional<std::string> savePath;
    std::vector<fs::path> started;
    bool closed = false;

    std::optional<std::string> AskSavePath(const app::SaveFileRequest&) override { return savePath; }
    void StartProgressTimer() override {}
    void StopProgressTimer() override {}
    void UpdateButtons() override {}
    bool StartInstaller(const fs::path& path) override {
        started.push_back(path);
        return true;
    }
    void CloseProgram() override { closed = true; }
};

// The whole program update: the index check, the offer taken, the installer and its signature downloaded and
// checked, the installer started.
class ProgramUpdateSweep : public test::HttpsFixture, public test::SweepCase {
  protected:
    // Runs once for the test, while the lower-case setUp prepares a single run of the sweep. The
    // server, its scripted answers and the curl client therefore serve all runs, and only what a
    // run can change is built again.
    void SetUp() override {
        HttpsFixture::SetUp();
        ASSERT_TRUE(maker_.writePublicKey(dir_->path() / "maker.pem"));
        // The index offers v4.5 and names the installer relative to the server's folder, so
        // Setup.exe is then fetched from /zarnvessil/Setup.exe and its signature from the same
        // path with .sig added.
        server_->script("/zarnvessil/x64/Software",
                        {200, "ZarnTessivarForWindows:v4.5:Setup.exe\nZarnTessivarForWindows:2\n", {}, true, {}, {}});
        server_->script("/zarnvessil/Setup.exe", {200, kInstaller, {}, true, {}, {}});
        // Signed with the private half of the key whose public half went to maker.pem above, so an
        // untouched download verifies and one with altered bytes does not.
        server_->script("/zarnvessil/Setup.exe.sig", {200, maker_.sign(kInstaller), {}, true, {}, {}});
        loopback_ = std::make_unique<platform::CurlHttpsClient>(options());
    }

    // Builds everything a run can alter, from the inside out: the update works on the state,
    // window, host and faulty client made before it. The faulty client wraps the shared loopback
    // client and advances the simulated clock, so a stall costs no real time.
    void setUp(test::FaultInjector& injector) override {
        sim_ = std::make_unique<sim::SimPlatform>();
        files_ = std::make_unique<test::TempDir>();
        fs::create_directories(dataFolder());
        ASSERT_TRUE(support::writeFileAtomically(dataFolder() / app::kConfigurationFileName, kConfiguration));
        // With an installer already at the chosen path, a faulted run has something to lose, and
        // the checks can see that it was kept.
        ASSERT_TRUE(support::writeFileAtomically(target(), kOldInstaller));
        https_ = std::make_unique<test::FaultyHttpsClient>(*loopback_, injector, sim_->clock(), kStall);
        state_ = std::make_unique<app::TovixState>();
        state_->m_nLanguage = kGerman;
        state_->m_bBusy = 1;  // as the welcome page sets it for the check
        // Holds back what the worker threads post until runPosted is called, so the results are
        // handled on the test's own thread at a known point.
        window_ = std::make_unique<test::QueueingMainWindow>();
        host_ = std::make_unique<UpdateHost>();
        host_->savePath = target().string();
        net::ServerAccess server{*https_, net::ServerHostsFromSettings(support::ProgramSettings::defaults()), {}};
        update_ = std::make_unique<app::ProgramUpdate>(*state_, *window_, *host_, std::move(server), sim_->timeZone(),
                                                       dataFolder(), dir_->path() / "maker.pem");
        // Taken last, so that simulated time spent in the set-up does not count against the bound.
        start_ = sim_->clock().now();
    }
    // Plays the message loop by hand: start the check, wait for its thread, then deliver what it
    // posted, which is where the offer is taken and the download begins. After a failed check
    // downloading() is false and the run ends there. Waiting for a thread before going on keeps
    // the order of the exchanges the same in every run, so a step number keeps its meaning.
    void run() override {
        update_->OnCheckTimer();
        update_->WaitForCheckThread();
        window_->runPosted();
        if (update_->downloading()) {
            update_->WaitForDownloadThread();
            update_->OnProgressTimer();
        }
    }
    platform::IClock::duration elapsed() override { return sim_->clock().now() - start_; }
    // Three transfers, each bounded by the connection and the stall time.
    platform::IClock::duration bound() override { return 3 * (kConnect + kStall); }
    // setUp sets the flag to 1, so a run that ends with it still set has not freed the window.
    bool busy() override { return state_->m_bBusy != 0; }
    std::vector<fs::path> storedFolders() override { return {dataFolder()}; }
    // The update goes first because it uses the client; the other objects are replaced by the next
    // setUp.
    void tearDown() override {
        update_.reset();
        https_.reset();
    }

    void checkClean() override {
        EXPECT_EQ(host_->started, std::vector<fs::path>{target()});
        EXPECT_TRUE(host_->closed);
        EXPECT_EQ(support::readWholeFile(target()).value_or(""), kInstaller);
    }
    // The step is the number of the exchange that was struck: 0 for the index, 1 for the
    // installer, 2 for its signature. A failed index ends the run silently, while the other two
    // end with an alert in the status line.
    void checkFaulted(test::Fault fault, int step, const test::FaultInjector::Exchange&) override {
        EXPECT_TRUE(host_->started.empty());
        EXPECT_FALSE(host_->closed);
        if (step == 0) {
            // A failed check offers nothing and says nothing of its failure: the status line said that it checks,
            // and shows the line from before again; unless something arrived, the check stays due.
            EXPECT_TRUE(window_->boxes.empty());
            // Exactly two lines are shown: that the check is running, then the earlier line again.
            // The earlier one can come back because the checking text was only shown and never
            // stored in m_strStatus.
            ASSERT_EQ(window_->statuses.size(), 2u);
            EXPECT_EQ(window_->statuses.front().first, text::GetTextCheckingProgramUpdate(kGerman));
            EXPECT_EQ(window_->statuses.back().first, state_->m_strStatus[kGerman]);
            EXPECT_NE(state_->m_strStatus[kGerman], text::GetTextCheckingProgramUpdate(kGerman));
            // A garbled index still counts as an answer, so the check is marked as done; after the
            // other faults it stays open for another try.
            EXPECT_EQ(update_->m_bUpdateChecked, fault == test::Fault::CorruptAnswer);
            EXPECT_EQ(support::readWholeFile(target()).value_or(""), kOldInstaller);
            return;
        }
        ASSERT_FALSE(window_->statuses.empty());
        // Only an installer that did not arrive gives the connection text. A garbled installer
        // fails its signature, and a signature that is lost or garbled leaves a whole installer
        // unproven, so both give the "not verified" text. A NoAnswer at step 1 is thus a
        // connection failure, and the same fault at step 2 is not.
        const bool transferFailed = step == 1 && fault != test::Fault::CorruptAnswer;
        const std::string expected = transferFailed ? text::GetTextCannotConnectToServer(kGerman) + "."
                                                    : text::GetTextDownloadNotVerified(kGerman) + ".";
        EXPECT_EQ(window_->statuses.back(), std::pair(expected, true));
        // The value of the progress when no download is running.
        EXPECT_EQ(state_->m_nProgress, -1);
        // An installer that did not arrive whole, or arrived and did not verify, leaves the folder as it was: the
        // file that was there, and nothing of the download.
        EXPECT_EQ(support::readWholeFile(target()).value_or(""), kOldInstaller);
        // The full listing also catches a partial download left under some other name.
        EXPECT_EQ(test::filesIn(files_->path()), (std::vector<std::string>{"IMG", "Setup.exe"}));
    }

    fs::path dataFolder() const { return files_->path() / "IMG"; }
    fs::path target() const { return files_->path() / "Setup.exe"; }

    // Used for the bound only: 3 * (5 s + 1 s) allows 18 simulated seconds for the run. kStall is
    // also what the faulty client is given, so the two must change together.
    static constexpr auto kConnect = std::chrono::seconds(5);
    static constexpr auto kStall = std::chrono::seconds(1);

    // One key for all runs, because the server's signature is made once in SetUp.
    test::SigningKey maker_;
    // Members are destroyed in reverse order, so the update, declared after the client, state,
    // window and host it uses, goes before them even without tearDown.
    std::unique_ptr<platform::CurlHttpsClient> loopback_;
    std::unique_ptr<sim::SimPlatform> sim_;
    std::unique_ptr<test::TempDir> files_;
    std::unique_ptr<test::FaultyHttpsClient> https_;
    std::unique_ptr<app::TovixState> state_;
    std::unique_ptr<test::QueueingMainWindow> window_;
    std::unique_ptr<UpdateHost> host_;
    std::unique_ptr<app::ProgramUpdate> update_;
    platform::IClock::time_point start_;
};

TEST_F(ProgramUpdateSweep, EveryFaultOfEveryTransferEndsCleanly) {
    // Three transfers, five faults each.
    EXPECT_EQ(test::RunFaultSweep(*this), 15);
}

// The firmware update page's server work: the list check finds newer firmware, the notice is taken, the file is
// saved and ACTION follows.
class FirmwarePageHost final : public app::IFirmwarePageHost {
  public:
    // The answer to AskSavePath, set by setUp to target().
    std::optional<std::string> savePath;
    int notices = 0;
    bool downloadPosted = false;
    bool downloadTimer = false;

    void SetLanguageList(const std::vector<std::string>&, int) override {}
    int SelectedLanguage() const override { return -1; }
    // Accepts the offer at once and counts it, so the checks can tell one notice from none or
    // several.
    int ShowNewFirmwareNotice() override {
        ++notices;
        return app::IDOK;
    }
    // This and StartDownloadTimer only set a flag. The sweep's run reads the flags and makes the
    // calls that the page would make in answer.
    void PostDownloadCommand() override { downloadPosted = true; }
    std::optional<std::string> AskSavePath(const app::SaveFileRequest&) override { return savePath; }
    void StartDownloadTimer() override { downloadTimer = true; }
    void ShowFirmwarePath(const std::string&) override {}
    void UpdateControlTexts() override {}
};

// A run of one byte is enough, although it is no firmware container: these runs end before the
// update opens the file.
const std::string kLatestFirmware(40 * 1024, 'F');

class FirmwareCheckSweep : public test::HttpsFixture, public test::SweepCase {
  protected:
    // The list offers version 1.2 of QELVO under a path relative to the server's folder, so the
    // image is served from /zarnvessil/fw/QELVO.img.
    void SetUp() override {
        HttpsFixture::SetUp();
        server_->script("/zarnvessil/Firmware", {200, "QELVO:v1.2:fw/QELVO.img\nQELVO:4\n", {}, true, {}, {}});
        server_->script("/zarnvessil/fw/QELVO.img", {200, kLatestFirmware, {}, true, {}, {}});
        loopback_ = std::make_unique<platform::CurlHttpsClient>(options());
    }
    void setUp(test::FaultInjector& injector) override {
        sim_ = std::make_unique<sim::SimPlatform>();
        files_ = std::make_unique<test::TempDir>();
        fs::create_directories(dataFolder());
        // The download gets a folder of its own, which starts empty, so anything left behind after
        // a fault shows up there.
        fs::create_directories(target().parent_path());
        ASSERT_TRUE(support::writeFileAtomically(dataFolder() / app::kConfigurationFileName, kConfiguration));
        https_ = std::make_unique<test::FaultyHttpsClient>(*loopback_, injector, sim_->clock(), kStall);
        state_ = std::make_unique<app::TovixState>();
        state_->m_nLanguage = kGerman;
        state_->m_nPage = app::kFirmwareUpdatePage;
        state_->m_nProductId = 0x4D10;
        state_->m_data.m_nProductId = 0x4D10;
        // The device has firmware 1.1 and the list names 1.2, so an undisturbed check finds
        // something newer to offer.
        state_->m_data.m_nFwMajor = 1;
        state_->m_data.m_nFwMinor = 1;
        window_ = std::make_unique<test::QueueingMainWindow>();
        host_ = std::make_unique<FirmwarePageHost>();
        host_->savePath = target().string();
        status_ = std::make_unique<firmware::CFirmwareStatus>();
        status_->Reset(firmware::StatusReset::kServerCheck);
        net::ServerAccess server{*https_, net::ServerHostsFromSettings(support::ProgramSettings::defaults()), {}};
        check_ = std::make_unique<app::FirmwareServerCheck>(*state_, *window_, *host_, *status_, std::move(server),
                                                            sim_->timeZone(), sim_->dfu(), 0x0A12, dataFolder());
        start_ = sim_->clock().now();
    }
    // The page works in two rounds, each a worker thread followed by its posted result. The first
    // fetches the list and, if it holds newer firmware, posts the download command; OnDownload
    // then asks for the path and starts the timer, whose handler fetches the file. Each flag of
    // the host that stayed false ends the run, since the page would not go further either.
    void run() override {
        check_->OnCheckTimer();
        check_->WaitForWorker();
        window_->runPosted();
        if (!host_->downloadPosted) return;
        check_->OnDownload();
        if (!host_->downloadTimer) return;
        check_->OnDownloadTimer();
        check_->WaitForWorker();
        window_->runPosted();
    }
    platform::IClock::duration elapsed() override { return sim_->clock().now() - start_; }
    // Two transfers of at most 5 s + 1 s each, so 12 simulated seconds.
    platform::IClock::duration bound() override { return 2 * (kConnect + kStall); }
    bool busy() override { return state_->m_bBusy != 0; }
    std::vector<fs::path> storedFolders() override { return {dataFolder()}; }
    void tearDown() override {
        // The check uses the client and so must be gone before it.
        check_.reset();
        https_.reset();
    }

    void checkClean() override {
        EXPECT_EQ(host_->notices, 1);
        EXPECT_EQ(support::readWholeFile(target()).value_or(""), kLatestFirmware);
        // ACTION is posted exactly once, and only after the file is in place does the update have
        // something to read.
        EXPECT_EQ(window_->postedCommands, std::vector<int>{app::kCommandAction});
    }
    // Step 0 is the list and step 1 the firmware file. Both the texts and the files left behind
    // depend on which of the two was struck.
    void checkFaulted(test::Fault fault, int step, const test::FaultInjector::Exchange&) override {
        if (step == 0) {
            // A list that did not arrive (or arrived garbled) names no firmware: nothing is offered or fetched.
            EXPECT_EQ(host_->notices, 0);
            // No version from a failed list may remain in the status.
            EXPECT_EQ(status_->Snapshot().m_nMajor, 0);
            EXPECT_TRUE(window_->postedCommands.empty());
            EXPECT_FALSE(fs::exists(target()));
            return;
        }
        if (fault == test::Fault::CorruptAnswer) {
            // Bytes garbled on the way arrive as a whole file; the update's own container checks refuse it.
            EXPECT_EQ(support::readWholeFile(target()).value_or("").size(), kLatestFirmware.size());
            EXPECT_EQ(window_->postedCommands, std::vector<int>{app::kCommandAction});
            return;
        }
        // The line joins what failed and why; the true in the pair below marks it as an alert.
        const std::string expected =
            text::GetTextFailedToDownloadLatest(kGerman) + ". " + text::GetTextCannotConnectToServer(kGerman);
        ASSERT_FALSE(window_->statuses.empty());
        EXPECT_EQ(window_->statuses.back(), std::pair(expected, true));
        EXPECT_TRUE(window_->postedCommands.empty());
        // The acceptance is withdrawn along with the failed download, so it cannot carry over to a
        // later one.
        EXPECT_FALSE(check_->m_bNewFirmwareAccepted);
        EXPECT_FALSE(fs::exists(target()));
        // A begin iterator equal to the end iterator means an empty folder, so no partial file
        // under another name was left either.
        EXPECT_EQ(fs::directory_iterator(target().parent_path()), fs::directory_iterator());
    }

    fs::path dataFolder() const { return files_->path() / "IMG"; }
    fs::path target() const { return files_->path() / "downloads" / "QELVO.img"; }

    static constexpr auto kConnect = std::chrono::seconds(5);
    static constexpr auto kStall = std::chrono::seconds(1);

    std::unique_ptr<platform::CurlHttpsClient> loopback_;
    std::unique_ptr<sim::SimPlatform> sim_;
    std::unique_ptr<test::TempDir> files_;
    std::unique_ptr<test::FaultyHttpsClient> https_;
    std::unique_ptr<app::TovixState> state_;
    std::unique_ptr<test::QueueingMainWindow> window_;
    std::unique_ptr<FirmwarePageHost> host_;
    std::unique_ptr<firmware::CFirmwareStatus> status_;
    std::unique_ptr<app::FirmwareServerCheck> check_;
    platform::IClock::time_point start_;
};

TEST_F(FirmwareCheckSweep, EveryFaultOfTheCheckAndTheDownloadEndsCleanly) {
    // Two transfers, five faults each.
    EXPECT_EQ(test::RunFaultSweep(*this), 10);
}

// The restore page's two transfers: the revision list and the backed-up firmware, fetched into the data folder
// beside the archive and an earlier container of the same name.
class RestorePageHost final : public app::IRestorePageHost {
  public:
    // Filled by SetLanguageList and read back by the two methods below, so the page sees a
    // selection as soon as there is a language: the first one, or -1 for an empty list.
    std::vector<std::string> languages;
    int handOvers = 0;
    void SetLanguageList(const std::vector<std::string>& names, int) override { languages = names; }
    int LanguageCount() const override { return static_cast<int>(languages.size()); }
    int SelectedLanguage() const override { return languages.empty() ? -1 : 0; }
    void UpdatePage() override {}
    // Counts the hand-over to the update instead of starting one; the count is how the checks and
    // busy() know that the restore got through.
    void HandOverToUpdate() override { ++handOvers; }
};

class RestoreSweep : public test::HttpsFixture, public test::SweepCase {
  protected:
    void SetUp() override {
        HttpsFixture::SetUp();
        // The list writes the file name with a space, while the script below waits for %20. The
        // download succeeds only if the path is encoded before it is requested.
        server_->script("/zarnvessil/Revisions", {200, "QELVO:v1.1:fw/QELVO v1.1.img\n", {}, true, {}, {}});
        server_->script("/zarnvessil/fw/QELVO%20v1.1.img", {200, kLatestFirmware, {}, true, {}, {}});
        loopback_ = std::make_unique<platform::CurlHttpsClient>(options());
    }
    void setUp(test::FaultInjector& injector) override {
        sim_ = std::make_unique<sim::SimPlatform>();
        files_ = std::make_unique<test::TempDir>();
        fs::create_directories(dataFolder());
        // The backup is of product 0x4D10 with firmware 1.1, the same version the server's list
        // offers as v1.1, so an undisturbed run finds the firmware that belongs to the archive.
        device::CDeviceData backup;
        backup.m_nProductId = 0x4D10;
        backup.m_nFwMajor = 1;
        backup.m_nFwMinor = 1;
        ASSERT_TRUE(firmware::WriteSettingsArchive(dataFolder(), 0x4D10, backup, 1700000000));
        // The bytes are kept for comparison: no run, clean or faulted, may change the user's
        // backup.
        archive_ = support::readWholeFile(dataFolder() / "QELVO.qovtzarch").value_or("");
        // The container has the name that the download will take, so a failed run must leave
        // "earlier" in it and a good one must replace it.
        ASSERT_TRUE(support::writeFileAtomically(container(), "earlier"));
        https_ = std::make_unique<test::FaultyHttpsClient>(*loopback_, injector, sim_->clock(), kStall);
        state_ = std::make_unique<app::TovixState>();
        state_->m_nLanguage = kGerman;
        state_->m_nPage = app::kRestorePage;
        state_->m_nProductId = 0x4D10;
        // Starts busy, so that a faulted run passes only if the restore itself clears the flag.
        state_->m_bBusy = 1;
        window_ = std::make_unique<test::QueueingMainWindow>();
        host_ = std::make_unique<RestorePageHost>();
        status_ = std::make_unique<firmware::CFirmwareStatus>();
        status_->Reset(firmware::StatusReset::kRestore);
        backup_ = {};
        net::ServerAccess server{*https_, net::ServerHostsFromSettings(support::ProgramSettings::defaults()), {}};
        // The restore writes its results through these fields into the members of the sweep; run
        // reads available_ from there to decide whether there is anything to restore.
        app::RestorePageFields fields{backup_, *status_, archiveRead_, available_, count_, kinds_, sel_};
        restore_ = std::make_unique<app::FirmwareRestore>(*state_, *window_, *host_, fields, std::move(server),
                                                          sim_->timeZone(), dataFolder());
        start_ = sim_->clock().now();
    }
    // Loading reads the archive and fetches the revision list on the worker, and the posted result
    // sets available_. Without an offer the page cannot start a restore, so the run stops.
    // Otherwise StartRestore fetches the firmware, and its posted result hands over to the update.
    void run() override {
        restore_->OnLoadTimer(1);
        restore_->WaitForWorker();
        window_->runPosted();
        if (!available_) return;
        restore_->StartRestore();
        restore_->WaitForWorker();
        window_->runPosted();
    }
    platform::IClock::duration elapsed() override { return sim_->clock().now() - start_; }
    platform::IClock::duration bound() override { return 2 * (kConnect + kStall); }
    // The clean run ends in the update, which keeps the window busy; a faulted one must free it.
    bool busy() override { return host_->handOvers == 0 && state_->m_bBusy != 0; }
    // Names no folder, because a run may rightly replace the container in the data folder. The two
    // checks compare the archive and the container themselves.
    std::vector<fs::path> storedFolders() override { return {}; }
    void tearDown() override {
        restore_.reset();
        https_.reset();
    }

    void checkClean() override {
        EXPECT_EQ(host_->handOvers, 1);
        EXPECT_EQ(support::readWholeFile(container()).value_or(""), kLatestFirmware);
        EXPECT_EQ(support::readWholeFile(dataFolder() / "QELVO.qovtzarch").value_or(""), archive_);
    }
    // The archive must be intact and the folder must hold exactly two files whatever was struck;
    // the rest depends on whether the list (step 0) or the firmware (step 1) was lost.
    void checkFaulted(test::Fault fault, int step, const test::FaultInjector::Exchange&) override {
        EXPECT_EQ(support::readWholeFile(dataFolder() / "QELVO.qovtzarch").value_or(""), archive_);
        EXPECT_EQ(std::distance(fs::directory_iterator(dataFolder()), fs::directory_iterator()), 2)
            << "no file is left beside the archive and the container";
        ASSERT_FALSE(window_->statuses.empty());
        if (step == 0) {
            // A list that did not arrive (or arrived garbled) offers nothing to restore.
            EXPECT_EQ(available_, 0);
            EXPECT_EQ(host_->handOvers, 0);
            // Unlike the program update's silent check, a list that could not be had is shown as
            // an alert, as the user is waiting for it on this page.
            EXPECT_TRUE(window_->statuses.back().second);
            EXPECT_EQ(support::readWholeFile(container()).value_or(""), "earlier");
            return;
        }
        if (fault == test::Fault::CorruptAnswer) {
            // Bytes garbled on the way arrive as a whole file; the update's own container checks refuse it.
            EXPECT_EQ(support::readWholeFile(container()).value_or("").size(), kLatestFirmware.size());
            // The hand-over takes place even with garbled bytes, since the file has its full size
            // and its content is not judged here.
            EXPECT_EQ(host_->handOvers, 1);
            return;
        }
        // The page's own failure text followed by the reason, as one status line.
        const std::string expected = text::GetStatusFailure(app::kRestorePage, 0, kGerman) + ". " +
                                     text::GetTextCannotConnectToServer(kGerman);
        EXPECT_EQ(window_->statuses.back(), std::pair(expected, true));
        EXPECT_EQ(host_->handOvers, 0);
        EXPECT_EQ(support::readWholeFile(container()).value_or(""), "earlier");
    }

    fs::path dataFolder() const { return files_->path() / "IMG"; }
    fs::path container() const { return dataFolder() / "QELVO.img"; }

    static constexpr auto kConnect = std::chrono::seconds(5);
    static constexpr auto kStall = std::chrono::seconds(1);

    std::unique_ptr<platform::CurlHttpsClient> loopback_;
    std::unique_ptr<sim::SimPlatform> sim_;
    std::unique_ptr<test::TempDir> files_;
    std::unique_ptr<test::FaultyHttpsClient> https_;
    std::unique_ptr<app::TovixState> state_;
    std::unique_ptr<test::QueueingMainWindow> window_;
    std::unique_ptr<RestorePageHost> host_;
    std::unique_ptr<firmware::CFirmwareStatus> status_;
    device::CDeviceData backup_;
    int archiveRead_ = 0, available_ = 0, count_ = 0, sel_ = 0;
    device::SettingPageKinds kinds_{};
    std::unique_ptr<app::FirmwareRestore> restore_;
    // The archive as setUp wrote it, the reference for both checks.
    std::string archive_;
    platform::IClock::time_point start_;
};

TEST_F(RestoreSweep, EveryFaultOfTheListAndTheDownloadEndsCleanly) {
    // Two transfers, five faults each.
    EXPECT_EQ(test::RunFaultSweep(*this), 10);
}

// The diagnostic log with one simulated device on the bus.
class DiagnosticLogSweep : public ::testing::Test, public test::SweepCase {
  protected:
    // The log reads its devices through a faulty list around the simulated bus, so the read of
    // that list is the only exchange that can be struck.
    void setUp(test::FaultInjector& injector) override {
        sim_ = std::make_unique<sim::SimPlatform>();
        sim_->bus().addDevice({0x0A12, 0x4D10, 0x0100});
        files_ = std::make_unique<test::TempDir>();
        fs::create_directories(dataFolder());
        ASSERT_TRUE(support::writeFileAtomically(dataFolder() / app::kConfigurationFileName, kConfiguration));
        usb_ = std::make_unique<test::FaultyUsbDeviceList>(sim_->bus(), injector);
        state_ = std::make_unique<app::TovixState>();
        start_ = sim_->clock().now();
        written_ = false;
    }
    // Runs in one call with no thread to wait for. The save question is answered with log() at
    // once, and the result tells whether the log was written.
    void run() override {
        const auto ask = [&](const app::SaveFileRequest&) { return std::optional(log().string()); };
        written_ = app::OnDiagnosticLog(*state_, "Bereit", ask, *usb_, dataFolder(), 0);
    }
    platform::IClock::duration elapsed() override { return sim_->clock().now() - start_; }
    // The clean run waits for nothing, and one silent list read must fit into a second.
    platform::IClock::duration bound() override { return std::chrono::seconds(1); }
    bool busy() override { return state_->m_bBusy != 0; }
    std::vector<fs::path> storedFolders() override { return {dataFolder()}; }

    // The USB section closes the log, so the check compares the end of the text and does not
    // depend on what the sections before it say.
    void checkClean() override {
        EXPECT_TRUE(written_);
        EXPECT_TRUE(usbSection().ends_with("[USB Information]\nUSB\\VID_0A12&PID_4D10&REV_0100\n")) << usbSection();
    }
    void checkFaulted(test::Fault fault, int, const test::FaultInjector::Exchange&) override {
        // The log is still written whole; its USB section says what could not be read.
        EXPECT_TRUE(written_);
        // An unplugged device leaves a list that was read but is empty, so only the heading
        // remains. A corrupt answer has every bit inverted: 0x0A12 becomes 0xF5ED, 0x4D10 becomes
        // 0xB2EF and 0x0100 becomes 0xFEFF, and the log prints them as they came. The other faults
        // fail the read, which the log says in words.
        const std::string expected = fault == test::Fault::Unplug ? "[USB Information]\n"
                                     : fault == test::Fault::CorruptAnswer
                                         ? "[USB Information]\nUSB\\VID_F5ED&PID_B2EF&REV_FEFF\n"
                                         : "[USB Information]\nFailed to get information\n";
        EXPECT_TRUE(usbSection().ends_with(expected)) << usbSection();
    }

    // Returns the whole log, or an empty text if there is none; the checks pick out the section
    // with ends_with.
    std::string usbSection() const { return support::readWholeFile(log()).value_or(""); }
    fs::path dataFolder() const { return files_->path() / "IMG"; }
    fs::path log() const { return files_->path() / "support.qovtzlog"; }

    std::unique_ptr<sim::SimPlatform> sim_;
    std::unique_ptr<test::TempDir> files_;
    std::unique_ptr<test::FaultyUsbDeviceList> usb_;
    std::unique_ptr<app::TovixState> state_;
    platform::IClock::time_point start_;
    bool written_ = false;
};

TEST_F(DiagnosticLogSweep, EveryFaultOfTheDeviceListStillWritesTheLog) {
    // One list read; a failed write cannot strike a read.
    EXPECT_EQ(test::RunFaultSweep(*this), 5);
}

// The HID channel that the device sweeps put in front of the simulated bus: what each fault makes of one
// request and its answer.
TEST(FaultyHid, EachFaultStrikesItsExchange) {
    // The expected results of one write and one read. A negative count is a failure, 0 a read that
    // timed out, and 3 the full length of the request or the answer. A request lost at the write
    // therefore still returns 3, and the loss shows only in the read.
    struct Case {
        int step;  // 0 the write, 1 the read
        test::Fault fault;
        int written, read;
        bool answerIntact, unplugged;
    } cases[] = {
        {0, test::Fault::FailedWrite, -1, 0, false, false},
        {0, test::Fault::NoAnswer, 3, 0, false, false},
        {0, test::Fault::Unplug, -1, -1, false, true},
        {1, test::Fault::FailedRead, 3, -1, false, false},
        {1, test::Fault::NoAnswer, 3, 0, false, false},
        {1, test::Fault::CorruptAnswer, 3, 3, false, false},
        {1, test::Fault::ShortAnswer, 3, 2, false, false},
        {1, test::Fault::Unplug, 3, -1, false, true},
        {2, test::Fault::NoAnswer, 3, 3, true, false},  // past the last exchange: a clean run
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(test::faultName(c.fault)) + " at " + std::to_string(c.step));
        sim::SimPlatform sim;
        auto device = std::make_shared<sim::SimHidDevice>();
        // The device's answer to command 0x21. Its last byte, 0x05, differs from the request's
        // 0x00, so an answer cannot be confused with an echo.
        device->script(0x21, {{0x00, 0x21, 0x05}});
        const int number = sim.bus().addDevice({0x2F7A, 0x4D10, 0x0100}, {device});
        test::FaultInjector injector;
        injector.arm(c.step, c.fault);
        // The callback is what an Unplug fault calls, so the device really leaves the bus and
        // later calls find it gone.
        test::FaultyHid hid(sim.bus(), injector, sim.clock(), [&] { sim.bus().unplug(number); });
        auto handle = hid.open(sim::SimUsbBus::interfacePath(number, 0));
        ASSERT_TRUE(handle);
        const std::uint8_t request[] = {0x00, 0x21, 0x00};
        std::uint8_t answer[3] = {};
        EXPECT_EQ(handle->write(request), c.written);
        // Taken after the write, so that only the wait of the read is measured.
        const auto before = sim.clock().now();
        EXPECT_EQ(handle->read(answer, 500), c.read);
        // A silent device costs the full time-out on the simulated clock, whether the request or
        // the answer was lost. Code that adds up its waiting time can thus be tested without real
        // delays.
        if (c.read == 0) {
            EXPECT_EQ(sim.clock().now() - before, std::chrono::milliseconds(500));
        }
        // The buffer starts as zeros, so a read that delivered nothing cannot pass for an intact
        // answer.
        EXPECT_EQ(answer[1] == 0x21 && answer[2] == 0x05, c.answerIntact);
        EXPECT_EQ(hid.enumerate().empty(), c.unplugged);
        // The write and the read both count as exchanges even when they fail; the step numbers of
        // a sweep rest on this.
        EXPECT_EQ(injector.exchanges().size(), 2u);
    }
}

TEST(FaultyDfuChannel, EachFaultStrikesItsExchange) {
    using platform::DfuError;
    // The errors expected from the four calls in order, followed by what the caller and the unit
    // are left with. Only the struck call fails for a passing fault, while an unplugged unit makes
    // the later calls fail as well.
    struct Case {
        int step;  // 0 the list, 1 the connection, 2 the key read, 3 the key write
        test::Fault fault;
        DfuError listed, connected, read, written;
        std::size_t words;  // words the read returns
        bool valueIntact, keyWritten, unplugged;
        int silentSeconds;  // time the clock lost waiting for an answer
    } cases[] = {
        {0, test::Fault::NoAnswer, DfuError::Unavailable, DfuError::None, DfuError::None, DfuError::None, 2, true,
         true, false, 1},
        {0, test::Fault::CorruptAnswer, DfuError::None, DfuError::None, DfuError::None, DfuError::None, 2, true, true,
         false, 0},
        {0, test::Fault::Unplug, DfuError::None, DfuError::DeviceGone, DfuError::DeviceGone, DfuError::DeviceGone, 0,
         false, false, true, 0},
        {1, test::Fault::FailedWrite, DfuError::None, DfuError::ConnectFailed, DfuError::NotConnected,
         DfuError::NotConnected, 0, false, false, false, 0},
        {1, test::Fault::Unplug, DfuError::None, DfuError::DeviceGone, DfuError::DeviceGone, DfuError::DeviceGone, 0,
         false, false, true, 0},
        {2, test::Fault::NoAnswer, DfuError::None, DfuError::None, DfuError::NoAnswer, DfuError::None, 0, false,
         true, false, 1},
        {2, test::Fault::FailedRead, DfuError::None, DfuError::None, DfuError::KeyReadFailed, DfuError::None, 0, false,
         true, false, 0},
        {2, test::Fault::ShortAnswer, DfuError::None, DfuError::None, DfuError::None, DfuError::None, 1, false, true,
         false, 0},
        {2, test::Fault::CorruptAnswer, DfuError::None, DfuError::None, DfuError::None, DfuError::None, 2, false, true,
         false, 0},
        {2, test::Fault::Unplug, DfuError::None, DfuError::None, DfuError::DeviceGone, DfuError::DeviceGone, 0, false,
         false, true, 0},
        {3, test::Fault::FailedWrite, DfuError::None, DfuError::None, DfuError::None, DfuError::KeyWriteFailed, 2,
         true, false, false, 0},
        {3, test::Fault::NoAnswer, DfuError::None, DfuError::None, DfuError::None, DfuError::NoAnswer, 2, true,
         true, false, 1},
        {3, test::Fault::Unplug, DfuError::None, DfuError::None, DfuError::None, DfuError::DeviceGone, 2, true, false,
         true, 0},
        {4, test::Fault::NoAnswer, DfuError::None, DfuError::None, DfuError::None, DfuError::None, 2, true, true,
         false, 0},  // past the last exchange: a clean run
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(test::faultName(c.fault)) + " at " + std::to_string(c.step));
        sim::SimPlatform sim;
        auto unit = sim.dfu().addUnit(0x0A12, 0x4D10);
        // Words are handed out low byte first, so 0x4D10, 0x0001 is read back as the bytes 10 4D
        // 01 00 that are compared below.
        unit->setKeyWords(0x02A3, {0x4D10, 0x0001});
        test::FaultInjector injector;
        injector.arm(c.step, c.fault);
        test::FaultyDfuChannel channel(sim.dfu(), injector, sim.clock(), [&] { sim.dfu().unplug(unit); });
        ASSERT_TRUE(channel.open().ok());
        // Taken after open, so the seconds measured are those lost in the four exchanges.
        const auto start = sim.clock().now();

        std::vector<std::string> names;
        EXPECT_EQ(channel.listDevices(names).error, c.listed);
        std::unique_ptr<platform::IDfuConnection> connection;
        // The path comes from the unit and not from the list, so a list that failed or came back
        // garbled does not keep the later exchanges from being tried.
        EXPECT_EQ(channel.connect(unit->internalPath(), connection).error, c.connected);
        std::array<std::uint8_t, 4> value{};
        // Stays 0 if there is no connection, which is what the rows with a failed connection
        // expect.
        std::size_t words = 0;
        const std::array<std::uint8_t, 2> written{0x42, 0x00};
        if (connection) {
            // A short answer is no error here: the read reports None and 1 word instead of 2. A
            // caller has to look at the word count as well as the error.
            EXPECT_EQ(connection->readPsKey(0x02A3, value, words).error, c.read);
            // Writes a key other than the one set up above, so finding the value in the unit
            // proves that this write reached it.
            EXPECT_EQ(connection->writePsKey(0x0108, written).error, c.written);
        }
        EXPECT_EQ(words, c.words);
        EXPECT_EQ(value == (std::array<std::uint8_t, 4>{0x10, 0x4D, 0x01, 0x00}), c.valueIntact);
        // With NoAnswer at the write the key is stored although the call reports an error: only
        // the confirmation was lost. A caller must not take that error as proof that the unit is
        // unchanged. With FailedWrite nothing arrives.
        EXPECT_EQ(unit->key(0x0108) == std::vector<std::uint8_t>(written.begin(), written.end()), c.keyWritten);
        EXPECT_EQ(!sim.dfu().present(unit.get()), c.unplugged);
        // A lost answer costs one second of the simulated clock, and every other fault returns at
        // once.
        EXPECT_EQ(sim.clock().now() - start, std::chrono::seconds(c.silentSeconds));
        channel.close();
    }
}

}  // namespace

// Recognition of a product over HID, in German, with the HID channel in front of the simulated bus. A corrupt or
// short answer may leave the device recognised with the values that stand for what could not be read, or end in
// a failure; an unplugged device, and one that lets a read time out, always ends in a failure. Either way the user
// is told in German and the window is no longer busy. Recognition stores no file.
class RecognitionSweep : public test::SweepCase {
  public:
    // The product is a parameter because the same sweep is run for several kinds of device; setUp
    // adds it to a fresh rig.
    explicit RecognitionSweep(std::uint16_t productId) : productId_(productId) {}

    void setUp(test::FaultInjector& injector) override {
        rig_ = std::make_unique<test::RecognitionRig>();
        rig_->state.m_nLanguage = kGerman;
        product_ = rig_->add(productId_);
        const int device = product_.device;
        // Recognition gets this channel in place of the rig's bus, so its exchanges can be counted
        // and struck. An Unplug fault removes the device from the bus below, which needs the
        // device number captured here. The DFU channel is passed on from the rig as it is, so no
        // fault strikes it.
        hid_ = std::make_unique<test::FaultyHid>(rig_->sim.bus(), injector, rig_->sim.clock(),
                                                 [this, device] { rig_->sim.bus().unplug(device); });
        context_ = std::make_unique<link::RecognitionContext>(link::RecognitionContext{
            rig_->state, rig_->window, rig_->page, *hid_, rig_->sim.clock(), rig_->dfu,
            test::kTestVendor, test::kTestSupportAddress, test::kTestPartnerDownloadUrl});
        start_ = rig_->sim.clock().now();
    }
    void run() override { result_ = link::RecognizeDevice(*context_, 0, nullptr, 1); }
    platform::IClock::duration elapsed() override { return rig_->sim.clock().now() - start_; }
    // One lost answer costs one read time-out of the command form, or the Airoha form's 10,000 1-ms polls, on top
    // of the few milliseconds of a clean run; a fault must never start a retry loop.
    platform::IClock::duration bound() override { return std::chrono::milliseconds(10'000 + 100); }
    bool busy() override { return rig_->state.m_bBusy != 0; }
    std::vector<fs::path> storedFolders() override { return {}; }
    // The order matters: the context refers to the channel and the rig, the handles kept in the
    // state were opened through the channel, and the channel sits on the rig's bus. So the context
    // goes first, then the handles are closed, and the rig goes last.
    void tearDown() override {
        context_.reset();
        rig_->state.CloseDeviceHandles();
        hid_.reset();
        rig_.reset();
    }

    void checkClean() override {
        EXPECT_EQ(result_, link::kRecognized);
        EXPECT_EQ(rig_->state.m_data.m_nProductId, productId_);
        toldInGerman();
    }
    // After a corrupt or short answer either result is allowed, so the checks ask that the result,
    // the recognised flag and the status line agree. The name of the exchange matters for
    // NoAnswer: it rules out success only where a read was struck.
    void checkFaulted(test::Fault fault, int, const test::FaultInjector::Exchange& exchange) override {
        toldInGerman();
        // A device unplugged part-way, or silent past a read's time-out, is never reported as recognised.
        if (fault == test::Fault::Unplug || (fault == test::Fault::NoAnswer && exchange.what.starts_with("read "))) {
            EXPECT_NE(result_, link::kRecognized);
        }
        if (result_ == link::kRecognized) {
            // The flag in the state must agree with the returned result, since the window goes by
            // the state.
            EXPECT_EQ(rig_->state.m_bRecognized, 1);
        } else {
            EXPECT_TRUE(rig_->window.statuses.back().second) << "a failure is shown as an alert";
        }
    }

    int result() const { return result_; }

  private:
    // The line shown last must be the one stored for German and must differ from the stored
    // English one. The second comparison catches a text that was filled in for both languages
    // without being translated.
    void toldInGerman() {
        ASSERT_FALSE(rig_->window.statuses.empty());
        const std::string& shown = rig_->window.statuses.back().first;
        EXPECT_FALSE(shown.empty());
        EXPECT_EQ(shown, rig_->state.m_strStatus[kGerman]);
        EXPECT_NE(shown, rig_->state.m_strStatus[0]) << "shown in English: " << shown;
    }

    std::uint16_t productId_;
    // Declared before the channel and the context, which refer to it, so it also outlives them
    // when the sweep is destroyed without tearDown.
    std::unique_ptr<test::RecognitionRig> rig_;
    sim::SimProduct product_;
    std::unique_ptr<test::FaultyHid> hid_;
    std::unique_ptr<link::RecognitionContext> context_;
    platform::IClock::time_point start_;
    int result_ = -1;
};

TEST(RecognitionFaultSweep, EveryFaultOfEveryExchangeEndsWithinItsBoundAndTellsTheUser) {
    // A headset of the 1023/67 command form, an Airoha-based one, and a product of two USB devices.
    for (std::uint16_t productId : {0x5530, 0x6800, 0x4210}) {
        SCOPED_TRACE(productId);
        RecognitionSweep sweep(productId);
        // The sweep returns the number of faulted runs. How many exchanges a recognition takes
        // depends on the product, so only a lower limit is asked for; it catches a recognition
        // that ends after a few exchanges and would leave little to strike.
        EXPECT_GT(test::RunFaultSweep(sweep), 20);
    }
}
