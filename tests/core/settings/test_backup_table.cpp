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
#include "tests/core/device/record_fields.h"

using namespace zt;
using namespace zt::settings;
using device::CDeviceData;

namespace {

// The products whose basic settings the restore page shows in its list rather than in its fixed rows.
const std::vector<int> kRestoreListProducts = {
    0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6020, 0x6022, 0x6024, 0x6026, 0x6028, 0x6030,  0x6032,  0x6034, 0x6036,
    0x2030, 0x3030, 0x3032, 0x3040, 0x3050, 0x3052, 0x3060, 0x3070, 0x3072, 0x3080, 0x3082,  0x3085,  0x3110, 0x3112,
    0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128, 0x3130, 0x3132, 0x3134, 0x3136,  0x3140,  0x3142, 0x3144,
    0x3146, 0x3148, 0x3150, 0x3152, 0x3154, 0x3156, 0x3162, 0x3170, 0x3210, 0x3211, 0x3212,  0x3213,  0x3214, 0x3215,
    0x3216, 0x3217, 0x3218, 0x3221, 0x3232, 0x3240, 0x3260, 0x3264, 0x3300, 0x3310, 0x3320,  0x3330,  0x3340, 0x3341,
    0x3350, 0x3360, 0x3370, 0x3400, 0x3500, 0x3540, 0x3560, 0x3570, 0x3900, 0x4023, 0x4050,  0x4210,  0x4310, 0x4330,
    0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610, 0x4D06, 0x4D16, 0x4D76, 0x4D86, 0x5410,  0x5412,  0x5414, 0x5416,
    0x5418, 0x5420, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5440, 0x5441, 0x5442,  0x5443,  0x5444, 0x5445,
    0x5510, 0x5520, 0x5522, 0x5524, 0x5526, 0x5530, 0x5532, 0x5534, 0x5536, 0x5550, 0x5552,  0x5553,  0x5560, 0x5562,
    0x5564, 0x5570, 0x5576, 0x5580, 0x5590, 0x5591, 0x5592, 0x5593, 0x5594, 0x5595, 0x5610,  0x5611,  0x5612, 0x5620,
    0x5621, 0x5622, 0x5623, 0x5624, 0x5710, 0x5720, 0x5910, 0x5920, 0x6038, 0x6039, 0x6112,  0x6114,  0x6210, 0x6310,
    0x6320, 0x6322, 0x6330, 0x6335, 0x6340, 0x6400, 0x6461, 0x6481, 0x6491, 0x6500, 0x6510,  0x6600,  0x6610, 0x6700,
    0x6800, 0x6801, 0x6802, 0x6803, 0x6804, 0x6805, 0x6810, 0x6811, 0x6815, 0x6900, 0x32640, 0x55533,
};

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
        if (!BackupLines({product, &backup, &device, s.fm}, 1, 0).empty()) return true;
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

bool checkRow(const RowSpec& row) { return row.cell == CellKind::kCheck; }

}  // namespace

// Where the settings list of the same product, firmware and FM radio state has a row of the same name, the backup
// row reads the same value, and an on/off row shows it with the same sense.
TEST(BackupTable, EachRowReadsWhatTheSettingsListShowsUnderItsName) {
    const std::vector<CDeviceData> values = records();
    for (int product : kRestoreListProducts) {
        for (const State& s : states()) {
            if (s.deviceMajor != s.backupMajor || s.deviceMinor != s.backupMinor) continue;
            const CDeviceData device = firmware({}, s.deviceMajor, s.deviceMinor);
            const BackupEntry* entry = FindBackupEntry({product, &device, &device, s.fm});
            LayoutContext ctx;
            ctx.productId = product;
            ctx.recognized = &device;
            ctx.fmRadioState = s.fm;
            const Layout* layout = FindLayout(ctx);
            if (!entry || !layout) continue;
            for (const BackupRow& row : entry->rows) {
                const auto same = std::find_if(layout->rows.begin(), layout->rows.end(),
                                               [&row](const RowSpec& r) { return r.label == row.label; });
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
