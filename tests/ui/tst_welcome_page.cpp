// The welcome page: its update check on entry (against the loopback HTTPS server) and its start button.
#include <QtTest>

#include <mutex>

#include "core/support/program_settings.h"
#include "core/support/thread.h"
#include "core/text/status_texts.h"
#include "core/text/update_texts.h"
#include "platform/linux/https_curl.h"
#include "sim/https_test_server.h"
#include "sim/sim_platform.h"
#include "tests/support/loopback_https.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/window_test.h"
#include "ui/pictures/baked_pictures.h"
#include "ui/tovix_dlg.h"

using namespace zt;
using ui::CTovixDlg;

class TestWelcomePage : public QObject {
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

    QString status() { return QString::fromStdString(dlg->GetStatusText()); }
    void start(bool online, std::chrono::seconds stallLimit = std::chrono::seconds(2)) {
        sim = std::make_unique<sim::SimPlatform>();
        if (online) {
            https = std::make_unique<platform::CurlHttpsClient>(
                test::LoopbackHttpsOptions(certificates, server->port(), stallLimit));
            sim->setHttps(*https);
        }
        world = std::make_unique<platform::Platform>(sim->platform());
        dlg = std::make_unique<CTovixDlg>(*world, dir->path());
        auto answering = std::make_unique<ui::AnsweringPromptService>(app::IDCANCEL);
        prompts = answering.get();
        dlg->SetPromptService(std::move(answering));
        dlg->show();
        QTRY_VERIFY(dlg->FirstPageShown());
    }

  private slots:
    void initTestCase() { QVERIFY(test::MakeDefaultHostCertificates(certificateDir.path(), certificates)); }
    void init() {
        dir = std::make_unique<test::TempDir>();
        server = std::make_unique<sim::HttpsTestServer>(certificates);
        QVERIFY(server->start());
    }
    void cleanup() {
        dlg.reset();
        support::JoinLateThreads();  // as main() does, before the platform goes
        world.reset();
        https.reset();
        sim.reset();
        server.reset();
        dir.reset();
    }

    void anUnreachableServerIsCheckedAgainOnTheNextEntry() {
        start(false);
        // The check runs busy and ends idle, without a message.
        QVERIFY(dlg->state().m_bBusy);
        QTRY_VERIFY(!dlg->state().m_bBusy);
        QVERIFY(!dlg->m_dlgSelection.Update().m_bUpdateChecked);
        dlg->GoToWelcome();
        QVERIFY(dlg->m_dlgSelection.UpdateCheckPending());
        QVERIFY(dlg->state().m_bBusy);
        QTRY_VERIFY(!dlg->state().m_bBusy);
    }

    void anAnsweredCheckIsNotRepeated() {
        sim::ScriptedAnswer index;
        index.body = "ZarnTessivarForWindows:v4.4:ZarnTessivarSetup.exe\r\n";
        server->script("/zarnvessil/x64/Software", index);
        start(true);
        QTRY_VERIFY_WITH_TIMEOUT(dlg->m_dlgSelection.Update().m_bUpdateChecked, 10000);
        QTRY_VERIFY(!dlg->state().m_bBusy);
        dlg->GoToWelcome();
        QVERIFY(!dlg->m_dlgSelection.UpdateCheckPending());
        QVERIFY(!dlg->state().m_bBusy);
        QVERIFY(dlg->m_dlgSelection.StartButton().isVisible());
    }

