// The FM-radio page (6) and the speed-dial page (7): what they show for the recognised record, how each control
// edits the working copy, and their pictures in English, German and Japanese.
#include <QCheckBox>
#include <QFontInfo>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QtTest>

#include "core/text/general_texts.h"
#include "core/text/vocabulary.h"
#include "tests/support/main_window_harness.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/window_test.h"

using namespace zt;
using device::SettingPageKind;

namespace {

using test::q;

}  // namespace

// Drives the dialog of a test harness through the FM-radio and speed-dial pages and compares the
// widgets with each page's working copy. A test first calls enter, which recognises a product,
// edits the dialog's record in place and waits until the wanted page is shown. It then types,
// clicks or steps a control and reads the result from both the control and WorkingCopy. The
// harness in h is the one shared object. It is rebuilt before each test function and destroyed
// after it, so nothing carries over from one test to the next.
class TestFmSpeedDialPages : public QObject {
    Q_OBJECT

    std::unique_ptr<test::MainWindowHarness> h;

    // The three accessors go through h without a check, so they work only between init and
    // cleanup.
    ui::CTovixDlg& dlg() { return *h->dlg; }
    ui::CDialogDeviceSettingSecond& fm() { return *dlg().m_dlgDeviceSettingSecond; }
    ui::CDialogDeviceSettingSpeedDial& sd() { return *dlg().m_dlgSpeedDial; }

