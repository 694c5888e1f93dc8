// The message box: button layout by the captions given, keys, colours, the third button, the side effects of OK
// on a virtual clock (the hold for the action camera, the backup-failure restart per product), modeless use and
// screenshots.
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <memory>
#include <optional>

#include "core/text/text.h"
#include "tests/ui/fake_dialog_host.h"
#include "tests/ui/window_test.h"
#include "ui/dialogs/dialog_message_box.h"

using namespace zt;
using namespace std::chrono_literals;
using Box = ui::CDialogMessageBox;
using Caption = Box::Caption;

namespace {

// Finds the child by the object name the box gave it. The result is null when no such child
// exists, and the callers here mostly dereference it at once, so renaming a widget in the box
// means renaming it in these tests too.
QPushButton* button(Box& box, const char* name) { return box.findChild<QPushButton*>(QString::fromLatin1(name)); }
QLabel* label(Box& box, const char* name) { return box.findChild<QLabel*>(QString::fromLatin1(name)); }

// Advances the host's clock by one second per tick until it has moved by `until`, and lets a test look at the box
// on every tick. A watchdog ends a wait that would not end by itself, so a faulty wait fails instead of hanging.
class Ticker {
  public:
    // Keeps the clock's reading at construction as zero for the elapsed times, so create the
    // ticker right before the wait under test. It works from QTimers and therefore moves only
    // while an event loop runs: a wait that blocks without handling events gets no ticks.
    Ticker(test::FakeDialogHost& host, std::chrono::seconds until, std::function<void(std::chrono::nanoseconds)> each)
        : host_(host), start_(host.clock.now()), until_(until), each_(std::move(each)) {
        // The callback looks first and the clock moves afterwards. With `until` at 10 s the
        // callback sees 0 s, 1 s, up to 9 s, and then 10 s on each later tick, because the clock
        // is no longer advanced. Stopping exactly at `until` is what lets the tests compare
        // durations for equality.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const auto elapsed = host_.clock.now() - start_;
            if (each_) each_(elapsed);
            if (elapsed < until_) host_.clock.advance(1s);
        });
        // After five seconds of real time the virtual clock jumps by an hour. That takes it past
        // the deadline of a wait that is too long, and the jump then shows up in the test's
        // comparison of elapsed time.
        QObject::connect(&watchdog_, &QTimer::timeout, [this] { host_.clock.advance(std::chrono::hours(1)); });
        // One tick per real millisecond, so ten virtual seconds pass in a small fraction of a
        // second.
        timer_.start(1);
        watchdog_.setSingleShot(true);
        watchdog_.start(5000);
    }
    std::chrono::nanoseconds elapsed() const { return host_.clock.now() - start_; }

  private:
    test::FakeDialogHost& host_;
    platform::IClock::time_point start_;
    std::chrono::seconds until_;
    std::function<void(std::chrono::nanoseconds)> each_;
    // Both timers are owned here, and their connections end with them. The lambdas hold `this` and
    // use the members above, which are declared first and so outlive the timers.
    QTimer timer_;
    QTimer watchdog_;
};

}  // namespace

// Qt Test calls the private slots by name, and a slot ending in _data supplies the rows for its
// namesake. The tests build real boxes on a fake host, whose state, clock, shell and prompt
// service are set up beforehand and read back afterwards. A box keeps working against that host,
// so it has to be gone before cleanup() drops it.
class TestMessageBox : public QObject {
    Q_OBJECT

    std::unique_ptr<test::FakeDialogHost> host;

  private slots:
    // Runs before each test function and before each data row, so flags, counters and queued
    // answers start afresh for every row.
    void init() { host = std::make_unique<test::FakeDialogHost>(); }
    void cleanup() { host.reset(); }

