// The settings list: filling from the row table, clicks on check boxes and information buttons, the combo box's
// pop-up, the keyboard, and what each of them writes into the edited record; screenshots of a filled list.
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

#include "core/text/general_texts.h"
#include "core/text/setting_help.h"
#include "core/text/vocabulary.h"
#include "core/window/main_window.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/window_test.h"
#include "ui/settings_list/cellctrls/popup_scroll_list.h"
#include "ui/settings_list/config_list_ctrl.h"
#include "ui/support/text_fit.h"

using namespace zt;
using ui::CCellCheckBox;
using ui::CCellComboBox;
using ui::CConfigListCtrl;

namespace {

// Plays the main window for the list. Refreshes are counted and message box requests are kept in
// order, so a test can check afterwards what the list asked for. The other calls do nothing, apart
// from PostCall.
class FakeMainWindow : public app::IMainWindow {
  public:
    void ShowStatus(const std::string&, bool) override {}
    void RefreshControls() override { ++refreshes; }
    int ShowMessageBox(const app::MessageBoxRequest& request) override {
        boxes.push_back(request);
        return answer;
    }
    void PostCommand(int) override {}
    // Runs the function inside the call instead of queueing it, so its effects are complete when a
    // simulated click or key returns and the tests can compare results straight away.
    void PostCall(std::function<void()> fn) override { fn(); }
    void GoToPage(int) override {}
    void EnterPage(int, bool) override {}
    void OpenMailTo(const std::string&) override {}

    int refreshes = 0;
    int answer = app::IDOK;
    std::vector<app::MessageBoxRequest> boxes;
};

// Bits count from the least significant one: bit(d, 0, 8) shifts word 0 right by 8 and keeps the
// last bit.
int bit(const device::CDeviceData& d, int word, int b) {
    return (d.m_naBasicSettingWujarn[std::size_t(word)] >> b) & 1;
}

}  // namespace