    // The recognised record of a product with all three settings pages, then the page entered.
    void enter(int page, int product, int major, int minor, const std::function<void(device::CDeviceData&)>& edit) {
        h->recognise(product, major, minor);
        // Must be a reference: the edits have to land in the dialog's own state, not in a copy.
        auto& s = dlg().state();
        s.m_nSettingPageCount = 3;
        s.m_anSettingPageKind = {SettingPageKind::kBasic, SettingPageKind::kSpeedDial, SettingPageKind::kFmRadio};
        if (edit) edit(s.m_data);
        dlg().GoToPage(page);
        // The page change is finished only once the busy flag clears. The macro keeps the event
        // loop running while it waits, and the page number is compared after that.
        QTRY_VERIFY(!s.m_bBusy);
        QCOMPARE(s.m_nPage.load(), page);
    }
    // Reads the text as the user sees it. The index is zero-based, so 0 is preset 1.
    QString frequencyText(int i) { return fm().m_edtFrequency[std::size_t(i)]->text(); }
    // Replaces the whole text, because everything is selected before the first key arrives. Return
    // then commits the entry, which is what makes the page accept or refuse it.
    void typeFrequency(int i, const QString& text) {
        QLineEdit* edit = fm().m_edtFrequency[std::size_t(i)];
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

  private slots:
    // Qt Test runs this before each test function, so every test starts with a new window and an
    // empty list of prompts.
    void init() {
        h = std::make_unique<test::MainWindowHarness>();
        h->start();
    }
    // Qt Test also runs this after a test that failed, so the window never outlives its test.
    void cleanup() { h.reset(); }

    void fmPageShowsTheRecordAndEmptiesWhatTheRegionRefuses() {
        enter(6, 0x3110, 3, 1, [](device::CDeviceData& d) {
            d.m_nFMRadioRegion = 0;
            // Presets are stored in hundredths of a MHz, so 8750 reads "87.5". The values probe
            // the upper edge of region 0: 10800 is still taken, 10850 is not. A 0 means no preset.
            d.m_naFMRadioPreset = {8750, 9850, 10850, 0, 0, 0, 0, 0, 0, 10800};
            d.m_nFMRadioRDS = 1;
        });
        QCOMPARE(frequencyText(0), QStringLiteral("87.5"));
        QCOMPARE(frequencyText(1), QStringLiteral("98.5"));
        QCOMPARE(frequencyText(2), QStringLiteral("Empty"));  // 108.5 MHz is outside the Worldwide band
        QCOMPARE(frequencyText(9), QStringLiteral("108.0"));
        QVERIFY(fm().m_chkPreset[0]->isChecked());
        QVERIFY(!fm().m_chkPreset[2]->isChecked());
        // An empty preset has its box unticked and its field disabled, so a frequency can be typed
        // only after ticking.
        QVERIFY(!fm().m_edtFrequency[2]->isEnabled());
        QVERIFY(fm().m_rdoRdsEnable.isChecked());
        QCOMPARE(fm().m_cmbRegion.currentIndex(), 0);
        QCOMPARE(fm().m_cmbRegion.count(), 6);
        QVERIFY(fm().IsModified());  // the emptied preset is a change
        for (int i = 0; i < 10; ++i) QVERIFY(fm().m_chkPreset[std::size_t(i)]->isVisible());
    }

    void anUnknownRegionIsKeptAndSelectsNothing() {
        enter(6, 0x3110, 3, 1, [](device::CDeviceData& d) {
            // Region 9 has no entry in the combo box, which holds six. The page must select
            // nothing and carry the number through unchanged, so opening the page does not alter
            // the record.
            d.m_nFMRadioRegion = 9;
            d.m_naFMRadioPreset = {7600, 10800, 0, 0, 0, 0, 0, 0, 0, 0};
        });
        QCOMPARE(fm().m_cmbRegion.currentIndex(), -1);
        QCOMPARE(frequencyText(0), QStringLiteral("76.0"));
        QCOMPARE(frequencyText(1), QStringLiteral("108.0"));
        QCOMPARE(fm().WorkingCopy().m_nFMRadioRegion, 9);
        QVERIFY(!fm().IsModified());
        // Picking a region is a change, and the presets it refuses go.
        fm().m_cmbRegion.setCurrentIndex(5);
        // setCurrentIndex does not emit activated, which Qt sends only for a choice made by the
        // user. The test therefore emits it by hand to stand in for that choice.
        emit fm().m_cmbRegion.activated(5);
        QCOMPARE(fm().WorkingCopy().m_nFMRadioRegion, 5);
        // The 10800 that was kept under the unknown region is outside region 5 and is cleared to
        // 0.
        QCOMPARE(fm().WorkingCopy().m_naFMRadioPreset[1], 0);
        QVERIFY(fm().IsModified());
    }

    void tickingTakesTheNearestPresetBelowFirst() {
        enter(6, 0x3110, 3, 1, [](device::CDeviceData& d) {
            // Presets 1 and 7 are equally far from preset 4, three places each. The lower one
            // wins, so ticking 4 copies 9000 and not 10100.
            d.m_naFMRadioPreset = {0, 9000, 0, 0, 0, 0, 0, 10100, 0, 0};
        });
        QTest::mouseClick(fm().m_chkPreset[4], Qt::LeftButton);
        QVERIFY(fm().m_chkPreset[4]->isChecked());
        QCOMPARE(fm().WorkingCopy().m_naFMRadioPreset[4], 9000);
        QCOMPARE(frequencyText(4), QStringLiteral("90.0"));
        QVERIFY(fm().m_edtFrequency[4]->isEnabled());
        // The second click unticks the box, which clears the copied value back to 0.
        QTest::mouseClick(fm().m_chkPreset[4], Qt::LeftButton);
        QCOMPARE(fm().WorkingCopy().m_naFMRadioPreset[4], 0);
        QCOMPARE(frequencyText(4), QStringLiteral("Empty"));
    }

    void spinStepsOnTheGridAndWraps() {
        enter(6, 0x3110, 3, 1, [](device::CDeviceData& d) {
            d.m_nFMRadioRegion = 1;
            d.m_naFMRadioPreset = {8750, 10790, 0, 0, 0, 0, 0, 0, 0, 0};
        });
        // Region 1 steps by 20, or 0.2 MHz: 8750 goes up to 8770. One step down returns to 8750,
        // and the next passes the lower end and wraps to 10790.
        ui::CSpinButton* spin = fm().m_spnPreset[0];
        spin->Step(+1);
        QCOMPARE(fm().WorkingCopy().m_naFMRadioPreset[0], 8770);
        QCOMPARE(frequencyText(0), QStringLiteral("87.7"));
        spin->Step(-1);
        spin->Step(-1);
        QCOMPARE(fm().WorkingCopy().m_naFMRadioPreset[0], 10790);
        // The mouse path must wrap as Step does: up from 10790, the top of the grid, gives 8750.
        QTest::mouseClick(&fm().m_spnPreset[1]->UpButton(), Qt::LeftButton);
        QCOMPARE(fm().WorkingCopy().m_naFMRadioPreset[1], 8750);
    }

    void aTypedFrequencyIsTakenOrRefusedWithItsMessage() {
        enter(6, 0x3110, 3, 1, [](device::CDeviceData& d) {
            d.m_nFMRadioRegion = 0;
            d.m_naFMRadioPreset = {9850, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        });
        // 76.35 lies halfway between two grid values of this region and goes up to 76.4, stored as
        // 7640. No prompt appears for such a rounding.
        typeFrequency(0, QStringLiteral("76.35"));
        QCOMPARE(fm().WorkingCopy().m_naFMRadioPreset[0], 7640);
        QCOMPARE(frequencyText(0), QStringLiteral("76.4"));
        QVERIFY(h->prompts.empty());
        // The answer has to be set before the keys are sent, because the prompt is raised and
        // answered while Return is handled.
        h->answer = app::IDOK;
        typeFrequency(0, QStringLiteral("abc"));
        QCOMPARE(int(h->prompts.size()), 1);
        QCOMPARE(h->prompts[0].text,
                 std::string("FM Radio preset should be between 76.0 MHz and 108.0 MHz. Enter valid value again."));
        QCOMPARE(fm().WorkingCopy().m_naFMRadioPreset[0], 7640);  // the value before stays
        QCOMPARE(frequencyText(0), QStringLiteral("76.4"));
        // After the message, focus goes back to the refused field so the user can type again. The
        // check waits for it through the event loop.
        QTRY_VERIFY(fm().m_edtFrequency[0]->hasFocus());
    }

    // Calls enter several times in one window, so it also covers a page that is entered again for
    // another product. The first has no region choice, and the second shows only presets 0 to 5.
    void regionProductsAndDefaults() {
        enter(6, 0x3128, 1, 0, {});
        QVERIFY(!fm().m_cmbRegion.isVisible());
        enter(6, 0x6010, 1, 0, {});
        QVERIFY(fm().m_chkPreset[5]->isVisible());
        QVERIFY(!fm().m_chkPreset[6]->isVisible());
        QVERIFY(!fm().m_spnPreset[9]->isVisible());
        enter(6, 0x4210, 1, 1, [](device::CDeviceData& d) {
            d.m_nFMRadioRegion = 4;
            d.m_naFMRadioPreset = {8750, 0, 0, 0, 0, 0, 0, 0, 0, 0};
            d.m_nFMRadioRDS = 1;
        });
        QTest::mouseClick(&fm().m_btnDefault, Qt::LeftButton);
        QCOMPARE(fm().WorkingCopy().m_nFMRadioRegion, 1);  // "Americas"
        QCOMPARE(fm().WorkingCopy().m_naFMRadioPreset[0], 0);
        QCOMPARE(fm().WorkingCopy().m_nFMRadioRDS, 0);
        QVERIFY(fm().m_rdoRdsDisable.isChecked());
        // Default changed only the working copy. Cancel can therefore bring region 4 back from the
        // record, and the page counts as unmodified again.
        QTest::mouseClick(&fm().m_btnCancel, Qt::LeftButton);
        QCOMPARE(fm().WorkingCopy().m_nFMRadioRegion, 4);
        QVERIFY(!fm().IsModified());
    }

    void aProductWithoutTheFmPageGoesToTheSettingsPage() {
        enter(5, 0x6800, 1, 0, {});
        // enter lists the FM page kind for this product too, yet the expected page is 5, so that
        // list alone does not open page 6.
        dlg().GoToPage(6);
        QTRY_COMPARE(dlg().state().m_nPage.load(), 5);
    }

    void speedDialFilterAndLimit() {
        enter(7, 0x3110, 3, 1, [](device::CDeviceData& d) { d.m_strSpeedDial = {"123", "", "*#"}; });
        QCOMPARE(sd().m_edtNumber[0]->text(), QStringLiteral("123"));
        QCOMPARE(sd().m_stcLabel[1]->text(), QStringLiteral("Speed Dial 2"));
        QLineEdit* edit = sd().m_edtNumber[0];
        edit->setFocus();
        edit->setCursorPosition(1);
        QTest::keyClicks(edit, QStringLiteral("x"));
        QCOMPARE(edit->text(), QStringLiteral("123"));
        // A refused key must leave the cursor alone. The "+" typed next lands after the 1 and
        // gives "1+23", where a cursor moved to the end would give "123+".
        QCOMPARE(edit->cursorPosition(), 1);  // where the letter was typed
        QTest::keyClicks(edit, QStringLiteral("+"));
        QCOMPARE(sd().WorkingCopy().m_strSpeedDial[0], std::string("1+23"));
        QVERIFY(sd().IsModified());
        // setText bypasses the keyboard, so this shows that the limit holds for text set as a
        // whole: 25 digits are cut to the first 20, in the field and in the working copy.
        sd().m_edtNumber[1]->setText(QStringLiteral("1234567890123456789012345"));
        QCOMPARE(sd().WorkingCopy().m_strSpeedDial[1], std::string("12345678901234567890"));
        QCOMPARE(sd().m_edtNumber[1]->text(), QStringLiteral("12345678901234567890"));
        QTest::mouseClick(&sd().m_btnDefault, Qt::LeftButton);
        QCOMPARE(sd().WorkingCopy().m_strSpeedDial, (std::array<std::string, 3>{}));
        QTest::mouseClick(&sd().m_btnCancel, Qt::LeftButton);
        QCOMPARE(sd().WorkingCopy().m_strSpeedDial[2], std::string("*#"));
        QVERIFY(!sd().IsModified());
    }

    // The captions that are not drawn through the fitted labels (buttons, radio buttons, check boxes) fit their
    // room in every language.
    void captionsFitInEveryLanguage() {
        // Failures are gathered and reported together at the end, so one run names every caption
        // that is too wide in any language.
        QStringList failures;
        for (int language = 0; language < text::kLanguageCount; ++language) {
            dlg().ApplyLanguage(language, 1);
            for (int page : {6, 7}) {
                enter(page, 0x3110, 3, 1, {});
                // The casts give both branches the common type QWidget*, which the conditional
                // operator needs.
                QWidget* shown = page == 6 ? static_cast<QWidget*>(&fm()) : static_cast<QWidget*>(&sd());
                for (QAbstractButton* b : shown->findChildren<QAbstractButton*>()) {
                    if (!b->isVisible() || b->text().isEmpty()) continue;
                    QStyleOptionButton option;
                    option.initFrom(b);
                    // Radio buttons and check boxes lose part of their width to the indicator, so
                    // each kind is measured by the rectangle the style leaves for its caption.
                    const QStyle::SubElement room = qobject_cast<QRadioButton*>(b) ? QStyle::SE_RadioButtonContents
                                                    : qobject_cast<QCheckBox*>(b)  ? QStyle::SE_CheckBoxContents
                                                                                   : QStyle::SE_PushButtonContents;
                    const int width = b->style()->subElementRect(room, &option, b).width();
                    const int needs = b->fontMetrics().horizontalAdvance(b->text());
                    if (needs > width)
                        failures << QStringLiteral("[%1] %2 \"%3\" needs %4 px of %5")
                                        .arg(language)
                                        .arg(b->objectName(), b->text())
                                        .arg(needs)
                                        .arg(width);
                }
                if (page != 6) continue;
                // One size for the captions of one group: the RDS pair, the ten preset numbers.
                const auto size = [](const QWidget& w) { return QFontInfo(w.font()).pixelSize(); };
                if (size(fm().m_rdoRdsEnable) != size(fm().m_rdoRdsDisable))
                    failures << QStringLiteral("[%1] RDS captions in %2 and %3 px")
                                    .arg(language)
                                    .arg(size(fm().m_rdoRdsEnable))
                                    .arg(size(fm().m_rdoRdsDisable));
                for (QCheckBox* preset : fm().m_chkPreset)
                    if (size(*preset) != size(*fm().m_chkPreset[0]))
                        failures << QStringLiteral("[%1] preset %2 in %3 px, preset 1 in %4 px")
                                        .arg(language)
                                        .arg(preset->text())
                                        .arg(size(*preset))
                                        .arg(size(*fm().m_chkPreset[0]));
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    void screenshots() {
        for (const test::ScreenshotLanguage& l : test::kScreenshotLanguages) {
            // The language is applied before the page is entered, so the page fills its texts in
            // that language.
            dlg().ApplyLanguage(l.language, 1);
            enter(6, 0x3110, 3, 1, [](device::CDeviceData& d) {
                d.m_nFMRadioRegion = 4;
                // The 0 between filled presets puts an empty row in the picture as well.
                d.m_naFMRadioPreset = {8750, 9850, 10120, 0, 10400, 0, 0, 0, 0, 0};
                d.m_nFMRadioRDS = 1;
            });
            QImage shot = test::saveScreenshot(dlg(), QStringLiteral("fm_radio_page_%1").arg(l.tag));
            // Checks that the chosen widgets really appear in the saved picture, which a file
            // written without error would not prove.
            QVERIFY(test::isPainted(shot, dlg(), *fm().m_edtFrequency[0]));
            QVERIFY(test::isPainted(shot, dlg(), fm().m_cmbRegion));
            QCOMPARE(fm().m_stcTitle.text(), q(text::PickText(text::FmRadioPresetsTable, l.language)));
            // The unit beside the frequencies is written as the language writes it.
            QCOMPARE(fm().m_stcMhz[9]->text(), l.language == text::kRussian ? QStringLiteral("МГц") : QStringLiteral("MHz"));
            enter(7, 0x3110, 3, 1, [](device::CDeviceData& d) { d.m_strSpeedDial = {"+4917012345", "", "*21#"}; });
            shot = test::saveScreenshot(dlg(), QStringLiteral("speed_dial_page_%1").arg(l.tag));
            QVERIFY(test::isPainted(shot, dlg(), *sd().m_edtNumber[0]));
            QVERIFY(test::isPainted(shot, dlg(), *sd().m_stcLabel[2]));
        }
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this .cpp and not in a
// header.
ZT_WINDOW_TEST(TestFmSpeedDialPages)
#include "tst_fm_speed_dial_pages.moc"