    // A default Caption means no button, while Caption("") means a button without text. The last
    // row pins down that difference: testing for an empty string instead of a missing value would
    // hide those buttons.
    void buttonsByCaption_data() {
        QTest::addColumn<Caption>("third");
        QTest::addColumn<Caption>("cancel");
        QTest::addColumn<Caption>("ok");
        QTest::newRow("none") << Caption() << Caption() << Caption();
        QTest::newRow("ok") << Caption() << Caption() << Caption("OK");
        QTest::newRow("cancel") << Caption() << Caption("CANCEL") << Caption();
        QTest::newRow("no, yes") << Caption() << Caption("NO") << Caption("YES");
        QTest::newRow("all three") << Caption("Release Notes") << Caption("NO") << Caption("YES");
        QTest::newRow("third and ok, gap for cancel") << Caption("Release Notes") << Caption() << Caption("OK");
        QTest::newRow("empty captions still show") << Caption("") << Caption("") << Caption("");
    }
    void buttonsByCaption() {
        QFETCH(Caption, third);
        QFETCH(Caption, cancel);
        QFETCH(Caption, ok);
        const int W = 530, H = 230;
        Box box(*host);
        box.SetMessageWithThirdButton("A newer version is available.", 0, third, cancel, ok, QSize(W, H));
        box.show();
        QCOMPARE(box.size(), QSize(W, H));
        // The captions are held by reference to the fetched locals, which outlive the array.
        struct Expect {
            const char* name;
            // Worked for W = 530 and H = 230: OK covers x 395 to 510 and y 186 to 210, leaving 20
            // pixels to the right and bottom edges. Cancel starts at 279 and ends one pixel before
            // OK. The third button starts at 164 and touches Cancel without a gap.
            const Caption& caption;
            QRect geometry;
        } expected[] = {
            {"btnOk", ok, QRect(W - 135, H - 44, 115, 24)},
            {"btnCancel", cancel, QRect(W - 251, H - 44, 115, 24)},
            {"btnThird", third, QRect(W - 366, H - 44, 115, 24)},
        };
        bool any = false;
        for (const Expect& e : expected) {
            QPushButton* b = button(box, e.name);
            QVERIFY(b);
            QCOMPARE(b->isVisible(), e.caption.has_value());
            QCOMPARE(b->isEnabled(), e.caption.has_value());
            QCOMPARE(b->geometry(), e.geometry);  // hidden buttons keep their places
            if (e.caption) QCOMPARE(b->text(), QString::fromStdString(*e.caption));
            any = any || e.caption.has_value();
        }
        QCOMPARE(label(box, "picture")->geometry(), QRect(20, 20, 64, 64));
        // The text runs from x = 104 to 20 pixels before the right edge. With H = 230 it is 146
        // high when a button is shown, ending 20 pixels above the button row, and 190 high when
        // there is none, taking over the row's space.
        QCOMPARE(label(box, "text")->geometry(), QRect(104, 20, W - 124, any ? H - 84 : H - 40));
        QVERIFY(label(box, "text")->font().bold());
        QVERIFY(button(box, "btnOk")->font().bold());
    }

    void textShowsAmpersandsAndWraps() {
        Box box(*host);
        box.SetMessage("Save & exit, then reconnect the device and press OK to go on with the update.", 0, std::nullopt,
                       "OK", QSize(300, 130));
        box.show();
        QCOMPARE(label(box, "text")->text(), QStringLiteral("Save & exit, then reconnect the device and press OK "
                                                            "to go on with the update."));
        // Plain text is set explicitly because a QLabel would otherwise guess the format and could
        // render a message containing tags as rich text.
        QCOMPARE(label(box, "text")->textFormat(), Qt::PlainText);
        // The text can be selected and copied (an address that no program opened, an error to pass on).
        QVERIFY(label(box, "text")->textInteractionFlags() & Qt::TextSelectableByMouse);
        QVERIFY(label(box, "text")->wordWrap());
    }

