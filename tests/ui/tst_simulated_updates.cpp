// The simulation as the program builds it (ZARN_TESSIVAR_SIMULATE), on a virtual clock: for one product of every
// update path, the welcome page's picture and NEXT recognise the simulated device, UPDATE with the firmware file
// the program writes for it (--write-sim-container, picked with Browse) ends in success and recognition then shows
// the new version;
// for a HID headset, a unit of the chip vendor's DFU family and the camera 0x3020 the firmware page's server check
// offers the simulated server's newer firmware, its download and UPDATE end in success, and RESTORE brings back the
// version the device ran before; the camera takes each image from its drive when it restarts, and the camera's
// download is held to the server's offer after the page was left and entered again. Speed-dial numbers
// that the user of an Airoha headset saved before such an update are in its backup and come back whole with
// RESTORE. Screenshots in English and German. An update runs on while the close question is open, and the question
// goes when it ends; the question leaves the update's instruction in sight. The offer, declined, comes again over
// the update page's own controls when the page is entered from the settings page, and over none of a failed
// restore's progress when it is entered from the restore page.
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <functional>
#include <optional>

#include "app/simulated_firmware.h"
#include "app/simulation.h"
#include "core/app/update_session.h"
#include "core/device/product_catalogue.h"
#include "core/support/program_settings.h"
#include "core/support/thread.h"
#include "core/text/firmware_texts.h"
#include "core/text/general_texts.h"
#include "core/text/localized.h"
#include "core/text/main_window_texts.h"
#include "core/text/status_texts.h"
#include "core/text/vocabulary.h"
#include "core/window/pages.h"
#include "tests/support/dfu_files.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/modal_prompts.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/window_test.h"
#include "ui/dialogs/dialog_message_box.h"
#include "ui/dialogs/dialog_new_update_found.h"
#include "ui/dialogs/prompt_service.h"
#include "ui/pages/dialog_device_setting_speed_dial.h"
#include "ui/pages/dialog_firmware_restore.h"
#include "ui/pages/dialog_firmware_update.h"
#include "ui/support/placement.h"
#include "ui/tovix_dlg.h"

using namespace zt;

namespace {

// Answers every prompt at once, except the question a close during an update asks: that one stays open as a
// modal box does, the window's events handled in its own loop, until the update's bar has moved on from where it
// stood as the box opened (or for a long while when it never does). Then it is answered with OK.
class CloseQuestionHeldOpen final : public ui::IPromptService {
  public:
    explicit CloseQuestionHeldOpen(std::function<int()> progress) : progress_(std::move(progress)) {}
    int Run(ui::CPromptDialog& dialog) override {
        dialog.setResult(0);
        dialog.InitDialog();
        if (dialog.PromptText() == QString::fromStdString(text::GetTextWaitBeforeClosing(0))) {
            ++held;
            const int opened = progress_();
            QElapsedTimer open;
            open.start();
            while (progress_() <= opened && open.elapsed() < 15000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            movedWhileOpen = progress_() > opened;
        }
        dialog.OnCommand(app::IDOK);
        return dialog.result();
    }
    int held = 0;
    bool movedWhileOpen = false;

  private:
    std::function<int()> progress_;
};

// Sees the window's boxes open and notes the first moment at which the close question and an instruction of the
// running operation (a box of the window that is not modal) are open together: where each stands, which of them
// opened last, and a picture of the screen then. It watches from the application's event filters, made before the
// window's own, so that it sees a box open after the window has placed it.
class CloseQuestionBesideInstruction final : public QObject {
  public:
    struct Boxes {
        ui::CDialogMessageBox* question = nullptr;
        ui::CDialogMessageBox* instruction = nullptr;
    };
    struct Together {
        QRect instruction, question;
        QString instructionText;
        bool questionLast = false;
        QPixmap screen;
    };

    explicit CloseQuestionBesideInstruction(std::function<QWidget*()> window) : window_(std::move(window)) {
        qApp->installEventFilter(this);
    }
    ~CloseQuestionBesideInstruction() override { qApp->removeEventFilter(this); }

    static Boxes OpenBoxes(QWidget& window) {
        Boxes open;
        for (ui::CDialogMessageBox* box : window.findChildren<ui::CDialogMessageBox*>(Qt::FindDirectChildrenOnly)) {
            if (!box->isVisible()) continue;
            if (box->PromptText() == test::q(text::GetTextWaitBeforeClosing(0))) open.question = box;
            else if (!box->isModal()) open.instruction = box;
        }
        return open;
    }

