// The settings backup before an update when the data folder cannot take it: the update tells the user before
// anything reaches the device, and the archive an earlier update left is no restore point of this one.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/app/firmware_restore.h"
#include "core/firmware/settings_archive.h"
#include "core/support/program_settings.h"
#include "core/support/trace.h"
#include "core/text/firmware_texts.h"
#include "core/text/main_window_texts.h"
#include "core/text/status_texts.h"
#include "core/text/update_texts.h"
#include "sim/hid_products.h"
#include "tests/core/app/update_rig.h"
#include "tests/support/trace_steps.h"

// Its own namespace: the test files of this folder compile as one unit.
namespace test_update_backup {

using namespace zt;
namespace fs = std::filesystem;

enum class Road { kHid, kDfu };
enum class Folder { kFull, kReadOnly };

struct BackupCase {
    const char* name;
    Road road;
    Folder folder;
};

// The folder stands as full (with room bytes left for each file) or read-only while it lives.
class FolderStand {
  public:
    FolderStand(Folder folder, const fs::path& path, std::size_t room = 0) {
        if (folder == Folder::kFull) support::SetWriteSpaceLimitForTests(room, false, support::LimitedWrites::kAtomic);
        else support::SetReadOnlyFolderForTests(path);
    }
    ~FolderStand() {
        support::SetWriteSpaceLimitForTests(std::nullopt, false, support::LimitedWrites::kAtomic);
        support::SetReadOnlyFolderForTests(std::nullopt);
    }
    FolderStand(const FolderStand&) = delete;
    FolderStand& operator=(const FolderStand&) = delete;
};

class NoRestorePage final : public app::IRestorePageHost {
  public:
    void SetLanguageList(const std::vector<std::string>&, int) override {}
    int LanguageCount() const override { return 0; }
    int SelectedLanguage() const override { return -1; }
    void UpdatePage() override {}
    void HandOverToUpdate() override { ++handOvers; }
    int handOvers = 0;
};

// The first update's backup B1: firmware 2.1 with the speed dials saved on it. The unit now runs 1.1 (as the rig
// recognised it) with other speed dials.
device::CDeviceData FirstBackup(int productId) {
    device::CDeviceData b1;
    b1.m_nProductId = productId;
    b1.m_nFwMajor = 2;
    b1.m_nFwMinor = 1;
    b1.m_strSpeedDial = {"1110", "2220", "3330"};
    return b1;
}

TEST(UpdateBackup, ABackupThatCannotBeWrittenIsToldAndLeavesNoOlderRestorePoint) {
    const BackupCase cases[] = {
        {"HID, folder full", Road::kHid, Folder::kFull},
        {"HID, folder read-only", Road::kHid, Folder::kReadOnly},
        {"DFU, folder full", Road::kDfu, Folder::kFull},
        {"DFU, folder read-only", Road::kDfu, Folder::kReadOnly},
    };
    for (const BackupCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int productId = c.road == Road::kHid ? 0x6900 : 0x4D10;
        test::UpdateRig rig(productId);
        rig.state.m_data.m_strSpeedDial = {"4441", "5551", "6661"};
        const fs::path archive = rig.dataFolder() / firmware::SettingsArchiveFileName(productId);
        device::CDeviceData b1 = FirstBackup(productId);
        ASSERT_TRUE(firmware::WriteSettingsArchive(rig.dataFolder(), productId, b1, 1690000000));

        std::atomic<bool> transferred{false};
        std::shared_ptr<sim::SimDfuUnit> unit;
        std::string file;
        if (c.road == Road::kHid) {
            sim::addSimulatedProduct(rig.sim.bus(), static_cast<std::uint16_t>(productId), test::UpdateRig::kVendor);
            rig.session->transferBodyFor = [&](device::UpdatePath) -> app::TransferBody {
                return [&](app::TransferJob&) {
                    transferred = true;
                    return app::TransferOutcome{true, nullptr, {}};
                };
            };
            file = rig.container(productId);
        } else {
            unit = rig.plugRecognisedUnit();
            file = rig.dfuFile();
        }
        const auto reachedTheUnit = [&] { return unit ? !unit->updateSteps().empty() : transferred.load(); };
        bool reachedBeforeTold = true;
        // The prompt's OK, as soon as it shows.
        rig.host.onOpenPrompt = [&](firmware::CFirmwareStatus&) {
            if (rig.host.prompts.size() > 1) return;  // a prompt of the transfer
            reachedBeforeTold = reachedTheUnit();
            rig.state.m_bBackupFailurePending = 0;
            rig.host.steps.hold = false;
        };
        // The DFU path's wait for the OK is a step of the window's: held until the prompt has shown.
        rig.host.steps.hold = true;
        {
            FolderStand stand(c.folder, rig.dataFolder());
            rig.start(file);
            ASSERT_TRUE(rig.run(600, [&] {
                if (!rig.host.steps.hold) rig.host.steps.release();
            }));
        }

        // The failed backup was told, once, before the transfer, which went on after the OK.
        const std::string told = text::GetTextBackupFailed(0, "https://example.invalid");
        ASSERT_FALSE(rig.host.prompts.empty());
        EXPECT_EQ(rig.host.prompts[0].text, told);
        EXPECT_EQ(std::count_if(rig.host.prompts.begin(), rig.host.prompts.end(),
                                [&](const app::MessageBoxRequest& r) { return r.text == told; }),
                  1);
        EXPECT_FALSE(reachedBeforeTold);
        EXPECT_TRUE(reachedTheUnit());
        // A full folder lets the older archive go: a restart finds none either.
        if (c.folder == Folder::kFull) {
            EXPECT_FALSE(fs::exists(archive));
        }

        // The restore page, in the same run: no backup, and RESTORE does nothing.
        rig.state.m_nPage = app::kRestorePage;
        rig.state.m_bBusy = 1;
        device::CDeviceData backup;
        firmware::CFirmwareStatus status;
        status.Reset(firmware::StatusReset::kRestore);
        int archiveRead = 0, available = 0, count = 0, sel = 0;
        device::SettingPageKinds kinds{};
        NoRestorePage page;
        app::FirmwareRestore restore(
            rig.state, rig.window, page, {backup, status, archiveRead, available, count, kinds, sel},
            {rig.world->https, net::ServerHostsFromSettings(support::ProgramSettings::defaults()), {}},
            rig.world->timeZone, rig.dataFolder());
        restore.OnLoadTimer(1);
        if (restore.working()) {
            restore.WaitForWorker();
            rig.window.runPosted();
        }
        EXPECT_EQ(available, 0);
        ASSERT_FALSE(rig.window.statuses.empty());
        EXPECT_EQ(rig.window.statuses.back(),
                  std::pair(text::GetStatusFailure(app::kRestorePage, 0, 0) + ". " + text::GetTextNoBackupFirmware(0),
                            true));
        EXPECT_NE(backup.m_strSpeedDial[0], "1110");
        restore.StartRestore();
        EXPECT_FALSE(restore.working());
        EXPECT_EQ(page.handOvers, 0);
        EXPECT_EQ(status.Snapshot().m_nState, firmware::kStateIdle);
    }
}

// The camera 0x3020 splits its container into the data folder before its backup, and its backup box's OK starts the
// update again, which splits the container anew. A folder that cannot take the files, from the start or from the
// backup on, ends the update with that cause before the camera is touched, the earlier backup left as it was and
// no record of the run; a container that is refused is still told as corrupted.
TEST(UpdateBackup, ACameraFolderThatCannotTakeItsFilesIsToldAsThat) {
    enum class From { kTheStart, kTheBackup };
    struct Case {
        const char* name;
        Folder folder;
        From from;
        int model;  // the container's
        std::string (*detail)(int);
        const char* reason;  // the system's, in the trace
    } cases[] = {
        {"full from the start", Folder::kFull, From::kTheStart, 0x3020, text::GetTextCannotOpenFile,
         "No space left on device"},
        {"read-only from the start", Folder::kReadOnly, From::kTheStart, 0x3020, text::GetTextCannotOpenFile,
         "Read-only file system"},
        {"full from the backup on", Folder::kFull, From::kTheBackup, 0x3020, text::GetTextCannotOpenFile,
         "No space left on device"},
        {"read-only from the backup on", Folder::kReadOnly, From::kTheBackup, 0x3020, text::GetTextCannotOpenFile,
         "Read-only file system"},
        {"a container of another model, folder full", Folder::kFull, From::kTheStart, 0x3010,
         text::GetTextFirmwareCorrupted, nullptr},
    };
    constexpr int kCamera = 0x3020;
    // Room for a file of a few lines (the camera's record), not for a settings archive or a firmware file.
    constexpr std::size_t kRoom = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::UpdateRig rig(kCamera);
        const auto unit = rig.plugRecognisedUnit();
        const fs::path archive = rig.dataFolder() / firmware::SettingsArchiveFileName(kCamera);
        device::CDeviceData b1 = FirstBackup(kCamera);
        ASSERT_TRUE(firmware::WriteSettingsArchive(rig.dataFolder(), kCamera, b1, 1690000000));
        const std::optional<std::string> earlier = support::readWholeFile(archive);
        const std::string file =
            rig.writeFile("jorva.img", test::JorvaContainer(c.model, test::taggedDfuFile(kCamera, kCamera)));

        // The box's OK, as the page takes it for this product: the update starts again (RestartUpdate).
        bool told = false, okPressed = false;
        rig.host.onOpenPrompt = [&](firmware::CFirmwareStatus&) { told = true; };
        const auto pressOkOnceTold = [&] {
            if (!told || okPressed) return;
            okPressed = true;
            rig.state.m_bBackupFailurePending = 0;
            rig.status().Update([&](firmware::FirmwareStatusFields& f) {
                f.m_nState = firmware::kStateStarted;
                for (auto& t : f.m_strText) t.clear();
                f.m_strPath = file;
            });
            app::DispatchUpdateDfu(*rig.session);
            rig.host.steps.hold = false;
            rig.host.steps.release();
        };
        // The DFU path's wait for the OK is a step of the window's: held until the box has shown.
        rig.host.steps.hold = true;
        support::TraceCapture trace;
        {
            std::optional<FolderStand> stand;
            if (c.from == From::kTheStart) stand.emplace(c.folder, rig.dataFolder(), kRoom);
            // From the backup on: the container is split first, then the folder takes its stand.
            rig.host.offWindow.hold = c.from == From::kTheBackup;
            rig.start(file);
            if (c.from == From::kTheBackup) {
                ASSERT_EQ(rig.host.offWindow.held.size(), 1u);
                auto split = std::move(rig.host.offWindow.held.front());
                rig.host.offWindow.held.pop_front();
                split.first();
                split.second();
                ASSERT_TRUE(fs::exists(rig.dataFolder() / app::kJorvaImageFileName));
                stand.emplace(c.folder, rig.dataFolder(), kRoom);
                rig.host.offWindow.hold = false;
                rig.host.offWindow.run();
            }
            ASSERT_TRUE(rig.run(600, pressOkOnceTold));
        }

        EXPECT_EQ(rig.statusLine(), text::GetStatusFailure(app::kFirmwareUpdatePage, kCamera, 0) + ". " + c.detail(0));
        EXPECT_TRUE(unit->updateSteps().empty()) << "the camera was touched";
        EXPECT_EQ(told, c.from == From::kTheBackup);
        EXPECT_EQ(rig.host.prompts.size(), c.from == From::kTheBackup ? 1u : 0u);
        if (c.from == From::kTheStart) {
            EXPECT_EQ(support::readWholeFile(archive), earlier) << "the earlier backup was not kept";
        }
        // The run never started: no record of it, on disk or for the next run of this session.
        EXPECT_FALSE(fs::exists(rig.dataFolder() / app::kVerifiedRecordFileName));
        EXPECT_FALSE(rig.session->cameraRecord.Get().has_value());
        if (c.reason) {
            const auto lines = trace.Lines(support::TraceArea::Update);
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
                return line.starts_with("failed") && line.find(c.detail(0)) != std::string::npos &&
                       line.find(rig.dataFolder().string()) != std::string::npos &&
                       line.find(c.reason) != std::string::npos;
            })) << test::JoinedLines(lines);
        }
    }
}

