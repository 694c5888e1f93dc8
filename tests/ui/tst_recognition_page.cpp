// The recognition page: its instruction page per language, its links, and a recognition run from NEXT.
#include <QtTest>

#include "build_config.h"
#include "core/link/instruction_pages.h"
#include "core/support/mailto.h"
#include "core/support/program_settings.h"
#include "core/text/localized.h"
#include "core/text/main_window_texts.h"
#include "sim/dfu_scenarios.h"
#include "sim/hid_products.h"
#include "tests/support/main_window_harness.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/window_test.h"

using namespace zt;
using ui::CTovixDlg;

// Drives the main window against the simulator, as a user at the recognition page would. A test
// plugs in its devices, goes to page 2 with toRecognitionPage, sends NEXT and then reads the
// window's state, its status text and the prompts the harness recorded. Successful recognition
// moves on to page 3, and a failure stays on page 2 with the reason told. Devices have to be
// plugged in before NEXT is sent, because recognition runs within that command. Each test gets a
// fresh harness, so no device, prompt or language carries over.
class TestRecognitionPage : public QObject {
    Q_OBJECT

    std::unique_ptr<test::MainWindowHarness> h;
    // This and prompts point into the harness: init sets them, and they dangle once cleanup has
    // reset h.
    CTovixDlg* dlg = nullptr;
    std::vector<test::SeenPrompt>* prompts = nullptr;

    ui::CDialogDeviceRecognition& page() { return dlg->m_dlgRecognition; }
    // The product id is set first, so the page is entered for that product. A failed QCOMPARE here
    // returns only from this helper: the calling test is marked as failed but runs on.
    void toRecognitionPage(int productId) {
        dlg->state().m_nProductId = productId;
        dlg->GoToRecognition(1, nullptr, 0);
        QCOMPARE(dlg->state().m_nPage.load(), 2);
    }

  private slots:
    void init() {
        h = std::make_unique<test::MainWindowHarness>();
        // The answer given to prompts until a test sets another.
        h->answer = app::IDOK;
        // The callback points the page at the source tree's instruction pages, so the result does
        // not depend on where the program is installed.
        h->start(true, [](CTovixDlg& d) {
            d.m_dlgRecognition.SetInstructionFolders({std::filesystem::path(ZT_SOURCE_DIR) / "data" / "pages"});
        });
        dlg = h->dlg.get();
        prompts = &h->prompts;
    }
    void cleanup() { h.reset(); }

    void everyLanguageHasItsOwnInstructionPage() {
        // Languages are numbered 0 to 12. A new one needs its own page and a higher bound here.
        for (int language = 0; language < 13; ++language) {
            const auto path =
                link::FindInstructionPage(language, {std::filesystem::path(ZT_SOURCE_DIR) / "data" / "pages"});
            QVERIFY2(!path.empty(), link::GetInstructionPageFileName(language).c_str());
        }
        QCOMPARE(link::GetInstructionPageFileName(4), std::string("webpage_jp.html"));
        QCOMPARE(link::GetInstructionPageFileName(7), std::string("webpage_du.html"));
        // 13 is one past the last language and falls back to the English file.
        QCOMPARE(link::GetInstructionPageFileName(13), std::string("webpage_en.html"));
    }

    void theInstructionPageFollowsTheLanguage() {
        toRecognitionPage(0x5530);
        // The three arrays run in parallel: index 2 pairs language 4 with "jp" and the Japanese
        // heading, and expects webpage_jp.html.
        const char* codes[] = {"en", "fr", "jp", "ru"};
        const int languages[] = {0, 1, 4, 8};
        const char* headings[] = {"Connect your device", "Connectez votre appareil", "デバイスを接続してください",
                                  "Подключите устройство"};
        for (int i = 0; i < 4; ++i) {
            dlg->ApplyLanguage(languages[i], 1);
            page().ShowInstructionPage();
            QCOMPARE(QString::fromStdString(page().InstructionPagePath().filename().string()),
                     QStringLiteral("webpage_%1.html").arg(codes[i]));
            QVERIFY(page().Browser().toPlainText().contains(QString::fromUtf8(headings[i])));
            QVERIFY(!page().StandardProductsButton().isVisible());
            QVERIFY(!page().OemProductsButton().isEnabled());
            const QImage shot = test::saveScreenshot(*dlg, QStringLiteral("recognition_page_%1").arg(codes[i]));
            QVERIFY(test::isPainted(shot, *dlg, page().Browser()));
        }
    }

