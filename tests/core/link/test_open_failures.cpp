// A HID interface that cannot be opened says why, and the reason reaches the trace and the DFU engine's error.
#include <gtest/gtest.h>

#include <string>

#include "core/link/hid_discovery.h"
#include "core/link/hid_transport.h"
#include "core/support/hid_dfu_engine.h"
#include "core/support/hid_dfu_error_msg.h"
#include "core/support/trace.h"
#include "sim/hid_models.h"
#include "sim/sim_platform.h"

// Its own namespace: the test files of this folder compile as one unit.
namespace test_open_failures {

using namespace zt;

namespace {

// The expected text "2F7A:6503" below spells this value out in hex, so the two have to change
// together.
constexpr std::uint16_t kVendor = 0x2F7A;

// Lists one vendor-collection interface that the platform refuses to open.
class RefusingHid final : public platform::IHid {
  public:
    explicit RefusingHid(std::uint16_t productId) : productId_(productId) {}
    // Both filter arguments are ignored: the one interface is listed whatever vendor and product
    // the caller asks for.
    std::vector<platform::HidDeviceInfo> enumerate(std::uint16_t, std::uint16_t) override {
        platform::HidDeviceInfo info;
        info.path = "/dev/hidraw7";
        info.vendorId = kVendor;
        info.productId = productId_;
        info.usagePage = 0xFF00;
        info.usage = 0x0001;
        return {info};
    }
    platform::HidOpenResult openDevice(const std::string& path) override {
        // A refused open is a null device together with a text. The searches below look for this
        // text word for word, path included.
        return {nullptr, "hid_open_path " + path + ": Permission denied"};
    }

  private:
    std::uint16_t productId_;
};

}  // namespace

TEST(OpenFailures, TheSimulatedBusSaysWhyAnInterfaceDoesNotOpen) {
    sim::SimPlatform sim;
    const int device = sim.bus().addDevice({kVendor, 0x6501, 0x0100}, {std::make_shared<sim::SimCommandDevice>()});
    const int gone = sim.bus().addDevice({kVendor, 0x6502, 0x0100}, {std::make_shared<sim::SimCommandDevice>()});
    // Unplugging comes after adding, so the bus has handed out this index and must tell
    // "unplugged" apart from index 9, which it never handed out.
    sim.bus().unplug(gone);
    struct Case {
        std::string path;
        const char* reason;  // nullptr: opens
    };
    // One openable path, then one path for each way to fail: a missing interface on a present
    // device, a removed device, an unknown index, and a path of another form.
    const Case cases[] = {
        {sim::SimUsbBus::interfacePath(device, 0), nullptr},
        {sim::SimUsbBus::interfacePath(device, 3), "no such interface"},
        {sim::SimUsbBus::interfacePath(gone, 0), "unplugged"},
        {sim::SimUsbBus::interfacePath(9, 0), "no such device"},
        {"/dev/hidraw0", "no path of the simulated bus"},
    };
    for (const Case& c : cases) {
        const platform::HidOpenResult opened = sim.bus().openDevice(c.path);
        // The result converts to true exactly when the row names no reason.
        EXPECT_EQ(static_cast<bool>(opened), c.reason == nullptr) << c.path;
        // Only a fragment is searched for, so the bus may add details around the reason. A
        // successful open must leave the text empty.
        if (c.reason) EXPECT_NE(opened.error.find(c.reason), std::string::npos) << c.path << ": " << opened.error;
        else EXPECT_TRUE(opened.error.empty()) << opened.error;
    }
    // Product 6503 was never added, so this fails in the lookup by ids, before there is a path to
    // open. Its message is compared whole.
    const platform::HidOpenResult missing = link::OpenHidDevice(sim.bus(), kVendor, 0x6503);
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.error, "no HID interface of 2F7A:6503");
}

TEST(OpenFailures, TheSearchTracesThePlatformsReason) {
    RefusingHid hid(0x3052);
    link::HidSearchSlots slots;
    // The capture has to exist before the search runs, and its text is taken before the
    // expectations.
    support::TraceCapture capture;
    const bool found = link::FindHidDevice(hid, kVendor, true, slots);
    const std::string trace = capture.Text();
    EXPECT_FALSE(found);
    // The line joins the product id in hex, without a prefix, to the platform's unchanged text.
    EXPECT_NE(trace.find("HID 3052 not opened: hid_open_path /dev/hidraw7: Permission denied"), std::string::npos)
        << trace;
}

TEST(OpenFailures, TheDfuEngineKeepsTheReasonWithItsConnectError) {
    // Only the clock of this platform is used; the interfaces come from the refusing list.
    sim::SimPlatform sim;
    RefusingHid hid(0x1234);
    support::CHidDfuEngine engine(hid, sim.clock());
    // The product id matches the one the list reports, so the interface is found and it is the
    // open that fails.
    EXPECT_EQ(engine.Connect(kVendor, 0x1234, 0, 0), support::hiddfu::kConnectFailed);
    const std::string text = engine.GetLastErrorText();
    // The leading colon and space are part of the match: the reason is appended to something.
    EXPECT_NE(text.find(": hid_open_path /dev/hidraw7: Permission denied"), std::string::npos) << text;
    // The first colon at position 0 would mean nothing precedes the reason. A missing colon would
    // also pass here, but the expectation above already rules that out.
    EXPECT_GT(text.find(':'), 0u);  // the engine's own text comes first
}

}  // namespace test_open_failures
