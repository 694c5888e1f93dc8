// The settings list dialog over the device-setting page's working record.
#include <QtTest>

#include "tests/support/main_window_harness.h"
#include "tests/ui/window_test.h"
#include "ui/dialogs/dialog_list_control.h"

using namespace zt;

// Opens the settings list dialog over a main window that the harness has brought to page 5 with a
// recognised product. The dialog has no record of its own here: the tests alter the page's working
// copy through change(), act on the dialog, and ask the page with changed() whether the edit
// survived. Close, Cancel and Default are each tried this way.
class TestListDialog : public QObject {
    Q_OBJECT
    std::unique_ptr<test::MainWindowHarness> h;
    // A product whose change detection looks at the basic setting words.
    static constexpr int kProduct = 0x3052;

    // Flips the lowest bit, so the word surely differs from before; a second call would undo the
    // first.
    void change() { h->dlg->m_dlgDeviceSetting->WorkingCopy().m_naBasicSettingWujarn[0] ^= 1; }
    bool changed() { return h->dlg->m_dlgDeviceSetting->HasChanges() == 1; }

  private slots:
    void init() {
        h = std::make_unique<test::MainWindowHarness>();
        h->start();
        h->recognise(kProduct);
        h->dlg->GoToPage(5);
        QCOMPARE(h->dlg->state().m_nPage.load(), 5);
    }
    void cleanup() { h.reset(); }

    void closeWithoutChangesClosesAtOnce() {
        ui::CDialogListControl box(*h->dlg);
        QVERIFY(!box.m_btnSave.isEnabled());
        QCOMPARE(box.m_btnClose.text(), QStringLiteral("CLOSE"));
        box.show();
        box.OnClose();
        QVERIFY(h->prompts.empty());
        QCOMPARE(box.result(), int(QDialog::Accepted));
    }

    void closeWithChangesAsksAndNoDiscards() {
        change();
        ui::CDialogListControl box(*h->dlg);
        // The edit has to come before the dialog is made, since Save is checked right after
        // construction.
        QVERIFY(box.m_btnSave.isEnabled());
        box.show();
        // This answer stands for NO: the edit is dropped and the dialog still ends as Accepted.
        h->answer = app::IDCANCEL;
        box.OnClose();
        QCOMPARE(int(h->prompts.size()), 1);
        QVERIFY(h->prompts[0].buttons.contains(QStringLiteral("NO")));
        QVERIFY(!changed());
        QCOMPARE(box.result(), int(QDialog::Accepted));
    }

    void cancelRevertsAndStaysOpen() {
        change();
        ui::CDialogListControl box(*h->dlg);
        box.show();
        QTest::mouseClick(&box.m_btnCancel, Qt::LeftButton);
        QVERIFY(!changed());
        QVERIFY(box.isVisible());
        QVERIFY(!box.m_btnSave.isEnabled());
    }

    void defaultTakesTheFactoryDefaults() {
        ui::CDialogListControl box(*h->dlg);
        auto& page = *h->dlg->m_dlgDeviceSetting;
        // Cleared first, so that defaults other than zero can match only if OnDefault copied them.
        page.WorkingCopy().m_naBasicSettingWujarn = {};
        box.OnDefault();
        QCOMPARE(page.WorkingCopy().m_naBasicSettingWujarn, page.DefaultsCopy().m_naBasicSettingWujarn);
    }
};

ZT_WINDOW_TEST(TestListDialog)
#include "tst_list_dialog.moc"