    void aMissingPageShowsTheStepsAsText() {
        // This replaces the folder set in init and must come before the page is entered, since
        // entering it loads the instructions.
        page().SetInstructionFolders({h->dir.path() / "nowhere"});
        toRecognitionPage(0x5530);
        QVERIFY(page().InstructionPagePath().empty());
        QVERIFY(page().Browser().toPlainText().contains(QStringLiteral("Disconnect all Bluetooth devices")));
    }

    void onlyWebAndMailLinksOpenThroughTheShell() {
        QVERIFY(page().OnInstructionLink(QUrl(QStringLiteral("https://www.zarn-tessivar.example/help"))));
        QVERIFY(page().OnInstructionLink(QUrl(QStringLiteral("mailto:support@zarn-tessivar.example"))));
        QVERIFY(!page().OnInstructionLink(QUrl(QStringLiteral("file:///etc/passwd"))));
        QVERIFY(!page().OnInstructionLink(QUrl(QStringLiteral("javascript:alert(1)"))));
        QVERIFY(!page().OnInstructionLink(QUrl(QStringLiteral("webpage_fr.html"))));
        // Two of the five links reached the shell. The refused ones must not merely return false
        // but leave no trace there.
        QCOMPARE(int(h->sim.shell().opened().size()), 2);
    }

    void nextRecognisesTheSimulatedDeviceAndMovesOn() {
        // The device carries the maker's vendor id from the program's own settings, the same value
        // that the window works with.
        sim::addSimulatedProduct(h->sim.bus(), 0x5530, dlg->programSettings().makerVendorId);
        toRecognitionPage(0x5530);
        dlg->OnCommand(ui::IDC_NEXT);
        QCOMPARE(dlg->state().m_nPage.load(), 3);
        QCOMPARE(dlg->state().m_bRecognized, 1);
        QCOMPARE(dlg->state().m_data.m_strDeviceName, std::string("Zarn 5530"));
        QVERIFY(
            QString::fromStdString(dlg->GetStatusText()).startsWith(QStringLiteral("Device recognized successfully.")));
        // The firmware update page checks the server first.
        QTRY_VERIFY(!dlg->state().m_bBusy);
    }

    void nextRecognisesAUnitOnTheChipVendorsDfuChannel() {
        auto unit = sim::plugApplicationUnit(h->sim, dlg->programSettings().makerVendorId, 0x4D10, 4, 3);
        toRecognitionPage(0x4D10);
        dlg->OnCommand(ui::IDC_NEXT);
        QCOMPARE(dlg->state().m_nPage.load(), 3);
        QCOMPARE(dlg->state().m_data.m_nProductId, 0x4D10);
        QCOMPARE(dlg->state().m_data.m_strDeviceName, std::string("QELVO"));
        // One connection is enough for the whole recognition, and the channel is closed again
        // afterwards, which leaves it free for the next user.
        QCOMPARE(unit->connections(), 1);
        QVERIFY(!h->sim.dfu().isOpen());
    }

    void nextWithoutADeviceStaysAndSaysSo() {
        toRecognitionPage(0x5530);
        dlg->OnCommand(ui::IDC_NEXT);
        QCOMPARE(dlg->state().m_nPage.load(), 2);
        QCOMPARE(QString::fromStdString(dlg->GetStatusText()),
                 QStringLiteral("Failed to recognize device. Cannot open USB"));
    }

