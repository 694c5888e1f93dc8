// The installed udev rule opens the maker's hidraw nodes and the chip vendor's units on raw USB to the user at the
// seat, and nothing else.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "build_config.h"
#include "core/link/dfu/dfu_device_filter.h"

namespace {

std::vector<std::string> ruleLines() {
    std::ifstream in(ZT_UDEV_RULE_FILE);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    return lines;
}

TEST(UdevRule, OnlyTheMakersHidrawNodesMatchedOnTheirOwnHidDevice) {
    char vendor[8];
    std::snprintf(vendor, sizeof vendor, "%04X", static_cast<unsigned>(ZT_DEFAULT_MAKER_VENDOR_ID));
    const auto lines = ruleLines();
    ASSERT_EQ(lines.size(), 3u) << "one rule for hidraw, one per vendor for the units on raw USB";
    const std::string& rule = lines[0];
    for (const std::string& key : {std::string("SUBSYSTEM==\"hidraw\""), std::string("KERNEL==\"hidraw*\""),
                                   "KERNELS==\"0003:" + std::string(vendor) + ":*\"",
                                   std::string("SUBSYSTEMS==\"hid\""), std::string("TAG+=\"uaccess\"")})
        EXPECT_NE(rule.find(key), std::string::npos) << key;
    // No key that matches any parent's vendor attribute, no raw USB device, no mode wider than the seat's.
    for (const char* wrong : {"ATTRS{", "ATTR{", "\"usb\"", "usb_device", "MODE", "GROUP"})
        EXPECT_EQ(rule.find(wrong), std::string::npos) << wrong;
}

// The USB devices opened up are exactly the chip vendor's units the DFU channel looks for, matched on the device
// itself (not a parent), for the seat's user only.
TEST(UdevRule, TheUnitsOnRawUsbAreMatchedByVendorAndEveryProductIdTheChannelTakes) {
    char maker[8];
    std::snprintf(maker, sizeof maker, "%04x", static_cast<unsigned>(ZT_DEFAULT_MAKER_VENDOR_ID));
    const auto lines = ruleLines();
    ASSERT_EQ(lines.size(), 3u);
    std::set<int> expected;
    for (int id = 1; id <= 0xFFFF; ++id)
        if (zt::link::IsDfuUpdateUsbProductId(id)) expected.insert(id);
    const std::string vendors[] = {"0a12", maker};
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string& rule = lines[i + 1];
        SCOPED_TRACE(rule.substr(0, 80));
        for (const std::string& key :
             {std::string("SUBSYSTEM==\"usb\""), std::string("ENV{DEVTYPE}==\"usb_device\""),
              "ATTR{idVendor}==\"" + vendors[i] + "\"", std::string("TAG+=\"uaccess\"")})
            EXPECT_NE(rule.find(key), std::string::npos) << key;
        for (const char* wrong : {"ATTRS{", "MODE", "GROUP", "*"}) EXPECT_EQ(rule.find(wrong), std::string::npos) << wrong;
        const std::string key = "ATTR{idProduct}==\"";
        const std::size_t from = rule.find(key);
        ASSERT_NE(from, std::string::npos);
        const std::size_t to = rule.find('"', from + key.size());
        std::set<int> ids;
        std::stringstream list(rule.substr(from + key.size(), to - from - key.size()));
        for (std::string id; std::getline(list, id, '|');) {
            EXPECT_EQ(id.size(), 4u) << id;
            EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
            ids.insert(std::stoi(id, nullptr, 16));
        }
        EXPECT_EQ(ids, expected);
    }
}

}  // namespace
