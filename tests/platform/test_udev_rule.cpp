// The installed udev rule opens the maker's hidraw nodes to the user at the seat, and nothing else.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "build_config.h"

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
    ASSERT_EQ(lines.size(), 1u) << "one rule, for hidraw";
    const std::string& rule = lines[0];
    for (const std::string& key : {std::string("SUBSYSTEM==\"hidraw\""), std::string("KERNEL==\"hidraw*\""),
                                   "KERNELS==\"0003:" + std::string(vendor) + ":*\"",
                                   std::string("SUBSYSTEMS==\"hid\""), std::string("TAG+=\"uaccess\"")})
        EXPECT_NE(rule.find(key), std::string::npos) << key;
    // No key that matches any parent's vendor attribute, no raw USB device, no mode wider than the seat's.
    for (const char* wrong : {"ATTRS{", "ATTR{", "\"usb\"", "usb_device", "MODE", "GROUP"})
        EXPECT_EQ(rule.find(wrong), std::string::npos) << wrong;
}

}  // namespace
