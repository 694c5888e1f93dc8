#include <gtest/gtest.h>

#include "core/device/usb_product_ids.h"
#include "core/link/dfu/dfu_device_filter.h"

using namespace zt;
using link::DfuDeviceFilter;

namespace {

constexpr int kMaker = 0x2B5C;

struct FilterCase {
    const char* path;
    bool accepted;
};

}  // namespace

TEST(DfuDeviceFilter, AcceptsTheUpdateIdsOfEitherVendorInEitherMode) {
    const DfuDeviceFilter filter(kMaker);
    const FilterCase cases[] = {
        {"\\\\?\\usb#vid_0a12&pid_4d10#1#{guid}", true},  // chip vendor, application id, lower case
        {"\\\\?\\USB#VID_2B5C&PID_CD10#1", true},  // maker, the same id in DFU mode
        {"\\\\?\\usb#vid_0a12&pid_0001#1", true},  // the vendor's default id
        {"\\\\?\\usb#vid_2b5c&pid_ffff#1", true},  // not provisioned yet
        {"\\\\?\\usb#vid_0a12&pid_5310#1", true},
        {"\\\\?\\usb#vid_0a12&pid_d310#2", true},
        {"\\\\?\\usb#vid_0a12&pid_6470#1", true},  // the last of the application ids
        {"\\\\?\\usb#vid_0a12&pid_3010#1", true},  // the first
        {"\\\\?\\usb#vid_0a12&pid_8001#1", false},  // the default id has no DFU-mode twin
        // The products put into their DFU mode first: their own ids and their DFU-mode ids, in either mode.
        {"\\\\?\\usb#vid_0a12&pid_6020#1", true},
        {"\\\\?\\usb#vid_2b5c&pid_6021#1", true},
        {"\\\\?\\usb#vid_2b5c&pid_e023#1", true},
        {"\\\\?\\usb#vid_2b5c&pid_6025#1", true},
        {"\\\\?\\usb#vid_2b5c&pid_6026#1", false},  // a download-mode product, found over HID
        {"\\\\?\\usb#vid_2b5c&pid_601f#1", false},
        {"\\\\?\\usb#vid_0a12&pid_4d11#1", false},
        {"\\\\?\\usb#vid_1234&pid_4d10#1", false},  // another vendor
        {"\\\\?\\usb#pid_4d10#1", false},  // no vendor id
        {"\\\\?\\usb#vid_0a12#1", false},  // no product id
        {"", false},
        {"vid_0a12&pid_4d10", false},  // a path never starts with its vendor id
    };
    for (const auto& c : cases) EXPECT_EQ(filter.Accepts(std::string(c.path)), c.accepted) << c.path;
}

TEST(DfuDeviceFilter, ReadsTheIdsAfterTheMarkers) {
    EXPECT_EQ(DfuDeviceFilter::IdsOf("\\\\?\\usb#vid_0a12&pid_cd35#x"), (link::DfuPathIds{0x0A12, 0xCD35}));
    EXPECT_EQ(DfuDeviceFilter::IdsOf("\\\\?\\usb#vid_0a12&mi_00"), (link::DfuPathIds{0x0A12, 0}));
    EXPECT_TRUE(DfuDeviceFilter::IsUpdateProductId(0x5011));
    EXPECT_TRUE(DfuDeviceFilter::IsUpdateProductId(0xD011));
    EXPECT_FALSE(DfuDeviceFilter::IsUpdateProductId(0));
    EXPECT_FALSE(DfuDeviceFilter::IsUpdateProductId(0x10000 | 0x4D10));
}

TEST(DfuUpdateUsbIds, TakeTheDfuModeIdsOfTheUpdateAsWellAsRecognitionsOwn) {
    struct IdCase {
        int id;
        bool accepted;
    };
    const IdCase cases[] = {
        {0x6021, true}, {0x6023, true}, {0x6025, true},  // recorded by the DFU-mode preparation
        {0xE022, true},  // 0x6022 in DFU mode
        {0x6020, true}, {0xD310, true}, {0x5011, true}, {0x4D10, true}, {0x0001, true}, {0xFFFF, true},
        {0x6026, false}, {0x601F, false}, {0x8001, false}, {0, false}, {0x1234, false},
    };
    for (const auto& c : cases) EXPECT_EQ(link::IsDfuUpdateUsbProductId(c.id), c.accepted) << std::hex << c.id;
    // Recognition's list stays as it was.
    EXPECT_FALSE(device::IsAcceptedUsbProductId(0x6021));
}
