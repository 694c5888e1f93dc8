// The main window: start-up, the close procedure, Esc, the pre-filter of the sub-page list, and a screenshot of
// every page.
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTreeView>
#include <QPushButton>
#include <QtTest>

#include "core/app/configuration.h"
#include "core/support/files.h"
#include "core/support/thread.h"
#include "core/text/text.h"
#include "sim/sim_platform.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/modal_prompts.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/window_test.h"
#include "ui/save_file_dialog.h"
#include "ui/tovix_dlg.h"

using namespace zt;
using device::SettingPageKind;

// Runs the real main window over a simulated platform, with a fresh temporary folder for each
// test. init() builds and shows the window, and tests that need start-up finished call
// waitUntilIdle() first. Where a page needs a headset, the tests write its product, capabilities
// and settings pages straight into the window's state before GoToPage. They then click, send
// commands or close, and judge the outcome by the state, the visible widgets, the prompts recorded
// and whether the configuration file was written.
class TestMainWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempDir> dir;
    // The platform is made from the simulator and the window keeps using the platform, so they are
    // declared in this order; members are destroyed in reverse, the window first.
    std::unique_ptr<sim::SimPlatform> sim;
    std::unique_ptr<platform::Platform> world;
    std::unique_ptr<ui::CTovixDlg> dlg;

    QPushButton* button(const char* name) { return dlg->findChild<QPushButton*>(QString::fromLatin1(name)); }
    // The first page is up and its update check has ended.
    void waitUntilIdle() {
        // Both waits run the event loop, which the window's timers need. The page comes first,
        // because a clear busy flag alone does not tell that start-up has got that far.
        QTRY_VERIFY(dlg->FirstPageShown());
        QTRY_VERIFY(!dlg->state().m_bBusy);
    }
    std::filesystem::path configFile() const { return dir->path() / app::kConfigurationFileName; }

    // Saves the window's picture and checks what it shows: page nPage in the window's language, its tab pressed,
    // the page and the tabs painted.
    void saveScreenshot(const QString& name, int nPage) {
        const QImage shot = test::saveScreenshot(*dlg, name);
        const int language = dlg->state().m_nLanguage;
        QVERIFY(test::isPainted(shot, *dlg, *dlg->Page(nPage)));
        // For page 7 this gives 5, so tab 5 must look pressed and tabs 1 to 4 must not.
        const int pressed = nPage >= 5 ? 5 : nPage;  // the DEVICE SETTING tab stands for pages 5 to 7
        for (int tab = 1; tab <= 5; ++tab) {
            // The tab commands are numbered consecutively from the welcome tab: tab 3 is
            // IDC_TAB_WELCOME + 2.
            ui::CDrawnButton* b = dlg->Button(ui::IDC_TAB_WELCOME + tab - 1);
            QCOMPARE(b->text(), QString::fromStdString(text::GetTextPageTitle(tab, language)));
            QCOMPARE(b->pressedLook(), tab == pressed);
            QVERIFY(test::isPainted(shot, *dlg, *b));
        }
    }

  private slots:
    void init() {
        dir = std::make_unique<test::TempDir>();
        sim = std::make_unique<sim::SimPlatform>();
        world = std::make_unique<platform::Platform>(sim->platform());
        // The window gets the temporary folder as its data folder, so configFile() is the file it
        // reads at start-up and writes on closing.
        dlg = std::make_unique<ui::CTovixDlg>(*world, dir->path());
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
    }
    // Runs after each test, also after a failed one. The window goes first because it uses the
    // platform, and the folder goes last.
    void cleanup() {
        dlg.reset();
        support::JoinLateThreads();  // as main() does, before the platform goes
        world.reset();
        sim.reset();
        dir.reset();
    }

    void startsOnTheWelcomePageAfterTheFirstTick() {
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Zarn Tessivar"));
        // Page 0 stands until the first tick, so this must be read before anything waits for the
        // first page.
        QCOMPARE(dlg->state().m_nPage.load(), 0);
        QTRY_VERIFY(dlg->FirstPageShown());
        QCOMPARE(dlg->state().m_nPage.load(), 1);
        QVERIFY(dlg->m_dlgSelection.isVisible());
        QVERIFY(!dlg->m_dlgRecognition.isVisible());
        QCOMPARE(dlg->state().m_nProgress.load(), -1);
    }

    void theUpdateAndSettingsPagesAreMadeOnFirstUseInThePageFrame() {
        waitUntilIdle();
        // Made() asks without creating anything. Going through the arrow operator would make the
        // page and spoil the check.
        QVERIFY(!dlg->m_dlgFirmwareUpdate.Made());
        QVERIFY(!dlg->m_dlgFirmwareRestore.Made());
        QVERIFY(!dlg->m_dlgDeviceSetting.Made());
        QVERIFY(!dlg->m_dlgDeviceSettingSecond.Made());
        QVERIFY(!dlg->m_dlgSpeedDial.Made());
        QVERIFY(!dlg->findChild<QListWidget*>(QStringLiteral("subPageList")));
        // A click outside a page while none of them is made must not make one.
        QTest::mouseClick(dlg.get(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!dlg->m_dlgDeviceSetting.Made());
        auto& s = dlg->state();
        // The product number is kept in three places, and all must agree for the window to see one
        // recognised device.
        s.m_nProductId = s.m_nUsbProductId = s.m_data.m_nProductId = 0x3110;
        s.m_bRecognized = 1;
        s.m_data.SetupCapabilities(0x3110, 3, 1);
        s.m_nSettingPageCount = 3;
        s.m_anSettingPageKind = {SettingPageKind::kBasic, SettingPageKind::kSpeedDial, SettingPageKind::kFmRadio};
        for (int page : {3, 4, 5, 6, 7}) {
            dlg->GoToPage(page);
            // Entering a page may start an operation; it has to end before the next GoToPage.
            QTRY_VERIFY(!dlg->state().m_bBusy);
            QCOMPARE(dlg->state().m_nPage.load(), page);
            // Page 1 exists from start-up and serves as the model: a page made later must get the
            // same parent, place and font.
            QCOMPARE(dlg->Page(page)->parentWidget(), dlg->Page(1)->parentWidget());
            QCOMPARE(dlg->Page(page)->geometry(), dlg->Page(1)->geometry());
            QCOMPARE(dlg->Page(page)->font(), dlg->font());
            QVERIFY(dlg->Page(page)->isVisible());
            // PageIfMade gives null for a page not yet made, so at page 3 the pages 4 to 7 are
            // passed over rather than created by the check.
            for (int other = 1; other <= 7; ++other)
                if (other != page && dlg->PageIfMade(other)) QVERIFY(!dlg->PageIfMade(other)->isVisible());
        }
    }
    void readsTheConfigurationAtStartUp() {
        // The window from init() has already looked into the empty folder. It is replaced by one
        // made after the file is written, and the values are checked without running the event
        // loop, so they must be there once the constructor returns.
        dlg.reset();
        app::TovixState saved;
        saved.m_nLanguage = 2;
        saved.m_nProductId = 0x4D10;
        QVERIFY(app::SaveConfiguration(saved, dir->path()));
        dlg = std::make_unique<ui::CTovixDlg>(*world, dir->path());
        QCOMPARE(dlg->state().m_nLanguage, 2);
        QCOMPARE(dlg->state().m_nProductId.load(), 0x4D10);
    }

    void escapeIsIgnored() {
        QTRY_VERIFY(dlg->FirstPageShown());
        QTest::keyClick(dlg.get(), Qt::Key_Escape);
        // Gives a close that the key might have queued time to arrive; without it the checks could
        // pass too early.
        QTest::qWait(20);
        QVERIFY(dlg->isVisible());
        QCOMPARE(dlg->result(), 0);
        // A completed close writes this file, so its absence shows that the close procedure did
        // not run.
        QVERIFY(!std::filesystem::exists(configFile()));
    }

    void closeIsRefusedWhileBusyOrWhileTheListIsOpen() {
        waitUntilIdle();
        auto& bus = sim->bus();
        // The simulated device supplies a real open handle. A refused close must leave it open,
        // while a completed one sets it to null.
        bus.addDevice({0x2F7A, 0x4D10, 0x0100}, {std::make_shared<sim::SimHidDevice>()});
        const auto found = world->hid.enumerate();
        QVERIFY(!found.empty());
        dlg->state().m_hDevice = world->hid.open(found.front().path);
        QVERIFY(dlg->state().m_hDevice != nullptr);

        auto service = std::make_unique<ui::AnsweringPromptService>(app::IDOK);
        // The window takes ownership of the service below, so this reference is good only while
        // the window holds it.
        const ui::AnsweringPromptService& prompts = *service;
        dlg->SetPromptService(std::move(service));
        // The first round has only the busy flag set, the second only the open list, so each
        // reason must refuse the close by itself.
        for (int which = 0; which < 2; ++which) {
            dlg->state().m_bBusy = which == 0;
            dlg->state().m_bListOpen = which == 1;
            // Counted anew in each round: the busy round must add exactly one prompt, the round
            // with the open list none.
            const std::size_t before = prompts.Prompts().size();
            dlg->close();  // the window manager's close
            // Busy, the window says why it stays open.
            QCOMPARE(prompts.Prompts().size(), before + (which == 0 ? 1 : 0));
            if (which == 0)
                QCOMPARE(prompts.Prompts().back().text, QString::fromStdString(text::GetTextWaitBeforeClosing(0)));
            QTest::mouseClick(button("btnClose"), Qt::LeftButton);  // the X button
            QTest::qWait(20);
            QVERIFY(dlg->isVisible());
            QVERIFY(!std::filesystem::exists(configFile()));
            QVERIFY(dlg->state().m_hDevice != nullptr);
        }
        // The flags were set by hand and no operation will clear them, so both must fall before
        // the close that is meant to succeed.
        dlg->state().m_bBusy = 0;
        dlg->state().m_bListOpen = 0;
        dlg->close();
        // Waited for, since the window may hide only after the event loop has run; the file and
        // the handle are checked after that.
        QTRY_VERIFY(!dlg->isVisible());
        QVERIFY(std::filesystem::exists(configFile()));
        QVERIFY(dlg->state().m_hDevice == nullptr);
    }

    // The question a close asks while the window is busy stays open while the operation runs, also through the
    // window's refreshes; when the operation ends while a box of its own is open over the question, the question
    // goes at once and that box stays, on top, until it is answered. The window stays open.
    void theCloseQuestionGoesWhenTheOperationEndsUnderItsOwnBox() {
        waitUntilIdle();
        auto service = std::make_unique<test::ModalPromptsWithCloseQuestion>(dlg->state());
        test::ModalPromptsWithCloseQuestion& prompts = *service;
        dlg->SetPromptService(std::move(service));
        app::MessageBoxRequest step;
        step.text = "A box of the operation";
        step.width = 400;
        step.height = 130;
        // Noted inside the callbacks and checked at the end, because a failing QVERIFY in a lambda
        // would leave only the lambda.
        bool openWhileBusy = false, goneAtTheEnd = false, stepStays = false;
        // Called with the close question open. A refresh while still busy must not take the
        // question away; then the operation's own box opens on top, from within this callback.
        prompts.onQuestion = [&](ui::CPromptDialog& question) {
            dlg->RefreshControls();
            openWhileBusy = question.isVisible();
            dlg->ShowMessageBox(step);
        };
        // Called with the operation's box open over the question. Clearing the flag and refreshing
        // must remove the question underneath but not this box.
        prompts.onShown = [&](ui::CPromptDialog& box) {
            dlg->state().m_bBusy = 0;  // the operation ends as operations do: the flag falls, the window refreshes
            dlg->RefreshControls();
            goneAtTheEnd = !prompts.QuestionShowing();
            // Visible is not enough: the box must also be the active modal widget, or it could not
            // be answered.
            stepStays = box.isVisible() && QApplication::activeModalWidget() == &box;
        };
        dlg->state().m_bBusy = 1;
        dlg->RefreshControls();
        // Returns only after the question and the nested box have run their course, so the results
        // below are complete.
        dlg->close();
        QCOMPARE(prompts.asked, 1);
        QVERIFY(openWhileBusy);
        QCOMPARE(int(prompts.shown.size()), 1);
        // Recorded as the box appeared, before the operation ended: the question was still there
        // then, so its going is due to the end of the operation.
        QVERIFY(prompts.shown.front().questionShowing);
        QVERIFY2(goneAtTheEnd && !prompts.stayedOnceFree, "the question stayed open once the operation had ended");
        QVERIFY(stepStays);
        QVERIFY(dlg->isVisible());
        QVERIFY(!std::filesystem::exists(configFile()));
    }

    void aClickOutsideTheOpenSubPageListOnlyClosesIt() {
        waitUntilIdle();
        // A recognised product with three settings pages, so that there are sub-pages to list and
        // a next page that NEXT could reach.
        dlg->state().m_nProductId = 0x4D10;
        dlg->state().m_bRecognized = 1;
        dlg->state().m_nSettingPageCount = 3;
        dlg->state().m_anSettingPageKind = {SettingPageKind::kBasic, SettingPageKind::kSpeedDial,
                                            SettingPageKind::kFmRadio};
        dlg->GoToPage(5);
        QTest::mouseClick(button("btnSubPageList"), Qt::LeftButton);
        QCOMPARE(dlg->state().m_bListOpen, 1);
        // The first click outside is used up by closing the list. Had it reached NEXT as well, the
        // page would no longer be 5.
        QTest::mouseClick(button("btnNext"), Qt::LeftButton);
        QCOMPARE(dlg->state().m_bListOpen, 0);
        QCOMPARE(dlg->state().m_nPage.load(), 5);  // NEXT never saw the click
    }

    void aClickWhileADropDownCellIsOpenOnlyCancelsIt() {
        waitUntilIdle();
        // The open cell is imitated by its flag and row number alone. Page 1 stays in front, so a
        // click that got through to NEXT would show as a change of page.
        dlg->m_dlgDeviceSetting->m_bDropDownOpen = 1;
        dlg->m_dlgDeviceSetting->m_lstSettings.m_nActiveItem = 3;
        QTest::mouseClick(button("btnNext"), Qt::LeftButton);
        // -1 means no active row: the click cancelled the cell in row 3.
        QCOMPARE(dlg->m_dlgDeviceSetting->m_lstSettings.m_nActiveItem, -1);
        QCOMPARE(dlg->state().m_nPage.load(), 1);
    }

    void aClickOnTheDropDownsOwnPopUpReachesIt() {
        waitUntilIdle();
        // A drop-down cell's pop-up is a window of its own: its clicks choose an item and are not swallowed.
        QWidget popup(dlg.get(), Qt::Popup);
        // A child of the pop-up, so the click arrives in another top-level window than the main
        // one.
        QPushButton item(QStringLiteral("item"), &popup);
        int clicks = 0;
        connect(&item, &QPushButton::clicked, [&] { ++clicks; });
        popup.show();
        // The same state as in the test before; only the target of the click differs, and here it
        // must get through.
        dlg->m_dlgDeviceSetting->m_bDropDownOpen = 1;
        dlg->m_dlgDeviceSetting->m_lstSettings.m_nActiveItem = 2;
        QTest::mouseClick(&item, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        // Row 2 is still active: a click inside the pop-up must not cancel the cell that opened
        // it.
        QCOMPARE(dlg->m_dlgDeviceSetting->m_lstSettings.m_nActiveItem, 2);
    }

    // More… hides the page behind a picture of it: nothing of the page moves while the list is open.
    void openingTheSubPageListLeavesThePageWhereItWas() {
        waitUntilIdle();
        auto& s = dlg->state();
        s.m_nProductId = 0x3110;
        s.m_nUsbProductId = 0x3110;
        s.m_bRecognized = 1;
        s.m_data.SetupCapabilities(0x3110, 3, 1);
        s.m_data.m_nProductId = 0x3110;
        s.m_data.m_nFwMajor = 3;
        s.m_data.m_nFwMinor = 1;
        s.m_nSettingPageCount = 3;
        s.m_anSettingPageKind = {SettingPageKind::kBasic, SettingPageKind::kSpeedDial, SettingPageKind::kFmRadio};
        dlg->GoToPage(5);
        QTRY_VERIFY(!s.m_bBusy);
        auto* frame = dlg->findChild<QLabel*>(QStringLiteral("pageFrame"));
        QVERIFY(frame);
        const QRect area = frame->geometry();
        // Only the area of the page frame is taken, before the list opens, as the reference for
        // the comparison below.
        const QImage before = dlg->grab(area).toImage();
        dlg->OnCommand(ui::IDC_SUBPAGE_LIST);
        QVERIFY(s.m_bListOpen);
        auto* list = dlg->findChild<QListWidget*>(QStringLiteral("subPageList"));
        QVERIFY(list && list->isVisible());
        const QImage after = dlg->grab(area).toImage();
        test::saveScreenshot(*dlg, QStringLiteral("page5-more-open"));
        // Moves the list's rectangle into the picture's coordinates, whose origin is the corner of
        // the frame: with the frame at (10, 60), a list at (200, 100) lies at (190, 40).
        const QRect covered = list->geometry().translated(-area.topLeft());
        // Counts the pixels outside the list that changed. Those under the list differ by nature
        // and are left out.
        int moved = 0;
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x)
                if (!covered.contains(x, y) && before.pixel(x, y) != after.pixel(x, y)) ++moved;
        QCOMPARE(moved, 0);
        // The same command closes the list when it is open.
        dlg->OnCommand(ui::IDC_SUBPAGE_LIST);
        QVERIFY(!s.m_bListOpen);
    }

    void theFileDialogsFilterNamesItsPatternsOnce_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("patterns");
        QTest::addColumn<QString>("filter");
        // Patterns written in parentheses in the description are dropped and the request's own are
        // added once, after a space.
        QTest::newRow("written with its patterns") << "Diagnostic Log Files(*.qovtzlog)" << "*.qovtzlog"
                                                   << "Diagnostic Log Files (*.qovtzlog)";
        QTest::newRow("patterns differ") << "Firmware Files(*.img)" << "*.img *.IMG"
                                         << "Firmware Files (*.img *.IMG)";
        // Without parentheses nothing is taken for a pattern list, so the description stays whole
        // even though it looks like a pattern.
        QTest::newRow("plain") << "*.img" << "*.img *.IMG" << "*.img (*.img *.IMG)";
    }
    void theFileDialogsFilterNamesItsPatternsOnce() {
        QFETCH(QString, description);
        QFETCH(QString, patterns);
        QFETCH(QString, filter);
        app::SaveFileRequest request;
        request.filterDescription = description.toStdString();
        request.filterPattern = patterns.toStdString();
        QCOMPARE(ui::FileDialogFilter(request), filter);
    }

    // The standard file dialogs speak the window's language, in Qt's own translations, and show their columns'
    // headings whole.
    void theFileDialogsFollowTheLanguageAndFitTheirColumns() {
        waitUntilIdle();
        app::SaveFileRequest request;
        request.initialFolder = dir->path().string() + "/";
        request.defaultName = "20260101120000_DiagnosticLog.qovtzlog";
        request.filterDescription = "Diagnostic Log Files(*.qovtzlog)";
        request.filterPattern = "*.qovtzlog";
        // A file whose size and date the columns must show whole.
        QVERIFY(support::writeFileAtomically(dir->path() / "20251216081500_DiagnosticLog.qovtzlog",
                                             std::string(117 * 1024 + 300, 'x')));
        // The caption of the save button is written out here, so the test fails if Qt's
        // translation for a language is not loaded.
        const struct {
            int language;
            const char* tag;
            const char* save;
        } cases[] = {{2, "de", "Speichern"}, {1, "fr", "Enregistrer"}, {8, "ru", "Сохранить"}, {0, "en", "Save"}};
        for (const auto& c : cases) {
            dlg->ApplyLanguage(c.language, 1);
            auto dialog = ui::MakeFileDialog(dlg.get(), request, true);
            // A native dialog has no Qt child widgets, and the buttons and the tree could not be
            // found. The option has to be set before the dialog is shown.
            dialog->setOption(QFileDialog::DontUseNativeDialog);
            // A desktop's face larger than the window's: the columns follow what they show, not a fixed width.
            QFont desktop = dialog->font();
            desktop.setPixelSize(16);
            dialog->setFont(desktop);
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
            QStringList captions;
            // The ampersand that marks a shortcut is removed, so "&Save" compares as "Save".
            for (QPushButton* b : dialog->findChildren<QPushButton*>()) captions << b->text().remove(QLatin1Char('&'));
            QVERIFY2(captions.contains(QString::fromUtf8(c.save)), qPrintable(captions.join(QLatin1Char('|'))));
            // The object name that Qt itself gives the detail view of its file dialog.
            auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
            QVERIFY(tree);
            QHeaderView* header = tree->header();
            // The file model reads the folder in the background, and the columns have no contents
            // to measure until a row is there.
            QTRY_VERIFY(tree->model()->rowCount(tree->rootIndex()) > 0);
            QTest::qWait(50);
            int right = 0;
            for (int i = 0; i < header->count(); ++i) {
                // Hidden columns have no width and would fail the comparisons.
                if (header->isSectionHidden(i)) continue;
                QVERIFY2(header->sectionSize(i) >= header->sectionSizeHint(i),
                         qPrintable(header->model()->headerData(i, Qt::Horizontal).toString()));
                // Column 0, the file names, needs to fit only its heading; the others must show
                // their contents whole. The cast is needed because sizeHintForColumn is public in
                // QAbstractItemView but protected in QTreeView.
                if (i > 0)
                    QVERIFY2(header->sectionSize(i) >=
                                 static_cast<const QAbstractItemView*>(tree)->sizeHintForColumn(i),
                             qPrintable(header->model()->headerData(i, Qt::Horizontal).toString() + " of " + c.tag));
                // Ends as the right edge of the last visible column, wherever that column stands
                // in the order.
                right = std::max(right, header->sectionViewportPosition(i) + header->sectionSize(i));
            }
            // Beyond the viewport the user would have to scroll sideways to see a column.
            QVERIFY2(right <= tree->viewport()->width(), qPrintable(QStringLiteral("%1 > %2").arg(right).arg(
                                                             tree->viewport()->width())));
            test::saveScreenshot(*dialog, QStringLiteral("file-dialog-save-%1").arg(QString::fromLatin1(c.tag)));
            dialog->close();
        }
    }

    void screenshotsOfEveryPage() {
        waitUntilIdle();
        // The empty first entry lets a page number serve directly as the index.
        const char* names[] = {"",
                               "page1-welcome",
                               "page2-recognition",
                               "page3-firmware-update",
                               "page4-firmware-restore",
                               "page5-device-setting",
                               "page6-fm-radio",
                               "page7-speed-dial"};
        const std::pair<int, const char*> languages[] = {{0, "en"}, {1, "fr"}, {2, "de"}, {4, "ja"},
                                                         {5, "ko"}, {9, "zh"}, {8, "ru"}};
        for (const auto& [language, code] : languages) {
            dlg->ApplyLanguage(language, 1);
            // The welcome page is taken apart from the others because it needs no device; the loop
            // below sets one up for pages 2 to 7.
            dlg->GoToPage(1);
            QTRY_VERIFY(!dlg->state().m_bBusy);
            saveScreenshot(QStringLiteral("%1-%2").arg(names[1], code), 1);
            for (int page = 2; page <= 7; ++page) {
                // A headset with a full settings list and three settings pages.
                auto& s = dlg->state();
                // Set anew for each page, so that no picture depends on what the page before left
                // in the state.
                s.m_nProductId = 0x3110;
                s.m_nUsbProductId = 0x3110;
                s.m_bRecognized = 1;
                s.m_data.SetupCapabilities(0x3110, 3, 1);
                s.m_data.m_nProductId = 0x3110;
                s.m_data.m_strDeviceName = "QELVO 1.2";
                s.m_data.m_nFwMajor = 3;
                s.m_data.m_nFwMinor = 1;
                s.m_nSettingPageCount = 3;
                s.m_anSettingPageKind = {SettingPageKind::kBasic, SettingPageKind::kSpeedDial,
                                         SettingPageKind::kFmRadio};
                dlg->GoToPage(page);
                QCOMPARE(dlg->state().m_nPage.load(), page);
                QVERIFY(dlg->Page(page)->isVisible());
                // Guards against a picture of a nearly empty list, which would otherwise still
                // count as painted.
                if (page == 5) QVERIFY(dlg->m_dlgDeviceSetting->m_lstSettings.GetItemCount() > 10);
                // With page 1 this makes seven pictures per language, 49 in all, named like
                // "page3-firmware-update-de".
                saveScreenshot(QStringLiteral("%1-%2").arg(names[page], code), page);
            }
        }
    }
};

ZT_WINDOW_TEST(TestMainWindow)
#include "tst_main_window.moc"
