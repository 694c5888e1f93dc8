// Page 5 in the window: the fixed form of the older products and the list form of the others, their texts,
// placement and column widths, and what each button of the fixed form does to the working copy.
#include <QLineEdit>
#include <QtTest>

#include "app/simulation.h"
#include "core/device/product_catalogue.h"
#include "core/settings/fixed_controls.h"
#include "core/support/mailto.h"
#include "core/support/program_settings.h"
#include "sim/hid_products.h"
#include "core/text/general_texts.h"
#include "core/text/setting_help.h"
#include "core/text/settings_page_texts.h"
#include "core/text/status_texts.h"
#include "core/text/vocabulary.h"
#include "tests/support/main_window_harness.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/window_test.h"

using namespace zt;
using device::SettingPageKind;
using G = settings::FixedGroup;

namespace {

using test::q;

// The page's own height, as its layout computes rows over it.
constexpr int kPageHeight = 282;

}  // namespace

// Drives page 5 inside a whole main window that a harness runs against simulated parts. A test
// calls enter() to recognise a product and open the page, then clicks controls or calls their
// handlers, and compares two records: the device as it was read, and the working copy that the
// controls edit. Message boxes and opened links are recorded by the harness rather than shown to a
// user. init() makes a new harness for each test or data row, so nothing in the window carries
// over.
class TestDeviceSettingPage : public QObject {
    Q_OBJECT

    // Declared first: the simulated device's targets outlive the window that talks to it.
    simulation::SimulatedParts parts;
    // Owns the window. dlg only points into it, so dlg must be fetched again whenever a new
    // harness is made.
    std::unique_ptr<test::MainWindowHarness> h;
    ui::CTovixDlg* dlg = nullptr;

    ui::CDialogDeviceSetting& page() { return *dlg->m_dlgDeviceSetting; }
    // The record as read from the device. Controls leave it alone; CANCEL restores from it and
    // modified() measures against it.
    device::CDeviceData& device() { return dlg->state().m_data; }
    // The copy that the page's controls write to. Some tests also write to it directly to set up a
    // state.
    device::CDeviceData& work() { return page().WorkingCopy(); }

    // Enters page 5 for a recognised product and firmware; before (when given) edits the device as read first.
    void enter(int product, int major, int minor, const std::function<void(device::CDeviceData&)>& before = {}) {
        // Leaving for page 1 first makes the step to page 5 a real entry even when the test is
        // already on page 5, so the page is built again for the new product.
        dlg->GoToPage(1);
        QTRY_VERIFY(!dlg->state().m_bBusy);
        h->recognise(product, major, minor);
        dlg->state().m_nSettingPageCount = 1;
        // One sub-page of the basic kind is enough for these tests; the other two slots stay
        // empty.
        dlg->state().m_anSettingPageKind = {SettingPageKind::kBasic, SettingPageKind::kNone, SettingPageKind::kNone};
        // This must come before page 5 is opened, because the page takes its working copy from the
        // device record on entry. Values edited here therefore count as the device's own, and
        // modified() is 0 afterwards.
        if (before) before(device());
        dlg->GoToPage(5);
        QTRY_VERIFY(!dlg->state().m_bBusy);
        // A failed check in this helper returns from the helper only. The test is marked as
        // failed, but its own next lines still run.
        QCOMPARE(dlg->state().m_nPage.load(), 5);
    }
    void language(int l) {
        dlg->ApplyLanguage(l, 1);
        QCOMPARE(dlg->state().m_nLanguage, l);
    }
    // Asks whether the widget would be visible within the page, whatever the state of the window
    // around it. A null widget counts as not shown.
    bool shown(QWidget* w) { return w && w->isVisibleTo(&page()); }
    // 1 when the working copy differs from the device, 0 when it does not. It goes by the values,
    // not by the history of edits: switching a setting and switching it back gives 0 again.
    int modified() { return page().IsModified(); }

  private slots:
    void init() {
        h = std::make_unique<test::MainWindowHarness>();
        h->start();
        dlg = h->dlg.get();
        // The answer given to each message box until a test sets another one.
        h->answer = app::IDOK;
    }
    void cleanup() { h.reset(); }

