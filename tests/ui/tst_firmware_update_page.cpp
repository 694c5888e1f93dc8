// The firmware update page against the loopback HTTPS server: the server check on entry, the offer, the download
// of the latest firmware, Browse, ACTION's container check and the language switch; screenshots of the page.
#include <QFileDialog>
#include <QProgressBar>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <sys/stat.h>

#include <algorithm>

#include "core/app/update_session.h"
#include "core/support/md5.h"
#include "core/support/thread.h"

#include "core/support/files.h"
#include "core/support/program_settings.h"
#include "core/text/firmware_texts.h"
#include "core/text/general_texts.h"
#include "core/text/status_texts.h"
#include "core/text/update_texts.h"
#include "platform/linux/https_curl.h"
#include "core/link/hid_discovery.h"
#include "sim/can_unit.h"
#include "sim/dfu_scenarios.h"
#include "sim/drive_cameras.h"
#include "sim/hid_products.h"
#include "sim/https_test_server.h"
#include "sim/sim_platform.h"
#include "tests/support/dfu_address.h"
#include "tests/support/dfu_files.h"
#include "tests/support/firmware_containers.h"
#include "tests/support/loopback_https.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/window_test.h"
#include "ui/dialog_units.h"
#include "ui/save_file_dialog.h"
#include "ui/tovix_dlg.h"

using namespace zt;
using ui::CTovixDlg;

namespace {
const std::string kTwoLanguages = "QELVO:v1.2:English:fw/QELVO_en.img\nQELVO:v1.2:German:fw/QELVO_de.img\n";
}

class TestFirmwareUpdatePage : public QObject {
    Q_OBJECT

    test::TempDir certificateDir;
    sim::TestCertificates certificates;
    std::unique_ptr<test::TempDir> dir;
    std::unique_ptr<sim::SimPlatform> sim;
    std::unique_ptr<sim::HttpsTestServer> server;
    std::unique_ptr<platform::CurlHttpsClient> https;
    std::unique_ptr<platform::Platform> world;
    std::unique_ptr<CTovixDlg> dlg;
    ui::AnsweringPromptService* prompts = nullptr;

    ui::CDialogFirmwareUpdate& page() { return *dlg->m_dlgFirmwareUpdate; }
    std::filesystem::path dataFolder() const { return dir->path() / "data"; }

