// SAVE on the settings page through the window on the simulator: the frame around the writer (busy state, status
// line, the two endings) and a fault sweep over each of its roads, in which every exchange or key write that fails,
// stays silent or loses the device ends with the page's values restored, the window not busy and nothing saved.
#include <QtTest>

#include "core/link/hid_transport.h"
#include "tests/ui/save_sweep.h"
#include "tests/ui/window_test.h"

using namespace zt;
using ui::CTovixDlg;

using test::RunSweepChecked;
using test::SaveSweep;
using test::watchPrompt;
using test::WindowAtPrompt;

namespace {

std::uint16_t maker() { return test::sweepMaker(); }

}  // namespace

class TestSettingsWriter : public QObject {
    Q_OBJECT

    std::unique_ptr<test::MainWindowHarness> h;

  private slots:
    void init() {
        h = std::make_unique<test::MainWindowHarness>();
        h->start();
    }
    void cleanup() { h.reset(); }

    // ACTION with a working device: the page's own writer, recognition (through the HID search) reads the device
    // back and page 5 returns. One product of each writer kind, among them products that only the HID road named.
    void actionSavesAndRecognitionReadsTheDeviceBack_data() {
        QTest::addColumn<int>("product");
        QTest::addColumn<bool>("rawWord");  // the edit flips bit 0 of basic word 0 rather than Handsfree VOX
        QTest::newRow("feature word, 0x5580") << 0x5580 << false;
        QTest::newRow("Quov intercom, raw words, 0x3112") << 0x3112 << true;
        QTest::newRow("feature word and auto start, 0x5522") << 0x5522 << false;
        QTest::newRow("download-mode headset, committed words, 0x6010") << 0x6010 << false;
    }
    void actionSavesAndRecognitionReadsTheDeviceBack() {
        QFETCH(int, product);
        QFETCH(bool, rawWord);
        CTovixDlg& dlg = *h->dlg;
        const auto id = static_cast<std::uint16_t>(product);
        sim::SimProduct p = sim::addSimulatedProduct(h->sim.bus(), id, maker());
        sim::setSimulatedFirmware(p, sim::NewestFirmwareOf(id));
        dlg.state().m_nProductId = 0x4D10;
        dlg.GoToRecognition(1, nullptr, app::kSettingsPage);
        QCOMPARE_EQ(dlg.state().m_nPage.load(), int(app::kSettingsPage));
        QCOMPARE_EQ(dlg.state().m_nProductId.load(), product);
        auto& page = *dlg.m_dlgDeviceSetting;
        const auto value = [rawWord](const device::CDeviceData& d) {
            return rawWord ? d.m_naBasicSettingWujarn[0] & 1 : d.m_nHandsfreeVOX;
        };
        if (rawWord) page.WorkingCopy().m_naBasicSettingWujarn[0] ^= 1;
        else page.WorkingCopy().m_nHandsfreeVOX ^= 1;
        const int expected = value(page.WorkingCopy());
        dlg.RefreshControls();
        p.main->clearRecord();

        // While the device is written and recognised again, the page and the device in the header stay.
        const QString name = dlg.findChild<QLabel*>(QStringLiteral("deviceName"))->text();
        QStringList seen;
        QTimer sampler;
        QObject::connect(&sampler, &QTimer::timeout, [&] {
            if (dlg.m_dlgRecognition.isVisible()) seen << QStringLiteral("the recognition page");
            const QString now = dlg.findChild<QLabel*>(QStringLiteral("deviceName"))->text();
            if (now != name) seen << now;
        });
        sampler.start(0);
        dlg.OnCommand(ui::IDC_ACTION);
        sampler.stop();
        QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QStringLiteral(", "))));
        QCOMPARE_EQ(dlg.state().m_nPage.load(), int(app::kSettingsPage));
        QCOMPARE_EQ(dlg.state().m_bBusy.load(), 0);
        QCOMPARE(dlg.state().m_strStatus[0], text::GetStatusSuccess(5, dlg.state().m_nUsbProductId, 0));
        QCOMPARE_EQ(dlg.state().m_nProductId.load(), product);
        QCOMPARE_EQ(value(dlg.state().m_data), expected);
        QCOMPARE_EQ(value(page.WorkingCopy()), expected);
        QVERIFY(h->prompts.empty());
        QVERIFY(!p.main->item(link::ITEM_BASIC_WORDS).value_or(std::vector<std::uint16_t>{}).empty());
    }

    // A failed write: the page back at the device's values, the failure in every language, then the welcome page.
    void aFailedSaveRevertsTellsAndGoesToTheWelcomePage() {
        CTovixDlg& dlg = *h->dlg;
        sim::SimProduct p = sim::addSimulatedProduct(h->sim.bus(), 0x5580, maker());
        dlg.state().m_nProductId = 0x4D10;
        dlg.GoToRecognition(1, nullptr, app::kSettingsPage);
        auto& page = *dlg.m_dlgDeviceSetting;
        page.WorkingCopy().m_nHandsfreeVOX ^= 1;
        const device::CDeviceData recorded = dlg.state().m_data;
        p.main->setStatus(link::COMMAND_SET_ITEM, 2);
        h->answer = app::IDOK;
        WindowAtPrompt atPrompt;
        watchPrompt(*h, atPrompt);

        dlg.OnCommand(ui::IDC_ACTION);
        QCOMPARE_EQ(dlg.state().m_nPage.load(), int(app::kWelcomePage));
        QTRY_COMPARE_EQ(dlg.state().m_bBusy.load(), 0);  // the welcome page's update check ends
        QVERIFY(atPrompt.failureShown(5, dlg.state().m_nUsbProductId));
        QVERIFY(!recorded.IsChanged(page.WorkingCopy(), false));
        QCOMPARE_EQ(h->prompts.size(), std::size_t{1});
        QCOMPARE(h->prompts[0].text, text::GetTextWrongDeviceConnected(0));
        QCOMPARE(h->prompts[0].buttons.size(), 1);
        QCOMPARE(h->prompts[0].buttons[0], QString::fromStdString(text::GetTextOk(0)));
    }

    // Another unit of the same product and firmware in the place of the unit recognised: SAVE, and NEW DEVICE
    // with the changes saved, refuse it as the HID road does and leave its keys as they are.
    void aSaveOnTheDfuRoadRefusesAnotherUnitOfTheProduct_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("prompts");
        QTest::newRow("SAVE") << int(ui::IDC_ACTION) << 1;
        QTest::newRow("NEW DEVICE, saving the changes") << int(ui::IDC_NEXT) << 2;
    }
    void aSaveOnTheDfuRoadRefusesAnotherUnitOfTheProduct() {
        QFETCH(int, command);
        QFETCH(int, prompts);
        CTovixDlg& dlg = *h->dlg;
        const auto recognised = sim::plugApplicationUnit(h->sim, maker(), 0x4D10, 4, 3);
        dlg.state().m_nProductId = 0x4D10;
        dlg.GoToRecognition(1, nullptr, app::kSettingsPage);
        QCOMPARE_EQ(dlg.state().m_nPage.load(), int(app::kSettingsPage));
        QCOMPARE_EQ(dlg.state().m_nProductId.load(), 0x4D10);
        dlg.m_dlgDeviceSetting->WorkingCopy().m_nHandsfreeVOX ^= 1;
        dlg.RefreshControls();
        const auto other = sim::replaceWithAnotherUnit(h->sim, recognised, 0x654321);
        const int usbProductId = dlg.state().m_nUsbProductId;
        h->answer = app::IDOK;  // YES to the save question, then OK
        WindowAtPrompt atPrompt;
        watchPrompt(*h, atPrompt);

        dlg.OnCommand(command);
        QTRY_COMPARE_EQ(dlg.state().m_bBusy.load(), 0);
        QCOMPARE_EQ(dlg.state().m_nPage.load(), int(app::kWelcomePage));
        QVERIFY(other->writes().empty());
        QCOMPARE_EQ(h->prompts.size(), std::size_t(prompts));
        QCOMPARE(h->prompts.back().text, text::GetTextWrongDeviceConnected(0));
        QVERIFY(atPrompt.failureShown(5, usbProductId));
    }

    // A device unplugged and plugged back after its recognition: the handles the window holds are gone, so a SAVE
    // over HID ends as for a device taken away (nothing written, the welcome page), and the next SAVE, from a new
    // recognition, writes it. A unit on the DFU channel is connected anew for every write: its SAVE goes through.
    void aDevicePluggedBackAfterItsRecognitionEndsTheSaveThatFollowsAndTheNextWorks_data() {
        QTest::addColumn<int>("product");
        QTest::addColumn<bool>("firstEnds");
        QTest::addColumn<bool>("rawWord");  // the edit flips bit 0 of basic word 0 rather than Handsfree VOX
        QTest::newRow("command interface, 0x5580") << 0x5580 << true << false;
        QTest::newRow("pair, 0x4210") << 0x4210 << true << true;
        QTest::newRow("Airoha engine, 0x6801") << 0x6801 << true << true;
        QTest::newRow("DFU channel, 0x4D10") << 0x4D10 << false << false;
    }
    void aDevicePluggedBackAfterItsRecognitionEndsTheSaveThatFollowsAndTheNextWorks() {
        QFETCH(int, product);
        QFETCH(bool, firstEnds);
        QFETCH(bool, rawWord);
        CTovixDlg& dlg = *h->dlg;
        const auto id = static_cast<std::uint16_t>(product);
        sim::SimProduct p;
        std::shared_ptr<sim::SimDfuUnit> unit;
        if (id == 0x4D10) {
            unit = sim::plugApplicationUnit(h->sim, maker(), id, 4, 3);
        } else {
            p = sim::addSimulatedProduct(h->sim.bus(), id, maker());
            sim::setSimulatedFirmware(p, sim::NewestFirmwareOf(id));
        }
        const auto recognise = [&] {
            dlg.state().m_nProductId = 0x4D10;
            dlg.GoToRecognition(1, nullptr, app::kSettingsPage);
            QCOMPARE_EQ(dlg.state().m_nPage.load(), int(app::kSettingsPage));
        };
        const auto value = [rawWord](device::CDeviceData& d) -> int& {
            return rawWord ? d.m_naBasicSettingWujarn[0] : d.m_nHandsfreeVOX;
        };
        // SAVE with the setting flipped; whether it was saved.
        const auto save = [&] {
            auto& edited = dlg.m_dlgDeviceSetting->WorkingCopy();
            value(edited) ^= 1;
            const int wanted = value(edited);
            dlg.RefreshControls();
            h->answer = app::IDOK;
            h->prompts.clear();
            dlg.OnCommand(ui::IDC_ACTION);
            [&] { QTRY_COMPARE_EQ(dlg.state().m_bBusy.load(), 0); }();
            return dlg.state().m_nPage.load() == int(app::kSettingsPage) && value(dlg.state().m_data) == wanted;
        };
        recognise();
        if (unit) {
            h->sim.dfu().unplug(unit);
            h->sim.dfu().replug(unit);
        } else {
            for (sim::SimHidDevice* d :
                 {static_cast<sim::SimHidDevice*>(p.main.get()), static_cast<sim::SimHidDevice*>(p.second.get()),
                  static_cast<sim::SimHidDevice*>(p.airoha.get())})
                if (d) {
                    d->unplug();
                    d->replug();
                }
        }
        const int usbProductId = dlg.state().m_nUsbProductId;
        WindowAtPrompt atPrompt;
        watchPrompt(*h, atPrompt);
        const bool savedAtOnce = save();
        QCOMPARE_EQ(savedAtOnce, !firstEnds);
        if (firstEnds) {
            QCOMPARE_EQ(dlg.state().m_nPage.load(), int(app::kWelcomePage));
            QVERIFY(atPrompt.failureShown(5, usbProductId));
            QCOMPARE_EQ(h->prompts.size(), std::size_t{1});
            QCOMPARE(h->prompts[0].text, text::GetTextWrongDeviceConnected(0));
            recognise();
        }
        QVERIFY(save());
        QCOMPARE(dlg.state().m_strStatus[0], text::GetStatusSuccess(5, dlg.state().m_nUsbProductId, 0));
        QVERIFY(h->prompts.empty());
    }

    void sweepOfTheHidRoads_data() {
        QTest::addColumn<int>("product");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("words");  // basic words 0 .. words - 1 are changed
        QTest::newRow("pair, both modules checked") << 0x4210 << 1 << 2 << 10;
        QTest::newRow("headset status, QCC item") << 0x6510 << 1 << 0 << 2;
        QTest::newRow("firmware checked") << 0x3110 << 2 << 1 << 4;
        QTest::newRow("Airoha block") << 0x6801 << 1 << 0 << 3;
    }
    void sweepOfTheHidRoads() {
        QFETCH(int, product);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, words);
        const auto edit = [words](device::CDeviceData& d) {
            for (int k = 0; k < words; ++k) d.m_naBasicSettingWujarn[static_cast<std::size_t>(k)] ^= 0x0001;
        };
        const auto same = [words](const device::CDeviceData& a, const device::CDeviceData& b) {
            return std::equal(a.m_naBasicSettingWujarn.begin(), a.m_naBasicSettingWujarn.begin() + words,
                              b.m_naBasicSettingWujarn.begin());
        };
        SaveSweep sweep(*h, SaveSweep::Road::Hid, static_cast<std::uint16_t>(product), major, minor, edit, same);
        QVERIFY(RunSweepChecked(sweep) > 0);
    }

    void sweepOfTheFeatureWordWithCommits() {
        // Item 4 with its commit, then the VOX word with its own.
        const auto edit = [](device::CDeviceData& d) {
            d.m_nHandsfreeVOX ^= 1;
            d.m_naBasicSettingZandrelVOXSensitivity[0] ^= 0x0001;
        };
        const auto same = [](const device::CDeviceData& a, const device::CDeviceData& b) {
            return a.m_nHandsfreeVOX == b.m_nHandsfreeVOX &&
                   a.m_naBasicSettingZandrelVOXSensitivity[0] == b.m_naBasicSettingZandrelVOXSensitivity[0];
        };
        // Firmware 2.0: a device whose version request fails is taken as 1.0.0.0.
        SaveSweep sweep(*h, SaveSweep::Road::Hid, 0x5410, 2, 0, edit, same);
        QVERIFY(RunSweepChecked(sweep) > 0);
    }

    void sweepOfTheDfuRoad_data() {
        QTest::addColumn<int>("product");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::newRow("VOX keys below 4.0") << 0x4D30 << 3 << 2;
        QTest::newRow("feature word") << 0x4D35 << 1 << 3;
        QTest::newRow("gain and timeout") << 0x5210 << 2 << 1;
    }
    void sweepOfTheDfuRoad() {
        QFETCH(int, product);
        QFETCH(int, major);
        QFETCH(int, minor);
        const auto edit = [](device::CDeviceData& d) {
            d.m_nHandsfreeVOX ^= 1;
            d.m_nIntercomVOX ^= 1;
            d.m_nEDR ^= 1;
            d.m_nRadioTransmitGain = d.m_nRadioTransmitGain == 17 ? 12 : 17;
            d.m_nAudioChannelTimeout = d.m_nAudioChannelTimeout == 30 ? 31 : 30;
        };
        const bool transmit = product == 0x5210;
        const auto same = [transmit](const device::CDeviceData& a, const device::CDeviceData& b) {
            if (transmit)
                return a.m_nRadioTransmitGain == b.m_nRadioTransmitGain &&
                       a.m_nAudioChannelTimeout == b.m_nAudioChannelTimeout;
            return a.m_nHandsfreeVOX == b.m_nHandsfreeVOX && a.m_nIntercomVOX == b.m_nIntercomVOX &&
                   a.m_nEDR == b.m_nEDR;
        };
        SaveSweep sweep(*h, SaveSweep::Road::Dfu, static_cast<std::uint16_t>(product), major, minor, edit, same);
        QVERIFY(RunSweepChecked(sweep) > 0);
    }
};

ZT_WINDOW_TEST(TestSettingsWriter)
#include "tst_settings_writer.moc"