    void theFixedFormShowsTheGroupsOfItsProductAndFirmware() {
        enter(0x4D10, 4, 1);
        QVERIFY(!shown(&page().m_lstSettings));
        // The groups that 0x4D10 has at firmware 4.1. The next loop takes groups it lacks at that
        // firmware, whose labels must be hidden.
        for (G g : {G::kVoxPhone, G::kVoxIntercom, G::kEdr, G::kOnboardAudioNote, G::kPlc, G::kHighQualityA2dp,
                    G::kMicrophoneBoosting, G::kRestartNote})
            QVERIFY2(shown(page().Label(g)), page().Label(g)->objectName().toLatin1());
        for (G g : {G::kSidetone, G::kMirrowendHush, G::kAutoGainControl, G::kRadioTransmitGain,
                    G::kAudioChannelTimeout}) {
            QVERIFY2(!shown(page().Label(g)), page().Label(g)->objectName().toLatin1());
            // Not every group need have an Enable button, so the pointer is tested first. Where
            // there is one, being hidden is not enough: it must be disabled too.
            if (page().EnableButton(g)) QVERIFY(!page().EnableButton(g)->isEnabled());
        }
        QVERIFY(!shown(&page().m_spnAudioChannelTimeout));
        QVERIFY(shown(page().EnableButton(G::kEdr)) && page().EnableButton(G::kEdr)->isEnabled());
        QVERIFY(shown(page().InfoButton(G::kEdr)));
        // Rows of nine and a half over the page, margin 2; each control centred in its row.
        const settings::RowGrid grid{9.5, 2};
        // Rows may be fractions, such as 7.5 for a line halfway between two rows. RowTop gets each
        // control's own height, so a label and a button of different heights have different tops
        // but the same centre.
        for (auto [g, row] : {std::pair{G::kMicrophoneBoosting, 7.5}, std::pair{G::kPlc, 5.5}, std::pair{G::kEdr, 3.0}}) {
            QWidget* b = page().EnableButton(g);
            QCOMPARE(b->y(), settings::RowTop(grid, kPageHeight, row, b->height()));
            QCOMPARE(page().Label(g)->y(), settings::RowTop(grid, kPageHeight, row, page().Label(g)->height()));
        }
        QCOMPARE(page().m_btnDefault.y(), settings::RowTop(grid, kPageHeight, 0, page().m_btnDefault.height()));
        QCOMPARE(page().m_btnDefault.y(), page().m_btnCancel.y());
        // The same firmware on 0x4D20: no Microphone Boosting.
        enter(0x4D20, 4, 1);
        // Only the product id changed, so the set of groups depends on the product as well as on
        // the firmware.
        QVERIFY(!shown(page().Label(G::kMicrophoneBoosting)));
        QVERIFY(shown(page().Label(G::kHighQualityA2dp)));
        // A later firmware moves the rows.
        enter(0x4D10, 5, 0);
        QVERIFY(shown(page().Label(G::kSidetone)));
        QVERIFY(!shown(page().Label(G::kPlc)));
        // At firmware 5.0 the grid is another one: eight rows with margin 5, and Sidetone in row
        // 5.
        QCOMPARE(page().Label(G::kSidetone)->y(),
                 settings::RowTop({8, 5}, kPageHeight, 5, page().Label(G::kSidetone)->height()));
    }

    void theListFormShowsTheListAndNoFixedControl() {
        enter(0x3110, 3, 1);
        QVERIFY(shown(&page().m_lstSettings));
        QVERIFY(page().m_lstSettings.isEnabled());
        QVERIFY(page().m_lstSettings.GetItemCount() > 0);
        // The index is cast straight to the enum, so the groups must be numbered from 0 without
        // gaps for this loop to reach all of them.
        for (int i = 0; i < settings::kFixedGroupCount; ++i) QVERIFY(!shown(page().Label(static_cast<G>(i))));
        QVERIFY(!shown(&page().m_btnShowNote));
        QVERIFY(shown(&page().m_btnDefault) && shown(&page().m_btnCancel));
        QCOMPARE(page().m_lstSettings.GetColumnWidth(0), 30);
        QCOMPARE(page().m_lstSettings.GetColumnWidth(1), 310);
        QCOMPARE(page().m_lstSettings.GetColumnWidth(2), 170);
        // 0x5510 in Russian gives the values more room.
        enter(0x5510, 1, 0);
        language(text::kRussian);
        // Russian moves 30 pixels from the name column to the value column: 310 - 30 = 280 and 170
        // + 30 = 200. The total stays 480, and going back to English must restore both widths.
        QCOMPARE(page().m_lstSettings.GetColumnWidth(1), 280);
        QCOMPARE(page().m_lstSettings.GetColumnWidth(2), 200);
        language(text::kEnglish);
        QCOMPARE(page().m_lstSettings.GetColumnWidth(1), 310);
        QCOMPARE(page().m_lstSettings.GetColumnWidth(2), 170);
        // An id that no form names: DEFAULT and CANCEL only.
        enter(0x5345, 1, 0);
        // Neither form may be shown for such an id, so both the list and every fixed label are
        // checked.
        QVERIFY(!shown(&page().m_lstSettings));
        for (int i = 0; i < settings::kFixedGroupCount; ++i) QVERIFY(!shown(page().Label(static_cast<G>(i))));
        QVERIFY(shown(&page().m_btnDefault));
    }

