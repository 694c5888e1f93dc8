// The flat C functions on the engine a test binds, and on the library's own engine when none is bound.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "hiddfu_api/hid_dfu_api.h"
#include "sim/sim_hid_dfu_device.h"
#include "tests/support/dfu_files.h"
#include "tests/support/hid_dfu_world.h"

using namespace zt;
using namespace std::chrono_literals;
using sim::SimHidDfuDevice;
using support::CHidDfuEngine;
using test::DfuWorld;
using namespace test::dfu_device;

// The flat functions on an engine of the test's own.
class HidDfuInterface : public ::testing::Test {
  protected:
    // The order of the members matters: the engine uses the world's bus and clock, and the binding
    // uses the engine. Destruction runs the other way, so the binding is gone before the engine it
    // names. The manual clock moves only when a test advances it.
    DfuWorld w{sim::VirtualClock::Mode::Manual};
    CHidDfuEngine engine{w.bus, w.clock};
    hiddfu_api::EngineBinding binding{engine};
};

TEST_F(HidDfuInterface, BeforeAnyOperation) {
    EXPECT_EQ(hidDfuGetProgress(), 100);
    EXPECT_EQ(hidDfuGetResult(), -1);
    EXPECT_STREQ(hidDfuGetLastError(), "");
    std::uint8_t a = 1, b = 2, d = 4;
    EXPECT_EQ(hidDfuClearOutputs(&a, &b, nullptr, &d), 0);
    // The bytes are added as int, so the sum is 0 only when each of them was cleared; the null
    // third pointer is accepted.
    EXPECT_EQ(a + b + d, 0);

    EXPECT_EQ(hidDfuUpgrade("x.dfu"), -1);
    EXPECT_STREQ(hidDfuGetLastError(), "Invalid sequence (hidDfuConnect must be called first)");
    EXPECT_EQ(hidDfuResetDevice(), -1);
    EXPECT_EQ(hidDfuSendReport(nullptr, 0), -1);
    // No device has this product number here. A failed connect and a second connect both return
    // -2, so the error text tells them apart.
    EXPECT_EQ(hidDfuConnect(kVendor, 0x7002, 0, 0), -2);
    EXPECT_STREQ(hidDfuGetLastError(), "Failed to connect to device");
    ASSERT_EQ(hidDfuConnect(kVendor, kProduct, 0, 0), 0);
    EXPECT_EQ(hidDfuConnect(kVendor, kProduct, 0, 0), -2);
    EXPECT_STREQ(hidDfuGetLastError(), "Already connected");
    // These calls come after the connect because without one hidDfuUpgrade answers -1 even for a
    // non-empty path.
    EXPECT_EQ(hidDfuUpgrade(""), -11);
    EXPECT_EQ(hidDfuBackup(nullptr), -11);
    EXPECT_EQ(hidDfuDisconnect(), 0);
    EXPECT_EQ(hidDfuDisconnect(), 0);
}

TEST_F(HidDfuInterface, ConnectChoosesByUsageAndUsagePage) {
    // The constructor takes the usage page before the usage, hidDfuConnect the usage before the
    // usage page: this interface is found by usage 2 or by page 0xFF01.
    auto second = std::make_shared<SimHidDfuDevice>(kLength, 0xFF01, 0x0002);
    auto other = std::make_shared<SimHidDfuDevice>(0);
    w.bus.addInterface(0, second);
    w.bus.addDevice({0x1234, kProduct, 0x0100}, {other});
    const std::uint8_t report[2] = {3, 4};
    struct {
        // 0 stands for any value: {0, 0xFF01} asks for the page alone and reaches the second
        // interface, {0, 0} takes the first one.
        std::uint16_t usage, usagePage;
        SimHidDfuDevice* expected;
    } cases[] = {{0, 0, w.device.get()}, {0, 0xFF01, second.get()}, {2, 0, second.get()}, {1, 0xFF00, w.device.get()}};
    for (const auto& c : cases) {
        const int before = c.expected->clearStatusCount();
        ASSERT_EQ(hidDfuConnect(kVendor, kProduct, c.usage, c.usagePage), 0);
        // The report {3, 4} raises the clear-status count of the interface that gets it, which
        // shows where the connection went.
        ASSERT_EQ(hidDfuSendReport(report, 2), 0);
        EXPECT_EQ(c.expected->clearStatusCount(), before + 1) << c.usage << '/' << c.usagePage;
        ASSERT_EQ(hidDfuDisconnect(), 0);
    }
    EXPECT_EQ(w.device->clearStatusCount() + second->clearStatusCount(), 4);
    EXPECT_EQ(other->clearStatusCount(), 0);
    EXPECT_EQ(hidDfuConnect(kVendor, kProduct, 3, 0), -2);
}

