// The language chooser: a click on a row's radio button, flag or name ticks that language and re-labels the
// dialog at once; OK and Cancel give their results with the values chosen; screenshots.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "core/text/text.h"
#include "tests/ui/fake_dialog_host.h"
#include "tests/ui/window_test.h"
#include "ui/dialogs/dialog_language_manager.h"
#include "ui/dialogs/dialog_texts.h"

using namespace zt;
using Chooser = ui::CDialogLanguageManager;

namespace {

// Checks the language chooser on its own, without the main window. A test puts the starting values
// into the dialog's two public fields, shows the dialog or runs it through a fake dialog host,
// acts on it by mouse, key or command, and reads the same fields back. Controls are found by
// object name, where a row's radio button, flag and name share a prefix plus the language number.
// After a change, verifyLabelledIn compares the labels and ticks with the text functions for the
// language expected.
template <typename T>
T* child(Chooser& dlg, const QString& name) {
    // Null when no child of type T bears that name, so the names used here must match those the
    // dialog gives its controls.
    return dlg.findChild<T*>(name);
}
QRadioButton* radio(Chooser& dlg, int language) {
    return child<QRadioButton>(dlg, QStringLiteral("languageRadio%1").arg(language));
}
QString qs(const std::string& s) { return QString::fromStdString(s); }

// Everything the dialog shows is in language L, and only L's radio button is ticked.
void verifyLabelledIn(Chooser& dlg, int L) {
    // A failed QCOMPARE leaves only this helper: the calling test runs on, already marked as
    // failed.
    QCOMPARE(child<QGroupBox>(dlg, "grpLanguages")->title(), qs(text::GetTextManagerLanguage(L)));
    QCOMPARE(child<QPushButton>(dlg, "btnOk")->text(), qs(text::GetTextOk(L)));
    QCOMPARE(child<QPushButton>(dlg, "btnCancel")->text(), qs(text::GetTextCancel(L)));
    QCOMPARE(child<QCheckBox>(dlg, "chkApply")->text(), qs(ui::GetTextApplyToVoicePromptLanguage(L)));
    // Languages 1 to 12 tick their own row and any other number falls back to row 0, so both 0 and
    // 13 expect row 0.
    const int ticked = L >= 1 && L <= 12 ? L : 0;
    for (int language = 0; language < text::kLanguageCount; ++language) {
        QCOMPARE(child<QLabel>(dlg, QStringLiteral("languageName%1").arg(language))->text(),
                 qs(text::GetLanguageName(language, L)));
        // Compared for ticked and unticked rows alike, which proves that no second button stays
        // checked.
        QCOMPARE(radio(dlg, language)->isChecked(), language == ticked);
    }
}

}  // namespace

class TestLanguageManager : public QObject {
    Q_OBJECT

  private slots:
    void rowsTopToBottom() {
        Chooser dlg;
        dlg.show();
        // Language numbers in the order of their rows from the top, which is not ascending:
        // language 6 is in the third row.
        const int order[] = {0, 1, 6, 3, 2, 7, 8, 9, 5, 4, 10, 11, 12};
        // Starts below zero so that a first row at y = 0 would also pass.
        int lastY = -1;
        for (int language : order) {
            const int y = radio(dlg, language)->geometry().y();
            QVERIFY(y > lastY);
            lastY = y;
            // The division by 4 allows a small offset between flag and button: centres at 41 and
            // 43 both give 10, while 43 and 44 give 10 and 11 and fail.
            QCOMPARE(child<QLabel>(dlg, QStringLiteral("languageFlag%1").arg(language))->geometry().center().y() / 4,
                     radio(dlg, language)->geometry().center().y() / 4);
        }
        QVERIFY(child<QPushButton>(dlg, "btnCancel")->x() < child<QPushButton>(dlg, "btnOk")->x());
        QVERIFY(child<QPushButton>(dlg, "btnOk")->isDefault());
        QVERIFY(child<QGroupBox>(dlg, "grpLanguages")->font().bold());
        QVERIFY(child<QLabel>(dlg, "languageName0")->font().bold());
    }