    void start(int nLanguage = 0) {
        sim = std::make_unique<sim::SimPlatform>();
        https = std::make_unique<platform::CurlHttpsClient>(
            test::LoopbackHttpsOptions(certificates, server->port(), std::chrono::seconds(2)));
        sim->setHttps(*https);
        world = std::make_unique<platform::Platform>(sim->platform());
        dlg = std::make_unique<CTovixDlg>(*world, dataFolder());
        auto service = std::make_unique<ui::AnsweringPromptService>(app::IDCANCEL);
        prompts = service.get();
        dlg->SetPromptService(std::move(service));
        dlg->show();
        QTRY_VERIFY(dlg->FirstPageShown());
        QTRY_VERIFY(!dlg->state().m_bBusy);
        dlg->ApplyLanguage(nLanguage, 1);
        // A recognised QELVO at firmware 1.1.
        auto& s = dlg->state();
        s.m_nProductId = 0x4D10;
        s.m_bRecognized = 1;
        s.m_data.m_nProductId = 0x4D10;
        s.m_data.m_nFwMajor = 1;
        s.m_data.m_nFwMinor = 1;
        s.m_data.m_strDeviceName = "QELVO";
    }
    // The recognised unit on USB, as recognition left it; an update makes it run 1.2 (the files here name no
    // version, so the unit must come back with another than it ran).
    std::shared_ptr<sim::SimDfuUnit> plugUnit() {
        auto unit = sim::plugApplicationUnit(*sim, dlg->programSettings().makerVendorId, 0x4D10, 1, 1);
        sim::SimDfuUpdatePlan plan = unit->updatePlan();
        plan.newFirmware = std::array<std::uint8_t, 4>{12, 0, 0, 0};
        unit->setUpdatePlan(plan);
        dlg->state().m_nUsbProductId = 0x4D10;
        dlg->state().m_data.m_strAddressDisplay = test::RecordedDfuAddress({unit});
        return unit;
    }
    // The recognised device is product: the DFU unit 0x4D10 at 1.1, the camera 0x3020 at 1.2, the HID headset
    // 0x5530 (whose thread checks the file before it looks for the device).
    void recognise(int product) {
        auto& s = dlg->state();
        s.m_nProductId = product;
        s.m_data.m_nProductId = product;
        if (product == 0x4D10) {
            plugUnit();
        } else if (product == 0x3020) {
            const auto camera = sim::plugCamera(*sim, dlg->programSettings().makerVendorId, std::nullopt);
            s.m_data.m_strAddressDisplay = test::RecordedDfuAddress({camera});
            s.m_nUsbProductId = 0x3020;
            s.m_data.m_nFwMajor = 1;
            s.m_data.m_nFwMinor = 2;
        } else {
            s.m_nUsbProductId = product;
        }
    }
    std::filesystem::path hostileFile(int product, const std::string& kind) {
        const auto path = dir->path() / "picked" / (kind + ".img");
        std::filesystem::create_directories(path.parent_path());
        if (kind == "fifo") {
            if (::mkfifo(path.c_str(), 0600) != 0) QTest::qFail("no FIFO", __FILE__, __LINE__);
        } else if (kind == "zero") {
            std::filesystem::create_symlink("/dev/zero", path);
        } else if (kind == "folder") {
            std::filesystem::create_directory(path);
        } else if (kind == "sparse") {
            test::writeBytes(path, test::taggedDfuFile(product, product));
            std::filesystem::resize_file(path, std::uintmax_t{1} << 30);
        } else {
            // Two entries, the second a part of the first, in both tables.
            test::ContainerDef layout;
            layout.modelId = product;
            const std::vector<std::uint8_t> image(1000, 0x5A);
            layout.images = {{0, 0, image, {}}, {0, 1, image, {}}};
            auto bytes = test::buildContainer(layout);
            const auto dataAt = static_cast<std::int32_t>(36 + 344 * 2);
            const auto digest = support::MD5Of(image.data() + 1, 999);
            const std::pair<std::size_t, std::size_t> entries[] = {{test::containerItemAt(1), 16},
                                                                   {test::containerBlockAt(2, 1), 296}};
            for (const auto& [at, digestAt] : entries) {
                test::putInt32(bytes, at + 8, dataAt + 1);
                test::putInt32(bytes, at + 12, 999);
                std::copy(digest.begin(), digest.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at + digestAt));
            }
            bytes.resize(dataAt + 1000);
            if (kind == "truncated") {
                layout.images = {{0, 0, image, {}}};
                bytes = test::buildContainer(layout);
                bytes.resize(bytes.size() - 10);
            }
            test::writeBytes(path, bytes);
        }
        return path;
    }
    static std::vector<std::string> folderListing(const std::filesystem::path& folder) {
        std::vector<std::string> names;
        std::error_code ignored;
        for (const auto& e : std::filesystem::directory_iterator(folder, ignored)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    void list(const std::string& text) { server->script("/zarnvessil/Firmware", {200, text, {}, true, {}, {}}); }
    void enterPage() {
        dlg->GoToPage(app::kFirmwareUpdatePage);
        QVERIFY(dlg->state().m_bBusy);
        QVERIFY(page().CheckServerPending());
        QTRY_VERIFY(!dlg->state().m_bBusy);
    }
    QString line() { return page().m_stcLatestVersion.text(); }
    ui::CDrawnButton* action() { return dlg->Button(ui::IDC_ACTION); }
    int listRequests() {
        int n = 0;
        for (const auto& r : server->requests()) n += r.starts_with("GET /zarnvessil/Firmware ") ? 1 : 0;
        return n;
    }
    QImage shoot(const QString& name) {
        QCoreApplication::processEvents();
        const QImage shot = test::saveScreenshot(*dlg, name);
        for (QWidget* w :
             std::initializer_list<QWidget*>{&page().m_stcFirmwareToUpdate, &page().m_edtFirmwarePath,
                                             &page().m_btnBrowse, &page().m_stcLatestVersion, &page().m_btnDownload})
            if (!test::isPainted(shot, *dlg, *w))
                QTest::qFail(qPrintable(name + ": " + w->objectName()), __FILE__, __LINE__);
        return shot;
    }

  private slots:
    void initTestCase() { QVERIFY(test::MakeDefaultHostCertificates(certificateDir.path(), certificates)); }
    void init() {
        dir = std::make_unique<test::TempDir>();
        server = std::make_unique<sim::HttpsTestServer>(certificates);
        QVERIFY(server->start());
    }
    void cleanup() {
        dlg.reset();
        support::JoinLateThreads();  // as main() does, before the platform goes
        world.reset();
        https.reset();
        sim.reset();
        server.reset();
        dir.reset();
    }

    // The voice-prompt instructions break their lines themselves: in every language each of their lines fits the
    // text's width, so that none is wrapped again around its own line break.
    void theInstructionsKeepTheirOwnLineBreaksInEveryLanguage() {
        list(kTwoLanguages);
        start();
        enterPage();
        QLabel& instruction = page().m_stcInstruction;
        QStringList tooLong;
        for (int language = 0; language < text::kLanguageCount; ++language) {
            dlg->ApplyLanguage(language, 0);  // re-labelled only
            QCoreApplication::processEvents();
            QCOMPARE(instruction.text(), QString::fromStdString(text::GetTextVoicePromptSteps(language)));
            const QFontMetrics fm(instruction.font());
            const int room = instruction.contentsRect().width();
            const QStringList lines = instruction.text().split(QLatin1Char('\n'));
            if (int(lines.size()) * fm.lineSpacing() > instruction.contentsRect().height())
                tooLong << QStringLiteral("[%1] %2 lines need %3 px of %4")
                               .arg(language)
                               .arg(lines.size())
                               .arg(int(lines.size()) * fm.lineSpacing())
                               .arg(instruction.contentsRect().height());
            for (const QString& line : lines)
                if (fm.horizontalAdvance(line) > room)
                    tooLong << QStringLiteral("[%1] \"%2\" needs %3 px of %4")
                                   .arg(language)
                                   .arg(line)
                                   .arg(fm.horizontalAdvance(line))
                                   .arg(room);
        }
        QVERIFY2(tooLong.isEmpty(), qPrintable(tooLong.join(QLatin1Char('\n'))));
    }

    void withoutTheServerThePageSaysSoAndOffersOnlyBrowse_data() {
        QTest::addColumn<int>("language");
        for (const auto& l : test::kScreenshotLanguages)
            if (l.language != 8) QTest::newRow(l.tag) << l.language;
    }
    void withoutTheServerThePageSaysSoAndOffersOnlyBrowse() {
        QFETCH(int, language);
        start(language);
        enterPage();
        QCOMPARE(line(), QString::fromStdString(text::GetTextCannotConnectToServer(language)));
        QCOMPARE(page().m_stcLatestVersion.palette().color(QPalette::WindowText), QColor(255, 112, 0));
        QVERIFY(!page().m_btnDownload.isEnabled());
        QVERIFY(page().m_btnBrowse.isEnabled());
        QVERIFY(!page().m_cmbVoicePromptLanguage.isVisible());
        QVERIFY(!page().m_stcInstruction.isVisible());
        QVERIFY(!action()->isEnabled());
        QVERIFY(prompts->Prompts().empty());
        const char* tag = language == 0 ? "en" : language == 2 ? "de" : "ja";
        shoot(QStringLiteral("firmware-update-no-server-%1").arg(tag));
    }

    // Until the server has answered, the page shows no failure: the line is empty before the check starts and while
    // the answer comes in, and then shows what the server offers.
    void whileTheServerIsAskedThePageShowsNoFailure() {
        server->script("/zarnvessil/Firmware", {200, kTwoLanguages, {}, true, {}, {}, std::chrono::milliseconds(5)});
        start();
        dlg->GoToPage(app::kFirmwareUpdatePage);
        QVERIFY(page().CheckServerPending());
        QCOMPARE(line(), QString());
        QTRY_VERIFY(!page().CheckServerPending());
        QVERIFY(page().ServerCheck().working());
        QCOMPARE(line(), QString());
        QTRY_VERIFY(!dlg->state().m_bBusy);
        QCOMPARE(line(), QStringLiteral("Latest Version: v1.2"));
    }

    // The server answers, but its list names only other products: the page says that, not that it found no server.
    void aListWithoutTheDeviceSaysTheServerHasNoFirmwareForIt() {
        list("OTHER:v1.2:English:fw/OTHER_en.img\n");
        start(2);
        enterPage();
        QCOMPARE(line(), QString::fromStdString(text::GetTextNoFirmwareForDeviceOnServer(2)));
        QVERIFY(!page().m_btnDownload.isEnabled());
        QVERIFY(page().m_btnBrowse.isEnabled());
    }

    void newerFirmwareIsOfferedWithItsLanguages_data() { withoutTheServerThePageSaysSoAndOffersOnlyBrowse_data(); }
    void newerFirmwareIsOfferedWithItsLanguages() {
        QFETCH(int, language);
        list(kTwoLanguages);
        start(language);
        const QRect downloadAlone = ui::dluRect(234, 33, 68, 12);
        enterPage();
        // The notice came and was declined.
        QCOMPARE(int(prompts->Prompts().size()), 1);
        QCOMPARE(prompts->Prompts()[0].className, QStringLiteral("zt::ui::CDialogNewUpdateFound"));
        QCOMPARE(line(), QString::fromStdString(text::GetTextLatestVersion(language) + ": v1.2"));
        QCOMPARE(page().m_stcLatestVersion.palette().color(QPalette::WindowText), QColor(Qt::black));
        QVERIFY(page().m_cmbVoicePromptLanguage.isVisible());
        QVERIFY(page().m_stcInstruction.isVisible());
        QCOMPARE(page().m_cmbVoicePromptLanguage.count(), 2);
        // German UI: the German voice prompts; otherwise the first line's.
        QCOMPARE(page().m_cmbVoicePromptLanguage.currentIndex(), language == 2 ? 1 : 0);
        QVERIFY(page().m_btnDownload.isEnabled());
        QCOMPARE(page().m_btnDownload.geometry().top(), downloadAlone.top() + ui::dluRect(0, 0, 0, 13).height());
        const char* tag = language == 0 ? "en" : language == 2 ? "de" : "ja";
        shoot(QStringLiteral("firmware-update-offered-%1").arg(tag));
    }

    void oneLanguageNamesTheFileAndKeepsDownloadBesideTheLine() {
        list("QELVO:v1.2:fw/QELVO.img\nQELVO:3\n");
        start();
        prompts->Answer(app::IDCANCEL);
        enterPage();
        QCOMPARE(line(), QStringLiteral("Latest Version: v1.2.3 (fw/QELVO.img)"));
        QVERIFY(!page().m_cmbVoicePromptLanguage.isVisible());
        // Centred on the (hidden) language list, which is as high as the button.
        QCOMPARE(page().m_btnDownload.geometry().top(), ui::dluRect(235, 33, 67, 12).top());
    }

    void anAcceptedOfferDownloadsThenStartsTheUpdate_data() { withoutTheServerThePageSaysSoAndOffersOnlyBrowse_data(); }
    void anAcceptedOfferDownloadsThenStartsTheUpdate() {
        QFETCH(int, language);
        const auto firmware = test::taggedDfuFile(0x4D10, 0x4D10);
        const std::string body(firmware.begin(), firmware.end());
        // The body comes slowly, so that the page can be seen while it downloads.
        sim::ScriptedAnswer slow{200, body, {}, true, {}, {}};
        slow.trickleEvery = std::chrono::milliseconds(0);
        server->script("/zarnvessil/fw/QELVO_en.img", slow);
        server->script("/zarnvessil/fw/QELVO_de.img", slow);
        list(kTwoLanguages);
        start(language);
        const auto unit = plugUnit();
        std::vector<app::SaveFileRequest> asked;
        page().m_askSavePath = [&](const app::SaveFileRequest& r) {
            asked.push_back(r);
            return std::optional(r.initialFolder + r.defaultName);
        };
        prompts->Answer(app::IDOK);
        dlg->GoToPage(app::kFirmwareUpdatePage);
        QTRY_VERIFY(page().DownloadLatestPending());
        QCOMPARE(int(asked.size()), 1);
        const std::string file = language == 2 ? "QELVO_de.img" : "QELVO_en.img";
        QCOMPARE(asked[0].defaultName, file);
        QCOMPARE(asked[0].initialFolder, (dataFolder() / "").string());
        // The save dialog's filter, in the window's language and as Browse's.
        QCOMPARE(asked[0].filterDescription, text::GetTextFirmwareFiles(language));
        QCOMPARE(asked[0].filterPattern, std::string("*.img *.IMG *.dfu *.DFU"));
        QVERIFY(dlg->state().m_bBusy);
        const char* tag = language == 0 ? "en" : language == 2 ? "de" : "ja";
        shoot(QStringLiteral("firmware-update-downloading-%1").arg(tag));
        QCOMPARE(QString::fromStdString(dlg->GetStatusText()),
                 QString::fromStdString(text::GetStatusInProgress(3, 0, language) + " " +
                                        text::GetTextAboutToDownloadLatest(language)));
        // ACTION ran after the download: the dispatcher took the DFU-library path, the unit took the firmware and
        // came back, and recognition found it again and showed the page anew.
        QTRY_VERIFY_WITH_TIMEOUT(unit->updateSteps().size() == 3, 20000);
        QCOMPARE(unit->downloaded(), firmware);
        QTRY_VERIFY_WITH_TIMEOUT(!page().UpdateTimerActive(app::IDT_UPDATE_PROGRESS), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->state().m_bBusy && dlg->state().m_nPage == app::kFirmwareUpdatePage, 20000);
        QCOMPARE(support::readWholeFile(dataFolder() / file).value_or(""), body);
        // The success box of the product came first.
        bool advised = false;
        for (const auto& p : prompts->Prompts())
            advised = advised || p.text == QString::fromStdString(text::GetTextClearPairingAdvice(language));
        QVERIFY(advised);
    }

    void aFailedDownloadDoesNotStartTheUpdate() {
        server->script("/zarnvessil/fw/QELVO_en.img", {404, "", {}, true, {}, {}});
        list(kTwoLanguages);
        start();
        page().m_askSavePath = [&](const app::SaveFileRequest& r) {
            return std::optional(r.initialFolder + r.defaultName);
        };
        prompts->Answer(app::IDOK);
        dlg->GoToPage(app::kFirmwareUpdatePage);
        QTRY_VERIFY(page().DownloadLatestPending());
        QTRY_VERIFY(!dlg->state().m_bBusy);
        QTRY_COMPARE(QString::fromStdString(dlg->GetStatusText()),
                     QStringLiteral("Failed to download latest firmware. Cannot connect to the server"));
        QTest::qWait(50);
        QCOMPARE(page().m_status.Snapshot().m_nState, int(firmware::kStateIdle));
        QVERIFY(page().m_edtFirmwarePath.text().isEmpty());
        QVERIFY(!std::filesystem::exists(dataFolder() / "QELVO_en.img"));
        QVERIFY(!action()->isEnabled());
    }

    void browseTakesAFileAndActionChecksIt() {
        start();
        enterPage();
        const auto chosen = dir->path() / "picked" / "other.img";
        std::filesystem::create_directories(chosen.parent_path());
        QVERIFY(support::writeFileAtomically(chosen, "not a container"));
        std::vector<app::SaveFileRequest> asked;
        page().m_askOpenPath = [&](const app::SaveFileRequest& r) {
            asked.push_back(r);
            return std::optional(chosen.string());
        };
        page().m_btnBrowse.click();
        QCOMPARE(int(asked.size()), 1);
        QCOMPARE(asked[0].initialFolder, (dataFolder() / "").string());
        QCOMPARE(asked[0].filterDescription + " (" + asked[0].filterPattern + ")",
                 std::string("Firmware Files (*.img *.IMG *.dfu *.DFU)"));
        QCOMPARE(page().m_edtFirmwarePath.text(), QString::fromStdString(chosen.string()));
        QCOMPARE(QString::fromStdString(dlg->GetStatusText()), QStringLiteral("Press the [UPDATE] button"));
        QVERIFY(action()->isEnabled());
        // Without the unit on USB the dispatcher gives up at once: the wrong-device box, then the welcome page.
        dlg->OnCommand(ui::IDC_ACTION);
        QVERIFY(dlg->state().m_bBusy);
        QTRY_VERIFY(!dlg->state().m_bBusy);
        QCOMPARE(QString::fromStdString(dlg->GetStatusText()),
                 QStringLiteral("Failed to update firmware. Not the recognized device[9][2]o"));
        QCOMPARE(prompts->Prompts().back().text,
                 QString::fromStdString(text::GetTextWrongDeviceConnected(0)));
        QCOMPARE(int(dlg->state().m_nPage), int(app::kWelcomePage));
        QVERIFY(!page().UpdateTimerActive(app::IDT_UPDATE_PROGRESS));
        // The next Browse starts where the last one ended.
        page().m_btnBrowse.click();
        QCOMPARE(asked[1].initialFolder, chosen.parent_path().string() + "/");
    }

    // The server's firmware for a DFU unit is a DFU file, saved in the data folder under its own name. Download's
    // save dialog offers that name under a filter it matches, and Browse's open dialog, which starts in the data
    // folder, lists it beside the containers (the containers' pattern first).
    void theFileDialogsShowTheDfuFileTheProgramSaved() {
        list("QELVO:v4.4:fw/QELVO_v4.4.dfu\nQELVO:3\n");
        start();
        prompts->Answer(app::IDCANCEL);
        enterPage();
        std::filesystem::create_directories(dataFolder());
        for (const char* name : {"QELVO_v4.4.dfu", "QELVO_v1.1.img", "notes.txt"})
            QVERIFY(support::writeFileAtomically(dataFolder() / name, "firmware"));
        std::vector<std::pair<app::SaveFileRequest, bool>> asked;  // the request, and whether it was a save
        page().m_askSavePath = [&](const app::SaveFileRequest& r) {
            asked.emplace_back(r, true);
            return std::optional<std::string>();
        };
        page().m_askOpenPath = [&](const app::SaveFileRequest& r) {
            asked.emplace_back(r, false);
            return std::optional<std::string>();
        };
        page().m_btnDownload.click();
        QTRY_VERIFY(!dlg->state().m_bBusy);
        page().m_btnBrowse.click();
        QCOMPARE(int(asked.size()), 2);
        QCOMPARE(asked[0].first.defaultName, std::string("QELVO_v4.4.dfu"));
        for (const auto& [request, save] : asked) {
            QCOMPARE(request.initialFolder, (dataFolder() / "").string());
            QCOMPARE(request.filterDescription, text::GetTextFirmwareFiles(0));
            QVERIFY2(request.filterPattern.starts_with("*.img "), request.filterPattern.c_str());
            auto dialog = ui::MakeFileDialog(dlg.get(), request, save);
            dialog->setOption(QFileDialog::DontUseNativeDialog);
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
            auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
            QVERIFY(tree);
            QTRY_VERIFY(tree->model()->rowCount(tree->rootIndex()) > 0);
            QTest::qWait(50);
            QStringList shown;
            for (int row = 0; row < tree->model()->rowCount(tree->rootIndex()); ++row) {
                const QModelIndex item = tree->model()->index(row, 0, tree->rootIndex());
                if (item.flags() & Qt::ItemIsEnabled) shown << item.data().toString();
            }
            shown.sort();
            QCOMPARE(shown, (QStringList{QStringLiteral("QELVO_v1.1.img"), QStringLiteral("QELVO_v4.4.dfu")}));
            test::saveScreenshot(*dialog, save ? QStringLiteral("file-dialog-save-dfu")
                                               : QStringLiteral("file-dialog-browse-dfu"));
            dialog->close();
        }
    }

    // Files chosen with Browse that are no firmware file, or a broken or hostile container, through ACTION on a
    // product of each path: each is refused at once with its path's text while the window goes on working, and
    // leaves nothing behind in the data folder.
    void hostileFilesAreRefusedAtOnce_data() {
        QTest::addColumn<int>("product");
        QTest::addColumn<QString>("kind");
        for (const int product : {0x4D10, 0x5530, 0x3020})
            for (const char* kind : {"fifo", "zero", "folder", "sparse", "overlapping", "truncated"})
                QTest::addRow("%04X %s", product, kind) << product << QString(kind);
    }
    void hostileFilesAreRefusedAtOnce() {
        QFETCH(int, product);
        QFETCH(QString, kind);
        start();
        recognise(product);
        enterPage();
        const auto path = hostileFile(product, kind.toStdString());
        page().m_askOpenPath = [&](const app::SaveFileRequest&) { return std::optional(path.string()); };
        page().m_btnBrowse.click();
        QVERIFY(action()->isEnabled());
        const auto before = folderListing(dataFolder());
        dlg->OnCommand(ui::IDC_ACTION);
        // A FIFO or an endless device read would hold the check for good.
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->state().m_bBusy, 3000);
        const std::string expected = product == 0x4D10 ? "Failed to update firmware. Cannot get status[9][5]"
                                                       : "Failed to update firmware. Firmware corrupted";
        QCOMPARE(dlg->GetStatusText(), expected);
        QVERIFY(folderListing(dataFolder()) == before);
    }

    // From the press of UPDATE the page says that the update runs and shows its bar, which never reaches the end
    // before the unit is back with its firmware (and never shows what an earlier operation left in it).
    void aDfuUpdateShowsItsProgressFromThePress() {
        start();
        dlg->state().m_nProgress = 100;  // recognition's bar, full
        dlg->RefreshControls();
        enterPage();
        plugUnit();
        const auto path = dir->path() / "picked" / "update.dfu";
        std::filesystem::create_directories(path.parent_path());
        test::writeBytes(path, test::taggedDfuFile(0x4D10, 0x4D10, 16384));
        page().m_askOpenPath = [&](const app::SaveFileRequest&) { return std::optional(path.string()); };
        page().m_btnBrowse.click();
        auto* bar = dlg->findChild<QProgressBar*>();
        QVERIFY(bar);
        std::vector<std::pair<int, bool>> seen;  // bar, record done
        QTimer sampler;
        QObject::connect(&sampler, &QTimer::timeout, [&] {
            if (bar->isVisible()) seen.emplace_back(bar->value(), page().m_status.Snapshot().m_bDone != 0);
        });
        sampler.start(5);
        dlg->OnCommand(ui::IDC_ACTION);
        QVERIFY(bar->isVisible());
        QVERIFY2(bar->value() < 100, qPrintable(QString::number(bar->value())));
        QVERIFY(QString::fromStdString(dlg->GetStatusText()).startsWith("On updating firmware."));
        test::saveScreenshot(*dlg, QStringLiteral("firmware-update-dfu-started"));
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->state().m_bBusy && dlg->state().m_nPage == app::kFirmwareUpdatePage, 20000);
        sampler.stop();
        QVERIFY(!seen.empty());
        for (const auto& [value, done] : seen)
            if (!done) QVERIFY2(value < 100, "the bar was full before the update was done");
    }

    // The camera's container is read and digested away from the window's thread: timers keep firing meanwhile,
    // and the files it extracted are gone once the update has failed.
    void theWindowKeepsWorkingWhileTheCamerasContainerIsChecked() {
        start();
        recognise(0x3020);
        enterPage();
        test::ContainerDef layout;
        layout.modelId = 0x3020;
        layout.images = {{0, 0, std::vector<std::uint8_t>(48 << 20, 0x11), {}}, {0, 1, {1, 2, 3}, {}}};
        const auto path = dir->path() / "large.img";
        test::writeBytes(path, test::buildContainer(layout));
        page().m_askOpenPath = [&](const app::SaveFileRequest&) { return std::optional(path.string()); };
        page().m_btnBrowse.click();
        int turns = 0;
        QTimer counter;
        QObject::connect(&counter, &QTimer::timeout, [&] { ++turns; });
        counter.start(1);
        const std::string failed = "Failed to update firmware. Cannot get status";
        dlg->OnCommand(ui::IDC_ACTION);
        // The window's thread is back in its loop at once; the outcome of the check comes later.
        QVERIFY(dlg->state().m_bBusy);
        QVERIFY(dlg->GetStatusText() != failed);
        // Splitting 48 MiB takes seconds under a sanitizer on a busy machine.
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->state().m_bBusy, 120000);
        counter.stop();
        QVERIFY2(turns > 0, "no event was handled while the container was checked");
        // The first item is no DFU file: the update fails after the extraction, which is then undone.
        QCOMPARE(dlg->GetStatusText(), failed);
        QVERIFY(!std::filesystem::exists(dataFolder() / app::kJorvaDfuFileName));
        QVERIFY(!std::filesystem::exists(dataFolder() / app::kJorvaImageFileName));
    }

    // A server that trickles its firmware list keeps the page busy, but closing the window ends the check.
    void theWindowClosesWhileTheServerCheckRuns() {
        sim::ScriptedAnswer trickle{200, std::string(100000, 'x'), {}, true, {}, {}};
        trickle.trickleEvery = std::chrono::milliseconds(200);
        server->script("/zarnvessil/Firmware", trickle);
        start();
        dlg->GoToPage(app::kFirmwareUpdatePage);
        QTRY_VERIFY(page().ServerCheck().working());
        QVERIFY(dlg->state().m_bBusy);
        QVERIFY(dlg->close());
        QVERIFY(!dlg->isVisible());
        QVERIFY(!page().ServerCheck().working());
    }

    void theLanguageSwitchRunsTheCheckAgainWithoutANotice() {
        list(kTwoLanguages);
        start();
        enterPage();
        QCOMPARE(int(prompts->Prompts().size()), 1);
        QCOMPARE(listRequests(), 1);
        dlg->ApplyLanguage(2, 1);
        QVERIFY(page().CheckServerPending());
        QCOMPARE(page().m_cmbVoicePromptLanguage.count(), 0);
        QTRY_COMPARE(listRequests(), 2);
        QTRY_VERIFY(!dlg->state().m_bBusy);
        QCOMPARE(int(prompts->Prompts().size()), 1);
        QCOMPARE(page().m_cmbVoicePromptLanguage.itemText(0), QStringLiteral("Englisch"));
        QCOMPARE(page().m_cmbVoicePromptLanguage.currentIndex(), 1);
        // Without the apply flag the page is only re-labelled.
        dlg->ApplyLanguage(0, 0);
        QVERIFY(!page().CheckServerPending());
        QCOMPARE(page().m_cmbVoicePromptLanguage.itemText(0), QStringLiteral("English"));
        QCOMPARE(page().m_cmbVoicePromptLanguage.currentIndex(), 1);
    }

  public:
    // A recognised HID product on the page, its container in the path field, UPDATE pressed.
    void updateHidProduct(int productId, const std::string& container) {
        std::filesystem::create_directories(dataFolder());
        auto& s = dlg->state();
        s.m_nProductId = productId;
        s.m_nUsbProductId = productId;
        s.m_data.m_nProductId = productId;
        QVERIFY(link::FindRecognisableHidDevice(s, sim->bus(), dlg->programSettings().makerVendorId));
        s.m_nProductId = productId;
        enterPage();
        page().m_edtFirmwarePath.setText(QString::fromStdString(container));
        page().StartUpdate();
    }
    std::string writeContainer(const test::ContainerDef& layout) {
        const auto path = dir->path() / "update.img";
        const auto bytes = test::buildContainer(layout);
        if (!support::writeFileAtomically(path, std::string(bytes.begin(), bytes.end()))) return {};
        return path.string();
    }

  private slots:
    void theCanUnitsUpdateShowsItsProgressWhileTheLoaderRuns_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("en") << 0;
        QTest::newRow("de") << 2;
    }
    void theCanUnitsUpdateShowsItsProgressWhileTheLoaderRuns() {
        QFETCH(int, language);
        start(language);
        const auto unit = sim::plugCanUnit(*sim, dlg->programSettings().makerVendorId, dir->path());
        unit.setLoaderBehaviour("hang");
        page().Session().canLoader = {sim::kCanBridgeVendorId, sim::kCanBridgeProductId, ZT_FAKE_FLASH_LOADER, 600};
        updateHidProduct(0x5345, writeContainer({"ZT TEST CONTAINER", 0x5345,
                                                 {{0, 1, std::vector<std::uint8_t>(3000, 1), {}},
                                                  {1, 0, std::vector<std::uint8_t>(900, 2), {}}}}));
        // The loader is under way and the bar moves.
        QTRY_VERIFY2_WITH_TIMEOUT(!unit.loaderArguments().empty(), dlg->state().m_strStatus[0].c_str(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(dlg->state().m_nProgress >= 3, 20000);
        QVERIFY(dlg->state().m_bBusy);
        test::saveScreenshot(*dlg, QStringLiteral("firmware-update-can-unit-progress-%1").arg(language ? "de" : "en"));
        // The window's end stops the thread and kills the loader.
    }

    void aCameraHeadsetsUpdateEndsWithItsResult_data() { theCanUnitsUpdateShowsItsProgressWhileTheLoaderRuns_data(); }
    void aCameraHeadsetsUpdateEndsWithItsResult() {
        QFETCH(int, language);
        start(language);
        const std::uint16_t vendor = dlg->programSettings().makerVendorId;
        const auto headset = sim::addSimulatedProduct(sim->bus(), 0x5570, vendor);
        const auto camera = sim::plugCamera(*sim, *headset.main,
                                            {dir->path() / "card", "MISC/version.conf", "1.0",
                                             "AmbaSysFW_JexavoUzamel.bin", "2.0"});
        test::ContainerImage image{3, 3, std::vector<std::uint8_t>(2000, 3), {}};
        image.version = {2, 0, 0, 0, 0};
        updateHidProduct(0x5570, writeContainer({"ZT TEST CONTAINER", 0x5570,
                                                 {{0, 1, std::vector<std::uint8_t>(1500, 1), {}},
                                                  {2, 2, std::vector<std::uint8_t>(100, 2), {}}, image}}));
        QTRY_VERIFY_WITH_TIMEOUT(!page().UpdateTimerActive(app::IDT_UPDATE_PROGRESS), 60000);
        QCOMPARE(camera->flashes(), 1);
        QCOMPARE(QString::fromStdString(dlg->state().m_strStatus[static_cast<std::size_t>(language)]),
                 QString::fromStdString(text::GetStatusSuccess(app::kFirmwareUpdatePage, 0x5570, language)));
        test::saveScreenshot(*dlg, QStringLiteral("firmware-update-camera-done-%1").arg(language ? "de" : "en"));
    }
};

ZT_WINDOW_TEST(TestFirmwareUpdatePage)
#include "tst_firmware_update_page.moc"
