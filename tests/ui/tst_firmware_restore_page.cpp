// The firmware restore page on the simulator and the loopback HTTPS server: the archive of the connected unit,
// its values, the revision list, RESTORE with the download of the backed-up firmware and its flashing through the
// update, the write-back of the archived settings, the language switch, the backed-up settings of every product;
// screenshots of the page.
#include <QListWidget>
#include <QtTest>

#include "core/device/product_catalogue.h"
#include "core/device/product_table.h"
#include "core/firmware/settings_archive.h"
#include "core/link/dfu/ps_keys.h"
#include "core/link/hid_discovery.h"
#include "core/settings/backup_rows.h"
#include "core/settings/restore_layout.h"
#include "core/support/files.h"
#include "core/support/program_settings.h"
#include "core/support/thread.h"
#include "core/text/firmware_texts.h"
#include "core/text/general_texts.h"
#include "core/text/main_window_texts.h"
#include "core/text/restore_texts.h"
#include "core/text/status_texts.h"
#include "core/text/update_texts.h"
#include "core/text/vocabulary.h"
#include "platform/linux/https_curl.h"
#include "sim/dfu_scenarios.h"
#include "sim/firmware_targets.h"
#include "sim/hid_products.h"
#include "sim/https_test_server.h"
#include "sim/sim_platform.h"
#include "sim/simulated_server.h"
#include "sim/virtual_clock.h"
#include "tests/support/dfu_address.h"
#include "tests/support/dfu_files.h"
#include "tests/support/firmware_containers.h"
#include "tests/support/gate.h"
#include "tests/support/loopback_https.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/window_test.h"
#include "ui/dialogs/dialog_message_box.h"
#include "ui/pages/dialog_firmware_restore.h"
#include "ui/support/text_fit.h"
#include "ui/tovix_dlg.h"

using namespace zt;
using device::SettingPageKind;
using ui::CTovixDlg;

namespace {

constexpr int kProduct = 0x4D10;  // QELVO, of the chip vendor's DFU family

const char* tagOf(int language) { return language == 0 ? "en" : language == 2 ? "de" : "ja"; }

}  // namespace

class TestFirmwareRestorePage : public QObject {
    Q_OBJECT

    test::TempDir certificateDir;
    sim::TestCertificates certificates;
    std::unique_ptr<test::TempDir> dir;
    std::unique_ptr<sim::SimPlatform> sim;
    std::unique_ptr<sim::HttpsTestServer> server;
    std::unique_ptr<platform::CurlHttpsClient> https;
    std::unique_ptr<platform::Platform> world;
    std::unique_ptr<CTovixDlg> dlg;
    ui::AnsweringPromptService* prompts = nullptr;
    // A headset of the HID search and the part of it that takes its firmware; the clock moved on by the ticker.
    std::unique_ptr<sim::SimBlockTarget> blockTarget;
    QTimer ticker;

    ui::CDialogFirmwareRestore& page() { return *dlg->m_dlgFirmwareRestore; }
    std::filesystem::path dataFolder() const { return dir->path() / "data"; }
    std::filesystem::path archivePath() const { return dataFolder() / "QELVO.qovtzarch"; }

    // files: a server inside the process in place of the loopback one.
    void start(int nLanguage = 0, int major = 1, int minor = 1, platform::IHttpsClient* files = nullptr) {
        sim = std::make_unique<sim::SimPlatform>();
        https = std::make_unique<platform::CurlHttpsClient>(
            test::LoopbackHttpsOptions(certificates, server->port(), std::chrono::seconds(2)));
        sim->setHttps(files ? *files : *https);
        world = std::make_unique<platform::Platform>(sim->platform());
        dlg = std::make_unique<CTovixDlg>(*world, dataFolder());
        auto service = std::make_unique<ui::AnsweringPromptService>(app::IDOK);
        prompts = service.get();
        dlg->SetPromptService(std::move(service));
        dlg->show();
        QTRY_VERIFY(dlg->FirstPageShown());
        QTRY_VERIFY(!dlg->state().m_bBusy);
        dlg->ApplyLanguage(nLanguage, 1);
        auto& s = dlg->state();
        s.m_nProductId = kProduct;
        s.m_bRecognized = 1;
        s.m_eFmRadioState = device::FmRadioState::kShown;
        s.m_data.m_nProductId = kProduct;
        s.m_data.m_nFwMajor = major;
        s.m_data.m_nFwMinor = minor;
        s.m_data.m_strDeviceName = "QELVO";
    }
    // The settings an update of the unit on firmware major.minor left in the archive.
    device::CDeviceData archived(int major, int minor) {
        device::CDeviceData d;
        d.m_nProductId = kProduct;
        d.m_strDeviceName = "QELVO";
        d.m_nFwMajor = major;
        d.m_nFwMinor = minor;
        d.m_nHandsfreeVOX = 1;
        d.m_nIntercomVOX = 0;
        d.m_nEDR = 0;
        d.m_nPLC = 1;
        d.m_nBitpoolRate = 1;
        d.m_nMicrophoneBoost = 1;
        d.m_strSpeedDial = {"+49 30 1234567", "", "112"};
        return d;
    }
    void writeArchive(device::CDeviceData d) {
        QVERIFY(support::ensureFolder(dataFolder()));
        QVERIFY(firmware::WriteSettingsArchive(dataFolder(), kProduct, d, 1700000000));
    }
    void revisions(const std::string& text) { server->script("/zarnvessil/Revisions", {200, text, {}, true, {}, {}}); }
    void enterPage() {
        dlg->GoToPage(app::kRestorePage);
        QVERIFY(dlg->state().m_bBusy);
        QVERIFY(page().LoadPending());
        QVERIFY(!page().m_stcVersion.isVisible());
        // The title stands while the archive and the list are still to come.
        QCOMPARE(page().m_stcTitle.text(),
                 QString::fromStdString(text::GetTextBackupFirmwareInformation(dlg->state().m_nLanguage)));
        QTRY_VERIFY(!dlg->state().m_bBusy);
        QVERIFY(!page().LoadPending());
    }
    ui::CDrawnButton* action() { return dlg->Button(ui::IDC_ACTION); }
    int revisionRequests() {
        int n = 0;
        for (const auto& r : server->requests()) n += r.starts_with("GET /zarnvessil/Revisions ") ? 1 : 0;
        return n;
    }
    QString status() { return QString::fromStdString(dlg->GetStatusText()); }
    int visibleRows() {
        int n = 0;
        for (std::size_t i = 0; i < page().m_astcRowLabel.size(); ++i) n += page().m_astcRowLabel[i].isVisible();
        return n;
    }
    QImage shoot(const QString& name) {
        QCoreApplication::processEvents();
        const QImage shot = test::saveScreenshot(*dlg, name);
        if (!test::isPainted(shot, *dlg, page().m_stcTitle))
            QTest::qFail(qPrintable(name + ": the title"), __FILE__, __LINE__);
        return shot;
    }