// The fixture holds the state an application would own. The callbacks set in init() read these
// members when they are called, so a test may change the page or the language in mid-run. A change
// to the product, the language or the working record shows in the rows only after fill().
class TestSettingsList : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    // Both widgets are children of the window, which deletes them in cleanup(). The next init()
    // sets these pointers again.
    QLineEdit* before = nullptr;
    CConfigListCtrl* list = nullptr;
    FakeMainWindow main;
    // The layout context looks at this record and the list edits the other one, working. Tests
    // compare the two to see that edits stay in the working copy.
    device::CDeviceData recognized;
    device::CDeviceData working;
    int product = 0x3110;
    int fmState = 3;
    // On page 5 an information button opens its help; theInformationButtonShowsTheRowsHelp moves
    // to page 4 to see that no box appears there.
    int page = 5;
    int language = 0;
    int hardwareVariant = 0;
    int speakerType = 0;
    int textUpdates = 0;
    // Receives true when a drop-down opens and false when it closes, in the order of the reports,
    // so a doubled or missing report shows up in the comparison.
    std::vector<bool> dropDownReports;

    // Built anew for each call from the present members. It carries a pointer to recognized, not a
    // copy, so changes to the firmware fields reach the next context without further steps.
    settings::LayoutContext context() const {
        settings::LayoutContext c;
        c.productId = product;
        c.recognized = &recognized;
        c.fmRadioState = device::FmRadioState(fmState);
        c.hardwareVariant = hardwareVariant;
        c.speakerType = speakerType;
        return c;
    }
    // The result of FindLayout is dereferenced at once, so the product and firmware set by a test
    // must be ones that have a layout.
    const settings::Layout& layout() const { return *settings::FindLayout(context()); }
    void fill() {
        ui::FillSettingsList(*list, layout(), working, context(), language);
        list->repaint();  // the check boxes learn their clickable halves while drawing
    }
    // Column 2 holds the value cells. The cast gives null when the row has another kind of control
    // or none, and showFamilies uses that to check the kind of each row.
    CCellCheckBox* box(int row) { return dynamic_cast<CCellCheckBox*>(list->GetCellCtrl(row, 2)); }
    CCellComboBox* combo(int row) { return dynamic_cast<CCellComboBox*>(list->GetCellCtrl(row, 2)); }
    QPoint centre(int row, int column) { return list->GetSubItemRect(row, column).center(); }
    // The row must have a check box that has been painted since it was made, because ButtonRect()
    // is learnt while drawing. The click lands on the half that is not ticked, so on an enabled
    // box it flips the value.
    void clickHalf(int row) { QTest::mouseClick(list, Qt::LeftButton, {}, box(row)->ButtonRect().center()); }
    ui::CPopUpScrollList* popupOf(int row) { return combo(row)->PopupList(); }
    // Qt reports Shift+Tab as the separate key Key_Backtab with the Shift modifier, so both are
    // sent for a step back.
    void tab(bool back = false) {
        QTest::keyClick(list, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    }
    // Tab from the field before the list: the key goes up in the list, which then has the focus.
    void enterByTab() {
        // After this the list has the focus but no cell is active yet: the first tab() that
        // follows makes (0,0) active. The QVERIFY inside leaves only this helper when it fails,
        // not the calling test.
        before->setFocus();
        QTest::keyPress(before, Qt::Key_Tab);
        QVERIFY(list->hasFocus());
        QTest::keyRelease(list, Qt::Key_Tab);
    }
    // Packs row and column into one number, so that one comparison checks both.
    std::uint32_t activeKey() const { return settings::MakeKey(list->m_nActiveItem, list->m_nActiveSubItem); }
    bool inView(int row) const {
        // Both the first and the value cell must lie wholly inside the list, so a row cut off at
        // the bottom edge does not count. The test for a negative row comes first, so that no
        // rectangle is asked for when no row is active.
        return row >= 0 && list->rect().contains(list->GetSubItemRect(row, 2)) &&
               list->rect().contains(list->GetSubItemRect(row, 0));
    }
    // The dotted focus mark along the top of a rectangle of the list.
    bool marked(const QRect& area) const {
        const QRect mark = area.adjusted(1, 1, -2, -2);
        const QImage shot = list->grab().toImage();
        int black = 0;
        for (int x = mark.left(); x <= mark.right(); ++x) black += shot.pixelColor(x, mark.top()) == Qt::black;
        // Dots leave gaps, so a quarter of the width is enough. For a value cell 170 wide, mark is
        // 170 - 3 = 167 wide, and 167 / 4 gives 41: at least 42 black pixels are needed.
        return black > mark.width() / 4;
    }
    bool rowMarked(int row) const {
        // The mark of a current row runs across all three columns, so the rectangle of column 0 is
        // stretched to the end of column 2. A row outside the view is refused first, as the
        // picture of the list does not show it.
        QRect whole = list->GetSubItemRect(row, 0);
        whole.setRight(list->GetSubItemRect(row, 2).right() - 1);
        return inView(row) && marked(whole);
    }

    // Saves the window's picture, with the pop-up drawn where it stands when one is open, and checks that the
    // list (and the pop-up) are painted in it.
    void saveScreenshot(const QString& name, QWidget* popup = nullptr) {
        QPixmap shot = window->grab();
        QVERIFY(test::isPainted(shot.toImage(), *window, *list));
        if (popup) {
            QVERIFY(popup->isVisible());
            const QImage alone = popup->grab().toImage();
            QVERIFY(test::isPainted(alone, *popup, *popup));
            // A pop-up is a window of its own and therefore missing from the grab of the test
            // window. It is drawn in afterwards at its screen position, mapped back into the
            // window's coordinates.
            QPainter p(&shot);
            p.drawPixmap(window->mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->grab());
        }
        // The checks above run in every case; a file is written only when the variable names a
        // folder.
        const QByteArray folder = qgetenv("ZT_SCREENSHOT_DIR");
        if (!folder.isEmpty()) QVERIFY(shot.save(QString::fromLocal8Bit(folder) + "/" + name + ".png"));
    }

    // One product to show: its firmware version, the type of its speaker accessory and the name
    // used in the picture's file name. The language pack type comes last with a default, so that
    // an entry can leave it out.
    struct FamilyProduct {
        int product, major, minor, speakers;
        const char* name;
        int langPack = 0;
    };
    // Fills the list for each product, first in English and then in Japanese, and compares every
    // row with the layout it was filled from. The expected count, labels and kinds are thus read
    // from the layout and need no change here when a layout gains a row. The members it changes
    // are put back by init() before the next test.
    void showFamilies(const std::vector<FamilyProduct>& products) {
        for (const auto& p : products) {
            for (int lang : {0, int(text::kJapanese)}) {
                product = p.product;
                speakerType = p.speakers;
                // Wiped first, so that nothing set for the previous product stays in the record.
                recognized = {};
                recognized.m_nProductId = p.product;
                recognized.m_nFwMajor = p.major;
                recognized.m_nFwMinor = p.minor;
                recognized.langPackType = p.langPack;
                working = recognized;
                if (p.product == 0x3560) working.m_naBasicSettingWujarn = {3, 10};  // "Channel 3", volume "3"
                language = lang;
                fill();
                const settings::Layout& rows = layout();
                QCOMPARE(list->GetItemCount(), int(rows.rows.size()));
                for (int r = 0; r < list->GetItemCount(); ++r) {
                    const settings::RowDef& row = rows.rows[std::size_t(r)];
                    QCOMPARE(list->GetItemText(r, 1), QString::fromStdString(text::PickText(*row.label, lang)));
                    // Both sides are true or false together: a row has a button exactly when its
                    // layout does not say noInfoButton, so a surplus button fails as well as a
                    // missing one.
                    QCOMPARE(list->GetCellCtrl(r, 0) != nullptr, !row.noInfoButton);
                    if (row.cell == settings::CellKind::kCheck) {
                        QVERIFY(box(r));
                        QCOMPARE(box(r)->GetLeftText(), QString::fromStdString(text::GetTextEnable(lang)));
                    } else {
                        QVERIFY(combo(r));
                    }
                }
                // The record holds 10 for this row while the cell shows "3", so the text on show
                // is not simply the stored number.
                if (p.product == 0x3560) QCOMPARE(combo(1)->GetText(), QStringLiteral("3"));
                saveScreenshot(QStringLiteral("settings_list_%1_%2").arg(p.name, lang ? "ja" : "en"));
            }
        }
    }

  private slots:
    // Qt Test calls this before each test function and again before each data row, so every run
    // starts with a new window and fresh records. The columns and the host have to be in place
    // before fill(), and fill() comes last because it needs a window that can be painted.
    void init() {
        window = std::make_unique<QWidget>();
        window->setWindowTitle(QStringLiteral("Settings list"));
        auto* layoutBox = new QVBoxLayout(window.get());
        before = new QLineEdit(window.get());
        list = new CConfigListCtrl(window.get());
        layoutBox->addWidget(before);
        layoutBox->addWidget(list);
        QFont f = list->font();
        f.setBold(true);
        list->setFont(f);
        list->InsertColumn(0, QString(), 2, 30);
        list->InsertColumn(1, QString(), 0, 310);
        list->InsertColumn(2, QString(), 2, 170);
        // One row more than the 18 rows of the starting product, so every row is in view and can
        // be clicked by its rectangle. Tests about scrolling make the list shorter.
        list->setFixedSize(530, 19 * CConfigListCtrl::ItemHeight());
        product = 0x3110;
        fmState = 3;
        page = 5;
        language = 0;
        hardwareVariant = 0;
        speakerType = 0;
        recognized = {};
        recognized.m_nFwMajor = 3;
        recognized.m_nFwMinor = 1;
        working = recognized;
        // Assigning a new value clears the counter and the kept boxes but leaves the object where
        // it is, so the address given to the host below holds for the whole test.
        main = {};
        textUpdates = 0;
        dropDownReports.clear();
        // The callbacks capture the fixture and read its members when called. workingCopy hands
        // out the address of working, so what the list stores can be read from that record at
        // once.
        CConfigListCtrl::Host host;
        host.mainWindow = &main;
        host.currentPage = [this] { return page; };
        host.layoutContext = [this] { return context(); };
        host.workingCopy = [this] { return &working; };
        host.language = [this] { return language; };
        host.updateControlTexts = [this] { ++textUpdates; };
        host.supportAddress = [] { return std::string("support@example.com"); };
        list->SetHost(std::move(host));
        list->SetDropDownListener([this](bool open) { dropDownReports.push_back(open); });
        window->show();
        // A hidden widget is not painted by repaint(). Without this wait the check boxes might not
        // learn their halves in fill(), and clickHalf() would have no proper place to click.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        fill();
    }
    // Runs after a failed test too, so the window, the list and any open pop-up do not reach into
    // the next one.
    void cleanup() { window.reset(); }

    void fillsEveryRowFromTheRecord() {
        QCOMPARE(list->GetItemCount(), 18);
        for (int r = 0; r < 18; ++r) QVERIFY(dynamic_cast<ui::CCellPushButton*>(list->GetCellCtrl(r, 0)));
        QCOMPARE(list->GetItemText(1, 1), QStringLiteral("VOX Phone"));
        // Every bit clear: VOX Phone off ("Disable" ticked), Voice Prompt on (an off-bit).
        QCOMPARE(box(1)->GetText(), QStringLiteral("1"));
        QCOMPARE(box(5)->GetText(), QStringLiteral("0"));
        // The cell's text names the ticked half: "0" is the left one, here "Enable", and "1" the
        // right one, "Disable". The text can therefore be the opposite of the stored bit.
        QCOMPARE(box(1)->GetLeftText(), QStringLiteral("Enable"));
        QCOMPARE(box(1)->GetRightText(), QStringLiteral("Disable"));
        QVERIFY(combo(11));
        QCOMPARE(combo(11)->GetText(), QStringLiteral("Disable"));  // Smart Volume Control 0
        // The text of the list cell follows the text of its combo box, so either may be read.
        QCOMPARE(list->GetItemText(11, 2), QStringLiteral("Disable"));
        // The equalizer waits for the speaker accessory.
        QVERIFY(list->IsCellDisabled(17, 2));
        QVERIFY(!list->IsCellDisabled(15, 2));
        saveScreenshot(QStringLiteral("settings_list_en"));
    }

    // One click has to do the whole chain once: flip the box, copy its text into the cell, store
    // the bit in the working record, then call RefreshControls and updateControlTexts. The
    // counters would show a step that is done twice.
    void clickingTheFreeHalfTogglesAndStores() {
        clickHalf(1);  // VOX Phone: "Enable"
        QCOMPARE(bit(working, 0, 0), 1);
        QCOMPARE(box(1)->GetText(), QStringLiteral("0"));
        QCOMPARE(list->GetItemText(1, 2), QStringLiteral("0"));
        QCOMPARE(main.refreshes, 1);
        QCOMPARE(textUpdates, 1);
        clickHalf(5);  // Voice Prompt: "Disable" sets its off-bit
        QCOMPARE(bit(working, 0, 3), 1);
        QCOMPARE(main.refreshes, 2);
        // The main window's own record is never written.
        QCOMPARE(recognized.m_naBasicSettingWujarn[0], 0);
    }

    void aDisabledCheckBoxIgnoresTheClick() {
        working.m_naBasicSettingWujarn[1] = 1 << 11;  // Bluetooth Intercom Tandelwise on: HD Intercom disabled
        fill();
        QVERIFY(list->IsCellDisabled(4, 2));
        // This local copy hides the member of the same name, the line edit, for the rest of the
        // test.
        const auto before = working.m_naBasicSettingWujarn;
        clickHalf(4);
        QCOMPARE(working.m_naBasicSettingWujarn, before);
        QCOMPARE(box(4)->GetText(), QStringLiteral("1"));
        QCOMPARE(main.refreshes, 0);
        // The click on a disabled cell does not even make it active, so a following Space or Enter
        // has nothing to act on.
        QCOMPARE(list->GetActiveCell(), nullptr);
    }

    // Row 16 is the accessory, row 15 Audio Boost and row 17 the equalizer. A single click sets
    // the accessory's own bit and also bit 10 of word 0, where 1 means Audio Boost is off. The
    // rows that depend on it are then updated without a new fill().
    void turningTheSpeakerAccessoryOnSwitchesAudioBoostOff() {
        clickHalf(16);
        QCOMPARE(bit(working, 3, 10), 1);
        QCOMPARE(bit(working, 0, 10), 1);
        QCOMPARE(box(15)->GetText(), QStringLiteral("1"));
        QVERIFY(list->IsCellDisabled(15, 2));
        QVERIFY(!list->IsCellDisabled(17, 2));
    }

    void aLabelClickCancelsTheActiveCellOnly() {
        QTest::mouseClick(list, Qt::LeftButton, {}, centre(11, 2));
        QVERIFY(list->GetActiveCell());
        // Escape closes the pop-up but leaves the cell active, so the label click that follows
        // still has something to cancel.
        QTest::keyClick(popupOf(11), Qt::Key_Escape);
        QTest::mouseClick(list, Qt::LeftButton, {}, centre(3, 1));
        QCOMPARE(list->GetActiveCell(), nullptr);
        QCOMPARE(main.refreshes, 0);
        QVERIFY(main.boxes.empty());
    }

    void theInformationButtonShowsTheRowsHelp() {
        QTest::mouseClick(list, Qt::LeftButton, {}, centre(1, 0));
        QCOMPARE(main.boxes.size(), std::size_t(1));
        QCOMPARE(main.boxes[0].text, text::GetInfoVoxPhone(0));
        QCOMPARE(main.boxes[0].okCaption, std::string("OK"));
        QVERIFY(main.boxes[0].cancelCaption.empty());
        QCOMPARE(main.boxes[0].width, 520);
        QCOMPARE(main.boxes[0].height, 150);
        QTest::mouseClick(list, Qt::LeftButton, {}, centre(10, 0));
        QCOMPARE(main.boxes.back().text, text::GetInfoVoxSensitivity(0));
        // Reading the help stores nothing, so no refresh is asked for.
        QCOMPARE(main.refreshes, 0);
        // On another page the list only activates.
        page = 4;
        QTest::mouseClick(list, Qt::LeftButton, {}, centre(2, 0));
        // Still the two boxes from before: the third click on a button added none.
        QCOMPARE(main.boxes.size(), std::size_t(2));
    }

    // Follows one choice from start to end: the click opens the pop-up, moving the mouse only
    // highlights, and the click on a row stores the value, closes the pop-up and reports it.
    void choosingInThePopupWritesThroughTheSetter() {
        QTest::mouseClick(list, Qt::LeftButton, {}, centre(10, 2));  // VOX Sensitivity
        auto* popup = popupOf(10);
        QVERIFY(popup->isVisible());
        QVERIFY(popup->isWindow());
        QVERIFY(list->IsCellPopupOpen());
        QCOMPARE(dropDownReports, std::vector<bool>{true});
        // Below the cell, as wide as the cell.
        QCOMPARE(popup->width(), list->GetSubItemRect(10, 2).width());
        // bottomLeft() of a QRect is the last pixel inside it, so the pop-up's first line is one
        // further down. Without the + 1 it would overlap the cell's lower edge.
        QCOMPARE(popup->mapToGlobal(QPoint(0, 0)).y(),
                 list->mapToGlobal(list->GetSubItemRect(10, 2).bottomLeft()).y() + 1);
        saveScreenshot(QStringLiteral("settings_list_popup_en"), popup);
        QTest::mouseMove(popup, popup->RowRect(2).center());
        QCOMPARE(popup->Model().Highlight(), 2);
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->RowRect(2).center());
        // Rows count from 0 but the sensitivity from 1: row 2 stores 3 and reads "Level 3".
        QCOMPARE(working.GetVoxSensitivity(), 3);
        QVERIFY(!popup->isVisible());
        QVERIFY(!list->IsCellPopupOpen());
        QCOMPARE(dropDownReports, (std::vector<bool>{true, false}));
        QCOMPARE(list->GetItemText(10, 2), QStringLiteral("Level 3"));
        QCOMPARE(main.refreshes, 1);
        // After a choice the cell stays active, unlike after a pop-up closed from outside, so the
        // keyboard can go on from it.
        QCOMPARE(list->GetActiveCell(), list->GetCellCtrl(10, 2));
    }

    void keyboardOpensChoosesAndCloses() {
        QTest::mouseClick(list, Qt::LeftButton, {}, centre(11, 2));  // Smart Volume Control
        auto* popup = popupOf(11);
        QTest::keyClick(popup, Qt::Key_Escape);  // closes without a choice
        QVERIFY(!popup->isVisible());
        QCOMPARE(working.GetSmartVolumeControl(), 0);
        // While the pop-up is closed the keys go to the list, which passes them to its active
        // cell; while it is open they go to the pop-up. F4 works here because Escape left the cell
        // active.
        QTest::keyClick(list, Qt::Key_F4);
        QVERIFY(popup->isVisible());
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Down);
        // The selection was 0, so two steps down lead to row 2, and Return stores that number.
        QTest::keyClick(popup, Qt::Key_Return);
        QVERIFY(!popup->isVisible());
        QCOMPARE(working.GetSmartVolumeControl(), 2);
        QCOMPARE(list->GetItemText(11, 2), QStringLiteral("Medium"));
        // F4 in the pop-up closes it and writes the selection again.
        const int refreshes = main.refreshes;
        QTest::keyClick(list, Qt::Key_F4);
        QVERIFY(popup->isVisible());
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_F4);
        QVERIFY(!popup->isVisible());
        // Down in the pop-up was not a choice. F4 stores the 2 that was still selected, so the
        // value stays the same while the refresh count goes up by one.
        QCOMPARE(working.GetSmartVolumeControl(), 2);
        QCOMPARE(main.refreshes, refreshes + 1);
        QVERIFY(!list->IsCellPopupOpen());
    }

    void enterTogglesTheActiveCheckBox() {
        // Makes row 7 current first, to see that entering the list by Tab starts at the top all
        // the same.
        QTest::mouseClick(list, Qt::LeftButton, {}, centre(7, 1));
        before->setFocus();
        enterByTab();
        // Two stops a row, the button and the value: 16 steps cover rows 0 to 7 and end on (7,2).
        // The count holds only while no cell in these rows is disabled.
        for (int i = 0; i < 16; ++i) tab();  // (0,0) ... (7,2)
        QCOMPARE(activeKey(), settings::MakeKey(7, 2));
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(bit(working, 0, 8), 1);  // Sidetone on
        QCOMPARE(box(7)->GetText(), QStringLiteral("0"));
        QCOMPARE(main.refreshes, 1);
    }

    void spaceTogglesTheActiveCheckPairAndTheArrowsStepADropDown() {
        before->setFocus();
        enterByTab();
        for (int i = 0; i < 4; ++i) tab();  // (0,0) (0,2) (1,0) (1,2)
        QCOMPARE(activeKey(), settings::MakeKey(1, 2));
        QCOMPARE(box(1)->GetText(), QStringLiteral("1"));  // VOX Phone off
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(box(1)->GetText(), QStringLiteral("0"));
        QCOMPARE(main.refreshes, 1);
        // The active cell carries the focus mark.
        const QRect mark = list->GetSubItemRect(1, 2).adjusted(1, 1, -2, -2);
        const QImage shot = list->grab().toImage();
        int marked = 0;
        for (int x = mark.left(); x <= mark.right(); ++x) marked += shot.pixelColor(x, mark.top()) == Qt::black;
        QVERIFY(marked > mark.width() / 4);

        // The limit of 60 ends the loop if the cell is never reached; the comparison below then
        // fails and the test does not hang.
        for (int i = 0; i < 60 && activeKey() != settings::MakeKey(10, 2); ++i) tab();
        QCOMPARE(activeKey(), settings::MakeKey(10, 2));  // VOX Sensitivity
        // Sets a known start whatever the empty record was shown as, so one step down must give
        // index 1, which is stored as 2.
        combo(10)->SetCurSel(0);
        QTest::keyClick(list, Qt::Key_Down);
        // An active drop-down takes the arrows itself while its pop-up stays closed, and each step
        // is stored at once. On an active check box the same keys move to another row.
        QCOMPARE(combo(10)->GetCurSel(), 1);
        QCOMPARE(working.GetVoxSensitivity(), 2);
        QCOMPARE(list->GetItemText(10, 2), QStringLiteral("Level 2"));
        QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Up);  // stays on the first choice
        QCOMPARE(combo(10)->GetCurSel(), 0);
        QCOMPARE(working.GetVoxSensitivity(), 1);
        QVERIFY(!popupOf(10)->isVisible());
    }

    void tabWalksTheCellsAndSkipsDisabledOnes() {
        working.m_naBasicSettingWujarn[1] = 1 << 11;  // HD Intercom (row 4) disabled
        fill();
        before->setFocus();
        enterByTab();
        tab();
        QCOMPARE(activeKey(), settings::MakeKey(0, 0));
        tab();
        QCOMPARE(activeKey(), settings::MakeKey(0, 2));
        tab();
        QCOMPARE(activeKey(), settings::MakeKey(1, 0));
        tab(true);
        QCOMPARE(activeKey(), settings::MakeKey(0, 2));
        // Only one cell is ever active.
        QVERIFY(!list->GetCellCtrl(1, 0)->IsActive());
        QVERIFY(list->GetCellCtrl(0, 2)->IsActive());
        for (int i = 0; i < 8; ++i) tab();  // (1,0) .. (4,0), past the disabled (4,2)
        // The first seven steps run from (1,0) to (4,0). The eighth would reach (4,2), finds it
        // disabled and lands on (5,0).
        QCOMPARE(activeKey(), settings::MakeKey(5, 0));
        // The equalizer (17, 2) is disabled, so Tab from (17, 0) leaves the list.
        while (list->hasFocus() && list->m_nActiveItem < 17) tab();
        QCOMPARE(activeKey(), settings::MakeKey(17, 0));
        tab();
        QVERIFY(!list->hasFocus());
        // Leaving the list by Tab also drops the active cell, so no cell looks active while
        // another field has the focus.
        QCOMPARE(list->GetActiveCell(), nullptr);
    }

    void tabAfterAClickDeactivatesTheClickedCell() {
        QTest::mouseClick(list, Qt::LeftButton, {}, centre(3, 0));
        // Kept because the list's active cell is another one by the time this control is checked.
        ui::CCellCtrl* clicked = list->GetCellCtrl(3, 0);
        QCOMPARE(list->GetActiveCell(), clicked);
        // Releases a key that was not pressed in this test; the Tab after it must work as usual.
        QTest::keyRelease(list, Qt::Key_Shift);
        tab();
        // After a click on a button Tab starts at the first cell of the list. After a click on a
        // label it starts in the clicked row, as the next test shows.
        QCOMPARE(activeKey(), settings::MakeKey(0, 0));
        QVERIFY(!clicked->IsActive());
    }

    // Up and Down move between rows as in any list, scrolling to the row reached, and never change a value; a click
    // on a row's label makes that row current, and Tab goes on into its cells.
    void theArrowsMoveBetweenRowsAndALabelClickMakesARowCurrent() {
        // Shows 10 of the 18 rows, so moving down has to scroll. The events are processed next so
        // that the new size is in force before the first click.
        list->setFixedSize(530, 10 * CConfigListCtrl::ItemHeight());
        QCoreApplication::processEvents();
        const auto bits = working.m_naBasicSettingWujarn;
        QTest::mouseClick(list, Qt::LeftButton, {}, centre(3, 1));
        QCOMPARE(list->CurrentRow(), 3);
        QCOMPARE(list->GetActiveCell(), nullptr);
        QVERIFY(rowMarked(3));
        for (int i = 0; i < 12; ++i) QTest::keyClick(list, Qt::Key_Down);
        // 3 + 12 = 15. The 30 steps that follow are more than the two rows left and stop at 17,
        // and 20 steps up from there stop at 0.
        QCOMPARE(list->CurrentRow(), 15);
        QVERIFY(inView(15));
        QVERIFY(rowMarked(15));
        for (int i = 0; i < 30; ++i) QTest::keyClick(list, Qt::Key_Down);  // stays on the last row
        QCOMPARE(list->CurrentRow(), 17);
        for (int i = 0; i < 20; ++i) QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(list->CurrentRow(), 0);
        QCOMPARE(list->GetTopIndex(), 0);

        // From an active check box the arrows move to the next row; the box keeps its value.
        tab();
        tab();
        tab();
        tab();  // (0,0) (0,2) (1,0) (1,2)
        QCOMPARE(activeKey(), settings::MakeKey(1, 2));
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->GetActiveCell(), nullptr);
        QCOMPARE(list->CurrentRow(), 2);
        QCOMPARE(box(1)->GetText(), QStringLiteral("1"));
        QCOMPARE(working.m_naBasicSettingWujarn, bits);
        QCOMPARE(main.refreshes, 0);
        // Tab goes into the row reached, and on from there.
        tab();
        QCOMPARE(activeKey(), settings::MakeKey(2, 0));
        tab();
        QCOMPARE(activeKey(), settings::MakeKey(2, 2));

        // A label further down: Tab starts at that row; Shift+Tab from a row goes to its last cell.
        QTest::mouseClick(list, Qt::LeftButton, {}, centre(7, 1));
        QCOMPARE(list->CurrentRow(), 7);
        tab();
        QCOMPARE(activeKey(), settings::MakeKey(7, 0));
        // Clicking the label again drops the active cell (7,0), so the step back starts from the
        // row as a whole and enters it at its end.
        QTest::mouseClick(list, Qt::LeftButton, {}, centre(7, 1));
        tab(true);
        QCOMPARE(activeKey(), settings::MakeKey(7, 2));
        QCOMPARE(main.refreshes, 0);
    }

    // The list is shorter than its rows: each cell Tab reaches is scrolled into view and carries the focus mark,
    // and Space changes the setting the user sees.
    void tabScrollsToTheCellItReachesAndSpaceChangesWhatShows() {
        list->setFixedSize(530, 6 * CConfigListCtrl::ItemHeight());
        QCoreApplication::processEvents();
        before->setFocus();
        enterByTab();
        // On entry the mark surrounds the whole first row, as no single cell is active yet.
        QVERIFY(rowMarked(0));
        int stops = 0;
        // The first tab() reaches (0,0), and the loop ends when a step takes the focus out of the
        // list. Each stop is checked before the next one, so a failure names the row where it
        // happened.
        for (tab(); list->hasFocus(); tab()) {
            ++stops;
            QVERIFY2(inView(list->m_nActiveItem), qPrintable(QStringLiteral("row %1").arg(list->m_nActiveItem)));
            QVERIFY2(marked(list->GetSubItemRect(list->m_nActiveItem, list->m_nActiveSubItem)),
                     qPrintable(QStringLiteral("row %1").arg(list->m_nActiveItem)));
            // The setting is changed in the middle of the walk, while the list is scrolled. The
            // row must still be in view afterwards, so storing and redrawing must not jump back to
            // the top.
            if (list->m_nActiveItem == 7 && list->m_nActiveSubItem == 2) {  // Sidetone, below the first rows
                saveScreenshot(QStringLiteral("settings_list_tab_scrolled"));
                QCOMPARE(box(7)->GetText(), QStringLiteral("1"));
                QTest::keyClick(list, Qt::Key_Space);
                QCOMPARE(box(7)->GetText(), QStringLiteral("0"));
                QCOMPARE(bit(working, 0, 8), 1);
                QVERIFY(inView(7));
            }
        }
        // Every enabled cell was a stop: 18 information buttons and 17 value cells (the equalizer waits).
        QCOMPARE(stops, 35);
        // Walking over the cells stores nothing; the one refresh comes from the Space key on row
        // 7.
        QCOMPARE(main.refreshes, 1);
    }

    void aClickOutsideThePopupCancelsTheCell() {
        QTest::mouseClick(list, Qt::LeftButton, {}, centre(13, 2));
        auto* popup = popupOf(13);
        QVERIFY(popup->isVisible());
        popup->close();  // what a click outside the pop-up does
        QVERIFY(!list->IsCellPopupOpen());
        // Closing from outside drops the active cell as well and stores nothing, whereas Escape in
        // the pop-up keeps the cell active.
        QCOMPARE(list->GetActiveCell(), nullptr);
        QCOMPARE(working.GetIntercomSorvaneBlendSensitivity(), 0);
        // The main window's pre-filter path does the same.
        QTest::mouseClick(list, Qt::LeftButton, {}, centre(13, 2));
        QVERIFY(list->IsCellPopupOpen());
        // Called with the pop-up still open: cancelling the cell has to close it and clear the
        // open state too.
        list->CancelActiveCell();
        QVERIFY(!popup->isVisible());
        QVERIFY(!list->IsCellPopupOpen());
    }

    void scrollingClosesThePopupFully() {
        // With 10 of 18 rows on show there is something to scroll, so the scroll bar is visible.
        list->setFixedSize(530, 10 * CConfigListCtrl::ItemHeight());
        QCoreApplication::processEvents();
        QTest::mouseClick(list, Qt::LeftButton, {}, centre(0, 2));
        auto* popup = popupOf(0);
        QVERIFY(list->IsCellPopupOpen());
        auto* bar = list->findChild<QScrollBar*>();
        QVERIFY(bar);
        QVERIFY(bar->isVisible());
        bar->setValue(1);
        QVERIFY(!popup->isVisible());
        QVERIFY(!list->IsCellPopupOpen());
        QCOMPARE(list->GetTopIndex(), 1);
        // The next click is an ordinary click.
        QTest::mouseClick(list, Qt::LeftButton, {}, centre(1, 2));
        // The active item is the row's number in the list, not its place on the screen: row 1 is
        // now the topmost line and is still reported as 1.
        QCOMPARE(list->m_nActiveItem, 1);
    }

    void rebuildingDeletesTheActiveCombo() {
        QTest::mouseClick(list, Qt::LeftButton, {}, centre(10, 2));
        QVERIFY(list->IsCellPopupOpen());
        // The rows go while the pop-up of one of their cells is open, so the list must let go of
        // the active control and the open state along with them.
        QVERIFY(list->DeleteAllItems());
        QCOMPARE(list->GetActiveCell(), nullptr);
        QCOMPARE(list->GetItemCount(), 0);
        // The columns outlive the rows, so the list can be filled again without inserting them
        // anew.
        QCOMPARE(list->GetColumnCount(), 3);
        QVERIFY(!list->IsCellPopupOpen());
    }

    void insertingARowMovesTheCellsDown() {
        // Kept to compare identity: the same control has to turn up one row further down, not a
        // new one with the same text.
        ui::CCellCtrl* vox = list->GetCellCtrl(1, 2);
        list->InsertItem(1, QStringLiteral("new"));
        QCOMPARE(list->GetCellCtrl(2, 2), vox);
        QCOMPARE(list->GetCellCtrl(1, 2), nullptr);
        QCOMPARE(list->GetItemText(1, 0), QStringLiteral("new"));
        list->SetItem(2, 2, QStringLiteral("plain"));
        // Plain text takes the place of the control, so the cell has none any more.
        QCOMPARE(list->GetCellCtrl(2, 2), nullptr);
        QCOMPARE(list->GetItemText(2, 2), QStringLiteral("plain"));
    }

    void choosingASpeakerReplacesTheEqualizer() {
        product = 0x3214;
        speakerType = 9;
        working.SetSpeakers(0);
        fill();
        QCOMPARE(combo(3)->GetItem(0), QStringLiteral("Off"));
        // Kept only to compare the address with that of the later combo box; it is not used as an
        // object after the choice.
        CCellComboBox* oldEqualizer = combo(3);
        QTest::mouseClick(list, Qt::LeftButton, {}, centre(2, 2));
        QTest::mouseClick(popupOf(2), Qt::LeftButton, {}, popupOf(2)->RowRect(1).center());
        // Row 1 of the pop-up stores 9, the accessory type set above and not the row's index. The
        // equalizer's choices depend on it, which is why row 3 gets a new combo box.
        QCOMPARE(working.GetSpeakers(), 9);
        QVERIFY(combo(3) != oldEqualizer);
        QCOMPARE(combo(3)->GetItem(0), QStringLiteral("Music Balance"));
        QCOMPARE(list->GetItemText(2, 2), QString::fromStdString(text::PickText(text::TuvrenOskaldSpeakersTable, 0)));
        saveScreenshot(QStringLiteral("settings_list_speakers_en"));
    }

    void theCameraSourcesFollowSpeakerSoundRecording() {
        product = 0x5510;
        recognized.m_nFwMajor = 3;
        recognized.m_nFwMinor = 0;
        // This product has 25 rows, more than the usual height holds, so the list is made 26 rows
        // high to keep them all clickable.
        list->setFixedSize(530, 26 * CConfigListCtrl::ItemHeight());
        QCoreApplication::processEvents();
        fill();
        QCOMPARE(list->GetItemCount(), 25);
        QCOMPARE(list->GetCellCtrl(20, 0), nullptr);  // the source rows have no information button
        QVERIFY(list->IsCellDisabled(20, 2));
        clickHalf(19);
        QCOMPARE(working.GetSpeakerSoundRecording(), 1);
        // Turning the recording on also turns on one source: the music value becomes 1 and row 20
        // reads "0", its enabled half, while row 23 reads "1".
        QCOMPARE(working.GetSoundRecordingMusic(), 1);
        QCOMPARE(box(20)->GetText(), QStringLiteral("0"));
        QCOMPARE(box(23)->GetText(), QStringLiteral("1"));
        QVERIFY(!list->IsCellDisabled(20, 2));
        saveScreenshot(QStringLiteral("settings_list_camera_en"));
        const std::size_t boxes = main.boxes.size();
        QTest::mouseClick(list, Qt::LeftButton, {}, centre(20, 0));
        // The first cell of a source row has no control, so a click there opens no box even on
        // page 5.
        QCOMPARE(main.boxes.size(), boxes);
    }

    void stylesAlignmentAndColumnFit() {
        ui::CCellCtrl* c = list->GetCellCtrl(0, 2);  // a combo box
        QCOMPARE(c->GetStyle(), 0x84u);
        list->DisableCell(0, 2, true);
        // 0x84 with bit 0x08 added is 0x8C: disabling sets one bit of the style and leaves the
        // others alone.
        QCOMPARE(c->GetStyle(), 0x8Cu);
        QVERIFY(c->IsDisabled());
        list->DisableCell(0, 2, false);
        // Starts at a value the list does not give back here, so a call that leaves it untouched
        // shows up in the comparison.
        int align = -1;
        QVERIFY(list->SetCellAlignment(1, 2, 1));
        QVERIFY(list->GetCellAlignment(1, 2, &align));
        QCOMPARE(align, 1);
        QVERIFY(!list->GetCellAlignment(1, 1, &align));
        // The label cell has no alignment to report: the call returns false and still writes 0
        // over the 1 left from before.
        QCOMPARE(align, 0);
        // The whole list disabled: every cell reports disabled.
        list->setEnabled(false);
        // No cell was disabled by itself here; the check box takes over the state of the whole
        // list.
        QVERIFY(box(1)->IsDisabled());
        list->setEnabled(true);
        // Column 0 fits its widest cell plus an edge.
        list->AutoFitColumn(0);
        QCOMPARE(list->GetColumnWidth(0), 20 + 2);
        // The third column starts where the first two end: 22 + 310 = 332. It moves left because
        // column 0 shrank from 30 to 22.
        QCOMPARE(list->GetSubItemRect(3, 2).left(), 22 + 310);
    }

    // The labels of a check pair stand centred on their boxes in every language, in whatever face they are
    // fitted: the middle of a label's letters is the middle of its box's square, within a pixel. In English the
    // labels are drawn in the list's face.
    void theCheckPairsLabelsAreCentredOnTheirBoxes_data() {
        QTest::addColumn<int>("lang");
        QTest::newRow("English") << int(text::kEnglish);
        QTest::newRow("Russian") << int(text::kRussian);
        QTest::newRow("German") << int(text::kGerman);
    }
    void theCheckPairsLabelsAreCentredOnTheirBoxes() {
        QFETCH(int, lang);
        language = lang;
        fill();
        std::vector<ui::DrawnText> drawn;
        // Set before the grab so that it sees every text drawn for the picture. It holds a
        // reference to a local vector and has to be removed before that vector goes; removing it
        // right after the grab also keeps later painting out of the record.
        ui::SetDrawnTextObserver([&drawn](const ui::DrawnText& d) { drawn.push_back(d); });
        const QImage shot = list->grab().toImage();
        ui::SetDrawnTextObserver({});
        const QRect cell = list->GetSubItemRect(1, 2);  // VOX Phone, enabled
        QVERIFY(box(1) && !box(1)->IsDisabled());
        // The middle of the rows of the cell in which some pixel between the columns from and to is inked.
        const auto inkMiddle = [&](int from, int to, const std::function<bool(QColor)>& inked) {
            int top = -1, bottom = -1;
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = from; x <= to; ++x)
                    if (inked(shot.pixelColor(x, y))) {
                        if (top < 0) top = y;
                        bottom = y;
                        // One inked pixel is enough for a row of the picture, so the rest of it is
                        // skipped.
                        break;
                    }
            // Letters in rows 24 to 37 give (24 + 37) / 2.0 = 30.5, so halves are kept. With no
            // ink the result is -100, which fails the check below for the box as well as for the
            // label.
            return top < 0 ? -100.0 : (top + bottom) / 2.0;
        };
        // A cell of 170 splits into halves of 85. In each half the first 20 columns are searched
        // for the square's exact colour and the other 65 for the dark pixels of the label.
        const int half = cell.width() / 2;
        for (const int left : {cell.left(), cell.left() + half}) {
            const double square = inkMiddle(left, left + 19, [](QColor c) { return c == QColor(28, 81, 128); });
            const double label =
                inkMiddle(left + 20, left + half - 1, [](QColor c) { return c.lightness() < 100; });
            QVERIFY2(square > 0 && std::abs(label - square) <= 1.0,
                     qPrintable(QStringLiteral("label at %1, box at %2").arg(label).arg(square)));
        }
        if (lang == text::kEnglish) {
            const QString enable = QString::fromStdString(text::GetTextEnable(lang));
            const auto label = std::find_if(drawn.begin(), drawn.end(), [&](const auto& d) { return d.text == enable; });
            QVERIFY(label != drawn.end());
            // In English the label must not have been made smaller to fit: its font has the same
            // pixel size as the one the check box selects for itself.
            QCOMPARE(ui::PixelSizeOf(label->fitted.font), ui::PixelSizeOf(box(1)->SelectFont()));
        }
    }

    // The first row's drop-down shows the top of its sunken frame at the top of the list also where the screen
    // scales the window by a fraction: at each scale and wherever the list's top falls between two of the
    // screen's pixels, the frame's outer (grey) and inner (dark grey) top lines are both painted inside the list.
    void theFirstDropDownShowsItsTopBorderAtAnyScale() {
        QVERIFY(combo(0));
        const QRect cell = list->GetSubItemRect(0, 2);
        // No header stands above the first row, so its frame shares the list's own top edge and
        // rounding at a fractional scale could cut it off.
        QCOMPARE(cell.top(), 0);
        const int x = cell.left() + cell.width() / 3;  // in the text, clear of the drop button
        const QRgb outer = qRgb(160, 160, 160), inner = qRgb(105, 105, 105);
        for (const double scale : {1.0, 1.25, 1.5, 1.75, 2.0}) {
            // Moving the list down by 0 to 3 puts its top at different fractions of a pixel: at
            // scale 1.25 at 0, 1.25, 2.5 and 3.75. The picture is made taller by the same amount,
            // so the shift cuts nothing off.
            for (int shift = 0; shift < 4; ++shift) {
                QImage shot((QSizeF(list->width(), list->height() + shift) * scale).toSize(), QImage::Format_RGB32);
                shot.setDevicePixelRatio(scale);
                // White beforehand, so a pixel the list leaves unpainted cannot pass for one of
                // the two greys.
                shot.fill(Qt::white);
                list->render(&shot, QPoint(0, shift));
                // The screen's pixels of the cell's first two rows, within the list.
                const int first = int(std::ceil(shift * scale - 0.5)), last = int(std::ceil((shift + 2) * scale - 0.5));
                bool outerSeen = false, innerSeen = false;
                for (int y = first; y < last; ++y) {
                    // pixel() counts in real pixels of the image whatever its device pixel ratio
                    // is, so x is scaled by hand. The mask drops the alpha byte, leaving only the
                    // colour to compare.
                    const QRgb pixel = shot.pixel(int(x * scale), y) & RGB_MASK;
                    outerSeen = outerSeen || pixel == (outer & RGB_MASK);
                    innerSeen = innerSeen || pixel == (inner & RGB_MASK);
                }
                const QByteArray folder = qgetenv("ZT_SCREENSHOT_DIR");
                if (scale == 1.25 && shift == 2 && !folder.isEmpty())
                    QVERIFY(shot.save(QString::fromLocal8Bit(folder) + "/settings_list_scaled_1.25.png"));
                const QString where = QStringLiteral("scale %1, list at %2").arg(scale).arg(shift);
                QVERIFY2(outerSeen && innerSeen, qPrintable(where));
            }
        }
    }

    void editAndSpinCells() {
        auto* edit = new ui::CCellEdit();
        list->SetItemCellCtrl(1, 1, edit, QStringLiteral("ab"));
        // Clicks near the left edge, so the caret need not stand at the end; the End key then
        // makes sure that the typed letters are appended.
        QTest::mouseClick(list, Qt::LeftButton, {}, list->GetSubItemRect(1, 1).topLeft() + QPoint(1, 5));
        QCOMPARE(list->GetActiveCell(), edit);
        QTest::keyClick(list, Qt::Key_End);
        QTest::keyClicks(list, QStringLiteral("cd"));
        // The list's text follows each key while the cell is still being edited, without waiting
        // for it to lose the focus.
        QCOMPARE(list->GetItemText(1, 1), QStringLiteral("abcd"));
        QTest::keyClick(list, Qt::Key_Backspace);
        QCOMPARE(edit->GetText(), QStringLiteral("abc"));
        edit->Undo();
        // One undo goes back to the text before the typing: from "abc" straight to "ab", not to
        // the "abcd" in between.
        QCOMPARE(edit->GetText(), QStringLiteral("ab"));
        auto* spin = new ui::CCellSpinCtrl();
        list->SetItemCellCtrl(2, 1, spin, QString());
        spin->SetRange(0, 10);
        // Starts at the upper limit, so the first Up has to stay at 10 and the Down after it gives
        // 9. The active spin cell takes both keys, and they do not move to another row.
        spin->SetPos(10);
        list->repaint();
        QTest::mouseClick(list, Qt::LeftButton, {}, list->GetSubItemRect(2, 1).center());
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(spin->GetPos(), 10);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(spin->GetPos(), 9);
    }

    void japaneseAndAnotherProduct() {
        language = text::kJapanese;
        product = 0x5592;
        fill();
        QCOMPARE(list->GetItemCount(), 9);
        QCOMPARE(list->GetItemText(0, 1), QString::fromStdString(text::PickText(text::VoxPhoneTable, language)));
        // Here the switch is kept in a field of its own and not in a bit of the setting words. It
        // disables the three rows below it and leaves row 6 usable for the choice that follows.
        clickHalf(2);  // Tandelwise on
        QCOMPARE(working.m_nSorvaneBlend, 1);
        QVERIFY(list->IsCellDisabled(3, 2));
        QVERIFY(list->IsCellDisabled(4, 2));
        QVERIFY(list->IsCellDisabled(5, 2));
        QVERIFY(!list->IsCellDisabled(6, 2));
        QTest::mouseClick(list, Qt::LeftButton, {}, centre(8, 0));
        QCOMPARE(main.boxes.back().text, text::GetInfoFmStationGuide(language));
        QTest::mouseClick(list, Qt::LeftButton, {}, centre(6, 2));
        saveScreenshot(QStringLiteral("settings_list_popup_ja"), popupOf(6));
        QTest::mouseClick(popupOf(6), Qt::LeftButton, {}, popupOf(6)->RowRect(1).center());
        // For this setting the stored number equals the pop-up's row, 1 for row 1, unlike VOX
        // Sensitivity, which stores one more.
        QCOMPARE(working.GetHeadsetLanguageWord1(), 1);
        saveScreenshot(QStringLiteral("settings_list_ja"));
    }

    // One product of each family in English and Japanese: every row gets its label in the language, its info
    // button where the layout has one, and a value cell of the row's kind.
    void familiesInEnglishAndJapanese() {
        // The order is product, firmware major and minor, speaker type and name. Names must
        // differ, as they become file names: eight products in two languages give 16 pictures.
        showFamilies({
            {0x4310, 1, 0, 0, "setters_4310"},
            {0x5426, 1, 0, 0, "pairs_5426"},
            {0x3340, 1, 0, 0, "langpack_3340"},
            {0x5580, 2, 6, 0, "accessory_5580"},
            {0x3112, 3, 3, 0, "speakers_3112"},
            {0x3212, 1, 0, 8, "intercom_3212"},
            {0x6800, 1, 0, 0, "airoha_6800"},
            {0x3560, 1, 0, 0, "channel_3560"},
        });
    }
    // The helmet headsets, the Z-VEK intercoms, the feature-word and the word-pair headsets.
    void laterFamiliesInEnglishAndJapanese() {
        // The entry for 0x3310 is the only one to give a language pack type; the others keep the
        // default of 0.
        showFamilies({
            {0x3148, 1, 0, 0, "helmet_3148"},
            {0x3310, 1, 0, 0, "zvek_3310", 1},
            {0x3142, 1, 0, 0, "short_3142"},
            {0x5622, 2, 0, 0, "jovrak_5622"},
            {0x5910, 1, 1, 0, "partner_5910"},
            {0x5412, 1, 2, 0, "vojkem_5412"},
            {0x6034, 1, 0, 0, "tandelwise_6034"},
            {0x6010, 1, 2, 0, "ess_6010"},
        });
    }
};

// The moc output has to be included after the class, because a class with Q_OBJECT in a source
// file is not visible to it from any header.
ZT_WINDOW_TEST(TestSettingsList)
#include "tst_settings_list.moc"
