#pragma once
// Finding the maker's HID interfaces among those present, and which model family answers there.
#include <array>
#include <cstdint>

#include "core/window/main_state.h"
#include "platform/clock.h"
#include "platform/hid.h"

namespace zt::link {

// How the search takes a product id's interface.
enum class HidTreatment {
    None,  // not looked for
    Strict,  // one interface, which must be the vendor collection (usage page 0xFF00, usage 1)
    Lenient,  // one interface; one whose capabilities cannot be read is taken all the same
    Pair,  // one half of a pair of product ids that occupy two handles; no capability check
    TwoInterfaces,  // two interfaces of the one id, the first listed in the first handle; no capability check
};
HidTreatment GetHidTreatment(int nProductId);
// The other product id of a pair, or 0.
int GetPairPartner(int nProductId);
// The id the search reports: the first id of a pair, 0x3052 for 0x3072 and 0x3082, else the id itself.
int NormaliseHidProductId(int nProductId);

// The interfaces the search opened, and the product id it reports.
struct HidSearchSlots {
    std::array<platform::HidHandle, 2> handles;
    int nProductId = 0;
};

// Searches the maker's interfaces (vendorId) in the order the system lists them, opens those it accepts and
// stops once one product is complete. bMainWindowOrder puts pairs other than 0x4210/0x4220 as the main window
// keeps them (first id in slot 0); the caller order has the second id in slot 0. A product with two interfaces of
// its own id has the first listed in slot 0 in both orders. A half pair (or the first of two interfaces) found
// alone stays open in its slot and the result is false.
bool FindHidDevice(platform::IHid& hid, std::uint16_t vendorId, bool bMainWindowOrder, HidSearchSlots& slots);
// Main-window mode: the handles go to m_hDevice / m_hDevice2 and the id to m_nProductId (only when found).
bool FindHidDevice(app::TovixState& state, platform::IHid& hid, std::uint16_t vendorId);
// Main-window mode for the device recognised: found only when the search finds m_nProductId; the handles go to
// m_hDevice / m_hDevice2 then, and another product leaves the window's handles and product as they were.
bool FindRecognisedHidDevice(app::TovixState& state, platform::IHid& hid, std::uint16_t vendorId);

// The two modules of the two-module unit (0x5345, 0x5346, 0xD340) into m_hDevice and m_hDevice2. The modules of
// 0x5345 and 0x5346 are asked for their versions (stored in m_data) and told to hold their USB link.
bool FindDualHidDevice(app::TovixState& state, platform::IHid& hid, std::uint16_t vendorId);

// The device the recognition reads over HID: the product FindHidDevice finds, or else the two-module unit, whose
// modules (0x5345 and 0x5346) that search does not take. The unit is reported as 0x5345 with both modules open in
// m_hDevice and m_hDevice2; when neither is found, the handles are closed and m_nProductId is left as it was.
bool FindRecognisableHidDevice(app::TovixState& state, platform::IHid& hid, std::uint16_t vendorId);

// How many present interfaces of vendorId with product id 0xD340 can be opened, counting at most nMax.
int CountHidDevices(platform::IHid& hid, std::uint16_t vendorId, int nMax);

}  // namespace zt::link
