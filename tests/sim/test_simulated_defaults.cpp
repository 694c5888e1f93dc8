// The simulated device a newcomer starts the program on: every product the simulator builds reports its newest
// distinguished firmware and holds its factory defaults, so that recognition reads a settings list whose every
// drop-down shows one of its own items.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/simulation.h"
#include "core/app/layout_context.h"
#include "core/device/product_table.h"
#include "core/link/dfu/dfu_recognition.h"
#include "core/link/hid_discovery.h"
#include "core/link/recognition.h"
#include "core/settings/setting_rows.h"
#include "tests/core/link/recognition_rig.h"
#include "tests/support/temp_dir.h"

using namespace zt;

namespace {

bool simulatedOverHid(int id) { return id == 0x5345 || link::GetHidTreatment(id) != link::HidTreatment::None; }

const settings::Layout* layoutAt(int id, int major, int minor) {
    device::CDeviceData d;
    d.m_nProductId = id;
    d.m_nFwMajor = major;
    d.m_nFwMinor = minor;
    settings::LayoutContext c;
    c.productId = id;
    c.recognized = &d;
    return settings::FindLayout(c);
}

}  // namespace

TEST(SimulatedDefaults, EveryProductShowsItsNewestSettingsListWithValuesFromItsLists) {
    int withList = 0;
    for (const device::ProductInfo& product : device::Products()) {
        const std::uint16_t id = product.id;
        if (!simulatedOverHid(id) && !link::IsProvisionableProductId(id)) continue;
        SCOPED_TRACE(testing::Message() << "product " << std::hex << id);
        const sim::SimFirmware firmware = sim::NewestFirmwareOf(id);
        test::TempDir drive;
        test::RecognitionRig rig;
        link::DfuChannelRoad dfu(rig.sim.dfu(), rig.sim.bus(), rig.sim.removableDrives());
        link::RecognitionContext context{rig.state,       rig.window, rig.page,          rig.sim.bus(), rig.sim.clock(),
                                         rig.sim.shell(), dfu,        test::kTestVendor, {},            {}};
        simulation::AddSimulatedDevice(rig.sim, test::kTestVendor, {id, firmware}, drive.path());
        ASSERT_TRUE(simulation::LoadProductDefaults(rig.sim, test::kTestVendor, id, firmware));

        // A fresh recognition, as the program's NEXT makes it.
        app::TovixState& s = rig.state;
        s.m_nProductId = 0x4D10;
        const int result = link::RecognizeDevice(context, 0, nullptr, 1);
        ASSERT_TRUE(result == link::kRecognized || result == link::kRecognizedDfu) << result;
        if (id != 0x3020 && id != 0x5310 && link::NormaliseHidProductId(id) == id) {
            EXPECT_EQ(s.m_data.m_nProductId, id);
            EXPECT_EQ(s.m_data.m_nFwMajor, firmware.major);
            EXPECT_EQ(s.m_data.m_nFwMinor, firmware.minor);
        }

        // A product that has a settings list at any firmware has one at the version simulated.
        bool anyList = false;
        for (int major = 0; major <= 9 && !anyList; ++major)
            for (int minor = 0; minor <= 9 && !anyList; ++minor) anyList = layoutAt(id, major, minor) != nullptr;
        const settings::Layout* layout = settings::FindLayout(app::MakeLayoutContext(s));
        EXPECT_EQ(layout != nullptr && !layout->rows.empty(), anyList);
        if (!layout) continue;
        ++withList;
        for (const settings::RowSpec& row : layout->rows) {
            if (row.cell != settings::CellKind::kCombo) continue;
            const std::string items = settings::ComboItemsText(row, 0, s.m_data);
            const int count = static_cast<int>(std::count(items.begin(), items.end(), '\n')) + 1;
            const int index = settings::ComboIndexFor(row, s.m_data);
            EXPECT_TRUE(index >= 0 && index < count)
                << "row " << static_cast<int>(row.setting) << " shows item " << index << " of " << count;
        }
    }
    EXPECT_GT(withList, 10);
}

TEST(SimulatedDefaults, NewestFirmwareByProduct) {
    struct Case {
        std::uint16_t id;
        sim::SimFirmware firmware;
    } cases[] = {
        {0x3110, {3, 1}},  // rows from 3.1 on
        {0x4210, {2, 5}},  // the partner edition's last list
        {0x4D10, {4, 3}},  // speed dial from 4.3 on
        {0x3500, {2, 2}},
        {0x5530, {2, 0}},
        {0x6800, {1, 0}},  // every firmware alike
        {0x0001, {1, 0}},  // no product
    };
    for (const Case& c : cases) EXPECT_EQ(sim::NewestFirmwareOf(c.id), c.firmware) << std::hex << c.id;
}
