// A two-chip headset updated through the window: the Airoha chip behind the headset first, then the headset's QCC
// chip, from UPDATE on page 3 to the headset back with its new firmware; screenshots while the second chip is
// next and at the end, in English and Japanese.
#include <QtTest>

#include <atomic>
#include <future>

#include "core/link/hid_discovery.h"
#include "core/support/files.h"
#include "core/support/thread.h"
#include "core/text/status_texts.h"
#include "sim/firmware_targets.h"
#include "sim/hid_products.h"
#include "sim/sim_platform.h"
#include "tests/support/firmware_containers.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/window_test.h"
#include "ui/tovix_dlg.h"

using namespace zt;
using ui::CTovixDlg;

class TestTwoChipUpdate : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempDir> dir;
    std::unique_ptr<sim::SimPlatform> sim;
    std::unique_ptr<platform::Platform> world;
    std::unique_ptr<CTovixDlg> dlg;
    // The device's time moves on in step with the window's own timers while it runs.
    QTimer ticker;

    QString statusLine() { return QString::fromStdString(dlg->GetStatusText()); }
    void shoot(const QString& name) {
        QCoreApplication::processEvents();
        test::saveScreenshot(*dlg, name);
    }

  private slots:
    void cleanup() {
        ticker.stop();
        dlg.reset();
        support::JoinLateThreads();  // as main() does, before the platform goes
        world.reset();
        sim.reset();
        dir.reset();
    }

    void bothChipsAreUpdatedOneAfterTheOther_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("tag");
        QTest::newRow("en") << 0 << "en";
        QTest::newRow("ja") << 4 << "ja";
    }
    void bothChipsAreUpdatedOneAfterTheOther() {
        QFETCH(int, language);
        QFETCH(QString, tag);
        dir = std::make_unique<test::TempDir>();
        sim = std::make_unique<sim::SimPlatform>();
        world = std::make_unique<platform::Platform>(sim->platform());
        QObject::connect(&ticker, &QTimer::timeout,
                         [this] { sim->virtualClock()->advance(std::chrono::milliseconds(100)); });
        ticker.start(5);
        dlg = std::make_unique<CTovixDlg>(*world, dir->path() / "data");
        dlg->SetPromptService(std::make_unique<ui::AnsweringPromptService>(app::IDOK));
        dlg->show();
        QTRY_VERIFY(dlg->FirstPageShown());
        QTRY_VERIFY(!dlg->state().m_bBusy);
        dlg->ApplyLanguage(language, 0);

        // A recognised two-chip headset at 1.1 on page 3; recognition left its Airoha chip open.
        const auto vendor = static_cast<std::uint16_t>(dlg->programSettings().makerVendorId);
        const sim::SimProduct product = sim::addSimulatedProduct(sim->bus(), 0x5553, vendor);
        sim::setSimulatedFirmware(product, {1, 1});
        sim::SimBlockTarget headset({product.main});
        sim::SimAirohaTarget chip(product.airohaModule);
        product.airohaModule->unplugFor(std::chrono::milliseconds(0));
        auto& s = dlg->state();
        QVERIFY(link::FindHidDevice(s, sim->bus(), vendor));
        s.m_bRecognized = 1;
        s.m_data.m_nProductId = 0x5553;
        s.m_data.m_nFwMajor = 1;
        s.m_data.m_nFwMinor = 1;
        dlg->GoToPage(app::kFirmwareUpdatePage);
        QTRY_VERIFY(!s.m_bBusy);

        // Browse picks the container, ACTION starts the update.
        const auto path = dir->path() / "firmware.img";
        const auto bytes =
            test::buildContainer({"UPDATE",
                                  0x5553,
                                  {{0, 0, sim::MakeSimFirmwareImage({1, 2, 0, 0}, 3000), {1, 2, 0, 0, 0}},
                                   {1, 0, sim::MakeSimFirmwareImage({0, 2, 0, 0, 0, 7}, 300), {}}}});
        QVERIFY(support::writeFileAtomically(path, std::string(bytes.begin(), bytes.end())));
        // The headset holds its first block start until the picture is taken: the Airoha chip has its image, the
        // QCC chip is next.
        std::atomic<bool> held{false};
        // Let go however the test ends, so that the transfer thread can end too.
        struct Release {
            std::promise<void> promise;
            bool given = false;
            void set_value() {
                if (!std::exchange(given, true)) promise.set_value();
            }
            ~Release() { set_value(); }
        } release;
        const std::shared_future<void> released = release.promise.get_future().share();
        headset.setBeforeCommand(5, [&held, released] {
            if (!held.exchange(true)) released.wait();
        });
        auto& page = *dlg->m_dlgFirmwareUpdate;
        page.m_askOpenPath = [path](const app::SaveFileRequest&) { return std::optional(path.string()); };
        page.m_btnBrowse.click();
        dlg->OnCommand(ui::IDC_ACTION);
        QVERIFY(s.m_bBusy);

        QTRY_VERIFY_WITH_TIMEOUT(held, 20000);
        QCOMPARE(chip.restarts(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(statusLine(), QString::fromStdString(text::GetStatusInProgress(3, 0, language)), 5000);
        QVERIFY(s.m_bBusy);
        QVERIFY(headset.blocks().empty());
        shoot(QStringLiteral("two-chip-update-progress-%1").arg(tag));
        release.set_value();

        QTRY_VERIFY_WITH_TIMEOUT(!s.m_bBusy, 30000);
        QCOMPARE(headset.restartsIntoNewFirmware(), 1);
        QCOMPARE(statusLine(), QString::fromStdString(text::GetStatusSuccess(3, 0, language)));
        shoot(QStringLiteral("two-chip-update-done-%1").arg(tag));
    }
};

ZT_WINDOW_TEST(TestTwoChipUpdate)
#include "tst_two_chip_update.moc"