    void textsFollowTheLanguageAndTheNoteButtonOnlyWhereTheNoteIsLong() {
        enter(0x4120, 1, 0);
        // The language changes while the page is open, so the texts must be replaced in place
        // without entering the page again.
        language(text::kCzech);
        QCOMPARE(page().m_btnDefault.text(), QStringLiteral("VÝCHOZÍ"));
        QCOMPARE(page().m_btnCancel.text(), q(text::GetTextCancel(text::kCzech)));
        QCOMPARE(page().Label(G::kSidetone)->text(), q(text::PickText(text::SidetoneTable, text::kCzech)));
        QCOMPARE(page().Label(G::kEdr)->text(), q(text::PickText(text::EdrEnhancedDataRateTable, text::kCzech)));
        QCOMPARE(page().EnableButton(G::kEdr)->text(), q(text::GetTextEnable(text::kCzech)));
        QCOMPARE(page().DisableButton(G::kAutoGainControl)->text(), q(text::GetTextDisable(text::kCzech)));
        QCOMPARE(page().Label(G::kRestartNote)->text(), q(text::GetTextRestartNote(text::kCzech)));
        // Going through every language checks both directions: the button appears in these three
        // and stays hidden in all the others.
        for (int l = 0; l < text::kLanguageCount; ++l) {
            language(l);
            const bool expected = l == text::kFrench || l == text::kDutch || l == text::kRussian;
            QCOMPARE(shown(&page().m_btnShowNote), expected);
        }
        // Not on a list product, in any language.
        language(text::kFrench);
        // French is one of the languages that show the button on the fixed form, so its absence
        // here is due to the list product.
        enter(0x3110, 3, 1);
        QVERIFY(!shown(&page().m_btnShowNote));
    }

    void theRadioShowsGainAndTimeOut() {
        // Gain 13 is chosen because it is neither of the codes the outer buttons store, 12 and 17,
        // so it shows how a code in between is displayed.
        enter(0x5210, 1, 0, [](device::CDeviceData& d) {
            d.m_nAudioChannelTimeout = 25;
            d.m_nRadioTransmitGain = 13;
        });
        QVERIFY(shown(&page().m_spnAudioChannelTimeout));
        QVERIFY(shown(page().Label(G::kRadioTransmitGain)) && shown(page().Label(G::kAudioChannelTimeout)));
        QVERIFY(shown(&page().m_stcSecondsRange));
        QCOMPARE(page().m_stcSecondsRange.text(), QStringLiteral("seconds (3 ~ 60)"));
        QVERIFY(!shown(page().Label(G::kEdr)));
        QCOMPARE(page().m_spnAudioChannelTimeout.value(), 25);
        QCOMPARE(page().m_spnAudioChannelTimeout.text(), QStringLiteral("25"));
        // Code 13 counts as Medium; showing it changes nothing.
        QVERIFY(!page().GainButton(0)->isChecked());
        QVERIFY(page().GainButton(1)->isChecked());
        QVERIFY(!page().GainButton(2)->isChecked());
        QCOMPARE(page().GainButton(0)->text(), QStringLiteral("Low"));
        // Displaying code 13 as Medium must not write a code back, or merely opening the page
        // would count as an edit.
        QCOMPARE(modified(), 0);
        QTest::mouseClick(page().GainButton(2), Qt::LeftButton);
        // The record holds a gain code, not the index of the button: button 2 stores 17 and button
        // 0 stores 12.
        QCOMPARE(work().m_nRadioTransmitGain, 17);
        QVERIFY(page().GainButton(2)->isChecked() && !page().GainButton(1)->isChecked());
        QTest::mouseClick(page().GainButton(0), Qt::LeftButton);
        QCOMPARE(work().m_nRadioTransmitGain, 12);
        QVERIFY(page().GainButton(0)->isChecked() && !page().GainButton(2)->isChecked());
    }

