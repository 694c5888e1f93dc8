/*
 * Checks how USB product ids are read from hardware id texts, filtered by vendor and product,
 * counted, and sorted into application and firmware management mode. FakeUsbDeviceList stands in
 * for the system's device list, so EnumerateUsbProductIds sees a fixed set of devices in a fixed
 * order, or a list that fails. The maker's vendor id comes from the program settings and is passed
 * in by the caller.
 */
#include <gtest/gtest.h>

#include "core/device/usb_product_ids.h"
#include "core/support/program_settings.h"

using namespace zt::device;
using zt::platform::UsbDeviceInfo;

namespace {

class FakeUsbDeviceList : public zt::platform::IUsbDeviceList {
  public:
    explicit FakeUsbDeviceList(std::vector<UsbDeviceInfo> devices, bool ok = true)
        : m_devices(std::move(devices)), m_ok(ok) {}
    // A failed listing leaves out untouched, so the caller has the return value alone to go by.
    bool list(std::vector<UsbDeviceInfo>& out) override {
        if (!m_ok) return false;
        out = m_devices;
        return true;
    }

  private:
    std::vector<UsbDeviceInfo> m_devices;
    bool m_ok;
};

UsbDeviceInfo dev(std::uint16_t vid, std::uint16_t pid) { return {vid, pid, 0x0100}; }

}  // namespace

TEST(UsbProductIds, ParsesTheFirstHardwareId) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the embedded zero bytes; a plain literal would end at the first one.
    // Digits are read up to the first non-hex character, so PID_4D1G gives 0x4D1. Five digits give
    // 0x10000, which matches no 16-bit id, where cutting 0x14D10 to 16 bits would give the valid
    // 0x4D10.
    struct Case {
        std::string_view text;
        bool ok;
        int vid, pid;
    } cases[] = {
        {"USB\\VID_0A12&PID_CD10&REV_0100", true, 0x0A12, 0xCD10},
        {"usb\\vid_0a12&pid_cd10&rev_0100", true, 0x0A12, 0xCD10},
        {"USB\\VID_0A12&PID_4D10&REV_0100\0USB\\VID_0A12&PID_4D10\0\0"sv, true, 0x0A12, 0x4D10},
        {"USB\\VID_0A12&REV_0100\0USB\\VID_0A12&PID_4D10\0\0"sv, false, 0, 0},  // only the first id counts
        {"USB\\VID_0A12&PID_&REV_0100", false, 0, 0},
        {"USB\\PID_4D10", false, 0, 0},
        {"USB\\PID_4D10&VID_2f7a", true, 0x2F7A, 0x4D10},
        {"USB\\VID_0A12&PID_4D1G", true, 0x0A12, 0x4D1},
        {"USB\\VID_0A12&PID_14D10", true, 0x0A12, 0x10000},  // too long for a 16-bit id
        {"", false, 0, 0},
    };
    for (const auto& c : cases) {
        const auto ids = ParseUsbHardwareId(c.text);
        ASSERT_EQ(ids.has_value(), c.ok) << c.text;
        if (!ids) continue;
        EXPECT_EQ(ids->vendorId, c.vid) << c.text;
        EXPECT_EQ(ids->productId, c.pid) << c.text;
    }
}

TEST(UsbProductIds, EightyFourAcceptedIds) {
    int accepted = 0;
    for (int id = 0; id <= 0xFFFF; ++id) accepted += IsAcceptedUsbProductId(id);
    EXPECT_EQ(accepted, 84);
    for (int id : {0x4D10, 0xCD10, 0x3020, 0xB020, 0x4120, 0x0001, 0xFFFF}) EXPECT_TRUE(IsAcceptedUsbProductId(id));
    // Cut to 16 bits, 0x10001 would become 0x0001 and -1 would become 0xFFFF, both accepted above,
    // so the check has to use the whole int. 0x8001 shows that not every accepted id has an
    // accepted twin.
    for (int id : {0x4D11, 0x5510, 0xD510, 0x0000, 0x8001, 0x10001, -1}) EXPECT_FALSE(IsAcceptedUsbProductId(id));
}

TEST(UsbProductIds, CountsMatchingDevicesAndStoresTheFirst) {
    const std::uint16_t maker = zt::support::ProgramSettings::defaults().makerVendorId;
    // Without this the 0x1234 device below would be the maker's own and the count would be 5.
    ASSERT_NE(maker, 0x1234);
    FakeUsbDeviceList devices({
        dev(0x1D6B, 0x0002),  // a hub
        dev(0x0A12, 0xCD10),  // a DFU twin stays a twin
        dev(0x0A12, 0x4D11),  // not a DFU-family id
        dev(maker, 0x4D20),
        dev(0x1234, 0x4D20),  // another vendor
        dev(0x0A12, 0xFFFF),
        dev(0x0A12, 0x0001),
    });
    std::array<int, 2> ids{-1, -1};
    // Four devices match but the span holds two ids: the count goes on past the space, and ids are
    // stored in list order.
    EXPECT_EQ(EnumerateUsbProductIds(devices, maker, ids), 4);
    EXPECT_EQ(ids[0], 0xCD10);
    EXPECT_EQ(ids[1], 0x4D20);
}

TEST(UsbProductIds, FollowsTheMakerVendorIdSetting) {
    const int usual = zt::support::ProgramSettings::defaults().makerVendorId;
    FakeUsbDeviceList devices({dev(0x1234, 0x4D20), dev(usual, 0x4D20)});
    std::array<int, 2> ids{-1, -1};
    // Both devices have the same product id, so it is the count of 1 that shows the usual vendor
    // was not matched.
    EXPECT_EQ(EnumerateUsbProductIds(devices, 0x1234, ids), 1);
    EXPECT_EQ(ids[0], 0x4D20);
}

TEST(UsbProductIds, NothingFoundOrNoList) {
    const int kMaker = zt::support::ProgramSettings::defaults().makerVendorId;
    std::array<int, 2> ids{-1, -1};
    FakeUsbDeviceList none({dev(0x1D6B, 0x0002)});
    EXPECT_EQ(EnumerateUsbProductIds(none, kMaker, ids), 0);
    FakeUsbDeviceList failing({dev(0x0A12, 0x4D10)}, false);
    EXPECT_EQ(EnumerateUsbProductIds(failing, kMaker, ids), 0);
    // Neither an empty result nor a failed listing writes to the ids.
    EXPECT_EQ(ids, (std::array<int, 2>{-1, -1}));
    FakeUsbDeviceList one({dev(0x0A12, 0x4D10)});
    // An empty span asks for the count alone.
    EXPECT_EQ(EnumerateUsbProductIds(one, kMaker, std::span<int>{}), 1);
}

TEST(UsbProductIds, TheIdAloneTellsApplicationFromFirmwareManagement) {
    // Zero and negative ids belong to neither mode. The twin bit decides the rest: 0x7FFF is still
    // application, and the bit with nothing else set is already firmware management.
    struct Case {
        int usbProductId;
        bool application, management;
    } cases[] = {
        {0, false, false},
        {-1, false, false},
        {kChipVendorDefaultProductId, true, false},
        {0x4D10, true, false},
        {0x7FFF, true, false},
        {0x4D10 | kDfuTwinBit, false, true},
        {kDfuTwinBit, false, true},
        {kUnprovisionedProductId, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InApplicationMode(c.usbProductId), c.application) << std::hex << c.usbProductId;
        EXPECT_EQ(InFirmwareManagementMode(c.usbProductId), c.management) << std::hex << c.usbProductId;
    }
}
