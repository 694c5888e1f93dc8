#include <gtest/gtest.h>

#include "core/link/dfu/dfu_engine.h"
#include "sim/sim_dfu_channel.h"

using namespace zt;
using link::CStringListX;
using link::CStringX;
using link::DFURequestsUSB;
using link::DFUTransportCOM;
using link::DFUTransportUSB;
using platform::DfuError;

TEST(CStringListX, WalksFromHeadToEnd) {
    CStringListX list;
    EXPECT_EQ(list.GetHeadPosition(), 0u);
    list.AddTail("a");
    list.AddTail(CStringX(std::string("b")));
    std::vector<std::string> seen;
    for (CStringListX::POSITION pos = list.GetHeadPosition(); pos != 0;) seen.push_back(list.GetNext(pos).str());
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(CStringX("abc").GetLength(), 3);
    EXPECT_STREQ(CStringX(nullptr).GetBuffer(), "");
}

TEST(DfuDevice, CanonicaliseUpperCasesOnlyWhenAsked) {
    EXPECT_EQ(link::Device::Canonicalise("\\\\?\\usb#vid_0a12&pid_cd35#x", true).str(),
              "\\\\?\\USB#VID_0A12&PID_CD35#X");
    EXPECT_EQ(link::Device::Canonicalise("vid_0a12", false).str(), "vid_0a12");
}

TEST(DfuEngineLayer, EnumeratesConnectsAndMovesKeysBetweenInitAndDeinit) {
    sim::SimDfuChannel channel;
    auto first = channel.addUnit(0x0A12, 0x4D10);
    auto second = channel.addUnit(0x0A12, 0x4D20);
    first->setKeyWords(0x02A3, {0x4D10});
    second->setKeyWords(0x02A3, {0x4D20});
    {
        DFUTransportUSB usb(channel);
        ASSERT_TRUE(usb.init());
        CStringListX names;
        names.AddTail("stale");
        EXPECT_EQ(DFURequestsUSB::EnumerateDevices(usb, names), 2);
        CStringListX::POSITION pos = names.GetHeadPosition();
        const CStringX name1 = names.GetNext(pos);
        const CStringX name2 = names.GetNext(pos);
        EXPECT_EQ(pos, 0u);
        EXPECT_EQ(usb.PathInternal(name1).str(), first->internalPath());

        // One transport, connected to each device in turn.
        DFUTransportCOM transport;
        std::array<std::uint8_t, 2> value{};
        std::uint16_t words = 7;
        EXPECT_EQ(transport.BCCMDGetPS(0x02A3, value, words).GetCode(), static_cast<int>(DfuError::NotConnected));
        EXPECT_EQ(words, 0);
        ASSERT_TRUE(DFURequestsUSB::ConnectDevice(usb, usb.PathInternal(name1), transport));
        ASSERT_TRUE(transport.BCCMDGetPS(0x02A3, value, words));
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
        EXPECT_FALSE(transport.BCCMDSetPS(0x0298, written));
        EXPECT_EQ(second->writes().size(), 1u);

        std::array<std::uint8_t, 513> tooLong{};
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
    CStringListX names;
    EXPECT_EQ(DFURequestsUSB::EnumerateDevices(usb, names), 0);
    EXPECT_EQ(usb.PathInternal("dfu-usb-0").str(), "");

    channel.setOpenFails(true);
    const auto result = usb.init();
    EXPECT_FALSE(result);
    EXPECT_EQ(result.GetCode(), static_cast<int>(DfuError::Unavailable));
    EXPECT_FALSE(result.GetText().empty());
    EXPECT_EQ(DFURequestsUSB::EnumerateDevices(usb, names), 0);
    usb.deinit();
    EXPECT_EQ(channel.closes(), 0);  // nothing was opened
}
