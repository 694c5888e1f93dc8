// Where the window's boxes and pop-ups open when the window lies away from the screen's origin, how a press on
// the window's background drags it (and how a tap does not), where the keyboard focus goes when a page opens, and
// what the keyboard reaches: every focus stop of the settings page in view and marked, Enter on a focused button
// and after a click on a sub-page selector, Esc in the question asked on closing.
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QtTest>
#include <set>

#include "core/support/program_settings.h"
#include "core/text/general_texts.h"
#include "core/text/main_window_texts.h"
#include "core/text/vocabulary.h"
#include "sim/hid_products.h"
#include "sim/product_firmware.h"
#include "tests/support/main_window_harness.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/window_test.h"
#include "ui/settings_list/cellctrls/popup_scroll_list.h"
#include "ui/support/placement.h"

using namespace zt;
using device::SettingPageKind;

namespace {

// Shows each prompt as the program does, notes where it lay on the screen, and closes it.
class ShowingPromptService final : public ui::IPromptService {
  public:
    struct Shown {
        QString className;
        QRect where;  // on the screen
        QPixmap picture;
    };
    std::vector<Shown> shown;
    int Run(ui::CPromptDialog& dialog) override {
        dialog.show();
        QCoreApplication::processEvents();
        shown.push_back({QString::fromLatin1(dialog.metaObject()->className()),
                         QRect(dialog.mapToGlobal(QPoint(0, 0)), dialog.size()), dialog.grab()});
        dialog.OnCommand(app::IDCANCEL);
        dialog.hide();
        return app::IDCANCEL;
    }
};

// Shows each prompt as the program does and answers it the way a user does at the keyboard or with the mouse.
class KeyedPromptService final : public ui::IPromptService {
  public:
    std::function<void(ui::CPromptDialog&)> act;
    int asked = 0;
    int Run(ui::CPromptDialog& dialog) override {
        ++asked;
        dialog.setResult(0);
        dialog.show();
        QCoreApplication::processEvents();
        act(dialog);
        dialog.hide();
        return dialog.result();
    }
};

// The picture of a widget as it shows, focused or not.
QImage pictureOf(QWidget& w) { return w.grab().toImage(); }

// Black dots along the top edge of the focus mark drawn inside a rectangle.
bool focusMarkAt(const QImage& shot, const QRect& area) {
    const QRect mark = area.adjusted(1, 1, -2, -2);
    int black = 0;
    for (int x = mark.left(); x <= mark.right(); ++x) black += shot.pixelColor(x, mark.top()) == Qt::black;
    return black > mark.width() / 4;
}

const QPoint kAwayFromOrigin(260, 140);

void savePicture(const QPixmap& picture, const QString& name) {
    const QByteArray folder = qgetenv("ZT_SCREENSHOT_DIR");
    if (!folder.isEmpty()) QVERIFY(picture.save(QString::fromLocal8Bit(folder) + "/" + name + ".png"));
}

}  // namespace

class TestWindowInput : public QObject {
    Q_OBJECT

    std::unique_ptr<test::MainWindowHarness> h;
    ui::CTovixDlg* dlg = nullptr;

