#pragma once
// The persistent-store keys in which units of the chip vendor's family keep their identity and user settings:
// numbers, lengths, layouts and the values that stand when a read fails; which keys a product's settings are read
// from and written to; the fixed values written to provision a unit and to a unit of the newer hardware
// generation. Values are byte buffers whose 16-bit words lie low byte first; every length is in bytes.
#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/device/device_data.h"
#include "core/device/product_table.h"
#include "core/link/dfu/dfu_engine.h"

namespace zt::link {

struct PsKey {
    std::uint16_t number;
    std::uint16_t length;  // bytes passed to the read or write
};

inline constexpr PsKey PsKeyProductId{0x02A3, 2};
inline constexpr PsKey PsKeyDeviceName{0x0108, 256};  // 8-bit characters, zero-terminated unless 256 long
inline constexpr PsKey PsKeyBdAddress{0x0001, 8};
inline constexpr PsKey PsKeyFirmwareVersion{0x02A4, 4};
inline constexpr PsKey PsKeyLegacyVersion{0x0293, 4};
inline constexpr PsKey PsKeyFeatureWords{0x028E, 4};  // word 0 the feature word, word 1 zero
inline constexpr PsKey PsKeyIntercomVox{0x0298, 2};  // firmware older than 4.0
inline constexpr PsKey PsKeyHandsfreeVox{0x0299, 2};
inline constexpr PsKey PsKeyEdr{0x00EF, 8};
inline constexpr PsKey PsKeyFmRadio{0x029F, 30};
inline constexpr std::array<PsKey, 3> PsKeySpeedDial{{{0x2280, 40}, {0x2281, 40}, {0x2282, 40}}};
inline constexpr PsKey PsKeyRadioTransmitGain{0x02AC, 2};
inline constexpr PsKey PsKeyAudioChannelTimeout{0x02AA, 2};  // milliseconds
inline constexpr PsKey PsKeyUsbProductId{0x02BF, 2};
inline constexpr PsKey PsKeyUsbDfuProductId{0x02CB, 2};
inline constexpr std::uint16_t PsKeyProductString = 0x02C2;  // UTF-16 without terminator, twice its length

// Values that stand when a read fails.
inline constexpr int kPsDefaultProductId = device::kAssumedProductId;
inline constexpr const char* kPsDefaultDeviceName = "QELVO";
// Feature-word bits that read 1 when the key cannot be read: handsfree VOX, PLC, bitpool rate, microphone boost.
inline constexpr std::uint16_t kFeatureWordReadDefaults = 0x0071;
inline constexpr int kPsDefaultRadioTransmitGain = 15;
inline constexpr int kPsDefaultAudioChannelTimeout = 5;  // seconds
// The audio channel timeouts a unit takes, in seconds.
inline constexpr int kAudioChannelTimeoutMin = 3;
inline constexpr int kAudioChannelTimeoutMax = 60;

// The FM record's marker: a record that holds neither is reset on the unit.
inline constexpr int kFmRadioMagic = 0x56E9;
inline constexpr int kFmRadioMagicAlternative = 0x66E9;

// Key 0x00EF, the unit's LMP feature mask, with EDR on (the record's EDR field 0) and off (field 1): the same mask
// with the EDR ACL and EDR eSCO bits cleared. Any content other than the on pattern reads as off.
inline constexpr std::array<std::uint8_t, 8> EdrOnPattern{0xFF, 0xFE, 0x8F, 0xFE, 0x98, 0xFF, 0x59, 0x83};
inline constexpr std::array<std::uint8_t, 8> EdrOffPattern{0xFF, 0xFE, 0x8F, 0xF8, 0x18, 0x1E, 0x59, 0x83};
// The EDR field of key 0x00EF's content (0 for the on pattern, 1 for anything else), and the content for a field
// (the on pattern for 0, the off pattern otherwise): one sense for the read, the feature word (bit 2, the field as
// it is) and the settings page's write. A key that cannot be read leaves the field 0, EDR on as on a new unit.
int EdrFromPsKey(std::span<const std::uint8_t, 8> value);
const std::array<std::uint8_t, 8>& PsKeyEdrValue(int nEDR);

struct PsKeyValue {
    std::uint16_t key = 0;
    std::vector<std::uint8_t> value;

