// Every text of the window fits its place in all 13 languages: the tabs, buttons, the device caption and page
// titles on every page, and the settings list's names, check pairs and drop-downs (the open lists too) of every
// layout. Each drawn text is measured again here with the face it was drawn in against the box it was drawn in.
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QtTest>
#include <map>
#include <set>

#include "core/device/product_table.h"
#include "core/text/general_texts.h"
#include "core/text/setting_help.h"
#include "core/text/main_window_texts.h"
#include "core/text/status_texts.h"
#include "core/text/text.h"
#include "tests/support/main_window_harness.h"
#include "tests/ui/fake_dialog_host.h"
#include "tests/ui/window_test.h"
#include "ui/dialogs/about_dlg.h"
#include "ui/dialogs/dialog_language_manager.h"
#include "ui/dialogs/dialog_message_box.h"
#include "ui/settings_list/cellctrls/popup_scroll_list.h"
#include "ui/support/text_fit.h"

using namespace zt;
using device::SettingPageKind;

namespace {

using test::q;

// A line break takes the place of the space it falls on, so a wrapped text joined again lacks that
// space. Comparing without spaces makes "TWO WORDS" equal to "TWO" and "WORDS" joined. Only the
// plain space is removed; a hyphen or a no-break space still counts.
QString withoutSpaces(QString s) { return s.remove(QLatin1Char(' ')); }

// Why a drawn text does not fit its box, or an empty string when it does.
QString misfit(const ui::DrawnText& d) {
    // Measures with the font stored in the drawn record, so a text that was made smaller is judged
    // at the size it was drawn in. All reasons are gathered, not just the first, and an empty list
    // joins to the empty string that callers take as "fits".
    const QFontMetrics fm(d.fitted.font);
    const int lines = int(d.fitted.lines.size());
    QStringList why;
    // QFontInfo gives the size of the font really in use, which can differ from the one asked for.
    if (QFontInfo(d.fitted.font).pixelSize() < ui::kFitFloorPixels)
        why << QStringLiteral("face %1 px").arg(QFontInfo(d.fitted.font).pixelSize());
    // The first line takes the full height and each further one a line spacing: with a height of
    // 14 and a spacing of 15, two lines need 14 + 15 = 29 px.
    if (fm.height() + (lines - 1) * fm.lineSpacing() > d.rect.height())
        why << QStringLiteral("%1 line(s) need %2 px of %3").arg(lines).arg(fm.height()).arg(d.rect.height());
    for (const QString& line : d.fitted.lines)
        if (fm.horizontalAdvance(line) > d.rect.width())
            why << QStringLiteral("\"%1\" needs %2 px of %3").arg(line).arg(fm.horizontalAdvance(line)).arg(d.rect.width());
    // Catches a text that fits only because part of it was dropped or replaced by an ellipsis. It
    // also catches a text with no lines at all, which the width loop would pass over.
    if (withoutSpaces(d.fitted.lines.join(QString())) != withoutSpaces(d.text)) why << QStringLiteral("cut short");
    return why.join(QStringLiteral("; "));
}

}  // namespace

// The observer set in init() appends each reported text to drawn. A test clears drawn, grabs a
// widget so that it paints at once, then calls check(). Misfits pile up in failures and are judged
// once at the end of the test, so a single run lists them for every language.
class TestTextFit : public QObject {
    Q_OBJECT

    std::vector<ui::DrawnText> drawn;
    QStringList failures;
    QSet<QString> known;  // each failing text once, with the first place it was seen