    std::optional<Together> together;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || together) return false;
        auto* shown = qobject_cast<ui::CDialogMessageBox*>(watched);
        QWidget* window = window_();
        if (!shown || !window || shown->parentWidget() != window) return false;
        const Boxes open = OpenBoxes(*window);
        if (!open.question || !open.instruction) return false;
        QPixmap screen(window->screen()->geometry().size());
        screen.fill(QColor(60, 70, 80));
        QPainter p(&screen);
        for (QWidget* w : {window, static_cast<QWidget*>(open.instruction), static_cast<QWidget*>(open.question)})
            p.drawPixmap(ui::ScreenRectOf(*w).topLeft(), w->grab());
        p.end();
        together = Together{ui::ScreenRectOf(*open.instruction), ui::ScreenRectOf(*open.question),
                            open.instruction->PromptText(), shown == open.question, screen};
        return false;
    }

  private:
    std::function<QWidget*()> window_;
};

}  // namespace

class TestSimulatedUpdates : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempDir> dir;
    std::unique_ptr<simulation::Simulation> simulation;
    std::unique_ptr<platform::Platform> world;
    std::unique_ptr<ui::CTovixDlg> dlg;
    ui::AnsweringPromptService* prompts = nullptr;
    // The devices' restarts and the program's waits pass on the simulation's clock, twenty times as fast as the
    // window's own timers.
    QTimer ticker;

    ui::CDialogFirmwareUpdate& updatePage() { return *dlg->m_dlgFirmwareUpdate; }
    ui::CDialogFirmwareRestore& restorePage() { return *dlg->m_dlgFirmwareRestore; }
    auto& state() { return dlg->state(); }
    std::filesystem::path dataFolder() const { return dir->path() / "data"; }
    QString statusLine() { return QString::fromStdString(dlg->GetStatusText()); }
    std::pair<int, int> recognisedVersion() { return {state().m_data.m_nFwMajor, state().m_data.m_nFwMinor}; }
    static std::pair<int, int> pairOf(sim::SimFirmware f) { return {f.major, f.minor}; }

    // The program's simulation of product at its newest firmware, recognised through the welcome page's picture and
    // NEXT, on the firmware update page with the server check ended; the offer of newer firmware answered with
    // offerAnswer.
    void start(std::uint16_t product, int language, int offerAnswer) {
        dir = std::make_unique<test::TempDir>();
        const std::uint16_t vendor = support::ProgramSettings::defaults().makerVendorId;
        simulation::SimulationOptions options;
        options.clock = sim::SimPlatform::ClockKind::Virtual;
        simulation = std::make_unique<simulation::Simulation>(
            sim::SimulatedDevice{product, sim::NewestFirmwareOf(product)}, vendor, options);
        world = std::make_unique<platform::Platform>(simulation->platform().platform());
        ticker.disconnect();
        QObject::connect(&ticker, &QTimer::timeout, [this] {
            simulation->platform().virtualClock()->advance(std::chrono::milliseconds(100));
        });
        ticker.start(5);
        // The program's settings as main() makes them for a simulation: the stand-in loader built with it.
        support::ProgramSettings settings = support::ProgramSettings::defaults();
        settings.canLoaderPath = ZT_FAKE_FLASH_LOADER;
        dlg = std::make_unique<ui::CTovixDlg>(*world, dataFolder(), settings);
        auto service = std::make_unique<ui::AnsweringPromptService>(offerAnswer);
        prompts = service.get();
        dlg->SetPromptService(std::move(service));
        // A download is stored in the data folder under the server's name.
        updatePage().m_askSavePath = [](const app::SaveFileRequest& r) {
            return std::optional(r.initialFolder + r.defaultName);
        };
        dlg->show();
        QTRY_VERIFY(dlg->FirstPageShown());
        QTRY_VERIFY(!state().m_bBusy);
        dlg->ApplyLanguage(language, 0);
        QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnStart")), Qt::LeftButton);
        QTest::mouseClick(dlg->Button(ui::IDC_NEXT), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(state().m_nPage.load(), app::kFirmwareUpdatePage, 20000);
        QCOMPARE(state().m_bRecognized, 1);
        QCOMPARE(recognisedVersion(), pairOf(simulation->device().firmware));
        // A declined offer leaves the page free once the server check has ended.
        if (offerAnswer != app::IDOK) QTRY_VERIFY_WITH_TIMEOUT(!state().m_bBusy, 20000);
    }

    QString success(int page, int language) {
        return QString::fromStdString(text::GetStatusSuccess(page, state().m_nUsbProductId, language));
    }
    // The update (or restore) that ACTION or the taken offer started has ended: the status line shows its outcome,
    // recognition has read the device again and the page is idle. The window is idle between the steps of an
    // operation as well (a download has ended, the update it posted has not begun), so being idle is no end.
    void waitForTheEnd(int page, int language = 0) {
        const auto outcomeShown = [&] {
            const QString failed = test::q(text::GetStatusFailure(page, state().m_nUsbProductId, language));
            return statusLine().startsWith(success(page, language)) || statusLine().startsWith(failed);
        };
        QTRY_VERIFY_WITH_TIMEOUT(outcomeShown() && !state().m_bBusy && state().m_nPage == page &&
                                     !updatePage().UpdateTimerActive(app::IDT_UPDATE_PROGRESS) &&
                                     !updatePage().DownloadLatestPending() && !restorePage().LoadPending(),
                                 40000);
    }
    // Browse picks file.
    void chooseUpdateFile(const std::filesystem::path& file) {
        updatePage().m_askOpenPath = [file](const app::SaveFileRequest&) { return std::optional(file.string()); };
        updatePage().m_btnBrowse.click();
    }
    // The program's update file of the simulated product at firmware, written as --write-sim-container writes it:
    // from what the program was asked to simulate.
    std::filesystem::path writeUpdateFile(std::uint16_t product, sim::SimFirmware firmware) {
        const auto file = dir->path() / simulation::UpdateFileName(product, firmware);
        std::string error;
        const sim::SimulatedDevice asked{product, sim::NewestFirmwareOf(product)};
        if (!simulation::WriteUpdateFile(asked, file, &error)) qWarning("%s", error.c_str());
        return file;
    }
    // Browse picks file and UPDATE runs to its end.
    void updateFrom(const std::filesystem::path& file) {
        chooseUpdateFile(file);
        QTest::mouseClick(dlg->Button(ui::IDC_ACTION), Qt::LeftButton);
        waitForTheEnd(app::kFirmwareUpdatePage);
    }
    // The image the camera 0x3020 flashes itself from, on its drive.
    std::filesystem::path cameraImageOnDrive() {
        const auto drives = simulation->platform().removableDrives().mountPoints();
        return drives.empty() ? std::filesystem::path() : drives.front() / app::kJorvaDriveImageName;
    }

  private slots:
    void cleanup() {
        ticker.stop();
        dlg.reset();
        support::JoinLateThreads();  // as main() does, before the platform goes
        world.reset();
        simulation.reset();
        dir.reset();
    }

    void anUpdateFromAFileRunsToTheNewVersion_data() {
        QTest::addColumn<int>("product");
        QTest::newRow("versioned") << 0x4210;
        QTest::newRow("plain, two interfaces") << 0x4310;
        QTest::newRow("two-module unit") << 0x5345;
        QTest::newRow("QCC") << 0x6900;
        QTest::newRow("QCC with Quov module") << 0x3150;
        QTest::newRow("Airoha chip and QCC") << 0x5553;
        QTest::newRow("Airoha") << 0x6800;
        QTest::newRow("Kuzmarl family") << 0x3132;
        QTest::newRow("Kuzmarl family with camera") << 0x3232;
        QTest::newRow("Airoha Quov module") << 0x3210;
        QTest::newRow("Quov module") << 0x3140;
        QTest::newRow("camera group with card") << 0x5570;
        QTest::newRow("download mode") << 0x5410;
        QTest::newRow("DFU mode, then DFU") << 0x6020;
        QTest::newRow("DFU") << 0x4D10;
        QTest::newRow("DFU, two modules") << 0x5310;
        QTest::newRow("DFU camera") << 0x3020;
    }
    void anUpdateFromAFileRunsToTheNewVersion() {
        QFETCH(int, product);
        const auto id = static_cast<std::uint16_t>(product);
        start(id, 0, app::IDCANCEL);
        const sim::SimFirmware newer = simulation::NextFirmware(simulation->device().firmware);
        const auto file = writeUpdateFile(id, newer);
        QVERIFY(std::filesystem::is_regular_file(file));
        updateFrom(file);
        QCOMPARE(statusLine(), success(app::kFirmwareUpdatePage, 0));
        QCOMPARE(recognisedVersion(), pairOf(newer));
    }

    // The camera 0x3020 takes the image on its drive when it restarts, as the camera does, and the image is gone
    // from the drive: a second update in the same run finds no image of the first under the name it copies to.
    void theCameraTakesItsImageAtItsRestart() {
        start(0x3020, 0, app::IDCANCEL);
        for (int round = 1; round <= 2; ++round) {
            const auto [major, minor] = recognisedVersion();
            const sim::SimFirmware newer = simulation::NextFirmware({major, minor});
            const auto file = dir->path() / simulation::UpdateFileName(0x3020, newer);
            test::writeBytes(file, simulation::BuildUpdateFile(0x3020, newer));
            updateFrom(file);
            QCOMPARE(statusLine(), success(app::kFirmwareUpdatePage, 0));
            QCOMPARE(recognisedVersion(), pairOf(newer));
            QVERIFY2(std::filesystem::is_regular_file(cameraImageOnDrive()), qPrintable(QString::number(round)));
        }
        simulation->parts().units.front()->restart(true);
        QVERIFY(!cameraImageOnDrive().empty());
        QVERIFY(!std::filesystem::exists(cameraImageOnDrive()));
    }

    // The window is asked to close as the update starts, during its first wait: the question stays open while the
    // update goes on under it, and once it is answered the update ends as it would have.
    void anUpdateRunsOnUnderTheCloseQuestion_data() {
        QTest::addColumn<int>("product");
        QTest::newRow("DFU") << 0x4D10;
        QTest::newRow("DFU mode, then DFU") << 0x6020;
        QTest::newRow("download mode") << 0x5410;
        QTest::newRow("camera") << 0x3020;
    }
    void anUpdateRunsOnUnderTheCloseQuestion() {
        QFETCH(int, product);
        const auto id = static_cast<std::uint16_t>(product);
        start(id, 0, app::IDCANCEL);
        auto service = std::make_unique<CloseQuestionHeldOpen>([this] { return state().m_nProgress.load(); });
        CloseQuestionHeldOpen& question = *service;
        dlg->SetPromptService(std::move(service));
        const sim::SimFirmware newer = simulation::NextFirmware(simulation->device().firmware);
        const auto file = writeUpdateFile(id, newer);
        QVERIFY(std::filesystem::is_regular_file(file));
        chooseUpdateFile(file);
        QTimer::singleShot(0, dlg.get(), [this] { dlg->close(); });
        QTest::mouseClick(dlg->Button(ui::IDC_ACTION), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(question.held, 1, 20000);
        QVERIFY2(question.movedWhileOpen, "the update stood still while the close question was open");
        waitForTheEnd(app::kFirmwareUpdatePage);
        QCOMPARE(statusLine(), success(app::kFirmwareUpdatePage, 0));
        QCOMPARE(recognisedVersion(), pairOf(newer));
        QVERIFY(dlg->isVisible());
    }

    // The close question asked during an update from a file goes by itself once the update has ended: the boxes
    // of the end (the pairing advice of 0x4D10) open alone and on top, and nothing is left to answer after them.
    // While the update runs the question stays open over it.
    void theCloseQuestionGoesWhenTheUpdateEnds() {
        start(0x4D10, 0, app::IDCANCEL);
        auto service = std::make_unique<test::ModalPromptsWithCloseQuestion>(state());
        test::ModalPromptsWithCloseQuestion& prompts = *service;
        dlg->SetPromptService(std::move(service));
        const sim::SimFirmware newer = simulation::NextFirmware(simulation->device().firmware);
        const auto file = writeUpdateFile(0x4D10, newer);
        chooseUpdateFile(file);
        QTimer::singleShot(0, dlg.get(), [this] { dlg->close(); });
        QTest::mouseClick(dlg->Button(ui::IDC_ACTION), Qt::LeftButton);
        waitForTheEnd(app::kFirmwareUpdatePage);
        QCOMPARE(prompts.asked, 1);
        QVERIFY2(prompts.movedWhileOpen, "the question did not stay open while the update ran");
        QVERIFY2(!prompts.stayedOnceFree, "the question was still open after the update had ended");
        QVERIFY(!prompts.QuestionShowing());
        const QString advice = test::q(text::GetTextClearPairingAdvice(0));
        const auto end = std::find_if(prompts.shown.begin(), prompts.shown.end(),
                                      [&](const auto& p) { return p.text == advice; });
        QVERIFY(end != prompts.shown.end());
        QVERIFY2(end->onTop && !end->questionShowing, "the pairing advice opened over the close question");
        QCOMPARE(statusLine(), success(app::kFirmwareUpdatePage, 0));
        QCOMPARE(recognisedVersion(), pairOf(newer));
        QVERIFY(dlg->isVisible());
    }

    // The close question and the update's instruction (press and hold the unit's buttons), both centred on the
    // window, open one beside the other whichever comes first: the instruction is in sight while the question is
    // open. The question goes below the instruction, or above it where the screen ends below.
    void theCloseQuestionLeavesTheUpdatesInstructionInSight_data() {
        QTest::addColumn<bool>("questionFirst");
        QTest::addColumn<bool>("windowLow");
        QTest::newRow("instruction first") << false << false;
        QTest::newRow("question first") << true << false;
        QTest::newRow("instruction first, the window low on the screen") << false << true;
    }
    void theCloseQuestionLeavesTheUpdatesInstructionInSight() {
        QFETCH(bool, questionFirst);
        QFETCH(bool, windowLow);
        const CloseQuestionBesideInstruction boxes([this] { return dlg.get(); });
        start(0x4D10, 0, app::IDCANCEL);
        auto service = std::make_unique<test::ModalPromptsWithCloseQuestion>(state());
        test::ModalPromptsWithCloseQuestion& prompts = *service;
        dlg->SetPromptService(std::move(service));
        if (windowLow) {
            // The window's middle a little above the bottom of the screen: no room for the question below.
            const QPoint at(dlg->x(), dlg->screen()->availableGeometry().bottom() - 100 - dlg->height() / 2);
            dlg->move(at);
            QTRY_COMPARE(dlg->mapToGlobal(QPoint(0, 0)), at);
        }
        // Instruction first: the close is asked as soon as the instruction shows, so that the question opens over it.
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (CloseQuestionBesideInstruction::OpenBoxes(*dlg).instruction) {
                watch.stop();
                dlg->close();
            }
        });
        if (questionFirst) QTimer::singleShot(0, dlg.get(), [this] { dlg->close(); });
        else watch.start();
        const sim::SimFirmware newer = simulation::NextFirmware(simulation->device().firmware);
        chooseUpdateFile(writeUpdateFile(0x4D10, newer));
        QTest::mouseClick(dlg->Button(ui::IDC_ACTION), Qt::LeftButton);
        waitForTheEnd(app::kFirmwareUpdatePage);
        QCOMPARE(prompts.asked, 1);
        QVERIFY2(boxes.together, "the instruction and the close question were never open together");
        const auto& [instruction, question, instructionText, questionLast, screen] = *boxes.together;
        test::saveScreenshot(screen, QStringLiteral("close-question-and-instruction-%1")
                                         .arg(QString::fromLatin1(QTest::currentDataTag()))
                                         .remove(',')
                                         .replace(' ', '-'));
        QCOMPARE(questionLast, !questionFirst);
        const auto where = [](const QRect& r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        QVERIFY2(!instruction.intersects(question),
                 qPrintable(QStringLiteral("the close question (%1) lies over \"%2\" (%3)")
                                .arg(where(question), instructionText, where(instruction))));
        QVERIFY(dlg->screen()->availableGeometry().contains(question));
        QCOMPARE(statusLine(), success(app::kFirmwareUpdatePage, 0));
    }

    // The offer of newer firmware, declined on recognition, comes again when the update page is entered from the
    // settings page; by then the window's action button reads the update page's caption, not the settings' SAVE.
    void theOfferOpensOverTheUpdatePagesCaption_data() {
        QTest::addColumn<int>("product");
        QTest::addColumn<int>("language");
        QTest::newRow("0x3110, en") << 0x3110 << 0;
        QTest::newRow("0x3110, ru") << 0x3110 << int(text::kRussian);
        QTest::newRow("0x5530, ru") << 0x5530 << int(text::kRussian);
        QTest::newRow("0x3150, en") << 0x3150 << 0;
    }
    void theOfferOpensOverTheUpdatePagesCaption() {
        QFETCH(int, product);
        QFETCH(int, language);
        start(static_cast<std::uint16_t>(product), language, app::IDCANCEL);
        QTest::mouseClick(dlg->Button(ui::IDC_TAB_DEVICE_SETTING), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(state().m_nPage == app::kSettingsPage && !state().m_bBusy, 20000);
        QCOMPARE(dlg->Button(ui::IDC_ACTION)->text(), test::q(text::GetTextSave(language)));
        const auto promptsBefore = prompts->Prompts().size();
        QString captionUnderOffer;
        prompts->Answer(app::IDCANCEL, [&](ui::CPromptDialog& offer) {
            if (qobject_cast<ui::CDialogNewUpdateFound*>(&offer))
                captionUnderOffer = dlg->Button(ui::IDC_ACTION)->text();
        });
        QTest::mouseClick(dlg->Button(ui::IDC_TAB_FIRMWARE_UPDATE), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(prompts->Prompts().size() > promptsBefore && !state().m_bBusy, 20000);
        QCOMPARE(prompts->Prompts().back().className, QStringLiteral("zt::ui::CDialogNewUpdateFound"));
        QCOMPARE(captionUnderOffer, test::q(text::GetTextUpdate(language)));
    }

    // A RESTORE of the camera 0x3020 that fails at its card leaves its bar and the restore page's link to the update
    // page on that page; the update page, entered by that link, shows neither behind its offer of newer firmware.
    void theUpdatePageShowsNothingOfAFailedRestore() {
        start(0x3020, 0, app::IDOK);
        waitForTheEnd(app::kFirmwareUpdatePage);
        QCOMPARE(statusLine(), success(app::kFirmwareUpdatePage, 0));
        dlg->GoToPage(app::kRestorePage);
        QTRY_VERIFY_WITH_TIMEOUT(!state().m_bBusy && !restorePage().LoadPending(), 20000);
        QVERIFY(dlg->Button(ui::IDC_ACTION)->isEnabled());
        // The card is taken out of the camera.
        simulation->platform().removableDrives().unmountAll();
        QTest::mouseClick(dlg->Button(ui::IDC_ACTION), Qt::LeftButton);
        waitForTheEnd(app::kRestorePage);
        QVERIFY2(statusLine().startsWith(test::q(text::GetStatusFailure(app::kRestorePage, state().m_nUsbProductId, 0))),
                 qPrintable(statusLine()));
        auto* bar = dlg->findChild<QProgressBar*>(QStringLiteral("progress"));
        QWidget* link = dlg->Button(ui::IDC_SHORTCUT_LEFT);
        QVERIFY(bar->isVisible());
        QVERIFY(link->isVisible());

        struct Behind {
            bool bar = false;
            bool link = false;
            QString percent;
        };
        std::optional<Behind> behindOffer;
        prompts->Answer(app::IDCANCEL, [&](ui::CPromptDialog& offer) {
            if (qobject_cast<ui::CDialogNewUpdateFound*>(&offer))
                behindOffer = Behind{bar->isVisible(), link->isVisible(),
                                     dlg->findChild<QLabel*>(QStringLiteral("percent"))->text()};
        });
        QTest::mouseClick(link, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(behindOffer && !state().m_bBusy, 20000);
        QCOMPARE(state().m_nPage.load(), app::kFirmwareUpdatePage);
        QVERIFY2(!behindOffer->bar, qPrintable(behindOffer->percent + " % of the restore behind the offer"));
        QVERIFY2(!behindOffer->link, "the restore page's link behind the offer");
        QVERIFY(!bar->isVisible());
        QVERIFY(!link->isVisible());
    }

    void theServersFirmwareIsUpdatedAndRestored_data() {
        QTest::addColumn<int>("product");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("tag");
        QTest::newRow("HID headset, en") << 0x5410 << 0 << "hid-en";
        QTest::newRow("HID headset, de") << 0x5410 << 2 << "hid-de";
        QTest::newRow("DFU unit, en") << 0x4D10 << 0 << "dfu-en";
        QTest::newRow("DFU unit, de") << 0x4D10 << 2 << "dfu-de";
        QTest::newRow("DFU camera, en") << 0x3020 << 0 << "camera-en";
    }
    void theServersFirmwareIsUpdatedAndRestored() {
        QFETCH(int, product);
        QFETCH(int, language);
        QFETCH(QString, tag);
        const auto id = static_cast<std::uint16_t>(product);
        // The offer of the newer firmware is taken: its download, then the update, follow.
        start(id, language, app::IDOK);
        const sim::SimFirmware older = simulation->device().firmware;
        const sim::SimFirmware newer = simulation::NextFirmware(older);
        QVERIFY(updatePage().DownloadLatestPending() || state().m_bBusy);
        waitForTheEnd(app::kFirmwareUpdatePage, language);
        QCOMPARE(statusLine(), success(app::kFirmwareUpdatePage, language));
        QCOMPARE(recognisedVersion(), pairOf(newer));
        test::saveScreenshot(*dlg, QStringLiteral("simulated-server-update-%1").arg(tag));

        // The restore page finds the firmware of the backup on the server's revision list.
        dlg->GoToPage(app::kRestorePage);
        QTRY_VERIFY_WITH_TIMEOUT(!state().m_bBusy && !restorePage().LoadPending(), 20000);
        QVERIFY(dlg->Button(ui::IDC_ACTION)->isEnabled());
        test::saveScreenshot(*dlg, QStringLiteral("simulated-server-restore-offered-%1").arg(tag));
        QTest::mouseClick(dlg->Button(ui::IDC_ACTION), Qt::LeftButton);
        waitForTheEnd(app::kRestorePage, language);
        QCOMPARE(statusLine(), success(app::kRestorePage, language));
        QCOMPARE(recognisedVersion(), pairOf(older));
        test::saveScreenshot(*dlg, QStringLiteral("simulated-server-restored-%1").arg(tag));
    }

    // The camera's firmware the program downloaded is the server's offer for as long as that file is the one the
    // update takes: the offer declined, the file downloaded with DOWNLOAD, the update page left for the restore page
    // and entered again, the file chosen with Browse, UPDATE. The list offers 1.3.0.5 for a file that names 1.3; the
    // camera comes back at another build of 1.3, or at 1.3.0.5 (the other rows of the rule, each part, the file kept
    // on the page or replaced, are FinishTimer's, on the update alone).
    void theCamerasDownloadIsJudgedByItsOfferWhereverThePageWentBetween_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("build");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("entered again, back at 1.3.0.3") << 0 << 3 << false;
        QTest::newRow("entered again, back at 1.3.0.5") << 0 << 5 << true;
    }
    void theCamerasDownloadIsJudgedByItsOfferWhereverThePageWentBetween() {
        QFETCH(int, type);
        QFETCH(int, build);
        QFETCH(bool, succeeds);
        constexpr std::uint16_t kCamera = 0x3020;
        start(kCamera, 0, app::IDCANCEL);
        const sim::SimFirmware newer = simulation::NextFirmware(simulation->device().firmware);
        QCOMPARE(pairOf(newer), std::make_pair(1, 3));
        // The list as the maker writes the camera's versions: type.build.major.minor.
        simulation->server().setFile("/zarnvessil/Firmware", device::GetProductName(kCamera, true) + ":v0.5.1.3:fw/" +
                                                                 simulation::UpdateFileName(kCamera, newer) + "\n");
        const auto leaveAndComeBack = [&] {
            dlg->GoToPage(app::kRestorePage);
            QTRY_VERIFY_WITH_TIMEOUT(!state().m_bBusy && !restorePage().LoadPending(), 20000);
            dlg->GoToPage(app::kFirmwareUpdatePage);
            QTRY_VERIFY_WITH_TIMEOUT(!state().m_bBusy, 20000);
        };
        // The page entered again reads the list above; its offer declined again.
        leaveAndComeBack();
        const auto offered = updatePage().m_status.Snapshot();
        QCOMPARE((std::array{offered.m_nMajor, offered.m_nMinor, offered.m_nType, offered.m_nBuild}),
                 (std::array{1, 3, 0, 5}));

        QTest::mouseClick(&updatePage().m_btnDownload, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!state().m_bBusy && !updatePage().DownloadLatestPending(), 20000);
        const QString downloaded = updatePage().m_edtFirmwarePath.text();
        QVERIFY(std::filesystem::is_regular_file(downloaded.toStdString()));
        leaveAndComeBack();
        QVERIFY(updatePage().m_edtFirmwarePath.text().isEmpty());
        chooseUpdateFile(downloaded.toStdString());
        auto unit = simulation->parts().units.front();
        sim::SimDfuUpdatePlan plan = unit->updatePlan();
        plan.newFirmware = std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(build), static_cast<std::uint8_t>(type),
                                                       3, 1};
        unit->setUpdatePlan(plan);
        QTest::mouseClick(dlg->Button(ui::IDC_ACTION), Qt::LeftButton);
        waitForTheEnd(app::kFirmwareUpdatePage);
        const QString failed = test::q(text::GetStatusFailure(app::kFirmwareUpdatePage, state().m_nUsbProductId, 0) +
                                       ". " + text::GetTextCannotUpdateFirmware(0));
        QCOMPARE(statusLine(), succeeds ? success(app::kFirmwareUpdatePage, 0) : failed);
        QCOMPARE(std::filesystem::exists(cameraImageOnDrive()), succeeds);
    }

    // The user's walk: three numbers typed on the speed-dial page and saved through the question that leaving the
    // page asks, then the server's update taken, then RESTORE. The backup that the restore page reads holds the
    // numbers as saved, and the speed-dial page shows each of them whole after the restore.
    void speedDialsSavedBeforeAnUpdateComeBackWithTheRestore_data() {
        QTest::addColumn<int>("product");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("0x6800") << 0x6800
                                << QStringList{QStringLiteral("+4917612345678"), QStringLiteral("0301234567"),
                                               QStringLiteral("*31#112")};
        QTest::newRow("0x6804, 20 characters")
            << 0x6804
            << QStringList{QStringLiteral("*31#112"), QStringLiteral("+4917612345678"),
                           QStringLiteral("+#*01234567890123456")};
    }
    void speedDialsSavedBeforeAnUpdateComeBackWithTheRestore() {
        QFETCH(int, product);
        QFETCH(QStringList, numbers);
        start(static_cast<std::uint16_t>(product), 0, app::IDCANCEL);
        const sim::SimFirmware older = simulation->device().firmware;
        ui::CDialogDeviceSettingSpeedDial& speedDial = *dlg->m_dlgSpeedDial;
        // The settings tab, then the "Speed Dial" selector beside "Basic".
        const auto enterSpeedDialPage = [&] {
            QTest::mouseClick(dlg->Button(ui::IDC_TAB_DEVICE_SETTING), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(state().m_nPage == app::kSettingsPage && !state().m_bBusy, 20000);
            QCOMPARE(dlg->Button(ui::IDC_SUBPAGE_LIST)->text(), test::q(text::PickText(text::SpeedDialTable, 0)));
            QTest::mouseClick(dlg->Button(ui::IDC_SUBPAGE_LIST), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(state().m_nPage == app::kSpeedDialPage && !state().m_bBusy, 20000);
        };
        enterSpeedDialPage();
        if (QTest::currentTestFailed()) return;
        for (std::size_t i = 0; i < 3; ++i) {
            QLineEdit* edit = speedDial.m_edtNumber[i];
            edit->setFocus();
            QTest::keyClicks(edit, numbers[int(i)]);
            QCOMPARE(edit->text(), numbers[int(i)]);
        }

        // Leaving for the update page: the question to save is answered Yes, the offer that follows the save's
        // recognition is taken.
        const auto promptsBefore = prompts->Prompts().size();
        prompts->Answer(app::IDOK);
        prompts->Answer(app::IDOK);
        QTest::mouseClick(dlg->Button(ui::IDC_TAB_FIRMWARE_UPDATE), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(prompts->Prompts().size() >= promptsBefore + 2, 20000);
        QCOMPARE(prompts->Prompts()[promptsBefore].text, test::q(text::GetTextSaveChangesPrompt(0)));
        QCOMPARE(prompts->Prompts()[promptsBefore + 1].className, QStringLiteral("zt::ui::CDialogNewUpdateFound"));
        waitForTheEnd(app::kFirmwareUpdatePage);
        QCOMPARE(statusLine(), success(app::kFirmwareUpdatePage, 0));
        QCOMPARE(recognisedVersion(), pairOf(simulation::NextFirmware(older)));

        // The restore page reads the numbers whole from the backup the update wrote, and its "Speed Dial"
        // selector shows them in its rows.
        QTest::mouseClick(dlg->Button(ui::IDC_TAB_FIRMWARE_RESTORE), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!state().m_bBusy && !restorePage().LoadPending(), 20000);
        QStringList backedUp;
        for (const std::string& number : restorePage().m_dataBackup.m_strSpeedDial) backedUp << test::q(number);
        QCOMPARE(backedUp.join(QStringLiteral(", ")), numbers.join(QStringLiteral(", ")));
        QCOMPARE(dlg->Button(ui::IDC_SUBPAGE_LIST)->text(), test::q(text::PickText(text::SpeedDialTable, 0)));
        QTest::mouseClick(dlg->Button(ui::IDC_SUBPAGE_LIST), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!state().m_bBusy, 20000);
        QStringList rows;
        for (std::size_t i = 0; i < 3; ++i) {
            QVERIFY(!restorePage().m_astcRowValue[i].isHidden());
            rows << restorePage().m_astcRowLabel[i].text() + QLatin1Char(' ') + restorePage().m_astcRowValue[i].text();
        }
        QCOMPARE(rows.join(QStringLiteral(", ")), QStringLiteral("Speed Dial 1: %1, Speed Dial 2: %2, Speed Dial 3: %3")
                                                      .arg(numbers[0], numbers[1], numbers[2]));
        QTest::mouseClick(dlg->Button(ui::IDC_ACTION), Qt::LeftButton);
        waitForTheEnd(app::kRestorePage);
        QCOMPARE(statusLine(), success(app::kRestorePage, 0));
        QCOMPARE(recognisedVersion(), pairOf(older));

        enterSpeedDialPage();
        if (QTest::currentTestFailed()) return;
        QStringList shown;
        for (QLineEdit* edit : speedDial.m_edtNumber) shown << edit->text();
        QCOMPARE(shown.join(QStringLiteral(", ")), numbers.join(QStringLiteral(", ")));
    }
};

ZT_WINDOW_TEST(TestSimulatedUpdates)
#include "tst_simulated_updates.moc"