    // The HID headset 0x5410 on firmware 1.2, recognised, whose archive recorded firmware 1.1 with the settings of
    // backup; the server offers 1.1 as container. The window is on the restore page, loaded, in language.
    struct HeadsetRestore {
        std::filesystem::path archive;
        std::string archiveBytes;
        test::ContainerImage image;
        std::vector<std::uint8_t> container;
    };
    static constexpr int kHeadset = 0x5410;
    HeadsetRestore enterRestoreOfHeadset(int language, device::CDeviceData backup) {
        const std::string name = "Vojkem";
        backup.m_nProductId = kHeadset;
        backup.m_strDeviceName = name;
        backup.m_nFwMajor = 1;
        backup.m_nFwMinor = 1;
        HeadsetRestore r{dataFolder() / (name + ".qovtzarch"),
                         {},
                         {0, 0, sim::MakeSimFirmwareImage({1, 1, 0, 0}, 3000), {1, 1, 0, 0, 0}},
                         {}};
        if (!support::ensureFolder(dataFolder()) ||
            !firmware::WriteSettingsArchive(dataFolder(), kHeadset, backup, 1765875600))
            QTest::qFail("the archive", __FILE__, __LINE__);
        r.archiveBytes = support::readWholeFile(r.archive).value_or("");
        r.container = test::buildContainer({"RESTORE", kHeadset, {r.image}});
        server->script("/zarnvessil/fw/Vojkem%20v1.1.img",
                       {200, std::string(r.container.begin(), r.container.end()), {}, true, {}, {}});
        revisions("Vojkem:v1.2:fw/Vojkem v1.2.img\nVojkem:v1.1:fw/Vojkem v1.1.img\n");

        start(language, 1, 2);
        QObject::connect(&ticker, &QTimer::timeout,
                         [this] { sim->virtualClock()->advance(std::chrono::milliseconds(100)); });
        ticker.start(5);
        auto& s = dlg->state();
        const auto vendor = static_cast<std::uint16_t>(dlg->programSettings().makerVendorId);
        const sim::SimProduct headset = sim::addSimulatedProduct(sim->bus(), kHeadset, vendor);
        sim::setSimulatedFirmware(headset, {1, 2});
        blockTarget = std::make_unique<sim::SimBlockTarget>(std::vector{headset.main});
        blockTarget->setRestart({std::chrono::milliseconds(0)});
        if (!link::FindHidDevice(s, sim->bus(), vendor)) QTest::qFail("the headset", __FILE__, __LINE__);
        s.m_nProductId = kHeadset;
        s.m_data.m_nProductId = kHeadset;
        s.m_data.m_strDeviceName = name;
        enterPage();
        return r;
    }
    // The rectangle of w in the window, or an empty one when w does not show.
    QRect inWindow(const QWidget& w) {
        return w.isVisibleTo(dlg.get()) ? QRect(w.mapTo(dlg.get(), QPoint(0, 0)), w.size()) : QRect();
    }

    // Each shown row label whole and clear of the frame: as a plain label draws it, or fitted into its room.
    QStringList rowFaults() {
        QStringList faults;
        const QRect frame = inWindow(page());
        for (std::size_t i = 0; i < page().m_astcRowLabel.size(); ++i) {
            const QLabel& label = page().m_astcRowLabel[i];
            if (!label.isVisibleTo(dlg.get())) continue;
            const QRect room = label.contentsRect();
            const auto* fitted = qobject_cast<const ui::CFittedLabel*>(&label);
            const ui::FittedText drawn = fitted ? ui::FitText(label.text(), label.font(), room.size())
                                                : ui::FittedText{label.font(), {label.text()}, true};
            int textWidth = 0;
            for (const QString& line : drawn.lines)
                textWidth = std::max(textWidth, QFontMetrics(drawn.font).horizontalAdvance(line));
            if (!drawn.fits || textWidth > room.width() ||
                inWindow(label).left() + room.right() + 1 - textWidth < frame.left() + 4)
                faults << QStringLiteral("row %1 cut or at the frame: %2").arg(i).arg(label.text());
        }
        return faults;
    }

