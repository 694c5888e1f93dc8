/*
 * Exercises the DFU engine layer against a simulated channel, along two routes. On the first, a
 * USB transport opens the channel, enumeration yields unit names, each name is turned into an
 * internal path, and connecting by that path lets a second transport read and write keys on that
 * unit. On the second, an engine is bound to a unit by name, given a callback and started, and its
 * progress comes back as notifications. Both depend on order: nothing is listed before init, no
 * key moves without a connection, and no download starts on an unbound engine.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "core/link/dfu/dfu_engine.h"
#include "sim/sim_dfu_channel.h"

using namespace zt;
using link::DFURequestsUSB;
using link::DFUTransportCOM;
using link::DFUTransportUSB;
using platform::DfuError;

// With the flag set the whole path is raised, not only the ids: the trailing x becomes X as well.
// Without it the text comes back unchanged.
TEST(DfuDevice, CanonicaliseUpperCasesOnlyWhenAsked) {
    EXPECT_EQ(link::Device::Canonicalise("\\\\?\\usb#vid_0a12&pid_cd35#x", true),
              "\\\\?\\USB#VID_0A12&PID_CD35#X");
    EXPECT_EQ(link::Device::Canonicalise("vid_0a12", false), "vid_0a12");
}

TEST(DfuEngineLayer, EnumeratesConnectsAndMovesKeysBetweenInitAndDeinit) {
    sim::SimDfuChannel channel;
    auto first = channel.addUnit(0x0A12, 0x4D10);
    auto second = channel.addUnit(0x0A12, 0x4D20);
    // Each unit holds a different value under the same key, so a read shows which unit the
    // transport is connected to.
    first->setKeyWords(0x02A3, {0x4D10});
    second->setKeyWords(0x02A3, {0x4D20});
    {
        DFUTransportUSB usb(channel);
        ASSERT_TRUE(usb.init());
        std::vector<std::string> names{"stale"};
        EXPECT_EQ(DFURequestsUSB::EnumerateDevices(usb, names), 2);
        // The channel's order, the last unit included, and nothing of what the list held before.
        ASSERT_EQ(names, (std::vector<std::string>{first->name(), second->name()}));
        const std::string& name1 = names[0];
        const std::string& name2 = names[1];
        EXPECT_EQ(usb.PathInternal(name1), first->internalPath());
        EXPECT_EQ(usb.PathInternal(name2), second->internalPath());

        // One transport, connected to each device in turn.
        DFUTransportCOM transport;
        std::array<std::uint8_t, 2> value{};
        // Starts at 7 so that the 0 expected after the refused read must have been written by the
        // call.
        std::uint16_t words = 7;
        EXPECT_EQ(transport.BCCMDGetPS(0x02A3, value, words).GetCode(), static_cast<int>(DfuError::NotConnected));
        EXPECT_EQ(words, 0);
        ASSERT_TRUE(DFURequestsUSB::ConnectDevice(usb, usb.PathInternal(name1), transport));
        ASSERT_TRUE(transport.BCCMDGetPS(0x02A3, value, words));
        // The key's word 0x4D10 arrives low byte first, as 0x10, 0x4D. Two bytes make one 16-bit
        // word, hence the count of 1.
        EXPECT_EQ(value, (std::array<std::uint8_t, 2>{0x10, 0x4D}));
        EXPECT_EQ(words, 1);
        ASSERT_TRUE(DFURequestsUSB::ConnectDevice(usb, usb.PathInternal(name2), transport));
        ASSERT_TRUE(transport.BCCMDGetPS(0x02A3, value, words));
        EXPECT_EQ(value, (std::array<std::uint8_t, 2>{0x20, 0x4D}));
        const std::array<std::uint8_t, 2> written{1, 2};
        EXPECT_TRUE(transport.BCCMDSetPS(0x0298, written));
        EXPECT_EQ(second->writes().size(), 1u);
        EXPECT_TRUE(first->writes().empty());

        // A failed connection leaves the transport unconnected, not on the previous device.
        second->setConnectable(false);
        const auto refused = DFURequestsUSB::ConnectDevice(usb, usb.PathInternal(name2), transport);
        EXPECT_FALSE(refused);
        EXPECT_EQ(refused.GetCode(), static_cast<int>(DfuError::ConnectFailed));
        // The write is refused and the second unit's count stays at 1, so the connection made
        // before the failure is no longer used.
        EXPECT_FALSE(transport.BCCMDSetPS(0x0298, written));
        EXPECT_EQ(second->writes().size(), 1u);

        std::array<std::uint8_t, 513> tooLong{};
        // Connects again first, because an unconnected transport would answer NotConnected and the
        // length check would not show.
        ASSERT_TRUE(DFURequestsUSB::ConnectDevice(usb, usb.PathInternal(name1), transport));
        EXPECT_EQ(transport.BCCMDGetPS(0x02A3, tooLong, words).GetCode(), static_cast<int>(DfuError::BadLength));
    }
    // The transport left scope initialised: it de-initialised the channel.
    EXPECT_EQ(channel.opens(), 1);
    EXPECT_EQ(channel.closes(), 1);
    EXPECT_FALSE(channel.isOpen());
}

TEST(DfuEngineLayer, NothingBeforeInitAndAChannelThatDoesNotOpen) {
    sim::SimDfuChannel channel;
    channel.addUnit(0x0A12, 0x4D10);
    DFUTransportUSB usb(channel);
    std::vector<std::string> names{"stale"};
    EXPECT_EQ(DFURequestsUSB::EnumerateDevices(usb, names), 0);
    EXPECT_TRUE(names.empty());
    // Before init a name yields an empty path; there is no error code to look at.
    EXPECT_EQ(usb.PathInternal("dfu-usb-0"), "");

    channel.setOpenFails(true);
    const auto result = usb.init();
    EXPECT_FALSE(result);
    EXPECT_EQ(result.GetCode(), static_cast<int>(DfuError::Unavailable));
    EXPECT_FALSE(result.GetText().empty());
    // Filled again because the earlier enumeration emptied it; otherwise the check for an empty
    // list would prove nothing.
    names = {"stale"};
    EXPECT_EQ(DFURequestsUSB::EnumerateDevices(usb, names), 0);
    EXPECT_TRUE(names.empty());
    usb.deinit();
    EXPECT_EQ(channel.closes(), 0);  // nothing was opened
}

namespace {

// Records the engine's notifications; the simulated session reports from a thread of its own.
struct RecordingCallback final : link::DFUEngine::Callback {
    void OnDfuNotify1(int, const link::DFUEngine::Status& s) override { add('1', s); }
    void OnDfuNotify2(int, const link::DFUEngine::Status& s) override { add('2', s); }
    void OnDfuNotify3(int, const link::DFUEngine::Status& s) override { add('3', s); }
    void add(char kind, const link::DFUEngine::Status& s) {
        // Keeps notifications from different threads from changing the list at once. The test
        // reads the list without this lock, so it must wait for the session to finish first.
        std::lock_guard lock(mutex);
        seen.push_back({kind, s.state, s.result.GetCode(), s.notification});
    }
    struct Seen {
        char kind;
        int state, code, notification;
        // Lets the test compare the whole list at once, including the order and which of the three
        // methods was called.
        bool operator==(const Seen&) const = default;
    };
    std::mutex mutex;
    std::vector<Seen> seen;
};

}  // namespace

TEST(DfuEngineDownload, AnUnboundEngineStartsNothingAndABoundOneReportsThroughItsCallback) {
    sim::SimDfuChannel channel;
    auto unit = channel.addUnit(0x0A12, 0x4D10);
    link::DFUEngine engine(channel);
    EXPECT_FALSE(engine.StartReconfigure(false, true, "x"));
    EXPECT_FALSE(engine.CreateUSB("no such unit"));
    EXPECT_FALSE(engine.IsBound());

    RecordingCallback callback;
    ASSERT_TRUE(engine.CreateUSB(unit->name()));
    // Set before the start so that the first notification already has a receiver.
    engine.SetCallback(&callback);
    ASSERT_TRUE(engine.StartReconfigure(false, true, "x"));
    // The reports come from the session's own thread, so the test waits for them before it unbinds
    // the engine and compares the list.
    channel.waitIdle();
    // The callback is declared after the engine and is therefore destroyed before it; the binding
    // ends here while the callback still exists.
    engine.Destroy();
    EXPECT_FALSE(engine.IsBound());
    using S = RecordingCallback::Seen;
    // Each entry is method, state, result code, notification: two reports through OnDfuNotify2 in
    // state 3, numbered 16 then 17, and a last one through OnDfuNotify3 in state 2, all with code
    // 0.
    EXPECT_EQ(callback.seen, (std::vector<S>{{'2', 3, 0, 16}, {'2', 3, 0, 17}, {'3', 2, 0, 0}}));
    // The unit is in DFU mode now: its id has bit 15 and it takes no BCCMD connection.
    EXPECT_EQ(unit->productId(), 0xCD10);
    EXPECT_FALSE(unit->connectable());
    // Refused because Destroy has unbound the engine, just as the start before CreateUSB was.
    EXPECT_FALSE(engine.StartManifest());
}

TEST(DfuEngineDownload, GetUsbDeviceNamesListsThePresentUnits) {
    sim::SimDfuChannel channel;
    std::vector<std::string> names{"stale"};
    EXPECT_EQ(link::DFUEngine::GetUSBDeviceNames(channel, names), 0);
    EXPECT_TRUE(names.empty());
    const auto first = channel.addUnit(0x0A12, 0x4D10);
    const auto last = channel.addUnit(0x0A12, 0x5310);
    EXPECT_EQ(link::DFUEngine::GetUSBDeviceNames(channel, names), 2);
    EXPECT_EQ(names, (std::vector<std::string>{first->name(), last->name()}));
    // Both units are still present, so the 0 comes from the failed open alone, and the names of
    // the previous call must not survive it.
    channel.setOpenFails(true);
    EXPECT_EQ(link::DFUEngine::GetUSBDeviceNames(channel, names), 0);
    EXPECT_TRUE(names.empty());
}
