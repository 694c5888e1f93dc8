// A walk through the wizard as a user without hardware takes it: one simulated product of every recognition
// group, carrying its factory defaults at its newest firmware, is recognised from the welcome page's START and the
// recognition page's NEXT, and the wizard moves on to the firmware update page; where NEXT leads on to the
// settings list, every drop-down there shows a value.
#include <QLabel>
#include <QtTest>

#include "app/simulation.h"
#include "core/app/layout_context.h"
#include "core/app/navigation.h"
#include "core/device/product_catalogue.h"
#include "core/settings/setting_rows.h"
#include "core/support/program_settings.h"
#include "sim/hid_products.h"
#include "tests/support/main_window_harness.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/window_test.h"
#include "ui/settings_list/cellctrls/cell_ctrl.h"

using namespace zt;

class TestSimulatedWalk : public QObject {
    Q_OBJECT
  private slots:
    void fromStartToThePageAfterRecognition_data() {
        QTest::addColumn<int>("product");
        QTest::addColumn<int>("recognisedAs");
        QTest::newRow("single HID interface") << 0x5530 << 0x5530;
        QTest::newRow("pair of interfaces") << 0x4210 << 0x4210;
        QTest::newRow("two-module unit") << 0x5345 << 0x5345;
        QTest::newRow("Airoha engine") << 0x6800 << 0x6800;
        QTest::newRow("Quov module, command form") << 0x3110 << 0x3110;
        QTest::newRow("Quov module, 65-byte form") << 0x3150 << 0x3150;
        QTest::newRow("Quov module, Airoha form") << 0x3210 << 0x3210;
        QTest::newRow("DFU family") << 0x4D10 << 0x4D10;
        QTest::newRow("DFU family, two modules") << 0x5310 << 0x5310;
        QTest::newRow("camera") << 0x3020 << 0x3020;
        // One product of each group that only the HID road's own list named.
        QTest::newRow("two interfaces of one id") << 0x4610 << 0x4610;
        QTest::newRow("Quov module, command form, road's list") << 0x3112 << 0x3112;
        QTest::newRow("Quov module, Airoha form, road's list") << 0x3213 << 0x3213;
        QTest::newRow("Quov module, Droqvane") << 0x5553 << 0x5553;
        QTest::newRow("QCC, road's list") << 0x3340 << 0x3340;
        QTest::newRow("Airoha engine, road's list") << 0x6811 << 0x6811;
        QTest::newRow("single interface, road's list") << 0x5522 << 0x5522;
        QTest::newRow("download-mode headset") << 0x6010 << 0x6010;
        QTest::newRow("DFU-mode headset") << 0x6020 << 0x6020;
    }
    void fromStartToThePageAfterRecognition() {
        QFETCH(int, product);
        QFETCH(int, recognisedAs);
        const auto id = static_cast<std::uint16_t>(product);
        const std::uint16_t vendor = support::ProgramSettings::defaults().makerVendorId;
        const sim::SimulatedDevice device{id, sim::NewestFirmwareOf(id)};
        test::TempDir drive;
        simulation::SimulatedParts parts;
        test::MainWindowHarness h;
        parts = simulation::AddSimulatedDevice(h.sim, vendor, device, {std::chrono::milliseconds(3000), drive.path()});
        QVERIFY(simulation::LoadProductDefaults(h.sim, vendor, id, device.firmware));
        h.answer = app::IDOK;
        h.start();
        auto& dlg = *h.dlg;

        QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnStart")), Qt::LeftButton);
        QCOMPARE(dlg.state().m_nPage.load(), 2);
        QTest::mouseClick(dlg.Button(ui::IDC_NEXT), Qt::LeftButton);
        QTRY_COMPARE(dlg.state().m_nPage.load(), 3);
        QCOMPARE(dlg.state().m_bRecognized, 1);
        QCOMPARE(dlg.state().m_data.m_nProductId, recognisedAs);
        QVERIFY(h.prompts.empty());
        // The firmware update page checks the server before the tabs take input again.
        QTRY_VERIFY(!dlg.state().m_bBusy);
        const QImage shot =
            test::saveScreenshot(dlg, QStringLiteral("walk-recognised-%1").arg(product, 4, 16, QLatin1Char('0')));
        // The header names the product, not one of its interfaces (0x5345 goes by the name its recognition gives
        // it, the two-module CAN unit by the name its modules hold).
        QString name = QString::fromStdString(device::GetProductName(product, false));
        if (product == 0x5345) name = QStringLiteral("OZVE");
        if (product == 0x5310) name = QStringLiteral("QUORVEN");  // the name the CAN unit's modules hold
        QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("deviceName"))->text(), name);
        QVERIFY(dlg.Page(3)->isVisible());
        QVERIFY(test::isPainted(shot, dlg, *dlg.Page(3)));
        QVERIFY(dlg.Button(ui::IDC_TAB_FIRMWARE_UPDATE)->pressedLook());
        const auto& s = dlg.state();
        const int next = app::NextPageAfterUpdate(s.m_nProductId, s.m_nUsbProductId, s.m_data);
        QCOMPARE(dlg.Button(ui::IDC_TAB_DEVICE_SETTING)->isEnabled(), next != 1);

        if (next != 5) return;
        QTest::mouseClick(dlg.Button(ui::IDC_NEXT), Qt::LeftButton);
        QTRY_COMPARE(dlg.state().m_nPage.load(), 5);
        const auto& list = dlg.m_dlgDeviceSetting->m_lstSettings;
        for (int row = 0; row < list.GetItemCount(); ++row) {
            const auto* combo = dynamic_cast<const ui::CCellComboBox*>(list.GetCellCtrl(row, 2));
            if (combo) QVERIFY2(combo->GetCurSel() >= 0, qPrintable(list.GetItemText(row, 1)));
        }
    }

    void theNewcomersExampleShowsItsWholeList() {
        // 0x3110 has rows only from firmware 3.1 on: at the simulated firmware its list is full.
        test::MainWindowHarness h;
        const std::uint16_t vendor = support::ProgramSettings::defaults().makerVendorId;
        const auto parts = simulation::AddSimulatedDevice(h.sim, vendor, {0x3110, sim::NewestFirmwareOf(0x3110)}, {});
        QVERIFY(simulation::LoadProductDefaults(h.sim, vendor, 0x3110, sim::NewestFirmwareOf(0x3110)));
        h.answer = app::IDOK;
        h.start();
        h.dlg->OnCommand(ui::IDC_NEXT);
        h.dlg->OnCommand(ui::IDC_NEXT);
        QTRY_COMPARE(h.dlg->state().m_nPage.load(), 3);
        // NEXT waits for the firmware update page's server check.
        QTRY_VERIFY(!h.dlg->state().m_bBusy);
        h.dlg->OnCommand(ui::IDC_NEXT);
        QTRY_COMPARE(h.dlg->state().m_nPage.load(), 5);
        QVERIFY(h.dlg->m_dlgDeviceSetting->m_lstSettings.GetItemCount() > 10);
    }

    // A simulated device of each family of the settings list, recognised through NEXT, shows every row of its
    // layout on the settings page.
    void settingsPageShowsTheFullList_data() {
        QTest::addColumn<int>("product");
        for (int product : {0x4210, 0x4310, 0x5426, 0x3350, 0x3146, 0x5580, 0x5510, 0x5552, 0x3110, 0x3128,
                            0x3212, 0x3264, 0x6800, 0x6510, 0x3560, 0x3148, 0x3116, 0x3142, 0x5710, 0x5524,
                            0x3050, 0x6210, 0x5560, 0x5564, 0x4050, 0x5440, 0x6900, 0x5410, 0x5416})
            QTest::newRow(QByteArray::number(product, 16).constData()) << product;
    }
    void settingsPageShowsTheFullList() {
        QFETCH(int, product);
        test::MainWindowHarness h;
        sim::addSimulatedProduct(h.sim.bus(), std::uint16_t(product),
                                 support::ProgramSettings::defaults().makerVendorId);
        h.answer = app::IDOK;
        h.start();
        auto& dlg = *h.dlg;
        dlg.OnCommand(ui::IDC_NEXT);
        dlg.OnCommand(ui::IDC_NEXT);
        QTRY_COMPARE(dlg.state().m_bRecognized, 1);
        QCOMPARE(dlg.state().m_nProductId, product);
        dlg.GoToPage(5);
        QCOMPARE(dlg.state().m_nPage.load(), 5);
        const auto& s = dlg.state();
        const settings::Layout* layout = settings::FindLayout(app::MakeLayoutContext(s));
        QVERIFY(layout);
        QVERIFY(!layout->rows.empty());
        QCOMPARE(dlg.m_dlgDeviceSetting->m_lstSettings.GetItemCount(), int(layout->rows.size()));
    }
};

ZT_WINDOW_TEST(TestSimulatedWalk)
#include "tst_simulated_walk.moc"
