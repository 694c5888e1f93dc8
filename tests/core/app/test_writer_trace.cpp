// What SAVE leaves in the trace, per page and road, on the simulator: a write that succeeds leaves one line naming
// its page and what it wrote; one that fails says why, and never that it wrote.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app/page_settings_writers.h"
#include "core/app/settings_writer.h"
#include "core/link/hid_transport.h"
#include "core/support/trace.h"
#include "sim/dfu_scenarios.h"
#include "tests/core/app/writer_rig.h"
#include "tests/support/trace_steps.h"

// Its own namespace: the test files of this folder compile as one unit.
namespace test_writer_trace {

using namespace zt;

namespace {

// Picks the writer a case exercises. A new page needs an enumerator here and a branch in Save, or
// its save would count as failed.
enum class Page { kSettings, kFmRadio, kSpeedDial };

// Hands the edited data to the page's writer and passes its result back unchanged, so the test can
// compare it with the outcome the case expects.
bool Save(test::WriterRig& rig, Page page, const device::CDeviceData& edited) {
    switch (page) {
        case Page::kSettings: return app::WriteBasicSettings(rig.writer, edited);
        case Page::kFmRadio: return app::WriteFmRadioSettings(rig.writer, edited);
        case Page::kSpeedDial: return app::WriteSpeedDialSettings(rig.writer, edited);
    }
    // Reached only for a value outside the enumerators, since each of them returns from the
    // switch.
    return false;
}

}  // namespace

// Each case plugs its product, lets the rig recognise it, sets the fault if there is one, saves an
// edited copy of the recognised data and then checks both the writer's result and the lines of the
// Writer trace area.
TEST(WriterTrace, ASaveTracesWhatItWroteOrWhyItFailed) {
    struct Case {
        const char* name;
        Page page;
        std::uint16_t product;  // a HID product, or with dfuUnit a unit on the DFU channel
        bool dfuUnit;
        // Only HID cases can use p.main: for a DFU unit the product passed in stays
        // default-constructed.
        std::function<void(sim::SimProduct&)> fault;  // before the save; none: it succeeds
        std::string line;
    };
    const Case cases[] = {
        {"settings over HID",
         Page::kSettings,
         0x5510,
         false,
         {},
         "save: settings written, 2 item(s) to product 0x5510"},
        {"settings over HID, an item and its commit",
         Page::kSettings,
         0x5564,
         false,
         {},
         "save: settings written, 1 item(s) to product 0x5564"},
        {"settings on a DFU unit",
         Page::kSettings,
         0x4D30,
         true,
         {},
         "save: settings written on 1 unit(s) of product 0x4D30, 1 changed key(s)"},
        // Each module takes the changed key, and the count is of both.
        {"settings on both modules of the two-module unit",
         Page::kSettings,
         0x5310,
         true,
         {},
         "save: settings written on 2 unit(s) of product 0x5310, 2 changed key(s)"},
        {"FM radio over HID", Page::kFmRadio, 0x5530, false, {}, "FM radio: written, item 0x15"},
        {"FM radio key on a DFU unit",
         Page::kFmRadio,
         0x4D15,
         true,
         {},
         "FM radio: written, the key 0x029F on 1 unit(s)"},
        {"FM radio of a unit without its record",
         Page::kFmRadio,
         0x4D10,
         true,
         {},
         "FM radio: nothing to write for product 0x4D10, 1 unit(s) checked"},
        {"speed dial over HID",
         Page::kSpeedDial,
         0x5530,
         false,
         {},
         "speed dial: written, 3 numbers as items from 0x5A"},
        {"speed dial as Airoha blocks",
         Page::kSpeedDial,
         0x6804,
         false,
         {},
         "speed dial: written, 3 numbers as Airoha blocks"},
        {"speed dial keys on a DFU unit",
         Page::kSpeedDial,
         0x4D10,
         true,
         {},
         "speed dial: written, 3 numbers as keys from 0x2280 on 1 unit(s)"},
        {"a settings report refused", Page::kSettings, 0x5530, false,
         [](sim::SimProduct& p) { p.main->setStatus(link::COMMAND_SET_ITEM, 2); },
         "save: a settings report to product 0x5530 failed"},
        {"the headset busy", Page::kSettings, 0x6510, false,
         [](sim::SimProduct& p) { p.main->setByte3(link::COMMAND_GET_HEADSET_STATUS, 1); },
         "Xofrand COMMAND_GET_HEADSET_STATUS OK ret[1]"},
        {"the FM item refused", Page::kFmRadio, 0x5530, false,
         [](sim::SimProduct& p) { p.main->setStatus(link::COMMAND_SET_ITEM, 2); },
         "FM radio: item 0x15 was not written"},
        {"a speed-dial item refused", Page::kSpeedDial, 0x5530, false,
         [](sim::SimProduct& p) { p.main->setStatus(link::COMMAND_SET_ITEM, 2); },
         "speed dial: item 0x5A was not written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case, so that no plugged product, fault or recognised state carries
        // over to the next one.
        test::WriterRig rig;
        sim::SimProduct product;
        const bool twoModules = c.dfuUnit && c.product == 0x5310;
        if (twoModules) sim::plugTwoModuleUnit(rig.sim, test::maker(), true);
        else if (c.dfuUnit) sim::plugApplicationUnit(rig.sim, test::maker(), c.product, 4, 3);
        else product = rig.add(c.product);
        // Recognition runs before the fault is set, so it meets a healthy device, and before the
        // copy below, which starts from the data it leaves in the state.
        rig.recognize();
        ASSERT_EQ(rig.state.m_nProductId, c.product);
        if (c.fault) c.fault(product);
        device::CDeviceData edited = rig.state.m_data;
        // The flip gives a value other than the recognised one whatever that was: 0 becomes 1 and
        // 1 becomes 0. The fields of all three pages are edited in every case, though Save writes
        // one page.
        edited.m_nHandsfreeVOX ^= 1;
        // One changed key on each of two modules gives the 2 changed keys the case expects.
        if (twoModules) edited.m_nEDR ^= 1;  // the two modules keep no VOX key
        edited.m_nFMRadioRegion = 4;
        // The empty middle entry counts too: the speed-dial cases expect 3 numbers.
        edited.m_strSpeedDial = {"123", "", "*#"};
        // Created after recognition, so that the count of lines below is about the save alone.
        support::TraceCapture trace;
        // An empty fault converts to false, so success is expected exactly for the cases without
        // one.
        EXPECT_EQ(Save(rig, c.page, edited), !c.fault);
        const auto lines = trace.Lines(support::TraceArea::Writer);
        EXPECT_TRUE(test::TracedInOrder(lines, {c.line}));
        if (c.fault) {
            // The comma matters: "FM radio: written, item 0x15" reports a success, while "item
            // 0x15 was not written" must pass this check.
            EXPECT_TRUE(test::NotTraced(lines, "written,"));
        } else {
            EXPECT_EQ(lines.size(), 1u) << "one line for a write:" << test::JoinedLines(lines);
        }
    }
}

}  // namespace test_writer_trace
