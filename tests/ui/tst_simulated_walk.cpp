// A walk through the wizard as a user without hardware takes it: the simulated headset is recognised from the
// welcome page's NEXT and the wizard moves on to the firmware update page.
#include <QtTest>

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
        const QImage shot = test::saveScreenshot(dlg, QStringLiteral("walk-recognised"));
        QVERIFY(dlg.Page(3)->isVisible());
        QVERIFY(test::isPainted(shot, dlg, *dlg.Page(3)));
        QVERIFY(dlg.Button(ui::IDC_TAB_FIRMWARE_UPDATE)->pressedLook());
        QVERIFY(dlg.Button(ui::IDC_TAB_DEVICE_SETTING)->isEnabled());
    }
};

QTEST_MAIN(TestSimulatedWalk)
#include "tst_simulated_walk.moc"
