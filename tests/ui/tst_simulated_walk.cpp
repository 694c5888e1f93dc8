// A walk through the wizard as a user without hardware takes it: the simulated headset is recognised from the
// welcome page's NEXT and the wizard moves on to the firmware update page.
#include <QtTest>

#include "core/support/program_settings.h"
#include "sim/hid_products.h"
#include "tests/support/main_window_harness.h"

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
        const QByteArray folder = qgetenv("ZT_SCREENSHOT_DIR");
        if (!folder.isEmpty()) QVERIFY(dlg.grab().save(QString::fromLocal8Bit(folder) + "/walk-recognised.png"));
    }
};

QTEST_MAIN(TestSimulatedWalk)
#include "tst_simulated_walk.moc"
