// Where the window's boxes and pop-ups open when the window lies away from the screen's origin, how a press on
// the window's background drags it (and how a tap does not), and where the keyboard focus goes when a page opens.
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QtTest>

#include "core/support/program_settings.h"
#include "core/text/main_window_texts.h"
#include "sim/hid_products.h"
#include "tests/support/main_window_harness.h"
#include "ui/settings_list/cellctrls/popup_scroll_list.h"
#include "ui/support/placement.h"

using namespace zt;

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

    void placeAwayFromOrigin() {
        dlg->move(kAwayFromOrigin);
        QTRY_COMPARE(dlg->mapToGlobal(QPoint(0, 0)), kAwayFromOrigin);
    }
    QPoint windowCentre() const { return ui::ScreenRectOf(*dlg).center(); }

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
        placeAwayFromOrigin();
        const QPoint title(300, 20);  // the title band: no control there
        QCOMPARE(dlg->childAt(title), nullptr);
        QTest::mousePress(dlg, Qt::LeftButton, {}, title);
        QTest::mouseMove(dlg, title + QPoint(40, 30));
        QTRY_COMPARE(dlg->pos(), kAwayFromOrigin + QPoint(40, 30));
        QTest::mouseRelease(dlg, Qt::LeftButton, {}, title + QPoint(40, 30));

        // A tap: pressed and released at once. A move that comes after the release, even one still reporting the
        // button held, moves nothing.
        const QPoint rest = dlg->pos();
        QTest::mousePress(dlg, Qt::LeftButton, {}, title);
        QTest::mouseRelease(dlg, Qt::LeftButton, {}, title);
        QMouseEvent late(QEvent::MouseMove, QPointF(title + QPoint(60, 60)),
                         QPointF(dlg->mapToGlobal(title + QPoint(60, 60))), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(dlg, &late);
        QTest::qWait(20);
        QCOMPARE(dlg->pos(), rest);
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

QTEST_MAIN(TestWindowInput)
#include "tst_window_input.moc"
