// The 40-line text view: page size from the font, keyboard and wheel scrolling, and what a paint draws.
#include <QtTest>

#include <QScrollBar>

#include "core/support/utilities.h"
#include "sim/virtual_clock.h"
#include "tests/ui/window_test.h"
#include "ui/support/text_view.h"

using zt::ui::CTextView;

class TestTextView : public QObject {
    Q_OBJECT

    // The wheel's pauses are measured on this clock, which moves only when a test says so.
    zt::sim::VirtualClock clock{zt::sim::VirtualClock::Mode::Manual};
    std::unique_ptr<zt::support::WheelAccumulator> wheelAccumulator;
    std::unique_ptr<CTextView> view;

    // Makes the viewport hold `lines` whole lines and a bit.
    void fitLines(int lines) {
        const int extra = view->height() - view->viewport()->height();
        view->resize(200, lines * view->LineHeight() + view->LineHeight() / 4 + extra);
        QCOMPARE(view->Page(), lines);
    }
    void press(Qt::Key key) { QTest::keyClick(view.get(), key); }
    void wheel(int delta, CTextView* target = nullptr) {
        if (!target) target = view.get();
        const QPointF at(10, 10);
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target->viewport(), &event);
    }

  private slots:
    void init() {
        wheelAccumulator = std::make_unique<zt::support::WheelAccumulator>(clock);
        view = std::make_unique<CTextView>(*wheelAccumulator);
        QFont font = view->font();
        font.setPixelSize(13);
        view->setFont(font);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        fitLines(6);
    }
    void cleanup() {
        view.reset();
        wheelAccumulator.reset();
    }

    void linesAndPageSteps() {
        QCOMPARE(CTextView::LineText(0), QStringLiteral("Line 1"));
        QCOMPARE(CTextView::LineText(39), QStringLiteral("Line 40"));
        const int pages[][2] = {{-1, 1}, {0, 1}, {1, 1}, {3, 3}, {4, 3}, {6, 5}};
        for (const auto& p : pages) QCOMPARE(CTextView::PageStep(p[0]), p[1]);
    }

    void keysScrollByLinePageAndEnds() {
        QCOMPARE(view->Position(), 0);
        press(Qt::Key_PageDown);
        QCOMPARE(view->Position(), 5);
        press(Qt::Key_Down);
        QCOMPARE(view->Position(), 6);
        press(Qt::Key_Up);
        press(Qt::Key_Up);
        QCOMPARE(view->Position(), 4);
        press(Qt::Key_PageUp);
        QCOMPARE(view->Position(), 0);
        press(Qt::Key_Up);
        QCOMPARE(view->Position(), 0);
        press(Qt::Key_End);
        QCOMPARE(view->Position(), CTextView::kLineCount - 6);  // the last line at the bottom of a full page
        press(Qt::Key_Tab);  // taken, not a focus move
        QVERIFY(view->hasFocus());
        press(Qt::Key_Home);
        QCOMPARE(view->Position(), 0);
    }

    void lineDownAtTheBottomChangesNothing() {
        press(Qt::Key_End);
        QCoreApplication::processEvents();
        const QImage before = view->viewport()->grab().toImage();
        const int position = view->Position();
        press(Qt::Key_Down);
        QCoreApplication::processEvents();
        QCOMPARE(view->Position(), position);
        QCOMPARE(view->viewport()->grab().toImage(), before);
    }

    void paintStartsAtTheScrollPosition() {
        fitLines(8);
        view->ScrollTextViewTo(35);
        QCOMPARE(view->Position(), 32);  // a page of 8 ends at line 40
        fitLines(10);
        view->ScrollTextViewTo(30);
        QCOMPARE(view->Position(), 30);
        QCOMPARE(view->LinesToPaint(), std::make_pair(30, 39));  // "Line 31" to "Line 40"
        // Below the tenth line the view stays white.
        const QImage image = view->viewport()->grab().toImage();
        const int top = 10 * view->LineHeight() + 1;
        for (int y = top; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2) QCOMPARE(image.pixelColor(x, y), QColor(Qt::white));
        bool ink = false;
        for (int y = 0; y < view->LineHeight() && !ink; ++y)
            for (int x = 0; x < 60 && !ink; ++x) ink = image.pixelColor(x, y) != QColor(Qt::white);
        QVERIFY(ink);
    }

    void wheelScrollsWholeNotches() {
        if (QApplication::wheelScrollLines() != 3) QSKIP("the desktop's wheel setting is not 3 lines");
        view->ScrollTextViewTo(10);
        wheel(-120);  // towards the user: down
        QCOMPARE(view->Position(), 13);
        wheel(120);
        QCOMPARE(view->Position(), 10);
        wheel(60);
        QCOMPARE(view->Position(), 9);
        wheel(60);
        QCOMPARE(view->Position(), 7);
        // A pause longer than twice the double-click time forgets the half notch left over.
        wheel(60);
        QCOMPARE(view->Position(), 6);
        clock.advance(std::chrono::milliseconds(2 * QApplication::doubleClickInterval() + 1));
        wheel(60);
        QCOMPARE(view->Position(), 5);
        // Without the pause it is kept.
        wheel(60);
        QCOMPARE(view->Position(), 3);
    }

    void viewsSharingTheAccumulatorKeepNoRemainderOfEachOther() {
        if (QApplication::wheelScrollLines() != 3) QSKIP("the desktop's wheel setting is not 3 lines");
        CTextView other(*wheelAccumulator);
        other.setFont(view->font());
        other.resize(view->size());
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        view->ScrollTextViewTo(10);
        other.ScrollTextViewTo(10);
        wheel(60);  // one line, half a notch's remainder kept for this view
        QCOMPARE(view->Position(), 9);
        wheel(60, &other);  // the other view starts afresh
        QCOMPARE(other.Position(), 9);
        wheel(60);  // and so does this one when the wheel comes back
        QCOMPARE(view->Position(), 8);
    }

    void fontChangeSetsLineHeightAndPage() {
        const int before = view->LineHeight();
        QFont big = view->font();
        big.setPixelSize(26);
        view->setFont(big);
        QVERIFY(view->LineHeight() > before);
        QCOMPARE(view->Page(), view->viewport()->height() / view->LineHeight());
    }
};

ZT_WINDOW_TEST(TestTextView)
#include "tst_text_view.moc"
