#pragma once
// How the FM-radio and the speed-dial pages write to each product when the user saves: one row per product. The
// products with an FM form have the FM-radio page; which products offer the speed-dial page is the settings
// sub-pages' concern (setting_pages.h), and the speed-dial form says only how their numbers are written.
#include <cstdint>

namespace zt::device {

enum class FmWriteForm : std::uint8_t {
    kNone,  // no FM-radio page
    kPageOnly,  // the page is shown; saving it writes nothing
    kPaired,  // the FM item on the second handle, after both module checks
    kFmItem,  // the FM item on the first handle
    kFmItemShortMagic,  // the same with the short magic, then a commit
    kQccItem,  // the QCC FM item, after the headset-status check
    kQccItemUnchecked,  // the QCC FM item without a check
    kSixPresets,  // the FM item with presets 1 to 6 and the short magic, then a commit
    kDfuKey,  // the FM key of the unit on the chip vendor's DFU channel
};

enum class SpeedDialWriteForm : std::uint8_t {
    kDfuKeys,  // the unit's keys on the chip vendor's DFU channel
    kPaired,  // the speed-dial items, after both module checks
    kItem,  // the speed-dial items on the first handle
    kAiroha,  // the Airoha setting blocks
    kQccItems,  // the QCC speed-dial items, after the headset-status check
    kQccItemsUnchecked,  // the QCC speed-dial items without a check
};

// What the first handle is checked against before the FM or speed-dial items go to it.
enum class ItemWriteCheck : std::uint8_t { kFirmware, kFirstModule };

FmWriteForm GetFmWriteForm(int nProductId);
SpeedDialWriteForm GetSpeedDialWriteForm(int nProductId);
ItemWriteCheck GetItemWriteCheck(int nProductId);

}  // namespace zt::device