  private slots:
    void initTestCase() { QVERIFY(test::MakeDefaultHostCertificates(certificateDir.path(), certificates)); }
    void init() {
        dir = std::make_unique<test::TempDir>();
        server = std::make_unique<sim::HttpsTestServer>(certificates);
        QVERIFY(server->start());
    }
    void cleanup() {
        ticker.stop();
        ticker.disconnect();
        dlg.reset();
        support::JoinLateThreads();  // as main() does, before the platform goes
        blockTarget.reset();
        world.reset();
        https.reset();
        sim.reset();
        server.reset();
        dir.reset();
    }

    void withoutAnArchiveOnlyTheTitleShows_data() {
        QTest::addColumn<int>("language");
        for (const auto& l : test::kScreenshotLanguages)
            if (l.language != 8) QTest::newRow(l.tag) << l.language;
    }
    void withoutAnArchiveOnlyTheTitleShows() {
        QFETCH(int, language);
        start(language);
        enterPage();
        QVERIFY(page().m_stcTitle.isVisible());
        QCOMPARE(page().m_stcTitle.text(), QString::fromStdString(text::GetTextBackupFirmwareInformation(language)));
        QVERIFY(!page().m_stcVersion.isVisible());
        QVERIFY(!page().m_stcDate.isVisible());
        QCOMPARE(visibleRows(), 0);
        QVERIFY(!page().m_lstBackup.isVisible());
        QVERIFY(!action()->isEnabled());
        QCOMPARE(status(), QString::fromStdString(text::GetStatusFailure(4, 0, language) + ". " +
                                                  text::GetTextNoBackupFirmware(language)));
        // Nothing to look for on the server without an archive.
        QCOMPARE(revisionRequests(), 0);
        shoot(QStringLiteral("firmware-restore-no-archive-%1").arg(tagOf(language)));
    }

    void anArchiveShowsItsVersionDateAndValues_data() { withoutAnArchiveOnlyTheTitleShows_data(); }
    void anArchiveShowsItsVersionDateAndValues() {
        QFETCH(int, language);
        writeArchive(archived(4, 1));
        revisions("QELVO:v4.0:English:fw/e40.img\nQELVO:v4.1:English:fw/e41.img\nQELVO:v4.1:German:fw/g41.img\n");
        start(language, 4, 1);
        enterPage();
        QVERIFY(action()->isEnabled());
        // With the language list up, the label carries the version.
        QVERIFY(!page().m_stcVersion.isVisible());
        QCOMPARE(page().m_stcVersionLabel.text(), QString::fromStdString(text::GetTextVersion(language) + ": v4.1"));
        QVERIFY(page().m_stcDate.isVisible());
        QVERIFY(!page().m_stcDate.text().isEmpty());
        // 4.1 on this product: VOX Phone, VOX Intercom, EDR, PLC, HQ A2DP, Microphone Boosting.
        QCOMPARE(visibleRows(), 6);
        QCOMPARE(page().m_astcRowValue[0].text(), QString::fromStdString(text::GetTextEnabled(language)));
        QCOMPARE(page().m_astcRowValue[1].text(), QString::fromStdString(text::GetTextDisabled(language)));
        QVERIFY(!page().m_lstBackup.isVisible());
        QVERIFY(page().m_cmbLanguage.isVisible());
        QCOMPARE(page().m_cmbLanguage.count(), 2);
        QCOMPARE(page().m_cmbLanguage.currentIndex(), language == 2 ? 1 : 0);
        QCOMPARE(status(), QString::fromStdString(text::FormatTextAfterVoicePromptLanguage(language)));
        shoot(QStringLiteral("firmware-restore-archive-%1").arg(tagOf(language)));

        // The speed-dial sub-page shows the backed-up numbers in rows 0 to 2.
        page().m_nEntryCount = 2;
        page().m_anEntryKind = {SettingPageKind::kBasic, SettingPageKind::kSpeedDial, SettingPageKind::kNone};
        page().m_nEntrySel = 1;
        page().FillBackupLabels();
        page().UpdatePage();
        QCOMPARE(visibleRows(), 3);
        QCOMPARE(page().m_astcRowLabel[0].text(),
                 QString::fromStdString(text::PickText(text::SpeedDialTable, language) + " 1:"));
        QCOMPARE(page().m_astcRowValue[0].text(), QStringLiteral("+49 30 1234567"));
        QCOMPARE(page().m_astcRowValue[1].text(), QString::fromStdString(text::PickText(text::EmptyTable, language)));
    }

    // The fixed rows of the unit (the longest is EDR's) show whole in the languages with the longest labels.
    void theRowsShowWholeInEveryLanguage() {
        writeArchive(archived(4, 1));
        revisions("QELVO:v4.1:English:fw/e41.img\n");
        start(0, 4, 1);
        enterPage();
        for (const int language : {0, 1, 2, 8, 10, 12}) {
            dlg->ApplyLanguage(language, 0);
            QCOMPARE(visibleRows(), 6);
            const QStringList faults = rowFaults();
            QVERIFY2(faults.isEmpty(),
                     qPrintable(QString::number(language) + ": " + faults.join(QStringLiteral("; "))));
        }
        shoot(QStringLiteral("firmware-restore-rows-pl"));
    }

