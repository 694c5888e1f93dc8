// A walk through the wizard as a user without hardware takes it: the simulated headset is recognised from the
// welcome page's NEXT and the wizard moves on to the firmware update page.
#include <QtTest>

#include "core/settings/setting_rows.h"
#include "core/support/program_settings.h"
#include "sim/hid_products.h"
#include "tests/support/main_window_harness.h"
#include "tests/ui/screenshot.h"

using namespace zt;

class TestSimulatedWalk : public QObject {
    Q_OBJECT
  private slots:
    void fromWelcomeToFirmwareUpdate() {
        test::MainWindowHarness h;
        sim::addSimulatedProduct(h.sim.bus(), 0x5530, support::ProgramSettings::defaults().makerVendorId);
        h.answer = app::IDOK;
        h.start();
        auto& dlg = *h.dlg;
        dlg.OnCommand(ui::IDC_NEXT);
        QCOMPARE(dlg.state().m_nPage.load(), 2);
        dlg.OnCommand(ui::IDC_NEXT);
        QTRY_COMPARE(dlg.state().m_nPage.load(), 3);
        QCOMPARE(dlg.state().m_bRecognized, 1);
        QCOMPARE(dlg.state().m_data.m_nProductId, 0x5530);
        // The firmware update page checks the server before the tabs take input again.
        QTRY_VERIFY(!dlg.state().m_bBusy);
        const QImage shot = test::saveScreenshot(dlg, QStringLiteral("walk-recognised"));
        QVERIFY(dlg.Page(3)->isVisible());
        QVERIFY(test::isPainted(shot, dlg, *dlg.Page(3)));
        QVERIFY(dlg.Button(ui::IDC_TAB_FIRMWARE_UPDATE)->pressedLook());
        QVERIFY(dlg.Button(ui::IDC_TAB_DEVICE_SETTING)->isEnabled());
    }

    // A simulated device of each family of the settings list, recognised through NEXT, shows every row of its
    // layout on the settings page.
    void settingsPageShowsTheFullList_data() {
        QTest::addColumn<int>("product");
        for (int product : {0x4210, 0x4310, 0x5426, 0x3350, 0x3146, 0x5580, 0x5510, 0x5552, 0x3110, 0x3128, 0x3212,
                            0x3264, 0x6800, 0x6510, 0x3560})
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
        settings::LayoutContext ctx;
        ctx.productId = s.m_nProductId;
        ctx.recognized = &s.m_data;
        ctx.hardwareVariant = s.m_nHardwareVariant;
        ctx.fmRadioState = s.m_nFmRadioState;
        ctx.asState = s.m_nAsState;
        ctx.speakerType = s.m_nRecognizedSpeakers;
        const settings::Layout* layout = settings::FindLayout(ctx);
        QVERIFY(layout);
        QVERIFY(!layout->rows.empty());
        QCOMPARE(dlg.m_dlgDeviceSetting.m_lstSettings.GetItemCount(), int(layout->rows.size()));
    }
};

QTEST_MAIN(TestSimulatedWalk)
#include "tst_simulated_walk.moc"