    // Judges what is in drawn at the moment, so the caller must clear it before the grab it wants
    // measured. The place is left out of the key in known: the same misfit on pages 3 and 4 is
    // listed once, as seen on page 3. A different reason, such as another box width, makes a new
    // entry.
    void check(int language, const QString& where) {
        for (const ui::DrawnText& d : drawn) {
            const QString why = misfit(d);
            const QString failure = QStringLiteral("[%1] %2 \"%3\": %4")
                                        .arg(q(text::GetLanguageNameEnglish(language)),
                                             d.widget ? d.widget->objectName() : QString(), d.text, why);
            if (!why.isEmpty() && !known.contains(failure)) {
                known.insert(failure);
                failures << failure + QStringLiteral(" (") + where + ')';
            }
        }
    }
    // A push button's caption on one line inside its face, a radio button's beside its indicator.
    void checkButton(int language, QAbstractButton& b, const QString& where) {
        // initFrom() copies the button's present rectangle, font metrics and state, so the button
        // must have its final size before this is called.
        QStyleOptionButton option;
        option.initFrom(&b);
        const bool radio = qobject_cast<QRadioButton*>(&b) != nullptr;
        // The style itself says what is left for the caption once the frame, or the radio
        // indicator and its gap, is taken off. This follows the style in use, with no fixed
        // margins here.
        const int room =
            b.style()
                ->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, &b)
                .width();
        const int needs = b.fontMetrics().horizontalAdvance(b.text());
        if (needs > room)
            failures << QStringLiteral("[%1] %2 %3 \"%4\" needs %5 px of %6")
                            .arg(q(text::GetLanguageNameEnglish(language)), where, b.objectName(), b.text())
                            .arg(needs)
                            .arg(room);
    }
    // Lets a test prove that the expected texts were drawn at all; check() finds nothing wrong in
    // an empty list.
    QStringList seenTexts() const {
        QStringList seen;
        for (const ui::DrawnText& d : drawn) seen << d.text;
        return seen;
    }

  private slots:
    // QtTest runs this before each test function and each data row, so no misfit or drawn text
    // carries over from one to the next.
    void init() {
        drawn.clear();
        failures.clear();
        known.clear();
        ui::SetDrawnTextObserver([this](const ui::DrawnText& d) { drawn.push_back(d); });
    }
    // Runs after a failed test too. The observer holds a pointer to this object and would go on
    // collecting texts if it stayed set.
    void cleanup() { ui::SetDrawnTextObserver({}); }

    void fittingSteps_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("smaller");
        QTest::newRow("fits as given") << "NEXT" << 200 << 20 << 1 << false;
        // The width of 0 becomes 2 px less than the text needs, so the row is just too narrow
        // whatever font the machine supplies for Arial. The box is too low for two lines at 12 px,
        // which leaves a smaller face.
        QTest::newRow("one step smaller") << "FIRMWARE RESTORE" << 0 << 20 << 1 << true;
        // With 60 px of height a second line is expected before a smaller face: the text breaks
        // and keeps its 12 px.
        QTest::newRow("two lines in a tall box") << "CONNAISSANCE DE L'APPAREIL" << 150 << 60 << 2 << false;
        QTest::newRow("breaks after a hyphen") << "FIRMWARE-WIEDERHERSTELLUNG" << 150 << 60 << 2 << false;
        // A single word without a hyphen offers no place to break, so only the size can give way.
        QTest::newRow("no break: smaller still") << "Deaktivieren" << 65 << 24 << 1 << true;
    }
    void fittingSteps() {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, lines);
        QFETCH(bool, smaller);
        QFont base(QStringLiteral("Arial"));
        base.setPixelSize(12);
        base.setBold(true);
        // A width of 0: just under what the text needs in the given face.
        if (width == 0) width = QFontMetrics(base).horizontalAdvance(text) - 2;
        const ui::FittedText fitted = ui::FitText(text, base, QSize(width, height));
        QVERIFY(fitted.fits);
        QCOMPARE(int(fitted.lines.size()), lines);
        // The 12 is the pixel size given to the base font above; the two must change together.
        QCOMPARE(ui::PixelSizeOf(fitted.font) < 12, smaller);
        // Measures the returned lines again, so the test doesn't rest on the fits flag alone.
        QVERIFY(ui::LinesFit(fitted.lines, fitted.font, QSize(width, height)));
        QCOMPARE(fitted.font.bold(), true);
        QCOMPARE(withoutSpaces(fitted.lines.join(QString())), withoutSpaces(text));
    }

    void aTextThatFitsNowhereIsReported() {
        QFont base(QStringLiteral("Arial"));
        base.setPixelSize(12);
        // Far too small for one long word at any permitted size. The search has to stop at the
        // floor size and say through fits that it failed.
        const ui::FittedText fitted = ui::FitText(QStringLiteral("Geräteerkennung"), base, QSize(30, 12));
        QVERIFY(!fitted.fits);
        QCOMPARE(ui::PixelSizeOf(fitted.font), ui::kFitFloorPixels);
    }

    void everyPageOfTheWindowInEveryLanguage() {
        test::MainWindowHarness h;
        h.start();
        ui::CTovixDlg& dlg = *h.dlg;
        for (int language = 0; language < text::kLanguageCount; ++language) {
            dlg.ApplyLanguage(language, 1);
            for (int page = 1; page <= 7; ++page) {
                dlg.state().m_nProductId = 0x3110;
                // Pages from 3 on are tested with a recognised device. The name and the settings
                // pages are set after recognise(), so these values are the ones in place when
                // GoToPage() runs.
                if (page >= 3) {
                    h.recognise(0x3110, 3, 1);
                    dlg.state().m_data.m_strDeviceName = "QELVO 1.2";
                    dlg.state().m_nSettingPageCount = 3;
                    dlg.state().m_anSettingPageKind = {SettingPageKind::kBasic, SettingPageKind::kSpeedDial,
                                                       SettingPageKind::kFmRadio};
                }
                dlg.GoToPage(page);
                // Entering a page can start work. QTRY_VERIFY runs the event loop until it has
                // ended, and the next line makes sure the wanted page was really reached.
                QTRY_VERIFY(!dlg.state().m_bBusy);
                QCOMPARE(dlg.state().m_nPage.load(), page);
                // The event loop above may have painted already, perhaps the page before. Clearing
                // here leaves just the texts of the grab that follows.
                drawn.clear();
                (void)dlg.grab();
                const QStringList seen = seenTexts();
                // The texts measured are the ones on show.
                for (int tab = 1; tab <= 5; ++tab) QVERIFY(seen.contains(q(text::GetTextPageTitle(tab, language))));
                // Either caption will do here, since not every page has to show the same one.
                QVERIFY(seen.contains(q(dlg.GetNextCaption())) || seen.contains(q(dlg.GetNewDeviceCaption())));
                if (page == 3) QVERIFY(seen.contains(q(dlg.GetRestoreShortcutCaption())));
                if (page >= 5) QVERIFY(seen.contains(q(text::PickText(text::MoreTable, language))));
                check(language, QStringLiteral("page %1").arg(page));
                if (page == 5) {
                    // The open list of the settings pages.
                    dlg.OnCommand(ui::IDC_SUBPAGE_LIST);
                    auto* pages = dlg.findChild<QListWidget*>(QStringLiteral("subPageList"));
                    QVERIFY(pages && pages->isVisible());
                    // One row for each of the three page kinds set above; this count and
                    // m_nSettingPageCount go together.
                    QCOMPARE(pages->count(), 3);
                    drawn.clear();
                    (void)pages->grab();
                    // One drawn text per row, so no row escaped the measuring.
                    QCOMPARE(int(drawn.size()), 3);
                    check(language, QStringLiteral("settings pages"));
                    dlg.OnCommand(ui::IDC_SUBPAGE_LIST);
                }
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    void theBoxesButtonsAndLinesInEveryLanguage() {
        for (int language = 0; language < text::kLanguageCount; ++language) {
            test::FakeDialogHost host;
            host.state.m_nLanguage = language;
            ui::CAboutDlg about(host);
            ui::CDialogLanguageManager chooser;
            // The chooser is built without the host and so gets the language directly, while the
            // other two boxes are handed the host whose state holds it.
            chooser.m_nLanguage = language;
            ui::CDialogMessageBox prompt(host);
            prompt.SetMessage(text::GetTextSaveChangesPrompt(language), 0, text::GetTextNo(language),
                              text::GetTextYes(language), QSize(400, 130));
            for (ui::CPromptDialog* box : std::initializer_list<ui::CPromptDialog*>{&about, &chooser, &prompt}) {
                box->InitDialog();
                // The test never shows these boxes, so isVisible() would be false for every child.
                // isHidden() tells only whether the child itself is hidden.
                for (QPushButton* b : box->findChildren<QPushButton*>())
                    if (!b->isHidden()) checkButton(language, *b, box->objectName());
                for (QLabel* l : box->findChildren<QLabel*>()) {
                    // A label that wraps can use more lines, so its one-line width proves nothing
                    // about it.
                    if (l->isHidden() || l->wordWrap() || l->text().isEmpty()) continue;
                    const int needs = l->fontMetrics().horizontalAdvance(l->text());
                    if (needs > l->contentsRect().width())
                        failures << QStringLiteral("[%1] %2 %3 \"%4\" needs %5 px of %6")
                                        .arg(q(text::GetLanguageNameEnglish(language)),
                                             box->objectName(), l->objectName(), l->text())
                                        .arg(needs)
                                        .arg(l->contentsRect().width());
                }
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    void everyStatusLineInEveryLanguage() {
        test::MainWindowHarness h;
        h.start();
        auto* status = h.dlg->findChild<QLabel*>(QStringLiteral("status"));
        // The lines are measured below with word wrap, which matches the label only while it wraps
        // as well.
        QVERIFY(status && status->wordWrap());
        for (int language = 0; language < text::kLanguageCount; ++language) {
            h.dlg->ApplyLanguage(language, 1);
            for (int page = 1; page <= 7; ++page)
                for (auto statusOf : {&text::GetStatusReady, &text::GetStatusInProgress, &text::GetStatusSuccess,
                                         &text::GetStatusFailure}) {
                    // The text is asked for directly, without going to the page; the label
                    // supplies only its font and its box.
                    const QString line = q(statusOf(page, 0x3110, language));
                    const QRect room = status->contentsRect();
                    // Wrapping can't narrow a single word wider than the box. The rectangle then
                    // comes out wider than the room, which is why both width and height are
                    // compared.
                    const QRect needs = status->fontMetrics().boundingRect(room, Qt::TextWordWrap, line);
                    if (needs.height() > room.height() || needs.width() > room.width())
                        failures << QStringLiteral("[%1] status \"%2\" needs %3x%4 px of %5x%6")
                                        .arg(q(text::GetLanguageNameEnglish(language)), line)
                                        .arg(needs.width())
                                        .arg(needs.height())
                                        .arg(room.width())
                                        .arg(room.height());
                }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    void everySettingsLayoutInEveryLanguage() {
        test::MainWindowHarness h;
        h.start();
        ui::CTovixDlg& dlg = *h.dlg;
        ui::CConfigListCtrl& list = dlg.m_dlgDeviceSetting->m_lstSettings;
        // One product and firmware of each distinct layout.
        std::map<const void*, std::pair<int, int>> layouts;
        for (const device::ProductInfo& p : device::Products())
            for (const auto& [major, minor] : {std::pair{1, 0}, std::pair{3, 1}, std::pair{9, 9}}) {
                device::CDeviceData recognized;
                recognized.SetupCapabilities(p.id, major, minor);
                recognized.m_nFwMajor = major;
                recognized.m_nFwMinor = minor;
                settings::LayoutContext ctx;
                ctx.productId = p.id;
                ctx.recognized = &recognized;
                // Layouts are told apart by the address of their rows, and emplace() keeps the
                // first product found for each. The firmware is packed into one number, 3.1 as
                // 301, and unpacked below by / 100 and % 100, so a minor number must stay below
                // 100.
                if (const settings::Layout* l = settings::FindLayout(ctx); l && !l->rows.empty())
                    layouts.emplace(l->rows.data(), std::pair{int(p.id), major * 100 + minor});
            }
        // Without this, a lookup that found no layouts would let the loops below pass with nothing
        // measured.
        QVERIFY(layouts.size() > 5);
        for (int language = 0; language < text::kLanguageCount; ++language) {
            dlg.ApplyLanguage(language, 1);
            // Starts empty for each language, because the same list must be measured again once
            // translated.
            std::set<QString> popupsSeen;
            bool checkPairSeen = false;
            for (const auto& [rows, product] : layouts) {
                h.recognise(product.first, product.second / 100, product.second % 100);
                dlg.GoToPage(5);
                QTRY_VERIFY(!dlg.state().m_bBusy);
                const QString where = QStringLiteral("0x%1 v%2").arg(product.first, 0, 16).arg(product.second);
                // Moves on five rows at a time: 12 rows are grabbed from tops 0, 5 and 10. Every
                // row is covered only while at least five fit in the list at once.
                for (int top = 0; top < list.GetItemCount(); top += 5) {
                    list.SetTopIndex(top);
                    drawn.clear();
                    (void)list.grab();
                    checkPairSeen = checkPairSeen || seenTexts().contains(q(text::GetTextDisable(language)));
                    // Names and values in one weight, in every language.
                    for (const ui::DrawnText& d : drawn) QVERIFY2(d.fitted.font.bold(), qPrintable(d.text));
                    check(language, where);
                }
                for (int r = 0; r < list.GetItemCount(); ++r) {
                    auto* combo = dynamic_cast<ui::CCellComboBox*>(list.GetCellCtrl(r, 2));
                    // Lists with the same items are opened once per language. The disabled test
                    // comes before insert(), so a disabled drop-down doesn't mark its items as
                    // seen and an enabled one with the same items is still opened.
                    if (!combo || combo->IsDisabled() || !popupsSeen.insert(combo->ItemsText()).second) continue;
                    // Scrolls first, so that the rectangle taken for the click lies in the visible
                    // part of the list.
                    list.SetTopIndex(r);
                    QTest::mouseClick(&list, Qt::LeftButton, {}, list.GetSubItemRect(r, 2).center());
                    ui::CPopUpScrollList* popup = combo->PopupList();
                    QVERIFY(popup->isVisible());
                    for (int i = 0; i < combo->GetCount(); ++i) {
                        // Home goes to the first item whatever value is set, then Down takes one
                        // step per round: three items get Home, Down, Down. Items outside the
                        // visible part of a long list are thus reached too.
                        QTest::keyClick(popup, i == 0 ? Qt::Key_Home : Qt::Key_Down);
                        drawn.clear();
                        (void)popup->grab();
                        check(language, where + QStringLiteral(" list"));
                    }
                    QTest::keyClick(popup, Qt::Key_Escape);
                }
            }
            QVERIFY(checkPairSeen);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }
    void theFixedSettingsFormInEveryLanguage() {
        test::MainWindowHarness h;
        h.start();
        ui::CTovixDlg& dlg = *h.dlg;
        ui::CDialogDeviceSetting& page = *dlg.m_dlgDeviceSetting;
        // Between them these show every group of the fixed form.
        const std::pair<int, int> products[] = {{0x4D10, 401}, {0x4D10, 500}, {0x4120, 100}, {0x2020, 101},
                                                {0x5210, 100}};
        for (int language = 0; language < text::kLanguageCount; ++language) {
            dlg.ApplyLanguage(language, 1);
            for (const auto& [product, version] : products) {
                h.recognise(product, version / 100, version % 100);
                // Set after recognise() and before GoToPage(), so that the form is entered with a
                // single basic page.
                dlg.state().m_nSettingPageCount = 1;
                dlg.state().m_anSettingPageKind = {SettingPageKind::kBasic, SettingPageKind::kNone,
                                                   SettingPageKind::kNone};
                dlg.GoToPage(5);
                QTRY_VERIFY(!dlg.state().m_bBusy);
                const QString where = QStringLiteral("page 5 0x%1 v%2").arg(product, 0, 16).arg(version);
                drawn.clear();
                (void)page.grab();
                // The Enable/Disable pairs are radio buttons fitted as the other pages' buttons are.
                bool enableShown = false;
                // isVisibleTo() asks whether the button would show along with the page, so groups
                // hidden for this product are left out.
                for (QRadioButton* b : page.findChildren<QRadioButton*>())
                    if (b->isVisibleTo(&page) && !b->text().isEmpty()) {
                        enableShown = enableShown || b->text() == q(text::GetTextEnable(language));
                        checkButton(language, *b, where);
                    }
                // Keeps the radio button check from passing on a form without any such pair. Only
                // 0x5210 is allowed to have none.
                QVERIFY(enableShown || product == 0x5210);
                QVERIFY(seenTexts().contains(q(text::GetTextRestartNote(language))));
                if (product == 0x4D10)  // the EDR label, which some languages keep long
                    QVERIFY(seenTexts().contains(q(text::EdrEnhancedDataRateTable[std::size_t(language)])));
                check(language, where);
                for (QPushButton* b : page.findChildren<QPushButton*>())
                    if (b->isVisibleTo(&page) && !b->text().isEmpty()) checkButton(language, *b, where);
            }
        }
        // Judged after the last language, so the message holds all misfits, one to a line.
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }
};

ZT_WINDOW_TEST(TestTextFit)
#include "tst_text_fit.moc"
