#include "core/link/unit_identity.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "core/device/update_products.h"
#include "core/device/usb_product_ids.h"
#include "core/device/versions.h"
#include "core/link/hid_transport.h"
#include "core/link/recognition_tables.h"
#include "core/support/thread.h"
#include "core/support/trace.h"

namespace zt::link {

using support::Trace;
using support::TraceArea;

std::optional<DfuUnitIdentity> ReadDfuUnitIdentity(PsKeyStore& keys) {
    DfuUnitIdentity identity;
    identity.productId = keys.ReadProductId().value_or(kPsDefaultProductId);
    const auto address = keys.ReadBdAddress();
    if (keys.UnitLost()) return std::nullopt;
    if (address) identity.address = address->display;
    return identity;
}

namespace {

// The two modules' texts of an address text joined by JoinModuleAddresses; nothing for the text of one unit.
std::optional<std::pair<std::string_view, std::string_view>> splitModules(std::string_view joined) {
    const std::size_t a = joined.find(kModuleAddressSeparator);
    if (a == std::string_view::npos) return std::nullopt;
    return std::pair(joined.substr(0, a), joined.substr(a + std::string_view(kModuleAddressSeparator).size()));
}

bool ofRecordedProduct(const DfuUnitIdentity& unit, const device::CDeviceData& record) {
    if (unit.productId == record.m_nProductId) return true;
    Trace(TraceArea::Link, "the unit is product 0x%04X, not the recognised 0x%04X\n", unit.productId,
          record.m_nProductId);
    return false;
}

// A product recognised over HID and updated in its DFU mode read its address on the other road: on the DFU channel
// it is told apart by its product alone.
bool toldApartByProductAlone(const device::CDeviceData& record) {
    return device::GetUpdatePath(record.m_nProductId) == device::UpdatePath::DfuModeThenDfu;
}

// A unit recognised in its DFU mode took no connection: it told recognition no address (of the two-module unit, no
// module's when the first listed was in DFU mode), and is told apart by its product alone. A unit that took a
// connection and refused the address key was recognised in its application: it has no address to tell.
bool recordedInDfuModeWithoutAddress(const device::CDeviceData& record, int recognisedUsbProductId) {
    return record.m_strAddressDisplay.empty() && device::InFirmwareManagementMode(recognisedUsbProductId);
}

// A product recognition finds on the DFU channel: one the chip vendor's DFU library updates, other than those
// recognised over HID and put into their DFU mode for it.
bool recognisedOnTheDfuChannel(const device::CDeviceData& record) {
    return device::GetUpdatePath(record.m_nProductId) == device::UpdatePath::Dfu;
}

// The one module's address that the record of the two-module unit recognised with its other module in DFU mode
// holds: its text alone, or the half of a joined text beside the empty one of the module in DFU mode (as recognition
// joins them when that module was listed first). Nothing when the record holds both modules' addresses.
std::optional<std::string_view> oneRecordedModule(std::string_view recorded) {
    const auto modules = splitModules(recorded);
    if (!modules) return recorded;
    if (modules->first.empty() != modules->second.empty())
        return modules->first.empty() ? modules->second : modules->first;
    return std::nullopt;
}

// Whether the units' addresses are those of the record, their number and products already judged.
bool giveRecordedAddresses(std::span<const DfuUnitIdentity> units, bool twoModules, const device::CDeviceData& record,
                           int recognisedUsbProductId) {
    if (toldApartByProductAlone(record) || recordedInDfuModeWithoutAddress(record, recognisedUsbProductId)) return true;
    const std::string& recorded = record.m_strAddressDisplay;
    if (const auto one = twoModules ? oneRecordedModule(recorded) : std::nullopt) {
        // Recognised with one module in DFU mode: the record holds the other module's address. The module in DFU
        // mode then may still be in it, or be back in its application with an address the record does not know.
        if (std::any_of(units.begin(), units.end(), [&](const DfuUnitIdentity& u) { return u.address == *one; }))
            return true;
        Trace(TraceArea::Link, "no module gives the recognised address %s\n", recorded.c_str());
        return false;
    }
    if (twoModules && units.size() != 2) return false;
    const std::string read = twoModules ? JoinModuleAddresses(units[0].address, units[1].address) : units[0].address;
    if (IsRecordedAddress(recorded, read)) return true;
    Trace(TraceArea::Link, "the units give the address %s, not the recognised %s\n", read.c_str(), recorded.c_str());
    return false;
}

}  // namespace

UnitMatch MatchDfuUnits(std::span<const DfuUnitIdentity> units, bool twoModules, const device::CDeviceData& record,
                        int recognisedUsbProductId) {
    if (units.empty()) return UnitMatch::kNoAnswer;
    // Each unit of a one-unit product is judged on its own.
    if (!twoModules && units.size() > 1) {
        for (const DfuUnitIdentity& unit : units)
            if (const UnitMatch match = MatchDfuUnits(std::span(&unit, 1), false, record, recognisedUsbProductId);
                match != UnitMatch::kSame)
                return match;
        return UnitMatch::kSame;
    }
    if (twoModules && units.size() > 2) return UnitMatch::kOther;
    for (const DfuUnitIdentity& unit : units)
        if (!ofRecordedProduct(unit, record)) return UnitMatch::kOther;
    return giveRecordedAddresses(units, twoModules, record, recognisedUsbProductId) ? UnitMatch::kSame
                                                                                    : UnitMatch::kOther;
}

bool ModuleAnswers(std::span<const DfuUnitIdentity> units, const std::optional<DfuUnitIdentity>& module,
                   const std::optional<DfuUnitIdentity>& other) {
    const auto told = [](const std::optional<DfuUnitIdentity>& m) { return m && !m->address.empty(); };
    return std::any_of(units.begin(), units.end(), [&](const DfuUnitIdentity& unit) {
        return told(module) ? unit == *module : !told(other) || unit != *other;
    });
}

bool RecognitionReadTheUnit(const device::CDeviceData& record, int recognisedUsbProductId) {
    return !recordedInDfuModeWithoutAddress(record, recognisedUsbProductId);
}

bool IsRecordedDfuUnit(const DfuUnitIdentity& unit, bool module, const device::CDeviceData& record,
                       int recognisedUsbProductId) {
    if (!module) return MatchDfuUnits(std::span(&unit, 1), false, record, recognisedUsbProductId) == UnitMatch::kSame;
    if (!ofRecordedProduct(unit, record)) return false;
    if (toldApartByProductAlone(record) || recordedInDfuModeWithoutAddress(record, recognisedUsbProductId)) return true;
    const auto one = oneRecordedModule(record.m_strAddressDisplay);
    const auto modules = splitModules(record.m_strAddressDisplay);
    if (one ? unit.address == *one : unit.address == modules->first || unit.address == modules->second) return true;
    Trace(TraceArea::Link, "the module gives the address %s, not one of the recognised %s\n", unit.address.c_str(),
          record.m_strAddressDisplay.c_str());
    return false;
}

namespace {

// The record's version of the module of the two-module unit that told address: the first-module version for the
// first of its text's addresses (or its only one), the second-module version for the second; nothing for an address
// it does not hold.
template <typename Record>
auto recordedModuleVersion(Record& record, std::string_view address) -> decltype(&record.m_naMainModuleVersion) {
    if (address.empty()) return nullptr;
    const auto modules = splitModules(record.m_strAddressDisplay);
    if (modules ? modules->first == address : record.m_strAddressDisplay == address)
        return &record.m_naMainModuleVersion;
    if (modules && modules->second == address) return &record.m_naSecondModuleVersion;
    return nullptr;
}

}  // namespace

bool RunsRecordedVersion(const DfuUnitIdentity& unit, const PsFirmwareVersion& version, bool twoModules,
                         const device::CDeviceData& record) {
    const auto* module = twoModules ? recordedModuleVersion(record, unit.address) : nullptr;
    const bool runs =
        !module ? (!twoModules && record.m_bToldToTakeFirmware) ||
                      record.CompareFirmwareVersion4(version.major, version.minor, version.type, version.build) == 0
                : *module == std::array<int, 5>{} ||
                      device::CompareVersion4((*module)[0], (*module)[1], (*module)[2], (*module)[3], version.major,
                                              version.minor, version.type, version.build, false) == 0;
    if (!runs)
        Trace(TraceArea::Link, "%s runs firmware %d.%d.%d.%d, not the one recognised\n",
              unit.address.empty() ? "the unit" : unit.address.c_str(), version.major, version.minor, version.type,
              version.build);
    return runs;
}

void ForgetRecordedModuleVersion(device::CDeviceData& record, std::string_view address) {
    if (auto* module = recordedModuleVersion(record, address)) *module = {};
}

bool IsRecordedAddress(std::string_view recorded, std::string_view found) {
    if (recorded == found) return true;
    const auto modules = splitModules(found);
    return modules && JoinModuleAddresses(modules->second, modules->first) == recorded;
}

bool IsRecognisedDevice(const device::CDeviceData& recognised, int recognisedUsbProductId,
                        const device::CDeviceData& found) {
    // (By its address, a unit that an update converted to the partner's edition is still the one recognised.)
    const bool sameProduct = found.m_nProductId == recognised.m_nProductId;
    if (recognisedOnTheDfuChannel(recognised)) {
        // The units found, as the DFU channel's check reads them: the modules of the two-module unit each apart.
        const bool twoModules = recognised.m_nProductId == device::kTwoChipProductId;
        const auto modules = twoModules ? splitModules(found.m_strAddressDisplay) : std::nullopt;
        std::vector<DfuUnitIdentity> units{{found.m_nProductId, found.m_strAddressDisplay}};
        if (modules)
            units = {{found.m_nProductId, std::string(modules->first)},
                     {found.m_nProductId, std::string(modules->second)}};
        return (sameProduct || !recognised.m_strAddressDisplay.empty()) &&
               giveRecordedAddresses(units, twoModules, recognised, recognisedUsbProductId);
    }
    if (recognised.m_strAddressDisplay.empty()) return sameProduct;
    return IsRecordedAddress(recognised.m_strAddressDisplay, found.m_strAddressDisplay);
}

namespace {

// The addresses of a display text: the one of a device, or both of a joined text; an empty one was not read.
std::vector<std::string_view> displayedAddresses(std::string_view text) {
    if (const auto halves = splitModules(text)) return {halves->first, halves->second};
    return {text};
}

}  // namespace

bool IsRecognisedHidDevice(const device::CDeviceData& recognised, const device::CDeviceData& found) {
    const std::vector<std::string_view> recorded = displayedAddresses(recognised.m_strAddressDisplay);
    const std::vector<std::string_view> read = displayedAddresses(found.m_strAddressDisplay);
    const auto allKnown = [](const std::vector<std::string_view>& texts) {
        return std::none_of(texts.begin(), texts.end(), [](std::string_view t) { return t.empty(); });
    };
    if (allKnown(recorded) && allKnown(read))
        return IsRecordedAddress(recognised.m_strAddressDisplay, found.m_strAddressDisplay);
    bool compared = false;
    for (std::size_t k = 0; k < std::min(recorded.size(), read.size()); ++k) {
        if (recorded[k].empty() || read[k].empty()) continue;
        if (recorded[k] != read[k]) {
            Trace(TraceArea::Link, "the device gives the address %s, not the recognised %s\n",
                  found.m_strAddressDisplay.c_str(), recognised.m_strAddressDisplay.c_str());
            return false;
        }
        compared = true;
    }
    if (compared) return true;
    Trace(TraceArea::Link, "no address known on both sides (recognised \"%s\", read \"%s\"): told by the product\n",
          recognised.m_strAddressDisplay.c_str(), found.m_strAddressDisplay.c_str());
    return found.m_nProductId == recognised.m_nProductId;
}

AddressReply RequestAddressWithinBound(const std::function<AddressReply()>& request, platform::IClock& clock,
                                       const std::atomic<bool>* stop) {
    // (The count keeps the bound on a clock whose pauses pass at once.)
    constexpr int kMostRequests = static_cast<int>(kAddressRequestBound / kAddressRetryPause);
    const platform::IClock::time_point first = clock.now();
    for (int sent = 1;; ++sent) {
        const AddressReply reply = request();
        if (reply.address || !reply.refused) return reply;
        if (sent >= kMostRequests || clock.now() - first + kAddressRetryPause > kAddressRequestBound) {
            Trace(TraceArea::Link, "the address request was refused %d times within %lld ms\n", sent,
                  static_cast<long long>(kAddressRequestBound.count()));
            return reply;
        }
        if (!stop) clock.sleep(kAddressRetryPause);
        else if (!support::WaitUnlessStopped(clock, *stop, static_cast<int>(kAddressRetryPause.count()))) return {};
    }
}

AddressReply ReadDeviceAddress(platform::IHidDevice* device, bool airoha, platform::IClock& clock,
                               const std::atomic<bool>* stop) {
    return RequestAddressWithinBound(
        [&] {
            AddressReply reply;
            reply.address = ExecuteDeviceQuery(device, airoha, AIROHA_GET_BD_ADDRESS, COMMAND_GET_BD_ADDRESS, clock,
                                               stop, &reply.refused, &reply.unanswered);
            return reply;
        },
        clock, stop);
}

namespace {

// An address as recognition stores it: twelve upper-case hex digits.
std::string StoredAddress(const std::array<std::uint8_t, 6>& a) {
    char text[16];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X%02X%02X", a[0], a[1], a[2], a[3], a[4], a[5]);
    return text;
}

// What MatchHidUnit tells of a device, and whether it stayed silent to the address request (not asked to stop).
struct HidJudgement {
    UnitMatch match = UnitMatch::kNoAnswer;
    bool silent = false;
};

// A device (or module) silent to the address request is taken as the unit checked only where nothing else could be
// the unit: it is the only interface of its product listed. Beside another, only the one that tells the recorded
// address is taken.
bool TakenAsLoneSilent(bool silent, std::size_t listed, int productId, const std::atomic<bool>* stop) {
    if (!silent || (stop && *stop)) return false;
    if (listed != 1) {
        Trace(TraceArea::Link, "HID %04X stays silent to the address request, %zu listed: not taken\n", productId,
              listed);
        return false;
    }
    Trace(TraceArea::Link,
          "HID %04X stays silent to the address request and is the only one listed: taken as the unit checked\n",
          productId);
    return true;
}

}  // namespace

bool IsRecordedHidProduct(int foundProductId, int recordedProductId) {
    if (foundProductId == recordedProductId) return true;
    Trace(TraceArea::Link, "the HID search found product 0x%04X, not the recognised 0x%04X\n", foundProductId,
          recordedProductId);
    return false;
}

namespace {

HidJudgement JudgeHidUnit(platform::IHidDevice* device, int foundProductId, int recordedProductId,
                          const device::CDeviceData& record, platform::IClock& clock, const std::atomic<bool>* stop) {
    if (!IsRecordedHidProduct(foundProductId, recordedProductId)) return {UnitMatch::kOther};
    // A device that gave recognition no address is told apart by its product alone.
    if (record.m_strAddress.empty()) return {UnitMatch::kSame};
    const AddressReply reply =
        ReadDeviceAddress(device, GetProductGroup(recordedProductId) == ProductGroup::Airoha, clock, stop);
    if (!reply.address && reply.refused && !(stop && *stop)) {
        Trace(TraceArea::Link, "the device refuses to tell its address: told by its product\n");
        return {UnitMatch::kSame};
    }
    if (!reply.address) return {UnitMatch::kNoAnswer, reply.unanswered && !(stop && *stop)};
    if (const std::string address = StoredAddress(*reply.address); address != record.m_strAddress) {
        Trace(TraceArea::Link, "the device gives the address %s, not the recognised %s\n", address.c_str(),
              record.m_strAddress.c_str());
        return {UnitMatch::kOther};
    }
    return {UnitMatch::kSame};
}

}  // namespace

UnitMatch MatchHidUnit(platform::IHidDevice* device, int foundProductId, int recordedProductId,
                       const device::CDeviceData& record, platform::IClock& clock, const std::atomic<bool>* stop) {
    return JudgeHidUnit(device, foundProductId, recordedProductId, record, clock, stop).match;
}

UnitMatch MatchListedHidUnit(platform::IHid& hid, std::uint16_t vendorId, int listedProductId,
                             platform::IHidDevice* device, int recordedProductId, const device::CDeviceData& record,
                             platform::IClock& clock, const std::atomic<bool>* stop) {
    const HidJudgement judged = JudgeHidUnit(device, recordedProductId, recordedProductId, record, clock, stop);
    if (judged.silent &&
        TakenAsLoneSilent(true, FindHidDevicePaths(hid, vendorId, listedProductId).size(), listedProductId, stop))
        return UnitMatch::kSame;
    return judged.match;
}

AddressReply ReadModuleAddress(platform::IHidDevice* module, int moduleProductId, platform::IClock& clock,
                               const std::atomic<bool>* stop) {
    if (moduleProductId == device::kAirohaQuovModuleId || moduleProductId == device::kQuovModuleId)
        return ReadDeviceAddress(module, moduleProductId == device::kAirohaQuovModuleId, clock, stop);
    return RequestAddressWithinBound(
        [&] {
            Report65 answer{};
            const HidExchangeResult result =
                ExchangeHidCommand(module, MakeReport65(COMMAND_GET_BD_ADDRESS), answer, {.stop = stop});
            AddressReply reply;
            reply.refused = result.error == HidExchangeError::BadStatus;
            reply.unanswered = result.error == HidExchangeError::TimedOut && !(stop && *stop);
            if (result) {
                reply.address.emplace();
                std::copy_n(answer.begin() + 3, reply.address->size(), reply.address->begin());
            }
            return reply;
        },
        clock, stop);
}

namespace {

// An address as a display text shows it: "001B2C[3D3120]".
std::string DisplayedAddress(const std::array<std::uint8_t, 6>& a) {
    char text[16];
    std::snprintf(text, sizeof text, "%02X%02X%02X[%02X%02X%02X]", a[0], a[1], a[2], a[3], a[4], a[5]);
    return text;
}

// Each interface of productId listed, opened in turn and judged (listed tells judge how many are listed); the
// first judged kSame is kept. judge may keep a handle it cannot place yet (untold) for the caller to decide on.
template <typename Judge>
UnitMatch JudgeListedInterfaces(platform::IHid& hid, std::uint16_t vendorId, int productId,
                                const std::atomic<bool>* stop, std::size_t& listed, Judge judge) {
    UnitMatch seen = UnitMatch::kNoAnswer;
    const std::vector<std::string> paths = FindHidDevicePaths(hid, vendorId, productId);
    listed = paths.size();
    for (const std::string& path : paths) {
        if (stop && *stop) break;
        platform::HidOpenResult opened = hid.openDevice(path);
        if (!opened) {
            Trace(TraceArea::Link, "HID %04X at %s not opened: %s\n", productId, path.c_str(), opened.error.c_str());
            continue;
        }
        const UnitMatch match = judge(opened.handle);
        if (match == UnitMatch::kSame) return match;
        if (match == UnitMatch::kOther) {
            Trace(TraceArea::Link, "HID %04X at %s is another unit's\n", productId, path.c_str());
            seen = UnitMatch::kOther;
        }
    }
    return seen;
}

}  // namespace

UnitHandle OpenRecognisedHidUnit(platform::IHid& hid, std::uint16_t vendorId, int listedProductId,
                                 int recordedProductId, const device::CDeviceData& record, platform::IClock& clock,
                                 const std::atomic<bool>* stop) {
    UnitHandle unit;
    std::size_t listed = 0;
    unit.match = JudgeListedInterfaces(hid, vendorId, listedProductId, stop, listed, [&](platform::HidHandle& handle) {
        const HidJudgement judged =
            JudgeHidUnit(handle.get(), recordedProductId, recordedProductId, record, clock, stop);
        if (judged.match != UnitMatch::kSame && !TakenAsLoneSilent(judged.silent, listed, listedProductId, stop))
            return judged.match;
        unit.handle = std::move(handle);
        return UnitMatch::kSame;
    });
    return unit;
}

UnitHandle OpenModuleOfRecognisedUnit(platform::IHid& hid, std::uint16_t vendorId, int moduleProductId,
                                      const device::CDeviceData& record, platform::IClock& clock,
                                      const std::atomic<bool>* stop) {
    const auto halves = splitModules(record.m_strAddressDisplay);
    const std::string recorded = halves ? std::string(halves->second) : std::string();
    UnitHandle unit;
    // The modules that could be the unit's: they did not tell an address.
    std::vector<platform::HidHandle> untold;
    std::size_t listed = 0;
    unit.match = JudgeListedInterfaces(hid, vendorId, moduleProductId, stop, listed, [&](platform::HidHandle& handle) {
        if (recorded.empty()) {
            untold.push_back(std::move(handle));
            return UnitMatch::kNoAnswer;
        }
        const AddressReply reply = ReadModuleAddress(handle.get(), moduleProductId, clock, stop);
        if (reply.address) {
            const std::string read = DisplayedAddress(*reply.address);
            if (read != recorded) {
                Trace(TraceArea::Link, "the module gives the address %s, not the recognised %s\n", read.c_str(),
                      recorded.c_str());
                return UnitMatch::kOther;
            }
            unit.handle = std::move(handle);
            return UnitMatch::kSame;
        }
        if (reply.refused) untold.push_back(std::move(handle));
        if (TakenAsLoneSilent(reply.unanswered, listed, moduleProductId, stop)) {
            unit.handle = std::move(handle);
            return UnitMatch::kSame;
        }
        return UnitMatch::kNoAnswer;
    });
    if (unit.handle || (stop && *stop)) return unit;
    if (untold.size() == 1) {
        Trace(TraceArea::Link, "module %04X: the one that does not tell its address is the unit's\n", moduleProductId);
        unit.handle = std::move(untold.front());
        unit.match = UnitMatch::kSame;
    } else if (untold.size() > 1) {
        Trace(TraceArea::Link, "module %04X: %zu listed, none tells which is the unit's\n", moduleProductId,
              untold.size());
        unit.match = UnitMatch::kOther;
    }
    return unit;
}

}  // namespace zt::link