    void aTypedTimeOutOutsideThreeToSixtyNeverReachesTheRecord_data() {
        // Each row gives a typed text and what the handler must leave in the record, which starts
        // at 25. A stored value of 25 therefore means that the text was refused; 2 and 61 lie just
        // outside the limits, 3 and 60 on them.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::newRow("2") << "2" << 25;
        QTest::newRow("3") << "3" << 3;
        QTest::newRow("60") << "60" << 60;
        QTest::newRow("61") << "61" << 25;
        QTest::newRow("empty") << "" << 25;
        QTest::newRow("abc") << "abc" << 25;
        QTest::newRow("0") << "0" << 25;
    }
    void aTypedTimeOutOutsideThreeToSixtyNeverReachesTheRecord() {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        enter(0x5210, 1, 0, [](device::CDeviceData& d) { d.m_nAudioChannelTimeout = 25; });
        // The handler as the edit calls it, and the edit as the user types into it.
        page().OnAudioChannelTimeoutChange(typed);
        QCOMPARE(work().m_nAudioChannelTimeout, stored);
        // The direct call may have stored 3 or 60, so the record goes back to 25 before the same
        // text is typed as keys.
        work().m_nAudioChannelTimeout = 25;
        // The keys go to the line edit inside the spin box, where a user's typing would arrive.
        QLineEdit* edit = page().m_spnAudioChannelTimeout.findChild<QLineEdit*>();
        QVERIFY(edit);
        page().m_spnAudioChannelTimeout.setFocus();
        edit->selectAll();
        // Clears the selected text, so the typed keys start from an empty field. The empty field
        // is no time-out, and the record keeps 25 meanwhile.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, typed);
        // What the edit kept of the keys is stored only when it is a time-out ("61" keeps "6", a valid one).
        const std::optional<int> shows = settings::ParseAudioChannelTimeout(edit->text().toStdString());
        // The column "stored" does not fit here, since keys arrive one at a time: for "61" the
        // handler alone leaves 25, but typing stores 6 at the first key. So the expected value
        // comes from what the edit shows, or is 25 when that is no time-out.
        QCOMPARE(work().m_nAudioChannelTimeout, shows.value_or(25));
        QVERIFY(work().m_nAudioChannelTimeout >= 3 && work().m_nAudioChannelTimeout <= 60);
        // Typing "3" makes the copy differ from the device's 25 and gives 1; "abc" leaves 25 and
        // gives 0.
        QCOMPARE(modified(), work().m_nAudioChannelTimeout != 25 ? 1 : 0);
        // The spin arrows step inside the bound.
        page().m_spnAudioChannelTimeout.setValue(60);
        page().m_spnAudioChannelTimeout.stepUp();
        // 60 is the upper limit, so a step up from it must change nothing.
        QCOMPARE(work().m_nAudioChannelTimeout, 60);
    }

