#pragma once
// Whether the device connected is the one recognised: the one check of every step that acts on the recognised
// device (SAVE, an update's backup and transfer, a restore, the wait for the device to come back). A device is the
// one recognised only while it answers as that device: by the address recognition read, where it gave one (both
// modules of the two-module unit, in either order, since the channel need not list them as it did then); otherwise
// by its product (the USB id is the product's: the HID search reports it, and each road's presence check compares
// the ids the USB bus lists).
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/device/device_data.h"
#include "core/link/dfu/ps_keys.h"
#include "core/link/hid_transport.h"
#include "platform/clock.h"
#include "platform/hid.h"

namespace zt::link {

enum class UnitMatch {
    kSame,  // the device recognised
    kOther,  // another unit, or another product
    kNoAnswer,  // the device did not answer the reads that tell it apart: not the one recognised, not known as another
};

// What a unit on the DFU channel tells of itself: its product key (the standing product when the unit refuses it)
// and its address as recognition stores it (empty for a unit without the address key).
struct DfuUnitIdentity {
    int productId = 0;
    std::string address;

    bool operator==(const DfuUnitIdentity&) const = default;
};
// The identity of the unit behind keys; nothing when the unit did not answer.
std::optional<DfuUnitIdentity> ReadDfuUnitIdentity(PsKeyStore& keys);
// The units read on the DFU channel against the record recognition made of the unit it recognised under the USB id
// recognisedUsbProductId (TovixState::m_nUsbProductId): each unit of a one-unit product, or for the two-module unit
// both modules together. Every unit must be of the recorded product, and tell the address recognition stored on
// this channel: one unit's display text (none for a unit that refused the key), or both modules' joined. Only what
// both sides know is compared: a unit recognised in its DFU mode told recognition no address (it took no
// connection), and of the two-module unit recognised with one module in DFU mode the record holds the other's
// address alone (its text, or the half of a joined text beside an empty one), which must be among the modules that
// answer. A product recognised over HID and updated in its DFU mode is told apart by its product. No unit read is no
// answer.
UnitMatch MatchDfuUnits(std::span<const DfuUnitIdentity> units, bool twoModules, const device::CDeviceData& record,
                        int recognisedUsbProductId);
// Whether recognition read the unit it recognised under recognisedUsbProductId on the DFU channel, so that its record
// tells who the unit is and what it runs: false only for a unit recognised in its DFU mode that took no connection
// (of the two-module unit, neither module did). The record of the two-module unit recognised with one module in DFU
// mode holds the other module's address and version, under a DFU-mode id too.
bool RecognitionReadTheUnit(const device::CDeviceData& record, int recognisedUsbProductId);
// Whether the module of the two-module unit that an update waits for answers among units: found by who it told it
// was as the update began (module), where it told its address; one that told none then (it was in its DFU mode) as a
// unit that is not the other module (other), where that one told its address, else as any unit (the two cannot be
// told apart).
bool ModuleAnswers(std::span<const DfuUnitIdentity> units, const std::optional<DfuUnitIdentity>& module,
                   const std::optional<DfuUnitIdentity>& other);
// Whether one unit read on the DFU channel is of the device recognised, judged as MatchDfuUnits judges the units
// together; a module of the two-module unit (module), read before the other, by its own address being one of those
// in the record. The check of a recognition that writes to each unit as it reads it.
bool IsRecordedDfuUnit(const DfuUnitIdentity& unit, bool module, const device::CDeviceData& record,
                       int recognisedUsbProductId);

// Whether a unit read on the DFU channel, telling version, runs what recognition read of it. A module of the
// two-module unit (twoModules) that tells one of the addresses in the record is held to what recognition read of
// that module (the record's first-module version for the first address of its text, the second-module version for
// the second): the modules need not run the same, and a module the record holds no version of (it was in its DFU
// mode then, or has been told to take firmware since) is told by its address alone. Any other unit is held to the
// record's version, unless the record says the unit has been told to take firmware since that version was recorded
// (device::CDeviceData::m_bToldToTakeFirmware): then it is told by its product and address alone.
bool RunsRecordedVersion(const DfuUnitIdentity& unit, const PsFirmwareVersion& version, bool twoModules,
                         const device::CDeviceData& record);
// The module of the two-module unit that told address (a non-empty one) has been told to take firmware: it runs
// whichever took from then on, so the record no longer holds a version of it.
void ForgetRecordedModuleVersion(device::CDeviceData& record, std::string_view address);

// Whether an address text found is the one recognition stored: the same text, or the modules of a joined text
// (JoinModuleAddresses) in either order.
bool IsRecordedAddress(std::string_view recorded, std::string_view found);
// Whether the record of a recognition that follows a write (SAVE, an update, a restore) is of the device recognised
// before it under the USB id recognisedUsbProductId. Recognised on the DFU channel: by the addresses read, as
// MatchDfuUnits judges them, and by its product where recognition stored no address. Otherwise by its address
// (IsRecordedAddress) where recognition stored one, else by its product.
bool IsRecognisedDevice(const device::CDeviceData& recognised, int recognisedUsbProductId,
                        const device::CDeviceData& found);

// Whether the record of a recognition over HID that follows a write is of the device recognised before it. Only what
// both records know is compared: an address that a request could not read (the display text empty, or one half of
// a pair's joined text) tells nothing, and each address read on both sides must be the same. With no address known
// on both sides, by its product. Where both know every address, as IsRecordedAddress.
bool IsRecognisedHidDevice(const device::CDeviceData& recognised, const device::CDeviceData& found);

// A device may refuse its address request for a while (it answers, without the address): a refused request is sent
// again, kAddressRetryPause apart, for as long as one request may take (the read time-out of an exchange; an Airoha
// request polls as long) from the first. A request that the device did not answer is not sent again.
inline constexpr std::chrono::milliseconds kAddressRequestBound{HidExchangeLimits{}.readTimeoutMs};
inline constexpr std::chrono::milliseconds kAddressRetryPause{500};
// One address request: the six address bytes, or nothing and whether the device refused it or stayed silent to it
// (took it and sent no answer within the exchange's time-out, not asked to stop).
struct AddressReply {
    std::optional<std::array<std::uint8_t, 6>> address;
    bool refused = false;
    bool unanswered = false;
};
// The address that request reads, sent again while it is refused, within kAddressRequestBound; no more once stop
// is set. Without the address, refused tells whether the device answered every request sent, refusing it (it
// cannot tell its address), rather than falling silent or being asked to stop; unanswered, that the last request
// sent had no answer at all and no stop was asked.
AddressReply RequestAddressWithinBound(const std::function<AddressReply()>& request, platform::IClock& clock,
                                       const std::atomic<bool>* stop);
// The address of the HID device behind device (COMMAND_GET_BD_ADDRESS, or the Airoha request on the Airoha
// interfaces: airoha), within the bound.
AddressReply ReadDeviceAddress(platform::IHidDevice* device, bool airoha, platform::IClock& clock,
                               const std::atomic<bool>* stop);

// Whether the product the HID search found is the recognised one: the part of MatchHidUnit that asks the device
// nothing.
bool IsRecordedHidProduct(int foundProductId, int recordedProductId);
// The HID device behind device, found as foundProductId (the id the HID search reports), against the recognised
// product recordedProductId and the address recognition read into record.m_strAddress: asked for its address
// (ReadDeviceAddress) where recognition read one. A device that answers but refuses to tell its address throughout
// the request's bound is judged by its product: it is not refused for what it cannot tell. One that does not
// answer is no answer. The request ends between answers once stop is set.
UnitMatch MatchHidUnit(platform::IHidDevice* device, int foundProductId, int recordedProductId,
                       const device::CDeviceData& record, platform::IClock& clock, const std::atomic<bool>* stop);

// The address of a module behind a unit, on the interface the module lists under moduleProductId (the Quov
// module's in the 1023/67 form, the QCC Quov modules' in the 65-byte form, the Airoha chip's in the Airoha form), as
// ReadDeviceAddress requests it.
AddressReply ReadModuleAddress(platform::IHidDevice* module, int moduleProductId, platform::IClock& clock,
                               const std::atomic<bool>* stop);

// MatchHidUnit on a handle held onto an interface listed under listedProductId, where a device silent to the address
// request (it answers nothing to it, as opposed to refusing it) is judged as OpenRecognisedHidUnit judges it: the
// unit recognised while it is the only interface of the product listed, else no answer.
UnitMatch MatchListedHidUnit(platform::IHid& hid, std::uint16_t vendorId, int listedProductId,
                             platform::IHidDevice* device, int recordedProductId, const device::CDeviceData& record,
                             platform::IClock& clock, const std::atomic<bool>* stop);

// A handle a transfer opens for itself onto the unit it checked, and what the interfaces listed told.
struct UnitHandle {
    platform::HidHandle handle;
    // kSame with the handle; else kOther when an interface listed is known as another unit's (or, of a module, when
    // more than one could be the unit's), kNoAnswer when none was listed, opened or answered.
    UnitMatch match = UnitMatch::kNoAnswer;
};
// The interface of the unit recognised (recordedProductId, record) among those of the product listed under
// listedProductId (the id its interface enumerates under): each in the order listed asked as MatchHidUnit asks the
// unit checked, the first that answers as that unit taken. One that stays silent to the address request is taken
// only while it is the only interface of the product listed (it cannot be another unit's then); beside another,
// only the one that tells the recorded address is. The requests end once stop is set.
UnitHandle OpenRecognisedHidUnit(platform::IHid& hid, std::uint16_t vendorId, int listedProductId,
                                 int recordedProductId, const device::CDeviceData& record, platform::IClock& clock,
                                 const std::atomic<bool>* stop);
// The interface of the module behind the unit recognised (a chip that lists under moduleProductId once the unit
// opens it): the one that tells the address recognition read from the module (the second half of the record's
// display text). A module recognition read no address from, or that refuses to tell its address now, is the unit's
// when no other module listed could be: the modules that tell another address are not. One that stays silent to
// the address request is taken only while it is the only module listed. The requests end once stop is set.
UnitHandle OpenModuleOfRecognisedUnit(platform::IHid& hid, std::uint16_t vendorId, int moduleProductId,
                                      const device::CDeviceData& record, platform::IClock& clock,
                                      const std::atomic<bool>* stop);

}  // namespace zt::link
