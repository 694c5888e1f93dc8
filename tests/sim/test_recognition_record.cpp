// A recognition's record is the device's own: whatever the window's record held before (another device of any
// family, a record with every field set), the record recognition leaves, and the settings backup made from it, are
// what a fresh window makes of the device; a run that finds no device leaves the record as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "app/simulation.h"
#include "core/device/product_table.h"
#include "core/firmware/settings_archive.h"
#include "core/link/dfu/dfu_recognition.h"
#include "core/link/hid_transport.h"
#include "core/link/recognition.h"
#include "tests/core/device/record_fields.h"
#include "tests/core/link/recognition_rig.h"
#include "tests/support/temp_dir.h"

using namespace zt;

namespace recognition_record_test {

// Every field of a record set, the identity texts and versions too, as another device would leave them.
device::CDeviceData anotherDevicesRecord() {
    device::CDeviceData d = device::test::sentinelRecord();
    d.m_strAddress = "00:11:22:33:44:55";
    d.m_strAddressDisplay = "0011-22-334455";
    d.m_strHardwareVersion = "H/W v9.9";
    d.m_strDeviceName = "ANOTHER";
    d.m_nManagerVersionMajor = 9;
    d.m_nManagerVersionMinor = 9;
    d.m_nFwExtra = 9;
    d.m_nLangPackMajor = 9;
    d.m_nLangPackMinor = 9;
    d.m_nHwVersionMajor = 9;
    d.m_nHwVersionMinor = 9;
    d.m_naMainModuleVersion = {9, 9, 9, 9, 9};
    d.m_naSecondModuleVersion = {9, 9, 9, 9, 9};
    d.m_timeArchived = 1234567;
    return d;
}

struct Recognised {
    int result = 0;
    device::CDeviceData record;
};

// The simulated product with its factory defaults, recognised as NEXT does it, in a window whose record held
// `before` (a fresh window's when nothing is given).
Recognised recogniseWith(std::uint16_t id, const device::CDeviceData* before) {
    const sim::SimFirmware firmware = sim::NewestFirmwareOf(id);
    test::TempDir drive;
    test::RecognitionRig rig;
    link::DfuChannelRoad dfu(rig.sim.dfu(), rig.sim.bus(), rig.sim.removableDrives());
    link::RecognitionContext context{rig.state,         rig.window, rig.page, rig.sim.bus(), rig.sim.clock(), dfu,
                                     test::kTestVendor, {},         {}};
    // What the simulated device is made of, kept while it is read.
    const simulation::SimulatedParts parts = simulation::AddSimulatedDevice(
        rig.sim, test::kTestVendor, {id, firmware}, {std::chrono::milliseconds(3000), drive.path()});
    EXPECT_TRUE(simulation::LoadProductDefaults(rig.sim, test::kTestVendor, id, firmware));
    if (before) rig.state.m_data = *before;
    rig.state.m_nProductId = 0x4D10;  // what NEXT on the welcome page looks for
    const int result = link::RecognizeDevice(context, 0, nullptr, 1);
    return {result, rig.state.m_data};
}

}  // namespace recognition_record_test

TEST(RecognitionRecord, EverySimulatedProductIsRecognisedIntoARecordOfItsOwn) {
    using namespace recognition_record_test;
    const device::CDeviceData before = anotherDevicesRecord();
    int products = 0;
    for (const device::ProductInfo& product : device::Products()) {
        if (!simulation::CanSimulate(product.id)) continue;
        SCOPED_TRACE(testing::Message() << "product 0x" << std::hex << product.id);
        const Recognised afterAnother = recogniseWith(product.id, &before);
        const Recognised fresh = recogniseWith(product.id, nullptr);
        ASSERT_TRUE(fresh.result == link::kRecognized || fresh.result == link::kRecognizedDfu) << fresh.result;
        EXPECT_EQ(afterAnother.result, fresh.result);
        EXPECT_EQ(device::test::wholeRecordDifferences(afterAnother.record, fresh.record), "");
        EXPECT_EQ(firmware::FormatSettingsArchive(afterAnother.record, 0),
                  firmware::FormatSettingsArchive(fresh.record, 0));
        ++products;
    }
    EXPECT_GT(products, 100);
}

TEST(RecognitionRecord, ARunThatFindsNoDeviceLeavesTheRecordAsItWas) {
    using namespace recognition_record_test;
    const device::CDeviceData before = anotherDevicesRecord();
    struct Case {
        const char* what;
        std::function<void(test::RecognitionRig&)> plug;
    };
    const Case cases[] = {
        {"nothing on the bus", [](test::RecognitionRig&) {}},
        {"a headset that leaves once it gave its version",
         [](test::RecognitionRig& rig) {
             const sim::SimProduct p = rig.add(0x5410);
             p.main->setAfterCommand(link::COMMAND_GET_VER,
                                     [&rig, device = p.device] { rig.sim.bus().unplug(device); });
         }},
        {"one module of the two-module unit, alone",
         [](test::RecognitionRig& rig) {
             auto module = std::make_shared<sim::SimCommandDevice>();
             module->setVersion({1, 1, 7, 0, 0, 0, 0, 0});
             rig.sim.bus().addDevice({test::kTestVendor, 0x5345, 0x0100}, {module});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::RecognitionRig rig;
        c.plug(rig);
        rig.state.m_data = before;
        rig.state.m_nProductId = 0x4D10;
        EXPECT_EQ(rig.recognize(), link::kNoDevice);
        EXPECT_EQ(device::test::wholeRecordDifferences(rig.state.m_data, before), "");
    }
}