// A record of an update that reached the camera (back at the version it led to, its image not yet on the card)
// still serves the retry after a try that the folder stopped.
TEST(UpdateBackup, ACameraUpdatesRecordOutlivesATryTheFolderStopped) {
    constexpr int kCamera = 0x3020;
    test::UpdateRig rig(kCamera);
    rig.plugRecognisedUnit();
    const auto container = test::JorvaContainer(kCamera, test::taggedDfuFile(kCamera, kCamera));
    const std::string file = rig.writeFile("jorva.img", container);
    app::VerifiedRecord record;
    record.productId = kCamera;
    record.address = rig.state.m_data.m_strAddressDisplay;
    record.page = app::kFirmwareUpdatePage;
    record.from = {1, 0, 0, 0, true};
    record.to = firmware::FirmwareVersion{1, 1, 0, 0, true};  // what the unit runs now
    record.file = support::MD5Of(container.data(), container.size());
    const fs::path recordFile = rig.dataFolder() / app::kVerifiedRecordFileName;
    ASSERT_TRUE(support::writeFileAtomically(recordFile, app::FormatVerifiedRecord(record).value()));
    rig.makeSession();
    ASSERT_TRUE(rig.session->cameraRecord.Get().has_value());
    {
        FolderStand stand(Folder::kFull, rig.dataFolder());
        rig.start(file);
        ASSERT_TRUE(rig.run(600));
    }
    EXPECT_EQ(rig.statusLine(),
              text::GetStatusFailure(app::kFirmwareUpdatePage, kCamera, 0) + ". " + text::GetTextCannotOpenFile(0));
    ASSERT_TRUE(rig.session->cameraRecord.Get().has_value());
    EXPECT_EQ(rig.session->cameraRecord.Get()->to, record.to);
    EXPECT_EQ(support::readWholeFile(recordFile), app::FormatVerifiedRecord(record));
}