    // Enter stands for OK and Escape for Cancel, and each works only while its button is shown. A
    // box with no buttons can be dismissed by neither.
    void keysAndCloseFollowTheButtonsShown_data() {
        QTest::addColumn<Caption>("cancel");
        QTest::addColumn<Caption>("ok");
        QTest::addColumn<int>("afterEnter");  // result, 0 = still open
        QTest::addColumn<int>("afterEscape");
        QTest::newRow("no buttons") << Caption() << Caption() << 0 << 0;
        QTest::newRow("ok only ignores Esc") << Caption() << Caption("OK") << int(app::IDOK) << 0;
        QTest::newRow("cancel only ignores Enter") << Caption("CANCEL") << Caption() << 0 << int(app::IDCANCEL);
        QTest::newRow("both") << Caption("NO") << Caption("YES") << int(app::IDOK) << int(app::IDCANCEL);
    }
    void keysAndCloseFollowTheButtonsShown() {
        QFETCH(Caption, cancel);
        QFETCH(Caption, ok);
        QFETCH(int, afterEnter);
        QFETCH(int, afterEscape);
        // An accepted key ends the box, so each key gets a new one. The value -1 is no Qt key; it
        // marks the pass that closes the window instead.
        for (int key : {int(Qt::Key_Return), int(Qt::Key_Escape), -1}) {
            Box box(*host);
            box.SetMessage("Question", 0, cancel, ok, QSize(400, 130));
            box.show();
            // A focused push button in a dialog normally becomes the one that Enter presses, which
            // is why the focus is put there before the key is sent.
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            // Focus on Cancel must not turn Enter into Cancel.
            if (cancel) button(box, "btnCancel")->setFocus();
            if (key == -1) box.close();  // the window manager's close is Cancel
            else QTest::keyClick(&box, static_cast<Qt::Key>(key));
            // Closing the window shares the Escape column: it gives IDCANCEL with a Cancel button
            // and is refused without one.
            const int expected = key == int(Qt::Key_Return) ? afterEnter : afterEscape;
            QCOMPARE(box.result(), expected);
            // Result and visibility must agree: a refused key leaves result 0 and the box on
            // screen.
            QCOMPARE(box.isVisible(), expected == 0);
        }
    }

    void buttonsClickedGiveTheirResults() {
        for (int which : {int(app::IDOK), int(app::IDCANCEL)}) {
            Box box(*host);
            box.SetMessage("Would you like to save changes?", 0, "NO", "YES", QSize(400, 130));
            box.show();
            QTest::mouseClick(button(box, which == app::IDOK ? "btnOk" : "btnCancel"), Qt::LeftButton);
            QCOMPARE(box.result(), which);
            QVERIFY(!box.isVisible());
        }
    }

    // Only 0 selects the logo on white. Any other number, negative ones included, counts as a
    // warning on orange.
    void pictureSelectsLogoOrWarningAndTheBackground_data() {
        QTest::addColumn<int>("picture");
        QTest::addColumn<QColor>("background");
        QTest::newRow("logo") << 0 << QColor(255, 255, 255);
        QTest::newRow("warning") << 1 << QColor(255, 142, 0);
        QTest::newRow("other values are warnings") << 7 << QColor(255, 142, 0);
        QTest::newRow("negative too") << -1 << QColor(255, 142, 0);
    }
    void pictureSelectsLogoOrWarningAndTheBackground() {
        QFETCH(int, picture);
        QFETCH(QColor, background);
        Box box(*host);
        box.SetMessage("Text", picture, std::nullopt, "OK", QSize(400, 130));
        box.show();
        const QImage shot = box.grab().toImage();
        // The point (10, 100) lies left of the text, which starts at x = 104, and below the
        // picture, which ends at y = 84, so only the box's own background can be there.
        QCOMPARE(shot.pixelColor(10, 100), background);  // the box's face
        // The point (304, 60) is inside the text label, which covers y 20 to 66 at this height.
        // The message is a single short word so that no letter reaches this pixel.
        QCOMPARE(shot.pixelColor(104 + 200, 20 + 40), background);  // behind the text
        const QImage pict = label(box, "picture")->pixmap().toImage();
        QCOMPARE(pict.size(), QSize(64, 64));
        // The corner pixel tells the two pictures apart: the warning has the orange of its
        // background there, the logo a dark blue.
        QCOMPARE(pict.pixelColor(0, 0), picture != 0 ? QColor(255, 142, 0) : QColor(27, 58, 92));
    }

    void thirdButtonOpensTheReleaseNotesAndStaysOpen() {
        Box box(*host);
        box.SetMessageWithThirdButton("New version", 0, "Release Notes", "NO", "YES", QSize(530, 230));
        box.show();
        QTest::mouseClick(button(box, "btnThird"), Qt::LeftButton);
        QVERIFY(box.isVisible());
        QCOMPARE(box.result(), 0);
        // The address is computed from the same servers and time zone the host gives the box, so
        // the test checks which inputs are used and that exactly one address is opened.
        QCOMPARE(host->shell.opened(),
                 std::vector<std::string>{net::GetReleaseNotesUrl(host->HostServerHosts(), host->sim.timeZone())});

        Box without(*host);
        without.SetMessage("No third button", 0, "NO", "YES", QSize(530, 230));
        without.show();
        // The command is sent directly, since a hidden button cannot be clicked. It must be
        // ignored without a third caption; the count of 1 comes from the first box, which shares
        // this host's shell.
        without.OnCommand(Box::IDC_THIRD);
        QCOMPARE(host->shell.opened().size(), size_t(1));
    }

