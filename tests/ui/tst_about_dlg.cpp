// The About box: title with the version, rights line and captions per UI language, Online Help leaves it open,
// OK and Esc close it; screenshots.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "core/text/main_window_texts.h"
#include "core/text/text.h"
#include "tests/ui/fake_dialog_host.h"
#include "tests/ui/window_test.h"
#include "ui/dialogs/about_dlg.h"

using namespace zt;

namespace {
// Tries a label of that object name first, then a push button. The button lookup is used without a
// null check, so the name must belong to one of the two.
QString textOf(QWidget& dlg, const char* name) {
    if (auto* l = dlg.findChild<QLabel*>(QString::fromLatin1(name))) return l->text();
    return dlg.findChild<QPushButton*>(QString::fromLatin1(name))->text();
}
}  // namespace

// Each test builds its own FakeDialogHost before the dialog, so the host outlives the box and its
// lists of opened links and prompts start empty. Tests that need a language or a time zone set it
// on the host before they construct the dialog.
class TestAboutDlg : public QObject {
    Q_OBJECT

  private slots:
    void textsPerLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << 0 << QStringLiteral("Zarn Tessivar Version 4.4.0");
        QTest::newRow("German") << 2 << QStringLiteral("Zarn Tessivar Version 4.4.0");
        QTest::newRow("Italian") << 3 << QStringLiteral("Zarn Tessivar Versione 4.4.0");
        QTest::newRow("Japanese") << 4 << QStringLiteral("Zarn Tessivar バージョン 4.4.0");
        QTest::newRow("Russian") << 8 << QStringLiteral("Zarn Tessivar Версия 4.4.0");
        // Language 40 must give the same title as English, so an index out of range falls back
        // instead of failing.
        QTest::newRow("outside the range") << 40 << QStringLiteral("Zarn Tessivar Version 4.4.0");
    }
    void textsPerLanguage() {
        QFETCH(int, language);
        QFETCH(QString, title);
        test::FakeDialogHost host;
        host.state.m_nLanguage = language;
        ui::CAboutDlg dlg(host);
        dlg.show();
        QCOMPARE(textOf(dlg, "title"), title);
        QCOMPARE(textOf(dlg, "rights"), QStringLiteral("Copyright © 2014-2026 Zarn. All rights reserved."));
        QCOMPARE(textOf(dlg, "btnOk"), QString::fromStdString(text::GetTextOk(language)));
        QCOMPARE(textOf(dlg, "btnOnlineHelp"), QString::fromStdString(text::GetTextOnlineHelp(language)));
        // Plain text keeps the labels from being read as markup.
        for (const char* name : {"title", "rights"}) {
            QVERIFY(dlg.findChild<QLabel*>(QString::fromLatin1(name))->font().bold());
            QCOMPARE(dlg.findChild<QLabel*>(QString::fromLatin1(name))->textFormat(), Qt::PlainText);
        }
        QCOMPARE(dlg.findChild<QLabel*>("logo")->pixmap().size(), QSize(64, 64));
        // The probe is in the middle of the third pixel row from the bottom edge, where the
        // background must be white.
        QCOMPARE(dlg.grab().toImage().pixelColor(dlg.width() / 2, dlg.height() - 3), QColor(255, 255, 255));
    }

    void onlineHelpLeavesTheBoxOpen() {
        test::FakeDialogHost host;
        ui::CAboutDlg dlg(host);
        dlg.show();
        QTest::mouseClick(dlg.findChild<QPushButton*>("btnOnlineHelp"), Qt::LeftButton);
        // The whole list is compared, so the click must open exactly one link, and the right one.
        QCOMPARE(host.shell.opened(),
                 std::vector<std::string>{net::GetOnlineHelpUrl(host.HostServerHosts(), host.sim.timeZone())});
        QVERIFY(dlg.isVisible());
        QTest::mouseClick(dlg.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(app::IDOK));
    }

    void onlineHelpFollowsTheTimeZonesServer() {
        test::FakeDialogHost host;
        const std::string usual = net::GetOnlineHelpUrl(host.HostServerHosts(), host.sim.timeZone());
        host.sim.timeZone().set({-480, "China Standard Time"});
        const std::string mirror = net::GetOnlineHelpUrl(host.HostServerHosts(), host.sim.timeZone());
        // Without two different addresses the last comparison would also pass for a dialog that
        // ignores the time zone.
        QVERIFY(mirror != usual);
        ui::CAboutDlg dlg(host);
        dlg.show();
        dlg.OnCommand(ui::CAboutDlg::ID_HELP);
        QCOMPARE(host.shell.opened(), std::vector<std::string>{mirror});
    }

    void escapeCloses() {
        test::FakeDialogHost host;
        ui::CAboutDlg dlg(host);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QTest::keyClick(&dlg, Qt::Key_Escape);
        QVERIFY(!dlg.isVisible());
    }

    void runsThroughThePromptService() {
        test::FakeDialogHost host;
        host.state.m_nLanguage = 4;
        // The prompt service is told to answer with Online Help. The run then ends without a
        // closing button, hence the result 0, while the command itself still opens one link.
        host.prompts.Answer(ui::CAboutDlg::ID_HELP);
        ui::CAboutDlg dlg(host);
        QCOMPARE(host.prompts.Run(dlg), 0);  // Online Help alone does not close it
        QCOMPARE(host.prompts.Prompts().back().text, QStringLiteral("Zarn Tessivar バージョン 4.4.0"));
        QCOMPARE(host.shell.opened().size(), size_t(1));
    }

    void screenshots() {
        for (const auto& [language, tag] : test::kScreenshotLanguages) {
            test::FakeDialogHost host;
            host.state.m_nLanguage = language;
            ui::CAboutDlg dlg(host);
            dlg.show();
            // The picture is saved before the checks on it, so a failed check still leaves a file
            // to look at.
            const QImage shot = test::saveScreenshot(dlg, QStringLiteral("about-box-%1").arg(QLatin1String(tag)));
            QCOMPARE(textOf(dlg, "btnOk"), QString::fromStdString(text::GetTextOk(language)));
            // Each widget must show at least two colours inside its own rectangle, so an empty
            // label or a missing logo fails. The name is passed as the message to tell which one
            // it was.
            for (const char* name : {"logo", "title", "rights", "btnOk", "btnOnlineHelp"})
                QVERIFY2(test::isPainted(shot, dlg, *dlg.findChild<QWidget*>(QString::fromLatin1(name))), name);
        }
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
ZT_WINDOW_TEST(TestAboutDlg)
#include "tst_about_dlg.moc"