    void enableAndDisableSetBothButtonsAndTheRecord() {
        // The device has EDR switched off (field 1).
        enter(0x4D10, 5, 0, [](device::CDeviceData& d) { d.m_nEDR = 1; });
        QVERIFY(!page().EnableButton(G::kEdr)->isChecked());
        QVERIFY(page().DisableButton(G::kEdr)->isChecked());
        QCOMPARE(modified(), 0);
        QTest::mouseClick(page().EnableButton(G::kEdr), Qt::LeftButton);
        // The EDR field is inverted: 0 is on and 1 is off, so Enable stores 0.
        QCOMPARE(work().m_nEDR, 0);
        QVERIFY(page().EnableButton(G::kEdr)->isChecked());
        QVERIFY(!page().DisableButton(G::kEdr)->isChecked());
        QCOMPARE(modified(), 1);
        // A second click on the selected button leaves it selected.
        QTest::mouseClick(page().EnableButton(G::kEdr), Qt::LeftButton);
        // The pair acts as a choice, not as a toggle: one of the two buttons stays selected.
        QVERIFY(page().EnableButton(G::kEdr)->isChecked());
        QCOMPARE(work().m_nEDR, 0);
        QTest::mouseClick(page().DisableButton(G::kEdr), Qt::LeftButton);
        QCOMPARE(work().m_nEDR, 1);
        QVERIFY(!page().EnableButton(G::kEdr)->isChecked() && page().DisableButton(G::kEdr)->isChecked());
        // The value is back at the device's 1, so the copy no longer counts as modified.
        QCOMPARE(modified(), 0);
        QTest::mouseClick(page().EnableButton(G::kVoxPhone), Qt::LeftButton);
        // VOX and Sidetone have the plain sense, unlike EDR: Enable stores 1 and Disable stores 0.
        QCOMPARE(work().m_nHandsfreeVOX, 1);
        QTest::mouseClick(page().DisableButton(G::kSidetone), Qt::LeftButton);
        QCOMPARE(work().m_nSidetone, 0);

        // 0x4D76 keeps its flags in word 0.
        enter(0x4D76, 1, 0, [](device::CDeviceData& d) { d.m_naBasicSettingWujarn[0] = 1 << 5; });
        QVERIFY(page().EnableButton(G::kHighQualityA2dp)->isChecked());
        // EDR's bit is clear: EDR on.
        QVERIFY(page().EnableButton(G::kEdr)->isChecked());
        QTest::mouseClick(page().DisableButton(G::kHighQualityA2dp), Qt::LeftButton);
        // 1 << 5 is 32, the only bit the device had set. Disable must clear it, which leaves 0
        // under the mask.
        QCOMPARE(work().m_naBasicSettingWujarn[0] & (1 << 5), 0);
        QTest::mouseClick(page().EnableButton(G::kVoxIntercom), Qt::LeftButton);
        QCOMPARE(work().m_naBasicSettingWujarn[0] & (1 << 1), 1 << 1);
        // For this product the flag lives in word 0 alone, so the separate field must keep the
        // device's value.
        QCOMPARE(work().m_nIntercomVOX, device().m_nIntercomVOX);
    }

    void whileBusyTheControlsAreDisabledAndTheButtonsDoNothing() {
        enter(0x4D10, 5, 0);
        // EDR is set to off because Enable and DEFAULT would both store 0 for this product. If
        // either ran in spite of the busy flag, the 1 would be lost.
        work().m_nEDR = 1;
        dlg->state().m_bBusy = 1;
        // The flag is set by hand, so the controls must be refreshed by hand as well.
        page().UpdateControlTexts();
        QVERIFY(shown(page().Label(G::kEdr)));
        QVERIFY(shown(page().EnableButton(G::kEdr)));
        QVERIFY(!page().EnableButton(G::kEdr)->isEnabled());
        QVERIFY(!page().InfoButton(G::kEdr)->isEnabled());
        // The handlers are called directly, because a click on a disabled button would never reach
        // them. Each one has to check the flag itself.
        page().OnEnableDisable(G::kEdr, true);
        QCOMPARE(work().m_nEDR, 1);
        QVERIFY(page().DisableButton(G::kEdr)->isChecked());
        page().OnDefault();
        QCOMPARE(work().m_nEDR, 1);
        page().OnCancelChanges();
        QCOMPARE(work().m_nEDR, 1);
        page().OnInfo(G::kPlc);
        QCOMPARE(h->prompts.size(), std::size_t(0));
        // The flag must also be down before the next enter(), which waits until the window is no
        // longer busy.
        dlg->state().m_bBusy = 0;
        page().UpdateControlTexts();
        QVERIFY(page().EnableButton(G::kEdr)->isEnabled());
        // The same while the sub-page list is open.
        dlg->state().m_bListOpen = 1;
        page().OnEnableDisable(G::kEdr, true);
        page().OnDefault();
        page().OnShowNote();
        // Neither DEFAULT nor Enable may touch the record while the list is open, and the note
        // button may not open a box.
        QCOMPARE(work().m_nEDR, 1);
        QCOMPARE(h->prompts.size(), std::size_t(0));
        dlg->state().m_bListOpen = 0;
        // The list of a list product stays on show, disabled.
        enter(0x3110, 3, 1);
        dlg->state().m_bBusy = 1;
        page().UpdateControlTexts();
        QVERIFY(shown(&page().m_lstSettings));
        QVERIFY(!page().m_lstSettings.isEnabled());
        dlg->state().m_bBusy = 0;
    }

