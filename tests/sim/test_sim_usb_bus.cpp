/*
 * Exercises the simulated USB bus and its HID devices from both ends, then the parsing and
 * assembly of the simulated platform around them. A test adds SimHidDevice objects to a bus and
 * opens a handle by path. Reports travel through the handle, while answers, faults and unplugging
 * are set on the device object that the test still shares with the bus. Bus and test also share a
 * VirtualClock, so time-outs are checked as exact clock differences. Handles are tied to one
 * plugged-in period: after an unplug the path has to be opened again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <thread>

#include "sim/sim_platform.h"
#include "sim/sim_usb_bus.h"
#include "sim/virtual_clock.h"

using namespace zt;
using namespace std::chrono_literals;
using sim::Report;
using sim::SimHidDevice;

namespace {

// The enumeration test also adds a device of vendor 0x1234, so that a filter on this id has
// something to leave out.
constexpr std::uint16_t kVendor = 0x2F7A;

// Keeps the order of the enumeration, so comparing the result checks the order of the interfaces
// as well as their presence.
std::vector<std::string> pathsOf(const std::vector<platform::HidDeviceInfo>& infos) {
    std::vector<std::string> paths;
    for (const auto& info : infos) paths.push_back(info.path);
    return paths;
}

// Returns the raw result, so a caller can tell a failure (-1) from a time-out (0). Both leave out
// empty, because a negative count is raised to 0 before it is used as a length.
int readInto(platform::IHidDevice& handle, Report& out, int timeoutMs) {
    std::array<std::uint8_t, 64> buffer{};
    const int n = handle.read(buffer, timeoutMs);
    out.assign(buffer.begin(), buffer.begin() + std::max(n, 0));
    return n;
}

// Members are initialised in the order declared, and each needs earlier ones: the bus takes the
// clock, addDevice takes hid, and the path takes the device index. Reordering them would use
// members before they exist.
struct OneDevice {
    sim::VirtualClock clock;
    sim::SimUsbBus bus{clock};
    std::shared_ptr<SimHidDevice> hid = std::make_shared<SimHidDevice>(0xFF00, 0x0001, 2);
    int device = bus.addDevice({kVendor, 0x4D10, 0x0107}, {hid});
    // The 0 is the interface's position in the list given to addDevice, not the interface number 2
    // passed to SimHidDevice.
    std::string path = sim::SimUsbBus::interfacePath(device, 0);
};

}  // namespace

// A zero vendor or product matches any value, and the two filters are applied together. Paths are
// built from the order in which devices and their interfaces were added.
TEST(SimUsbBus, EnumerateFiltersOnVendorAndProduct) {
    sim::VirtualClock clock;
    sim::SimUsbBus bus(clock);
    bus.addDevice({kVendor, 0x0001, 0x0100}, {std::make_shared<SimHidDevice>(0x000C, 0x0001, 0),
                                              std::make_shared<SimHidDevice>(0xFF00, 0x0001, 3)});
    bus.addDevice({kVendor, 0x0002, 0x0200}, {std::make_shared<SimHidDevice>()});
    // Shares product 0x0001 with the first device under another vendor, so a filter on the product
    // alone must find interfaces of devices 0 and 2.
    bus.addDevice({0x1234, 0x0001, 0x0300}, {std::make_shared<SimHidDevice>()});
    bus.addDevice({kVendor, 0x0003, 0x0300});  // no HID interface

    // In the last case both ids exist on the bus but on different devices, so nothing matches.
    struct Case {
        std::uint16_t vendor, product;
        std::vector<std::string> paths;
    } cases[] = {
        {0, 0, {"sim:bus/0/if/0", "sim:bus/0/if/1", "sim:bus/1/if/0", "sim:bus/2/if/0"}},
        {kVendor, 0, {"sim:bus/0/if/0", "sim:bus/0/if/1", "sim:bus/1/if/0"}},
        {kVendor, 0x0001, {"sim:bus/0/if/0", "sim:bus/0/if/1"}},
        {0, 0x0001, {"sim:bus/0/if/0", "sim:bus/0/if/1", "sim:bus/2/if/0"}},
        {0x1234, 0x0002, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pathsOf(bus.enumerate(c.vendor, c.product)), c.paths) << std::hex << c.vendor << ":" << c.product;
    }

    // The second interface is the telling one: its position is 1 but its interface number is 3, so
    // mixing the two up would show.
    const auto infos = bus.enumerate(kVendor, 0x0001);
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[1].vendorId, kVendor);
    EXPECT_EQ(infos[1].productId, 0x0001);
    EXPECT_EQ(infos[1].usagePage, 0xFF00);
    EXPECT_EQ(infos[1].usage, 0x0001);
    EXPECT_EQ(infos[1].interfaceNumber, 3);
    EXPECT_EQ(infos[1].releaseNumber, 0x0100);

    std::vector<platform::UsbDeviceInfo> usb;
    ASSERT_TRUE(bus.list(usb));
    // Counts devices, including the one without HID. That enumerate also finds four entries is a
    // coincidence: two interfaces on device 0 and one each on devices 1 and 2.
    EXPECT_EQ(usb.size(), 4u);
    bus.setListFails(true);
    EXPECT_FALSE(bus.list(usb));
}

// The fixture has one device with one interface, so index 1 is out of range in either place. The
// other paths are malformed: empty, a missing or negative number, trailing characters, or a
// foreign form. The valid path at the end shows that the bus itself can be opened.
TEST(SimUsbBus, OpenRefusesUnknownPaths) {
    OneDevice f;
    for (const char* path : {"", "sim:bus/1/if/0", "sim:bus/0/if/1", "sim:bus/0/if/", "sim:bus/-1/if/0",
                             "sim:bus/0/if/0x", "/dev/hidraw0"}) {
        EXPECT_EQ(f.bus.open(path), nullptr) << path;
    }
    EXPECT_NE(f.bus.open(f.path), nullptr);
}

TEST(SimUsbBus, ScriptedExchangeRecordsTheBytesSent) {
    OneDevice f;
    // A one-byte key is compared with the byte after the leading 0x00. One matching write queues
    // both answers, and each read then takes one of them, in order.
    f.hid->script(0x21, {{0x00, 0x21, 0x01, 0x02}, {0x00, 0x21, 0x03}});
    // A prefix compares from the first byte: 00 30 07 matches the later write 00 30 07 01 but not
    // 00 30 08.
    f.hid->script(SimHidDevice::prefix({0x00, 0x30, 0x07}), {{0x00, 0x30, 0xAA}});
    auto handle = f.bus.open(f.path);
    ASSERT_NE(handle, nullptr);

    const Report request{0x00, 0x21, 0x05, 0x06};
    EXPECT_EQ(handle->write(request), 4);
    Report answer;
    EXPECT_EQ(readInto(*handle, answer, 100), 4);
    EXPECT_EQ(answer, (Report{0x00, 0x21, 0x01, 0x02}));
    EXPECT_EQ(readInto(*handle, answer, 100), 3);
    EXPECT_EQ(answer, (Report{0x00, 0x21, 0x03}));

    // No script matches: taken, unanswered.
    EXPECT_EQ(handle->write(Report{0x00, 0x30, 0x08}), 3);
    EXPECT_EQ(readInto(*handle, answer, 100), 0);
    EXPECT_EQ(handle->write(Report{0x00, 0x30, 0x07, 0x01}), 4);
    EXPECT_EQ(readInto(*handle, answer, 100), 3);
    EXPECT_EQ(answer, (Report{0x00, 0x30, 0xAA}));

    // The record holds accepted writes in order, whether or not a script answered them.
    EXPECT_EQ(f.hid->written(), (std::vector<Report>{request, {0x00, 0x30, 0x08}, {0x00, 0x30, 0x07, 0x01}}));
}

TEST(SimUsbBus, ScriptEntriesAnswerTheirCountFirstMatchWins) {
    OneDevice f;
    // The count of 1 uses this entry up on the first write. The second and third writes fall
    // through to the next entry, which has no count given and answers both, hence 1, 2, 2.
    f.hid->script(0x40, {{0x00, 0x40, 0x01}}, 1);
    f.hid->script(0x40, {{0x00, 0x40, 0x02}});
    auto handle = f.bus.open(f.path);
    Report answer;
    for (std::uint8_t expected : {0x01, 0x02, 0x02}) {
        ASSERT_EQ(handle->write(Report{0x00, 0x40}), 2);
        ASSERT_EQ(readInto(*handle, answer, 10), 3);
        EXPECT_EQ(answer[2], expected);
    }
}

// The result is the number of bytes copied, 3, not the 6 bytes of the queued report.
TEST(SimUsbBus, ReadIntoASmallBufferTruncates) {
    OneDevice f;
    f.hid->queueInput({0x00, 1, 2, 3, 4, 5});
    auto handle = f.bus.open(f.path);
    std::array<std::uint8_t, 3> small{};
    EXPECT_EQ(handle->read(small, 10), 3);
    EXPECT_EQ(small, (std::array<std::uint8_t, 3>{0x00, 1, 2}));
}

namespace {

// A model: answers every output report with its bytes reversed; feature report 5 holds the last one set.
class EchoModel final : public SimHidDevice {
  protected:
    // Runs when no script matches the report. Returning false makes the handle's write return -1;
    // the size test keeps a one-byte report from being read past its end.
    bool onOutputReport(std::span<const std::uint8_t> report) override {
        if (report.size() > 1 && report[1] == 0xEE) return false;
        queueInput(Report(report.rbegin(), report.rend()));
        return true;
    }
    // The returned count becomes the result of setFeatureReport on the handle.
    int onSetFeature(std::span<const std::uint8_t> data) override {
        lastFeature_.assign(data.begin(), data.end());
        return static_cast<int>(data.size());
    }
    // On entry data[0] holds the id of the report asked for. Bytes beyond the copied length are
    // left as the caller had them.
    int onGetFeature(std::span<std::uint8_t> data) override {
        if (data[0] != 5 || lastFeature_.empty()) return -1;
        const std::size_t n = std::min(data.size(), lastFeature_.size());
        std::copy_n(lastFeature_.begin(), n, data.begin());
        return static_cast<int>(n);
    }

  private:
    // Empty means that nothing has been set yet, which onGetFeature reports as -1.
    Report lastFeature_;
};

}  // namespace

TEST(SimUsbBus, ModelHooksAndScriptsOverrideThem) {
    sim::VirtualClock clock;
    sim::SimUsbBus bus(clock);
    auto model = std::make_shared<EchoModel>();
    bus.addDevice({kVendor, 0x0001, 0}, {model});
    auto handle = bus.open("sim:bus/0/if/0");
    Report answer;

    ASSERT_EQ(handle->write(Report{0x00, 0x01, 0x02}), 3);
    ASSERT_EQ(readInto(*handle, answer, 10), 3);
    EXPECT_EQ(answer, (Report{0x02, 0x01, 0x00}));

    // A model that refuses a report fails the write, and the refused report is not in the record.
    EXPECT_EQ(handle->write(Report{0x00, 0xEE}), -1);
    EXPECT_EQ(model->written().size(), 1u);

    // The same report was answered by the model above. With a script for its key the script's two
    // bytes come back instead of the three reversed ones.
    model->script(0x01, {{0x00, 0x99}});
    ASSERT_EQ(handle->write(Report{0x00, 0x01, 0x02}), 3);
    ASSERT_EQ(readInto(*handle, answer, 10), 2);
    EXPECT_EQ(answer, (Report{0x00, 0x99}));

    std::array<std::uint8_t, 4> feature{5, 0, 0, 0};
    EXPECT_EQ(handle->getFeatureReport(feature), -1);
    EXPECT_EQ(handle->setFeatureReport(Report{5, 7, 8}), 3);
    EXPECT_EQ(handle->getFeatureReport(feature), 3);
    // Three bytes were stored, so the fourth byte of the buffer keeps its initial 0.
    EXPECT_EQ(feature, (std::array<std::uint8_t, 4>{5, 7, 8, 0}));
    EXPECT_EQ(model->featuresSet(), (std::vector<Report>{{5, 7, 8}}));
}

TEST(SimUsbBus, ControlReportsOfThePlainDevice) {
    OneDevice f;
    f.hid->setInputReport({0x03, 0x10, 0x20});
    f.hid->setFeatureReport({0x04, 0x30});
    auto handle = f.bus.open(f.path);
    // The first byte selects the report. The result is the stored report's length, 3, although the
    // buffer has room for 8.
    std::array<std::uint8_t, 8> data{0x03};
    EXPECT_EQ(handle->getInputReport(data), 3);
    EXPECT_EQ(data[2], 0x20);
    // Assigning a shorter list zeroes the rest of the array, so bytes from the previous report
    // cannot satisfy a later check.
    data = {0x09};
    EXPECT_EQ(handle->getInputReport(data), -1);  // no such report
    data = {0x04};
    EXPECT_EQ(handle->getFeatureReport(data), 2);
    EXPECT_EQ(data[1], 0x30);
}

// A silent device still takes and records writes, but its script gives no answer and reads run
// into their time-out.
TEST(SimUsbBus, SilentDeviceReadReturnsZeroAfterExactlyItsTimeOut) {
    OneDevice f;
    f.hid->script(0x21, {{0x00, 0x21}});
    f.hid->setSilent(true);
    auto handle = f.bus.open(f.path);
    ASSERT_EQ(handle->write(Report{0x00, 0x21}), 2);
    EXPECT_EQ(f.hid->written().size(), 1u);

    for (int timeoutMs : {1500, 1, 0}) {
        const auto start = f.clock.now();
        Report answer;
        EXPECT_EQ(readInto(*handle, answer, timeoutMs), 0);
        // Exact equality is possible because nothing but the read moves this clock: 1500 ms asked
        // for is 1500 ms passed, and 0 leaves it where it was.
        EXPECT_EQ(f.clock.now() - start, std::chrono::milliseconds(timeoutMs));
    }
    // A negative time-out is no time-out.
    const auto start = f.clock.now();
    Report answer;
    // The call returns at once instead of blocking until a report arrives.
    EXPECT_EQ(readInto(*handle, answer, -1), 0);
    EXPECT_EQ(f.clock.now(), start);

    // Control requests differ from reads on a silent device: they fail with -1 rather than
    // returning 0.
    std::array<std::uint8_t, 4> data{0x01};
    EXPECT_EQ(handle->getInputReport(data), -1);
    EXPECT_EQ(handle->getFeatureReport(data), -1);
    EXPECT_EQ(handle->setFeatureReport(data), -1);

    f.hid->setSilent(false);
    ASSERT_EQ(handle->write(Report{0x00, 0x21}), 2);
    EXPECT_EQ(readInto(*handle, answer, 100), 2);
}

TEST(SimUsbBus, CountedFaultsFailThenTheDeviceRecovers) {
    using Call = int (*)(platform::IHidDevice&);
    // The lambdas capture nothing, so the unary + in the table can turn each into a plain Call
    // pointer. Each call is arranged to return 2 when it succeeds.
    static constexpr auto write = [](platform::IHidDevice& h) { return h.write(Report{0x00, 0x21}); };
    static constexpr auto setFeature = [](platform::IHidDevice& h) { return h.setFeatureReport(Report{0x01, 0x02}); };
    static constexpr auto read = [](platform::IHidDevice& h) {
        std::array<std::uint8_t, 8> data{};
        return h.read(data, 50);
    };
    static constexpr auto getInput = [](platform::IHidDevice& h) {
        std::array<std::uint8_t, 8> data{0x01};
        return h.getInputReport(data);
    };
    static constexpr auto getFeature = [](platform::IHidDevice& h) {
        std::array<std::uint8_t, 8> data{0x01};
        return h.getFeatureReport(data);
    };
    // Write faults cover output and set-feature reports; read faults cover reads and both kinds of
    // get request.
    struct Case {
        const char* name;
        bool writes;  // failNextWrites, else failNextReads
        Call call;
        int success;
    } cases[] = {
        {"write", true, +write, 2},         {"set feature", true, +setFeature, 2},  {"read", false, +read, 2},
        {"get input", false, +getInput, 2}, {"get feature", false, +getFeature, 2},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps leftover faults and queued reports from reaching the
        // next one.
        OneDevice f;
        f.hid->setInputReport({0x01, 0x11});
        f.hid->setFeatureReport({0x01, 0x22});
        // One report for each of the three calls, so the last read succeeds even if a failed read
        // were to use one up.
        for (int i = 0; i < 3; ++i) f.hid->queueInput({0x00, 0x33});
        auto handle = f.bus.open(f.path);
        if (c.writes) {
            f.hid->failNextWrites(2);
        } else {
            f.hid->failNextReads(2);
        }
        // The read call has a time-out of 50 ms, so a failure that waited would show as a moved
        // clock.
        const auto start = f.clock.now();
        EXPECT_EQ(c.call(*handle), -1) << c.name;
        EXPECT_EQ(c.call(*handle), -1) << c.name;
        EXPECT_EQ(f.clock.now(), start) << c.name << ": a failure costs no wait";
        EXPECT_EQ(c.call(*handle), c.success) << c.name;
    }
}

TEST(SimUsbBus, UnpluggedInterfaceFailsEveryCallAndVanishes) {
    OneDevice f;
    // Queued before the unplug so that the later -1 results cannot be put down to an empty queue.
    // The report outlasts the unplug, and the reopened handle reads its 2 bytes at the end.
    f.hid->queueInput({0x00, 0x01});
    auto handle = f.bus.open(f.path);
    f.hid->unplug();

    std::array<std::uint8_t, 8> data{0x01};
    EXPECT_EQ(handle->write(Report{0x00, 0x21}), -1);
    EXPECT_EQ(handle->read(data, 1000), -1);
    EXPECT_EQ(handle->getInputReport(data), -1);
    EXPECT_EQ(handle->setFeatureReport(data), -1);
    EXPECT_EQ(handle->getFeatureReport(data), -1);
    EXPECT_TRUE(f.hid->written().empty());
    EXPECT_TRUE(f.bus.enumerate().empty());
    EXPECT_EQ(f.bus.open(f.path), nullptr);
    std::vector<platform::UsbDeviceInfo> usb;
    // Listing still succeeds. With its only interface unplugged, the device is simply no longer in
    // the result.
    ASSERT_TRUE(f.bus.list(usb));
    EXPECT_TRUE(usb.empty());

    f.hid->replug();
    EXPECT_EQ(f.bus.enumerate().size(), 1u);
    EXPECT_EQ(handle->read(data, 0), -1) << "a handle from before the unplug stays dead";
    auto again = f.bus.open(f.path);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->read(data, 0), 2);
}

// Tests both sides of the limit: still gone at 1999 ms, back at 2000 ms with no call to replug.
// The old handle stays dead after a timed return too.
TEST(SimUsbBus, InterfaceReappearsWhenTheClockReachesItsTime) {
    OneDevice f;
    auto handle = f.bus.open(f.path);
    f.hid->unplugFor(2s);
    f.clock.sleep(1999ms);
    EXPECT_TRUE(f.bus.enumerate(kVendor).empty());
    f.clock.sleep(1ms);
    EXPECT_EQ(pathsOf(f.bus.enumerate(kVendor)), std::vector<std::string>{f.path});
    std::array<std::uint8_t, 8> data{};
    EXPECT_EQ(handle->read(data, 0), -1);
    EXPECT_NE(f.bus.open(f.path), nullptr);
}

TEST(SimUsbBus, WholeDeviceUnplugAndReappearance) {
    sim::VirtualClock clock;
    sim::SimUsbBus bus(clock);
    const int hidDevice = bus.addDevice({kVendor, 0x0001, 0x0100}, {std::make_shared<SimHidDevice>()});
    // Without an HID interface this device can be seen through list but not through enumerate.
    const int bare = bus.addDevice({0x0A12, 0xFFFF, 0x2000});
    auto handle = bus.open(sim::SimUsbBus::interfacePath(hidDevice, 0));

    bus.unplug(bare);
    bus.unplugFor(hidDevice, 3s);
    std::vector<platform::UsbDeviceInfo> usb;
    ASSERT_TRUE(bus.list(usb));
    EXPECT_TRUE(usb.empty());
    EXPECT_TRUE(bus.enumerate().empty());
    EXPECT_EQ(handle->write(Report{0x00, 0x01}), -1);

    // It comes back as another product (a device in another mode).
    bus.setIdentity(hidDevice, {kVendor, 0x0002, 0x0101});
    // Reaches the 3 s exactly. The bare device was unplugged without a return time, so one device
    // is listed, under the identity set while it was away.
    clock.sleep(3s);
    ASSERT_TRUE(bus.list(usb));
    ASSERT_EQ(usb.size(), 1u);
    EXPECT_EQ(usb[0].productId, 0x0002);
    EXPECT_EQ(bus.enumerate(kVendor, 0x0002).size(), 1u);
    // The handle belongs to the time before the unplug, so the return of the device does not
    // revive it.
    EXPECT_EQ(handle->write(Report{0x00, 0x01}), -1);

    bus.replug(bare);
    ASSERT_TRUE(bus.list(usb));
    EXPECT_EQ(usb.size(), 2u);
}

// Each case acts on the device while another thread is inside a read of 1000 ms, and checks that
// the event decides the result rather than the time-out.
TEST(SimUsbBus, WhatHappensDuringAWaitingReadEndsIt) {
    struct Case {
        const char* what;
        std::function<void(SimHidDevice&)> during;
        int result;
    } cases[] = {
        {"an unplug fails the read", [](SimHidDevice& hid) { hid.unplug(); }, -1},
        {"a report arriving is read",
         [](SimHidDevice& hid) {
             hid.queueInput({0x00, 0x42});
         },
         2},
    };
    for (const Case& c : cases) {
        // In manual mode a sleeping thread stays asleep until the test advances the clock, which
        // holds the read open for the event.
        sim::VirtualClock clock(sim::VirtualClock::Mode::Manual);
        sim::SimUsbBus bus(clock);
        auto hid = std::make_shared<SimHidDevice>();
        bus.addDevice({kVendor, 0x0001, 0}, {hid});
        auto handle = bus.open("sim:bus/0/if/0");

        // 99 is a value no case expects. The variable needs no atomic because the main thread
        // reads it only after the join.
        int result = 99;
        std::thread reader([&] {
            std::array<std::uint8_t, 8> data{};
            result = handle->read(data, 1000);
        });
        // Without this wait the event could come before the read has started, and the test would
        // no longer cover a waiting read.
        clock.waitForSleepers(1);
        c.during(*hid);
        // Advancing by the full time-out lets even a read that missed the event finish with 0, so
        // the test fails instead of hanging in the join.
        clock.advance(1000ms);
        reader.join();
        EXPECT_EQ(result, c.result) << c.what;
    }
}

// One thread exchanges reports while the other enumerates and lists the same bus. The threads are
// not kept in step, so the calls can interleave in any way.
TEST(SimUsbBus, TransferThreadAndUiThreadTogether) {
    OneDevice f;
    f.hid->script(0x21, {{0x00, 0x21, 0x01}});
    std::atomic<int> answered = 0;
    std::thread transfer([&] {
        auto handle = f.bus.open(f.path);
        for (int i = 0; i < 200; ++i) {
            std::array<std::uint8_t, 8> data{};
            // Counts a round only when the write took both bytes and the read returned the
            // three-byte answer, so one lost or mixed-up exchange leaves the total below 200.
            if (handle->write(Report{0x00, 0x21}) == 2 && handle->read(data, 100) == 3) ++answered;
        }
    });
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(f.bus.enumerate(kVendor).size(), 1u);
        std::vector<platform::UsbDeviceInfo> usb;
        EXPECT_TRUE(f.bus.list(usb));
    }
    // The checks below need the finished totals, so the thread must have ended first.
    transfer.join();
    EXPECT_EQ(answered, 200);
    EXPECT_EQ(f.hid->written().size(), 200u);
}

// Accepts one to four hex digits of either case after an optional 0x or 0X. Zero, a fifth digit, a
// sign, surrounding spaces and a repeated prefix give no id.
TEST(SimPlatform, ParsesTheSimulatedProductId) {
    struct Case {
        const char* text;
        std::optional<std::uint16_t> id;
    } cases[] = {
        {"0x4D10", 0x4D10}, {"4D10", 0x4D10}, {"0X4d10", 0x4D10}, {"1", 0x0001}, {"ffff", 0xFFFF},
        {nullptr, {}},      {"", {}},         {"0x", {}},         {"0", {}},     {"12345", {}},
        {"4D1G", {}},       {" 4D10", {}},    {"4D10 ", {}},      {"-4D1", {}},  {"0x0x12", {}},
    };
    for (const Case& c : cases) {
        // Streaming a null char pointer is undefined, so the null case prints a substitute text.
        EXPECT_EQ(sim::parseSimulatedProductId(c.text), c.id) << (c.text ? c.text : "(null)");
    }
}

// The form is a product id, optionally followed by @major.minor. A firmware that is started must
// be complete: both decimal numbers, nothing after them, and 256 is already too large. 1.12 means
// minor twelve, not one point one two.
TEST(SimPlatform, ParsesTheSimulatedDeviceWithItsFirmware) {
    struct Case {
        const char* text;
        std::optional<std::uint16_t> id;
        sim::SimFirmware firmware;
    } cases[] = {
        {"0x3110", 0x3110, {3, 1}},  // the product's newest firmware
        {"0x3110@2.1", 0x3110, {2, 1}},
        {"5530@1.12", 0x5530, {1, 12}},
        {"0x6800", 0x6800, {1, 0}},
        {"0x3110@", {}, {}},
        {"0x3110@2", {}, {}},
        {"0x3110@2.", {}, {}},
        {"0x3110@.1", {}, {}},
        {"0x3110@2.1.0", {}, {}},
        {"0x3110@256.0", {}, {}},
        {"0x3110@-1.0", {}, {}},
        {"@2.1", {}, {}},
        {"0x0@2.1", {}, {}},
        {nullptr, {}, {}},
    };
    for (const Case& c : cases) {
        const auto device = sim::parseSimulatedDevice(c.text);
        // Compared first, so that the device is read only when there is one. For refused texts the
        // firmware column is not looked at.
        ASSERT_EQ(device.has_value(), c.id.has_value()) << (c.text ? c.text : "(null)");
        if (!device) continue;
        EXPECT_EQ(device->productId, *c.id) << c.text;
        EXPECT_EQ(device->firmware, c.firmware) << c.text;
    }
}

TEST(SimPlatform, InteractiveSimulationHasTheOneDevice) {
    auto simulation = sim::makeInteractiveSimulation(0x4D10, kVendor);
    // No virtual clock here, unlike the default SimPlatform below, so the read at the end uses a
    // time-out of 0 and does not wait.
    EXPECT_EQ(simulation->virtualClock(), nullptr);
    platform::Platform p = simulation->platform();
    const auto infos = p.hid.enumerate(kVendor, 0x4D10);
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].usagePage, 0xFF00);
    EXPECT_EQ(infos[0].usage, 0x0001);
    std::vector<platform::UsbDeviceInfo> usb;
    ASSERT_TRUE(p.usb.list(usb));
    ASSERT_EQ(usb.size(), 1u);
    EXPECT_EQ(usb[0].productId, 0x4D10);

    auto handle = p.hid.open(infos[0].path);
    ASSERT_NE(handle, nullptr);
    // The device takes the write but has no answer ready, so the read returns 0 rather than an
    // error.
    EXPECT_EQ(handle->write(Report{0x00, 0x01}), 2);
    std::array<std::uint8_t, 8> data{};
    EXPECT_EQ(handle->read(data, 0), 0);
}

TEST(SimPlatform, FakeShellAndTimeZone) {
    sim::SimPlatform simulation;
    ASSERT_NE(simulation.virtualClock(), nullptr);
    platform::Platform p = simulation.platform();
    EXPECT_TRUE(p.shell.openUrl("https://x.example/"));
    EXPECT_FALSE(p.shell.openUrl("file:///etc/passwd"));
    // Only the accepted address is recorded; the refused file address leaves no trace.
    EXPECT_EQ(simulation.shell().opened(), std::vector<std::string>{"https://x.example/"});

    // The change is made after p was obtained and is still seen through it. The bias is the number
    // of minutes added to local time to get UTC, so a zone 8 hours ahead has -(8 * 60) = -480.
    simulation.timeZone().set({-480, "China Standard Time"});
    EXPECT_EQ(p.timeZone.current().biasMinutes, -480);
    EXPECT_EQ(p.timeZone.current().keyName, "China Standard Time");
}
