// The wizard's navigation and the window's refresh rules, on the page stand-ins.
#include <QMenu>
#include <QtTest>

#include "core/app/configuration.h"
#include "core/net/server.h"
#include "core/text/text.h"
#include "tests/support/main_window_harness.h"
#include "tests/ui/window_test.h"
#include "ui/dialogs/dialog_language_manager.h"

using namespace zt;
using device::SettingPageKind;
using ui::CTovixDlg;

// Drives the wizard window through its commands and page changes, then checks the page it lands
// on, the buttons it enables, the prompts it raises and how often settings are written. A test
// usually recognises a product, calls GoToPage, waits until the window is idle, sends a command
// through OnCommand and compares the state. The harness answers prompts with its answer field and
// records them in prompts, so a test sets the answer before the command that may ask. init builds
// a new harness for each test and data row and gives three settings pages a writer that counts
// into writes.
class TestNavigation : public QObject {
    Q_OBJECT

    std::unique_ptr<test::MainWindowHarness> h;
    // dlg and prompts point into the harness and own nothing. They are valid from init() until
    // cleanup() destroys the harness.
    CTovixDlg* dlg = nullptr;
    std::vector<test::SeenPrompt>* prompts = nullptr;
    int writes = 0;

    ui::CDrawnButton* button(int id) { return dlg->Button(id); }
    int page() const { return dlg->state().m_nPage; }
    // The default version 1.0 matters for products whose pages depend on it: 0x3560 has no
    // settings page at 1.0 but has one at 1.1.
    void recognise(int productId, int major = 1, int minor = 0) { h->recognise(productId, major, minor); }

    // Added to a row number to mark a list pick among command ids: a step of 100002 means row 2.
    // It must stay above the command ids used as steps.
    static constexpr int kPick = 100000;

    // A product whose change detection looks at the basic setting words.
    static constexpr int kWordProduct = 0x3052;
    // Flips one bit, so a second call restores the word and the change is gone. Only the working
    // copy is touched; button states follow at the next RefreshControls().
    void change(ui::CSettingsPageBase& p) { p.WorkingCopy().m_naBasicSettingWujarn[0] ^= 0x0001; }
    // Entering the welcome page runs the update check, and entering the firmware update page its server check,
    // which keep the window busy for a moment.
    void waitIdle() { QTRY_VERIFY(!dlg->state().m_bBusy); }

  private slots:
    // QtTest runs this before each test function and each data row on the same test object, so the
    // counter has to be reset here as well.
    void init() {
        h = std::make_unique<test::MainWindowHarness>();
        h->start();
        dlg = h->dlg.get();
        prompts = &h->prompts;
        writes = 0;
        // The pages have different types, so the braced list needs the casts to one base pointer.
        // A save on a page outside this list would not be counted in writes.
        for (auto* p : {static_cast<ui::CSettingsPageBase*>(&*dlg->m_dlgDeviceSetting),
                        static_cast<ui::CSettingsPageBase*>(&*dlg->m_dlgDeviceSettingSecond),
                        static_cast<ui::CSettingsPageBase*>(&*dlg->m_dlgSpeedDial)})
            p->SetWriter([this](const device::CDeviceData&) {
                // Counts the attempt and reports success. A test that needs a failing write
                // installs its own writer after init().
                ++writes;
                return true;
            });
    }
    void cleanup() { h.reset(); }

    // Starts from another product id, so the comparison shows that NEXT overwrites it and does not
    // merely keep a default.
    void nextOnTheWelcomePageAlwaysTargetsTheDefaultProduct() {
        dlg->state().m_nProductId = 0x5210;
        dlg->OnCommand(ui::IDC_NEXT);
        QCOMPARE(page(), 2);
        QCOMPARE(dlg->state().m_nProductId.load(), 0x4D10);
    }

    // Without a product a request for page 3 ends on page 1. With a product but no recognised
    // device, page 5 ends on page 2, and the recognition target stays empty.
    void devicePagesNeedAProductAndARecognisedDevice() {
        dlg->state().m_nProductId = 0;
        dlg->GoToPage(3);
        QCOMPARE(page(), 1);
        dlg->state().m_nProductId = 0x4D10;
        dlg->GoToPage(5);
        QCOMPARE(page(), 2);
        QVERIFY(dlg->m_dlgRecognition.m_target == app::RecognitionTarget{});
        // Neither 0 nor 8 is a page of the wizard, so both requests must leave the window on page
        // 2.
        dlg->GoToPage(0);
        dlg->GoToPage(8);
        QCOMPARE(page(), 2);
    }

