// Firmware updates over HID through the window: a download-mode headset and an Airoha-based one, each from UPDATE
// on page 3 to the device back with its new firmware, and a failed Airoha transfer; screenshots of the progress
// and of the result in English and German.
#include <QtTest>

#include "core/link/hid_discovery.h"
#include "core/support/files.h"
#include "core/support/thread.h"
#include "core/text/firmware_texts.h"
#include "core/text/status_texts.h"
#include "sim/firmware_targets.h"
#include "sim/hid_products.h"
#include "sim/sim_platform.h"
#include "tests/support/firmware_containers.h"
#include "tests/support/gate.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/window_test.h"
#include "ui/tovix_dlg.h"

using namespace zt;
using ui::CTovixDlg;

class TestHidUpdate : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempDir> dir;
    std::unique_ptr<sim::SimPlatform> sim;
    std::unique_ptr<platform::Platform> world;
    std::unique_ptr<CTovixDlg> dlg;
    ui::AnsweringPromptService* prompts = nullptr;
    sim::SimProduct product;
    // The window waits on the simulator's clock; it moves on in step with the window's own timers.
    QTimer ticker;

    ui::CDialogFirmwareUpdate& page() { return *dlg->m_dlgFirmwareUpdate; }

    // The window with a recognised device of productId at 1.1, its handles open, on page 3.
    void start(std::uint16_t productId, int nLanguage) {
        dir = std::make_unique<test::TempDir>();
        sim = std::make_unique<sim::SimPlatform>();
        world = std::make_unique<platform::Platform>(sim->platform());
        ticker.disconnect();
        QObject::connect(&ticker, &QTimer::timeout,
                         [this] { sim->virtualClock()->advance(std::chrono::milliseconds(100)); });
        ticker.start(5);
        dlg = std::make_unique<CTovixDlg>(*world, dir->path() / "data");
        auto service = std::make_unique<ui::AnsweringPromptService>(app::IDOK);
        prompts = service.get();
        dlg->SetPromptService(std::move(service));
        dlg->show();
        QTRY_VERIFY(dlg->FirstPageShown());
        QTRY_VERIFY(!dlg->state().m_bBusy);
        dlg->ApplyLanguage(nLanguage, 0);
        const auto vendor = static_cast<std::uint16_t>(dlg->programSettings().makerVendorId);
        product = sim::addSimulatedProduct(sim->bus(), productId, vendor);
        sim::setSimulatedFirmware(product, {1, 1});
        auto& s = dlg->state();
        QVERIFY(link::FindHidDevice(s, sim->bus(), vendor));
        s.m_bRecognized = 1;
        s.m_data.m_nProductId = productId;
        s.m_data.m_nFwMajor = 1;
        s.m_data.m_nFwMinor = 1;
        dlg->GoToPage(app::kFirmwareUpdatePage);
        QTRY_VERIFY(!dlg->state().m_bBusy);
    }
    // Browse picks the container, ACTION starts the update.
    void update(const std::vector<test::ContainerImage>& images) {
        const auto path = dir->path() / "firmware.img";
        const auto bytes = test::buildContainer({"UPDATE", dlg->state().m_nProductId.load(), images});
        QVERIFY(support::writeFileAtomically(path, std::string(bytes.begin(), bytes.end())));
        page().m_askOpenPath = [path](const app::SaveFileRequest&) { return std::optional(path.string()); };
        page().m_btnBrowse.click();
        dlg->OnCommand(ui::IDC_ACTION);
        QVERIFY(dlg->state().m_bBusy);
    }
    void shoot(const QString& name) {
        QCoreApplication::processEvents();
        test::saveScreenshot(*dlg, name);
    }
    QString statusLine() { return QString::fromStdString(dlg->GetStatusText()); }

  private slots:
    void cleanup() {
        ticker.stop();
        dlg.reset();
        support::JoinLateThreads();  // as main() does, before the platform goes
        world.reset();
        sim.reset();
        dir.reset();
    }

    // A headset unplugged and plugged back after its recognition: the handles the window held are gone, and the
    // update finds the device anew before anything is written to it.
    void aHeadsetPluggedBackAfterItsRecognitionIsUpdated() {
        start(0x5410, 0);
        product.main->unplug();
        product.main->replug();
        sim::SimBlockTarget target({product.main});
        target.setRestart({std::chrono::milliseconds(0)});
        update({{0, 0, sim::MakeSimFirmwareImage({1, 2, 0, 0}, 3000), {}}});
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->state().m_bBusy, 20000);
        QCOMPARE(statusLine(), QString::fromStdString(text::GetStatusSuccess(3, 0, 0)));
        QCOMPARE(target.restartsIntoNewFirmware(), 1);
    }

    void aDownloadModeHeadsetIsUpdatedAndComesBack_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("tag");
        QTest::newRow("en") << 0 << "en";
        QTest::newRow("de") << 2 << "de";
    }
    void aDownloadModeHeadsetIsUpdatedAndComesBack() {
        QFETCH(int, language);
        QFETCH(QString, tag);
        start(0x5410, language);
        sim::SimBlockTarget target({product.main});
        target.setRestart({std::chrono::milliseconds(0)});
        test::Gate gate;
        target.setBeforeCommand(13, [&] { gate.wait(); });
        // While the headset restarts into its download mode, before any thread runs, the window already shows
        // the check of the file and the bar, as a step under way.
        QString whileRestarting;
        bool barWhileRestarting = false, normalWhileRestarting = false, seen = false, beforeThread = false;
        QTimer::singleShot(0, dlg.get(), [&] {
            seen = true;
            beforeThread = !gate.reached();
            whileRestarting = statusLine();
            barWhileRestarting = dlg->findChild<QProgressBar*>(QStringLiteral("progress"))->isVisible();
            normalWhileRestarting = dlg->state().m_bStatusNormal != 0;
        });
        update({{0, 0, sim::MakeSimFirmwareImage({1, 2, 0, 0}, 3000), {}}});
        // The wait hands the window back to its loop, where the look is taken.
        QTRY_VERIFY(seen);
        QVERIFY(beforeThread);
        QCOMPARE(whileRestarting, QString::fromStdString(text::GetStatusInProgress(3, 0, language) + " " +
                                                         text::GetTextCheckingFirmware(language)));
        QVERIFY(barWhileRestarting);
        QVERIFY(normalWhileRestarting);
        QTRY_VERIFY(gate.reached());
        QTRY_VERIFY_WITH_TIMEOUT(dlg->state().m_nProgress > 0, 5000);
        // The window shows the check of the file from the press of UPDATE; the transfer's line follows.
        QTRY_COMPARE_WITH_TIMEOUT(statusLine(), QString::fromStdString(text::GetStatusInProgress(3, 0, language)), 5000);
        shoot(QStringLiteral("hid-update-download-mode-progress-%1").arg(tag));
        gate.open();
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->state().m_bBusy, 20000);
        QCOMPARE(target.restartsIntoNewFirmware(), 1);
        QCOMPARE(statusLine(), QString::fromStdString(text::GetStatusSuccess(3, 0, language)));
        shoot(QStringLiteral("hid-update-download-mode-done-%1").arg(tag));
    }

    void anAirohaHeadsetIsUpdatedOrSaysWhichBlockFailed_data() { aDownloadModeHeadsetIsUpdatedAndComesBack_data(); }
    void anAirohaHeadsetIsUpdatedOrSaysWhichBlockFailed() {
        QFETCH(int, language);
        QFETCH(QString, tag);
        start(0x6800, language);
        sim::SimAirohaTarget target(product.airoha);
        target.setRestart({std::chrono::milliseconds(0)});
        test::Gate gate;
        target.setBeforeCommand(91, [&] { gate.wait(); });
        const std::vector<test::ContainerImage> images{{0, 0, sim::MakeSimFirmwareImage({0, 2, 0, 0, 0, 5}, 300), {}},
                                                       {1, 0, sim::MakeSimFirmwareImage({1, 2, 0, 0, 0, 5}, 100), {}}};
        update(images);
        QTRY_VERIFY(gate.reached());
        QTRY_VERIFY_WITH_TIMEOUT(dlg->state().m_nProgress > 0, 5000);
        shoot(QStringLiteral("hid-update-airoha-progress-%1").arg(tag));
        gate.open();
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->state().m_bBusy, 20000);
        QCOMPARE(target.restarts(), 2);
        QCOMPARE(statusLine(), QString::fromStdString(text::GetStatusSuccess(3, 0, language)));
        shoot(QStringLiteral("hid-update-airoha-done-%1").arg(tag));

        // Again, with a chunk of block 1 echoed with another CRC: the status line names the block and the step,
        // drawn as a failure.
        target.setBeforeCommand(91, {});
        target.echoWrongCrcNext(1);
        QTRY_VERIFY_WITH_TIMEOUT(dlg->state().m_nPage == app::kFirmwareUpdatePage && !dlg->state().m_bBusy, 20000);
        if (!dlg->state().m_hDevice)
            QVERIFY(link::FindHidDevice(dlg->state(), sim->bus(),
                                        static_cast<std::uint16_t>(dlg->programSettings().makerVendorId)));
        update({images[1]});
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->state().m_bBusy, 20000);
        QCOMPARE(statusLine(),
                 QString::fromStdString(text::GetStatusFailure(3, 0, language) + ". " +
                                        text::GetTextCannotGetStatus(language) + "[1][ai][1]_Write CRC Check Fail"));
        QCOMPARE(dlg->state().m_bStatusNormal, 0);
        shoot(QStringLiteral("hid-update-airoha-failed-%1").arg(tag));
    }
};

ZT_WINDOW_TEST(TestHidUpdate)
#include "tst_hid_update.moc"