    // With the UI language applied to the voice prompts, a language change reads the list again: the window is
    // busy meanwhile, so RESTORE cannot take a path from the emptied list.
    void aLanguageChangeReadsTheListAgain() {
        writeArchive(archived(4, 1));
        revisions("QELVO:v4.1:English:fw/e41.img\nQELVO:v4.1:German:fw/g41.img\n");
        start(0, 4, 1);
        enterPage();
        QCOMPARE(page().m_cmbLanguage.currentIndex(), 0);
        dlg->ApplyLanguage(2, 1);
        QVERIFY(dlg->state().m_bBusy);
        QVERIFY(page().LoadPending());
        QCOMPARE(page().m_cmbLanguage.count(), 0);
        page().StartRestore();
        QCOMPARE(revisionRequests(), 1);
        QTRY_VERIFY(!dlg->state().m_bBusy);
        QCOMPARE(page().m_cmbLanguage.count(), 2);
        QCOMPARE(page().m_cmbLanguage.currentIndex(), 1);
        QCOMPARE(page().m_cmbLanguage.currentText(), QStringLiteral("Deutsch"));
        QCOMPARE(revisionRequests(), 2);
        // Without the apply flag the page is only re-labelled.
        dlg->ApplyLanguage(0, 0);
        QVERIFY(!dlg->state().m_bBusy);
        QVERIFY(!page().LoadPending());
        QCOMPARE(page().m_cmbLanguage.currentText(), QStringLiteral("German"));
    }

    // The whole road on a unit of the DFU family: the unit runs newer firmware and other settings than the archive
    // recorded; RESTORE downloads the backed-up firmware, the update flashes it, and recognition writes the archived
    // settings back and reads them. The archive stays byte for byte.
    void aRestoreFlashesTheBackedUpFirmwareAndWritesTheSettingsBack_data() { withoutAnArchiveOnlyTheTitleShows_data(); }
    void aRestoreFlashesTheBackedUpFirmwareAndWritesTheSettingsBack() {
        QFETCH(int, language);
        writeArchive(archived(1, 1));
        const std::string archiveBytes = support::readWholeFile(archivePath()).value_or("");
        // The backed-up firmware names its version, 1.1, which the unit runs.
        const auto firmware = test::taggedDfuFile(kProduct, kProduct, 4096, 11, 0x0110);
        sim::ScriptedAnswer slow{200, std::string(firmware.begin(), firmware.end()), {}, true, {}, {}};
        slow.trickleEvery = std::chrono::milliseconds(0);
        server->script("/zarnvessil/fw/QELVO%20v1.1.img", slow);
        revisions("QELVO:v1.2:fw/QELVO v1.2.img\nQELVO:v1.1:fw/QELVO v1.1.img\n");
        start(language, 1, 1);
        const auto unit = sim::plugApplicationUnit(*sim, dlg->programSettings().makerVendorId, kProduct, 1, 1);
        dlg->state().m_nUsbProductId = kProduct;
        dlg->state().m_data.m_strAddressDisplay = test::RecordedDfuAddress({unit});
        // The unit's settings differ from the archive's.
        unit->setKeyWords(link::PsKeyHandsfreeVox.number, {0});
        enterPage();
        QVERIFY(action()->isEnabled());
        QCOMPARE(visibleRows(), 3);

        QTest::mouseClick(action(), Qt::LeftButton);
        QVERIFY(dlg->state().m_bBusy);
        QVERIFY(!action()->isEnabled());
        QCOMPARE(status(), QString::fromStdString(text::GetStatusInProgress(4, kProduct, language) + " " +
                                                  text::GetTextAboutToDownloadBackup(language)));
        shoot(QStringLiteral("firmware-restore-downloading-%1").arg(tagOf(language)));

        QTRY_VERIFY_WITH_TIMEOUT(unit->updateSteps().size() == 3, 20000);
        QCOMPARE(unit->downloaded(), firmware);
        QTRY_VERIFY_WITH_TIMEOUT(
            !dlg->state().m_bBusy && dlg->state().m_nPage == app::kRestorePage && !page().LoadPending(), 20000);
        QTRY_VERIFY(!dlg->state().m_bBusy);
        // Recognition wrote the archived settings back and read them from the unit.
        QCOMPARE(unit->key(link::PsKeyHandsfreeVox.number), (std::vector<std::uint8_t>{1, 0}));
        QCOMPARE(dlg->state().m_data.m_nHandsfreeVOX, 1);
        QCOMPARE(dlg->state().m_data.m_nFwMajor, 1);
        QCOMPARE(dlg->state().m_data.m_nFwMinor, 1);
        QCOMPARE(support::readWholeFile(archivePath()).value_or(""), archiveBytes);
        QCOMPARE(support::readWholeFile(dataFolder() / "QELVO.img").value_or(""),
                 std::string(firmware.begin(), firmware.end()));
        shoot(QStringLiteral("firmware-restore-done-%1").arg(tagOf(language)));
    }