TEST_F(HidDfuInterface, EverythingAnswersBusyWhileAnOperationRuns) {
    test::writeBytes(w.file("fw.dfu"), test::dfuFile(test::firmwareImage(3 * kPayload)));
    ASSERT_EQ(hidDfuConnect(kVendor, kProduct, 0, 0), 0);
    ASSERT_EQ(hidDfuUpgrade(w.file("fw.dfu").c_str()), 0);
    // Virtual time now stands still, so the operation cannot finish while the busy answers below
    // are checked.
    w.clock.waitForSleepers(1);  // the engine waits out the device's poll time-out
    const std::uint8_t report[2] = {3, 4};
    EXPECT_EQ(hidDfuGetResult(), -14);
    EXPECT_EQ(hidDfuDisconnect(), -14);
    EXPECT_STREQ(hidDfuGetLastError(), "Busy, operation in progress");
    EXPECT_EQ(hidDfuResetDevice(), -14);
    EXPECT_EQ(hidDfuSendReport(report, 2), -14);
    EXPECT_EQ(hidDfuUpgrade(w.file("fw.dfu").c_str()), -14);
    EXPECT_EQ(hidDfuBackup(w.file("b.dfu").c_str()), -14);
    // The engine's thread runs on the virtual clock: advance it while the engine sleeps, a bounded number of times.
    for (int turns = 0; hidDfuGetResult() == -14; ++turns) {
        ASSERT_LT(turns, 10'000'000) << "the operation never ended";
        if (w.clock.sleepers() > 0) w.clock.advance(std::chrono::milliseconds(w.pollMs));
        std::this_thread::yield();
    }
    EXPECT_EQ(hidDfuGetResult(), 0) << hidDfuGetLastError();
    EXPECT_EQ(hidDfuGetProgress(), 100);
}

TEST_F(HidDfuInterface, ResetSendsTheCommandAndDisconnects) {
    w.device->setReappearAfterReset(500ms);
    ASSERT_EQ(hidDfuConnect(kVendor, kProduct, 0, 0), 0);
    EXPECT_EQ(hidDfuResetDevice(), 0);
    EXPECT_EQ(w.device->resets(), 1);
    EXPECT_EQ(w.device->featuresSet().back(), (sim::Report{3, 0xFF}));
    EXPECT_FALSE(engine.IsConnected());
    EXPECT_EQ(hidDfuConnect(kVendor, kProduct, 0, 0), -2);  // gone from the bus for now
    // The 500 ms are virtual: the device is back on the bus as soon as the clock is moved, without
    // real waiting.
    w.clock.advance(500ms);
    ASSERT_EQ(hidDfuConnect(kVendor, kProduct, 0, 0), 0);
    // One write fails. The failed reset keeps the connection, unlike a successful one, and uses up
    // the fault, so it is set again for the send below.
    w.device->failNextWrites(1);
    EXPECT_EQ(hidDfuResetDevice(), -9);
    EXPECT_STREQ(hidDfuGetLastError(), "Device reset failed");
    EXPECT_TRUE(engine.IsConnected());
    w.device->failNextWrites(1);
    const std::uint8_t report[2] = {3, 4};
    EXPECT_EQ(hidDfuSendReport(report, 2), -12);
    EXPECT_STREQ(hidDfuGetLastError(), "Write to device failed");
}

