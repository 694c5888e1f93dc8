/*
 * Exercises the simulated DFU channel: how units are listed, connected to, read and written, and
 * which error each refusal gives. Units are added and set up first, then the channel is opened,
 * and a connection is made by a unit's internal path. Each unit keeps its own log of what reached
 * it, so the tests compare the caller's results with the unit's side.
 */
#include <gtest/gtest.h>

#include "sim/sim_dfu_channel.h"

using namespace zt;
using platform::DfuError;

TEST(SimDfuChannel, ListsUnitsWithTheirPathsOnlyWhileOpen) {
    sim::SimDfuChannel channel;
    auto first = channel.addUnit(0x0A12, 0x0001);
    auto second = channel.addUnit(0x2F7A, 0xCD35);
    std::vector<std::string> names;
    EXPECT_EQ(channel.listDevices(names).error, DfuError::NotInitialised);

    ASSERT_TRUE(channel.open().ok());
    ASSERT_TRUE(channel.listDevices(names).ok());
    // Names are numbered from 0 in the order the units were added.
    EXPECT_EQ(names, (std::vector<std::string>{"dfu-usb-0", "dfu-usb-1"}));
    const std::string path = channel.internalPath("dfu-usb-1");
    EXPECT_NE(path.find("vid_2f7a&pid_cd35"), std::string::npos) << path;
    // The ids sit behind a prefix, so code that parses the path has to search for them.
    EXPECT_GT(path.find("vid_"), 0u);
    EXPECT_EQ(channel.internalPath("nobody"), "");
    EXPECT_NE(first->internalPath(), second->internalPath());

    channel.close();
    EXPECT_EQ(channel.internalPath("dfu-usb-1"), "");
    EXPECT_EQ(channel.opens(), 1);
    EXPECT_EQ(channel.closes(), 1);
}

TEST(SimDfuChannel, KeyStoreReadsWritesAndFailures) {
    sim::SimDfuChannel channel;
    auto unit = channel.addUnit(0x0A12, 0x4D10);
    unit->setKeyWords(0x02A3, {0x4D30});
    unit->setKeyText(0x0108, "QELVO");
    unit->setKeyWords(0x0001, {0x0012, 0x5634, 0x0078, 0x9ABC});
    unit->setReadFails(0x0001);
    ASSERT_TRUE(channel.open().ok());

    std::unique_ptr<platform::IDfuConnection> connection;
    ASSERT_TRUE(channel.connect(unit->internalPath(), connection).ok());
    ASSERT_NE(connection, nullptr);

    // Filled with 0xEE to show that the read clears the bytes past the key: the word 0x4D30
    // arrives low byte first as 30 4D, then two zeros.
    std::array<std::uint8_t, 4> id{0xEE, 0xEE, 0xEE, 0xEE};
    std::size_t words = 0;
    ASSERT_TRUE(connection->readPsKey(0x02A3, id, words).ok());
    EXPECT_EQ(id, (std::array<std::uint8_t, 4>{0x30, 0x4D, 0, 0}));
    EXPECT_EQ(words, 1u);
    std::array<std::uint8_t, 8> address{};
    EXPECT_EQ(connection->readPsKey(0x0001, address, words).error, DfuError::KeyReadFailed);
    EXPECT_EQ(connection->readPsKey(0x0999, address, words).error, DfuError::KeyReadFailed);
    // The empty buffer is refused before the key's set failure counts, hence BadLength and not
    // KeyReadFailed.
    EXPECT_EQ(connection->readPsKey(0x0001, std::span<std::uint8_t>{}, words).error, DfuError::BadLength);

    const std::array<std::uint8_t, 2> vendor{0x7A, 0x2F};
    ASSERT_TRUE(connection->writePsKey(0x02BE, vendor).ok());
    ASSERT_TRUE(connection->writePsKey(0x02A3, vendor).ok());
    EXPECT_EQ(unit->writes(), (std::vector<sim::SimDfuUnit::Write>{{0x02BE, {0x7A, 0x2F}}, {0x02A3, {0x7A, 0x2F}}}));
    EXPECT_EQ(unit->key(0x02A3), (std::vector<std::uint8_t>{0x7A, 0x2F}));
    // Refused reads are logged too, in call order, so 0x0001 appears twice.
    EXPECT_EQ(unit->reads(), (std::vector<std::uint16_t>{0x02A3, 0x0001, 0x0999, 0x0001}));

    channel.unplug(unit);
    EXPECT_EQ(connection->readPsKey(0x02A3, id, words).error, DfuError::DeviceGone);
}

TEST(SimDfuChannel, ConnectFailsForUnitsInDfuModeUnknownPathsAndAClosedChannel) {
    sim::SimDfuChannel channel;
    auto unit = channel.addUnit(0x2F7A, 0xCD35);
    std::unique_ptr<platform::IDfuConnection> connection;
    EXPECT_EQ(channel.connect(unit->internalPath(), connection).error, DfuError::NotInitialised);
    ASSERT_TRUE(channel.open().ok());
    unit->setConnectable(false);
    EXPECT_EQ(channel.connect(unit->internalPath(), connection).error, DfuError::ConnectFailed);
    EXPECT_EQ(connection, nullptr);
    EXPECT_EQ(channel.connect("elsewhere", connection).error, DfuError::NoSuchDevice);
    unit->setConnectable(true);
    ASSERT_TRUE(channel.connect(unit->internalPath(), connection).ok());
    // The two refused attempts on this unit are not counted.
    EXPECT_EQ(unit->connections(), 1);
    channel.close();
    std::array<std::uint8_t, 2> value{};
    std::size_t words = 0;
    // Closing the channel also cuts off connections already handed out, with a different error
    // from an unplugged unit's DeviceGone.
    EXPECT_EQ(connection->readPsKey(0x02A3, value, words).error, DfuError::NotInitialised);

    channel.setOpenFails(true);
    EXPECT_EQ(channel.open().error, DfuError::Unavailable);
    EXPECT_FALSE(channel.isOpen());
}