    void waitCursorWhileTheMainWindowIsBusy() {
        Box box(*host);
        box.SetMessage("Text", 1, std::nullopt, std::nullopt, QSize(400, 110));
        // The flag is set before show(), because the first check expects the cursor to be right as
        // soon as the box appears.
        host->state.m_bBusy = 1;
        box.show();
        QCOMPARE(box.cursor().shape(), Qt::WaitCursor);
        host->state.m_bBusy = 0;
        QEvent enter(QEvent::Enter);
        // Clearing the flag does not notify the box. The cursor is worked out again when the
        // pointer enters one of its children, so the event is sent to a button by hand; that
        // button being hidden does not matter.
        QCoreApplication::sendEvent(button(box, "btnOk"), &enter);
        QCOMPARE(box.cursor().shape(), Qt::ArrowCursor);
    }

    // The hold needs both product 0x3020 and the hold flag. The restart needs a pending backup
    // failure and a product that is not exempt: 0x5510 and 0x2030 are exempt, 0x4D10 and 0x3020
    // are not. Both effects can follow from one OK, the hold first.
    void okSideEffects_data() {
        QTest::addColumn<int>("productId");
        QTest::addColumn<int>("holdOnOk");
        QTest::addColumn<int>("backupPending");
        QTest::addColumn<bool>("holds");
        QTest::addColumn<bool>("restarts");
        QTest::newRow("camera holds") << 0x3020 << 1 << 0 << true << false;
        QTest::newRow("camera without the flag") << 0x3020 << 0 << 0 << false << false;
        QTest::newRow("flag on another product is left set") << 0x4D10 << 1 << 0 << false << false;
        QTest::newRow("backup failure restarts") << 0x4D10 << 0 << 1 << false << true;
        QTest::newRow("backup failure, listed product") << 0x5510 << 0 << 1 << false << false;
        QTest::newRow("backup failure, first listed") << 0x2030 << 0 << 1 << false << false;
        QTest::newRow("camera holds, then restarts") << 0x3020 << 1 << 1 << true << true;
        QTest::newRow("nothing pending") << 0x4D10 << 0 << 0 << false << false;
    }
    void okSideEffects() {
        QFETCH(int, productId);
        QFETCH(int, holdOnOk);
        QFETCH(int, backupPending);
        QFETCH(bool, holds);
        QFETCH(bool, restarts);
        host->state.m_nProductId = productId;
        host->state.m_bHoldOnOk = holdOnOk;
        host->state.m_bBackupFailurePending = backupPending;

        Box box(*host);
        box.SetMessage("Reconnect the camera and press OK.", 0, std::nullopt, "OK", QSize(400, 130));
        std::optional<std::chrono::nanoseconds> restartedAt;
        // Stores the clock's reading at the restart, so that the order of hold and restart can be
        // checked and not just the fact that both happened.
        host->onRestart = [&] { restartedAt = host->clock.now() - platform::IClock::time_point{}; };
        int ticksWaiting = 0;
        bool sawEarlyEnd = false, sawIdle = false, sawOkEnabled = false, sawArrow = false;
        // The callback gathers what it sees into flags that are checked after Run() returns. A
        // failing QCOMPARE inside the lambda would leave only the lambda, not the test.
        Ticker ticker(*host, 10s, [&](std::chrono::nanoseconds elapsed) {
            // At 10 s the hold is due to end and the box may already have reset its state, so this
            // tick is not judged. The ticks at 0 s to 9 s are.
            if (elapsed >= 10s) return;
            ++ticksWaiting;
            sawEarlyEnd = sawEarlyEnd || box.result() != 0;
            sawIdle = sawIdle || host->state.m_bBusy == 0;
            sawOkEnabled = sawOkEnabled || button(box, "btnOk")->isEnabled();
            sawArrow = sawArrow || box.cursor().shape() != Qt::WaitCursor;
            // The second tick comes at 1 s. A nested hold begun there would need the clock at 11
            // s, which the ticker does not reach, and a second restart would show in the counter
            // below.
            if (ticksWaiting == 2) {  // pressing again while waiting does nothing
                box.OnCommand(app::IDOK);
                QTest::keyClick(&box, Qt::Key_Return);
            }
        });
        const auto start = host->clock.now();

        // No answer is queued, so the fake prompt service presses OK by itself. The hold takes
        // place inside this call.
        QCOMPARE(host->prompts.Run(box), int(app::IDOK));

        // Without a hold Run() must return before any tick is handled, which shows that OK does
        // not wait needlessly.
        QCOMPARE(ticksWaiting > 0, holds);
        // Throughout the hold the box must stay open, the host busy, OK disabled and the wait
        // cursor shown. Without a hold there were no ticks and the flags are trivially false.
        QVERIFY(!sawEarlyEnd && !sawIdle && !sawOkEnabled && !sawArrow);
        QCOMPARE(host->clock.now() - start, holds ? std::chrono::nanoseconds(10s) : std::chrono::nanoseconds(0));
        QCOMPARE(host->state.m_bBusy.load(), 0);
        // The hold flag is used up only by a hold. For product 0x4D10 it stays 1 for a later box.
        QCOMPARE(host->state.m_bHoldOnOk.load(), holds ? 0 : holdOnOk);
        // The pending failure is cleared by OK in each row, also for the exempt products where no
        // restart follows.
        QCOMPARE(host->state.m_bBackupFailurePending.load(), 0);
        QCOMPARE(host->restarts, restarts ? 1 : 0);
        // In the row with both effects the restart must come at 10 s, after the hold; in the row
        // without a hold it comes at 0 s.
        if (restarts)
            QCOMPARE(*restartedAt - (start - platform::IClock::time_point{}),
                     holds ? std::chrono::nanoseconds(10s) : std::chrono::nanoseconds(0));
        QVERIFY(button(box, "btnOk")->isEnabled());
        // The refreshes belong to the hold: two for each hold, and none for a restart alone.
        QCOMPARE(host->refreshes, holds ? 2 : 0);
    }

