/*
 * Finds the HID interfaces of one vendor's products and opens them into two handle slots.
 * GetHidTreatment sorts each listed product id by its table traits, and FindHidDevice follows that
 * to decide which interfaces count and when a product is complete. The overloads on TovixState
 * move the handles in and out of the shared state. FindRecognisableHidDevice tries this search
 * first and then FindDualHidDevice, which also asks the modules for their versions and tells them
 * to hold the USB link. A failed search can leave one handle in the state, which is why handles
 * are closed between the two searches and after them.
 */
#include "core/link/hid_discovery.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "core/device/product_table.h"
#include "core/device/update_products.h"
#include "core/link/hid_transport.h"
#include "core/support/trace.h"

namespace zt::link {

using support::Trace;
using support::TraceArea;

namespace {

// A product that occupies two HID handles, as the pair of product ids its two interfaces report: the main
// interface first, then the second.
struct Pair {
    int first;
    int second;
};

using device::kTwoModuleProductId;
using device::kTwoModuleQuietModuleId;
using device::kTwoModuleSecondModuleId;
constexpr std::uint16_t kVendorUsagePage = 0xFF00;
constexpr std::uint16_t kVendorUsage = 0x0001;

// The one test for paired products: nullopt makes an id unpaired for the treatment, the partner
// lookup and the normalisation alike.
std::optional<Pair> findPair(int id) {
    const device::ProductInfo* product = device::FindPairedProduct(id);
    if (product == nullptr) return std::nullopt;
    return Pair{product->id, product->pairedInterfaceId};
}

// The added 1 is for the terminating null, so a path of kMaxDevicePath - 1 characters is the
// longest that fits.
bool pathFits(const std::string& path) { return static_cast<int>(path.size()) + 1 <= kMaxDevicePath; }

// The version answer of a module of the two-module unit into five numbers, type fixed at 2.
void takeModuleVersion(bool ok, const StatusResponse& r, int* v) {
    // Answer bytes 3 to 6 fill places 0, 1, 3 and 4: bytes 1, 4, 7, 9 become 1.4.2.7.9. Without an
    // answer the version is set to 1.0.2.0.0, so no old value stays behind.
    if (ok) {
        v[0] = r[3];
        v[1] = r[4];
        v[2] = 2;
        v[3] = r[5];
        v[4] = r[6];
    } else {
        v[0] = 1;
        v[1] = 0;
        v[2] = 2;
        v[3] = 0;
        v[4] = 0;
    }
}

// Asks a module of the two-module unit for its version, keeps it (the first module's also as the unit's
// version), then tells the module to hold its USB link.
void holdModule(app::TovixState& state, platform::HidHandle& handle, bool first, int id) {
    device::CDeviceData& data = state.m_data;
    CommandReport report = MakeCommandReport(COMMAND_GET_VER);
    StatusResponse response{};
    const bool ok = ExecuteHidCommand(handle.get(), report, response);
    if (ok)
        Trace(TraceArea::Link, "BEFORE_HODL_COMMAND_GET_VER_SUCCESS_%s %d.%d.%d.%d.%d\n", first ? "M00" : "M11",
              response[3], response[4], response[5], response[6], response[7]);
    int v[5];
    takeModuleVersion(ok, response, v);
    if (first) {
        data.m_nFwMajor = v[0];
        data.m_nFwMinor = v[1];
        data.m_nFwType = v[2];
        data.m_nFwBuild = v[3];
        data.m_nFwExtra = v[4];
    }
    // Copies five values, so both arrays in the device data need room for at least five.
    std::copy(std::begin(v), std::end(v), (first ? data.m_naMainModuleVersion : data.m_naSecondModuleVersion).begin());
    const int n = first ? 1 : 2;
    Trace(TraceArea::Link, "COMMAND_USB_HOLD_%d_pid[%d]_handle[%p]_hdevice[%p]\n", n, id, static_cast<void*>(&handle),
          static_cast<void*>(handle.get()));
    // Sent even when the version request failed. A failed hold is only traced, and the module
    // keeps its slot.
    report = MakeCommandReport(COMMAND_USB_HOLD);
    if (!ExecuteHidCommand(handle.get(), report, response)) Trace(TraceArea::Link, "COMMAND_USB_HOLD_FAIL_%d\n", n);
}

}  // namespace

// The order decides for an id with several traits: the strict check wins over the lenient one, and
// both win over pairing. None means that the search ignores the id.
HidTreatment GetHidTreatment(int id) {
    if (device::ProductHas(id, device::kHidVendorCollectionOnly)) return HidTreatment::Strict;
    if (device::ProductHas(id, device::kHidAnyInterface)) return HidTreatment::Lenient;
    if (findPair(id)) return HidTreatment::Pair;
    if (device::ProductHas(id, device::kHidTwoInterfaces)) return HidTreatment::TwoInterfaces;
    return HidTreatment::None;
}

// Works from either side of the pair; 0 stands for an id without a partner.
int GetPairPartner(int id) {
    const std::optional<Pair> p = findPair(id);
    if (!p) return 0;
    return p->first == id ? p->second : p->first;
}

// Either id of a pair becomes the main one, 0x3072 and 0x3082 become 0x3052, and any other id is
// returned as it came.
int NormaliseHidProductId(int id) {
    if (const std::optional<Pair> p = findPair(id)) return p->first;
    if (id == 0x3072 || id == 0x3082) return 0x3052;
    return id;
}

bool FindHidDevice(platform::IHid& hid, std::uint16_t vendorId, bool bMainWindowOrder, HidSearchSlots& slots) {
    // The id whose first interface is waiting in slot 0; 0 while there is none.
    int twoInterfaceFirst = 0;
    for (const platform::HidDeviceInfo& info : hid.enumerate(vendorId, 0)) {
        if (info.vendorId != vendorId || !pathFits(info.path)) continue;
        const int id = info.productId;
        const HidTreatment treatment = GetHidTreatment(id);
        if (treatment == HidTreatment::None) continue;
        const bool checksCapabilities = treatment == HidTreatment::Strict || treatment == HidTreatment::Lenient;
        if (checksCapabilities) {
            // Usage page and usage both 0 are taken as not readable. A lenient product is then
            // still opened and a strict one skipped, while readable values must match the vendor
            // collection for both.
            const bool capsReadable = info.usagePage != 0 || info.usage != 0;
            if (capsReadable && (info.usagePage != kVendorUsagePage || info.usage != kVendorUsage)) continue;
            if (!capsReadable && treatment == HidTreatment::Strict) continue;
        }
        platform::HidOpenResult opened = hid.openDevice(info.path);
        if (!opened) {
            Trace(TraceArea::Link, "HID %04X not opened: %s\n", id, opened.error.c_str());
            continue;
        }
        platform::HidHandle handle = std::move(opened.handle);

        if (treatment == HidTreatment::Pair) {
            const Pair pair = *findPair(id);
            const bool isFirst = pair.first == id;
            int slot = isFirst ? 0 : 1;
            // In main window order the main interface takes slot 0 and the second slot 1. The
            // other order swaps them, except for kWujarnProductId, which keeps its places.
            if (!bMainWindowOrder && pair.first != device::kWujarnProductId) slot = isFirst ? 1 : 0;
            slots.handles[static_cast<std::size_t>(slot)] = std::move(handle);
            // The interfaces may be listed in either order, as the product is complete once both
            // slots are filled. Handles the caller passed in count too. The main id is reported
            // whichever interface came last.
            if (slots.handles[0] && slots.handles[1]) {
                slots.nProductId = pair.first;
                return true;
            }
        } else if (treatment == HidTreatment::TwoInterfaces) {
            // The first interface of the id goes to slot 0, the next one of the same id completes the product.
            if (twoInterfaceFirst != id) {
                slots.handles[0] = std::move(handle);
                twoInterfaceFirst = id;
                continue;
            }
            slots.handles[1] = std::move(handle);
            slots.nProductId = id;
            return true;
        } else {
            slots.handles[0] = std::move(handle);
            // A single-interface product is accepted only with slot 1 empty. Otherwise its handle
            // stays in slot 0 and the search goes on.
            if (!slots.handles[1]) {
                slots.nProductId = NormaliseHidProductId(id);
                return true;
            }
        }
    }
    // The slots may still hold half a product here; the caller has to keep or drop it.
    return false;
}

bool FindHidDevice(app::TovixState& state, platform::IHid& hid, std::uint16_t vendorId) {
    HidSearchSlots slots;
    // Handles already in the state take part in the search, and whatever the slots hold afterwards
    // goes back even on failure. Only the product id is left alone unless a product was found.
    slots.handles[0] = std::move(state.m_hDevice);
    slots.handles[1] = std::move(state.m_hDevice2);
    const bool found = FindHidDevice(hid, vendorId, true, slots);
    state.m_hDevice = std::move(slots.handles[0]);
    state.m_hDevice2 = std::move(slots.handles[1]);
    if (found) state.m_nProductId = slots.nProductId;
    return found;
}

bool FindRecognisedHidDevice(app::TovixState& state, platform::IHid& hid, std::uint16_t vendorId) {
    // Starts with slots of its own, so a failed search or a different product leaves the state's
    // handles as they were, and what was opened goes away with the slots.
    HidSearchSlots slots;
    if (!FindHidDevice(hid, vendorId, true, slots)) return false;
    if (slots.nProductId != state.m_nProductId) {
        Trace(TraceArea::Link, "HID search found product 0x%04X, not the recognised 0x%04X\n", slots.nProductId,
              state.m_nProductId.load());
        return false;
    }
    state.m_hDevice = std::move(slots.handles[0]);
    state.m_hDevice2 = std::move(slots.handles[1]);
    return true;
}

bool FindDualHidDevice(app::TovixState& state, platform::IHid& hid, std::uint16_t vendorId) {
    for (const platform::HidDeviceInfo& info : hid.enumerate(vendorId, 0)) {
        const int id = info.productId;
        if (info.vendorId != vendorId || !pathFits(info.path)) continue;
        if (id != kTwoModuleProductId && id != kTwoModuleSecondModuleId && id != kTwoModuleQuietModuleId) continue;
        platform::HidOpenResult opened = hid.openDevice(info.path);
        if (!opened) {
            Trace(TraceArea::Link, "HID %04X not opened: %s\n", id, opened.error.c_str());
            continue;
        }
        platform::HidHandle handle = std::move(opened.handle);
        // The quiet module is opened and takes a slot, but no command is sent to it.
        const bool asks = id == kTwoModuleProductId || id == kTwoModuleSecondModuleId;
        // Slots fill in listing order, not by id, so both handles in the state should be empty on
        // entry. A module gets its commands as soon as it is opened, even if no second one
        // follows.
        const bool first = !state.m_hDevice;
        platform::HidHandle& slot = first ? state.m_hDevice : state.m_hDevice2;
        slot = std::move(handle);
        if (asks) holdModule(state, slot, first, id);
        if (state.m_hDevice && state.m_hDevice2) return true;
    }
    return false;
}

bool FindRecognisableHidDevice(app::TovixState& state, platform::IHid& hid, std::uint16_t vendorId) {
    if (FindHidDevice(state, hid, vendorId)) return true;
    // Drops half a product left by the first search; otherwise the first module would land in the
    // second slot.
    state.CloseDeviceHandles();
    bool moduleListed = false;
    // The quiet module alone does not count, so without one of the other two nothing is opened for
    // this search.
    for (const platform::HidDeviceInfo& info : hid.enumerate(vendorId, 0))
        moduleListed = moduleListed || (info.vendorId == vendorId && (info.productId == kTwoModuleProductId ||
                                                                      info.productId == kTwoModuleSecondModuleId));
    if (moduleListed && FindDualHidDevice(state, hid, vendorId)) {
        // The unit goes by this id whichever of its modules were found.
        state.m_nProductId = kTwoModuleProductId;
        return true;
    }
    state.CloseDeviceHandles();
    return false;
}

int CountHidDevices(platform::IHid& hid, std::uint16_t vendorId, int nMax) {
    int count = 0;
    for (const platform::HidDeviceInfo& info : hid.enumerate(vendorId, kTwoModuleQuietModuleId)) {
        if (count >= nMax) break;
        if (info.vendorId != vendorId || info.productId != kTwoModuleQuietModuleId) continue;
        // Only devices that can be opened count. The opened handle is a temporary that is gone
        // after the test, so counting holds none of them. With nMax of 0 or less the result is 0.
        if (hid.open(info.path)) {
            ++count;
            Trace(TraceArea::Link, "Pid = %d\n", info.productId);
        }
    }
    return count;
}

}  // namespace zt::link