    void defaultTakesTheProductDefaultsAndKeepsWhatTheTableKeeps() {
        // 0x4D10: EDR on by default, whatever the device had.
        enter(0x4D10, 5, 0, [](device::CDeviceData& d) {
            d.m_nEDR = 1;
            d.m_nHandsfreeVOX = 0;
        });
        QTest::mouseClick(&page().m_btnDefault, Qt::LeftButton);
        // DEFAULT takes the product's value, EDR on, and not the value the device was read with.
        QCOMPARE(work().m_nEDR, 0);
        QVERIFY(page().EnableButton(G::kEdr)->isChecked() && !page().DisableButton(G::kEdr)->isChecked());
        QCOMPARE(work().m_nHandsfreeVOX, page().DefaultsCopy().m_nHandsfreeVOX);
        // DEFAULT edits only the working copy. The device still has EDR at 1, so the page now
        // counts as modified.
        QCOMPARE(modified(), 1);

        // 0x4210 keeps word 4 as the device has it and takes the rest from the defaults.
        enter(0x4210, 1, 2, [](device::CDeviceData& d) {
            // Word 4 gets a recognisable value that must survive. Flipping eight bits of word 0
            // makes it differ from what it was, so the test can see DEFAULT replace it.
            d.m_naBasicSettingWujarn[4] = 0x0ABC;
            d.m_naBasicSettingWujarn[0] ^= 0x0F0F;
        });
        device::CDeviceData defaults;
        // The expected values come from a newly built record that has taken over what
        // CopyWithCapabilities carries from the device.
        defaults.CopyWithCapabilities(device());
        page().OnDefault();
        QCOMPARE(work().m_naBasicSettingWujarn[4], 0x0ABC);
        QCOMPARE(work().m_naBasicSettingWujarn[0], defaults.m_naBasicSettingWujarn[0]);
        // The firmware version describes the unit and is not a setting, so DEFAULT must leave it
        // as read.
        QCOMPARE(work().m_nFwMajor, device().m_nFwMajor);

        // 0x3128: channel 1.
        enter(0x3128, 1, 0, [](device::CDeviceData& d) { d.SetChannelSetting(5); });
        page().OnDefault();
        // The device had channel 5, so a result of 1 can only come from DEFAULT.
        QCOMPARE(work().GetChannelSetting(), 1);
    }

    void cancelPutsTheDeviceValuesBack() {
        enter(0x4D10, 5, 0, [](device::CDeviceData& d) {
            // Both settings start as on, although the fields hold 0 and 1, because EDR is
            // inverted. Disabling them gives 1 and 0, and CANCEL must bring back 0 and 1.
            d.m_nEDR = 0;
            d.m_nSidetone = 1;
        });
        QTest::mouseClick(page().DisableButton(G::kEdr), Qt::LeftButton);
        QTest::mouseClick(page().DisableButton(G::kSidetone), Qt::LeftButton);
        QCOMPARE(modified(), 1);
        QTest::mouseClick(&page().m_btnCancel, Qt::LeftButton);
        QCOMPARE(modified(), 0);
        QCOMPARE(work().m_nEDR, 0);
        QCOMPARE(work().m_nSidetone, 1);
        // Every pair shows one button, from the restored copy.
        QVERIFY(page().EnableButton(G::kEdr)->isChecked() && !page().DisableButton(G::kEdr)->isChecked());
        QVERIFY(page().EnableButton(G::kSidetone)->isChecked() && !page().DisableButton(G::kSidetone)->isChecked());
    }