    // The product and flag would cause a restart if OK were accepted. With no OK button the
    // automatic answer has no effect, so the result stays 0 and the failure stays pending.
    void okWithoutAnOkButtonDoesNothing() {
        host->state.m_nProductId = 0x4D10;
        host->state.m_bBackupFailurePending = 1;
        Box box(*host);
        box.SetMessage("Press and hold the button.", 1, std::nullopt, std::nullopt, QSize(400, 110));
        QCOMPARE(host->prompts.Run(box), 0);
        QCOMPARE(host->state.m_bBackupFailurePending.load(), 1);
        QCOMPARE(host->restarts, 0);
    }

    void modalBoxIsCentredOverItsOwner() {
        QWidget main;
        main.setGeometry(100, 80, 728, 484);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QWidget page(&main);  // a page asks: the box still centres over the window
        // The page is placed well off the window's centre. Ignoring frames, its middle is at (260,
        // 280) and the window's at (464, 322), so centring over the page would miss the tolerance
        // by far.
        page.setGeometry(10, 100, 300, 200);
        Box box(*host, &page);
        box.SetMessage("Would you like to save changes?", 0, "NO", "YES", QSize(400, 130));
        QPoint offset;
        bool modal = false;
        // Queued before Run(), which blocks until the box ends. The timer fires inside the modal
        // loop, measures the box while it is on screen and then clicks Cancel, without which Run()
        // would not return.
        QTimer::singleShot(0, &box, [&] {
            offset = box.frameGeometry().center() - main.frameGeometry().center();
            modal = box.isModal() && box.isVisible();
            QTest::mouseClick(button(box, "btnCancel"), Qt::LeftButton);
        });
        // The real service is used here instead of the host's fake one, because position and
        // modality come from actually showing the box.
        ui::ModalPromptService modalPrompts;
        QCOMPARE(modalPrompts.Run(box), int(app::IDCANCEL));
        QVERIFY(modal);
        QVERIFY(std::abs(offset.x()) <= 2 && std::abs(offset.y()) <= 2);  // the owner's frame may be uneven
    }