    // A damaged archive is no backup: cut in half (as an interrupted copy leaves it), cut inside its last line,
    // empty, or other bytes. The page says there is none and offers no RESTORE, so a restore can never end with the
    // unit's settings replaced by defaults; nothing is asked of the server and the file stays as it is.
    void aDamagedArchiveIsNoBackup_data() {
        QTest::addColumn<QString>("damage");
        for (const char* damage : {"half", "last line end", "empty", "other bytes"}) QTest::newRow(damage) << damage;
    }
    void aDamagedArchiveIsNoBackup() {
        QFETCH(QString, damage);
        writeArchive(archived(1, 1));
        const std::string whole = support::readWholeFile(archivePath()).value_or("");
        const std::string text = damage == "half"            ? whole.substr(0, whole.size() / 2)
                                 : damage == "last line end" ? whole.substr(0, whole.size() - 1)
                                 : damage == "empty"         ? std::string()
                                                             : std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
        QVERIFY(support::writeFileAtomically(archivePath(), text));
        // The server still holds the firmware the whole archive named.
        revisions("QELVO:v1.2:fw/QELVO v1.2.img\nQELVO:v1.1:fw/QELVO v1.1.img\n");
        start(0, 1, 1);
        const auto unit = sim::plugApplicationUnit(*sim, dlg->programSettings().makerVendorId, kProduct, 1, 1);
        auto& s = dlg->state();
        s.m_nUsbProductId = kProduct;
        s.m_data.m_strAddressDisplay = test::RecordedDfuAddress({unit});
        unit->setKeyWords(link::PsKeyHandsfreeVox.number, {0});
        enterPage();
        QCOMPARE(status(), QString::fromStdString(text::GetStatusFailure(4, s.m_nUsbProductId, 0) + ". " +
                                                  text::GetTextNoBackupFirmware(0)));
        QVERIFY(!action()->isEnabled());
        QVERIFY(!page().m_stcVersion.isVisible());
        QCOMPARE(visibleRows(), 0);
        QCOMPARE(page().m_nEntryCount, 0);
        QCOMPARE(revisionRequests(), 0);

        QTest::mouseClick(action(), Qt::LeftButton);
        page().StartRestore();
        QVERIFY(!s.m_bBusy);
        for (const auto& r : server->requests()) QVERIFY2(!r.starts_with("GET /zarnvessil/fw/"), r.c_str());
        QVERIFY(unit->updateSteps().empty());
        QCOMPARE(unit->key(link::PsKeyHandsfreeVox.number), (std::vector<std::uint8_t>{0, 0}));
        QVERIFY(!status().contains(QStringLiteral("successfully")));
        QCOMPARE(support::readWholeFile(archivePath()).value_or("<gone>"), text);
    }

