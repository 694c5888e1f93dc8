// Our copy of the kernel's HCI device information against the BlueZ headers (built only where they are installed).
#include <gtest/gtest.h>

#include <bluetooth/bluetooth.h>
#include <bluetooth/hci.h>

#include <cstddef>

#include "platform/linux/usb_libusb.h"

using zt::platform::HciDeviceInfo;

TEST(HciDeviceInfo, HasTheLayoutOfTheBlueZHeaders) {
    struct Field {
        const char* name;
        std::size_t ours, theirs, ourSize, theirSize;
    };
// Both names are used only inside offsetof and sizeof, so no object of either struct is needed and
// a nested path such as stat.byteTx works too. #their turns the BlueZ name into the text that a
// mismatch prints.
#define ZT_FIELD(our, their)                                                                     \
    Field {                                                                                      \
        #their, offsetof(HciDeviceInfo, our), offsetof(hci_dev_info, their),                     \
            sizeof(HciDeviceInfo::our), sizeof(hci_dev_info::their)                              \
    }
    // Members are compared one by one because equal total sizes could hide two that are swapped.
    // Of the counters inside stat only byteTx has an entry; the others are covered just by the
    // size of stat.
    const Field fields[] = {
        ZT_FIELD(devId, dev_id),          ZT_FIELD(name, name),
        ZT_FIELD(address, bdaddr),        ZT_FIELD(flags, flags),
        ZT_FIELD(type, type),             ZT_FIELD(features, features),
        ZT_FIELD(packetTypes, pkt_type),  ZT_FIELD(linkPolicy, link_policy),
        ZT_FIELD(linkMode, link_mode),    ZT_FIELD(aclMtu, acl_mtu),
        ZT_FIELD(aclPackets, acl_pkts),   ZT_FIELD(scoMtu, sco_mtu),
        ZT_FIELD(scoPackets, sco_pkts),   ZT_FIELD(stat, stat),
        ZT_FIELD(stat.byteTx, stat.byte_tx),
    };
#undef ZT_FIELD
    for (const Field& f : fields) {
        EXPECT_EQ(f.ours, f.theirs) << f.name;
        EXPECT_EQ(f.ourSize, f.theirSize) << f.name;
    }
    // Catches a member or padding at the end that the table above has no entry for.
    EXPECT_EQ(sizeof(HciDeviceInfo), sizeof(hci_dev_info));
    EXPECT_EQ(alignof(HciDeviceInfo), alignof(hci_dev_info));
}