    void theInformationBoxesAndTheMailLink() {
        enter(0x4D10, 5, 0);
        // The address appears in the text of the EDR box and is also the target of the mail link,
        // so both are checked against the same setting.
        const std::string address = dlg->programSettings().supportEmailAddress;
        h->answer = app::IDOK;
        QTest::mouseClick(page().InfoButton(G::kEdr), Qt::LeftButton);
        QCOMPARE(h->prompts.size(), std::size_t(1));
        QCOMPARE(h->prompts[0].text, text::GetInfoEnhancedDataRate(0, address));
        QVERIFY(h->prompts[0].buttons.contains(QStringLiteral("SEND Email")));
        // Closing the box with OK must not open the mail link.
        QVERIFY(h->sim.shell().opened().empty());
        // The second button opens the encoded mail link, through the shell.
        h->answer = app::IDCANCEL;
        QTest::mouseClick(page().InfoButton(G::kEdr), Qt::LeftButton);
        // IDCANCEL is the result of the second button here, SEND Email, so it opens the link
        // instead of dismissing the box.
        QCOMPARE(h->sim.shell().opened(), std::vector<std::string>{support::MakeMailtoUrl(address)});
        // Guards the comparison above, which would also hold if both sides were empty.
        QVERIFY(!support::MakeMailtoUrl(address).empty());

        h->answer = app::IDOK;
        h->prompts.clear();
        QTest::mouseClick(page().InfoButton(G::kHighQualityA2dp), Qt::LeftButton);
        QCOMPARE(h->prompts.size(), std::size_t(1));
        QCOMPARE(h->prompts[0].text, text::GetInfoHighQualityA2dp(0));
        // This box has a single button, so it offers no mail link.
        QCOMPARE(h->prompts[0].buttons.size(), 1);

        // The radio's boxes name the product, the Mirrowend Hush box the setting.
        enter(0x5210, 1, 0);
        h->prompts.clear();
        QTest::mouseClick(page().InfoButton(G::kRadioTransmitGain), Qt::LeftButton);
        QTest::mouseClick(page().InfoButton(G::kAudioChannelTimeout), Qt::LeftButton);
        QCOMPARE(h->prompts.size(), std::size_t(2));
        const std::string name = device::GetProductName(0x5210, false);
        for (const auto& p : h->prompts) {
            QVERIFY(p.text.find(name) != std::string::npos);
            // A "%s" left in the text would mean that the product name was not filled in.
            QVERIFY(p.text.find("%s") == std::string::npos);
        }
        enter(0x4120, 1, 0);
        h->prompts.clear();
        QTest::mouseClick(page().InfoButton(G::kMirrowendHush), Qt::LeftButton);
        QCOMPARE(h->prompts.size(), std::size_t(1));
        QVERIFY(h->prompts[0].text.find(text::PickText(text::MirrowendHushTable, 0)) != std::string::npos);
    }

    void theNoteButtonShowsTheWholeNoteUnderThePageTitle() {
        enter(0x4D10, 5, 0);
        // French is one of the languages in which the fixed form shows the note button.
        language(text::kFrench);
        h->prompts.clear();
        QTest::mouseClick(&page().m_btnShowNote, Qt::LeftButton);
        QCOMPARE(h->prompts.size(), std::size_t(1));
        // The title of page 5 stands in square brackets on the first line, and the full note
        // follows after the line break.
        QCOMPARE(h->prompts[0].text, "[" + text::GetTextPageTitle(5, text::kFrench) + "]\n" +
                                         text::GetTextRestartNote(text::kFrench));
    }

    void enteringTwiceWithoutEditsChangesNothing() {
        enter(0x3110, 3, 1);
        const int rows = page().m_lstSettings.GetItemCount();
        // Activating the page again fills the list again. The row count must stay the same, so the
        // rows are replaced and not added to the old ones.
        page().ActivatePage();
        page().ActivatePage();
        QCOMPARE(modified(), 0);
        QCOMPARE(page().m_lstSettings.GetItemCount(), rows);
        // 1 is not this product's default for EDR, so a second activation that fell back to the
        // defaults would be noticed.
        enter(0x4D10, 5, 0, [](device::CDeviceData& d) { d.m_nEDR = 1; });
        page().ActivatePage();
        QCOMPARE(modified(), 0);
        QVERIFY(page().DisableButton(G::kEdr)->isChecked());
    }

    void theOnboardNoteIsOnePixelSmallerInJapaneseOnly() {
        for (int l : {int(text::kEnglish), int(text::kJapanese), int(text::kGerman)}) {
            language(l);
            // Firmware 4.1 of this product shows both the onboard note and PLC, so the two labels
            // can be compared on the same page.
            enter(0x4D10, 4, 1);
            const QFont note = page().Label(G::kOnboardAudioNote)->font();
            const QFont other = page().Label(G::kPlc)->font();
            QVERIFY(note.bold() && other.bold());
            QVERIFY(page().EnableButton(G::kPlc)->font().bold());
            // Compared with the PLC label instead of a fixed size: one pixel less in Japanese, and
            // equal in English and German.
            QCOMPARE(ui::PixelSizeOf(note), ui::PixelSizeOf(other) - (l == text::kJapanese ? 1 : 0));
        }
        language(text::kEnglish);
    }