    // Update, change, restore: the update writes the archive of the unit as recognised, the user changes a
    // setting, and the restore brings back both the earlier firmware and the archived setting.
    void anUpdateThenARestoreBringBackTheArchivedUnit() {
        server->script("/zarnvessil/Firmware", {404, "", {}, true, {}, {}});
        const auto older = test::taggedDfuFile(kProduct, kProduct, 4096, 11, 0x0110);
        const auto newer = test::taggedDfuFile(kProduct, kProduct, 4096, 12, 0x0120);
        server->script("/zarnvessil/fw/QELVO%20v1.1.img",
                       {200, std::string(older.begin(), older.end()), {}, true, {}, {}});
        revisions("QELVO:v1.1:fw/QELVO v1.1.img\n");
        start(0, 1, 1);
        const auto unit = sim::plugApplicationUnit(*sim, dlg->programSettings().makerVendorId, kProduct, 1, 1);
        // The unit comes back running the version of the file it took: 1.2 from the newer, 1.1 from the older.
        sim::SimDfuUpdatePlan plan = unit->updatePlan();
        plan.firmwareOfDownload = [newer](const std::vector<std::uint8_t>& downloaded) {
            return std::optional(downloaded == newer ? std::array<std::uint8_t, 4>{12, 0, 0, 0}
                                                     : std::array<std::uint8_t, 4>{11, 0, 0, 0});
        };
        unit->setUpdatePlan(plan);
        unit->setKeyWords(link::PsKeyHandsfreeVox.number, {1});
        auto& s = dlg->state();
        s.m_nUsbProductId = kProduct;
        s.m_data.m_strAddressDisplay = test::RecordedDfuAddress({unit});
        s.m_data.m_nHandsfreeVOX = 1;

        // The update, from a file chosen with Browse.
        const auto file = dir->path() / "newer.img";
        QVERIFY(support::writeFileAtomically(file, std::string(newer.begin(), newer.end())));
        dlg->m_dlgFirmwareUpdate->m_askOpenPath = [&](const app::SaveFileRequest&) {
            return std::optional(file.string());
        };
        dlg->GoToPage(app::kFirmwareUpdatePage);
        QTRY_VERIFY(!dlg->state().m_bBusy);
        dlg->m_dlgFirmwareUpdate->m_btnBrowse.click();
        QTest::mouseClick(action(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(unit->updateSteps().size() == 3, 20000);
        QCOMPARE(unit->downloaded(), newer);
        QTRY_VERIFY_WITH_TIMEOUT(!s.m_bBusy && s.m_nPage == app::kFirmwareUpdatePage &&
                                     !dlg->m_dlgFirmwareUpdate->UpdateTimerActive(app::IDT_UPDATE_PROGRESS),
                                 20000);
        const std::string archiveBytes = support::readWholeFile(archivePath()).value_or("");
        QVERIFY(archiveBytes.find("keyHandsfreeVOX=1") != std::string::npos);
        QVERIFY(archiveBytes.find("keyDeviceVersion=1.1") != std::string::npos);

        // The user switches VOX Phone off.
        unit->setKeyWords(link::PsKeyHandsfreeVox.number, {0});
        s.m_data.m_nHandsfreeVOX = 0;

        enterPage();
        QVERIFY(action()->isEnabled());
        QCOMPARE(page().m_astcRowValue[0].text(), QStringLiteral("Enabled"));
        QTest::mouseClick(action(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(unit->updateSteps().size() == 6, 20000);
        QCOMPARE(unit->downloaded(), older);
        QTRY_VERIFY_WITH_TIMEOUT(!s.m_bBusy && s.m_nPage == app::kRestorePage && !page().LoadPending(), 20000);
        QCOMPARE(unit->key(link::PsKeyHandsfreeVox.number), (std::vector<std::uint8_t>{1, 0}));
        QCOMPARE(s.m_data.m_nHandsfreeVOX, 1);
        QCOMPARE(s.m_data.m_nFwMajor, 1);
        QCOMPARE(s.m_data.m_nFwMinor, 1);
        QCOMPARE(support::readWholeFile(archivePath()).value_or(""), archiveBytes);
    }

    // An update whose backup the read-only data folder refuses: the box says so before anything reaches the unit,
    // its OK lets the update go on without a backup, and the restore page then has no backup to offer, not the one
    // an earlier update left there.
    void aBackupThatCannotBeWrittenIsToldAndTheEarlierOneIsNotOffered() {
        server->script("/zarnvessil/Firmware", {404, "", {}, true, {}, {}});
        const auto newer = test::taggedDfuFile(kProduct, kProduct, 4096, 12, 0x0120);
        const auto older = test::taggedDfuFile(kProduct, kProduct, 4096, 10, 0x0100);
        server->script("/zarnvessil/fw/QELVO%20v1.0.img",
                       {200, std::string(older.begin(), older.end()), {}, true, {}, {}});
        revisions("QELVO:v1.0:fw/QELVO v1.0.img\n");
        writeArchive(archived(1, 0));  // the earlier update's
        start(0, 1, 1);
        const auto unit = sim::plugApplicationUnit(*sim, dlg->programSettings().makerVendorId, kProduct, 1, 1);
        sim::SimDfuUpdatePlan plan = unit->updatePlan();
        plan.newFirmware = std::array<std::uint8_t, 4>{12, 0, 0, 0};
        unit->setUpdatePlan(plan);
        auto& s = dlg->state();
        s.m_nUsbProductId = kProduct;
        s.m_data.m_strAddressDisplay = test::RecordedDfuAddress({unit});

        const auto file = dir->path() / "newer.img";
        QVERIFY(support::writeFileAtomically(file, std::string(newer.begin(), newer.end())));
        dlg->m_dlgFirmwareUpdate->m_askOpenPath = [&](const app::SaveFileRequest&) {
            return std::optional(file.string());
        };
        dlg->GoToPage(app::kFirmwareUpdatePage);
        QTRY_VERIFY(!s.m_bBusy);
        dlg->m_dlgFirmwareUpdate->m_btnBrowse.click();
        struct Stand {
            explicit Stand(const std::filesystem::path& folder) { support::SetReadOnlyFolderForTests(folder); }
            ~Stand() { support::SetReadOnlyFolderForTests(std::nullopt); }
        } readOnly(dataFolder());
        QTest::mouseClick(action(), Qt::LeftButton);
        const QString told =
            QString::fromStdString(text::GetTextBackupFailed(0, dlg->programSettings().webSiteUrl));
        ui::CDialogMessageBox* box = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (auto* b : dlg->findChildren<ui::CDialogMessageBox*>())
                    if (b->isVisible() && b->PromptText() == told) box = b;
                return box != nullptr;
            }(),
            20000);
        QVERIFY(unit->updateSteps().empty());
        QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(unit->updateSteps().size() == 3, 20000);
        QCOMPARE(unit->downloaded(), newer);
        QTRY_VERIFY_WITH_TIMEOUT(!s.m_bBusy && s.m_nPage == app::kFirmwareUpdatePage &&
                                     !dlg->m_dlgFirmwareUpdate->UpdateTimerActive(app::IDT_UPDATE_PROGRESS),
                                 20000);

        enterPage();
        QCOMPARE(status(), QStringLiteral("Failed to restore firmware. NO backup firmware"));
        QVERIFY(!action()->isEnabled());
        QVERIFY(!page().m_stcVersion.isVisible());
    }

    // The restore page of a headset while the backed-up firmware goes to it: the bar and its percent lie clear of
    // every backup row, the sub-page buttons stay (greyed), and each row's label shows whole, clear of the frame.
    void theRestorePageOfAHeadsetDuringItsRestore_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("date");  // the archive's date, 16 December 2025 (or the 15th, west of UTC)
        QTest::newRow("en") << 0 << "en"
                            << R"(^12/1[56]/2025 )";
        QTest::newRow("de") << 2 << "de"
                            << R"(^1[56]\.12\.2025 )";
        QTest::newRow("ru") << 8 << "ru"
                            << R"(^1[56]\.12\.2025 )";
        QTest::newRow("fr") << 1 << "fr"
                            << R"(^1[56]/12/2025 )";
    }
    void theRestorePageOfAHeadsetDuringItsRestore() {
        QFETCH(int, language);
        QFETCH(QString, tag);
        QFETCH(QString, date);
        device::CDeviceData backup;
        backup.m_strSpeedDial = {"+33 1 23 45 67 89", "", "112"};
        enterRestoreOfHeadset(language, backup);
        QVERIFY2(QRegularExpression(date).match(page().m_stcDate.text()).hasMatch(),
                 qPrintable(page().m_stcDate.text()));
        auto* subPage = dlg->findChild<QWidget*>(QStringLiteral("btnSubPage"));
        auto* subPageList = dlg->findChild<QWidget*>(QStringLiteral("btnSubPageList"));
        const bool twoSubPages = page().m_nEntryCount > 1;
        if (twoSubPages) QVERIFY(subPage->isVisible() && subPageList->isVisible());
        shoot(QStringLiteral("firmware-restore-headset-%1").arg(tag));
        // The wheel over the backup list scrolls it, one notch three rows as the settings list does, also when the
        // notch comes in parts (a fine wheel, a touchpad).
        ui::CConfigListCtrl& list = page().m_lstBackup;
        QVERIFY(list.isVisible());
        QVERIFY(list.GetItemCount() * ui::CConfigListCtrl::ItemHeight() > list.height());
        const QPoint middle = list.mapTo(dlg.get(), list.rect().center());
        QWidget* under = dlg->childAt(middle);
        QVERIFY(under == &list || list.isAncestorOf(under));
        const QPoint local = under->mapFrom(dlg.get(), middle);
        for (int part = 0; part < 4; ++part) {
            QWheelEvent wheel(local, under->mapToGlobal(local), QPoint(), QPoint(0, -30), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(under, &wheel);
        }
        const int lowest = list.GetItemCount() - list.height() / ui::CConfigListCtrl::ItemHeight();
        QCOMPARE(list.GetTopIndex(), std::min(3, lowest));

        test::Gate gate;
        blockTarget->setBeforeCommand(13, [&] { gate.wait(); });
        QTest::mouseClick(action(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(gate.reached(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(dlg->state().m_nProgress > 0, 5000);
        QCoreApplication::processEvents();
        const QRect bar = inWindow(*dlg->findChild<QWidget*>(QStringLiteral("progress")));
        const QRect percent = inWindow(*dlg->findChild<QWidget*>(QStringLiteral("percent")));
        QVERIFY(!bar.isEmpty() && !percent.isEmpty());
        QStringList faults = rowFaults();
        std::vector<std::pair<QString, QRect>> shown;
        for (std::size_t i = 0; i < page().m_astcRowLabel.size(); ++i) {
            const QLabel& label = page().m_astcRowLabel[i];
            if (!label.isVisibleTo(dlg.get())) continue;
            shown.emplace_back(label.text(), inWindow(label));
            shown.emplace_back(page().m_astcRowValue[i].text(), inWindow(page().m_astcRowValue[i]));
        }
        if (page().m_lstBackup.isVisibleTo(dlg.get()))
            shown.emplace_back(QStringLiteral("list"), inWindow(page().m_lstBackup));
        // The backup list's names stand whole and clear of the frame.
        std::vector<ui::DrawnText> listTexts;
        ui::SetDrawnTextObserver([&](const ui::DrawnText& d) {
            if (d.widget == &page().m_lstBackup) listTexts.push_back(d);
        });
        page().m_lstBackup.repaint();
        ui::SetDrawnTextObserver({});
        for (const ui::DrawnText& d : listTexts) {
            int textWidth = 0;
            for (const QString& line : d.fitted.lines)
                textWidth = std::max(textWidth, QFontMetrics(d.fitted.font).horizontalAdvance(line));
            const int left = (d.align & Qt::AlignRight)     ? d.rect.right() + 1 - textWidth
                             : (d.align & Qt::AlignHCenter) ? d.rect.center().x() - textWidth / 2
                                                            : d.rect.left();
            if (!d.text.isEmpty() && (!d.fitted.fits || left < 4)) faults << QStringLiteral("list: ") + d.text;
        }
        for (const auto& [what, where] : shown)
            if (where.intersects(bar) || where.intersects(percent)) faults << QStringLiteral("under the bar: ") + what;
        if (twoSubPages && !(subPage->isVisible() && subPageList->isVisible()))
            faults << QStringLiteral("sub-pages gone");
        if (twoSubPages && (subPage->isEnabled() || subPageList->isEnabled()))
            faults << QStringLiteral("sub-pages usable");
        shoot(QStringLiteral("firmware-restore-headset-restoring-%1").arg(tag));
        gate.open();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        QTRY_VERIFY_WITH_TIMEOUT(
            !dlg->state().m_bBusy && dlg->state().m_nPage == app::kRestorePage && !page().LoadPending(), 30000);
    }

    // The same road on a headset of the HID search that runs newer firmware than its archive recorded: the
    // backed-up firmware goes to it through the HID transfer (the headset in its download mode), the headset comes
    // back with the backed-up version and recognition reads that version. The archive stays byte for byte.
    void aRestoreOfAnHidHeadsetBringsBackItsBackedUpVersion() {
        const HeadsetRestore r = enterRestoreOfHeadset(0, {});
        const auto& archive = r.archive;
        const std::string& archiveBytes = r.archiveBytes;
        const auto& image = r.image;
        const auto& container = r.container;
        const std::string name = "Vojkem";
        auto& s = dlg->state();
        QVERIFY(!archiveBytes.empty());
        QVERIFY(action()->isEnabled());

        QTest::mouseClick(action(), Qt::LeftButton);
        QVERIFY(s.m_bBusy);
        QTRY_VERIFY_WITH_TIMEOUT(blockTarget->restartsIntoNewFirmware() == 1, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!s.m_bBusy && s.m_nPage == app::kRestorePage && !page().LoadPending(), 30000);
        QCOMPARE(blockTarget->blocks().at(0), image.data);
        // Recognition read the headset as it runs now: the backed-up version.
        QCOMPARE(s.m_nProductId.load(), kHeadset);
        QCOMPARE(s.m_data.m_nFwMajor, 1);
        QCOMPARE(s.m_data.m_nFwMinor, 1);
        QCOMPARE(support::readWholeFile(archive).value_or(""), archiveBytes);
        QCOMPARE(support::readWholeFile(dataFolder() / (name + ".img")).value_or(""),
                 std::string(container.begin(), container.end()));
    }

    // Every product of the table on several firmware bands, its archive and the revision list in: the page first
    // shows the backed-up settings (the list with its rows, or rows with their texts), and on no entry it offers
    // does a row show without its text. One window; the load timer's tick is taken at once and the server answers
    // from memory.
    void everyBackedUpProductShowsItsSettings() {
        const std::pair<int, int> versions[] = {{1, 0}, {1, 3}, {2, 2}, {3, 1}, {4, 3}, {5, 0}};
        sim::VirtualClock serverClock;
        sim::SimulatedServer files(serverClock, std::size_t(1) << 20);
        std::string list;
        for (const device::ProductInfo& p : device::Products())
            for (auto [major, minor] : versions)
                list += device::GetProductName(p.id, true) + ":v" + std::to_string(major) + "." +
                        std::to_string(minor) + ":fw/x.img\n";
        files.setFile("/zarnvessil/Revisions", list);
        QVERIFY(support::ensureFolder(dataFolder()));
        start(0, 1, 0, &files);
        auto& s = dlg->state();
        // Rows left from the product before would hide a row that nothing writes.
        const auto blankRows = [this] {
            for (std::size_t i = 0; i < page().m_astcRowLabel.size(); ++i) {
                page().m_astcRowLabel[i].setText(QString());
                page().m_astcRowValue[i].setText(QString());
            }
        };
        const auto choose = [&](int entry) {
            if (page().m_nEntryCount == 2) {
                dlg->OnCommand(entry == 0 ? ui::IDC_SUBPAGE : ui::IDC_SUBPAGE_LIST);
                return;
            }
            dlg->OnCommand(ui::IDC_SUBPAGE_LIST);
            dlg->findChild<QListWidget*>(QStringLiteral("subPageList"))->setCurrentRow(entry);
            dlg->OnCommand(ui::IDC_SUBPAGE_LISTBOX);
        };
        QStringList faults;
        int shown = 0;
        for (const device::ProductInfo& p : device::Products()) {
            for (auto [major, minor] : versions) {
                const QString where = QStringLiteral("%1 v%2.%3").arg(p.id, 0, 16).arg(major).arg(minor);
                s.m_nProductId = p.id;
                s.m_nUsbProductId = p.id;
                s.m_data = {};
                s.m_data.m_nProductId = p.id;
                s.m_data.m_nFwMajor = major;
                s.m_data.m_nFwMinor = minor;
                device::CDeviceData backup;
                backup.m_nProductId = p.id;
                backup.m_nFwMajor = major;
                backup.m_nFwMinor = minor;
                backup.m_strSpeedDial = {"+49 30 1234567", "", "112"};
                QVERIFY(firmware::WriteSettingsArchive(dataFolder(), p.id, backup, 1700000000));
                blankRows();
                dlg->GoToPage(app::kRestorePage);
                page().StopServerWork();
                page().Restore().OnLoadTimer(1);
                page().Restore().WaitForWorker();
                QTRY_VERIFY(!s.m_bBusy);
                // A backup the page does not take back shows only the title.
                if (!page().m_bRestoreAvailable) continue;
                ++shown;
                // What the page has to show first: the backup's list rows, or its fixed rows. Nothing where the
                // list takes the basic settings but has no rows for this backup (0x3130, early firmware of the
                // channel units), nor for a product outside the page's tables.
                const settings::RestoreView basic = settings::RestoreViewOf(p.id, SettingPageKind::kBasic, backup);
                const settings::BackupEntry* listed =
                    settings::FindBackupEntry({p.id, &backup, &s.m_data, s.m_eFmRadioState});
                const int listRows = listed ? int(listed->rows.size()) : 0;
                const bool expected = basic.list ? listRows > 0 : basic.RowCount() > 0;
                for (int entry = 0; entry < std::max(1, page().m_nEntryCount); ++entry) {
                    if (entry > 0) {
                        blankRows();
                        choose(entry);
                        QCOMPARE(page().m_nEntrySel, entry);
                    }
                    const QString at = where + QStringLiteral(" entry %1").arg(entry);
                    int rows = 0;
                    for (std::size_t i = 0; i < page().m_astcRowLabel.size(); ++i) {
                        if (!page().m_astcRowLabel[i].isVisibleTo(dlg.get())) continue;
                        ++rows;
                        if (page().m_astcRowLabel[i].text().trimmed().isEmpty() ||
                            page().m_astcRowValue[i].text().trimmed().isEmpty())
                            faults << at + QStringLiteral(": row %1 without text").arg(i);
                    }
                    const ui::CConfigListCtrl& backupList = page().m_lstBackup;
                    const bool listShown = backupList.isVisibleTo(dlg.get());
                    if (listShown && rows > 0) faults << at + QStringLiteral(": rows over the list");
                    if (listShown && backupList.GetItemCount() != listRows)
                        faults
                            << at + QStringLiteral(": %1 of %2 list rows").arg(backupList.GetItemCount()).arg(listRows);
                    if (entry == 0 && expected && !(basic.list ? listShown : rows > 0))
                        faults << at + QStringLiteral(": no backed-up setting");
                }
            }
        }
        QVERIFY(shown > 200 * 4);
        QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + QStringLiteral(" faults: ") +
                                              faults.mid(0, 60).join(QStringLiteral("; "))));
    }

    void aFailedDownloadFreesTheWindowAndKeepsTheEarlierFile() {
        writeArchive(archived(1, 1));
        server->script("/zarnvessil/fw/QELVO%20v1.1.img", {200, "", {}, true, {}, {}});
        revisions("QELVO:v1.1:fw/QELVO v1.1.img\n");
        QVERIFY(support::writeFileAtomically(dataFolder() / "QELVO.img", "earlier"));
        start(0, 1, 1);
        enterPage();
        QTest::mouseClick(action(), Qt::LeftButton);
        QVERIFY(dlg->state().m_bBusy);
        QTRY_VERIFY(!dlg->state().m_bBusy);
        QCOMPARE(status(), QStringLiteral("Failed to restore firmware. Cannot connect to the server"));
        QVERIFY(action()->isEnabled());
        QCOMPARE(support::readWholeFile(dataFolder() / "QELVO.img").value_or(""), std::string("earlier"));
        QCOMPARE(dlg->state().m_nPage.load(), app::kRestorePage);
    }
};

ZT_WINDOW_TEST(TestFirmwareRestorePage)
#include "tst_firmware_restore_page.moc"