    void modelessBoxIsCentredOverTheMainWindow() {
        QWidget main;
        main.setGeometry(100, 80, 728, 484);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // A modeless box is created on the heap and deletes itself after its owner closes it. The
        // QPointer turns null at that moment, which makes the deletion visible to the test.
        QPointer<Box> box = new Box(*host);
        box->SetMessage("Press and hold the Phone Button until this message disappears.", 1, std::nullopt, std::nullopt,
                        QSize(400, 110));
        box->ShowModelessOver(&main);
        QVERIFY(box->isVisible());
        QVERIFY(!box->isModal());
        QCOMPARE(box->size(), QSize(400, 110));
        QVERIFY((box->frameGeometry().center() - main.frameGeometry().center()).manhattanLength() <= 2);
        box->close();  // no buttons: the user cannot close it
        QVERIFY(box->isVisible());
        // The owner's way to end the box works even where close() is refused, and it is the only
        // one for a box without buttons.
        box->CloseByOwner();
        QVERIFY(!box->isVisible());
        // The deletion is only posted, and no event loop is running to carry it out, so it is
        // delivered by hand before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(box.isNull());
    }

    // The restart callback closes the box while the box's own OK handling is still on the call
    // stack. This works only because the deletion is deferred; deleting at once would leave that
    // code running in a destroyed object.
    void backupFailureNoticeClosedByTheRestartItAsksFor() {
        QWidget main;
        main.resize(728, 484);
        main.show();
        host->state.m_nProductId = 0x4D10;
        host->state.m_bBackupFailurePending = 1;
        QPointer<Box> box = new Box(*host);
        box->SetMessage("Creating a backup file has failed.", 1, std::nullopt, "OK", QSize(500, 180));
        box->ShowModelessOver(&main);
        host->onRestart = [&] { box->CloseByOwner(); };  // the page closes its pending box
        QTest::mouseClick(button(*box, "btnOk"), Qt::LeftButton);
        QCOMPARE(host->restarts, 1);
        QCOMPARE(host->state.m_bBackupFailurePending.load(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(box.isNull());
    }

    // Both OK effects are armed, then the owner closes the box in the middle of the hold. The hold
    // must still give up the busy state, and the restart that would have followed must not happen.
    void ownerEndsTheBoxDuringTheHold() {
        QWidget main;
        main.resize(728, 484);
        main.show();
        host->state.m_nProductId = 0x3020;
        host->state.m_bHoldOnOk = 1;
        host->state.m_bBackupFailurePending = 1;
        QPointer<Box> box = new Box(*host);
        box->SetMessage("Reconnect the camera and press OK.", 0, std::nullopt, "OK", QSize(400, 130));
        box->ShowModelessOver(&main);
        Ticker ticker(*host, 10s, [&](std::chrono::nanoseconds elapsed) {
            // The clock moves in whole seconds, so 3 s is met exactly. The pointer is tested
            // because ticks can go on after the box has been deleted.
            if (elapsed == 3s && box) box->CloseByOwner();
        });
        // The click runs the whole OK handling, including the hold's event loop, and so returns
        // only after the owner's close.
        QTest::mouseClick(button(*box, "btnOk"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(box.isNull());
        QCOMPARE(host->state.m_bBusy.load(), 0);
        QCOMPARE(host->restarts, 0);
    }

    void waitWithMessagesKeepsEventsGoing() {
        Box box(*host);
        box.SetMessage("Text", 0, std::nullopt, "OK", QSize(400, 130));
        // A second timer stands for the rest of the program: it can count only if the wait handles
        // events.
        int otherTimer = 0;
        QTimer other;
        connect(&other, &QTimer::timeout, [&] { ++otherTimer; });
        other.start(1);
        Ticker ticker(*host, 3s, {});
        const auto start = host->clock.now();
        // The argument is in milliseconds of the host's clock, so 3000 must match 3 s of virtual
        // time exactly.
        box.WaitWithMessages(3000);
        QCOMPARE(host->clock.now() - start, std::chrono::nanoseconds(3s));
        QVERIFY(otherTimer > 0);
        // The ticker has stopped advancing the clock by now, so a zero wait that needed the clock
        // to move would hang until the watchdog.
        box.WaitWithMessages(0);  // returns at once
    }

    void requestsOfCoreRoutinesRunThroughThePromptService() {
        app::MessageBoxRequest request;
        request.text = "Would you like to save DEVICE SETTING changes?";
        request.cancelCaption = "NO";
        request.okCaption = "YES";
        // Answers are queued and used up in order, one for each box run, so each must be queued
        // before its ShowMessageBox call.
        host->prompts.Answer(app::IDCANCEL);
        QCOMPARE(ui::ShowMessageBox(*host, nullptr, request), int(app::IDCANCEL));
        // In a request an empty cancel caption means no button, unlike in the box itself, where an
        // empty caption still shows one.
        request.cancelCaption.clear();  // no Cancel button: Cancel does nothing, OK answers
        host->prompts.Answer(app::IDCANCEL);
        // The function passed along receives the dialog during the run. The cast to Box relies on
        // the request producing this class, which the class name check at the end confirms.
        host->prompts.Answer(app::IDOK, [](ui::CPromptDialog& d) {
            auto& box = static_cast<Box&>(d);
            QCOMPARE(box.m_bShowCancel, 0);
            QCOMPARE(box.size(), QSize(400, 130));
        });
        // The queued Cancel finds no button and leaves the result at 0; the next call uses the
        // queued OK.
        QCOMPARE(ui::ShowMessageBox(*host, nullptr, request), 0);
        QCOMPARE(ui::ShowMessageBox(*host, nullptr, request), int(app::IDOK));
        // An empty OK caption does not remove the button as it does for Cancel: the caption falls
        // back to the OK text of the host's current language.
        request.okCaption.clear();  // OK in the UI language
        host->state.m_nLanguage = 2;
        host->prompts.Answer(
            app::IDOK, [](ui::CPromptDialog& d) { QCOMPARE(static_cast<Box&>(d).m_strOkCaption, text::GetTextOk(2)); });
        QCOMPARE(ui::ShowMessageBox(*host, nullptr, request), int(app::IDOK));
        // Each call is recorded, including the one that ended with 0.
        QCOMPARE(host->prompts.Prompts().size(), size_t(4));
        QCOMPARE(host->prompts.Prompts()[0].text, QString::fromStdString(request.text));
        QCOMPARE(host->prompts.Prompts()[0].className, QStringLiteral("zt::ui::CDialogMessageBox"));
    }

    // Builds a warning and a question in each screenshot language from the real texts. Besides
    // saving the images it checks that the widgets really appear in them, which checking captions
    // and visibility alone would not show.
    void screenshots() {
        for (const auto& [language, tag] : test::kScreenshotLanguages) {
            Box warning(*host);
            warning.SetMessage(text::GetTextWrongDeviceConnected(language) + text::GetTextTryAgain(language), 1,
                               std::nullopt, text::GetTextOk(language), QSize(510, 160));
            warning.show();
            const QImage warningShot =
                test::saveScreenshot(warning, QStringLiteral("message-box-warning-%1").arg(QLatin1String(tag)));
            QCOMPARE(warningShot.pixelColor(10, 100), QColor(255, 142, 0));  // the warning's face
            QCOMPARE(button(warning, "btnOk")->text(), QString::fromStdString(text::GetTextOk(language)));
            QVERIFY(!button(warning, "btnCancel")->isVisible());
            // The casts give the list one common element type, as labels and buttons are different
            // classes.
            for (QWidget* w :
                 {static_cast<QWidget*>(label(warning, "picture")), static_cast<QWidget*>(label(warning, "text")),
                  static_cast<QWidget*>(button(warning, "btnOk"))})
                QVERIFY2(test::isPainted(warningShot, warning, *w), qPrintable(w->objectName()));
            Box question(*host);
            question.SetMessageWithThirdButton(
                text::GetTextNotRecognizedDevice(language) + ". " + text::GetTextCheckSdCard(language), 0,
                "Release Notes", text::GetTextNo(language), text::GetTextYes(language), QSize(530, 230));
            question.show();
            const QImage questionShot =
                test::saveScreenshot(question, QStringLiteral("message-box-question-%1").arg(QLatin1String(tag)));
            QCOMPARE(questionShot.pixelColor(10, 100), QColor(255, 255, 255));  // the logo's face
            QCOMPARE(button(question, "btnThird")->text(), QStringLiteral("Release Notes"));
            for (const char* name : {"btnOk", "btnCancel", "btnThird"})
                QVERIFY2(test::isPainted(questionShot, question, *button(question, name)), name);
            QVERIFY(test::isPainted(questionShot, question, *label(question, "text")));
        }
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the moc output named after this file has
// to be included below it; without that the class's meta-object code would be missing at link
// time.
ZT_WINDOW_TEST(TestMessageBox)
#include "tst_message_box.moc"