    bool operator==(const PsKeyValue&) const = default;
};

// The keys that give a unit enumerating with the chip vendor's default ids the maker's ids, in writing order:
// vendor id, product id, its DFU-mode twin, then three version triples.
std::vector<PsKeyValue> PsKeyUsbIds(std::uint16_t makerVendorId, int nProductId);

// HardwareGenerationKeySet: the values written to a unit whose address marks the newer hardware generation, in
// writing order, for the group of the product id; nullptr for a product in no group.
const std::vector<PsKeyValue>* HardwareGenerationKeySet(int nProductId);
// The key 0x0031 value written to products 0x4D35 and 0x4D55 of the older generation.
const PsKeyValue& OlderGenerationKeyValue();

// The address key's bytes b0..b7 as "%02X%02X%02X[%02X%02X%02X]" of b7, b6, b4, b0, b3, b2 (upper address part,
// then the lower three bytes in brackets), and the lower part alone, "%02X%02X%02X" of b0, b3, b2.
struct BdAddressTexts {
    std::string display;
    std::string lower;

    bool operator==(const BdAddressTexts&) const = default;
};
BdAddressTexts FormatBdAddress(std::span<const std::uint8_t, 8> bytes);
// The address text of the two-module unit: the display text of the module listed first, " _ ", then the other's.
inline constexpr const char* kModuleAddressSeparator = " _ ";
std::string JoinModuleAddresses(std::string_view first, std::string_view second);

// The name key's bytes up to the first zero byte (all of them when there is none), 8-bit characters as UTF-8.
std::string DecodeDeviceName(std::span<const std::uint8_t> bytes);

struct PsFirmwareVersion {
    int major = 0;
    int minor = 0;
    int type = 0;
    int build = 0;

    bool operator==(const PsFirmwareVersion&) const = default;
};
// major*10+minor of a product whose unit tells no version; 0 for a product not in the table.
int DefaultPsFirmwareVersion(int nProductId);
// The products that may keep their version in key 0x0293 (0x4D10, 0x4D30, 0x4D40): the version major*10+minor
// that stands when neither key gives one; nullopt for every other product.
std::optional<int> LegacyPsFirmwareVersion(int nProductId);
// major*10+minor assumed for a unit whose version key cannot be read or holds version 0: for the products that may
// keep their version in 0x0293, byte 0 of that key when it was read (legacyVersionByte), else their own fallback;
// DefaultPsFirmwareVersion for every other product.
int FallbackFirmwareVersion(int nProductId, std::optional<int> legacyVersionByte);

// The settings values one unit gives, as they go into the device record.
struct PsFeatureValues {
    int handsfreeVox = 0;
    int intercomVox = 0;
    int edr = 0;
    int voicePrompt = 0;
    int plc = 0;
    int bitpoolRate = 0;
    int microphoneBoost = 0;
    int sidetone = 0;
    int noiseControl = 0;
    int autoGainControl = 0;
    int radioTransmitGain = 0;
    int audioChannelTimeout = 0;
    bool featureWordAnswered = false;  // the unit gave key 0x028E (false: it refused it, the standing word holds)

    bool operator==(const PsFeatureValues&) const = default;
};

struct PsFmRecord {
    int magic = 0;
    int frequency = 0;
    int preset = 0;
    std::array<int, 10> presets{};
    int rds = 0;
    int region = 0;

    bool operator==(const PsFmRecord&) const = default;
};

// Which keys a product's settings are read from, at a firmware version.
struct PsKeyReadPlan {
    bool legacyVoxAndEdr = false;  // 0x0298, 0x0299 and 0x00EF instead of the feature word
    std::uint16_t featureBits = 0;  // bits taken from the feature word
    std::uint16_t featureDefaults = kFeatureWordReadDefaults;  // the word that stands when its read fails
    bool olderGenerationStep = false;  // re-read the address; older units get the 0x0031 value
    bool speedDials = false;
    bool fmRecord = false;
    bool transmitKeys = false;  // 0x02AC and 0x02AA

    bool operator==(const PsKeyReadPlan&) const = default;
};
PsKeyReadPlan GetPsKeyReadPlan(int nProductId, int nMajor, int nMinor);

// Which keys a record's settings are written to, by its product and its firmware version.
struct PsKeyWritePlan {
    bool legacyVox = false;  // 0x0298 intercom VOX, 0x0299 handsfree VOX instead of the feature word
    bool featureWord = false;
    bool speedDials = false;
    bool fmRecord = false;
    bool transmitKeys = false;

    bool operator==(const PsKeyWritePlan&) const = default;
};
PsKeyWritePlan GetPsKeyWritePlan(int nProductId, int nMajor, int nMinor);

// The key requests of one connected unit. Reads that the unit refuses give the defaults above. Every write
// returns its result; a repair that a read makes on the way (a cleared version key, a reset FM record, the
// older-generation key) that the unit refuses is traced, and the unit is read on as it is. A request that gets no
// answer (the unit left the bus or fell silent, its answer could not be read, the transport failed) marks the
// unit lost: the values read so far are not the unit's, and every read after it fails without asking.
class PsKeyStore {
  public:
    // Once stop (when given) is set, every read fails without asking the unit.
    explicit PsKeyStore(DFUTransportCOM& transport, const std::atomic<bool>* stop = nullptr)
        : transport_(transport), stop_(stop) {}

