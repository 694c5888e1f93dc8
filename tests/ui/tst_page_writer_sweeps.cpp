// Fault sweeps of SAVE on the FM-radio page (6) and the speed-dial page (7) through the window on the simulator,
// over each road of their writers: HID reports on one or both handles, with and without a commit, after a version
// or headset-status check, the Airoha blocks, and the keys on the DFU channel. Every exchange or key write that
// fails, stays silent or loses the device ends with the failure told, the page's values and controls back at
// what the device holds and the window not busy. (The six-preset products, which the HID search does not take,
// are swept below the window: tests/core/app/test_page_settings_writers.cpp.)
#include <QtTest>

#include "core/app/fm_radio_page.h"
#include "core/app/page_settings_writers.h"
#include "core/text/vocabulary.h"
#include "tests/ui/save_sweep.h"
#include "tests/ui/window_test.h"

using namespace zt;
using test::RunSweepChecked;
using test::SaveSweep;

namespace {

using Road = SaveSweep::Road;

using test::q;

}  // namespace

class TestPageWriterSweeps : public QObject {
    Q_OBJECT

    std::unique_ptr<test::MainWindowHarness> h;

    ui::CDialogDeviceSettingSecond& fm() { return *h->dlg->m_dlgDeviceSettingSecond; }
    ui::CDialogDeviceSettingSpeedDial& sd() { return *h->dlg->m_dlgSpeedDial; }

    // Page 6 shows a record: each shown preset ticked with its frequency or empty, the region and RDS AF.
    bool fmShows(const device::CDeviceData& d) {
        const int l = h->dlg->state().m_nLanguage;
        const int shown = app::FmPresetCount(d.m_nProductId);
        for (int i = 0; i < shown; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const int v = d.m_naFMRadioPreset[k];
            const QString text = v == 0 ? q(text::PickText(text::EmptyTable, l)) : q(app::FormatFmFrequency(v));
            if (fm().m_chkPreset[k]->isChecked() != (v != 0) || fm().m_edtFrequency[k]->text() != text) return false;
        }
        return fm().m_cmbRegion.currentIndex() == d.m_nFMRadioRegion &&
               fm().m_rdoRdsEnable.isChecked() == (d.m_nFMRadioRDS != 0);
    }
    bool sdShows(const device::CDeviceData& d) {
        for (std::size_t i = 0; i < 3; ++i)
            if (sd().m_edtNumber[i]->text() != q(d.m_strSpeedDial[i])) return false;
        return true;
    }

    SaveSweep::Page fmPage() {
        SaveSweep::Page page;
        page.number = app::kFmRadioPage;
        page.writer = [](app::SettingsWriterContext& c, const device::CDeviceData& d) {
            return app::WriteFmRadioSettings(c, d);
        };
        page.shows = [this](const device::CDeviceData& d) { return fmShows(d); };
        page.showEdit = [this] {
            fm().LayoutControls();
            fm().UpdateControlTexts();
        };
        return page;
    }
    SaveSweep::Page speedDialPage() {
        SaveSweep::Page page;
        page.number = app::kSpeedDialPage;
        page.writer = [](app::SettingsWriterContext& c, const device::CDeviceData& d) {
            return app::WriteSpeedDialSettings(c, d);
        };
        page.shows = [this](const device::CDeviceData& d) { return sdShows(d); };
        page.showEdit = [this] { sd().ShowNumbers(); };
        return page;
    }

    // The user's change on the page and whether a record holds it.
    void sweep(bool onFm, Road road, int product, int major, int minor) {
        SaveSweep::Edit edit;
        SaveSweep::Same same;
        if (onFm) {
            const auto presets = static_cast<std::ptrdiff_t>(app::FmPresetCount(product));
            edit = [](device::CDeviceData& d) {
                d.m_nFMRadioRegion = 4;
                d.m_naFMRadioPreset = {8750, 9850, 10120, 0, 10400, 8800, 0, 0, 0, 9000};
                d.m_nFMRadioRDS ^= 1;
            };
            same = [presets](const device::CDeviceData& a, const device::CDeviceData& b) {
                return a.m_nFMRadioRegion == b.m_nFMRadioRegion && a.m_nFMRadioRDS == b.m_nFMRadioRDS &&
                       std::equal(a.m_naFMRadioPreset.begin(), a.m_naFMRadioPreset.begin() + presets,
                                  b.m_naFMRadioPreset.begin());
            };
        } else {
            edit = [](device::CDeviceData& d) { d.m_strSpeedDial = {"+4917012345", "", "*21#"}; };
            same = [](const device::CDeviceData& a, const device::CDeviceData& b) {
                return a.m_strSpeedDial == b.m_strSpeedDial;
            };
        }
        SaveSweep sweep(*h, road, static_cast<std::uint16_t>(product), major, minor, edit, same,
                        onFm ? fmPage() : speedDialPage());
        QVERIFY(RunSweepChecked(sweep) > 0);
    }