    // A simulated older unit, recognised through START and NEXT, shows its fixed form with the values it reported.
    void aRecognisedOlderUnitShowsItsFixedForm_data() {
        QTest::addColumn<int>("product");
        // The rows are named by the id in hexadecimal, so 0x4D10 runs as "4d10".
        for (int product : {0x4D10, 0x4D76, 0x5210, 0x4120})
            QTest::newRow(QByteArray::number(product, 16).constData()) << product;
    }
    void aRecognisedOlderUnitShowsItsFixedForm() {
        QFETCH(int, product);
        // init() has already started a window without this device. That window goes first, also
        // because it may still use the parts of the previous row, which are replaced below.
        h.reset();
        h = std::make_unique<test::MainWindowHarness>();
        const std::uint16_t vendor = support::ProgramSettings::defaults().makerVendorId;
        const auto id = std::uint16_t(product);
        // The device and its product defaults are put in place before start(), so the new window
        // finds them from the beginning. The parts are kept in the member because they must
        // outlive the window.
        parts = simulation::AddSimulatedDevice(h->sim, vendor, {id, sim::NewestFirmwareOf(id)}, {});
        QVERIFY(simulation::LoadProductDefaults(h->sim, vendor, id, sim::NewestFirmwareOf(id)));
        h->answer = app::IDOK;
        h->start();
        dlg = h->dlg.get();
        // The same command is sent twice: the first acts as START, the second as NEXT. Recognition
        // then finishes on its own time, so the test waits for it.
        dlg->OnCommand(ui::IDC_NEXT);
        dlg->OnCommand(ui::IDC_NEXT);
        QTRY_COMPARE(dlg->state().m_bRecognized, 1);
        QCOMPARE(dlg->state().m_nProductId.load(), product);
        QTRY_VERIFY(!dlg->state().m_bBusy);
        dlg->GoToPage(5);
        QCOMPARE(dlg->state().m_nPage.load(), 5);
        QVERIFY(!shown(&page().m_lstSettings));
        // The expected layout is looked up with the record the unit reported, so it follows the
        // firmware that was really read.
        const auto layout = settings::FindFixedControlsLayout(product, device());
        QVERIFY(layout);
        for (int i = 0; i < settings::kFixedGroupCount; ++i) {
            const G g = static_cast<G>(i);
            QCOMPARE(shown(page().Label(g)), layout->visible.Has(g));
            // Only groups that are both visible and have a check state are compared, since a note
            // or a number has no pair of buttons.
            if (layout->visible.Has(g) && layout->checkStates.Has(g)) {
                // IsGroupEnabled gives the meaning of the stored value, so the loop need not know
                // which fields are inverted or kept as bits of a word.
                const bool on = settings::IsGroupEnabled(device(), product, g);
                QCOMPARE(page().EnableButton(g)->isChecked(), on);
                QCOMPARE(page().DisableButton(g)->isChecked(), !on);
            }
        }
        // Showing values read from a unit must not count as an edit.
        QCOMPARE(modified(), 0);
    }

    void screenshotsOfBothForms() {
        // Each language gets three pictures: the fixed form, the radio's form and the list.
        // enter() waits until the window is idle, so the controls are not caught in their disabled
        // state.
        for (const test::ScreenshotLanguage& l : test::kScreenshotLanguages) {
            language(l.language);
            enter(0x4D10, 4, 1);
            QImage shot = test::saveScreenshot(*dlg, QStringLiteral("device_setting_fixed_%1").arg(l.tag));
            // The picture is of the whole window, so the control's position is taken relative to
            // the window, not to the page.
            QVERIFY(test::isPainted(shot, *dlg, *page().EnableButton(G::kEdr)));
            QVERIFY(test::isPainted(shot, *dlg, *page().Label(G::kOnboardAudioNote)));
            enter(0x5210, 1, 0);
            shot = test::saveScreenshot(*dlg, QStringLiteral("device_setting_radio_%1").arg(l.tag));
            QVERIFY(test::isPainted(shot, *dlg, page().m_spnAudioChannelTimeout));
            enter(0x3110, 3, 1);
            shot = test::saveScreenshot(*dlg, QStringLiteral("device_setting_list_%1").arg(l.tag));
            QVERIFY(test::isPainted(shot, *dlg, page().m_lstSettings));
        }
        // French: the restart note with its "..." button.
        language(text::kFrench);
        enter(0x4D10, 5, 0);
        const QImage shot = test::saveScreenshot(*dlg, QStringLiteral("device_setting_fixed_fr"));
        QVERIFY(test::isPainted(shot, *dlg, page().m_btnShowNote));
        language(text::kEnglish);
    }
};

ZT_WINDOW_TEST(TestDeviceSettingPage)
#include "tst_device_setting_page.moc"