    // A device that falls silent costs one read time-out, and the window paints and runs its timers meanwhile.
    void aSilentDeviceFailsAfterOneTimeOutWhileTheWindowPaints() {
        auto product = sim::addSimulatedProduct(h->sim.bus(), 0x5530, dlg->programSettings().makerVendorId);
        product.main->setSilent(true);
        toRecognitionPage(0x5530);
        // Paints what is pending now, before the counter is installed.
        dlg->repaint();
        // Counts paint events only while the window is busy. Returning false passes each event on,
        // so watching does not alter what the window does.
        struct PaintCounter : QObject {
            const app::TovixState* state = nullptr;
            int paintsWhileBusy = 0;
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::Paint && state->m_bBusy) ++paintsWhileBusy;
                return false;
            }
        } counter;
        // The filter reads through this pointer at the first paint event, so it must be set before
        // the filter is installed.
        counter.state = &dlg->state();
        qApp->installEventFilter(&counter);
        bool timerRanWhileBusy = false;
        // A zero timer fires only when events are processed. Nothing does so before NEXT, so a
        // busy flag seen here proves that the event loop ran during recognition.
        QTimer::singleShot(0, dlg, [&] { timerRanWhileBusy = dlg->state().m_bBusy != 0; });
        const auto before = h->sim.clock().now();
        dlg->OnCommand(ui::IDC_NEXT);
        qApp->removeEventFilter(&counter);
        // Time is taken from the simulator's clock. The bound is an upper one: a quicker failure
        // passes too.
        QVERIFY(h->sim.clock().now() - before <= std::chrono::milliseconds(10'100));
        QVERIFY(timerRanWhileBusy);
        QVERIFY(counter.paintsWhileBusy > 0);
        QCOMPARE(dlg->state().m_nPage.load(), 2);
        QCOMPARE(dlg->state().m_bRecognized, 0);
        QVERIFY(!dlg->state().m_bBusy);
        QVERIFY(QString::fromStdString(dlg->GetStatusText()).startsWith(QStringLiteral("Failed to recognize device.")));
    }

    // Two units where one is expected: the failure box's mail button opens the mail through the window, which
    // shows the address for copying when no mail program opens it.
    void theFailureBoxsMailLinkIsOfferedForCopyingWhenNothingOpensIt_data() {
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<bool>("offered");
        QTest::newRow("a mail program opens it") << int(sim::FakeShell::Behaviour::Opens) << false;
        QTest::newRow("the opener finds no mail program") << int(sim::FakeShell::Behaviour::OpenerFails) << true;
        QTest::newRow("no opener at all") << int(sim::FakeShell::Behaviour::OpenerMissing) << true;
    }
    void theFailureBoxsMailLinkIsOfferedForCopyingWhenNothingOpensIt() {
        QFETCH(int, behaviour);
        QFETCH(bool, offered);
        h->sim.shell().setBehaviour(static_cast<sim::FakeShell::Behaviour>(behaviour));
        const std::uint16_t vendor = dlg->programSettings().makerVendorId;
        // Two units alike in vendor, product and version leave recognition unable to pick one.
        sim::plugApplicationUnit(h->sim, vendor, 0x4D10, 4, 3);
        sim::plugApplicationUnit(h->sim, vendor, 0x4D10, 4, 3);
        toRecognitionPage(0x4D10);
        // Set only now, so that prompts on the way to the page still get the default answer. The
        // box reports its mail button as IDCANCEL.
        h->answer = app::IDCANCEL;  // SEND Email
        dlg->OnCommand(ui::IDC_NEXT);
        QTest::qWait(20);  // the opener's outcome arrives through the event loop
        QVERIFY(!prompts->empty());
        QVERIFY((*prompts)[0].buttons.contains(QStringLiteral("SEND Email")));
        const std::string url = support::MakeMailtoUrl(dlg->programSettings().supportEmailAddress);
        // The failure box is always the first prompt. A second one, with the address, appears only
        // if the mail could not be opened; otherwise the shell must hold exactly that one address.
        QCOMPARE(int(prompts->size()), offered ? 2 : 1);
        if (offered) QCOMPARE(prompts->back().text, text::FillPlaceholders(text::GetTextCannotOpenAddress(0), {url}));
        else QCOMPARE(h->sim.shell().opened(), std::vector<std::string>{url});
    }

    void theProductBoxesWaitWhileBusy() {
        toRecognitionPage(0x5530);
        // The flag is set by hand, with no work running. The same call after clearing it shows the
        // box, which proves that the flag alone held it back.
        dlg->state().m_bBusy = 1;
        // The handler is called directly, because the button itself is not enabled for this
        // product and a click would not reach it.
        page().OnOemProductsButton();
        QVERIFY(prompts->empty());
        dlg->state().m_bBusy = 0;
        page().OnOemProductsButton();
        QCOMPARE(int(prompts->size()), 1);
        QVERIFY((*prompts)[0].text.find("[Zarn OEM Products]") == 0);
        QCOMPARE((*prompts)[0].size.width(), 700);
    }
};

ZT_WINDOW_TEST(TestRecognitionPage)
#include "tst_recognition_page.moc"
