// The backup list over every product: each product whose basic settings the restore page shows in its list has
// backup rows, unless it is one of the products whose backups show none; and every backup row shows the value that
// the settings list shows under the same name for the same product.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <span>
#include <vector>

#include "core/settings/backup_rows.h"
#include "core/settings/layout_table.h"
#include "core/settings/restore_layout.h"
#include "tests/core/device/record_fields.h"

using namespace zt;
using namespace zt::settings;
using device::CDeviceData;

namespace {

// The products whose basic settings the restore page shows in its list rather than in its fixed rows.
const std::vector<int> kRestoreListProducts = RestoreListProducts();

// Products whose backups show no rows on any sub-page: 0x3130, and the products that go from recognition
// straight to the speed-dial page.
const std::set<int> kWithoutRows = {0x3130, 0x6461, 0x6481, 0x6491, 0x6600, 0x6610, 0x6700};

// Products with backup rows that the restore page shows in its fixed rows or not at all: their rows are never
// seen. 0x6812 has backup rows of its group, but the restore page lists the others only.
const std::set<int> kRowsNotShown = {0x6812};

struct State {
    int backupMajor, backupMinor, deviceMajor, deviceMinor, fm;
};

// Every firmware split the blocks make, on both sides, for the backup and the connected device, with the FM radio
// shown and hidden.
std::vector<State> states() {
    const std::vector<std::pair<int, int>> versions = {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 0},
                                                       {2, 1}, {2, 2}, {2, 5}, {2, 6}, {3, 0}, {3, 1}, {9, 9}};
    std::vector<State> out;
    for (auto [bMajor, bMinor] : versions)
        for (auto [dMajor, dMinor] : versions)
            for (int fm : {3, 4}) out.push_back({bMajor, bMinor, dMajor, dMinor, fm});
    return out;
}

CDeviceData firmware(CDeviceData d, int major, int minor) {
    d.m_nFwMajor = major;
    d.m_nFwMinor = minor;
    return d;
}

bool anyRows(int product) {
    for (const State& s : states()) {
        const CDeviceData backup = firmware({}, s.backupMajor, s.backupMinor);
        const CDeviceData device = firmware({}, s.deviceMajor, s.deviceMinor);
        if (!BackupLines({product, &backup, &device, FmRadioState(s.fm)}, device::SettingPageKind::kBasic, 0).empty())
            return true;
    }
    return false;
}

}  // namespace

TEST(BackupTable, EveryProductOfTheRestoreListHasRowsOrIsNamedWithout) {
    for (int product : kRestoreListProducts) {
        EXPECT_EQ(anyRows(product), !kWithoutRows.count(product)) << std::hex << product;
    }
}

TEST(BackupTable, OnlyProductsOfTheRestoreListHaveRows) {
    for (const BackupEntry& e : AllBackupEntries()) {
        if (e.rows.empty()) continue;
        for (int product : e.products) {
            const bool listed = std::find(kRestoreListProducts.begin(), kRestoreListProducts.end(), product) !=
                                kRestoreListProducts.end();
            EXPECT_TRUE(listed || kRowsNotShown.count(product)) << std::hex << product;
            EXPECT_FALSE(kWithoutRows.count(product)) << std::hex << product;
        }
    }
}

namespace {

// Records with every setting word and feature value at random, and one with all of them 0.
std::vector<CDeviceData> records() {
    std::vector<CDeviceData> out(1);
    std::mt19937 random(25);
    for (int n = 0; n < 40; ++n) {
        CDeviceData d;
        for (auto& [name, field] : device::test::numericFields(d)) {
            if (name == "PID" || name.rfind("FW", 0) == 0) continue;
            *field = name[0] == 'W' ? int(random() & 0xFFFF) : int(random() % 16) - 2;
        }
        out.push_back(d);
    }
    return out;
}

bool checkRow(const RowDef& row) { return row.cell == CellKind::kCheck; }

}  // namespace

// Where the settings list of the same product, firmware and FM radio state has a row of the same name, the backup
// row reads the same value, and an on/off row shows it with the same sense.
TEST(BackupTable, EachRowReadsWhatTheSettingsListShowsUnderItsName) {
    const std::vector<CDeviceData> values = records();
    for (int product : kRestoreListProducts) {
        for (const State& s : states()) {
            if (s.deviceMajor != s.backupMajor || s.deviceMinor != s.backupMinor) continue;
            const CDeviceData device = firmware({}, s.deviceMajor, s.deviceMinor);
            const BackupEntry* entry = FindBackupEntry({product, &device, &device, FmRadioState(s.fm)});
            LayoutContext ctx;
            ctx.productId = product;
            ctx.recognized = &device;
            ctx.fmRadioState = FmRadioState(s.fm);
            const Layout* layout = FindLayout(ctx);
            if (!entry || !layout) continue;
            for (const BackupRow& row : entry->rows) {
                const auto same = std::find_if(layout->rows.begin(), layout->rows.end(),
                                               [&row](const RowDef& r) { return r.label == row.label; });
                if (same == layout->rows.end()) continue;
                SCOPED_TRACE(testing::Message() << std::hex << product << std::dec << " " << s.deviceMajor << "."
                                                << s.deviceMinor << " fm " << s.fm << " " << (*row.label)[0]);
                for (const CDeviceData& d : values) {
                    CDeviceData r = firmware(d, s.deviceMajor, s.deviceMinor);
                    r.m_nProductId = product;
                    ASSERT_EQ(row.value.Read(r), same->binding.Read(r));
                }
                if (checkRow(*same) && (row.kind == BackupRow::kOnOff || row.kind == BackupRow::kOffOn)) {
                    EXPECT_EQ(row.kind == BackupRow::kOffOn, same->offSense);
                }
            }
        }
    }
}