    // Reads key.length bytes into value (resized to it); false when the read fails. wordsRead, when given, gets
    // the number of words the unit answered with.
    bool Read(PsKey key, std::vector<std::uint8_t>& value, std::uint16_t* wordsRead = nullptr);
    // Writes the value as key; a refused write is traced.
    [[nodiscard]] DFUEngine::Result Write(std::uint16_t key, std::span<const std::uint8_t> value);
    [[nodiscard]] DFUEngine::Result Write(const PsKeyValue& value) { return Write(value.key, value.value); }
    // The key writes this store made that the unit took.
    int KeysWritten() const { return keysWritten_; }
    // A request got no answer from the unit (DFUEngine::Result::UnitUnreachable).
    bool UnitLost() const { return lost_; }

    std::optional<int> ReadProductId();
    std::optional<std::string> ReadDeviceName();
    std::optional<BdAddressTexts> ReadBdAddress();
    // From 0x02A4, and 0x0293 for the products that keep their version there; clears 0x02A4 on a unit whose
    // 0x0293 holds the version in force. nProductId is the unit's product as read and refined.
    PsFirmwareVersion ReadFirmwareVersion(int nProductId);
    // The version as the unit reports it, for a check before settings are written; reads only. The camera 0x3020
    // gives all four numbers from 0x02A4 (1.0.1.0 when it cannot be read); every other product gives its version
    // byte, type and build, or FallbackFirmwareVersion (type and build 0) when the key cannot be read or holds
    // version 0.
    PsFirmwareVersion ReadFirmwareVersionAsReported(int nProductId);
    // The same reads without the values that stand for a unit that tells nothing: the version the keys give
    // (a version key that answers with version 0 gives what the older key or the product's table gives), or
    // nothing when neither version key answers.
    std::optional<PsFirmwareVersion> ReadFirmwareVersionAsTold(int nProductId);

    // The settings of the unit's product at its version; bdAddress is rebuilt by the older-generation step, which
    // judges the address by the main window's product id.
    void ReadSettings(int nProductId, const PsFirmwareVersion& version, int nWindowProductId, PsFeatureValues& features,
                      PsFmRecord& fm, std::array<std::string, 3>& speedDials, std::string& bdAddress);
    // The record's settings, by the main window's product id and the record's firmware version; false when a
    // write failed (the others are still made).
    [[nodiscard]] bool WriteSettings(int nProductId, const device::CDeviceData& record);

    // What the settings page writes when the user saves: key 0x00EF when the EDR field changed, then the keys of
    // the product's plan (by the main window's product id and the recorded firmware) whose values changed from
    // recorded to edited; the radio transmit gain and the audio channel timeout (in milliseconds) for the products
    // that keep them. A changed feature word is read from the unit before anything is written: only its bits that
    // changed are taken from edited, the others stay as the unit answers them. That read must give at least the
    // word; otherwise nothing is written and the result is false, unless recognition found the unit without the
    // key (recorded.m_bFeatureWordAnswered false), whose word is then written as edited packs it. Stops at the
    // first write that fails and returns false; a changed audio channel timeout outside
    // kAudioChannelTimeoutMin..Max seconds fails before anything is written.
    [[nodiscard]] bool WriteChangedBasicSettings(int nProductId, const device::CDeviceData& edited,
                                                 const device::CDeviceData& recorded);

    // Writes HardwareGenerationKeySet of the main window's product when the address was read and marks the newer
    // generation. Without an address nothing is decided and nothing written. False when a write failed.
    [[nodiscard]] bool WriteHardwareGeneration(int nWindowProductId, const std::optional<BdAddressTexts>& address);

  private:
    // A repair a read makes on the way: a unit that refuses it is read on as it is; the refusal is traced.
    void Repair(std::uint16_t key, std::span<const std::uint8_t> value);
    // A failure that did not reach the unit marks it lost.
    void noteUnreachable(const DFUEngine::Result& result, std::uint16_t key);
    void ReadFeatureWord(const PsKeyReadPlan& plan, PsFeatureValues& features);
    void ReadLegacyVoxAndEdr(PsFeatureValues& features);
    void ReadFmRecord(PsFmRecord& fm);
    void ReadSpeedDials(std::array<std::string, 3>& speedDials);
    void ReadTransmitKeys(PsFeatureValues& features);

    DFUTransportCOM& transport_;
    const std::atomic<bool>* stop_ = nullptr;
    int keysWritten_ = 0;
    bool lost_ = false;
};

}  // namespace zt::link