    ui::CConfigListCtrl& settingsList() { return dlg->m_dlgDeviceSetting->m_lstSettings; }
    // Page 5 of a recognised 0x5530 at its newest firmware: a settings list longer than the page, and "More…" for
    // the FM-radio and speed-dial pages.
    void enterSettingsOf5530() {
        const sim::SimFirmware firmware = sim::NewestFirmwareOf(0x5530);
        h->recognise(0x5530, firmware.major, firmware.minor);
        dlg->state().m_nSettingPageCount = 3;
        dlg->state().m_anSettingPageKind = {SettingPageKind::kBasic, SettingPageKind::kSpeedDial,
                                            SettingPageKind::kFmRadio};
        dlg->GoToPage(5);
        QTRY_VERIFY(!dlg->state().m_bBusy);
        QCOMPARE(dlg->state().m_nPage.load(), 5);
        dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg));
    }
    QWidget* tab() {
        QTest::keyClick(dlg->focusWidget(), Qt::Key_Tab);
        return dlg->focusWidget();
    }
    // Tabs from NEXT until the list's active cell is in the row labelled label and in column column.
    bool tabToCell(const QString& label, int column) {
        dlg->Button(ui::IDC_NEXT)->setFocus(Qt::TabFocusReason);
        ui::CConfigListCtrl& list = settingsList();
        for (int i = 0; i < 200; ++i) {
            if (tab() == &list && list.GetActiveCell() && list.m_nActiveSubItem == column &&
                list.GetItemText(list.m_nActiveItem, 1) == label)
                return true;
        }
        return false;
    }

    void placeAwayFromOrigin() {
        dlg->move(kAwayFromOrigin);
        QTRY_COMPARE(dlg->mapToGlobal(QPoint(0, 0)), kAwayFromOrigin);
    }
    QPoint windowCentre() const { return ui::ScreenRectOf(*dlg).center(); }
    // A press, move or release of the left button over the window with the pointer at the screen point global,
    // sent as the window system would: the test, not the real pointer, says where the pointer is.
    void pointer(QEvent::Type type, const QPoint& global, Qt::MouseButtons held) {
        const QPointF local(dlg->mapFromGlobal(global));
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, local, local, QPointF(global), button, held, {});
        QCoreApplication::sendEvent(dlg, &event);
    }

  private slots:
    void init() {
        h = std::make_unique<test::MainWindowHarness>();
        h->start();
        dlg = h->dlg.get();
    }
    void cleanup() { h.reset(); }

    void boxesOpenCentredOnTheWindow() {
        placeAwayFromOrigin();
        auto service = std::make_unique<ShowingPromptService>();
        ShowingPromptService& boxes = *service;
        dlg->SetPromptService(std::move(service));
        dlg->OnCommand(ui::IDC_ABOUT);
        dlg->OnCommand(ui::IDC_LANGUAGE);
        h->recognise(0x3110, 3, 1);
        dlg->GoToPage(5);
        dlg->OnCommand(ui::IDC_INFO);
        QCOMPARE(int(boxes.shown.size()), 3);
        // A picture of the screen: the window and each box where it opened.
        QPixmap screen(1100, 720);
        screen.fill(QColor(60, 70, 80));
        for (const auto& box : boxes.shown) {
            QPainter p(&screen);
            p.drawPixmap(dlg->mapToGlobal(QPoint(0, 0)), dlg->grab());
            p.drawPixmap(box.where.topLeft(), box.picture);
            p.end();
            savePicture(screen, QStringLiteral("placement-%1").arg(box.className.section(':', -1)));
        }
        for (const auto& [name, where, picture] : boxes.shown) {
            const QPoint off = where.center() - windowCentre();
            QVERIFY2(
                off.manhattanLength() <= 2,
                qPrintable(QStringLiteral("%1 at %2,%3 off the window's middle").arg(name).arg(off.x()).arg(off.y())));
        }
    }

    void theDropDownHangsFromItsCell() {
        placeAwayFromOrigin();
        h->recognise(0x3110, 3, 1);
        dlg->GoToPage(5);
        ui::CConfigListCtrl& list = dlg->m_dlgDeviceSetting->m_lstSettings;
        int row = 0;
        while (row < list.GetItemCount() && !dynamic_cast<ui::CCellComboBox*>(list.GetCellCtrl(row, 2))) ++row;
        QVERIFY(row < list.GetItemCount());
        list.SetTopIndex(row);
        const QRect cell = list.GetSubItemRect(row, 2);
        QTest::mouseClick(&list, Qt::LeftButton, {}, cell.center());
        auto* popup = dynamic_cast<ui::CCellComboBox*>(list.GetCellCtrl(row, 2))->PopupList();
        QVERIFY(popup->isVisible());
        const QRect onScreen(popup->mapToGlobal(QPoint(0, 0)), popup->size());
        QCOMPARE(onScreen.left(), list.mapToGlobal(cell.topLeft()).x());
        // Below the cell, or above it where the screen ends.
        const bool below = onScreen.top() == list.mapToGlobal(cell.bottomLeft()).y() + 1;
        const bool above = onScreen.bottom() == list.mapToGlobal(cell.topLeft()).y() - 1;
        QVERIFY(below || above);
    }

    void theKeyboardsContextMenuOpensOverTheWindow() {
        placeAwayFromOrigin();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(0, 0), dlg->mapToGlobal(QPoint(0, 0)));
        QCoreApplication::sendEvent(dlg, &request);
        auto* menu = dlg->findChild<QMenu*>(QStringLiteral("contextMenu"));
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(ui::ScreenRectOf(*dlg).contains(menu->mapToGlobal(QPoint(0, 0))));
        menu->close();
    }

    void theInstructionsOpenTheWindowsOwnMenu() {
        dlg->state().m_nProductId = 0x3110;
        dlg->GoToPage(2);
        QWidget* text = dlg->m_dlgRecognition.Browser().viewport();
        QTRY_VERIFY(text->isVisible());
        const QPoint at = text->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, text->mapToGlobal(at));
        QCoreApplication::sendEvent(text, &request);
        auto* menu = dlg->findChild<QMenu*>(QStringLiteral("contextMenu"));
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->actions().constFirst()->text(), QString::fromStdString(text::GetTextAbout(0)));
        menu->close();
    }

    void aPressOnTheBackgroundDragsTheWindowUntilItsRelease() {
        // No window manager takes the move: the window moves itself.
        dlg->SetSystemMove([] { return false; });
        placeAwayFromOrigin();
        const QPoint start = dlg->pos();
        const QPoint title(300, 20);  // the title band: no control there
        QCOMPARE(dlg->childAt(title), nullptr);
        const QPoint pressed = dlg->mapToGlobal(title);
        pointer(QEvent::MouseButtonPress, pressed, Qt::LeftButton);
        pointer(QEvent::MouseMove, pressed + QPoint(40, 30), Qt::LeftButton);
        QTRY_COMPARE(dlg->pos(), start + QPoint(40, 30));
        pointer(QEvent::MouseMove, pressed + QPoint(70, 45), Qt::LeftButton);
        QTRY_COMPARE(dlg->pos(), start + QPoint(70, 45));
        pointer(QEvent::MouseButtonRelease, pressed + QPoint(70, 45), Qt::NoButton);

        // A tap: pressed and released at once. A move that comes after the release, even one still reporting the
        // button held, moves nothing.
        const QPoint rest = dlg->pos();
        const QPoint tapped = dlg->mapToGlobal(title);
        pointer(QEvent::MouseButtonPress, tapped, Qt::LeftButton);
        pointer(QEvent::MouseButtonRelease, tapped, Qt::NoButton);
        QMouseEvent late(QEvent::MouseMove, QPointF(title + QPoint(60, 60)), QPointF(tapped + QPoint(60, 60)),
                         Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(dlg, &late);
        QTest::qWait(20);
        QCOMPARE(dlg->pos(), rest);
    }

    // Where the window places itself on the screen, a drag of its background keeps the point pressed under the
    // pointer from the move that makes the press a drag to the release: the window follows the pointer itself
    // rather than handing the move to a window manager, whose move would start where the pointer is by then.
    void thePressedPointStaysUnderThePointer() {
        if (!ui::WindowPlacesItself(QGuiApplication::platformName()))
            QSKIP("only the compositor moves windows on this platform");
        placeAwayFromOrigin();
        const QPoint start = dlg->pos();
        const QPoint pressed = dlg->mapToGlobal(QPoint(300, 20));
        pointer(QEvent::MouseButtonPress, pressed, Qt::LeftButton);
        pointer(QEvent::MouseMove, pressed + QPoint(1, 0), Qt::LeftButton);  // not yet a drag
        QCOMPARE(dlg->pos(), start);
        const int distance = QApplication::startDragDistance();
        for (const QPoint step : {QPoint(distance + 2, 3), QPoint(distance + 5, 4), QPoint(40, 30), QPoint(90, 60)}) {
            pointer(QEvent::MouseMove, pressed + step, Qt::LeftButton);
            QTRY_COMPARE(dlg->pos(), start + step);
        }
        pointer(QEvent::MouseButtonRelease, pressed + QPoint(90, 60), Qt::NoButton);
        pointer(QEvent::MouseMove, pressed + QPoint(120, 90), Qt::NoButton);
        QTest::qWait(20);
        QCOMPARE(dlg->pos(), start + QPoint(90, 60));
    }

    void theWindowManagersMoveStartsOnlyOnceTheBackgroundIsDragged() {
        int moves = 0;
        dlg->SetSystemMove([&moves] {
            ++moves;
            return true;
        });
        const QPoint title(300, 20);
        // A tap, on the background or on the flag, never hands the pointer to the window manager.
        QTest::mouseClick(dlg, Qt::LeftButton, {}, title);
        auto* flag = dlg->findChild<QLabel*>(QStringLiteral("languageFlag"));
        QTest::mousePress(flag, Qt::LeftButton, {}, flag->rect().center());
        QTest::mouseMove(flag, flag->rect().center() + QPoint(30, 20));
        QTest::mouseRelease(flag, Qt::LeftButton, {}, flag->rect().center() + QPoint(30, 20));
        QCOMPARE(moves, 0);
        // A drag of the background does, once.
        QTest::mousePress(dlg, Qt::LeftButton, {}, title);
        QTest::mouseMove(dlg, title + QPoint(1, 0));
        QCOMPARE(moves, 0);  // not yet a drag
        QTest::mouseMove(dlg, title + QPoint(20, 10));
        QTest::mouseMove(dlg, title + QPoint(30, 20));
        QTest::mouseRelease(dlg, Qt::LeftButton, {}, title + QPoint(30, 20));
        QCOMPARE(moves, 1);
    }

    void theFlagNeverDragsTheWindow() {
        placeAwayFromOrigin();
        auto* flag = dlg->findChild<QLabel*>(QStringLiteral("languageFlag"));
        QVERIFY(flag);
        const QPoint middle = flag->rect().center();
        QTest::mousePress(flag, Qt::LeftButton, {}, middle);
        QTest::mouseMove(flag, middle + QPoint(30, 20));
        QTest::qWait(20);
        QCOMPARE(dlg->pos(), kAwayFromOrigin);
        // Its release is a click on the flag: the language chooser.
        QTest::mouseRelease(flag, Qt::LeftButton, {}, middle + QPoint(30, 20));
        QCOMPARE(int(h->prompts.size()), 1);
        QCOMPARE(h->prompts.front().className, std::string("zt::ui::CDialogLanguageManager"));
    }

    // Tab once round the window on a settings page whose list is longer than the page: every stop is in view and
    // shows its focus mark, and the list's stops are all its enabled cells.
    void everyFocusStopOfTheSettingsPageIsInViewAndMarked() {
        enterSettingsOf5530();
        ui::CConfigListCtrl& list = settingsList();
        QVERIFY(list.GetItemCount() * ui::CConfigListCtrl::ItemHeight() > list.height());
        QWidget* next = dlg->Button(ui::IDC_NEXT);
        next->setFocus(Qt::TabFocusReason);
        int cells = 0, others = 0;
        std::set<std::uint32_t> visited;
        QStringList unmarked;
        for (int i = 0; i < 200; ++i) {
            QWidget* w = tab();
            QVERIFY(w);
            if (w == next) break;
            QVERIFY2(w->isVisibleTo(dlg), qPrintable(w->objectName()));
            if (w == &list) {
                if (!list.GetActiveCell()) {
                    // The list itself, before its first cell: its current row is marked.
                    QRect row = list.GetSubItemRect(list.CurrentRow(), 0);
                    row.setRight(list.GetSubItemRect(list.CurrentRow(), 2).right() - 1);
                    if (!focusMarkAt(pictureOf(list), row)) unmarked << QStringLiteral("list row");
                    continue;
                }
                ++cells;
                visited.insert(settings::MakeKey(list.m_nActiveItem, list.m_nActiveSubItem));
                const QRect cell = list.GetSubItemRect(list.m_nActiveItem, list.m_nActiveSubItem);
                QVERIFY2(list.rect().contains(cell), qPrintable(QStringLiteral("row %1").arg(list.m_nActiveItem)));
                if (!focusMarkAt(pictureOf(list), cell))
                    unmarked << QStringLiteral("cell %1,%2").arg(list.m_nActiveItem).arg(list.m_nActiveSubItem);
                if (cells == 1 || list.m_nActiveItem == list.GetItemCount() - 1)
                    test::saveScreenshot(*dlg, QStringLiteral("keyboard_5530_cell_%1").arg(list.m_nActiveItem));
                continue;
            }
            // Any other control: its picture with the focus differs from its picture without.
            ++others;
            const QImage focused = pictureOf(*w);
            w->clearFocus();
            const QImage unfocused = pictureOf(*w);
            w->setFocus(Qt::TabFocusReason);
            if (focused == unfocused) unmarked << w->objectName() + QStringLiteral(" ") + w->metaObject()->className();
        }
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QStringLiteral(", "))));
        QVERIFY(others >= 8);
        int enabled = 0;
        for (int r = 0; r < list.GetItemCount(); ++r)
            for (int c = 0; c < list.GetColumnCount(); ++c)
                enabled += list.GetCellCtrl(r, c) && !list.IsCellDisabled(r, c);
        QCOMPARE(cells, enabled);
        QCOMPARE(int(visited.size()), enabled);
    }

    // The last setting of the list, reached by Tab, is in view when Space changes it.
    void spaceChangesTheSettingTheUserSees() {
        enterSettingsOf5530();
        ui::CConfigListCtrl& list = settingsList();
        const QString sidetone = QString::fromStdString(text::PickText(text::SidetoneTable, 0));
        QVERIFY(tabToCell(sidetone, 2));
        const int row = list.m_nActiveItem;
        QVERIFY(list.GetTopIndex() > 0);  // the list scrolled to it
        QVERIFY(list.rect().contains(list.GetSubItemRect(row, 2)));
        auto* box = dynamic_cast<ui::CCellCheckBox*>(list.GetCellCtrl(row, 2));
        QVERIFY(box);
        const bool was = box->GetCheck();
        QCOMPARE(dlg->m_dlgDeviceSetting->HasChanges(), 0);
        QTest::keyClick(&list, Qt::Key_Space);
        QCOMPARE(box->GetCheck(), !was);
        QCOMPARE(dlg->m_dlgDeviceSetting->HasChanges(), 1);
        QVERIFY(list.rect().contains(list.GetSubItemRect(row, 2)));
        test::saveScreenshot(*dlg, QStringLiteral("keyboard_5530_sidetone_changed"));
        // The keyboard stays on the cell it changed: the next Space changes it back, not a button elsewhere.
        QCOMPARE(dlg->focusWidget(), &list);
        QCOMPARE(list.GetActiveCell(), box);
        QTest::keyClick(dlg->focusWidget(), Qt::Key_Space);
        QCOMPARE(box->GetCheck(), was);
        QCOMPARE(dlg->m_dlgDeviceSetting->HasChanges(), 0);
    }

    // The keyboard alone reaches what the mouse does: Tab stops at the flag between ? and X, and Space there opens
    // the language chooser; after the arrows have chosen a settings row, Space changes its setting.
    void theKeyboardReachesTheFlagAndTheRowTheArrowsChose() {
        dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg));
        auto* flag = dlg->findChild<QLabel*>(QStringLiteral("languageFlag"));
        dlg->Button(ui::IDC_ABOUT)->setFocus(Qt::TabFocusReason);
        QCOMPARE(tab(), flag);
        const QImage marked = pictureOf(*flag);
        QTest::keyClick(flag, Qt::Key_Space);
        QCOMPARE(int(h->prompts.size()), 1);
        QCOMPARE(h->prompts.front().className, std::string("zt::ui::CDialogLanguageManager"));
        flag->clearFocus();
        QVERIFY(pictureOf(*flag) != marked);

        enterSettingsOf5530();
        ui::CConfigListCtrl& list = settingsList();
        int row = -1;
        for (int r = 1; r < list.GetItemCount() && row < 0; ++r)
            if (dynamic_cast<ui::CCellCheckBox*>(list.GetCellCtrl(r, 2)) && !list.IsCellDisabled(r, 2)) row = r;
        QVERIFY(row > 0);
        list.setFocus(Qt::TabFocusReason);
        QCOMPARE(list.CurrentRow(), 0);
        for (int r = 0; r < row; ++r) QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(list.CurrentRow(), row);
        QVERIFY(!list.GetActiveCell());
        auto* box = dynamic_cast<ui::CCellCheckBox*>(list.GetCellCtrl(row, 2));
        const bool was = box->GetCheck();
        QTest::keyClick(&list, Qt::Key_Space);
        QCOMPARE(box->GetCheck(), !was);
        QCOMPARE(dlg->m_dlgDeviceSetting->HasChanges(), 1);
    }

    // Enter presses the button that has the focus, as Space does; on the X it does nothing.
    void enterPressesTheFocusedButtonButNeverEndsTheProgram_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void enterPressesTheFocusedButtonButNeverEndsTheProgram() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        h.reset();
        h = std::make_unique<test::MainWindowHarness>();
        sim::addSimulatedProduct(h->sim.bus(), 0x5530, support::ProgramSettings::defaults().makerVendorId);
        h->start();
        dlg = h->dlg.get();
        dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg));
        QWidget* close = dlg->Button(ui::IDC_CLOSE);
        close->setFocus(Qt::TabFocusReason);
        QTest::keyClick(close, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(dlg->isVisible());
        QCOMPARE(dlg->result(), 0);
        QWidget* next = dlg->Button(ui::IDC_NEXT);
        next->setFocus(Qt::TabFocusReason);
        QTest::keyClick(next, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(dlg->state().m_nPage.load(), 2);
        // On the recognition page NEXT recognises the device and moves on.
        QTRY_COMPARE(dlg->focusWidget(), next);
        QTest::keyClick(next, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_COMPARE(dlg->state().m_nPage.load(), 3);
        QVERIFY(dlg->isVisible());
    }

    // Closing with unsaved changes asks whether to save them: Esc leaves the question, and the window stays with
    // its changes; NO closes without them.
    void escInTheClosingQuestionKeepsTheWindowAndItsChanges_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Esc") << true;
        QTest::newRow("NO") << false;
    }
    void escInTheClosingQuestionKeepsTheWindowAndItsChanges() {
        QFETCH(bool, escape);
        enterSettingsOf5530();
        ui::CConfigListCtrl& list = settingsList();
        const QString sidetone = QString::fromStdString(text::PickText(text::SidetoneTable, 0));
        QVERIFY(tabToCell(sidetone, 2));
        QTest::keyClick(&list, Qt::Key_Space);
        QCOMPARE(dlg->m_dlgDeviceSetting->HasChanges(), 1);
        const device::CDeviceData edited = dlg->m_dlgDeviceSetting->WorkingCopy();

        auto service = std::make_unique<KeyedPromptService>();
        KeyedPromptService& keyed = *service;
        QString question, buttons;
        keyed.act = [&](ui::CPromptDialog& box) {
            question = box.PromptText();
            QPushButton* no = nullptr;
            for (QPushButton* b : box.findChildren<QPushButton*>()) {
                if (b->isHidden()) continue;
                buttons += b->text() + QLatin1Char(' ');
                if (b->text() == QString::fromStdString(text::GetTextNo(0))) no = b;
            }
            if (escape) {
                QTest::keyClick(&box, Qt::Key_Escape);
            } else {
                QVERIFY(no);
                QTest::mouseClick(no, Qt::LeftButton);
            }
        };
        dlg->SetPromptService(std::move(service));
        dlg->close();
        QCOMPARE(keyed.asked, 1);
        QCOMPARE(question, QString::fromStdString(text::GetTextSaveChangesPrompt(0)));
        // The question keeps its YES and NO.
        QVERIFY2(buttons.contains(QString::fromStdString(text::GetTextYes(0))), qPrintable(buttons));
        QVERIFY2(buttons.contains(QString::fromStdString(text::GetTextNo(0))), qPrintable(buttons));
        QCOMPARE(dlg->isVisible(), escape);
        if (escape) {
            QCOMPARE(dlg->state().m_nPage.load(), 5);
            QCOMPARE(dlg->m_dlgDeviceSetting->HasChanges(), 1);
            QVERIFY(dlg->m_dlgDeviceSetting->WorkingCopy().m_naBasicSettingWujarn == edited.m_naBasicSettingWujarn);
        }
    }

    // A click on a sub-page selector leaves the keyboard on a selector that can be pressed, once the window is at
    // rest: the neighbour of the one that now names the entry shown, or the list that "More..." opens. Enter there
    // switches the entry back, or closes the list without a choice and gives "More..." the focus again; the page
    // and the device stay. The restore page shows its backup entries, the settings pages their sub-pages.
    void enterAfterASelectorClickStaysOnThePage_data() {
        QTest::addColumn<int>("product");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("count");  // entries to choose from
        QTest::addColumn<int>("selected");  // the entry shown before the click
        QTest::addColumn<int>("clicked");  // the selector clicked
        const int first = ui::IDC_SUBPAGE, list = ui::IDC_SUBPAGE_LIST;
        QTest::newRow("0x6800 restore: Speed Dial") << 0x6800 << int(app::kRestorePage) << 2 << 0 << list;
        QTest::newRow("0x6800 restore: Basic") << 0x6800 << int(app::kRestorePage) << 2 << 1 << first;
        QTest::newRow("0x5530 restore: More...") << 0x5530 << int(app::kRestorePage) << 3 << 1 << list;
        QTest::newRow("0x5530 settings: More...") << 0x5530 << int(app::kSettingsPage) << 3 << 0 << list;
        QTest::newRow("0x5530 speed dial: More...") << 0x5530 << int(app::kSpeedDialPage) << 3 << 1 << list;
        QTest::newRow("0x5530 FM radio: More...") << 0x5530 << int(app::kFmRadioPage) << 3 << 2 << list;
    }
    void enterAfterASelectorClickStaysOnThePage() {
        QFETCH(int, product);
        QFETCH(int, page);
        QFETCH(int, count);
        QFETCH(int, selected);
        QFETCH(int, clicked);
        const sim::SimFirmware firmware = sim::NewestFirmwareOf(product);
        h->recognise(product, firmware.major, firmware.minor);
        auto& s = dlg->state();
        const device::SettingPageKinds kinds = {SettingPageKind::kBasic, SettingPageKind::kSpeedDial,
                                                count == 3 ? SettingPageKind::kFmRadio : SettingPageKind::kNone};
        auto& restore = *dlg->m_dlgFirmwareRestore;
        if (page != app::kRestorePage) {
            s.m_nSettingPageCount = count;
            s.m_anSettingPageKind = kinds;
            s.m_nSettingPageSel = selected;
        }
        dlg->GoToPage(page);
        QTRY_VERIFY(!s.m_bBusy);
        if (page == app::kRestorePage) {
            // The archive's entries, with the backed-up firmware on the server.
            restore.m_nEntryCount = count;
            restore.m_anEntryKind = kinds;
            restore.m_nEntrySel = selected;
            restore.m_bRestoreAvailable = 1;
            dlg->RefreshControls();
        }
        const auto shown = [&] { return page == app::kRestorePage ? restore.m_nEntrySel : s.m_nSettingPageSel; };
        dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg));
        const auto focused = [] {
            const QWidget* w = QApplication::focusWidget();
            return w ? w->objectName() : QString();
        };
        const auto onThePage = [&] {
            QCOMPARE(s.m_nPage.load(), page);
            QCOMPARE(s.m_bRecognized, 1);
            QCOMPARE(s.m_nProductId.load(), product);
        };
        ui::CDrawnButton* button = dlg->Button(clicked);
        ui::CDrawnButton* other = dlg->Button(clicked == ui::IDC_SUBPAGE ? ui::IDC_SUBPAGE_LIST : ui::IDC_SUBPAGE);
        QVERIFY(button->isVisible() && button->isEnabled());

        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(!s.m_bBusy);
        onThePage();
        QCoreApplication::processEvents();
        const QString afterClick = focused();
        QCOMPARE(shown(), count == 2 ? 1 - selected : selected);
        QCOMPARE(s.m_bListOpen, count == 2 ? 0 : 1);

        QTest::keyClick(dlg->windowHandle(), Qt::Key_Return);
        QTRY_VERIFY(!s.m_bBusy);
        QCoreApplication::processEvents();
        QVERIFY2(s.m_nPage == page,
                 qPrintable(QStringLiteral("Enter on %1 went to page %2").arg(afterClick).arg(s.m_nPage.load())));
        onThePage();
        QCOMPARE(afterClick, count == 2 ? other->objectName() : QStringLiteral("subPageList"));
        QCOMPARE(s.m_bListOpen, 0);
        QCOMPARE(shown(), selected);
        QCOMPARE(focused(), button->objectName());
        if (count == 2) return;

        // The list closed by "More..." itself hands the focus back to it as well.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(s.m_bListOpen, 1);
        QCOMPARE(focused(), QStringLiteral("subPageList"));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(s.m_bListOpen, 0);
        onThePage();
        QCOMPARE(shown(), selected);
        QCOMPARE(focused(), button->objectName());
    }

    void nextHasTheFocusWhenAPageOpensAfterRecognition() {
        h.reset();
        h = std::make_unique<test::MainWindowHarness>();
        sim::addSimulatedProduct(h->sim.bus(), 0x5530, support::ProgramSettings::defaults().makerVendorId);
        h->answer = app::IDOK;
        h->start();
        dlg = h->dlg.get();
        dlg->OnCommand(ui::IDC_NEXT);
        QCOMPARE(dlg->state().m_nPage.load(), 2);
        QCOMPARE(dlg->focusWidget(), dlg->Button(ui::IDC_NEXT));
        dlg->OnCommand(ui::IDC_NEXT);
        QTRY_COMPARE(dlg->state().m_nPage.load(), 3);
        QTRY_VERIFY(!dlg->state().m_bBusy);
        QCOMPARE(dlg->focusWidget(), dlg->Button(ui::IDC_NEXT));
    }
};

ZT_WINDOW_TEST(TestWindowInput)
#include "tst_window_input.moc"
