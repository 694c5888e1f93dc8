/*
 * Reads and writes keys over a DFU connection to a simulated USB unit, and compares the bytes on
 * the wire, the values read back and the errors. The connection tests plug a unit into a rig, open
 * the channel and connect to the first device listed, in that order. Where the wire is compared,
 * its log is cleared after connecting, so that it holds just the requests under test. Time limits
 * are measured on the rig's clock. The last test needs no unit: it feeds event bytes straight to
 * the assembler.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/link/dfu/bccmd.h"
#include "core/link/dfu/dfu_recognition.h"
#include "tests/core/link/usb_dfu_rig.h"

using namespace zt;
using test::hexBytes;
using test::UsbDfuRig;
namespace bccmd = link::bccmd;

namespace {

// The channel must be open before this call. It lists the devices, turns the first name into its
// internal path and connects to that. The checks are EXPECTs because a gtest ASSERT can't be used
// in a function that returns a value, so callers have to assert the pointer themselves: an empty
// list gives null.
std::unique_ptr<platform::IDfuConnection> connectFirst(UsbDfuRig& rig) {
    std::vector<std::string> names;
    EXPECT_TRUE(rig.channel.listDevices(names).ok());
    if (names.empty()) return nullptr;
    std::unique_ptr<platform::IDfuConnection> connection;
    const auto connected = rig.channel.connect(rig.channel.internalPath(names[0]), connection);
    EXPECT_TRUE(connected.ok()) << connected.message;
    return connection;
}

// The bytes run 1, 8, 15 and so on, modulo 256. As 7 and 256 share no factor, the pattern repeats
// only after 256 bytes, so data that is shifted by a few bytes or joined in the wrong place
// doesn't compare equal.
std::vector<std::uint8_t> counting(std::size_t n) {
    std::vector<std::uint8_t> bytes(n);
    for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return bytes;
}

}  // namespace

TEST(UsbDfuBccmd, KeyRequestsGoOnTheWireAsHciVendorCommandsByteForByte) {
    UsbDfuRig rig;
    auto unit = rig.plug(0x0A12, 0x0001);
    unit->model().setKeyWords(0x02A3, {0x4D10});
    ASSERT_TRUE(rig.channel.open().ok());
    auto connection = connectFirst(rig);
    ASSERT_TRUE(connection);
    unit->clearWire();

    std::array<std::uint8_t, 2> id{};
    std::size_t words = 0;
    ASSERT_TRUE(connection->readPsKey(0x02A3, id, words).ok());
    // The key's word 0x4D10 arrives low byte first, and the count is in words, not bytes.
    EXPECT_EQ(id, (std::array<std::uint8_t, 2>{0x10, 0x4D}));
    EXPECT_EQ(words, 1u);
    const std::uint8_t feature[] = {0x34, 0x12, 0x00, 0x00};
    ASSERT_TRUE(connection->writePsKey(0x028E, feature).ok());
    // Three bytes need two words, so the last request below gives a key length of 2 and ends in a
    // zero after 0x43.
    const std::uint8_t odd[] = {0x41, 0x42, 0x43};
    ASSERT_TRUE(connection->writePsKey(0x0108, odd).ok());

    // Opcode 0xFC00, parameter length, descriptor 0xC2 (BCCMD, one fragment), then type, length in words (at
    // least 9), sequence number, variable id, status and the payload: the key's length (0x3006: key, stores),
    // its read (0x7003: key, length, stores, value) and the writes, padded to whole words.
    const std::vector<std::string> expected{
        "00 FC 13 C2 00 00 09 00 00 00 06 30 00 00 A3 02 00 00 00 00 00 00",
        "00 FC 13 C2 00 00 09 00 01 00 03 70 00 00 A3 02 01 00 00 00 00 00",
        "00 FC 15 C2 02 00 0A 00 02 00 03 70 00 00 8E 02 02 00 00 00 34 12 00 00",
        "00 FC 15 C2 02 00 0A 00 03 00 03 70 00 00 08 01 02 00 00 00 41 42 43 00",
    };
    // A read takes two requests, first the key's length and then its value, while a write takes
    // one. The sequence number runs from 0 to 3 over all four. The parameter length counts the
    // descriptor byte too: 9 words are 18 + 1 = 0x13, and 10 words are 20 + 1 = 0x15.
    EXPECT_EQ(UsbDfuRig::controlOuts(*unit), expected);
    for (const auto& record : unit->wire()) {
        // The log can hold other kinds of records, for which these request fields are not what is
        // being tested.
        if (record.kind != sim::WireRecord::kControlOut) continue;
        EXPECT_EQ(record.requestType, 0x20);  // class request to the device
        EXPECT_EQ(record.request, 0);
        EXPECT_EQ(record.index, 0);
    }
    EXPECT_EQ(unit->model().key(0x028E), (std::vector<std::uint8_t>{0x34, 0x12, 0x00, 0x00}));
}

TEST(UsbDfuBccmd, APacketLongerThanOneHciPacketTravelsInFragmentsBothWays) {
    UsbDfuRig rig;
    auto unit = rig.plug(0x0A12, 0x0001);
    ASSERT_TRUE(rig.channel.open().ok());
    auto connection = connectFirst(rig);
    ASSERT_TRUE(connection);
    unit->clearWire();

    const auto value = counting(300);
    ASSERT_TRUE(connection->writePsKey(0x0031, value).ok());
    const auto sent = UsbDfuRig::controlOuts(*unit);
    // 5 + 3 + 150 words = 316 bytes: 254 in the first fragment (0x42), 62 in the last (0x82).
    ASSERT_EQ(sent.size(), 2u);
    // The whole packet is 158 words (0x9E) and the key 150 words (0x96). 59 characters are 20
    // bytes, each two digits and a space except for the last.
    EXPECT_EQ(sent[0].substr(0, 59), "00 FC FF 42 02 00 9E 00 00 00 03 70 00 00 31 00 96 00 00 00");
    // 258 bytes are 2 of opcode, 1 of length, the descriptor and 254 of the packet. The length
    // 0xFF counts the last two parts.
    EXPECT_EQ(sent[0].size(), 258u * 3 - 1);
    // 0x3F is 63: the descriptor and the 62 bytes left over. With the three bytes before them that
    // makes 66.
    EXPECT_EQ(sent[1].substr(0, 11), "00 FC 3F 82");
    EXPECT_EQ(sent[1].size(), 66u * 3 - 1);
    EXPECT_EQ(unit->model().key(0x0031), value);

    // The answer of the read comes back in two vendor events, each in 16-byte interrupt packets.
    std::vector<std::uint8_t> back(300);
    std::size_t words = 0;
    ASSERT_TRUE(connection->readPsKey(0x0031, back, words).ok());
    EXPECT_EQ(back, value);
    EXPECT_EQ(words, 150u);
}

TEST(UsbDfuBccmd, ReadsFillTheBufferFromByteZeroAndZeroTheRest) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> stored;
        std::size_t buffer;
        std::vector<std::uint8_t> expected;
        // The length of the stored key, rounded up to whole words, whatever the buffer holds: 8
        // stored bytes report 4 words even when only 4 bytes are copied, and 3 stored bytes report
        // 2.
        std::size_t words;
    };
    const Case cases[] = {
        {"one word", {0x10, 0x4D}, 2, {0x10, 0x4D}, 1},
        {"name in a long buffer", {'Q', 'E', 'L', 'V', 'O', 0}, 10, {'Q', 'E', 'L', 'V', 'O', 0, 0, 0, 0, 0}, 3},
        {"buffer shorter than the key", {1, 2, 3, 4, 5, 6, 7, 8}, 4, {1, 2, 3, 4}, 4},
        {"odd stored length", {9, 8, 7}, 4, {9, 8, 7, 0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UsbDfuRig rig;
        auto unit = rig.plug(0x0A12, 0x0001);
        unit->model().setKey(0x0108, c.stored);
        ASSERT_TRUE(rig.channel.open().ok());
        auto connection = connectFirst(rig);
        ASSERT_TRUE(connection);
        // Filled with 0xEE so that zeros after a short key can only come from the read: the 6-byte
        // name must leave four of them in the 10-byte buffer.
        std::vector<std::uint8_t> value(c.buffer, 0xEE);
        std::size_t words = 0;
        ASSERT_TRUE(connection->readPsKey(0x0108, value, words).ok());
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(words, c.words);
    }
}

TEST(UsbDfuBccmd, EveryFaultOfTheUnitEndsTheRequestInItsErrorWithinTheTimeOut) {
    struct Case {
        const char* name;
        std::function<void(sim::FakeBlueCoreUnit&)> fault;
        platform::DfuError readError;
        platform::DfuError writeError;
        std::string text;  // part of the read's message
    };
    // Turns a change of one setting into a function that starts from default faults, applies the
    // change and hands the set to the unit. The change is captured by copy because the returned
    // function outlives this call.
    const auto faults = [](auto set) {
        return [set](sim::FakeBlueCoreUnit& unit) {
            sim::FakeUsbFaults f;
            set(f);
            unit.setFaults(f);
        };
    };
    const Case cases[] = {
        {"no answer", faults([](auto& f) { f.silent = true; }), platform::DfuError::NoAnswer,
         platform::DfuError::NoAnswer, "no BCCMD answer within 2000 ms"},
        {"status no access", faults([](auto& f) { f.bccmdStatus = 5; }), platform::DfuError::KeyReadFailed,
         platform::DfuError::KeyWriteFailed, "no access"},
        {"short event", faults([](auto& f) { f.shortEvent = true; }), platform::DfuError::NoAnswer,
         platform::DfuError::NoAnswer, "shorter than its length field"},
        {"out of sequence", faults([](auto& f) { f.wrongSequence = true; }), platform::DfuError::NoAnswer,
         platform::DfuError::NoAnswer, "no BCCMD answer"},
        {"unit gone", [](sim::FakeBlueCoreUnit& unit) { unit.unplug(); }, platform::DfuError::DeviceGone,
         platform::DfuError::DeviceGone, "left the bus"},
        {"transfers break off", faults([](auto& f) { f.failAfterKeyReads = 0; }), platform::DfuError::TransportFailed,
         platform::DfuError::TransportFailed, "broke off"},
    };
    // A transfer that fails with any other status carries no answer of the unit either: never its refusal.
    std::vector<Case> all(std::begin(cases), std::end(cases));
    for (const platform::UsbStatus status : {platform::UsbStatus::Overflow, platform::UsbStatus::Busy,
                                             platform::UsbStatus::Access, platform::UsbStatus::Stall,
                                             platform::UsbStatus::NotFound, platform::UsbStatus::Timeout}) {
        // Only a time-out counts as no answer here. The other five statuses end as a failed
        // transport, and all six rows expect the same text.
        const auto error =
            status == platform::UsbStatus::Timeout ? platform::DfuError::NoAnswer : platform::DfuError::TransportFailed;
        all.push_back({"transfers fail with another status", faults([status](auto& f) {
                           f.failAfterKeyReads = 0;
                           f.failStatus = status;
                       }),
                       error, error, "broke off"});
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Case& c = all[i];
        // The six added rows share one name, so the row number tells them apart.
        SCOPED_TRACE(std::string(c.name) + " (row " + std::to_string(i) + ")");
        UsbDfuRig rig;
        auto unit = rig.plug(0x0A12, 0x0001);
        unit->model().setKeyWords(0x02A3, {0x4D10});
        ASSERT_TRUE(rig.channel.open().ok());
        auto connection = connectFirst(rig);
        ASSERT_TRUE(connection);
        // The fault starts after connecting, so the key request is what fails and not the
        // connection.
        c.fault(*unit);

        const auto start = rig.clock.now();
        std::array<std::uint8_t, 2> value{};
        // Starts at 7 to show that a failed read sets the count back to 0.
        std::size_t words = 7;
        const auto read = connection->readPsKey(0x02A3, value, words);
        EXPECT_EQ(read.error, c.readError);
        EXPECT_NE(read.message.find(c.text), std::string::npos) << read.message;
        EXPECT_EQ(words, 0u);
        EXPECT_LE(rig.clock.now() - start, std::chrono::milliseconds(2100));
        // A unit that did not answer is not waited for again.
        const auto second = rig.clock.now();
        const std::uint8_t bytes[] = {1, 0};
        EXPECT_EQ(connection->writePsKey(0x0298, bytes).error, c.writeError);
        // The silent unit and the wrong sequence number both match this text. After either, the
        // write has to fail without the clock moving at all, while the other rows are held only to
        // the bound below.
        if (c.text.find("no BCCMD answer") != std::string::npos) {
            EXPECT_EQ(rig.clock.now(), second);
        }
        EXPECT_LE(rig.clock.now() - second, std::chrono::milliseconds(2100));
    }
}

TEST(UsbDfuBccmd, AKeyTheUnitLacksFailsItsRead) {
    UsbDfuRig rig;
    auto unit = rig.plug(0x0A12, 0x0001);
    unit->model().setKeyWords(0x02A3, {0x4D10});
    unit->model().setReadFails(0x02A3);
    ASSERT_TRUE(rig.channel.open().ok());
    auto connection = connectFirst(rig);
    ASSERT_TRUE(connection);
    std::array<std::uint8_t, 2> value{};
    std::size_t words = 0;
    // 0x0108 is not set in this test, and 0x02A3 has a value but is told to refuse reads. Both
    // must end in the same error and text.
    for (std::uint16_t key : {0x0108, 0x02A3}) {
        const auto read = connection->readPsKey(key, value, words);
        EXPECT_EQ(read.error, platform::DfuError::KeyReadFailed);
        EXPECT_NE(read.message.find("no value"), std::string::npos) << read.message;
    }
    // The connection still works after refused reads.
    unit->model().setReadFails(0x02A3, false);
    EXPECT_TRUE(connection->readPsKey(0x02A3, value, words).ok());
}

TEST(UsbDfuBccmd, TheEventAssemblerPassesOtherEventsOverAndKeepsWhatFollowsAPacket) {
    bccmd::Packet answer;
    answer.type = bccmd::kGetResp;
    answer.sequence = 0x1234;
    answer.varid = bccmd::kVaridPs;
    answer.payload = {1, 2, 3, 4};
    const auto bytes = bccmd::EncodePacket(answer);
    const auto events = bccmd::HciEventPackets(bytes);
    ASSERT_EQ(events.size(), 1u);

    std::vector<std::uint8_t> stream{0x0E, 0x04, 0x01, 0x00, 0xFC, 0x00};  // a command complete event
    stream.insert(stream.end(), events[0].begin(), events[0].end());
    stream.insert(stream.end(), events[0].begin(), events[0].begin() + 5);  // the start of the next one
    bccmd::EventAssembler assembler;
    // Byte by byte, as the slowest endpoint would give them.
    int packets = 0;
    for (std::uint8_t b : stream) {
        assembler.feed(std::span(&b, 1));
        // Asked until it needs more, because one feed may complete a packet and leave bytes of the
        // next one behind.
        for (auto outcome = assembler.next(); outcome != bccmd::EventAssembler::Outcome::kNeedMore;
             outcome = assembler.next()) {
            ASSERT_EQ(outcome, bccmd::EventAssembler::Outcome::kPacket) << assembler.problem();
            ++packets;
            EXPECT_EQ(assembler.packet().sequence, 0x1234);
            // 9 words less 5 of header leave 4 words, so the 4 payload bytes given come back as 8.
            EXPECT_EQ(assembler.packet().payload.size(), 8u);  // padded to the 9-word minimum
        }
    }
    // The command complete event yields nothing and the five bytes of the second event stay
    // incomplete, so one packet is left.
    EXPECT_EQ(packets, 1);

    // A middle fragment without its first is broken, and so is a packet shorter than its length field.
    bccmd::EventAssembler lost;
    // 0x82 marks the last fragment in the long write above, and no 0x42 fragment came before it
    // here.
    const std::vector<std::uint8_t> middle{0xFF, 0x03, 0x82, 0x00, 0x00};
    lost.feed(middle);
    EXPECT_EQ(lost.next(), bccmd::EventAssembler::Outcome::kBroken);
}
