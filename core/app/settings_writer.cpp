/*
 * Writes edited settings to a device only after confirming that it is still the one recognised.
 * WriteBasicSettings picks the road: a product with a row in the settings table gets that row's
 * check and then its HID reports, and any other product goes over the DFU channel. That second
 * road works in two passes, first checking every unit and then reconnecting to each one to write.
 * The main window's record is the reference for both roads and is only read here, so taking over
 * the edited values is left to the caller.
 */
#include "core/app/settings_writer.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/device/update_products.h"
#include "core/device/usb_product_ids.h"
#include "core/device/versions.h"
#include "core/link/dfu/dfu_device_filter.h"
#include "core/link/dfu/dfu_engine.h"
#include "core/link/dfu/dfu_recognition.h"
#include "core/link/hid_discovery.h"
#include "core/link/hid_transport.h"
#include "core/link/reported_version.h"
#include "core/link/unit_identity.h"
#include "core/support/trace.h"

namespace zt::app {

using support::Trace;
using support::TraceArea;

namespace {

using device::kChipVendorDefaultProductId;
using device::kUnprovisionedProductId;

// Compares the four version parts; the fifth recorded element plays no part, so callers may fill
// it with anything.
bool SameVersion(const link::ReportedVersion& reported, const std::array<int, 5>& recorded) {
    return device::CompareVersion4(recorded[0], recorded[1], recorded[2], recorded[3], reported.major, reported.minor,
                                   reported.type, reported.build, false) == 0;
}

// Products whose settings live on a unit of the DFU channel: the family's own ids, and the products whose keys
// are written although their units enumerate with a default id.
bool HasDfuSettings(int nProductId, const device::CDeviceData& recorded) {
    // The two default ids do not qualify through the filter here. They can still qualify below, by
    // having keys to write.
    if (nProductId != kChipVendorDefaultProductId && nProductId != kUnprovisionedProductId &&
        link::DfuDeviceFilter::IsUpdateProductId(nProductId))
        return true;
    // The plan depends on the recorded firmware as well as the product, so the same product id can
    // have settings at one version and none at another. A default-built plan counts as nothing to
    // write.
    const link::PsKeyWritePlan plan = link::GetPsKeyWritePlan(nProductId, recorded.m_nFwMajor, recorded.m_nFwMinor);
    return plan != link::PsKeyWritePlan{};
}

// A unit of the DFU channel that passed the checks before a write: where it is, and who it said it is.
struct CheckedUnit {
    std::string path;
    link::DfuUnitIdentity identity;
};

}  // namespace

bool ConfirmHidDevice(SettingsWriterContext& c, int nKind) {
    {
        // The search result lives in its own block so that its handles are released before the
        // version exchanges below begin on the main window's handles.
        link::HidSearchSlots found;
        const bool present = link::FindHidDevice(c.hid, c.vendorId, false, found);
        // found's handles close here: the write uses the main window's.
        if (!present || found.nProductId != c.state.m_nProductId) {
            Trace(TraceArea::Writer, "save: the HID search found product 0x%04X, not 0x%04X\n",
                  present ? found.nProductId : 0, c.state.m_nProductId.load());
            return false;
        }
    }
    const device::CDeviceData& d = c.state.m_data;
    const link::ReportedVersion first = link::ReadReportedVersion(c.state.m_hDevice.get());
    // The kind decides which recorded version the first handle is held to: the firmware version,
    // or the main module's version for the other two kinds. The trailing 0 only fills the array to
    // the size SameVersion takes.
    const bool firstSame = nKind == kConfirmFirmware
                               ? SameVersion(first, {d.m_nFwMajor, d.m_nFwMinor, d.m_nFwType, d.m_nFwBuild, 0})
                               : SameVersion(first, d.m_naMainModuleVersion);
    if (!firstSame) {
        Trace(TraceArea::Writer, "save: the first interface reports version %d.%d.%d.%d, not the one recognised\n",
              first.major, first.minor, first.type, first.build);
        return false;
    }
    // The second handle is asked for this kind only; the other kinds never touch it.
    if (nKind == kConfirmBothModules) {
        const link::ReportedVersion second = link::ReadReportedVersion(c.state.m_hDevice2.get());
        if (!SameVersion(second, d.m_naSecondModuleVersion)) {
            Trace(TraceArea::Writer, "save: the second interface reports version %d.%d.%d.%d, not the one recognised\n",
                  second.major, second.minor, second.type, second.build);
            return false;
        }
    }
    return true;
}

bool CheckHeadsetStatus(SettingsWriterContext& c) {
    const link::CommandReport report = link::MakeCommandReport(link::COMMAND_GET_HEADSET_STATUS);
    link::StatusResponse answer{};
    // An exchange that fails and a device that answers with a state other than 0 both refuse the
    // write, and the trace tells them apart. With answer[3] equal to 2, for example, the result is
    // false although the exchange succeeded.
    if (!link::ExecuteHidCommand(c.state.m_hDevice.get(), report, answer)) {
        Trace(TraceArea::Writer, "Xofrand COMMAND_GET_HEADSET_STATUS FAIL\n");
        return false;
    }
    if (answer[3] != 0) {
        Trace(TraceArea::Writer, "Xofrand COMMAND_GET_HEADSET_STATUS OK ret[%d]\n", answer[3]);
        return false;
    }
    return true;
}

bool WriteViaDfuLibrary(SettingsWriterContext& c, const WriteKeys& writeKeys) {
    TovixState& s = c.state;
    // Two product ids are in play. The record's id is what each unit must report over DFU, while
    // the main window's id decides whether this is a two-module product and whether it has DFU
    // settings at all.
    const int product = s.m_data.m_nProductId;
    const bool twoModules = s.m_nProductId == device::kTwoChipProductId;
    if (!HasDfuSettings(s.m_nProductId, s.m_data)) {
        Trace(TraceArea::Writer, "save: product 0x%04X has no settings on the DFU channel\n", s.m_nProductId.load());
        return false;
    }

    // Zeroed so that the comparison and the trace below read defined values even when fewer than
    // two devices are listed.
    std::array<int, 2> ids{};
    const int listed = device::EnumerateUsbProductIds(c.usb, c.vendorId, ids);
    const int recorded = s.m_nUsbProductId;
    // A two-module product needs both of the first two listed ids to equal the recorded one, so a
    // list of one device fails. Any other product is judged by the first id alone, however many
    // follow.
    const bool expected =
        twoModules ? listed >= 2 && ids[0] == recorded && ids[1] == recorded : listed >= 1 && ids[0] == recorded;
    if (!expected) {
        Trace(TraceArea::Writer, "save: USB lists %d device(s), first 0x%04X, not the recognised 0x%04X\n", listed,
              ids[0], recorded);
        return false;
    }

    link::DFUTransportUSB usb(c.dfu);
    if (const link::DFUEngine::Result opened = usb.init(); !opened) {
        Trace(TraceArea::Writer, "save: the DFU channel did not open: %s\n", opened.GetText().c_str());
        return false;
    }
    // The work sits in a lambda so that each of its returns still reaches usb.deinit(). The
    // transport and key stores are local to it and are therefore gone before the channel is shut.
    const bool written = [&] {
        std::vector<std::string> names;
        link::DFURequestsUSB::EnumerateDevices(usb, names);
        const link::DfuDeviceFilter filter(c.vendorId);
        const int limit = twoModules ? 2 : 1;
        int accepted = 0;
        link::DFUTransportCOM transport;
        // Every unit is checked before the first key is written, so that a unit that is not one of those
        // recognised leaves the module beside it unwritten too.
        std::vector<CheckedUnit> units;
        // First pass: nothing is written here. A unit that cannot be reached is skipped, but one
        // that connects and then gives a wrong answer ends the whole save.
        for (const std::string& name : names) {
            const std::string path = usb.PathInternal(name);
            const link::DfuPathIds pathIds = link::DfuDeviceFilter::IdsOf(path);
            if (!filter.Accepts(pathIds)) continue;
            // Units are counted as soon as the filter accepts them, before the skips below. With a
            // limit of 1, if the first accepted unit does not connect, a second accepted one ends
            // the loop untried and the save fails for want of a unit.
            if (++accepted > limit) break;
            if (pathIds.vendorId == c.vendorId && pathIds.productId == kUnprovisionedProductId) continue;
            if (const link::DFUEngine::Result connected = link::DFURequestsUSB::ConnectDevice(usb, path, transport);
                !connected) {
                Trace(TraceArea::Writer, "save: %s passed over, no connection: %s\n", path.c_str(),
                      connected.GetText().c_str());
                continue;
            }
            link::PsKeyStore keys(transport);
            const std::optional<link::DfuUnitIdentity> identity = link::ReadDfuUnitIdentity(keys);
            if (!identity) {
                Trace(TraceArea::Writer, "save: %s left while it was asked who it is\n", path.c_str());
                return false;
            }
            if (identity->productId != product) {
                Trace(TraceArea::Writer, "save: the unit is product 0x%04X, not 0x%04X\n", identity->productId,
                      product);
                return false;
            }
            // The modules of the two-module unit are each held to what recognition read of that module, as the
            // update's check holds them.
            const link::PsFirmwareVersion v = keys.ReadFirmwareVersionAsReported(identity->productId);
            // Comes after the product check, since the version is read in the form that belongs to
            // the unit's own product id.
            if (!link::RunsRecordedVersion(*identity, v, twoModules, s.m_data)) {
                Trace(TraceArea::Writer, "save: the unit runs firmware %d.%d.%d.%d, not the one recognised\n", v.major,
                      v.minor, v.type, v.build);
                return false;
            }
            // The path and identity are kept rather than the connection, because one transport
            // serves all units in turn.
            units.push_back({path, *identity});
        }
        // Reached with an empty list when nothing passed the filter or every accepted unit was
        // skipped; without this, the write loop would run zero times and report success.
        if (units.empty()) {
            Trace(TraceArea::Writer, "save: no unit on the DFU channel was written\n");
            return false;
        }
        std::vector<link::DfuUnitIdentity> identities;
        for (const CheckedUnit& unit : units) identities.push_back(unit.identity);
        // The units were checked one by one above; here they are compared as a set with the
        // recorded address, which catches a missing or exchanged module that has the right product
        // and version.
        if (link::MatchDfuUnits(identities, twoModules, s.m_data, s.m_nUsbProductId) != link::UnitMatch::kSame) {
            Trace(TraceArea::Writer, "%s", "save: the units are not those recognised\n");
            return false;
        }
        // Second pass: every unit here has passed all checks, so a connection that fails now ends
        // the save instead of being skipped as in the first pass.
        for (const CheckedUnit& unit : units) {
            if (const link::DFUEngine::Result connected =
                    link::DFURequestsUSB::ConnectDevice(usb, unit.path, transport);
                !connected) {
                Trace(TraceArea::Writer, "save: %s took no second connection: %s\n", unit.path.c_str(),
                      connected.GetText().c_str());
                return false;
            }
            link::PsKeyStore keys(transport);
            // The unit at this path is still the one that was checked.
            const std::optional<link::DfuUnitIdentity> identity = link::ReadDfuUnitIdentity(keys);
            // An identity that could not be read is an empty optional, which is unequal to any
            // identity, so that case is refused here too.
            if (identity != unit.identity) {
                Trace(TraceArea::Writer, "save: %s is no longer the unit that gave the address %s\n", unit.path.c_str(),
                      unit.identity.address.c_str());
                return false;
            }
            // The first failed write ends the loop, so units after it in the list are not touched.
            if (!writeKeys(keys)) {
                Trace(TraceArea::Writer, "save: a key write to %s failed\n", unit.path.c_str());
                return false;
            }
        }
        return true;
    }();
    usb.deinit();
    return written;
}

// Maps a table row's check to the function that carries it out. The switch has no default, so a
// compiler that warns about unhandled enumerators can point out a newly added check.
bool RunSaveCheck(SettingsWriterContext& c, link::SaveCheck check) {
    switch (check) {
        case link::SaveCheck::None: return true;
        case link::SaveCheck::BothModules: return ConfirmHidDevice(c, kConfirmBothModules);
        case link::SaveCheck::FirstModule: return ConfirmHidDevice(c, kConfirmFirstModule);
        case link::SaveCheck::Firmware: return ConfirmHidDevice(c, kConfirmFirmware);
        case link::SaveCheck::HeadsetStatus: return CheckHeadsetStatus(c);
    }
    // A value that matches no enumerator refuses the save rather than letting it pass unchecked.
    return false;
}

bool SendBasicSettingReports(SettingsWriterContext& c, const device::CDeviceData& edited) {
    const link::SettingsWriteRow* row = link::FindSettingsWriteRow(c.state.m_nProductId);
    if (!row) return false;
    // The script receives both the edited and the recorded data; the record itself is passed on
    // unchanged by this function.
    const link::WriteScriptResult run =
        link::RunWriteScript(c.state, c.clock, row->steps, edited, c.state.m_data, true);
    if (run.failed > 0)
        Trace(TraceArea::Writer, "save: a settings report to product 0x%04X failed\n", c.state.m_nProductId.load());
    else
        Trace(TraceArea::Writer, "save: settings written, %d item(s) to product 0x%04X\n", run.items,
              c.state.m_nProductId.load());
    return run.failed == 0;
}

bool WriteBasicSettings(SettingsWriterContext& c, const device::CDeviceData& edited) {
    // Having a row is what selects the HID road. The && keeps the reports from being sent when the
    // check fails, and a failed check does not fall back to the DFU channel.
    if (const link::SettingsWriteRow* row = link::FindSettingsWriteRow(c.state.m_nProductId))
        return RunSaveCheck(c, row->check) && SendBasicSettingReports(c, edited);
    const int product = c.state.m_nProductId;
    const device::CDeviceData& recorded = c.state.m_data;
    int units = 0;
    int keysWritten = 0;
    // Called once for each unit that passed the checks, so the counters add up over both modules:
    // two units with 3 keys each are traced as 2 units and 6 keys.
    const bool written = WriteViaDfuLibrary(c, [&](link::PsKeyStore& keys) {
        const bool taken = keys.WriteChangedBasicSettings(product, edited, recorded);
        units += taken ? 1 : 0;
        // Added even when the write failed, which does no harm to the trace because the totals are
        // shown only after a full success.
        keysWritten += keys.KeysWritten();
        return taken;
    });
    if (written)
        Trace(TraceArea::Writer, "save: settings written on %d unit(s) of product 0x%04X, %d changed key(s)\n", units,
              product, keysWritten);
    return written;
}

}  // namespace zt::app
