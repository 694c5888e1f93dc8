/*
 * These tests drive the HID exchange functions against simulated devices and small scripted
 * interfaces, and check both the result and what went over the wire. A command exchange drops
 * stale input, writes one report and reads until a final status, a time-out or the cap on answers
 * in progress. The Airoha exchange polls input reports instead and joins the chunks into one
 * answer. Time-outs run on the simulated clock where a test measures them. Further cases cover
 * word swapping, the search for the device path, stop flags and the trace left by a failure.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "core/link/hid_transport.h"
#include "core/support/thread.h"
#include "core/support/trace.h"
#include "sim/hid_models.h"
#include "sim/sim_platform.h"

// Its own namespace: the test files of this folder compile as one unit.
namespace test_hid_transport {

using namespace zt;
using namespace zt::link;

namespace {

// Every device the tests add carries this vendor id, except the one in the path test that must not
// be found.
constexpr std::uint16_t kVendor = 0x2F7A;

// One simulated command device sits on the bus as device 0, interface 0, and is open before a test
// body starts. The test keeps a shared pointer to it, so it can set answers and look at the
// written reports while the exchange works through the handle.
struct Link : ::testing::Test {
    sim::SimPlatform sim;
    std::shared_ptr<sim::SimCommandDevice> dev = std::make_shared<sim::SimCommandDevice>();
    platform::HidHandle handle;

    void SetUp() override {
        sim.bus().addDevice({kVendor, 0x5530, 0x0100}, {dev});
        handle = sim.bus().open(sim::SimUsbBus::interfacePath(0, 0));
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with an
        // empty handle.
        ASSERT_TRUE(handle);
    }
    // Limits are the read time-out in milliseconds and then the number of answers in progress that
    // are put up with. Left out, the defaults of HidExchangeLimits apply.
    bool run(std::uint8_t command, StatusResponse& r, HidExchangeLimits limits = {}) {
        CommandReport report = MakeCommandReport(command);
        return ExecuteHidCommand(handle.get(), report, r, limits);
    }
};

// Two answers in progress come before the real one. The empty queue at the end shows that the
// exchange read all three and left nothing for the next command to trip over.
TEST_F(Link, InProgressAnswersAreReadUntilTheFinalStatus) {
    dev->setInProgress(COMMAND_GET_VER, 2);
    StatusResponse r{};
    EXPECT_TRUE(run(COMMAND_GET_VER, r));
    EXPECT_EQ(r[kResponseStatus], 0);
    EXPECT_EQ(r[3], 1);  // the version answer, not an in-progress report
    EXPECT_EQ(dev->queuedInputCount(), 0u);
}

// Status 3 is final, unlike an answer in progress, and it stays in the response so that the caller
// can see why the command failed.
TEST_F(Link, AFailureStatusEndsTheExchangeWithoutAnotherRead) {
    dev->setStatus(COMMAND_GET_VER, 3);
    dev->queueInput({1, 1, 0});  // stale, drained before the request
    StatusResponse r{};
    EXPECT_FALSE(run(COMMAND_GET_VER, r));
    EXPECT_EQ(r[kResponseStatus], 3);
}

// If the queued report were taken for the answer, byte 1 would read 2 and not the command that was
// sent.
TEST_F(Link, StaleInputIsDroppedBeforeARequest) {
    dev->queueInput({1, 2, 0, 0xAA});
    StatusResponse r{};
    EXPECT_TRUE(run(COMMAND_GET_VER, r));
    EXPECT_EQ(r[1], COMMAND_GET_VER);
}

// The device takes the request and stays quiet. A time-out of 500 ms on the simulated clock must
// end the wait, with 100 ms allowed on top.
TEST_F(Link, ASilentDeviceFailsWithinTheReadTimeOut) {
    dev->setSilent(true);
    const auto before = sim.clock().now();
    StatusResponse r{};
    EXPECT_FALSE(run(COMMAND_GET_VER, r, {500, 10}));
    // The response starts zero-filled and status 0 means success, so a failed exchange has to
    // overwrite that byte. Otherwise a caller looking only at the status would see a completed
    // command.
    EXPECT_EQ(r[kResponseStatus], kStatusNothingRead);
    EXPECT_LE(sim.clock().now() - before, std::chrono::milliseconds(600));
}

TEST_F(Link, EndlessInProgressIsCutOff) {
    dev->setAlwaysInProgress(COMMAND_GET_VER);
    // Each request queues one in-progress answer; further reads time out, so the cap and the time-out both end it.
    StatusResponse r{};
    EXPECT_FALSE(run(COMMAND_GET_VER, r, {100, 0}));
    // A cap of 4 lets four answers in progress pass, so the fifth ends the exchange while the
    // final answer is still to come. The next command must succeed all the same, without taking
    // that late answer for its own.
    dev->setInProgress(COMMAND_COMMIT_ITEM, 5);
    EXPECT_FALSE(run(COMMAND_COMMIT_ITEM, r, {100, 4}));
    EXPECT_TRUE(run(COMMAND_GET_AS_STATE, r, {100, 4}));
}

// A missing device and a refused write must both come back as failures. The two halves are called
// with a null handle as well, because they can be used without the full exchange.
TEST_F(Link, NoHandleOrAFailedWriteFailsCleanly) {
    CommandReport report = MakeCommandReport(COMMAND_GET_VER);
    StatusResponse r{};
    EXPECT_FALSE(ExecuteHidCommand(nullptr, report, r));
    EXPECT_EQ(r[kResponseStatus], kStatusNothingRead);
    dev->failNextWrites(1);
    EXPECT_FALSE(ExecuteHidCommand(handle.get(), report, r));
    EXPECT_FALSE(WriteCommandReport(nullptr, report));
    EXPECT_FALSE(ReadStatusResponse(nullptr));
}

// The read half skips the one answer in progress by itself, so a caller that splits the exchange
// need not loop. The report goes out at full length here too.
TEST_F(Link, WriteAndReadHalves) {
    CommandReport report = MakeCommandReport(COMMAND_GET_VER);
    dev->setInProgress(COMMAND_GET_VER, 1);
    ASSERT_TRUE(WriteCommandReport(handle.get(), report));
    EXPECT_TRUE(ReadStatusResponse(handle.get()));
    EXPECT_EQ(dev->written().back().size(), kCommandReportSize);
}

// Words make a round trip: 0x1234 is stored low byte first, swapped to 12 34 for the wire, kept by
// the device as 0x1234, and swapped back after the read. The exchange does not swap anything
// itself, so the caller has to do it before a write and after a read.
TEST_F(Link, ItemWordsTravelBigEndianAndComeBackInHostOrder) {
    CommandReport write = MakeCommandReport(COMMAND_SET_ITEM, ITEM_BASIC_WORDS, 2);
    write[4] = 0x34;  // 0x1234 in host order
    write[5] = 0x12;
    write[6] = 0x78;
    write[7] = 0x56;
    // A request has its word count in byte 3 and its words from byte 4 on; a response has them one
    // byte later. That is why there are two swap functions, and using the wrong one would take a
    // data byte for the count.
    EXPECT_EQ(SwapResponseWordsFromByte3(write), 2);
    StatusResponse r{};
    ASSERT_TRUE(ExecuteHidCommand(handle.get(), write, r));
    EXPECT_EQ(dev->item(ITEM_BASIC_WORDS), (std::vector<std::uint16_t>{0x1234, 0x5678}));
    CommandReport read = MakeCommandReport(COMMAND_GET_ITEM, ITEM_BASIC_WORDS);
    ASSERT_TRUE(ExecuteHidCommand(handle.get(), read, r));
    EXPECT_EQ(r[4], 2);
    EXPECT_EQ(r[5], 0x12);  // big-endian on the wire
    // ResponseWord expects host order, so the swap must come first and be done once. A second swap
    // would turn 0x1234 into 0x3412.
    EXPECT_EQ(SwapResponseWords(r), 2);
    EXPECT_EQ(ResponseWord(r, 0), 0x1234);
    EXPECT_EQ(ResponseWord(r, 1), 0x5678);
}

// Both forms go through the same exchange; an answer must fill the whole response, also after answers in
// progress, or the exchange fails and the status byte says nothing was read.
TEST(Exchange, AnAnswerShorterThanTheResponseFails) {
    const struct Case {
        std::size_t reportSize, responseSize;
        std::size_t firstAnswer, secondAnswer;  // lengths; the first is "in progress" when a second follows
        bool ok;
    } cases[] = {
        {kCommandReportSize, kStatusResponseSize, kStatusResponseSize, 0, true},
        {kCommandReportSize, kStatusResponseSize, 3, 0, false},  // a bare "OK"
        {kCommandReportSize, kStatusResponseSize, kStatusResponseSize - 1, 0, false},
        {kCommandReportSize, kStatusResponseSize, kStatusResponseSize, 3, false},  // short after one in progress
        {kCommandReportSize, kStatusResponseSize, kStatusResponseSize, kStatusResponseSize, true},
        {kReport65Size, kReport65Size, kReport65Size, 0, true},
        {kReport65Size, kReport65Size, 3, 0, false},
        {kReport65Size, kReport65Size, kReport65Size, 64, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.reportSize) + " " + std::to_string(c.firstAnswer) + " " +
                     std::to_string(c.secondAnswer));
        sim::SimPlatform sim;
        auto dev = std::make_shared<sim::SimHidDevice>();
        std::vector<sim::Report> answers;
        // The shortest first answer is 3 bytes, which just holds the report id, the command and
        // the status. A smaller length in the table would write past the end of the vector.
        sim::Report first(c.firstAnswer, 0);
        first[0] = 1;
        first[1] = COMMAND_GET_VER;
        // An answer in progress makes the exchange go on to the second one. With a final status it
        // would stop at the first and the second length would go untested.
        first[kResponseStatus] = c.secondAnswer ? STATUS_CMD_IN_PROGRESS : STATUS_CMD_COMPLETED_OK;
        answers.push_back(first);
        if (c.secondAnswer) {
            // The zero fill leaves the status at 0, completed, so a short second answer can fail
            // through its length alone.
            sim::Report second(c.secondAnswer, 0);
            second[0] = 1;
            second[1] = COMMAND_GET_VER;
            answers.push_back(second);
        }
        dev->script(COMMAND_GET_VER, answers);
        sim.bus().addDevice({kVendor, 0x5530, 0x0100}, {dev});
        auto handle = sim.bus().open(sim::SimUsbBus::interfacePath(0, 0));
        ASSERT_TRUE(handle);
        // The response is filled with 0xEE so that a status byte the exchange forgot to set would
        // match neither expected value.
        std::vector<std::uint8_t> report(c.reportSize, 0), response(c.responseSize, 0xEE);
        report[0] = 1;
        report[1] = COMMAND_GET_VER;
        EXPECT_EQ(ExecuteHidCommand(handle.get(), report, response, {100, 10}), c.ok);
        // A short answer may well say "completed" in its status byte. That must not reach the
        // caller: the byte has to say that nothing was read.
        EXPECT_EQ(response[kResponseStatus], c.ok ? STATUS_CMD_COMPLETED_OK : kStatusNothingRead);
        EXPECT_EQ(dev->written().at(0).size(), c.reportSize);

        // The read half alone judges the answers the same way.
        dev->script(COMMAND_GET_VER, answers);
        ASSERT_TRUE(WriteCommandReport(handle.get(), report));
        EXPECT_EQ(ReadStatusResponse(handle.get(), {100, 10}, c.responseSize), c.ok);
    }
}

// Words start at byte 5 of the response, so word 30 takes bytes 65 and 66 and is the last that
// fits. A device count of 200 is cut to 31, which keeps the swap inside the buffer, and word 31
// reads as 0. A count of 0 leaves byte 5 alone.
TEST(SwapWords, TheDeviceCountIsCutToWhatTheReportHolds) {
    StatusResponse r{};
    r[4] = 0;
    r[5] = 0xAB;
    EXPECT_EQ(SwapResponseWords(r), 0);
    EXPECT_EQ(r[5], 0xAB);
    r[4] = 200;
    r[65] = 1;
    r[66] = 2;
    EXPECT_EQ(SwapResponseWords(r), 31);
    EXPECT_EQ(r[65], 2);
    EXPECT_EQ(ResponseWordCount(r), 31);
    EXPECT_EQ(ResponseWord(r, 31), 0);  // past the report
    CommandReport c{};
    // The count is a single byte, so 255 is its largest value. The 510 bytes it covers from byte 4
    // on fit in a command report, and nothing is cut.
    c[3] = 255;
    EXPECT_EQ(SwapResponseWordsFromByte3(c), 255);
}

// The product shows two interfaces, and the search must pass over the first, whose collection is
// another one, and return the second. The device added after it has a matching collection but a
// foreign vendor id, so it is not found.
TEST(DevicePath, OnlyTheVendorCollectionWithAPathThatFits) {
    sim::SimPlatform sim;
    auto other = std::make_shared<sim::SimCommandDevice>(1023, 67, 0xFF01, 1);
    auto right = std::make_shared<sim::SimCommandDevice>();
    sim.bus().addDevice({kVendor, 0x6501, 0x0100}, {other, right});
    sim.bus().addDevice({0x1234, 0x6502, 0x0100}, {std::make_shared<sim::SimCommandDevice>()});
    std::string path;
    EXPECT_TRUE(FindHidDevicePath(sim.bus(), kVendor, &path, kMaxDevicePath, 0x6501));
    EXPECT_EQ(path, sim::SimUsbBus::interfacePath(0, 1));
    // A null path turns the call into a plain test for presence, and the size limit of 0 is then
    // not applied.
    EXPECT_TRUE(FindHidDevicePath(sim.bus(), kVendor, nullptr, 0, 0x6501));
    EXPECT_FALSE(FindHidDevicePath(sim.bus(), kVendor, &path, 5, 0x6501));  // "sim:bus/0/if/1" does not fit
    EXPECT_FALSE(FindHidDevicePath(sim.bus(), kVendor, &path, kMaxDevicePath, 0x6502));
    EXPECT_TRUE(OpenHidDevice(sim.bus(), kVendor, 0x6501));
    EXPECT_FALSE(OpenHidDevice(sim.bus(), kVendor, 0x6503));
}

// The counterpart of the Link fixture for an Airoha device. The answer buffer is a member, so a
// test can look at it after run returns.
struct Airoha : ::testing::Test {
    sim::SimPlatform sim;
    std::shared_ptr<sim::SimAirohaDevice> dev = std::make_shared<sim::SimAirohaDevice>();
    platform::HidHandle handle;
    AirohaReport answer{};

    void SetUp() override {
        sim.bus().addDevice({kVendor, 0x6800, 0x0100}, {dev});
        handle = sim.bus().open(sim::SimUsbBus::interfacePath(0, 0));
    }
    bool run(std::uint8_t command, std::uint8_t parameter = 0) {
        AirohaReport report = MakeAirohaReport(command, parameter);
        // The length byte is cleared so that the tests can show that the exchange fills it in: the
        // device must still receive 60 there.
        report[1] = 0;
        return ExecuteAirohaCommand(handle.get(), report, answer, sim.clock());
    }
};

// The answer length of 2 counts the echoed command and the status, the least a completed command
// brings.
TEST_F(Airoha, ACommandWithoutPayloadCompletesOnEchoAndStatus) {
    EXPECT_TRUE(run(7));
    EXPECT_EQ(answer[1], 2);
    EXPECT_EQ(dev->written().at(0)[1], 60);
    EXPECT_EQ(dev->written().at(0).size(), kAirohaReportSize);
}

// A response length of 0 marks a command as unknown. It has to be refused before the write, since
// nobody could tell when its answer is complete.
TEST_F(Airoha, ACommandOutsideTheTableIsNotSent) {
    EXPECT_FALSE(run(14));
    EXPECT_TRUE(dev->written().empty());
    EXPECT_EQ(GetAirohaResponseLength(14), 0);
    EXPECT_EQ(GetAirohaResponseLength(3), 60);
}

// The 58 bytes of the block plus echo and status make the 60 that command 3 expects, split here
// into chunks of 40 and 20. Five empty polls and two with data give 7. The block counts up from 1,
// so a chunk put in the wrong place or left out shows at once.
TEST_F(Airoha, ChunksAreAssembledInOrder) {
    std::vector<std::uint8_t> block(58);
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(i + 1);
    dev->setBlock(3, block);
    dev->setEmptyPolls(5);
    dev->setChunkSizes({40, 20});
    ASSERT_TRUE(run(3, 3));
    EXPECT_EQ(answer[1], 60);
    EXPECT_EQ(answer[0], 2);
    for (std::size_t i = 0; i < block.size(); ++i) ASSERT_EQ(answer[kAirohaAnswerPayload + i], block[i]) << i;
    EXPECT_EQ(dev->polls(), 7);
}

// One byte too many makes 61 where 60 are expected, and the exchange must fail without counting
// further than that. Then come a wrong report id, a wrong echo and a status other than 0. The
// extra byte, the id and the echo are each put back before the next attempt.
TEST_F(Airoha, BadAnswersFail) {
    dev->setExtraAnswerBytes(1);
    dev->setChunkSizes({40, 21});
    EXPECT_FALSE(run(3, 3));
    EXPECT_LE(answer[1], 61);
    dev->setExtraAnswerBytes(0);
    dev->setAnswerReportId(3);
    EXPECT_FALSE(run(1));
    dev->setAnswerReportId(2);
    dev->setEchoedCommand(9);
    EXPECT_FALSE(run(1));
    dev->setEchoedCommand(std::nullopt);
    dev->setStatus(1, 1);
    EXPECT_FALSE(run(1));
}

// Each empty poll must cost at least a millisecond on the clock passed in, which sets a lower
// bound for the whole wait. It is the simulated clock that the test measures.
TEST_F(Airoha, NoAnswerGivesUpAfterTenThousandPolls) {
    dev->setNoAnswer(true);
    const auto before = sim.clock().now();
    EXPECT_FALSE(run(1));
    EXPECT_EQ(dev->polls(), kAirohaMaxPolls);
    EXPECT_GE(sim.clock().now() - before, std::chrono::milliseconds(kAirohaMaxPolls));
}

// An Airoha device that brings no answer, polled by a worker that is asked to stop at the fifth poll: the exchange
// ends before the next poll, not after ten thousand.
TEST_F(Airoha, AStopEndsTheWaitForTheAnswerBeforeTheNextPoll) {
    // The wrapper passes each call on to the real handle and only counts the polls. It holds
    // references, so the handle and the flag must outlive it.
    class StopAtPoll final : public platform::IHidDevice {
      public:
        StopAtPoll(platform::IHidDevice& inner, std::atomic<bool>& stop) : inner_(inner), stop_(stop) {}
        int write(std::span<const std::uint8_t> data) override { return inner_.write(data); }
        int read(std::span<std::uint8_t> data, int timeoutMs) override { return inner_.read(data, timeoutMs); }
        int getInputReport(std::span<std::uint8_t> data) override {
            // The flag is raised before the poll is passed on, so the fifth poll still completes.
            // A sixth would mean that the flag is not looked at between polls.
            if (++polls == 5) stop_ = true;
            return inner_.getInputReport(data);
        }
        int setFeatureReport(std::span<const std::uint8_t> data) override { return inner_.setFeatureReport(data); }
        int getFeatureReport(std::span<std::uint8_t> data) override { return inner_.getFeatureReport(data); }
        int polls = 0;

      private:
        platform::IHidDevice& inner_;
        std::atomic<bool>& stop_;
    };
    dev->setNoAnswer(true);
    std::atomic<bool> stop{false};
    StopAtPoll device(*handle, stop);
    AirohaReport report = MakeAirohaReport(AIROHA_GET_VERSION);
    EXPECT_FALSE(ExecuteAirohaCommand(&device, report, answer, sim.clock(), &stop));
    EXPECT_EQ(device.polls, 5);
}

// Three polls fail and the fourth brings the answer. The device counts 1 because failed calls do
// not reach its counter, and the exchange must not take such a failure as the end.
TEST_F(Airoha, FailedPollsCountAsEmpty) {
    dev->failNextReads(3);
    EXPECT_TRUE(run(2));
    EXPECT_EQ(dev->polls(), 1);
}

}  // namespace

namespace {

// An interface that plays back the answers it is given, one per read: a length below 0 is an I/O error, 0 a
// time-out; an answer of full length carries the status.
class ScriptedInterface final : public platform::IHidDevice {
  public:
    struct Answer {
        int length;
        std::uint8_t status = STATUS_CMD_COMPLETED_OK;
    };
    // With `writes` false every write is refused, so the exchange should not get as far as the
    // scripted answers.
    ScriptedInterface(bool writes, std::vector<Answer> answers) : writes_(writes), answers_(std::move(answers)) {}

    int write(std::span<const std::uint8_t> data) override { return writes_ ? static_cast<int>(data.size()) : -1; }
    int read(std::span<std::uint8_t> data, int timeoutMs) override {
        if (timeoutMs == 0) return 0;  // nothing stale to drain
        // After the last scripted answer the interface stays silent, so an empty list stands for a
        // device that says nothing.
        if (next_ >= answers_.size()) return 0;
        const Answer a = answers_[next_++];
        if (a.length <= 0) return a.length;
        // The whole buffer is filled even for a short answer, so only the returned length gives
        // the shortness away. Byte 1 stays 0, which means that these cases do not depend on an
        // echoed command. The minimum keeps the length within the buffer offered.
        std::fill(data.begin(), data.end(), 0);
        data[0] = 1;
        data[kResponseStatus] = a.status;
        return std::min(a.length, static_cast<int>(data.size()));
    }
    int getInputReport(std::span<std::uint8_t>) override { return -1; }
    int setFeatureReport(std::span<const std::uint8_t>) override { return -1; }
    int getFeatureReport(std::span<std::uint8_t>) override { return -1; }

  private:
    const bool writes_;
    const std::vector<Answer> answers_;
    std::size_t next_ = 0;
};

}  // namespace

// A worker's exchange with a device that keeps its answer: the read time-out passes in slices of at most
// support::kStopCheckMs, and a stop asked for meanwhile ends the exchange before the next slice.
TEST(Exchange, AStopIsSeenWhileTheDeviceKeepsItsAnswer) {
    // Reads with a time-out of 0 are the draining before the request and are not recorded. The
    // others are logged, and the third raises the flag while the exchange is inside the read.
    class KeepsItsAnswer final : public platform::IHidDevice {
      public:
        explicit KeepsItsAnswer(std::atomic<bool>& stop) : stop_(stop) {}
        int write(std::span<const std::uint8_t> data) override { return static_cast<int>(data.size()); }
        int read(std::span<std::uint8_t>, int timeoutMs) override {
            if (timeoutMs == 0) return 0;  // nothing stale to drain
            waits.push_back(timeoutMs);
            if (waits.size() == 3) stop_ = true;
            return 0;
        }
        int getInputReport(std::span<std::uint8_t>) override { return -1; }
        int setFeatureReport(std::span<const std::uint8_t>) override { return -1; }
        int getFeatureReport(std::span<std::uint8_t>) override { return -1; }
        std::vector<int> waits;

      private:
        std::atomic<bool>& stop_;
    };
    std::atomic<bool> stop{false};
    KeepsItsAnswer device(stop);
    const CommandReport report = MakeCommandReport(COMMAND_GET_VER);
    StatusResponse response{};
    HidExchangeLimits limits;
    // The limits hold only a pointer to the flag, so the flag has to live as long as the exchange
    // runs.
    limits.stop = &stop;
    EXPECT_EQ(ExchangeHidCommand(&device, report, response, limits).error, HidExchangeError::Stopped);
    // Three full slices and no fourth: the flag is looked at between slices, and the default
    // time-out is longer than these three together.
    EXPECT_EQ(device.waits, (std::vector<int>{support::kStopCheckMs, support::kStopCheckMs, support::kStopCheckMs}));
}

// Each row pairs a script with the error and the status it must give. With a cap of 2, two answers
// in progress followed by a final one succeed, while a third in progress counts as stuck and keeps
// its status 1. When a read fails after one in progress, the status 1 already received is not what
// gets reported.
TEST(Exchange, AFailedExchangeSaysWhyAndTracesIt) {
    constexpr int full = kStatusResponseSize;
    const struct Case {
        const char* what;
        bool writes;
        std::vector<ScriptedInterface::Answer> answers;
        HidExchangeResult expected;
    } cases[] = {
        {"done", true, {{full}}, {HidExchangeError::None, 0}},
        {"done after answers in progress", true, {{full, 1}, {full, 1}, {full}}, {HidExchangeError::None, 0}},
        {"write refused", false, {{full}}, {HidExchangeError::WriteFailed, kStatusNothingRead}},
        {"I/O error", true, {{-1}}, {HidExchangeError::ReadFailed, kStatusNothingRead}},
        {"I/O error after one in progress", true, {{full, 1}, {-1}}, {HidExchangeError::ReadFailed, 255}},
        {"silent", true, {}, {HidExchangeError::TimedOut, kStatusNothingRead}},
        {"short", true, {{3}}, {HidExchangeError::ShortAnswer, kStatusNothingRead}},
        {"in progress past the limit", true, {{full, 1}, {full, 1}, {full, 1}}, {HidExchangeError::StuckInProgress, 1}},
        {"status 2", true, {{full, 2}}, {HidExchangeError::BadStatus, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedInterface device(c.writes, c.answers);
        const CommandReport report = MakeCommandReport(COMMAND_SET_ITEM);
        StatusResponse response{};
        // The capture must exist before the exchange to collect its lines. A new one for each row
        // keeps a message from an earlier failure from satisfying the search.
        support::TraceCapture trace;
        const HidExchangeResult result = ExchangeHidCommand(&device, report, response, {100, 2});
        EXPECT_EQ(result, c.expected);
        // The result converts to true only when there is no error, so callers can test it
        // directly.
        EXPECT_EQ(static_cast<bool>(result), c.expected.error == HidExchangeError::None);
        if (c.expected.error != HidExchangeError::None) {
            // The trace names the command in hex, 0x04 for the item write, followed by the text of
            // the error. The test asks for the same text function, so the wording can change
            // without breaking it.
            const std::string reason = std::string("command 0x04: ") + HidExchangeErrorText(c.expected.error);
            EXPECT_NE(trace.Text().find(reason), std::string::npos) << trace.Text();
        }
    }
    StatusResponse response{};
    EXPECT_EQ(ExchangeHidCommand(nullptr, MakeCommandReport(COMMAND_GET_VER), response).error,
              HidExchangeError::NoDevice);
}

}  // namespace test_hid_transport
