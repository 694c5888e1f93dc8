/*
 * Takes DFU sessions through reconfiguration, download and manifestation against a simulated unit,
 * and compares the reports, the requests on the wire and the state the unit ends in. SessionRig
 * prepares the unit, the file and the session; its step() starts one operation, waits until the
 * channel is idle and returns the reports recorded meanwhile. The steps build on each other: the
 * download needs the unit in DFU mode, and the manifestation needs the downloaded image. The last
 * test parses a configuration descriptor on its own, without a session.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <mutex>

#include "core/link/dfu/usb_descriptors.h"
#include "tests/core/link/usb_dfu_rig.h"
#include "tests/support/dfu_files.h"

using namespace zt;
using test::UsbDfuRig;

namespace {

// The unit's product id outside DFU mode. In DFU mode the tests expect bit 0x8000 set as well,
// which gives 0xCD20.
constexpr std::uint16_t kHeadset = 0x4D20;

// The reports of a session as "E16/3" (event, state), "P33/2" (progress), "R0/2" (result code, state).
class RecordingEvents final : public platform::IDfuSessionEvents {
  public:
    void onProgress(int value, const platform::DfuStepReport& r) override { add("P" + std::to_string(value), r); }
    void onEvent(int, const platform::DfuStepReport& r) override { add("E" + std::to_string(r.notification), r); }
    // Stores the text and the log line under one lock. Calling add() from here would lock the same
    // std::mutex a second time, which is not allowed.
    void onResult(int, const platform::DfuStepReport& r) override {
        std::lock_guard lock(mutex_);
        lastText_ = r.resultText;
        log_.push_back("R" + std::to_string(r.resultCode) + "/" + std::to_string(r.state));
    }
    // Leaves the log empty, so the next step sees only its own reports.
    std::vector<std::string> take() {
        std::lock_guard lock(mutex_);
        return std::exchange(log_, {});
    }
    // take() doesn't clear this text, so it can still be read after the step's reports have been
    // taken.
    std::string lastText() {
        std::lock_guard lock(mutex_);
        return lastText_;
    }

  private:
    void add(std::string what, const platform::DfuStepReport& r) {
        std::lock_guard lock(mutex_);
        log_.push_back(what + "/" + std::to_string(r.state));
    }
    std::mutex mutex_;
    std::vector<std::string> log_;
    std::string lastText_;
};

// The DFU requests on the wire, BCCMD left out: "out 21 00 v=500 i=1 n=0", "in A1 03 i=0", "claim 1", "reset".
std::vector<std::string> dfuRequests(const sim::FakeBlueCoreUnit& unit) {
    std::vector<std::string> out;
    for (const auto& r : unit.wire()) {
        char line[64];
        switch (r.kind) {
            case sim::WireRecord::kControlOut:
                std::snprintf(line, sizeof line, "out %02X %02X v=%u i=%u n=%zu", r.requestType, r.request, r.value,
                              r.index, r.data.size());
                break;
            case sim::WireRecord::kControlIn:
                std::snprintf(line, sizeof line, "in %02X %02X i=%u", r.requestType, r.request, r.index);
                break;
            // For claims and releases the value is the interface number.
            case sim::WireRecord::kClaim: std::snprintf(line, sizeof line, "claim %u", r.value); break;
            case sim::WireRecord::kRelease: std::snprintf(line, sizeof line, "release %u", r.value); break;
            case sim::WireRecord::kReset: std::snprintf(line, sizeof line, "reset"); break;
        }
        out.push_back(line);
    }
    return out;
}

// The attributes go into the unit's DFU functional descriptor: bit 0 means it can download, bit 2
// that it is manifestation tolerant. The default 0x05 sets both, 0x01 only the first.
struct SessionRig {
    SessionRig(std::uint8_t attributes = 0x05, std::size_t blockSize = 256) {
        unit = rig.plug(0x2B5C, kHeadset);
        sim::SimDfuUpdatePlan plan;
        plan.blockSize = blockSize;
        plan.newFirmware = std::array<std::uint8_t, 4>{43, 0, 5, 0};
        unit->model().setUpdatePlan(plan);
        unit->model().setKeyWords(0x02A3, {kHeadset});
        faults.dfuAttributes = attributes;
        unit->setFaults(faults);
        // 600 bytes make three blocks at the default block size: 256, 256 and 88.
        image = test::firmwareImage(600, 3);
        bytes = std::make_shared<const std::vector<std::uint8_t>>(test::dfuFile(image));
        EXPECT_TRUE(rig.channel.createSession("usb-1-1", events, session).ok());
    }
    // Changes the kept settings and hands over the whole set again, so the attributes chosen in
    // the constructor stay in force.
    void setFaults(const std::function<void(sim::FakeUsbFaults&)>& change) {
        change(faults);
        unit->setFaults(faults);
    }
    // The start itself must succeed here, so a test of a refused start has to call the session
    // directly. Waiting for the channel to go idle before taking the reports is what makes the
    // list complete.
    std::vector<std::string> step(const std::function<platform::DfuCallResult()>& start) {
        const auto started = start();
        EXPECT_TRUE(started.ok()) << started.message;
        rig.channel.waitIdle();
        return events.take();
    }

    // Members are destroyed in reverse order, so the session goes first, while the events object
    // it was given and the rig's channel still exist.
    UsbDfuRig rig;
    std::shared_ptr<sim::FakeBlueCoreUnit> unit;
    sim::FakeUsbFaults faults;
    std::vector<std::uint8_t> image;
    std::string file = "update.dfu";  // a name only: the session sends the bytes
    platform::DfuFileBytes bytes;
    RecordingEvents events;
    std::unique_ptr<platform::IDfuSession> session;
};

}  // namespace

TEST(UsbDfuSession, ReconfiguresDownloadsTheImageWithoutItsSuffixAndManifests) {
    // Manifestation tolerant (back to dfuIDLE) and not (dfuMANIFEST-WAIT-RESET): both end with the reset.
    for (std::uint8_t attributes : {std::uint8_t{0x05}, std::uint8_t{0x01}}) {
        SCOPED_TRACE(attributes);
        SessionRig s(attributes);
        auto& session = *s.session;
        const auto reconfigured = s.step([&] { return session.startReconfigure(false, true, s.file); });
        ASSERT_GE(reconfigured.size(), 3u);
        EXPECT_EQ(reconfigured.front(), "E16/3");
        // The number of reports between the first and these two is left open.
        EXPECT_EQ(std::vector(reconfigured.end() - 2, reconfigured.end()), (std::vector<std::string>{"E17/3", "R0/2"}));
        EXPECT_TRUE(s.unit->dfuMode());
        EXPECT_EQ(s.unit->model().productId(), kHeadset | 0x8000);

        // Progress counts blocks, not bytes: one of three blocks gives 33, where 256 of 600 bytes
        // would give 42.
        EXPECT_EQ(s.step([&] { return session.startDownload(s.bytes); }),
                  (std::vector<std::string>{"P33/2", "P66/2", "P100/2", "R0/4"}));
        EXPECT_EQ(s.step([&] { return session.startManifest(); }),
                  (std::vector<std::string>{"E18/4", "R0/5", "E19/5"}));
        EXPECT_EQ(s.unit->model().downloaded(), s.image);
        EXPECT_EQ(s.unit->model().updateSteps(), (std::vector<std::string>{"reconfigure", "download", "manifest"}));
        EXPECT_FALSE(s.unit->dfuMode());
        EXPECT_EQ(s.unit->model().productId(), kHeadset);
        // After the manifestation this key holds the four newFirmware bytes of the update plan.
        EXPECT_EQ(s.unit->model().key(0x02A4), (std::vector<std::uint8_t>{43, 0, 5, 0}));
    }
}

TEST(UsbDfuSession, TheDfuRequestsFollowTheFunctionalDescriptorAndThePollTimeOut) {
    SessionRig s;
    auto& session = *s.session;
    (void)s.step([&] { return session.startReconfigure(false, true, s.file); });
    const auto reconfigure = dfuRequests(*s.unit);
    // DETACH on the run-time interface with the descriptor's detach time-out, then the reset (the unit does not
    // detach on its own), then the DFU interface of the unit in DFU mode.
    ASSERT_GE(reconfigure.size(), 4u);
    EXPECT_EQ(std::vector(reconfigure.begin(), reconfigure.begin() + 3),
              (std::vector<std::string>{"claim 1", "out 21 00 v=500 i=1 n=0", "reset"}));
    // The DFU interface is number 1 at run time but number 0 in DFU mode.
    EXPECT_EQ(reconfigure.back(), "claim 0");
    s.unit->clearWire();

    const auto startedAt = s.rig.clock.now();
    (void)s.step([&] { return session.startDownload(s.bytes); });
    // The value is the block number, counted from 0. The sizes add up to the image's 600 bytes, so
    // nothing of the file's suffix is sent.
    const std::vector<std::string> download{
        "in A1 03 i=0",  // from dfuIDLE
        "out 21 01 v=0 i=0 n=256", "in A1 03 i=0", "in A1 03 i=0",  // dfuDNBUSY, then after 20 ms dfuDNLOAD-IDLE
        "out 21 01 v=1 i=0 n=256", "in A1 03 i=0", "in A1 03 i=0",
        "out 21 01 v=2 i=0 n=88",  "in A1 03 i=0", "in A1 03 i=0",
    };
    EXPECT_EQ(dfuRequests(*s.unit), download);
    // Three blocks with one wait of 20 ms each.
    EXPECT_GE(s.rig.clock.now() - startedAt, std::chrono::milliseconds(60));
    s.unit->clearWire();

    (void)s.step([&] { return session.startManifest(); });
    // An empty block numbered after the last data block ends the download and starts the
    // manifestation.
    EXPECT_EQ(dfuRequests(*s.unit),
              (std::vector<std::string>{"out 21 01 v=3 i=0 n=0", "in A1 03 i=0", "in A1 03 i=0", "reset"}));
}

TEST(UsbDfuSession, FaultsOfTheUnitEndTheStepWithItsFailureAndLeaveNothingRunning) {
    struct Case {
        const char* name;
        std::function<void(sim::FakeUsbFaults&)> fault;
        // Tells which step has to fail. When it is the reconfiguration, no download is started and
        // the list below stays empty.
        bool failsReconfigure;
        std::vector<std::string> downloadReports;  // when the reconfiguration succeeds
        std::string text;
    };
    // Blocks count from 0: a fault at block 1 still lets block 0 report P33, while one at block 0
    // leaves no progress report at all.
    const Case cases[] = {
        {"GETSTATUS error state", [](auto& f) { f.errorAtBlock = 1; }, false, {"P33/2", "R40/2"}, "errWRITE"},
        {"stalled block", [](auto& f) { f.stallAtBlock = 0; }, false, {"R40/2"}, "errSTALLEDPKT"},
        {"leaves mid-download", [](auto& f) { f.leaveAtBlock = 2; }, false, {"P33/2", "P66/2", "R40/2"},
         "left the bus"},
        {"never back after detach", [](auto& f) { f.neverReenumerates = true; }, true, {}, "within 60 s"},
        // Busy far beyond the limit (10000 polls of 20 ms): the block fails at the limit.
        {"stays busy",
         [](auto& f) {
             f.busyAtBlock = 1;
             // At 20 ms each these answers would take 200 s, far more than the 61 s allowed below,
             // so the test passes only if the session gives up by itself.
             f.busyAnswers = 10000;
         },
         false, {"P33/2", "R40/2"}, "block 1: the unit stays in dfuDNBUSY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = std::make_unique<SessionRig>();
        s->setFaults(c.fault);
        const auto start = s->rig.clock.now();
        auto reconfigured = s->step([&] { return s->session->startReconfigure(false, true, s->file); });
        if (c.failsReconfigure) {
            EXPECT_EQ(reconfigured.back(), "R28/3");
            // The wait is reported once a second and ends at its bound.
            EXPECT_GE(std::count(reconfigured.begin(), reconfigured.end(), "E16/3"), 59);
            EXPECT_LE(s->rig.clock.now() - start, std::chrono::seconds(61));
        } else {
            // An ASSERT, because the download can't be judged unless the unit reached DFU mode.
            ASSERT_EQ(reconfigured.back(), "R0/2");
            EXPECT_EQ(s->step([&] { return s->session->startDownload(s->bytes); }), c.downloadReports);
            // Holds even when blocks 0 and 1 got through, as in the row that leaves at block 2: a
            // broken download counts as none.
            EXPECT_TRUE(s->unit->model().downloaded().empty());
            EXPECT_LE(s->rig.clock.now() - start, std::chrono::seconds(61));
        }
        EXPECT_NE(s->events.lastText().find(c.text), std::string::npos) << s->events.lastText();
        // The session ends at once and hands every claim and the bus back.
        s->session.reset();
        EXPECT_EQ(s->unit->claimedInterfaces(), 0);
        EXPECT_EQ(s->unit->openHandles(), 0);
        EXPECT_EQ(s->rig.bus.openCount(), 0);
    }
}

TEST(UsbDfuSession, OnlyAValidDfuFileIsDownloaded) {
    SessionRig s;
    (void)s.step([&] { return s.session->startReconfigure(false, true, s.file); });
    auto broken = test::dfuFile(s.image);
    broken[10] ^= 0x01;  // the CRC no longer matches
    // Made from an empty image, so there is nothing in it to download.
    const auto noImage = test::dfuFile({});
    // A wrong CRC, an empty image and a null pointer are all refused by the call itself with the
    // same error.
    for (const platform::DfuFileBytes& file :
         {std::make_shared<const std::vector<std::uint8_t>>(broken),
          std::make_shared<const std::vector<std::uint8_t>>(noImage), platform::DfuFileBytes{}})
        EXPECT_EQ(s.session->startDownload(file).error, platform::DfuError::BadLength);
    s.rig.channel.waitIdle();
    // step() already took the reports of the reconfiguration, so any entry here would come from a
    // refused start.
    EXPECT_TRUE(s.events.take().empty());
    EXPECT_TRUE(s.unit->model().downloaded().empty());
}

TEST(UsbDfuDescriptors, TheFunctionalDescriptorIsReadBehindItsDfuInterfaceOnly) {
    // The total length in bytes 2 and 3 is 0 here, and the interfaces must be found all the same.
    const std::vector<std::uint8_t> config{
        0x09, 0x02, 0x00, 0x00, 0x02, 0x01, 0x00, 0x80, 0x32,
        // HCI interface with its interrupt endpoint, and a functional descriptor that is not behind a DFU one
        0x09, 0x04, 0x00, 0x00, 0x01, 0xE0, 0x01, 0x01, 0x00, 0x07, 0x05, 0x81, 0x03, 0x10, 0x00, 0x01,
        0x09, 0x21, 0x0F, 0xFF, 0xFF, 0xFF, 0xFF, 0x10, 0x01,
        // DFU run-time interface and its DFU 1.0 (7-byte) functional descriptor
        0x09, 0x04, 0x01, 0x00, 0x00, 0xFE, 0x01, 0x01, 0x00, 0x07, 0x21, 0x05, 0xF4, 0x01, 0x00, 0x01,
        // a descriptor running past the end is not read
        0x09, 0x04, 0x02};
    const auto interfaces = link::ParseConfigurationInterfaces(config);
    // The third interface descriptor claims 9 bytes but only 3 are left, so it doesn't count.
    ASSERT_EQ(interfaces.size(), 2u);
    // The functional descriptor that follows the HCI interface must not be attached to it.
    EXPECT_FALSE(interfaces[0].dfu);
    ASSERT_NE(link::FindHciInterface(interfaces), nullptr);
    EXPECT_EQ(link::InterruptInEndpoint(interfaces[0])->address, 0x81);
    const auto* dfu = link::FindDfuInterface(interfaces);
    ASSERT_NE(dfu, nullptr);
    EXPECT_EQ(dfu->number, 1);
    // Read low byte first: F4 01 is 500 and 00 01 is 256. The 7-byte form has no version field, so
    // 0x0100 is filled in by the parser.
    EXPECT_EQ(*dfu->dfu, (link::DfuFunctional{0x05, 500, 256, 0x0100}));
}