TEST_F(HidDfuInterface, BackupNeedsAFeatureReportLength) {
    auto noLength = std::make_shared<SimHidDfuDevice>(0);
    w.bus.addDevice({kVendor, 0x7002, 0x0100}, {noLength});
    ASSERT_EQ(hidDfuConnect(kVendor, 0x7002, 0, 0), 0);
    // Backup refuses in its return value, while the upgrade below starts with 0 and delivers its
    // failure, -5, through hidDfuGetResult.
    EXPECT_EQ(hidDfuBackup(w.file("b.dfu").c_str()), -12);
    EXPECT_STREQ(hidDfuGetLastError(), "Feature report length is invalid (0)");
    // The upgrade finds out from the file's side: no room for a payload.
    test::writeBytes(w.file("fw.dfu"), test::dfuFile(test::firmwareImage(100)));
    ASSERT_EQ(hidDfuUpgrade(w.file("fw.dfu").c_str()), 0);
    // Without the wait the result could still be -14, busy.
    engine.Wait(0);
    EXPECT_EQ(hidDfuGetResult(), -5);
    EXPECT_STREQ(hidDfuGetLastError(), "File format is invalid, no payload found");
}

TEST_F(HidDfuInterface, AnotherBindingStartsAFreshSessionAndGivesTheFirstEngineBack) {
    ASSERT_EQ(hidDfuConnect(kVendor, kProduct, 0, 0), 0);
    ASSERT_EQ(hidDfuUpgrade(w.file("missing.dfu").c_str()), 0);
    engine.Wait(0);
    ASSERT_EQ(hidDfuGetResult(), -3);
    {
        CHidDfuEngine fresh{w.bus, w.clock};
        // Declared after its engine, so at the closing brace the binding goes first and the outer
        // engine answers again with its own result, error text and connection.
        hiddfu_api::EngineBinding inner{fresh};
        EXPECT_EQ(hidDfuGetResult(), -1);
        EXPECT_STREQ(hidDfuGetLastError(), "");
        EXPECT_EQ(hidDfuResetDevice(), -1);  // nothing connected on this one
    }
    EXPECT_EQ(hidDfuGetResult(), -3);
    EXPECT_NE(std::string(hidDfuGetLastError()).find("missing.dfu"), std::string::npos) << hidDfuGetLastError();
    EXPECT_TRUE(engine.IsConnected());
    EXPECT_EQ(w.device->resets(), 0);
}

// Nothing bound: the library's own engine on the machine's HID devices answers, and a binding does not touch it.
TEST(HidDfuApi, WithoutABindingTheLibraryUsesAnEngineOfItsOwn) {
    // This test has no fixture and so no binding. The -1 holds only as long as no test before it
    // in the process ran an operation on the library's own engine.
    EXPECT_EQ(hidDfuGetResult(), -1);
    EXPECT_EQ(hidDfuGetProgress(), 100);
    // No interface of a real device has this usage and usage page.
    EXPECT_EQ(hidDfuConnect(kVendor, kProduct, 0xFFFF, 0xFFFE), -2);
    EXPECT_STREQ(hidDfuGetLastError(), "Failed to connect to device");
    {
        DfuWorld w;
        CHidDfuEngine bound{w.bus, w.clock};
        hiddfu_api::EngineBinding binding{bound};
        ASSERT_EQ(hidDfuConnect(kVendor, kProduct, 0, 0), 0);
        EXPECT_STREQ(hidDfuGetLastError(), "");
    }
    // The text of the failed connect above, kept by the library's engine while the bound one
    // connected and had an empty text.
    EXPECT_STREQ(hidDfuGetLastError(), "Failed to connect to device");
    EXPECT_EQ(hidDfuResetDevice(), -1);
}
