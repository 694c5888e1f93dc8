// The new-firmware notice: its versions, the voice-prompt choice handed back to the firmware page, YES and NO.
#include <QtTest>

#include "core/text/general_texts.h"
#include "core/text/update_texts.h"
#include "tests/support/main_window_harness.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/window_test.h"
#include "ui/dialogs/dialog_new_update_found.h"

using namespace zt;

// Checks the box that offers newer firmware against the firmware update page it belongs to. The
// box takes the device version from the window state, the server version and the voice prompt
// languages from the page, and hands a chosen language back to the page's combo box when it is
// confirmed. The state and the page therefore have to be filled before a box is built. Boxes are
// either set up with InitDialog() alone or run through a prompt service that answers them.
class TestNewUpdateFound : public QObject {
    Q_OBJECT
    std::unique_ptr<test::MainWindowHarness> h;

    QComboBox& pageList() { return h->dlg->m_dlgFirmwareUpdate->m_cmbVoicePromptLanguage; }
    // The two versions live in different places: the device's in the window state, the server's on
    // the firmware page. The product id is set too, because it decides how a version is written.
    void setVersions(int product, app::NoticeVersion device, app::NoticeVersion server) {
        auto& s = h->dlg->state();
        s.m_nProductId = product;
        s.m_data.m_nFwMajor = device.major, s.m_data.m_nFwMinor = device.minor;
        s.m_data.m_nFwType = device.type, s.m_data.m_nFwBuild = device.build;
        h->dlg->m_dlgFirmwareUpdate->m_serverVersion = server;
    }

  private slots:
    void init() {
        h = std::make_unique<test::MainWindowHarness>();
        h->start();
    }
    void cleanup() { h.reset(); }

    void versions_data() {
        QTest::addColumn<int>("product");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("build");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("next");
        // Type 1 adds "rc" to the current version only; the new version is written without it. A
        // build of 0 is left out, so 1.3 stands alone.
        QTest::newRow("rc") << 0x4D10 << 1 << 0 << "1.2rc"
                            << "1.3";
        QTest::newRow("rc3") << 0x4D10 << 1 << 3 << "1.2rc3"
                             << "1.3.3";
        // With type 0 the current version hides build 5, while the new version still shows it as
        // 1.3.5.
        QTest::newRow("release build hidden") << 0x4D10 << 0 << 5 << "1.2"
                                              << "1.3.5";
        QTest::newRow("patch") << 0x4D10 << 2 << 4 << "1.2.4"
                               << "1.3.4";
        // This product also writes a build of 0, unlike the rc row, where it is dropped.
        QTest::newRow("two-module unit") << 0x5345 << 2 << 0 << "1.2.0"
                                         << "1.3.0";
        QTest::newRow("camera, type first") << 0x3020 << 7 << 8 << "7.8.1.2"
                                            << "7.8.1.3";
    }
    void versions() {
        QFETCH(int, product);
        QFETCH(int, type);
        QFETCH(int, build);
        QFETCH(QString, current);
        QFETCH(QString, next);
        // Both versions share type and build, so the differences between the two texts come from
        // the formatting and the minor number.
        setVersions(product, {1, 2, type, build}, {1, 3, type, build});
        ui::CDialogNewUpdateFound box(*h->dlg);
        // Fills the labels without showing the box or waiting for an answer.
        box.InitDialog();
        QCOMPARE(box.m_stcCurrentVersion.text(), current);
        QCOMPARE(box.m_stcNewVersion.text(), next);
        QCOMPARE(box.m_stcCurrentLabel.text(), QStringLiteral("Current version: v"));
    }

    // A single language leaves nothing to choose, so the combo box and its label are hidden, and
    // confirming leaves the page's selection at index 0.
    void oneLanguageHidesTheChoice() {
        pageList().addItem(QStringLiteral("English"));
        ui::CDialogNewUpdateFound box(*h->dlg);
        ui::AnsweringPromptService yes(app::IDOK);
        QCOMPARE(yes.Run(box), int(app::IDOK));
        QVERIFY(box.m_cmbVoicePrompt.isHidden());
        QVERIFY(box.m_stcVoicePromptLabel.isHidden());
        QCOMPARE(pageList().currentIndex(), 0);
    }

    void theChosenLanguageGoesBackOnYesOnly() {
        pageList().addItems({QStringLiteral("English"), QStringLiteral("German"), QStringLiteral("French")});
        pageList().setCurrentIndex(1);
        // The order matters: the cancelled round leaves the page at index 1, which the second
        // round expects to find. After a confirmed round the page would be at 2.
        for (int answer : {int(app::IDCANCEL), int(app::IDOK)}) {
            ui::CDialogNewUpdateFound box(*h->dlg);
            ui::AnsweringPromptService service(answer);
            // The callback works on the open box before the answer ends it. The cast holds because
            // this service runs no other kind of dialog.
            service.Answer(answer, [](ui::CPromptDialog& d) {
                auto& notice = static_cast<ui::CDialogNewUpdateFound&>(d);
                QCOMPARE(notice.m_cmbVoicePrompt.count(), 3);
                QCOMPARE(notice.m_cmbVoicePrompt.currentIndex(), 1);
                QVERIFY(!notice.m_cmbVoicePrompt.isHidden());
                QCOMPARE(notice.m_stcVoicePromptLabel.text(), QStringLiteral("Voice Prompt"));
                notice.m_cmbVoicePrompt.setCurrentIndex(2);
            });
            QCOMPARE(service.Run(box), answer);
            QCOMPARE(pageList().currentIndex(), answer == app::IDOK ? 2 : 1);
        }
    }

    // Takes a picture of the notice in four languages and checks that the texts are not only set
    // but also painted in it.
    void screenshots() {
        pageList().addItems({QStringLiteral("English"), QStringLiteral("German")});
        setVersions(0x4D10, {1, 2, 0, 0}, {1, 3, 0, 0});
        for (auto [language, code] : {std::pair{0, "en"}, {2, "de"}, {4, "ja"}, {8, "ru"}}) {
            h->dlg->ApplyLanguage(language, 1);
            ui::CDialogNewUpdateFound box(*h->dlg);
            box.InitDialog();
            const QImage shot = test::saveScreenshot(box, QStringLiteral("new-update-notice-%1").arg(code));
            // Finds a label by its exact text and gives null if there is none. The return type is
            // written out because the two returns have different types.
            const auto shown = [&](const std::string& text) -> QWidget* {
                for (QLabel* l : box.findChildren<QLabel*>())
                    if (l->text() == QString::fromStdString(text)) return l;
                return nullptr;
            };
            for (const std::string& text :
                 {text::GetTextNewFirmwareAvailable(language), text::GetTextCurrentVersion(language),
                  text::GetTextNewVersion(language), std::string("1.2"), std::string("1.3")}) {
                QWidget* l = shown(text);
                QVERIFY2(l, text.c_str());
                QVERIFY2(test::isPainted(shot, box, *l), text.c_str());
            }
            for (const auto& [name, text] :
                 {std::pair{"btnYes", text::GetTextYes(language)}, std::pair{"btnNo", text::GetTextNo(language)}}) {
                auto* b = box.findChild<QPushButton*>(QString::fromLatin1(name));
                QCOMPARE(b->text(), QString::fromStdString(text));
                QVERIFY2(test::isPainted(shot, box, *b), name);
            }
        }
    }
};

ZT_WINDOW_TEST(TestNewUpdateFound)
#include "tst_new_update_found.moc"