    // Here product is the recognised id and usb the id reported on the bus. An expected page of 1
    // means that there is no settings page to go on to, so NEXT starts over.
    void nextFromTheFirmwarePages_data() {
        QTest::addColumn<int>("product");
        QTest::addColumn<int>("usb");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("expected");
        QTest::newRow("headset") << 0x4D10 << 0x4D10 << 1 << 0 << 5;
        // 0xCD10 is 0x4D10 with the top bit set. The product is the same as in the row above, yet
        // the different USB id alone moves the result from page 5 to page 1.
        QTest::newRow("management mode") << 0x4D10 << 0xCD10 << 1 << 0 << 1;
        QTest::newRow("no settings") << 0x3020 << 0x3020 << 1 << 0 << 1;
        QTest::newRow("0x3560 at 1.0") << 0x3560 << 0x3560 << 1 << 0 << 1;
        QTest::newRow("0x3560 at 1.1") << 0x3560 << 0x3560 << 1 << 1 << 5;
        QTest::newRow("speed dial only") << 0x4111 << 0x4111 << 1 << 0 << 7;
    }
    void nextFromTheFirmwarePages() {
        QFETCH(int, product);
        QFETCH(int, usb);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, expected);
        // Both firmware pages must lead to the same place. The device is recognised again in each
        // round because the round before ended on another page.
        for (int from : {3, 4}) {
            recognise(product, major, minor);
            // Set after recognise() and before GoToPage(), so that the row's USB id is the one in
            // force when the page works out its buttons.
            dlg->state().m_nUsbProductId = usb;
            dlg->GoToPage(from);
            QCOMPARE(page(), from);
            // Commands are ignored while the window is busy, so without this wait the NEXT below
            // could do nothing and the page would still be from.
            waitIdle();
            // The caption of NEXT, the settings tab and the command itself must agree: "NEW
            // DEVICE" and a disabled tab go together with page 1, and with no other result.
            const bool newDevice = button(ui::IDC_NEXT)->text().contains(QStringLiteral("NEW DEVICE"));
            QCOMPARE(newDevice, expected == 1);
            QCOMPARE(button(ui::IDC_TAB_DEVICE_SETTING)->isEnabled(), expected != 1);
            dlg->OnCommand(ui::IDC_NEXT);
            QCOMPARE(page(), expected);
            // The page just entered may have started a server check. It is left to finish before
            // the next round or the teardown.
            waitIdle();
        }
    }

    // BACK, the tabs and the two shortcut buttons from every page they act on.
    void commandRouting_data() {
        QTest::addColumn<int>("product");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("expected");
        // The products differ in the settings page they lead to: page 5 for the headset, page 7
        // for the speed dial product, and none for 0x3020.
        const int headset = 0x4D10, speedDialOnly = 0x4111, noSettings = 0x3020;
        // A headset with the FM-radio page (the page hands any other product to the settings page).
        const int fmHeadset = 0x4D15;
        struct Row {
            const char* name;
            int product, from, command, expected;
        };
        // BACK from each of the settings pages 5, 6 and 7 goes to page 3 and skips page 4. On page
        // 1 it has nowhere to go and stays.
        const Row rows[] = {
            {"BACK on 1", headset, 1, ui::IDC_BACK, 1},
            {"BACK on 2", headset, 2, ui::IDC_BACK, 1},
            {"BACK on 3", headset, 3, ui::IDC_BACK, 2},
            {"BACK on 4", headset, 4, ui::IDC_BACK, 2},
            {"BACK on 5", headset, 5, ui::IDC_BACK, 3},
            {"BACK on 6", fmHeadset, 6, ui::IDC_BACK, 3},
            {"BACK on 7", speedDialOnly, 7, ui::IDC_BACK, 3},
            {"NEXT on 6", fmHeadset, 6, ui::IDC_NEXT, 1},
            {"NEXT on 7", speedDialOnly, 7, ui::IDC_NEXT, 1},
            {"welcome tab on 4", headset, 4, ui::IDC_TAB_WELCOME, 1},
            {"recognition tab on 3", headset, 3, ui::IDC_TAB_RECOGNITION, 2},
            {"recognition tab on 5", headset, 5, ui::IDC_TAB_RECOGNITION, 2},
            {"update tab on 4", headset, 4, ui::IDC_TAB_FIRMWARE_UPDATE, 3},
            {"update tab on 5", headset, 5, ui::IDC_TAB_FIRMWARE_UPDATE, 3},
            {"restore tab on 3", headset, 3, ui::IDC_TAB_FIRMWARE_RESTORE, 4},
            {"restore tab on 7", speedDialOnly, 7, ui::IDC_TAB_FIRMWARE_RESTORE, 4},
            {"left shortcut on 4", headset, 4, ui::IDC_SHORTCUT_LEFT, 3},
            {"right shortcut on 3", headset, 3, ui::IDC_SHORTCUT_RIGHT, 4},
            {"settings tab on 3", headset, 3, ui::IDC_TAB_DEVICE_SETTING, 5},
            {"settings tab on 4", headset, 4, ui::IDC_TAB_DEVICE_SETTING, 5},
            {"settings tab on 4, speed dial only", speedDialOnly, 4, ui::IDC_TAB_DEVICE_SETTING, 7},
            {"settings tab on 4, no settings", noSettings, 4, ui::IDC_TAB_DEVICE_SETTING, 4},
        };
        // The values are streamed in the order of the addColumn() calls, and each must have
        // exactly the column's type, here int.
        for (const Row& r : rows) QTest::newRow(r.name) << r.product << r.from << r.command << r.expected;
    }
    void commandRouting() {
        QFETCH(int, product);
        QFETCH(int, from);
        QFETCH(int, command);
        QFETCH(int, expected);
        recognise(product);
        dlg->GoToPage(from);
        // Makes sure the start page was really reached. A page that hands the product on to
        // another one would otherwise let the row test a different route unnoticed.
        QCOMPARE(page(), from);
        waitIdle();
        dlg->OnCommand(command);
        QCOMPARE(page(), expected);
        // No setting was changed, so even the routes that leave a settings page must not ask about
        // saving.
        QVERIFY(prompts->empty());
        waitIdle();
    }

    void leavingChangedSettingsAsksOnce_data() {
        QTest::addColumn<int>("answer");
        // The question's YES and NO buttons end it with the plain dialog codes: IDCANCEL stands
        // for NO and IDOK for YES.
        QTest::newRow("no") << int(app::IDCANCEL);
        QTest::newRow("yes") << int(app::IDOK);
    }
    // Leaves page 5 by the welcome tab with a changed setting. NO goes straight to page 1 without
    // a write; YES writes once and passes through the recognition page, which remembers the
    // welcome page as its target.
    void leavingChangedSettingsAsksOnce() {
        QFETCH(int, answer);
        h->answer = answer;
        recognise(kWordProduct);
        dlg->GoToPage(5);
        QCOMPARE(page(), 5);
        QVERIFY(!button(ui::IDC_ACTION)->isEnabled());  // SAVE needs a change
        change(*dlg->m_dlgDeviceSetting);
        // Changing the working copy does not touch the buttons. SAVE becomes enabled only when the
        // control states are worked out again.
        dlg->RefreshControls();
        QVERIFY(button(ui::IDC_ACTION)->isEnabled());
        dlg->OnCommand(ui::IDC_TAB_WELCOME);
        QCOMPARE(int(prompts->size()), 1);
        QCOMPARE((*prompts)[0].text, std::string("Would you like to save DEVICE SETTING changes?"));
        QVERIFY((*prompts)[0].buttons.contains(QStringLiteral("YES")));
        QVERIFY((*prompts)[0].buttons.contains(QStringLiteral("NO")));
        if (answer == app::IDOK) {
            // Saved, then recognised again on the way to the page asked for.
            QCOMPARE(writes, 1);
            QCOMPARE(page(), 2);
            QVERIFY(dlg->m_dlgRecognition.m_target == app::RecognitionTarget::GoTo(app::kWelcomePage));
        } else {
            QCOMPARE(writes, 0);
            QCOMPARE(page(), 1);
        }
    }

    // A QDialog presses its default or auto-default button on Return or Enter, so without special
    // care the key could close the program from an unrelated control.
    void enterNeverEndsTheProgram() {
        // On every kind of page, with the focus on the window, on the X button or on the settings list.
        for (int target : {1, 2, 3, 5, 7}) {
            // Page 1 is tested without a device. The other pages send the window elsewhere unless
            // a product has been recognised.
            if (target > 1) recognise(kWordProduct);
            dlg->GoToPage(target);
            waitIdle();
            QCOMPARE(page(), target);
            // The type is spelled out because the three pointers have different classes. The
            // settings list gets the keys on each page, even while its own page is not the one
            // shown.
            for (QWidget* to :
                 std::initializer_list<QWidget*>{dlg, button(ui::IDC_CLOSE), &dlg->m_dlgDeviceSetting->m_lstSettings}) {
                for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
                    QTest::keyClick(to, key);
                    QVERIFY2(dlg->isVisible(), qPrintable(QStringLiteral("page %1").arg(target)));
                    // QDialog::Rejected is 0 too, so this check alone would miss a rejected
                    // dialog. The visibility check before it covers that case.
                    QCOMPARE(dlg->result(), 0);
                }
            }
            QCOMPARE(page(), target);
        }
        QVERIFY(prompts->empty());
        QVERIFY(!button(ui::IDC_CLOSE)->isDefault());
    }

    // expectedWrites counts attempts: the failing row expects one write although nothing was
    // saved. Only that row expects the window to stay open.
    void closingWithUnsavedSettingsAsksFirst_data() {
        QTest::addColumn<bool>("byWindowManager");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("writeWorks");
        QTest::addColumn<int>("expectedWrites");
        QTest::addColumn<bool>("closes");
        QTest::newRow("X, no change: no question") << false << false << int(app::IDOK) << true << 0 << true;
        QTest::newRow("X, no: closes unsaved") << false << true << int(app::IDCANCEL) << true << 0 << true;
        QTest::newRow("X, yes: saves, then closes") << false << true << int(app::IDOK) << true << 1 << true;
        QTest::newRow("X, yes, write fails: stays") << false << true << int(app::IDOK) << false << 1 << false;
        QTest::newRow("window manager, no") << true << true << int(app::IDCANCEL) << true << 0 << true;
        QTest::newRow("window manager, yes") << true << true << int(app::IDOK) << true << 1 << true;
    }
    // Closes from page 5 either with a click on X or with close(). The rows then decide whether a
    // question comes, how often the writer runs and whether the window goes away.
    void closingWithUnsavedSettingsAsksFirst() {
        QFETCH(bool, byWindowManager);
        QFETCH(bool, changed);
        QFETCH(int, answer);
        QFETCH(bool, writeWorks);
        QFETCH(int, expectedWrites);
        QFETCH(bool, closes);
        h->answer = answer;
        recognise(kWordProduct);
        dlg->GoToPage(5);
        // Replaces the writer from init() so that the row decides the outcome. It counts before
        // returning, so a failed attempt is counted as well.
        dlg->m_dlgDeviceSetting->SetWriter([this, writeWorks](const device::CDeviceData&) {
            ++writes;
            return writeWorks;
        });
        if (changed) change(*dlg->m_dlgDeviceSetting);
        // close() sends the window a close event, as a window manager does, and so bypasses the
        // command of the X button. Both ways must ask the same question.
        if (byWindowManager) dlg->close();
        else QTest::mouseClick(button(ui::IDC_CLOSE), Qt::LeftButton);
        QCOMPARE(writes, expectedWrites);
        // The negation binds first: "a prompt was shown" must equal "a setting was changed".
        QVERIFY(!prompts->empty() == changed);
        if (changed) QCOMPARE((*prompts)[0].text, text::GetTextSaveChangesPrompt(0));
        if (closes) {
            // The window may go away only after further events have run, so the check is repeated
            // until it holds or times out.
            QTRY_VERIFY(!dlg->isVisible());
            QVERIFY(std::filesystem::exists(h->dir.path() / app::kConfigurationFileName));
        } else {
            // Lets events that are already queued run first. Without the wait, a close still in
            // the queue would go unnoticed and the visibility check would pass too early.
            QTest::qWait(20);
            QVERIFY(dlg->isVisible());
            // The failed write was told, and a second X closes without asking again.
            QCOMPARE((*prompts).back().text, text::GetTextWrongDeviceConnected(0));
            // Taken after the question and the failure box were recorded, so an equal count after
            // the second X proves that no further prompt came.
            const std::size_t asked = prompts->size();
            waitIdle();  // the welcome page's update check
            QTest::mouseClick(button(ui::IDC_CLOSE), Qt::LeftButton);
            QTRY_VERIFY(!dlg->isVisible());
            QCOMPARE(prompts->size(), asked);
        }
    }

    // SAVE asks nothing, writes once and sends the device through recognition again, with the
    // settings page as the target so that the user comes back to it.
    void actionSavesAndReturnsToTheSamePage() {
        recognise(kWordProduct);
        dlg->GoToPage(5);
        change(*dlg->m_dlgDeviceSetting);
        dlg->RefreshControls();
        // A mouse click on a disabled button has no effect, so the refresh above must have enabled
        // SAVE first.
        QTest::mouseClick(button(ui::IDC_ACTION), Qt::LeftButton);
        QCOMPARE(writes, 1);
        QVERIFY(prompts->empty());
        QVERIFY(dlg->m_dlgRecognition.m_target == app::RecognitionTarget(app::kSettingsPage));
    }

    // After a failed write the changes are not offered for saving again. Otherwise the way to page
    // 1 would raise a second prompt and the count below would be 2.
    void aFailedSaveGoesToTheWelcomePageWithoutAskingAgain() {
        recognise(kWordProduct);
        dlg->GoToPage(5);
        dlg->m_dlgDeviceSetting->SetWriter([](const device::CDeviceData&) { return false; });
        change(*dlg->m_dlgDeviceSetting);
        dlg->RefreshControls();
        dlg->OnCommand(ui::IDC_ACTION);
        QCOMPARE(page(), 1);
        // The failure is told once; leaving for the welcome page does not ask about the changes again.
        QCOMPARE(int(prompts->size()), 1);
        QCOMPARE((*prompts)[0].text, text::GetTextWrongDeviceConnected(0));
    }

    // The harder form of the test above: the page still has changes when the window leaves it. The
    // number of prompts and the number of writes must both stay at one.
    void aFailedSaveWhoseRevertFailsStillLeavesWithoutAskingOrSavingAgain() {
        recognise(kWordProduct);
        dlg->GoToPage(5);
        dlg->m_dlgDeviceSetting->SetWriter([this](const device::CDeviceData&) {
            ++writes;
            return false;
        });
        change(*dlg->m_dlgDeviceSetting);
        // The failure box comes after the revert: the page is changed again there, as if the revert had not taken.
        h->onPrompt = [this](ui::CPromptDialog&) {
            // The check is needed because change() toggles a bit: calling it while a change is
            // still there would undo it and leave the page clean.
            if (dlg->m_dlgDeviceSetting->HasChanges() != 1) change(*dlg->m_dlgDeviceSetting);
        };
        h->answer = app::IDOK;  // a save question would be answered Yes
        dlg->RefreshControls();
        dlg->OnCommand(ui::IDC_ACTION);
        // Removes the hook so that no later prompt, for example during teardown, changes the page
        // again.
        h->onPrompt = {};
        QCOMPARE(page(), 1);
        // A second write would show that the changes left on the page had been saved again on the
        // way out.
        QCOMPARE(writes, 1);
        QCOMPARE(int(prompts->size()), 1);
        QCOMPARE((*prompts)[0].text, text::GetTextWrongDeviceConnected(0));
    }

    // The same tab command is ignored for a product without settings, which leaves page 3 in
    // place, and opens page 7 once the speed dial product is recognised.
    void settingsTabByProduct() {
        recognise(0x3020);
        dlg->GoToPage(3);
        waitIdle();
        dlg->OnCommand(ui::IDC_TAB_DEVICE_SETTING);
        QCOMPARE(page(), 3);
        recognise(0x4111);
        dlg->OnCommand(ui::IDC_TAB_DEVICE_SETTING);
        QCOMPARE(page(), 7);
    }

    void subPageSelectors() {
        recognise(0x4D15);
        auto& s = dlg->state();
        // The page count and kinds are set by hand before GoToPage(), which labels the two
        // selectors from them. The array has three places, and the unused one is kNone.
        s.m_nSettingPageCount = 2;
        s.m_anSettingPageKind = {SettingPageKind::kBasic, SettingPageKind::kSpeedDial, SettingPageKind::kNone};
        dlg->GoToPage(5);
        QVERIFY(button(ui::IDC_SUBPAGE)->isVisible());
        QVERIFY(!button(ui::IDC_SUBPAGE)->isEnabled());  // names the page shown
        QVERIFY(button(ui::IDC_SUBPAGE_LIST)->isEnabled());
        QCOMPARE(button(ui::IDC_SUBPAGE_LIST)->text(), QStringLiteral("Speed Dial"));
        dlg->OnCommand(ui::IDC_SUBPAGE_LIST);
        QCOMPARE(page(), 7);
        // The selection is an index into the kinds from zero: index 1 is kSpeedDial, which is
        // shown on page 7. Going back selects index 0, kBasic, on page 5.
        QCOMPARE(s.m_nSettingPageSel, 1);
        dlg->OnCommand(ui::IDC_SUBPAGE);
        QCOMPARE(page(), 5);
        QCOMPARE(s.m_nSettingPageSel, 0);

        // With three kinds the second button can no longer stand for a single page. Its caption
        // becomes "More..." and it opens a list, which takes the place of the settings page.
        s.m_nSettingPageCount = 3;
        s.m_anSettingPageKind = {SettingPageKind::kBasic, SettingPageKind::kSpeedDial, SettingPageKind::kFmRadio};
        dlg->GoToPage(5);
        QCOMPARE(button(ui::IDC_SUBPAGE_LIST)->text(), QStringLiteral("More..."));
        dlg->OnCommand(ui::IDC_SUBPAGE_LIST);
        QCOMPARE(s.m_bListOpen, 1);
        QVERIFY(!dlg->m_dlgDeviceSetting->isVisible());
        auto* list = dlg->findChild<QListWidget*>(QStringLiteral("subPageList"));
        QVERIFY(list->isVisible());
        QCOMPARE(list->count(), 3);
        // Moving the current row picks nothing yet; the list box command does. Row 2 is kFmRadio,
        // so page 6 opens and the list closes.
        list->setCurrentRow(2);
        dlg->OnCommand(ui::IDC_SUBPAGE_LISTBOX);
        QCOMPARE(s.m_bListOpen, 0);
        QCOMPARE(page(), 6);
        QCOMPARE(s.m_nSettingPageSel, 2);
    }

    // Raises the busy flag by hand and sends commands directly, past the disabled buttons, so that
    // the guard in OnCommand itself is tested and not only the look of the controls.
    void everyCommandIsIgnoredWhileBusy() {
        recognise(0x4D10);
        dlg->GoToPage(3);
        waitIdle();
        dlg->state().m_bBusy = 1;
        dlg->state().m_nProgress = 40;
        dlg->RefreshControls();
        for (int id : {ui::IDC_NEXT, ui::IDC_BACK, ui::IDC_ACTION, ui::IDC_TAB_WELCOME, ui::IDC_TAB_RECOGNITION,
                       ui::IDC_TAB_FIRMWARE_RESTORE, ui::IDC_TAB_DEVICE_SETTING, ui::IDC_SHORTCUT_RIGHT,
                       ui::IDC_SUBPAGE, ui::IDC_SUBPAGE_LIST, ui::IDC_ABOUT, ui::ID_MENU_CLOSE}) {
            dlg->OnCommand(id);
            QCOMPARE(page(), 3);
        }
        // The menu must not open at all while the window is busy. The empty prompt list after it
        // shows that the About command raised no box either.
        QCOMPARE(dlg->OnContextMenu(QPoint(10, 10)), nullptr);
        QVERIFY(prompts->empty());
        for (int id : {ui::IDC_CLOSE, ui::IDC_ABOUT, ui::IDC_NEXT, ui::IDC_BACK, ui::IDC_TAB_WELCOME})
            QVERIFY2(!button(id)->isEnabled(), qPrintable(QString::number(id)));
        QVERIFY(dlg->findChild<QProgressBar*>(QStringLiteral("progress"))->isVisible());
        QCOMPARE(dlg->findChild<QLabel*>(QStringLiteral("percent"))->text(), QStringLiteral("40"));
        // No running task will clear a flag that was set by hand, so it is lowered here before
        // cleanup() destroys the window.
        dlg->state().m_bBusy = 0;
        dlg->state().m_nProgress = -1;
    }

    // Walks from the welcome page to pages 3 and 4 with one product. isHidden() tells whether the
    // button itself was hidden, while isVisible() also needs every parent to be shown.
    void refreshRulesByPage() {
        QVERIFY(!button(ui::IDC_BACK)->isEnabled());
        QVERIFY(!button(ui::IDC_TAB_RECOGNITION)->isEnabled());
        QVERIFY(button(ui::IDC_ACTION)->isHidden());
        recognise(0x4D10);
        dlg->GoToPage(3);
        waitIdle();
        QVERIFY(!button(ui::IDC_ACTION)->isEnabled());  // no firmware file yet
        QCOMPARE(button(ui::IDC_ACTION)->text(), QStringLiteral("UPDATE"));
        QVERIFY(button(ui::IDC_SHORTCUT_RIGHT)->isVisible());
        QVERIFY(button(ui::IDC_SHORTCUT_LEFT)->isHidden());
        // A path in the edit field is enough to enable UPDATE; the test creates no such file.
        // RefreshControls() has to follow before the button shows it.
        dlg->m_dlgFirmwareUpdate->m_edtFirmwarePath.setText(QStringLiteral("/tmp/fw.img"));
        dlg->RefreshControls();
        QVERIFY(button(ui::IDC_ACTION)->isEnabled());
        QVERIFY(button(ui::IDC_TAB_FIRMWARE_UPDATE)->pressedLook());
        dlg->GoToPage(4);
        // The page is busy until it has looked for the archive.
        QVERIFY(dlg->state().m_bBusy);
        waitIdle();
        QVERIFY(!button(ui::IDC_ACTION)->isEnabled());  // nothing to restore yet
        QCOMPARE(button(ui::IDC_ACTION)->text(), QStringLiteral("RESTORE"));
        QVERIFY(button(ui::IDC_SHORTCUT_LEFT)->isVisible());
    }

    void theDeviceSettingPageListsTheProductsSettings() {
        recognise(0x5552);
        dlg->GoToPage(5);
        // The reference stays good for the whole test, since the same page object is filled again
        // for the second product.
        auto& list = dlg->m_dlgDeviceSetting->m_lstSettings;
        QVERIFY(list.isVisible());
        QVERIFY(list.GetItemCount() > 0);
        // The picture is optional and saved only when the variable names a folder. The folder must
        // exist already, because save() does not create it and a failed save fails the test.
        const QByteArray folder = qgetenv("ZT_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            QVERIFY(dlg->grab().save(QString::fromLocal8Bit(folder) + "/page5-settings-list-en.png"));
        // A product without rows shows an empty list.
        recognise(0x4D10);
        // Page 5 is already the current page, so this also shows that asking for it again refills
        // the list and leaves no rows of the former product.
        dlg->GoToPage(5);
        QCOMPARE(list.GetItemCount(), 0);
    }

    // Compares the captions and their order, leaving out separators, which have no caption of
    // their own. The commands are then sent directly by id, after the menu has been closed.
    void contextMenuInTheUiLanguage() {
        dlg->ApplyLanguage(2, 1);
        QMenu* menu = dlg->OnContextMenu(QPoint(20, 20));
        QVERIFY(menu);
        QStringList captions;
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) captions << a->text();
        QCOMPARE(captions, (QStringList{QString::fromStdString(text::GetTextAbout(2)),
                                        QString::fromStdString(text::GetTextOnlineHelp(2)),
                                        QString::fromStdString(text::GetTextManagerLanguage(2)),
                                        QString::fromStdString(text::GetTextDiagnosticLog(2)),
                                        QString::fromStdString(text::GetTextClose(2))}));
        menu->close();
        // Online Help opens the English help page on the server through the shell.
        dlg->OnCommand(ui::ID_MENU_ONLINE_HELP);
        QCOMPARE(h->sim.shell().opened().size(), size_t(1));
        // With a start position of 0, rfind() matches only at the beginning of the string, so this
        // is a prefix test.
        QVERIFY(h->sim.shell().opened()[0].rfind("https://", 0) == 0);
        QVERIFY(h->sim.shell().opened()[0].find("/English/overview.html") != std::string::npos);
        // Close posts the X button's command, which closes through the close procedure.
        dlg->OnCommand(ui::ID_MENU_CLOSE);
        QVERIFY(dlg->isVisible());
        QTRY_VERIFY(!dlg->isVisible());
    }

    // The behaviour travels as an int and is cast back in the test. An opener that fails and an
    // opener that is missing must look the same to the user.
    void anAddressNoProgramOpensIsShownToCopy_data() {
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<bool>("boxShown");
        QTest::newRow("a browser opens it") << int(sim::FakeShell::Behaviour::Opens) << false;
        QTest::newRow("the opener finds no browser") << int(sim::FakeShell::Behaviour::OpenerFails) << true;
        QTest::newRow("no opener at all") << int(sim::FakeShell::Behaviour::OpenerMissing) << true;
    }
    void anAddressNoProgramOpensIsShownToCopy() {
        QFETCH(int, behaviour);
        QFETCH(bool, boxShown);
        h->sim.shell().setBehaviour(static_cast<sim::FakeShell::Behaviour>(behaviour));
        for (int language : {0, 8}) {
            // Both languages share one window, so the box from the first round has to go before
            // the count below.
            prompts->clear();
            dlg->ApplyLanguage(language, 1);
            // Worked out from the window's own host list and the harness's time zone, so that it
            // equals the address the command tries to open.
            const std::string url = net::GetOnlineHelpUrl(dlg->HostServerHosts(), h->sim.timeZone());
            dlg->OnCommand(ui::ID_MENU_ONLINE_HELP);
            // The wait also serves the row without a box: a box that came late would otherwise be
            // missed.
            QTest::qWait(20);  // the outcome arrives through the event loop
            QCOMPARE(int(prompts->size()), boxShown ? 1 : 0);
            if (!boxShown) continue;
            const test::SeenPrompt& box = prompts->front();
            QCOMPARE(box.text, text::FillPlaceholders(text::GetTextCannotOpenAddress(language), {url}));
            // The comparison above would also hold if the language's text had no placeholder,
            // since both sides would then lack the address. This check rules that out.
            QVERIFY(box.text.find(url) != std::string::npos);
            QCOMPARE(box.buttons, QStringList{QString::fromStdString(text::GetTextOk(language))});
        }
    }

    // The chooser itself is recorded as a prompt, hence the count of one although nothing is asked
    // afterwards.
    void theLanguageChooserConfirmedOrCancelled() {
        // Cancel changes nothing.
        h->answer = app::IDCANCEL;
        dlg->OnCommand(ui::ID_MENU_MANAGER_LANGUAGE);
        QCOMPARE(int(prompts->size()), 1);
        QCOMPARE(dlg->state().m_nLanguage, 0);
    }

    // The chooser's choice reaches the window only through OK.
    void aChosenLanguageIsApplied_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("row");  // the chooser's row ticked, top to bottom
        QTest::addColumn<bool>("apply");  // the apply check box ticked
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("applied");
        // The row is a position in the chooser and not a language number, so the table gives both.
        QTest::newRow("German, OK") << int(app::IDOK) << 4 << false << int(text::kGerman) << 0;
        QTest::newRow("Polish and apply, OK") << int(app::IDOK) << 12 << true << int(text::kPolish) << 1;
        QTest::newRow("English without apply, OK") << int(app::IDOK) << 0 << false << int(text::kEnglish) << 0;
        // Cancelling keeps the starting values, English and applied 1, although the hook picked
        // German and cleared the box.
        QTest::newRow("German, cancelled") << int(app::IDCANCEL) << 4 << false << int(text::kEnglish) << 1;
    }
    void aChosenLanguageIsApplied() {
        QFETCH(int, answer);
        QFETCH(int, row);
        QFETCH(bool, apply);
        QFETCH(int, language);
        QFETCH(int, applied);
        recognise(0x4D10);
        dlg->GoToPage(3);
        waitIdle();
        h->answer = answer;
        // Runs while the chooser is open inside OnCommand(), so capturing the locals by reference
        // is sound. A failed QVERIFY leaves only the lambda, and the checks after the command
        // still run.
        h->onPrompt = [&](ui::CPromptDialog& d) {
            auto* chooser = qobject_cast<ui::CDialogLanguageManager*>(&d);
            QVERIFY(chooser);
            chooser->OnSelectLanguage(row);
            auto* box = chooser->findChild<QCheckBox*>();
            QVERIFY(box);
            // setChecked() does not emit clicked(), so the handler is called directly to make the
            // chooser take over the new state.
            box->setChecked(apply);
            chooser->OnApplyCheck();
        };
        dlg->OnCommand(ui::ID_MENU_MANAGER_LANGUAGE);
        QCOMPARE(int(prompts->size()), 1);
        QCOMPARE(dlg->state().m_nLanguage, language);
        QCOMPARE(dlg->state().m_bApplyToFirmwareLanguage, applied);
        QCOMPARE(page(), 3);
        QCOMPARE(button(ui::IDC_TAB_WELCOME)->text(), QString::fromStdString(text::GetTextPageTitle(1, language)));
        QVERIFY(button(ui::IDC_BACK)->text().contains(QString::fromStdString(text::GetTextBack(language))));
    }

    // The entry selectors of the restore page: with two entries the two buttons pick them, with three the list
    // button opens a list to pick from.
    void choosingABackupEntry_data() {
        // The second button changes its meaning with the count: it does nothing for one entry,
        // picks the second of two, and opens or closes the list for three.
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QList<int>>("steps");  // commands; kPick + n picks row n of the open list
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("listOpen");
        const int first = ui::IDC_SUBPAGE, list = ui::IDC_SUBPAGE_LIST;
        QTest::newRow("two: list button") << 2 << 0 << QList<int>{list} << 1 << false;
        QTest::newRow("two: first button") << 2 << 1 << QList<int>{first} << 0 << false;
        QTest::newRow("two: both") << 2 << 0 << QList<int>{list, first} << 0 << false;
        QTest::newRow("one: list button") << 1 << 0 << QList<int>{list} << 0 << false;
        QTest::newRow("three: list opens") << 3 << 0 << QList<int>{list} << 0 << true;
        QTest::newRow("three: list closes again") << 3 << 0 << QList<int>{list, list} << 0 << false;
        QTest::newRow("three: pick the third") << 3 << 0 << QList<int>{list, kPick + 2} << 2 << false;
        QTest::newRow("three: pick the one shown") << 3 << 1 << QList<int>{list, kPick + 1} << 1 << false;
        QTest::newRow("three: first button") << 3 << 2 << QList<int>{first} << 2 << false;
    }
    void choosingABackupEntry() {
        QFETCH(int, count);
        QFETCH(int, selected);
        QFETCH(QList<int>, steps);
        QFETCH(int, expected);
        QFETCH(bool, listOpen);
        recognise(0x4D10);
        dlg->GoToPage(4);
        waitIdle();
        // The entries are filled in after waitIdle(), when the page has finished looking for an
        // archive, so that the search cannot overwrite them.
        auto& restore = *dlg->m_dlgFirmwareRestore;
        restore.m_nEntryCount = count;
        // The same three kinds serve each row; m_nEntryCount decides how many of them count.
        restore.m_anEntryKind = {SettingPageKind::kBasic, SettingPageKind::kSpeedDial, SettingPageKind::kFmRadio};
        restore.m_nEntrySel = selected;
        restore.m_bRestoreAvailable = 1;
        dlg->RefreshControls();
        // The list is made when it is first opened.
        const auto entries = [this] { return dlg->findChild<QListWidget*>(QStringLiteral("subPageList")); };
        for (int step : steps) {
            // With the steps list and kPick + 2, the first opens the list and the second gives
            // 100002 - 100000 = row 2. The list box command then selects entry 2 and closes the
            // list.
            if (step >= kPick) {
                QVERIFY(entries() && entries()->isVisible());
                entries()->setCurrentRow(step - kPick);
                dlg->OnCommand(ui::IDC_SUBPAGE_LISTBOX);
            } else {
                dlg->OnCommand(step);
            }
        }
        QCOMPARE(restore.m_nEntrySel, expected);
        QCOMPARE(dlg->state().m_bListOpen, listOpen ? 1 : 0);
        // entries() is null until the list has been opened once. The test for null turns that case
        // into false, which is what such a row expects.
        QCOMPARE(entries() && entries()->isVisible(), listOpen);
        QCOMPARE(restore.isVisible(), !listOpen);
        QCOMPARE(page(), 4);
        if (count == 2) {  // the selector of the entry shown is the one that cannot be pressed
            QCOMPARE(button(ui::IDC_SUBPAGE)->isEnabled(), expected == 1);
            QCOMPARE(button(ui::IDC_SUBPAGE_LIST)->isEnabled(), expected == 0);
        }
        if (listOpen) {
            QCOMPARE(entries()->count(), 3);
            QCOMPARE(entries()->item(2)->text(),
                     QString::fromStdString(text::GetSettingPageName(static_cast<int>(SettingPageKind::kFmRadio), 0)));
            // The opened list starts on the entry shown so far, so confirming without moving keeps
            // the choice.
            QCOMPARE(entries()->currentRow(), selected);
        }
    }

    void theLanguageSwitchRelabelsTheWindowAndKeepsTheStatus() {
        recognise(0x4D10);
        dlg->GoToPage(3);
        waitIdle();
        // Shows a failure in the starting language before the switch. The status line must then be
        // worded anew for page 3 and product 0x4D10 in language 2, not just kept as text.
        dlg->ShowStatus(dlg->BuildStatusFailure(), true);
        dlg->ApplyLanguage(2, 1);
        QCOMPARE(dlg->state().m_nLanguage, 2);
        QCOMPARE(button(ui::IDC_TAB_WELCOME)->text(), QString::fromStdString(text::GetTextPageTitle(1, 2)));
        auto* status = dlg->findChild<QLabel*>(QStringLiteral("status"));
        QCOMPARE(status->text(), QString::fromStdString(text::GetStatusFailure(3, 0x4D10, 2)));
        QCOMPARE(dlg->state().m_bStatusNormal, 0);  // still the alert colour
        QVERIFY(button(ui::IDC_NEXT)->text().startsWith(QString::fromStdString(text::GetTextNext(2))));
    }
};

ZT_WINDOW_TEST(TestNavigation)
#include "tst_navigation.moc"