// A backup written after one that failed is the restore point again, in the same run.
TEST(UpdateBackup, ALaterBackupIsTheRestorePointAgain) {
    test::TempDir dir;
    device::CDeviceData b1 = FirstBackup(0x4D10);
    ASSERT_TRUE(firmware::WriteSettingsArchive(dir.path(), 0x4D10, b1, 1690000000));
    device::CDeviceData later = b1;
    later.m_strSpeedDial = {"4441", "5551", "6661"};
    {
        FolderStand stand(Folder::kReadOnly, dir.path());
        EXPECT_FALSE(firmware::WriteUpdateBackup(dir.path(), 0x4D10, later, 1700000000));
    }
    device::CDeviceData read;
    EXPECT_FALSE(firmware::LoadSettingsArchive(dir.path(), 0x4D10, read));
    EXPECT_TRUE(fs::exists(dir.path() / firmware::SettingsArchiveFileName(0x4D10))) << "the folder kept it";
    ASSERT_TRUE(firmware::WriteUpdateBackup(dir.path(), 0x4D10, later, 1700000000));
    ASSERT_TRUE(firmware::LoadSettingsArchive(dir.path(), 0x4D10, read));
    EXPECT_EQ(read.m_strSpeedDial[0], "4441");
}

}  // namespace test_update_backup