    void aClickOnARowTicksItAndRelabels_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("language");
        // Three controls by five languages give 15 rows, named like "languageFlag 8".
        for (const char* control : {"languageRadio", "languageFlag", "languageName"})
            for (int language : {2, 4, 8, 12, 0})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(control)).arg(language)))
                    << QString::fromLatin1(control) << language;
    }
    void aClickOnARowTicksItAndRelabels() {
        QFETCH(QString, control);
        QFETCH(int, language);
        Chooser dlg;
        // Begins in another language than the one clicked, so the click has something to change;
        // only the row for language 0 begins in 1.
        dlg.m_nLanguage = language == 0 ? 1 : 0;
        // Set so that the check at the end can show that a change of language leaves this choice
        // alone.
        dlg.m_bApplyToFirmwareLanguage = 1;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        verifyLabelledIn(dlg, dlg.m_nLanguage);
        // Looked up as a plain QWidget, since the target is a radio button in some rows and a
        // label in others.
        QWidget* target = dlg.findChild<QWidget*>(control + QString::number(language));
        QVERIFY(target);
        // Near the left edge, because a radio button takes clicks only on its indicator and text,
        // and the middle of a wide one could miss both.
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(3, target->height() / 2));
        QCOMPARE(dlg.m_nLanguage, language);
        verifyLabelledIn(dlg, language);
        QCOMPARE(dlg.m_bApplyToFirmwareLanguage, 1);
        QVERIFY(dlg.isVisible());
    }

    void cancelAfterAChangeGivesCancel() {
        test::FakeDialogHost host;
        host.prompts.Answer(app::IDCANCEL, [](ui::CPromptDialog& d) {
            // kRows goes by row position, not by language number: entry 9 is language 4, as in the
            // order list of rowsTopToBottom.
            d.OnCommand(Chooser::kRows[9].labelId);  // Japanese
        });
        Chooser dlg;
        dlg.m_nLanguage = 2;
        dlg.m_bApplyToFirmwareLanguage = 0;
        QCOMPARE(host.prompts.Run(dlg), int(app::IDCANCEL));
        // Cancel does not roll the field back: it was 2 before the run and the row's command left
        // 4.
        QCOMPARE(dlg.m_nLanguage, 4);  // the caller reads it only after IDOK
    }

    void okWithoutChangeGivesTheValuesPassedIn_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("apply");
        QTest::newRow("Russian, apply") << 8 << 1;
        QTest::newRow("Polish, no apply") << 12 << 0;
        QTest::newRow("English, apply") << 0 << 1;
    }
    void okWithoutChangeGivesTheValuesPassedIn() {
        QFETCH(int, language);
        QFETCH(int, apply);
        test::FakeDialogHost host;
        Chooser dlg;
        dlg.m_nLanguage = language;
        dlg.m_bApplyToFirmwareLanguage = apply;
        // No answer is scripted here, and the run is expected to end with IDOK by itself.
        QCOMPARE(host.prompts.Run(dlg), int(app::IDOK));
        QCOMPARE(dlg.m_nLanguage, language);
        QCOMPARE(dlg.m_bApplyToFirmwareLanguage, apply);
        verifyLabelledIn(dlg, language);
    }

    void aLanguageOutsideTheRangeShowsEnglish() {
        Chooser dlg;
        dlg.m_nLanguage = 13;
        dlg.show();
        // The labels are compared with what the text functions give for 13 itself; only the tick
        // falls back to row 0.
        verifyLabelledIn(dlg, 13);
        QVERIFY(radio(dlg, 0)->isChecked());
    }

    void theApplyCheckBoxIsNeverShownButCarriesItsCommand() {
        Chooser dlg;
        dlg.m_nLanguage = 1;
        dlg.m_bApplyToFirmwareLanguage = 0;
        dlg.show();
        auto* check = child<QCheckBox>(dlg, "chkApply");
        QVERIFY(!check->isVisible());
        QVERIFY(!check->isEnabled());
        QCOMPARE(check->text(), QStringLiteral("Appliquer au Language du Message Guidé Parlé"));
        // A hidden, disabled box cannot be clicked, so the command is sent directly. Each one
        // toggles the value: 0 becomes 1 here and 0 again below.
        dlg.OnCommand(Chooser::IDC_APPLY_TO_FIRMWARE_LANGUAGE);
        QCOMPARE(dlg.m_bApplyToFirmwareLanguage, 1);
        QVERIFY(check->isChecked());
        dlg.OnCommand(Chooser::IDC_APPLY_TO_FIRMWARE_LANGUAGE);
        QCOMPARE(dlg.m_bApplyToFirmwareLanguage, 0);
    }

    void escapeCancels() {
        Chooser dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QTest::keyClick(&dlg, Qt::Key_Escape);
        QCOMPARE(dlg.result(), int(app::IDCANCEL));
        QVERIFY(!dlg.isVisible());
    }

    void screenshots() {
        for (const auto& [language, tag] : test::kScreenshotLanguages) {
            Chooser dlg;
            dlg.m_nLanguage = language;
            dlg.m_bApplyToFirmwareLanguage = 1;
            dlg.show();
            const QImage shot =
                test::saveScreenshot(dlg, QStringLiteral("language-chooser-%1").arg(QLatin1String(tag)));
            verifyLabelledIn(dlg, language);
            QVERIFY(child<QCheckBox>(dlg, "chkApply")->isChecked());
            QVERIFY(!child<QCheckBox>(dlg, "chkApply")->isVisible());  // kept, but not offered
            // A saved picture alone would pass even if blank, so these controls must also be found
            // painted in it.
            for (const QString& name :
                 {QStringLiteral("grpLanguages"), QStringLiteral("btnOk"),
                  QStringLiteral("languageFlag%1").arg(language), QStringLiteral("languageName%1").arg(language)})
                QVERIFY2(test::isPainted(shot, dlg, *child<QWidget>(dlg, name)), qPrintable(name));
        }
    }
};

ZT_WINDOW_TEST(TestLanguageManager)
#include "tst_language_manager.moc"
