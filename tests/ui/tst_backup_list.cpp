// The read-only list of a settings backup: three text columns filled from the backup record, no cell controls,
// nothing that a click or a key changes; screenshots of several products in English and Japanese.
#include <QVBoxLayout>
#include <QtTest>

#include "core/settings/backup_rows.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/window_test.h"
#include "ui/settings_list/config_list_ctrl.h"

using namespace zt;
using ui::CConfigListCtrl;

namespace {

struct Product {
    const char* name;
    int id;
    int major, minor;
    int rows;
    int deviceMajor = 1, deviceMinor = 0;  // the connected device's firmware
};

// One product of each family, with values that differ from the defaults in several rows.
const Product kProducts[] = {
    {"4210", 0x4210, 1, 5, 13}, {"6034", 0x6034, 1, 0, 13}, {"5424", 0x5424, 1, 0, 14},
    {"5520", 0x5520, 2, 0, 12}, {"5510", 0x5510, 3, 0, 25}, {"3110", 0x3110, 3, 1, 18},
};
// The intercoms on bits of their basic words and the short lists.
const Product kIntercoms[] = {
    {"3112", 0x3112, 3, 1, 17},
    {"3340", 0x3340, 1, 0, 11},
    {"6038", 0x6038, 1, 0, 5},
    {"3320", 0x3320, 1, 0, 16},
};

// The intercoms on word bits and the headsets on feature values, one of each kind of row set.
const Product kHeadsets[] = {
    {"3118", 0x3118, 1, 0, 10},
    {"5622", 0x5622, 2, 0, 12},
    {"6010", 0x6010, 1, 0, 12, 1, 2},
};

device::CDeviceData backupOf(const Product& p) {
    device::CDeviceData d;
    d.m_nFwMajor = p.major;
    d.m_nFwMinor = p.minor;
    d.m_naBasicSettingWujarn[0] = 0x8403;
    d.m_naBasicSettingWujarn[2] = 0x2a05;
    d.m_nAudioBoost = 1;
    d.m_nHandsfreeVOX = 1;
    d.m_nSorvaneBlend = 1;
    d.m_nAudioSourcePriority = 1;
    d.m_nSidetone = 1;
    d.SetZandrelVoxSensitivity(4);
    d.m_naBasicSettingWujarn[1] = 0x0143;
    d.m_nHDIntercom = 1;
    d.SetJovrakSmartVolumeControl(2);
    d.SetHeadsetLanguageWord1(9);
    d.SetEssConfiguration(2);
    d.SetVideoMode(2);
    d.SetVideoResolution(1);
    d.SetSoundRecordingMusic(1);
    d.m_naBasicSettingWujarn[1] |= 0x3020;  // Advanced features, HD Speaker Accessory; 0x6038: Polish
    d.m_naBasicSettingWujarn[3] = 0x0406;
    return d;
}

}  // namespace

class TestBackupList : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    CConfigListCtrl* list = nullptr;

    std::vector<settings::BackupLine> linesOf(const Product& p, int language,
                                              device::SettingPageKind kind = device::SettingPageKind::kBasic) {
        const device::CDeviceData backup = backupOf(p);
        device::CDeviceData connected;
        connected.m_nFwMajor = p.deviceMajor;
        connected.m_nFwMinor = p.deviceMinor;
        settings::BackupContext ctx{p.id, &backup, &connected, device::FmRadioState::kShown};
        return settings::BackupLines(ctx, kind, language);
    }

    // Each product's rows in English and Japanese: three text columns, no cell controls; a screenshot of each.
    void showAndShoot(const Product& p) {
        for (int lang : {0, 4}) {
            const auto lines = linesOf(p, lang);
            QCOMPARE(int(lines.size()), p.rows);
            ui::FillBackupList(*list, lines);
            ui::FillBackupList(*list, lines);  // a second fill replaces the rows
            QCOMPARE(list->GetItemCount(), p.rows);
            for (int r = 0; r < p.rows; ++r) {
                QCOMPARE(list->GetItemText(r, 0), QString::fromStdString(lines[std::size_t(r)].label));
                QCOMPARE(list->GetItemText(r, 1), QStringLiteral(":"));
                QCOMPARE(list->GetItemText(r, 2), QString::fromStdString(lines[std::size_t(r)].value));
                QVERIFY(!list->GetItemText(r, 2).isEmpty());
                for (int c = 0; c < 3; ++c) QVERIFY(!list->GetCellCtrl(r, c));
            }
            list->repaint();
            const QImage shot =
                test::saveScreenshot(*window, QStringLiteral("backup_list_%1_%2").arg(p.name, lang ? "ja" : "en"));
            QVERIFY(test::isPainted(shot, *window, *list));
        }
    }

  private slots:
    void init() {
        window = std::make_unique<QWidget>();
        window->setWindowTitle(QStringLiteral("Backup list"));
        auto* box = new QVBoxLayout(window.get());
        list = new CConfigListCtrl(window.get());
        box->addWidget(list);
        list->SetReadOnly(true);
        list->InsertColumn(0, QString(), 0, 322);
        list->InsertColumn(1, QString(), 0, 11);
        list->InsertColumn(2, QString(), 0, 177);
        list->setFixedSize(530, 25 * CConfigListCtrl::ItemHeight());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() { window.reset(); }

    void showsNameColonAndValueAsText() {
        for (const Product& p : kProducts) {
            showAndShoot(p);
            if (QTest::currentTestFailed()) return;
        }
    }

    void showsTheHeadsetBlocks() {
        for (const Product& p : kHeadsets) {
            showAndShoot(p);
            if (QTest::currentTestFailed()) return;
        }
    }

    void intercomsAndShortListsShowTheirRows() {
        for (const Product& p : kIntercoms) {
            showAndShoot(p);
            if (QTest::currentTestFailed()) return;
        }
    }

    void clicksAndKeysChangeNothing() {
        ui::FillBackupList(*list, linesOf(kProducts[0], 0));
        const QString before = list->GetItemText(2, 2);
        QTest::mouseClick(list, Qt::LeftButton, {}, list->GetSubItemRect(2, 2).center());
        QTest::keyClick(list, Qt::Key_Tab);
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(list->m_nActiveItem, -1);
        QVERIFY(!list->IsCellPopupOpen());
        QCOMPARE(list->GetItemText(2, 2), before);
    }

    void otherSubPagesHaveNoRows() {
        ui::FillBackupList(*list, linesOf(kProducts[0], 0));
        ui::FillBackupList(*list, linesOf(kProducts[0], 0, device::SettingPageKind::kSpeedDial));
        QCOMPARE(list->GetItemCount(), 0);
    }
};

ZT_WINDOW_TEST(TestBackupList)
#include "tst_backup_list.moc"