  private slots:
    void init() {
        h = std::make_unique<test::MainWindowHarness>();
        h->start();
    }
    void cleanup() { h.reset(); }

    // ACTION with a working device and the pages' own writers: recognition reads the change back and the page
    // returns with the success in the status line.
    void actionSavesThroughThePagesOwnWriters() {
        ui::CTovixDlg& dlg = *h->dlg;
        sim::addSimulatedProduct(h->sim.bus(), 0x3110, test::sweepMaker());
        for (int page : {int(app::kFmRadioPage), int(app::kSpeedDialPage)}) {
            dlg.state().m_nProductId = 0x4D10;
            dlg.GoToRecognition(1, nullptr, page);
            QCOMPARE_EQ(dlg.state().m_nPage.load(), page);
            device::CDeviceData& working = dlg.SettingsPage(page)->WorkingCopy();
            if (page == app::kFmRadioPage) working.m_naFMRadioPreset[3] = 9990;
            else working.m_strSpeedDial[1] = "112";
            const device::CDeviceData edited = working;
            dlg.RefreshControls();
            dlg.OnCommand(ui::IDC_ACTION);
            QCOMPARE_EQ(dlg.state().m_nPage.load(), page);
            QCOMPARE_EQ(dlg.state().m_bBusy.load(), 0);
            QCOMPARE(dlg.state().m_strStatus[0], text::GetStatusSuccess(page, dlg.state().m_nUsbProductId, 0));
            QCOMPARE(dlg.state().m_data.m_naFMRadioPreset, edited.m_naFMRadioPreset);
            QCOMPARE(dlg.state().m_data.m_strSpeedDial, edited.m_strSpeedDial);
            QVERIFY(h->prompts.empty());
        }
    }

    void sweepOfTheWriters_data() {
        QTest::addColumn<bool>("fm");
        QTest::addColumn<int>("road");
        QTest::addColumn<int>("product");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        const int hid = int(Road::Hid);
        const int dfu = int(Road::Dfu);
        QTest::newRow("FM: pair, second handle") << true << hid << 0x4210 << 1 << 2;
        QTest::newRow("FM: item 0x15, first module checked") << true << hid << 0x3110 << 3 << 1;
        QTest::newRow("FM: item 0x15 with commit") << true << hid << 0x5416 << 2 << 0;
        QTest::newRow("FM: item 0x44, headset status") << true << hid << 0x6510 << 1 << 0;
        QTest::newRow("FM: key on the DFU channel") << true << dfu << 0x5050 << 4 << 3;
        QTest::newRow("speed dial: pair, count 0 for none") << false << hid << 0x4210 << 1 << 2;
        QTest::newRow("speed dial: item 0x5A, first module checked") << false << hid << 0x3110 << 3 << 1;
        QTest::newRow("speed dial: Airoha blocks") << false << hid << 0x6804 << 1 << 0;
        QTest::newRow("speed dial: item 0x37, headset status") << false << hid << 0x6510 << 1 << 0;
        QTest::newRow("speed dial: three keys on the DFU channel") << false << dfu << 0x4D30 << 4 << 3;
    }
    void sweepOfTheWriters() {
        QFETCH(bool, fm);
        QFETCH(int, road);
        QFETCH(int, product);
        QFETCH(int, major);
        QFETCH(int, minor);
        sweep(fm, Road(road), product, major, minor);
    }
};

ZT_WINDOW_TEST(TestPageWriterSweeps)
#include "tst_page_writer_sweeps.moc"