    // The index is fetched off the window's thread: while the server keeps silent, the window still handles its
    // events, and the check ends once the stall limit has passed.
    void theWindowStaysResponsiveWhileTheServerIsSilent() {
        sim::ScriptedAnswer silent;
        silent.body = "ZarnTessivarForWindows:v4.5:ZarnTessivarSetup.exe\r\n";
        silent.stallAfter = 0;
        server->script("/zarnvessil/x64/Software", silent);
        start(true);
        QTRY_VERIFY(!dlg->m_dlgSelection.UpdateCheckPending());
        bool ran = false;
        bool busyWhenRun = false;
        QString statusWhenRun;
        QTimer::singleShot(0, dlg.get(), [&] {
            ran = true;
            busyWhenRun = dlg->state().m_bBusy != 0;
            statusWhenRun = status();
        });
        QTRY_VERIFY_WITH_TIMEOUT(ran, 10000);
        QVERIFY(busyWhenRun);
        // The status line says what the window is busy with, and the page's own line comes back after it.
        QCOMPARE(statusWhenRun, QString::fromStdString(text::GetTextCheckingProgramUpdate(0)));
        QVERIFY(dlg->m_dlgSelection.Update().checking());
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->state().m_bBusy, 10000);
        QVERIFY(!dlg->m_dlgSelection.Update().m_bUpdateChecked);
        QVERIFY(dlg->m_dlgSelection.StartButton().isVisible());
        QCOMPARE(status(), QString::fromStdString(text::GetStatusReady(1, 0, 0)));
    }

    // The check at start gives the server a short time to connect, whatever the client allows other requests.
    void theCheckAtStartWaitsBrieflyForTheServer() {
        class Recorder final : public platform::IHttpsClient {
          public:
            platform::HttpsResult get(const platform::HttpsRequest& request) override {
                std::lock_guard lock(mutex);
                connectLimits.push_back(request.connectTimeout);
                return {platform::HttpsError::AddressNotOpened, 0, 0, {}};
            }
            std::mutex mutex;
            std::vector<std::optional<std::chrono::milliseconds>> connectLimits;
        } recorder;
        sim = std::make_unique<sim::SimPlatform>();
        sim->setHttps(recorder);
        world = std::make_unique<platform::Platform>(sim->platform());
        dlg = std::make_unique<CTovixDlg>(*world, dir->path());
        dlg->show();
        QTRY_VERIFY(dlg->FirstPageShown());
        QTRY_VERIFY(!dlg->state().m_bBusy);
        dlg.reset();
        support::JoinLateThreads();  // as main() does, before the platform goes
        world.reset();
        sim.reset();
        std::lock_guard lock(recorder.mutex);
        QCOMPARE(recorder.connectLimits.size(), std::size_t(1));
        QCOMPARE(recorder.connectLimits[0], std::optional(std::chrono::milliseconds(std::chrono::seconds(10))));
    }

    // Closing the window while the check waits on a silent server cancels the check; its answer goes nowhere.
    void closingDuringTheCheckEndsIt() {
        sim::ScriptedAnswer silent;
        silent.body = "ZarnTessivarForWindows:v4.5:ZarnTessivarSetup.exe\r\n";
        silent.stallAfter = 0;
        server->script("/zarnvessil/x64/Software", silent);
        start(true, std::chrono::seconds(30));
        QTRY_VERIFY(dlg->m_dlgSelection.Update().checking());
        QElapsedTimer closing;
        closing.start();
        dlg.reset();
        QCoreApplication::processEvents();
        QVERIFY(closing.elapsed() < 10000);  // long before the stall limit would have ended the fetch
    }

    // Shown and active as on a desktop, whose Enter goes to the window's focus: once the check has ended, Enter
    // presses NEXT, on the first entry as on a later one, whether the server answered (no check again) or not.
    void enterAfterTheCheckPressesNext_data() {
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("laterEntry");
        QTest::newRow("no server, first entry") << false << false;
        QTest::newRow("no server, later entry") << false << true;
        QTest::newRow("answered, first entry") << true << false;
        QTest::newRow("answered, later entry") << true << true;
    }
    void enterAfterTheCheckPressesNext() {
        QFETCH(bool, online);
        QFETCH(bool, laterEntry);
        sim::ScriptedAnswer index;
        index.body = "ZarnTessivarForWindows:v4.4:ZarnTessivarSetup.exe\r\n";
        server->script("/zarnvessil/x64/Software", index);
        start(online);
        dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->state().m_bBusy, 10000);
        QCOMPARE(dlg->m_dlgSelection.Update().m_bUpdateChecked, online);
        if (laterEntry) {
            dlg->Button(ui::IDC_ABOUT)->setFocus();
            dlg->GoToWelcome();
            QTRY_VERIFY_WITH_TIMEOUT(!dlg->state().m_bBusy, 10000);
        }
        const QWidget* focus = QApplication::focusWidget();
        const QString focused = focus ? focus->objectName() : QString();
        QTest::keyClick(dlg->windowHandle(), Qt::Key_Return);
        const QString asked = prompts->Prompts().empty() ? QString() : prompts->Prompts().front().className;
        QVERIFY2(asked.isEmpty(), qPrintable(QStringLiteral("Enter on %1 opened %2").arg(focused, asked)));
        QCOMPARE(dlg->state().m_nPage.load(), 2);
        QCOMPARE(focused, QStringLiteral("btnNext"));
    }

    void theStartButtonTargetsTheDefaultProduct() {
        start(false);
        QTRY_VERIFY(!dlg->state().m_bBusy);
        dlg->state().m_nProductId = 0x5210;
        QTest::mouseClick(&dlg->m_dlgSelection.StartButton(), Qt::LeftButton);
        QCOMPARE(dlg->state().m_nProductId.load(), 0x4D10);
        QCOMPARE(dlg->state().m_nPage.load(), 2);
    }

    // The window at its standard scale shows the pictures the program was built with, not ones drawn at its
    // start: a change of the page's or the header's layout that the built-in pictures no longer fit shows here.
    void theWindowShowsTheBuiltInPictures() {
        start(false);
        const auto builtIn = [](const char* name, const QImage& shown) {
            const QImage wanted = shown.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            for (const ui::BakedPicture& baked : ui::bakedPictures())
                if (QByteArray(baked.name) == name &&
                    ui::bakedImage(baked).convertToFormat(QImage::Format_ARGB32_Premultiplied) == wanted)
                    return true;
            return false;
        };
        const QAbstractButton& startButton = dlg->m_dlgSelection.StartButton();
        QVERIFY(builtIn("start", startButton.icon().pixmap(startButton.iconSize()).toImage()));
        const auto* header = dlg->findChild<QWidget*>(QStringLiteral("devicePicture"));
        QVERIFY(header);
        QVERIFY(ui::findBakedPicture("no-device", header->size(), 0));
    }
};

ZT_WINDOW_TEST(TestWelcomePage)
#include "tst_welcome_page.moc"
